#pragma once
// Exports of a grid as tab-delimited text, as an HTML table and as an .xlsx workbook.
// Each export writes the visible columns 1..MaxCols and rows 1..MaxRows, preceded by the
// column-header row when the grid shows column headers and by the row-header column when
// it shows row headers; hidden rows and columns are left out, and so are columns of width 0,
// as on paper.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"

namespace kr::platform {

// One line per row, cells separated by TAB, lines ended by CR LF; a TAB or line break
// inside a cell becomes a space.
GridFileResult exportTabText(const GridModel& grid, const std::filesystem::path& file);
// A page with one table; texts escaped ("&", "<", ">"), line breaks as <br>, with the
// cells' fonts, colours, alignment and spans.
GridFileResult exportHtml(const GridModel& grid, const std::filesystem::path& file);
// The table the web page conversion reads (services/htmlpage/HTMLCompress), with no page
// around it. Cell texts are written as they stand: the caller has made them HTML. Each
// line ends in CR LF:
//   <TABLE BORDER=1 RULES=ALL CELLSPACING=0 CELLPADDING=1>
//   <TR>
//   <TD WIDTH=80 HEIGHT=17 ALIGN=LEFT VALIGN=TOP BGCOLOR="#C0FFC0"><FONT SIZE=2 FACE="Arial"
//   COLOR="#000000">text</FONT></TD>
//   </TR>
//   </TABLE>
// RULES is ALL, COLS, ROWS or NONE after the grid lines shown, BORDER 1 with any of them.
// WIDTH and HEIGHT are pixels (a joined cell's WIDTH spans its columns); ALIGN is LEFT,
// RIGHT or CENTER, VALIGN TOP, BOTTOM or MIDDLE; BGCOLOR is left out for white; a joined cell ends its attributes with
// COLSPAN=n and ROWSPAN=n. SIZE is the font size on the 1 to 7 scale when the point size
// is one of its points (8, 10, 12, 14, 18, 24, 36) or below 8, else the point size
// rounded. Bold, italic and underline put <B>, <I> and <U> around the text. A picture cell
// holds <IMG SRC="file://<absolute path with '/'>">, a relative picture name being read
// in pictureFolder.
GridFileResult exportHtmlCells(const GridModel& grid, const std::filesystem::path& file,
                               const std::filesystem::path& pictureFolder);
// One worksheet; numbers of float and integer cells and every plain number (below) as numbers
// with the decimals shown, check boxes as TRUE/FALSE, cells of nothing but blanks empty,
// everything else as text, with fonts, colours, alignment, borders, sizes and spans. A cell
// the sheet cannot hold (a text over 32,767 characters) fails the export and leaves no file.
GridFileResult exportXlsx(const GridModel& grid, const std::filesystem::path& file);

// The decimals of a text that is a plain number ("76", "-3", "12.50"); none for any other
// text. A "+" (a plus handicap), a leading zero ("01", an ID's "0012"), blanks or separators
// keep a text text, so that the workbook shows what the grid shows.
std::optional<int> plainNumberDecimals(std::string_view text);

}  // namespace kr::platform
