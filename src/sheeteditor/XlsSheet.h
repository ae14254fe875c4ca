#pragma once
// The first worksheet of an .xls workbook as the helper program "xlsreader" hands it over:
// the names of all worksheets, the sheet's size, the looks its cells use and each cell's
// text as the spreadsheet program shows it (numbers and dates in their cell's format, a
// formula's last result). The helper writes it to its standard output, the sheet editor
// reads it back; text lines in UTF-8, fields separated by tabs:
//   xlsreader 1
//   sheets <tab> Scores <tab> Notes
//   size <tab> <rows> <tab> <columns>
//   style <tab> <bold italic underline strikeout as 0/1, e.g. 1000> <tab> <L|C|R|-> <tab> <RRGGBB|-> <tab> <RRGGBB|->
//   cell <tab> <row from 1> <tab> <column from 1> <tab> <style from 0> <tab> <text>
//   end
// In names and texts "\\", "\t", "\n" and "\r" stand for a backslash, tab, line feed and
// carriage return. The reader takes at most kXlsMaxRows rows and kXlsMaxColumns columns
// (a workbook of this format has no more) and refuses anything else it does not expect.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::sheeteditor {

inline constexpr long kXlsMaxRows = 65536;
inline constexpr long kXlsMaxColumns = 256;

struct XlsCellLook {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  char align = 0;                       // 'L', 'C', 'R'; 0: by the value
  std::optional<std::uint32_t> colour;  // 0xRRGGBB; none: the sheet's own
  std::optional<std::uint32_t> background;
  bool operator==(const XlsCellLook&) const = default;
};

struct XlsCell {
  long row = 1;
  long col = 1;
  std::size_t look = 0;  // index into XlsSheet::looks
  std::string text;
  bool operator==(const XlsCell&) const = default;
};

struct XlsSheet {
  std::vector<std::string> sheetNames;
  long rows = 0;
  long cols = 0;
  std::vector<XlsCellLook> looks;  // at least one: the plain look
  std::vector<XlsCell> cells;
  bool operator==(const XlsSheet&) const = default;
};

// How the helper ends; the sheet editor tells the user by it.
enum XlsReaderExit : int {
  kXlsRead = 0,
  kXlsNotAWorkbook = 2,  // no .xls file the library takes, or locked
  kXlsNoSheetNames = 3,
  kXlsSheetUnreadable = 4,
};

std::string writeXlsSheet(const XlsSheet& sheet);
// None when the text is not a whole, well-formed hand-over.
std::optional<XlsSheet> readXlsSheet(std::string_view text);

}  // namespace kr::sheeteditor
