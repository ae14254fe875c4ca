#pragma once
// Exports of a grid as tab-delimited text, as an HTML table and as an .xlsx workbook.
// Each export writes the visible columns 1..MaxCols and rows 1..MaxRows, preceded by the
// column-header row when the grid shows column headers and by the row-header column when
// it shows row headers; hidden rows and columns are left out.
#include <filesystem>

#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"

namespace kr::platform {

// One line per row, cells separated by TAB, lines ended by CR LF; a TAB or line break
// inside a cell becomes a space.
GridFileResult exportTabText(const GridModel& grid, const std::filesystem::path& file);
// A page with one table; texts escaped ("&", "<", ">"), line breaks as <br>, with the
// cells' fonts, colours, alignment and spans.
GridFileResult exportHtml(const GridModel& grid, const std::filesystem::path& file);
// One worksheet; numbers of float and integer cells as numbers, check boxes as TRUE/FALSE,
// everything else as text, with fonts, colours, alignment, borders, sizes and spans. A cell
// the sheet cannot hold (a text over 32,767 characters) fails the export and leaves no file.
GridFileResult exportXlsx(const GridModel& grid, const std::filesystem::path& file);

}  // namespace kr::platform
