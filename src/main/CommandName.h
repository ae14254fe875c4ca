#pragma once
// The main window names its commands by their controls: a menu item or control by its name, an
// item of a control array or tab strip as "Name(index)".
#include <string_view>

namespace kr::main {

// A command name split into the control's name and the index of "Name(index)" (-1 for none).
struct CommandName {
  std::string_view control;
  int index = -1;
};
CommandName splitCommandName(std::string_view command);

}  // namespace kr::main
