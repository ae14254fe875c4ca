#pragma once
// Starts a program of the suite (or a sibling product) by its Windows name, with a normal
// window and without waiting, from the folder of the running executable.
#include <functional>
#include <string>
#include <string_view>

#include "platform/process/ProgramNames.h"

namespace kr::platform {

// `arguments` is the command line after the program name, passed as one argument, as the
// programs of the suite read their whole command line as one text. When the program is not
// installed or does not start, the user is told and false is returned.
bool startProgram(std::string_view windowsName, const std::string& arguments = {});

// The same start without a notice: false when the program is missing or did not start.
bool launchProgram(const ProgramStart& start);

// Replaces how programs are started, as tests do to record the starts instead; an empty
// launcher restores the real one.
using ProgramLauncher = std::function<bool(const ProgramStart&)>;
void setProgramLauncher(ProgramLauncher launcher);

}  // namespace kr::platform
