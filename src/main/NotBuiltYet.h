#pragma once
// The commands of the main window that are shown but wait for their windows: the frame keeps
// each of them disabled. Menu items and controls go by their names, an item of a control
// array or tab strip as "Name(index)". A command goes live by wiring it and deleting its line
// here; the README's list of what is not done yet names exactly these commands.
#include <string_view>

namespace kr::main {

inline constexpr std::string_view kCommandsNotBuiltYet[] = {
    // Tools menu
    "MLowtoHighHandicap",
    "MHightoLowHandicap",
    "MHighGrosstoLowGross",
    "MLowGrosstoHighGross",
    "MHighNettoLowNet",
    "MLowNettoHighNet",
};

bool isNotBuiltYet(std::string_view command);

// A command name split into the control's name and the index of "Name(index)" (-1 for none).
struct CommandName {
  std::string_view control;
  int index = -1;
};
CommandName splitCommandName(std::string_view command);

}  // namespace kr::main
