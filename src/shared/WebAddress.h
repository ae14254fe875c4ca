#pragma once
// An address from the settings that may be opened in the desktop's browser: an http or https
// address with something after the scheme and no blanks or control characters.
#include <optional>
#include <string>
#include <string_view>

namespace kr::shared {

// The address, trimmed, when it is one to open; none otherwise.
std::optional<std::string> webAddress(std::string_view configured);

}  // namespace kr::shared
