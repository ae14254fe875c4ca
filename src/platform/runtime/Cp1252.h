#pragma once
// Windows-1252 ("ANSI") at the file boundary, UTF-8 inside the program.
#include <string>
#include <string_view>

namespace kr::platform {

std::string Cp1252ToUtf8(std::string_view ansi);
// Characters without a Windows-1252 code become "?".
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace kr::platform
