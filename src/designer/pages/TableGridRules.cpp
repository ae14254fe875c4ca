/*
 * Edits a loaded table grid in place and tells the caller what must follow. From row 5 the rows
 * are taken in pairs, an odd section row above an even item row, down to the last row, the footer;
 * headings in column 0 tell the kinds apart. The insert and delete commands check the active cell,
 * ask the user, change the grid and leave through finished(), which drops the selection. Rows are
 * added and removed in twos, so the pairing and the footer's position hold.
 */
#include "designer/pages/TableGridRules.h"

#include <algorithm>

#include "designer/build/PageBuildRoutines.h"
#include "designer/pages/PageGridLooks.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

using platform::GridModel;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageRequest;
using platform::MessageResult;

namespace {

constexpr long kFirstSectionRow = 5;
constexpr long kMinDataColWidth = 250;

// Case is ignored, so "TABLE" also matches a heading that begins "Table Item"; a heading shorter
// than the prefix does not match.
bool headingStartsWith(const GridModel& grid, long row, std::string_view start) {
  const std::string& heading = grid.Text(0, row);
  return heading.size() >= start.size() &&
         platform::EqualsText(std::string_view(heading).substr(0, start.size()), start);
}

bool isItemRow(const GridModel& grid, long row) { return headingStartsWith(grid, row, "TABLE"); }

void notice(const std::string& text) {
  platform::showMessage(text, "Notice", MessageButtons::Ok, MessageIcon::Information);
}

bool confirmed(const std::string& text, const std::string& title) {
  MessageRequest request{text, title, MessageButtons::YesNoCancel, MessageIcon::Question, MessageResult::No};
  return platform::prompter().message(request) == MessageResult::Yes;
}

// Texts of the rows that span the data columns go from one column to another.
void moveSpanningTexts(GridModel& grid, long from, long to) {
  // The target's text is overwritten and the source emptied. Item rows are passed over because
  // their cells belong to one column each.
  for (long row = 1; row <= grid.MaxRows(); ++row) {
    if (isItemRow(grid, row)) continue;
    grid.SetText(to, row, grid.Text(from, row));
    grid.SetText(from, row, "");
  }
}

TableEdit finished(GridModel& grid, TableEdit edit) {
  grid.clearSelection();
  return edit;
}

}  // namespace

void tidyTableGrid(GridModel& grid, long heightLimit) {
  const bool redraw = grid.ReDraw();
  grid.SetReDraw(false);
  const long footer = grid.MaxRows();
  // Row 4 stands for "no text found": the styling loop below then has nothing to do.
  long last = kFirstSectionRow - 1;
  for (long row = footer - 1; row >= kFirstSectionRow; --row) {
    if (RowHasText(grid, kTableFirstDataCol, row)) {
      last = row;
      break;
    }
    grid.SetRowHidden(row, true);
  }
  // With the footer at row 45 and the last text in row 8, rows 9 to 44 were hidden above and 9 and
  // 10 come back; the min keeps the footer out of this.
  for (long row = last + 1; row <= std::min(last + 2, footer - 1); ++row) grid.SetRowHidden(row, false);
  for (long section = kFirstSectionRow; section <= last; section += 2) {
    styleSectionRow(grid, section, false);
    colourLinkedCells(grid, section + 1);
  }
  for (long col = kTableFirstDataCol; col <= grid.MaxCols(); ++col)
    if (grid.ColWidth(col) < kMinDataColWidth) grid.SetColWidth(col, kMinDataColWidth);
  fitRowToText(grid, 3, 0, heightLimit);
  fitRowToText(grid, footer, 0, heightLimit);
  grid.SetActiveCell(kTableFirstDataCol, 1);
  grid.SetReDraw(redraw);
}

void autoSetColumnWidths(GridModel& grid) {
  const long limit = grid.Width() > 0 ? static_cast<long>(grid.Width() / 1.7) : 0;
  for (long col = kTableFirstDataCol; col <= grid.MaxCols(); ++col) {
    long width = grid.widestText(col) + 2 * platform::kCellPaddingTwips;
    // The floor of 800 comes after the cap and wins over it: a grid 1000 wide caps at 588, yet its
    // columns get 800. A grid without a width sets no cap.
    if (limit > 0) width = std::min(width, limit);
    grid.SetColWidth(col, std::max(width, 800L));
  }
  grid.clearSelection();
}

TableEdit insertTableColumn(GridModel& grid, bool toTheRight) {
  const long col = grid.ActiveCol();
  if (col < kTableFirstDataCol) {
    notice("Cannot insert a column here.  Select another column.");
    return finished(grid, TableEdit::None);
  }
  const std::string side = toTheRight ? "RIGHT" : "LEFT";
  if (!confirmed("Insert a column to the " + side + " of column #" + std::to_string(col - 2) + "?", "Insert Column?"))
    return finished(grid, TableEdit::None);
  const long at = toTheRight ? col + 1 : col;
  grid.InsertCols(at, 1);
  // Inserting left of the first data column pushes the spanning texts to column 4; they are moved
  // back to column 3, where such rows keep them.
  if (at == kTableFirstDataCol) moveSpanningTexts(grid, kTableFirstDataCol + 1, kTableFirstDataCol);
  return finished(grid, TableEdit::SaveAndReload);
}

TableEdit deleteTableColumn(GridModel& grid) {
  const long col = grid.ActiveCol();
  if (grid.MaxCols() <= kTableFirstDataCol || col < kTableFirstDataCol) return finished(grid, TableEdit::None);
  if (!confirmed("Delete column #" + std::to_string(col - 2) + "?  All info in this column will be lost.",
                 "Delete Column?"))
    return finished(grid, TableEdit::None);
  // This must precede the delete: column 4 takes over the spanning texts and then becomes column 3
  // itself.
  if (col == kTableFirstDataCol) moveSpanningTexts(grid, kTableFirstDataCol, kTableFirstDataCol + 1);
  grid.DeleteCols(col, 1);
  return finished(grid, col == kTableFirstDataCol ? TableEdit::SaveAndReload : TableEdit::Changed);
}

TableEdit insertTableRowAbove(GridModel& grid) {
  const long row = grid.ActiveRow();
  if (row < kFirstSectionRow) {
    notice("Cannot insert a row here. Click on a 'Table Item' row");
    return finished(grid, TableEdit::None);
  }
  if (!confirmed("Insert a row ABOVE highlighted row?", "Insert Row?")) return finished(grid, TableEdit::None);
  // With 45 rows the insert gives 47; taking off rows 45 and 46 brings the footer from 47 back to
  // 45, so the table keeps its size.
  grid.InsertRows(row, 2);
  // The two rows taken off are the last section and item rows; the footer stays.
  grid.DeleteRows(grid.MaxRows() - 2, 2);
  grid.SetActiveCell(kTableFirstDataCol, row);
  return finished(grid, TableEdit::SaveAndReload);
}

TableEdit deleteTableRow(GridModel& grid) {
  const long row = grid.ActiveRow();
  if (row < kFirstSectionRow) {
    notice("Cannot delete this row. Click on a 'Table Item' row");
    return finished(grid, TableEdit::None);
  }
  if (!confirmed("Delete the highlighted row?", "Delete Row?")) return finished(grid, TableEdit::None);
  if (isItemRow(grid, row)) {
    // Item row 6 goes together with row 7, and two new rows pushed in at the footer's place
    // restore the row count. A row that is no item row is only emptied, which leaves the pairing
    // alone.
    grid.DeleteRows(row, 2);
    grid.InsertRows(grid.MaxRows(), 2);
  } else {
    for (long col = kTableFirstDataCol; col <= grid.MaxCols(); ++col) grid.SetText(col, row, "");
  }
  return finished(grid, TableEdit::SaveAndReload);
}

bool checkHyperlinkRow(const GridModel& grid, long row) {
  if (headingStartsWith(grid, row, "Table Item")) return true;
  notice(
      "Click in a 'Table Item' cell. Then select this option to insert a link.\r\n\r\n"
      "Hyperlinks can only be inserted into 'Table Item' cells.");
  return false;
}

bool moveTableRow(GridModel& grid, long col, long row) {
  const bool up = col == 2;
  const bool item = isItemRow(grid, row);
  const long other = up ? row - 2 : row + 2;
  // An item moves no higher than row 6 and a section no higher than row 5: moving item 6 up would
  // need row 4 and is refused. The footer is refused as either partner.
  const long first = item ? kFirstSectionRow + 1 : kFirstSectionRow;
  if (other < first || other >= grid.MaxRows() || row < first || row >= grid.MaxRows()) return false;
  for (long c = kTableFirstDataCol; c <= grid.MaxCols(); ++c) {
    std::string text = grid.Text(c, row);
    platform::CellNote note = grid.note(c, row);
    grid.SetText(c, row, grid.Text(c, other));
    grid.setNote(c, row, grid.note(c, other));
    grid.SetText(c, other, std::move(text));
    grid.setNote(c, other, std::move(note));
  }
  for (long r : {row, other})
    grid.applyStyle(platform::GridRange::block(kTableFirstDataCol, r, grid.MaxCols(), r),
                    [](platform::CellStyle& s) { s.backColour = platform::kGridWhite; });
  return true;
}

void showRowsAfterItem(GridModel& grid, long row) {
  // Odd rows are section rows and change nothing. Leaving row 6 shows rows 6, 7 and 8, stopping
  // short of the footer.
  if (row % 2 != 0 || row < kFirstSectionRow + 1) return;
  for (long r = row; r <= std::min(row + 2, grid.MaxRows() - 1); ++r) grid.SetRowHidden(r, false);
}

}  // namespace kr::designer
