/*
 * Checks which menu items and toolbar buttons are shown, enabled and captioned for a given state
 * of the editor, and what the toolbar reports about the current cell. The menu and button rules
 * are tested as plain functions of a context or a flag, without a document. The toolbar tests need
 * the document from SheetFixture, because RefreshToolbar reads its active cell and its undo
 * history.
 */
#include "sheeteditor/SheetMenus.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SheetFixture.h"
#include "sheeteditor/SheetSelection.h"
#include "sheeteditor/SheetToolbar.h"

namespace kr::sheeteditor {

namespace {

// Finds the item's entry in the menu table and evaluates it for the context. The state is worked
// out afresh on each call, so nothing carries over between cases.
SheetItemState stateOf(SheetItem item, const SheetMenuContext& context) {
  const auto entries = sheetMenuEntries();
  const auto entry =
      std::find_if(entries.begin(), entries.end(), [&](const SheetMenuEntry& e) { return e.item == item; });
  EXPECT_NE(entry, entries.end());
  return sheetItemState(*entry, context);
}

}  // namespace

TEST(SheetMenus, ItemsFollowTheModeAndTheGridInUse) {
  using enum SheetItem;
  struct Case {
    const char* what;
    // In order: hosted, text mode, the grid in use and the caption of the next undo, where "X"
    // means there is nothing to undo. The last value is left out except in the editor program
    // case, where false hides Hyperlink.
    SheetMenuContext context;
    // Only the items listed in a case are checked; the others are not covered by it.
    std::vector<SheetItem> enabled, disabled, hidden;
  };
  const Case cases[] = {
      {"body",
       {false, false, kBody, "Bold"},
       {Cut,           Copy,          Paste,         Clear,       Delete,
        DeleteColumns, InsertRows,    InsertColumns, Row,         Column,
        Span,          Undo,          New,           Exit,        Picture,
        Hyperlink,     Cells,         BodyStyle,     PrintExport, ImportSpreadsheet,
        ImportText,    SaveForWebsite},
       {},
       {}},
      {"title", {false, false, kTitle, "X"}, {DeleteRows, InsertRows}, {DeleteColumns, InsertColumns, Undo}, {}},
      {"text",
       {false, true, kTitle, "X"},
       {Cut, Copy, Paste, Save},
       {Clear, Delete, Undo, InsertRows, InsertColumns, Picture, Hyperlink, Cells, Row, Column, Span, BodyStyle},
       {}},
      {"hosted", {true, false, kBody, "X"}, {Save, SaveAs}, {}, {New, Open, ExitSeparator, Exit}},
      {"editor program", {false, false, kBody, "X", false}, {Picture}, {}, {Hyperlink}},
  };
  for (const Case& c : cases) {
    for (SheetItem item : c.enabled) EXPECT_TRUE(stateOf(item, c.context).enabled) << c.what << static_cast<int>(item);
    for (SheetItem item : c.disabled)
      EXPECT_FALSE(stateOf(item, c.context).enabled) << c.what << static_cast<int>(item);
    for (SheetItem item : c.hidden) EXPECT_FALSE(stateOf(item, c.context).visible) << c.what << static_cast<int>(item);
  }
  EXPECT_EQ(stateOf(FileMenu, {true, false, kBody, "X"}).caption, " Sheet ");
  // The ampersand marks the access key, which the hosted caption does without.
  EXPECT_EQ(stateOf(FileMenu, {false, false, kBody, "X"}).caption, " &File ");
  EXPECT_EQ(stateOf(ImportSpreadsheet, {false, false, kBody, "X"}).caption, "Import &Excel file into sheet");
  EXPECT_EQ(stateOf(Undo, {false, false, kBody, "X"}).caption, "Can't Undo");
  EXPECT_EQ(stateOf(Undo, {false, false, kBody, "Paste"}).caption, "&Undo Paste");
}

TEST(SheetMenus, TheButtonRowByMode) {
  for (int i = 0; i < kBarButtons; ++i) {
    EXPECT_TRUE(barButtonShown(i, false)) << i;
    // With the flag set, only buttons 1 to 7 remain of the row.
    EXPECT_EQ(barButtonShown(i, true), i >= 1 && i <= 7) << i;
    EXPECT_TRUE(barButtonEnabled(i, false)) << i;
  }
  EXPECT_FALSE(barButtonEnabled(1, true));
  EXPECT_EQ(barButtonTip(14), "Set Background Color");
  EXPECT_EQ(barButtonTip(17), "Get Font Color");
}

TEST(SheetCellAddress, ColumnLettersGoOnPastZZ) {
  // The letters have no zero, so each range starts again with A: 26 is Z and 27 is AA. Two letters
  // reach 26 * 26 + 26 = 702, which is ZZ, and 703 needs a third.
  const std::pair<long, const char*> cases[] = {{3, "C:5"},   {26, "Z:5"},   {27, "AA:5"},  {52, "AZ:5"},
                                                {53, "BA:5"}, {702, "ZZ:5"}, {703, "AAA:5"}};
  for (const auto& [col, label] : cases) EXPECT_EQ(cellAddressLabel(col, 5), label) << col;
}

class SheetToolbarTest : public SheetFixture {};

TEST_F(SheetToolbarTest, ShowsTheCurrentCellAndTheNextUndo) {
  body().SetActiveCell(3, 5);
  body().SetText(3, 5, "hello");
  body().applyStyle(platform::GridRange::cell(3, 5), [](platform::CellStyle& s) {
    // The size is shown as a rounded whole number, so 11.6 appears as 12.
    s.font.size = 11.6;
    s.font.italic = true;
    s.hAlign = platform::HAlign::Right;
  });
  SheetToolbarState state = RefreshToolbar(document);
  EXPECT_EQ(state.address, "C:5");
  EXPECT_EQ(state.entryText, "hello");
  EXPECT_EQ(state.fontSize, "12");
  EXPECT_TRUE(state.italic);
  EXPECT_TRUE(state.alignRight);
  EXPECT_FALSE(state.alignLeft);
  // The edits above went straight to the grid. They can be undone only once a step has been
  // recorded, as is done next.
  EXPECT_EQ(state.undoTip, "Can't Undo");
  document.UndoStep(SheetUndo::kRecord, "Typing");
  // The state is a copy made at the time of the call, so it has to be fetched again after the
  // step.
  state = RefreshToolbar(document);
  EXPECT_TRUE(state.undoAvailable);
  EXPECT_EQ(state.undoTip, "Undo Typing");
}

// In text mode a recorded undo step marks the document as changed. A refresh only asks for the
// caption and must not have that effect.
TEST_F(SheetToolbarTest, ARefreshInTextModeLeavesTheChangedFlag) {
  document.setTextMode(true);
  RefreshToolbar(document);
  EXPECT_FALSE(document.Changed());
}

}  // namespace kr::sheeteditor
