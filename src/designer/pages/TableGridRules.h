#pragma once
// What a TABLE page's grid does beyond its layout: the tidy after loading, the Table menu's
// commands with their refusals and questions (through the prompter), the move buttons and
// the rows that appear as the user fills the table. Data columns are 3 onwards.
#include <string>

#include "platform/grid/GridModel.h"

namespace kr::designer {

// Hides the unused rows below the last row with text (L), shows the two after it, restyles
// the section rows and link colours up to L, widens narrow data columns to 250 twips, fits
// the header and footer rows (at most `heightLimit` twips, none when 0) and puts the active
// cell at column 3, row 1.
void tidyTableGrid(platform::GridModel& grid, long heightLimit);

// What a command did: nothing (refused or not confirmed), a change of the grid on show
// only, or a change after which the page is saved and laid out again.
enum class TableEdit { None, Changed, SaveAndReload };

void autoSetColumnWidths(platform::GridModel& grid);
TableEdit insertTableColumn(platform::GridModel& grid, bool toTheRight);
TableEdit deleteTableColumn(platform::GridModel& grid);
TableEdit insertTableRowAbove(platform::GridModel& grid);
TableEdit deleteTableRow(platform::GridModel& grid);
// True for a "Table Item" row; otherwise says where links go and answers false.
bool checkHyperlinkRow(const platform::GridModel& grid, long row);

// The move button in `col` (2 up, 1 down) of `row`: swaps the data cells' texts and links
// with the row two above or below; false when there is none to swap with.
bool moveTableRow(platform::GridModel& grid, long col, long row);
// Leaving an item row shows it and the two rows after it.
void showRowsAfterItem(platform::GridModel& grid, long row);

}  // namespace kr::designer
