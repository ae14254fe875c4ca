#pragma once
// SHA-256 digests of downloaded files, as 64 lower-case hexadecimal digits.
#include <string>
#include <string_view>

namespace kr::platform {

std::string sha256Hex(std::string_view bytes);

// True for 64 hexadecimal digits (either case).
bool isSha256Hex(std::string_view text);

}  // namespace kr::platform
