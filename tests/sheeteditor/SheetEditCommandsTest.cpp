/*
 * Runs the insert, delete, size and clear commands against a loaded body of 60 rows and 8 columns.
 * A test selects a range, scripts the answers, calls the command, then reads the grid, the
 * recorded prompts and the undo caption. Answers have to be scripted first because the command
 * asks while it runs. Loops over a case table reload the document each time, which restores the
 * size and the caption "X", while the prompter keeps its records until a test clears them.
 */
#include "sheeteditor/SheetEditCommands.h"

#include "SheetFixture.h"

namespace kr::sheeteditor {

using platform::GridRange;
using platform::MessageResult;

namespace {

class SheetEditCommandsTest : public SheetFixture {};

}  // namespace

// Range arguments go column first, so block(2, 1, 4, 1) covers columns 2 to 4 and deleting them
// leaves 8 - 3 = 5. A single row goes without a question: cell(4, 7) takes row 7 and leaves 59.
// Whole columns give no rows to delete, nor whole rows any columns, so those cases are refused.
TEST_F(SheetEditCommandsTest, DeleteAsksForMoreThanOneAndRefusesTheWrongDirection) {
  struct Case {
    SheetAxis axis;
    GridRange selection;
    std::optional<MessageResult> answer;
    std::string message;
    long countAfter;  // rows or columns
  };
  const Case cases[] = {
      {SheetAxis::Rows, GridRange::rows(2, 3), MessageResult::Yes, "Delete 2 selected rows?", 58},
      {SheetAxis::Rows, GridRange::rows(2, 3), MessageResult::No, "Delete 2 selected rows?", 60},
      {SheetAxis::Rows, GridRange::cell(4, 7), std::nullopt, "", 59},
      {SheetAxis::Rows, GridRange::cols(1, 2), std::nullopt, "Select a range of rows to delete.", 60},
      {SheetAxis::Columns, GridRange::block(2, 1, 4, 1), MessageResult::Yes, "Delete 3 selected columns?", 5},
      {SheetAxis::Columns, GridRange::rows(1, 1), std::nullopt, "Select a range of columns to delete.", 8},
  };
  for (const Case& c : cases) {
    document.LoadSpreadSheet(folder.path(), "");
    document.setActiveGrid(kBody);
    // The prompter outlives the reload, so messages of an earlier case would upset the count of
    // one and the look at index 0.
    prompter.messages.clear();
    if (c.answer) prompter.messageAnswers = {*c.answer};
    select(c.selection);
    deleteSelected(document, c.axis);
    const long count = c.axis == SheetAxis::Rows ? body().MaxRows() : body().MaxCols();
    EXPECT_EQ(count, c.countAfter) << c.message;
    if (c.message.empty()) {
      EXPECT_TRUE(prompter.messages.empty());
    } else {
      ASSERT_EQ(prompter.messages.size(), 1u) << c.message;
      EXPECT_EQ(prompter.messages[0].text, c.message);
    }
    const bool deleted = count < (c.axis == SheetAxis::Rows ? 60 : 8);
    EXPECT_EQ(undoCaption(), deleted ? (c.axis == SheetAxis::Rows ? "Delete Rows" : "Delete Columns") : "X")
        << c.message;
  }
}

TEST_F(SheetEditCommandsTest, TheDeleteQuestionDefaultsToNo) {
  select(GridRange::rows(1, 2));
  deleteSelected(document, SheetAxis::Rows);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Delete?");
  EXPECT_EQ(prompter.messages[0].defaultButton, MessageResult::No);
  EXPECT_EQ(body().MaxRows(), 60);
}

// The text is cut to two characters before it counts as a number: "123" gives 12 new rows. "abc",
// "-3", "0", an empty text and a cancel insert nothing.
TEST_F(SheetEditCommandsTest, InsertTakesTheWholeNumberOfTheFirstTwoCharacters) {
  struct Case {
    SheetAxis axis;
    std::optional<std::string> answer;
    long inserted;
  };
  const Case cases[] = {
      {SheetAxis::Rows, "abc", 0},        {SheetAxis::Rows, "123", 12}, {SheetAxis::Rows, "", 0},
      {SheetAxis::Rows, std::nullopt, 0}, {SheetAxis::Rows, "3", 3},    {SheetAxis::Columns, "0", 0},
      {SheetAxis::Columns, "-3", 0},      {SheetAxis::Columns, "2", 2},
  };
  for (const Case& c : cases) {
    document.LoadSpreadSheet(folder.path(), "");
    document.setActiveGrid(kBody);
    // Columns 2 to 3 and rows 2 to 4 are selected, hence the proposed counts of 2 columns and 3
    // rows.
    select(GridRange::block(2, 2, 3, 4));
    prompter.inputAnswers = {c.answer};
    insertAtSelection(document, c.axis, false);
    const long count = c.axis == SheetAxis::Rows ? body().MaxRows() : body().MaxCols();
    EXPECT_EQ(count - (c.axis == SheetAxis::Rows ? 60 : 8), c.inserted) << c.answer.value_or("<cancel>");
  }
  // The loop does not clear the inputs, so index 0 is the first case, on rows, and the last entry
  // the final case, on columns.
  EXPECT_EQ(prompter.inputs[0].prompt, "Number of rows to insert:");
  EXPECT_EQ(prompter.inputs[0].title, "Insert rows");
  EXPECT_EQ(prompter.inputs[0].defaultText, "3");
  EXPECT_EQ(prompter.inputs.back().title, "Insert columns");
  EXPECT_EQ(prompter.inputs.back().defaultText, "2");
}

// Rows 3 and 4 are selected. Inserting above puts the new row at 3 and moves "fourth" from 4 to 5;
// inserting below puts it at 5 and leaves "fourth" at 4.
TEST_F(SheetEditCommandsTest, RowsGoAboveOrBelowTheSelectionAsEditCells) {
  for (const bool below : {false, true}) {
    document.LoadSpreadSheet(folder.path(), "");
    document.setActiveGrid(kBody);
    body().SetText(1, 3, "third");
    body().SetText(1, 4, "fourth");
    select(GridRange::block(1, 3, 2, 4));
    prompter.inputAnswers = {"1"};
    insertAtSelection(document, SheetAxis::Rows, below);
    const long added = below ? 5 : 3;
    EXPECT_EQ(body().Text(1, added), "") << below;
    EXPECT_EQ(body().Text(1, below ? 4 : 5), "fourth") << below;
    // Column 8 lies outside the selected columns 1 and 2: the edit style must reach the far end of
    // the new row.
    EXPECT_EQ(body().style(8, added).maxEditLen, 32767);
    EXPECT_EQ(body().selections().front(), GridRange::rows(added, added));
    EXPECT_EQ(undoCaption(), "Insert Rows");
  }
}

// Whole columns have no row to insert above, and whole rows no column to insert beside. The
// refusal comes before the count is asked, so no input is recorded.
TEST_F(SheetEditCommandsTest, InsertWithoutRowsOrColumnsSelectedIsRefused) {
  select(GridRange::cols(2, 2));
  insertAtSelection(document, SheetAxis::Rows, false);
  select(GridRange::rows(2, 2));
  insertAtSelection(document, SheetAxis::Columns, true);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, "Highlight the cell(s) you wish to insert Rows Above.");
  EXPECT_EQ(prompter.messages[1].text, "Highlight the cell(s) you wish to insert columns to the Right of.");
  EXPECT_TRUE(prompter.inputs.empty());
}

// The answers are scripted although none should be used: if both commands ran, adding 2 and
// deleting 1 would leave 4 columns. The empty inputs show that the insert stops before asking.
TEST_F(SheetEditCommandsTest, TheTitleKeepsItsThreeColumns) {
  document.setActiveGrid(kTitle);
  select(GridRange::block(2, 1, 2, 1));
  prompter.inputAnswers = {"2"};
  prompter.messageAnswers = {MessageResult::Yes};
  insertAtSelection(document, SheetAxis::Columns, true);
  deleteSelected(document, SheetAxis::Columns);
  EXPECT_EQ(document.grid(kTitle).MaxCols(), 3);
  EXPECT_TRUE(prompter.inputs.empty());
}

// A point is 20 twips, so 500 gives 10000 and 100 gives 2000, while "12.5" sets 12 points, or 240.
// Above 500 a message appears and the size stays; "0", an empty text and a cancel leave it without
// one.
TEST_F(SheetEditCommandsTest, HeightsAndWidthsAreAskedInPointsUpTo500) {
  struct Case {
    SheetAxis axis;
    std::optional<std::string> answer;
    long twips;  // of the first selected row or column afterwards
    std::string message;
  };
  const Case cases[] = {
      {SheetAxis::Rows, "500", 10000, ""},
      {SheetAxis::Rows, "501", 275, "Row heights must be between 1 and 500 points."},
      {SheetAxis::Rows, "0", 275, ""},
      {SheetAxis::Rows, "", 275, ""},
      {SheetAxis::Rows, std::nullopt, 275, ""},
      {SheetAxis::Rows, "12.5", 240, ""},
      {SheetAxis::Columns, "100", 2000, ""},
      {SheetAxis::Columns, "1000", 985, "Column widths must be between 1 and 500 points."},
  };
  for (const Case& c : cases) {
    document.LoadSpreadSheet(folder.path(), "");
    document.setActiveGrid(kBody);
    prompter.messages.clear();
    // Cleared for each case so that index 0 is its own prompt and, after the loop, that of the
    // last case, on columns.
    prompter.inputs.clear();
    select(GridRange::block(2, 2, 3, 3));
    prompter.inputAnswers = {c.answer};
    sizeSelected(document, c.axis);
    const bool rows = c.axis == SheetAxis::Rows;
    EXPECT_EQ(rows ? body().RowHeight(2) : body().ColWidth(2), c.twips) << c.answer.value_or("<cancel>");
    EXPECT_EQ(rows ? body().RowHeight(3) : body().ColWidth(3), c.twips) << c.answer.value_or("<cancel>");
    EXPECT_EQ(prompter.messages.empty() ? "" : prompter.messages[0].text, c.message);
    ASSERT_EQ(prompter.inputs.size(), 1u);
    // The present size is proposed in whole points: 275 / 20 = 13.75 shows as 14, and 985 / 20 =
    // 49.25 as 49.
    EXPECT_EQ(prompter.inputs[0].defaultText, rows ? "14" : "49");
    const bool changed = c.twips != (rows ? 275 : 985);
    EXPECT_EQ(undoCaption(), changed ? (rows ? "Row Height" : "Column width") : "X");
  }
  EXPECT_EQ(prompter.inputs[0].title, "Column Width");
}

TEST_F(SheetEditCommandsTest, SizesThatDifferProposeNothingAndWholeLinesAreRefused) {
  // Row 2 keeps 275 twips, so the two selected rows have no common height to propose.
  body().SetRowHeight(3, 500);
  select(GridRange::block(1, 2, 1, 3));
  prompter.inputAnswers = {std::nullopt};
  sizeSelected(document, SheetAxis::Rows);
  ASSERT_EQ(prompter.inputs.size(), 1u);
  EXPECT_EQ(prompter.inputs[0].defaultText, "");
  EXPECT_EQ(prompter.inputs[0].prompt, "Row height: Units in points (72 points per inch)");

  select(GridRange::cols(1, 1));
  sizeSelected(document, SheetAxis::Rows);
  select(GridRange::rows(1, 1));
  sizeSelected(document, SheetAxis::Columns);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, "Highlight the cell(s) you wish to set Row heights for.");
  EXPECT_EQ(prompter.messages[1].text, "Highlight the cell(s) you wish to set column widths for.");
}

// The span {1, 1, 2, 1} joins two cells of row 1. It goes together with the bold, but the cells
// must still have the edit limit of 32767 afterwards.
TEST_F(SheetEditCommandsTest, ClearingFormatsKeepsTheTexts) {
  body().SetText(1, 1, "kept");
  body().SetText(2, 2, "also kept");
  body().applyStyle(GridRange::block(1, 1, 2, 2), [](platform::CellStyle& s) { s.font.bold = true; });
  ASSERT_TRUE(body().addSpan({1, 1, 2, 1}));
  select(GridRange::block(1, 1, 2, 2));
  clearSelection(document, ClearKind::FormatsAndSpans);
  EXPECT_EQ(body().Text(1, 1), "kept");
  EXPECT_EQ(body().Text(2, 2), "also kept");
  EXPECT_FALSE(body().style(1, 1).font.bold);
  EXPECT_EQ(body().style(1, 1).maxEditLen, 32767);
  EXPECT_EQ(body().spanAt(1, 1), nullptr);
  EXPECT_EQ(undoCaption(), "Clear");
}

// Each pass sets text and italic anew, so no reload is needed. Contents removes the text and keeps
// the style; All takes both.
TEST_F(SheetEditCommandsTest, ClearAllAndContents) {
  for (const ClearKind kind : {ClearKind::All, ClearKind::Contents}) {
    body().SetText(1, 1, "gone");
    body().applyStyle(GridRange::cell(1, 1), [](platform::CellStyle& s) { s.font.italic = true; });
    select(GridRange::cell(1, 1));
    clearSelection(document, kind);
    EXPECT_EQ(body().Text(1, 1), "");
    EXPECT_EQ(body().style(1, 1).font.italic, kind == ClearKind::Contents);
  }
}

TEST_F(SheetEditCommandsTest, ClearingTheWholeSheetIsAskedFirst) {
  body().SetText(3, 3, "x");
  select(GridRange::all());
  prompter.messageAnswers = {MessageResult::No};
  clearSelection(document, ClearKind::Contents);
  EXPECT_EQ(body().Text(3, 3), "x");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Clear all rows and columns?");
  EXPECT_EQ(prompter.messages[0].defaultButton, MessageResult::No);
  prompter.messageAnswers = {MessageResult::Yes};
  clearSelection(document, ClearKind::Contents);
  EXPECT_EQ(body().Text(3, 3), "");
}

}  // namespace kr::sheeteditor
