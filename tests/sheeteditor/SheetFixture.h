#pragma once
// A sheet loaded with its part defaults (no templates in the folder), the body in use, and
// a scripted prompter answering for the commands.
#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "sheeteditor/SheetDocument.h"
#include "support/TempFolder.h"

namespace kr::sheeteditor {

class SheetFixture : public ::testing::Test {
 protected:
  SheetFixture() : scope(prompter), document(prompter, [](reports::OpenSaveWebReports&) {}) {
    document.LoadSpreadSheet(folder.path(), "");
    document.setActiveGrid(kBody);
  }
  platform::GridModel& body() { return document.grid(kBody); }
  void select(const platform::GridRange& range) { document.activeGridModel().selectBlock(range); }
  std::string undoCaption() { return document.UndoStep(SheetUndo::kCaption); }

  testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope;
  SheetDocument document;
};

}  // namespace kr::sheeteditor
