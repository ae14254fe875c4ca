#pragma once
// Value types of the grid: cell types, alignment, fonts, borders, the cell's look and
// ranges of cells. Colours are Windows colour values (&HBBGGRR, red in the low byte).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kr::platform {

using GridColour = std::uint32_t;
constexpr GridColour kGridBlack = 0x000000;
constexpr GridColour kGridWhite = 0xFFFFFF;
// Twips between a cell's text and each of its side edges, on paper and at least as much on screen.
constexpr long kCellPaddingTwips = 30;

// Cell types by the numbers the column catalogue stores (0 date, 1 text, 2 float,
// 3 integer, 6 time, 10 check box); the other kinds have numbers of our own.
enum class CellType : int {
  Date = 0,
  Edit = 1,
  Float = 2,
  Integer = 3,
  Static = 5,
  Time = 6,
  Button = 7,
  ComboBox = 8,
  Picture = 9,
  CheckBox = 10,
};
bool isNumericCellType(CellType type);

enum class HAlign : int { Left = 0, Right = 1, Centre = 2 };
enum class VAlign : int { Top = 0, Bottom = 1, Centre = 2 };

// Border sides as a bit mask.
enum BorderSide : int { kBorderLeft = 1, kBorderRight = 2, kBorderTop = 4, kBorderBottom = 8 };
enum class BorderStyle : int { None = 0, Solid = 1, Dash = 2, Dot = 3 };

struct CellBorderLine {
  BorderStyle style = BorderStyle::None;
  GridColour colour = kGridBlack;
  bool operator==(const CellBorderLine&) const = default;
};

struct GridFont {
  std::string name = "Arial";
  double size = 8;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool operator==(const GridFont&) const = default;
};

// Everything about a cell except its text. Cells share styles; change one through
// GridModel::applyStyle.
struct CellStyle {
  CellType type = CellType::Edit;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  GridFont font;
  GridColour foreColour = kGridBlack;
  GridColour backColour = kGridWhite;
  CellBorderLine left, right, top, bottom;
  bool locked = false;
  bool multiLine = false;              // TypeEditMultiLine: the text wraps
  long maxEditLen = 60;                // TypeMaxEditLen
  int dateFormat = 0;                  // TypeDateFormat: 0 d/m/y order of the system, 2 month/day/year
  bool dateCentury = false;            // TypeDateCentury: four-digit year
  bool time24Hour = true;              // TypeTime24Hour
  int decimals = 2;                    // float cells
  std::vector<std::string> comboList;  // combo box entries
  std::string buttonText;              // button cells
  std::string picture;                 // picture cells and button pictures: a file name
  bool pictureStretch = false;         // false keeps the picture's proportions

  bool operator==(const CellStyle&) const = default;
  // Sets the border of the given sides.
  void setBorder(int sides, BorderStyle style, GridColour colour);
};
using CellStylePtr = std::shared_ptr<const CellStyle>;

// What some cells carry besides text and look: a link target and a formula.
struct CellNote {
  std::string tag;
  std::string formula;
  bool operator==(const CellNote&) const = default;
};

struct GridCell {
  std::string text;
  CellStylePtr style;  // never null inside a grid
  std::shared_ptr<const CellNote> note;
};

// A block of cells. -1 for the first column means whole rows (all columns), -1 for the
// first row means whole columns (all rows).
struct GridRange {
  long col1 = 1, row1 = 1, col2 = 1, row2 = 1;
  static GridRange cell(long col, long row) { return {col, row, col, row}; }
  static GridRange block(long col1, long row1, long col2, long row2) { return {col1, row1, col2, row2}; }
  static GridRange rows(long row1, long row2) { return {-1, row1, -1, row2}; }
  static GridRange cols(long col1, long col2) { return {col1, -1, col2, -1}; }
  static GridRange all() { return {-1, -1, -1, -1}; }
  bool wholeRows() const { return col1 < 0; }
  bool wholeCols() const { return row1 < 0; }
  bool operator==(const GridRange&) const = default;
};

// A joined span of cells anchored at its top-left cell.
struct CellSpan {
  long col = 0, row = 0, cols = 1, rows = 1;
  bool contains(long c, long r) const { return c >= col && c < col + cols && r >= row && r < row + rows; }
  bool operator==(const CellSpan&) const = default;
};

// Print settings kept with the grid (orientation 0 printer default, 1 portrait,
// 2 landscape; margins in twips; page header with the control's format codes such as
// "/fn", "/fz", "/fb1", "/f1", "/l", "/c", "/r", "/n", "/p").
struct GridPrintSettings {
  int orientation = 0;
  long marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
  std::string jobName;
  std::string header;
  std::string footer;
  bool colHeaders = true;
  bool rowHeaders = false;
  bool gridLines = true;
  bool colour = true;
  bool border = false;
  bool shadows = true;
  bool smartPrint = false;  // fit all columns on one page
  bool useDataMax = true;   // print up to the last cell holding data, else up to MaxRows/MaxCols
  enum class Range : int { All = 0, Pages = 1 };
  Range range = Range::All;
  long pageStart = 1, pageEnd = 1;
  bool operator==(const GridPrintSettings&) const = default;
};

}  // namespace kr::platform
