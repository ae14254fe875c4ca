#pragma once
// Splits a text at each separator: "a::b" gives "a", "", "b"; an empty text gives one empty field.
#include <string>
#include <string_view>
#include <vector>

namespace kr::platform {

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace kr::platform
