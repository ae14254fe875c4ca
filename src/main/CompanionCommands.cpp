/*
 * Puts together the start data of each companion program; nothing is started here.
 */
#include "main/CompanionCommands.h"

#include "main/OnlineCommands.h"

namespace kr::main {

CompanionCommand transferCommand() { return {{"TRANSFER.EXE", "KR"}, "Transfer program not available.", true}; }

CompanionCommand updaterCommand() { return {{"QUORREL.EXE", "KR"}, "Quorrel is not available.", true}; }

CompanionCommand designerCommand() {
  return {{"VANTOR.EXE", "KR:" + customerNumber() + ":"}, "Vantor is not available.", true};
}

CompanionCommand editorCommand(bool openHandOver) {
  // The last field tells the editor what to open: "KR:<number>:working", or nothing after the
  // second ":". The main window stays open meanwhile.
  return {{"EDITOR.EXE", "KR:" + customerNumber() + ":" + (openHandOver ? "working" : "")},
          "Editor is not available.",
          false};
}

}  // namespace kr::main
