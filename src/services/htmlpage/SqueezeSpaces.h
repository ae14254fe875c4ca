#pragma once
#include <string>

namespace kr::services {

// Turns every run of blanks in `text` into one blank (in place) and returns that text
// without its CR LF pairs, which `text` itself keeps:
//   text "a     b\r\nc" -> text "a b\r\nc", result "a bc"
std::string SqueezeSpaces(std::string& text);

}  // namespace kr::services
