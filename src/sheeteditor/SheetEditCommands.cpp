/*
 * Carries out clear, delete, insert and resize on the active grid's selection. A command reads the
 * selection, refuses or asks through the document's prompter, changes the grid and records one
 * undo step last. Every early return comes before the first grid change, so a refused or cancelled
 * command leaves neither a change nor an undo step. Rows and columns share one body: the axis
 * picks the wording from a table and the matching grid call from small helpers.
 */
#include "sheeteditor/SheetEditCommands.h"

#include <string>
#include <vector>

#include "platform/grid/GridModel.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "sheeteditor/GridRedrawPause.h"
#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetFormatCommands.h"
#include "sheeteditor/SheetSelection.h"

namespace kr::sheeteditor {

using platform::GridModel;
using platform::GridRange;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

namespace {

constexpr long kLargestPoints = 500;
// Grid sizes are in twips while the user types points, so the 500 point limit is 10000 twips in
// the grid.
constexpr long kTwipsPerPoint = 20;

// What differs between the two directions of a command.
struct AxisWords {
  std::string_view plural;  // "rows"
  std::string_view deleteRefusal;
  std::string_view insertRefusal;  // followed by the side
  std::string_view insertRefusalEnd;
  // Index 0 is the side before the selection, index 1 the side after it.
  std::string_view insertSides[2];
  std::string_view insertPrompt, insertTitle, insertCaption, deleteCaption;
  std::string_view sizeRefusal, sizePrompt, sizeTitle, sizeRange, sizeCaption;
};

// The values are matched to the fields by position and all are texts, so a swapped pair would
// still compile. The insert refusal is joined from three parts: "Highlight the cell(s) you wish to
// insert Rows " + "Above" + ".".
constexpr AxisWords kRows{"rows",
                          "Select a range of rows to delete.",
                          "Highlight the cell(s) you wish to insert Rows ",
                          ".",
                          {"Above", "Below"},
                          "Number of rows to insert:",
                          "Insert rows",
                          "Insert Rows",
                          "Delete Rows",
                          "Highlight the cell(s) you wish to set Row heights for.",
                          "Row height: Units in points (72 points per inch)",
                          "Row Height",
                          "Row heights must be between 1 and 500 points.",
                          "Row Height"};
constexpr AxisWords kColumns{"columns",
                             "Select a range of columns to delete.",
                             "Highlight the cell(s) you wish to insert columns to the ",
                             " of.",
                             {"Left", "Right"},
                             "Number of columns to insert:",
                             "Insert columns",
                             "Insert Columns",
                             "Delete Columns",
                             "Highlight the cell(s) you wish to set column widths for.",
                             "Column width: Units in points (72 points per inch)",
                             "Column Width",
                             "Column widths must be between 1 and 500 points.",
                             "Column width"};

const AxisWords& wordsOf(SheetAxis axis) { return axis == SheetAxis::Rows ? kRows : kColumns; }

// The selection's first and last row (or column); -1 when every one is selected.
std::pair<long, long> span(const GridRange& selection, SheetAxis axis) {
  // Callers test for less than 1, which turns away row or column 0 as well as the -1 of a full
  // selection.
  return axis == SheetAxis::Rows ? std::pair{selection.row1, selection.row2}
                                 : std::pair{selection.col1, selection.col2};
}
// The title keeps its three columns.
bool fixedColumns(SheetDocument& document, SheetAxis axis) {
  // Asked before deleting and inserting only; sizing does not ask, so the title's column widths
  // can still be set.
  return axis == SheetAxis::Columns && document.activeGrid() == kTitle;
}

bool confirm(SheetDocument& document, std::string text) {
  platform::MessageRequest request;
  request.text = std::move(text);
  request.title = "Delete?";
  request.buttons = MessageButtons::YesNo;
  request.icon = MessageIcon::Question;
  request.defaultButton = MessageResult::No;
  // Any answer other than Yes counts as a refusal.
  return document.prompter().message(request) == MessageResult::Yes;
}

std::string ask(SheetDocument& document, std::string_view prompt, std::string_view title, std::string proposal) {
  platform::InputRequest request;
  request.prompt = std::string(prompt);
  request.title = std::string(title);
  request.defaultText = std::move(proposal);
  // A cancelled box gives the same empty text as one the user emptied, so callers cannot tell the
  // two apart.
  return document.prompter().input(request).value_or("");
}

long countOf(GridModel& grid, SheetAxis axis) { return axis == SheetAxis::Rows ? grid.MaxRows() : grid.MaxCols(); }
long sizeOf(GridModel& grid, SheetAxis axis, long n) {
  return axis == SheetAxis::Rows ? grid.RowHeight(n) : grid.ColWidth(n);
}
void setSize(GridModel& grid, SheetAxis axis, long n, long twips) {
  if (axis == SheetAxis::Rows)
    grid.SetRowHeight(n, twips);
  else
    grid.SetColWidth(n, twips);
}

// Goes cell by cell because only picture cells may be converted; the other cells of the block keep
// their type.
void turnPicturesIntoEditCells(GridModel& grid, const GridRange& block) {
  for (long row = block.row1; row <= block.row2; ++row)
    for (long col = block.col1; col <= block.col2; ++col)
      if (grid.cellType(col, row) == platform::CellType::Picture) makeEditCells(grid, GridRange::cell(col, row));
}

}  // namespace

void clearSelection(SheetDocument& document, ClearKind kind) {
  GridModel& grid = document.activeGridModel();
  const GridRange selection = sheetSelection(grid);
  // Asks only when both directions are whole; a selection of some whole rows is cleared without a
  // question.
  if (selection.wholeCols() && selection.wholeRows() && !confirm(document, "Clear all rows and columns?")) return;
  // The selection may hold -1 for whole rows or columns, and the loops below need real numbers to
  // run over.
  const GridRange block = resolvedBlock(grid, selection);
  const GridRedrawPause pause(grid);
  // Done for every kind of clearing, so even clearing just the contents leaves no picture cell in
  // the block.
  turnPicturesIntoEditCells(grid, block);
  if (kind == ClearKind::Contents) {
    grid.ClearRange(block, true);
  } else {
    // Clearing with false drops the texts too, so they are copied first, row by row, and put back
    // afterwards in the same order. A block of 2 rows and 3 columns gives six texts, the fourth
    // belonging to the first cell of the second row.
    std::vector<std::string> texts;
    if (kind == ClearKind::FormatsAndSpans)
      for (long row = block.row1; row <= block.row2; ++row)
        for (long col = block.col1; col <= block.col2; ++col) texts.push_back(grid.Text(col, row));
    grid.ClearRange(block, false);
    // Must follow the clear, which would otherwise act on the cell type and length limit set here.
    makeEditCells(grid, block);
    auto text = texts.begin();
    // For ClearKind::All no texts were saved, and the loop would read past the end of the empty
    // vector.
    if (!texts.empty())
      for (long row = block.row1; row <= block.row2; ++row)
        for (long col = block.col1; col <= block.col2; ++col) grid.SetText(col, row, std::move(*text++));
  }
  document.UndoStep(SheetUndo::kRecord, "Clear");
}

void deleteSelected(SheetDocument& document, SheetAxis axis) {
  if (fixedColumns(document, axis)) return;
  GridModel& grid = document.activeGridModel();
  const AxisWords& words = wordsOf(axis);
  const GridRange selection = sheetSelection(grid);
  const auto [first, last] = span(selection, axis);
  // A selection of the whole sheet arrives as -1 and is refused here, so this command cannot
  // delete every row through it.
  if (first < 1 || last < 1) {
    document.notice(std::string(words.deleteRefusal));
    return;
  }
  // Both ends count: rows 4 to 6 give 3, and three rows are deleted starting at row 4.
  const long n = last - first + 1;
  if (n > 1 && !confirm(document, "Delete" + platform::Str(n) + " selected " + std::string(words.plural) + "?")) return;
  if (axis == SheetAxis::Rows)
    grid.DeleteRows(first, n);
  else
    grid.DeleteCols(first, n);
  document.UndoStep(SheetUndo::kRecord, words.deleteCaption);
}

void insertAtSelection(SheetDocument& document, SheetAxis axis, bool after) {
  if (fixedColumns(document, axis)) return;
  GridModel& grid = document.activeGridModel();
  const AxisWords& words = wordsOf(axis);
  const GridRange selection = sheetSelection(grid);
  const auto [first, last] = span(selection, axis);
  if (first < 1) {
    document.notice(std::string(words.insertRefusal) + std::string(words.insertSides[after ? 1 : 0]) +
                    std::string(words.insertRefusalEnd));
    return;
  }
  const long selected = last - first + 1;
  // The box proposes as many as are selected. Only the first two characters are read, so the
  // largest count is 99 and "120" is taken as 12.
  const long n = leadingWholeNumber(ask(document, words.insertPrompt, words.insertTitle, std::to_string(selected)), 2);
  if (n <= 0) return;
  // With rows 4 to 6 selected, inserting after starts at row 7 and inserting before starts at row
  // 4.
  const long at = after ? last + 1 : first;
  if (axis == SheetAxis::Rows) {
    grid.InsertRows(at, n);
    // Two rows inserted at 7 are rows 7 to 8. The block starts at column 1, so column 0 is left
    // alone.
    const GridRange added = GridRange::block(1, at, grid.MaxCols(), at + n - 1);
    grid.selectBlock(GridRange::rows(at, at + n - 1));
    makeEditCells(grid, added);
  } else {
    grid.InsertCols(at, n);
  }
  document.UndoStep(SheetUndo::kRecord, words.insertCaption);
}

void sizeSelected(SheetDocument& document, SheetAxis axis) {
  GridModel& grid = document.activeGridModel();
  const AxisWords& words = wordsOf(axis);
  const GridRange selection = sheetSelection(grid);
  const auto [first, last] = span(selection, axis);
  if (first < 1) {
    document.notice(std::string(words.sizeRefusal));
    return;
  }
  // The first row's or column's size is proposed in whole points, with halves going to the even
  // number: 250 twips are 12.5 points and show as 12, 270 twips are 13.5 and show as 14.
  std::string proposal = std::to_string(
      static_cast<long>(platform::RoundHalfEven(static_cast<double>(sizeOf(grid, axis, first)) / kTwipsPerPoint)));
  // One differing size is enough to leave the box empty, so no single value is suggested for a
  // mixed selection.
  for (long n = first + 1; n <= last; ++n)
    if (sizeOf(grid, axis, n) != sizeOf(grid, axis, first)) proposal.clear();
  const long points = leadingWholeNumber(ask(document, words.sizePrompt, words.sizeTitle, proposal), 5);
  if (points > kLargestPoints) {
    document.notice(std::string(words.sizeRange));
    return;
  }
  if (points <= 0) return;
  // Starts after the last question, so drawing is not held back while a box is open.
  const GridRedrawPause pause(grid);
  // Stops at the grid's own count if the selection reaches further. An entry of 12 points is
  // stored as 240 twips.
  for (long n = first; n <= last && n <= countOf(grid, axis); ++n) setSize(grid, axis, n, points * kTwipsPerPoint);
  document.UndoStep(SheetUndo::kRecord, words.sizeCaption);
}

}  // namespace kr::sheeteditor
