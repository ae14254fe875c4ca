/*
 * Checks the undo history of a sheet document, which is driven through UndoStep with one of three
 * requests: record a step, undo one, or give the caption of the next undo. A step is recorded
 * after the grid has been changed, and one history covers all grids of the document. The caption
 * "X" means that nothing is left to undo, and in text mode the caption is empty.
 */
#include "sheeteditor/SheetUndo.h"

#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "sheeteditor/SheetDocument.h"
#include "support/TempFolder.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;

namespace {

class SheetUndoTest : public ::testing::Test {
 protected:
  // Loading with an empty name gives the blank sheet, whose state is the one the first undo goes
  // back to.
  SheetUndoTest() : document(prompter, [](reports::OpenSaveWebReports&) {}) {
    document.LoadSpreadSheet(folder.path(), "");
  }
  std::string caption() { return document.UndoStep(SheetUndo::kCaption); }
  // Makes an edit the way the editor does: choose the grid, change it, then record. Recording
  // before the change would store the old content under the new caption.
  void change(int part, const std::string& text, std::string_view what = "Typing") {
    document.setActiveGrid(part);
    document.grid(part).SetText(1, 1, text);
    document.UndoStep(SheetUndo::kRecord, what);
  }

  testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after the folder and the prompter because it is built with the prompter, and members
  // are created in this order and destroyed in reverse.
  SheetDocument document;
};

}  // namespace

TEST_F(SheetUndoTest, AChangeIsUndoneToTheLoadedState) {
  EXPECT_EQ(caption(), "X");
  document.setActiveGrid(kBody);
  document.grid(kBody).applyStyle(platform::GridRange::cell(1, 1), [](platform::CellStyle& s) { s.font.bold = true; });
  document.UndoStep(SheetUndo::kRecord, "Bold");
  EXPECT_TRUE(document.Changed());
  EXPECT_EQ(caption(), "Bold");
  document.UndoStep(SheetUndo::kUndo);
  EXPECT_FALSE(document.grid(kBody).style(1, 1).font.bold);
  EXPECT_EQ(caption(), "X");
}

TEST_F(SheetUndoTest, TwelveOfThirteenChangesCanBeUndone) {
  for (int i = 1; i <= 13; ++i) change(kBody, "v" + std::to_string(i));
  // Each undo goes back by one value, from v13 to v12 and at last to v1. The loaded, empty state
  // is out of reach by then, because the history holds only twelve undos.
  for (int i = 12; i >= 1; --i) {
    EXPECT_NE(caption(), "X") << i;
    document.UndoStep(SheetUndo::kUndo);
    EXPECT_EQ(document.grid(kBody).Text(1, 1), "v" + std::to_string(i)) << i;
  }
  EXPECT_EQ(caption(), "X");
}

TEST_F(SheetUndoTest, ChangesInDifferentGridsAreUndoneNewestFirst) {
  // Read from the document, so that the test does not depend on what the blank template has in its
  // title.
  const std::string loadedTitle = document.grid(kTitle).Text(1, 1);
  change(kTitle, "title change", "Typing");
  change(kBody, "body change", "Paste");
  EXPECT_EQ(caption(), "Paste");
  document.UndoStep(SheetUndo::kUndo);
  EXPECT_EQ(document.activeGrid(), kBody);
  EXPECT_EQ(document.grid(kBody).Text(1, 1), "");
  EXPECT_EQ(document.grid(kTitle).Text(1, 1), "title change");
  EXPECT_EQ(caption(), "Typing");
  document.UndoStep(SheetUndo::kUndo);
  // The body was active before this undo: undoing a change also makes the grid it belongs to the
  // active one.
  EXPECT_EQ(document.activeGrid(), kTitle);
  EXPECT_EQ(document.grid(kTitle).Text(1, 1), loadedTitle);
}

TEST_F(SheetUndoTest, AnUndoKeepsTheCurrentCell) {
  change(kBody, "x");
  // Moved after the step was recorded. The undo brings back the content but leaves the cell
  // position where the user is now.
  document.grid(kBody).SetActiveCell(3, 7);
  document.UndoStep(SheetUndo::kUndo);
  EXPECT_EQ(document.grid(kBody).ActiveCol(), 3);
  EXPECT_EQ(document.grid(kBody).ActiveRow(), 7);
}

TEST_F(SheetUndoTest, TextModeRecordsNothingButMarksRealChanges) {
  document.setTextMode(true);
  EXPECT_EQ(document.UndoStep(SheetUndo::kRecord, "Cut"), "");
  EXPECT_TRUE(document.Changed());
  // Clears the mark left by the recorded Cut, so that the next check shows that asking for the
  // caption does not set it again.
  document.SetChanged(false);
  EXPECT_EQ(caption(), "");
  EXPECT_FALSE(document.Changed());
  document.setTextMode(false);
  EXPECT_EQ(caption(), "X");
}

TEST_F(SheetUndoTest, AfterAllIsUndoneTheNextLookupStartsAfresh) {
  change(kBody, "a");
  EXPECT_EQ(caption(), "Typing");
  document.UndoStep(SheetUndo::kUndo);
  EXPECT_EQ(caption(), "X");
  change(kBody, "b");
  EXPECT_EQ(caption(), "Typing");
  // After a full undo the history must start from the empty cell again. If the undone "a" had
  // stayed in it, this undo would bring back "a".
  document.UndoStep(SheetUndo::kUndo);
  EXPECT_EQ(document.grid(kBody).Text(1, 1), "");
}

TEST_F(SheetUndoTest, TwoEditorsOnOneFolderKeepTheirHistoriesAndItsFiles) {
  // This file has the name and extension of an undo file but belongs to somebody else, so it has
  // to survive untouched.
  folder.write("undoA1.ssx", "someone else's");
  SheetDocument other(prompter, [](reports::OpenSaveWebReports&) {});
  other.LoadSpreadSheet(folder.path(), "");
  change(kBody, "mine");
  other.setActiveGrid(kBody);
  other.grid(kBody).SetText(1, 1, "theirs");
  other.UndoStep(SheetUndo::kRecord, "Paste");
  // Loading again starts a new history for the second editor. The first editor's step must still
  // be there afterwards.
  other.LoadSpreadSheet(folder.path(), "");
  EXPECT_EQ(caption(), "Typing");
  document.UndoStep(SheetUndo::kUndo);
  EXPECT_EQ(document.grid(kBody).Text(1, 1), "");
  EXPECT_EQ(testing::TempFolder::read(folder / "undoA1.ssx"), "someone else's");
  int snapshotFiles = 0;
  // Counts the .ssx files directly in the folder. Only the one written above may be there, so
  // neither editor has left a snapshot beside it.
  for (const auto& entry : fs::directory_iterator(folder.path())) snapshotFiles += entry.path().extension() == ".ssx";
  EXPECT_EQ(snapshotFiles, 1);
}

}  // namespace kr::sheeteditor
