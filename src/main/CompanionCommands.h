#pragma once
// The companion programs the main window starts from its menus and its start page, each
// with the command line it reads, the notice shown when it cannot be started, and whether
// the main window then closes (the companion starts it again when it is done).
#include <string>

#include "platform/process/ProgramNames.h"

namespace kr::main {

struct CompanionCommand {
  platform::ProgramStart start;
  std::string notAvailable;
  bool closesMainWindow = false;
  bool operator==(const CompanionCommand&) const = default;
};

CompanionCommand transferCommand();
CompanionCommand updaterCommand();
CompanionCommand designerCommand();
// The editor, opening the hand-over item "working" just saved, or on its own.
CompanionCommand editorCommand(bool openHandOver);

}  // namespace kr::main
