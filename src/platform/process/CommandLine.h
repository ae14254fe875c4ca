#pragma once
// The command line as the suite's programs read it.
#include <string>

namespace kr::platform {

// The arguments after the program name joined with blanks:
//   {"velmoratoweb", "KR:00123:tarvishupload:View:Men's", "club"} -> "KR:00123:tarvishupload:View:Men's club"
std::string joinArguments(int argc, const char* const* argv);

}  // namespace kr::platform
