#pragma once
// The markers each page builder fills in its template in templates/. A template that lacks
// one drops that content without a word, so the shipped templates are checked against this
// table.
#include <span>
#include <string_view>

namespace kr::designer {

struct TemplateMarkers {
  std::string_view templateName;
  std::span<const std::string_view> markers;
};

std::span<const TemplateMarkers> templateMarkers();

}  // namespace kr::designer
