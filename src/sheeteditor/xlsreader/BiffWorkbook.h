#pragma once
// What libfreexl does not tell about a BIFF8 workbook (the records of the .xls format of
// 1997 to 2003): the look of each cell (font, colours, alignment, number format), the
// values of numbers as stored, and the results that formulas last calculated.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kr::sheeteditor {

struct BiffStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  std::optional<std::uint32_t> colour;      // 0xRRGGBB; none: automatic
  std::optional<std::uint32_t> background;  // a solid fill
  char align = 0;                           // 'L', 'C', 'R'; 0: by the value
  std::string numberFormat;                 // the file's format code; "General" when none
};

struct BiffCell {
  std::size_t style = 0;            // index into BiffSheet::styles
  std::optional<double> number;     // a number, or a formula's numeric result
  std::optional<std::string> text;  // a formula's text, truth value or error; TRUE/FALSE
};

struct BiffSheet {
  bool date1904 = false;  // day numbers count from 1904-01-01
  std::vector<BiffStyle> styles;
  std::map<std::pair<unsigned, unsigned>, BiffCell> cells;  // by row and column, from 0
};

// The worksheet named `sheetName` of a workbook stream; none when the stream is not BIFF8
// or the sheet is not found.
std::optional<BiffSheet> readBiffSheet(std::string_view workbook, std::string_view sheetName);

// The code of a built-in number format by its number ("0.00" for 2); empty when unknown.
std::string builtInNumberFormat(unsigned index);

}  // namespace kr::sheeteditor
