/*
 * Writes a sheet as tab-separated lines and reads such text back, refusing it whole at the first
 * line that does not fit. Escaping keeps raw tabs and line feeds out of names and cell texts, so
 * the reader can split into lines and fields first and unescape afterwards. The reader needs the
 * order the writer produces: size before styles, styles before cells, and "end" last.
 */
#include "sheeteditor/XlsSheet.h"

#include <charconv>

namespace kr::sheeteditor {

namespace {

// Writer and reader share this line and the reader compares it exactly, so changing it makes text
// from an older helper unreadable.
constexpr std::string_view kFirstLine = "xlsreader 1";

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// The inverse of escaped. A backslash at the very end or before an unknown letter gives none,
// rather than a guessed text.
std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

std::string hexColour(const std::optional<std::uint32_t>& colour) {
  if (!colour) return "-";
  static const char* const kHex = "0123456789ABCDEF";
  std::string text(6, '0');
  // The shift binds tighter than the &, so this takes hex digit i from the right: for 0x0066FF, i
  // = 2 gives '6' at position 3. Bits above the lowest 24 are dropped.
  for (int i = 0; i < 6; ++i) text[static_cast<std::size_t>(5 - i)] = kHex[*colour >> (4 * i) & 15];
  return text;
}

// Empty fields are kept, so an empty cell text still counts as a field, and even an empty line
// gives one part, which makes parts[0] valid. The parts are views into the line and must not
// outlive its text.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return parts;
    start = tab + 1;
  }
}

// The whole field must be a number in range: "12x", "+5", " 5" and an empty field give none.
std::optional<long> number(std::string_view text, long low, long high) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

bool readColour(std::string_view text, std::optional<std::uint32_t>& colour) {
  // The colour is left untouched, which in a new look means none.
  if (text == "-") return true;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The length test demands leading zeros and keeps the value within 0xFFFFFF; "FF" is refused,
  // "0000FF" accepted.
  if (text.size() != 6 || error != std::errc() || end != text.data() + text.size()) return false;
  colour = value;
  return true;
}

std::optional<XlsCellLook> readLook(const std::vector<std::string_view>& parts) {
  // The sizes are tested before the characters are indexed below.
  if (parts.size() != 5 || parts[1].size() != 4 || parts[1].find_first_not_of("01") != std::string_view::npos ||
      parts[2].size() != 1 || std::string_view("LCR-").find(parts[2][0]) == std::string_view::npos)
    return std::nullopt;
  XlsCellLook look;
  look.bold = parts[1][0] == '1';
  look.italic = parts[1][1] == '1';
  look.underline = parts[1][2] == '1';
  look.strikeout = parts[1][3] == '1';
  look.align = parts[2][0] == '-' ? 0 : parts[2][0];
  if (!readColour(parts[3], look.colour) || !readColour(parts[4], look.background)) return std::nullopt;
  return look;
}

}  // namespace

// A sheet without looks can be written, but readXlsSheet refuses the result.
std::string writeXlsSheet(const XlsSheet& sheet) {
  std::string out = std::string(kFirstLine) + "\nsheets";
  for (const std::string& name : sheet.sheetNames) out += "\t" + escaped(name);
  out += "\nsize\t" + std::to_string(sheet.rows) + "\t" + std::to_string(sheet.cols) + "\n";
  for (const XlsCellLook& look : sheet.looks) {
    out += "style\t";
    for (const bool on : {look.bold, look.italic, look.underline, look.strikeout}) out += on ? '1' : '0';
    out += std::string("\t") + (look.align ? look.align : '-') + "\t" + hexColour(look.colour) + "\t" +
           hexColour(look.background) + "\n";
  }
  for (const XlsCell& cell : sheet.cells)
    out += "cell\t" + std::to_string(cell.row) + "\t" + std::to_string(cell.col) + "\t" + std::to_string(cell.look) +
           "\t" + escaped(cell.text) + "\n";
  return out + "end\n";
}

std::optional<XlsSheet> readXlsSheet(std::string_view text) {
  XlsSheet sheet;
  bool sized = false, ended = false;
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    // Each line must end in a line feed and nothing may follow "end", so output cut off midway is
    // not taken for a smaller sheet.
    if (end == std::string_view::npos || ended) return std::nullopt;
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (lineNumber++ == 0) {
      if (line != kFirstLine) return std::nullopt;
      continue;
    }
    const std::vector<std::string_view> parts = fields(line);
    // lineNumber was already raised above, so 2 means the second line.
    if (parts[0] == "sheets" && lineNumber == 2) {
      for (std::size_t i = 1; i < parts.size(); ++i) {
        std::optional<std::string> name = unescaped(parts[i]);
        if (!name) return std::nullopt;
        sheet.sheetNames.push_back(std::move(*name));
      }
    } else if (parts[0] == "size" && parts.size() == 3 && !sized) {
      const auto rows = number(parts[1], 0, kXlsMaxRows);
      const auto cols = number(parts[2], 0, kXlsMaxColumns);
      if (!rows || !cols) return std::nullopt;
      sheet.rows = *rows;
      sheet.cols = *cols;
      // A second size line is refused, since cells may already have been checked against the
      // first.
      sized = true;
    } else if (parts[0] == "style" && sized && sheet.cells.empty()) {
      std::optional<XlsCellLook> look = readLook(parts);
      if (!look) return std::nullopt;
      sheet.looks.push_back(*look);
    } else if (parts[0] == "cell" && parts.size() == 5 && !sheet.looks.empty()) {
      const auto row = number(parts[1], 1, sheet.rows);
      const auto col = number(parts[2], 1, sheet.cols);
      // The look list is complete by now, as no style may follow a cell; with two looks the index
      // may be 0 or 1.
      const auto look = number(parts[3], 0, static_cast<long>(sheet.looks.size()) - 1);
      std::optional<std::string> cellText = unescaped(parts[4]);
      if (!row || !col || !look || !cellText) return std::nullopt;
      sheet.cells.push_back(XlsCell{*row, *col, static_cast<std::size_t>(*look), std::move(*cellText)});
    } else if (line == "end" && sized) {
      ended = true;
    } else {
      return std::nullopt;
    }
  }
  // Empty text never enters the loop and is refused here.
  if (!ended || sheet.looks.empty()) return std::nullopt;
  return sheet;
}

}  // namespace kr::sheeteditor
