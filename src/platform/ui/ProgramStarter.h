#pragma once
// Starts a program of the suite (or a sibling product) by its Windows name, with a normal
// window and without waiting, from the folder of the running executable. When it is not
// installed the user is told and false is returned.
#include <string>
#include <string_view>

namespace kr::platform {

// `arguments` is the command line after the program name, passed as one argument, as the
// programs of the suite read their whole command line as one text.
bool startProgram(std::string_view windowsName, const std::string& arguments = {});

// The same start without a notice: false when the program is missing or did not start.
bool launchProgram(std::string_view windowsName, const std::string& arguments = {});

}  // namespace kr::platform
