#pragma once
// Text read from an import file or its settings file: a line that is well-formed UTF-8 is
// taken as it is, any other line as Windows-1252 (files written on Windows).
#include <string>
#include <string_view>

namespace kr::shared {

std::string importLineText(std::string_view bytes);

}  // namespace kr::shared
