/*
 * Writes the visible part of a grid as tab-separated text, a styled HTML page, a bare table of
 * upper-case tags, or a workbook made with libxlsxwriter. Each export gets the grid rows and
 * columns to write from exportArea and walks them row by row: a position in a list is the place in
 * the output, and the value there is the grid line to read. The table exports skip cells covered
 * by a joined cell and count its span in exported lines. Text and HTML grow in memory, the
 * workbook in a draft file, and the finished bytes go out through writeFile.
 */
#include "platform/grid/GridExport.h"

#include <xlsxwriter.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"

namespace kr::platform {

namespace {
// The rows and columns an export writes, in order.
struct ExportArea {
  std::vector<long> rows, cols;
};

ExportArea exportArea(const GridModel& grid) {
  ExportArea area;
  if (grid.DisplayColHeaders()) area.rows.push_back(0);
  for (long r = 1; r <= grid.MaxRows(); ++r)
    if (!grid.RowHidden(r)) area.rows.push_back(r);
  if (grid.DisplayRowHeaders()) area.cols.push_back(0);
  for (long c = 1; c <= grid.MaxCols(); ++c)
    if (!grid.ColHidden(c) && grid.ColWidth(c) > 0) area.cols.push_back(c);
  return area;
}

GridFileResult writeFile(const std::filesystem::path& file, std::string_view bytes) {
  if (!writeFileAtomically(file, bytes)) return {false, "The file " + file.string() + " could not be written."};
  return {true, {}};
}

// A file of our own in the temporary folder, removed with this object: the workbook library
// writes its file in place, so the workbook is made here and then saved whole.
class DraftFile {
 public:
  // mkstemp creates the file and puts a unique name in place of the X characters. The descriptor
  // is closed at once because the library opens the file by name. If creation fails, path_ stays
  // empty, which exportXlsx tests.
  DraftFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kr-export-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) {
      ::close(fd);
      path_ = pattern;
    }
  }
  ~DraftFile() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove(path_, ignored);
  }
  DraftFile(const DraftFile&) = delete;
  DraftFile& operator=(const DraftFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Reads what is on disk now, so it must follow workbook_close, which writes the workbook.
  std::string bytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

// A GridColour keeps red in its lowest byte and blue in the third: 0x0000FF gives "#FF0000". The
// masks hold each part to two digits, so the text and its closing null fill the 8 characters
// exactly.
std::string htmlColour(GridColour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return text;
}

std::string htmlEscape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += "<br>";
        break;
      case '\n': out += "<br>"; break;
      default: out += text[i];
    }
  }
  return out;
}

std::string htmlBorder(const char* side, const CellBorderLine& line) {
  if (line.style == BorderStyle::None) return {};
  const char* kind = line.style == BorderStyle::Dash ? "dashed" : line.style == BorderStyle::Dot ? "dotted" : "solid";
  return std::string("border-") + side + ":1px " + kind + " " + htmlColour(line.colour) + ";";
}

// The result stands inside a double-quoted style attribute, so a double quote in the font name has
// to be escaped or it would end the attribute.
std::string htmlCellStyle(const CellStyle& s) {
  std::string css = "font-family:'" + htmlEscape(s.font.name) + "';";
  char size[32];
  std::snprintf(size, sizeof size, "font-size:%gpt;", s.font.size);
  css += size;
  if (s.font.bold) css += "font-weight:bold;";
  if (s.font.italic) css += "font-style:italic;";
  // Both lines share one declaration, since a second text-decoration would replace the first.
  if (s.font.underline || s.font.strikeout)
    css += std::string("text-decoration:") + (s.font.underline ? "underline " : "") +
           (s.font.strikeout ? "line-through" : "") + ";";
  css += "color:" + htmlColour(s.foreColour) + ";background-color:" + htmlColour(s.backColour) + ";";
  css += s.hAlign == HAlign::Right    ? "text-align:right;"
         : s.hAlign == HAlign::Centre ? "text-align:center;"
                                      : "text-align:left;";
  css += s.vAlign == VAlign::Bottom   ? "vertical-align:bottom;"
         : s.vAlign == VAlign::Centre ? "vertical-align:middle;"
                                      : "vertical-align:top;";
  css += htmlBorder("left", s.left) + htmlBorder("right", s.right) + htmlBorder("top", s.top) +
         htmlBorder("bottom", s.bottom);
  return css;
}

// How many of the exported rows (or columns) from index i on lie up to grid line `last`, the
// end of a span: the span's size in the export, without its hidden lines.
long coveredCount(const std::vector<long>& lines, std::size_t i, long last) {
  // Stops at the first line beyond the span, which works because the list rises. With exported
  // columns 1, 2, 3, 5, 6 and a span over 2 to 5, i is 1 and last is 5: columns 2, 3 and 5 count,
  // giving 3 although the span is 4 wide.
  long count = 0;
  for (std::size_t j = i; j < lines.size() && lines[j] <= last; ++j) ++count;
  return count;
}

// Twips become pixels at 15 to one, then the character units of a worksheet column: 7 pixels a
// character plus 5 of padding, and a straight scale for narrow columns. Both formulas give 1 at 12
// pixels, so there is no jump. 1200 twips are 80 pixels and give 75 / 7, about 10.71.
double xlsxColumnWidth(long twips) {
  const double pixels = twips / 15.0;
  return pixels <= 12 ? pixels / 12 : (pixels - 5) / 7;
}

uint8_t xlsxBorder(BorderStyle style) {
  switch (style) {
    case BorderStyle::Solid: return LXW_BORDER_THIN;
    case BorderStyle::Dash: return LXW_BORDER_DASHED;
    case BorderStyle::Dot: return LXW_BORDER_DOTTED;
    default: return LXW_BORDER_NONE;
  }
}

// Swaps the outer bytes, since the library wants red in the third byte: 0x0000FF becomes 0xFF0000.
lxw_color_t xlsxColour(GridColour colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// Each call adds a format to the workbook, so exportXlsx goes through its caches and not here for
// every cell. The workbook owns the format and frees it in workbook_close.
lxw_format* xlsxFormat(lxw_workbook* book, const CellStyle& s) {
  lxw_format* f = workbook_add_format(book);
  format_set_font_name(f, s.font.name.c_str());
  format_set_font_size(f, s.font.size);
  if (s.font.bold) format_set_bold(f);
  if (s.font.italic) format_set_italic(f);
  if (s.font.underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
  if (s.font.strikeout) format_set_font_strikeout(f);
  format_set_font_color(f, xlsxColour(s.foreColour));
  // White gets no fill, because a filled cell would cover the worksheet's own grid lines.
  if (s.backColour != kGridWhite) {
    format_set_pattern(f, LXW_PATTERN_SOLID);
    format_set_bg_color(f, xlsxColour(s.backColour));
  }
  // The library keeps horizontal and vertical alignment apart, so the second call does not undo
  // the first.
  format_set_align(f, s.hAlign == HAlign::Right    ? LXW_ALIGN_RIGHT
                      : s.hAlign == HAlign::Centre ? LXW_ALIGN_CENTER
                                                   : LXW_ALIGN_LEFT);
  format_set_align(f, s.vAlign == VAlign::Bottom   ? LXW_ALIGN_VERTICAL_BOTTOM
                      : s.vAlign == VAlign::Centre ? LXW_ALIGN_VERTICAL_CENTER
                                                   : LXW_ALIGN_VERTICAL_TOP);
  if (s.multiLine) format_set_text_wrap(f);
  const std::pair<void (*)(lxw_format*, uint8_t), const CellBorderLine*> sides[] = {{format_set_left, &s.left},
                                                                                    {format_set_right, &s.right},
                                                                                    {format_set_top, &s.top},
                                                                                    {format_set_bottom, &s.bottom}};
  const std::pair<void (*)(lxw_format*, lxw_color_t), const CellBorderLine*> colours[] = {
      {format_set_left_color, &s.left},
      {format_set_right_color, &s.right},
      {format_set_top_color, &s.top},
      {format_set_bottom_color, &s.bottom}};
  for (const auto& [set, line] : sides) set(f, xlsxBorder(line->style));
  for (const auto& [set, line] : colours)
    if (line->style != BorderStyle::None) set(f, xlsxColour(line->colour));
  return f;
}
}  // namespace

GridFileResult exportTabText(const GridModel& grid, const std::filesystem::path& file) {
  const ExportArea area = exportArea(grid);
  std::string out;
  for (long r : area.rows) {
    bool first = true;
    for (long c : area.cols) {
      if (!first) out += '\t';
      first = false;
      const std::string& text = grid.Text(c, r);
      for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // The CR of a CR LF pair is dropped and its LF becomes the space, so one line break gives
        // one space and not two.
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += ch == '\t' || ch == '\r' || ch == '\n' ? ' ' : ch;
      }
    }
    out += "\r\n";
  }
  return writeFile(file, out);
}

GridFileResult exportHtml(const GridModel& grid, const std::filesystem::path& file) {
  const ExportArea area = exportArea(grid);
  std::string out =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n</head>\n<body>\n"
      "<table style=\"border-collapse:collapse\"";
  out += grid.GridShowHoriz() || grid.GridShowVert() ? " border=\"1\">\n" : ">\n";
  for (std::size_t ri = 0; ri < area.rows.size(); ++ri) {
    const long r = area.rows[ri];
    out += "<tr>";
    for (std::size_t ci = 0; ci < area.cols.size(); ++ci) {
      const long c = area.cols[ci];
      const CellSpan* span = grid.spanAt(c, r);
      if (span && (span->col != c || span->row != r)) continue;  // covered by a joined cell
      out += "<td style=\"" + htmlCellStyle(grid.style(c, r)) + "\"";
      if (span) {
        // Hidden lines inside the span have no cells in the table, so counting them would push the
        // following cells out of place.
        const long cols = coveredCount(area.cols, ci, span->col + span->cols - 1);
        const long rows = coveredCount(area.rows, ri, span->row + span->rows - 1);
        if (cols > 1) out += " colspan=\"" + std::to_string(cols) + "\"";
        if (rows > 1) out += " rowspan=\"" + std::to_string(rows) + "\"";
      }
      out += ">" + htmlEscape(grid.Text(c, r)) + "</td>";
    }
    out += "</tr>\n";
  }
  out += "</table>\n</body>\n</html>\n";
  return writeFile(file, out);
}

namespace {
long pixels(long twips) { return static_cast<long>(twips / 15.0 + 0.5); }

// The font size of a FONT tag: the 1 to 7 scale where a point size has its step there.
std::string fontTagSize(double points) {
  // The size is first rounded to whole points: 9.75 becomes 10, the second step, and gives "2"; 11
  // is no step and gives "11"; 7 gives "1".
  constexpr int kScale[] = {8, 10, 12, 14, 18, 24, 36};
  const long rounded = static_cast<long>(points + 0.5);
  if (rounded < 8) return "1";
  for (int step = 0; step < 7; ++step)
    if (kScale[step] == rounded) return std::to_string(step + 1);
  return std::to_string(rounded);
}

// Folds out ".." as well: logos/../crest.png in the folder /srv/club ends as /srv/club/crest.png.
// The quote and the ampersand are replaced because the address stands in a double-quoted
// attribute.
std::string pictureSource(const CellStyle& style, const std::filesystem::path& pictureFolder) {
  std::filesystem::path picture(style.picture);
  if (picture.is_relative()) picture = pictureFolder / picture;
  std::string source = "file://" + std::filesystem::absolute(picture).lexically_normal().generic_string();
  std::string escaped;
  for (char c : source)
    escaped += c == '"' ? std::string("&quot;") : c == '&' ? std::string("&amp;") : std::string(1, c);
  return escaped;
}

// cols and rows are sizes in exported lines. The content goes in unescaped because it may hold
// tags of its own, such as the image tag exportHtmlCells makes for a picture.
std::string cellLine(const CellStyle& s, long widthTwips, long heightTwips, long cols, long rows,
                     const std::string& content) {
  std::string line =
      "<TD WIDTH=" + std::to_string(pixels(widthTwips)) + " HEIGHT=" + std::to_string(pixels(heightTwips));
  line += s.hAlign == HAlign::Right ? " ALIGN=RIGHT" : s.hAlign == HAlign::Centre ? " ALIGN=CENTER" : " ALIGN=LEFT";
  line += s.vAlign == VAlign::Bottom ? " VALIGN=BOTTOM" : s.vAlign == VAlign::Centre ? " VALIGN=MIDDLE" : " VALIGN=TOP";
  if (s.backColour != kGridWhite) line += " BGCOLOR=\"" + htmlColour(s.backColour) + "\"";
  if (cols > 1) line += " COLSPAN=" + std::to_string(cols);
  if (rows > 1) line += " ROWSPAN=" + std::to_string(rows);
  line += "><FONT SIZE=" + fontTagSize(s.font.size) + " FACE=\"" + s.font.name + "\" COLOR=\"" +
          htmlColour(s.foreColour) + "\">";
  std::string text = content;
  if (s.font.underline) text = "<U>" + text + "</U>";
  if (s.font.italic) text = "<I>" + text + "</I>";
  if (s.font.bold) text = "<B>" + text + "</B>";
  return line + text + "</FONT></TD>\r\n";
}
}  // namespace

GridFileResult exportHtmlCells(const GridModel& grid, const std::filesystem::path& file,
                               const std::filesystem::path& pictureFolder) {
  const ExportArea area = exportArea(grid);
  const bool vertical = grid.GridShowVert(), horizontal = grid.GridShowHoriz();
  std::string out = std::string("<TABLE BORDER=") + (vertical || horizontal ? "1" : "0") + " RULES=" +
                    (vertical && horizontal ? "ALL"
                     : vertical             ? "COLS"
                     : horizontal           ? "ROWS"
                                            : "NONE") +
                    " CELLSPACING=0 CELLPADDING=1>\r\n";
  for (std::size_t ri = 0; ri < area.rows.size(); ++ri) {
    const long r = area.rows[ri];
    out += "<TR>\r\n";
    for (std::size_t ci = 0; ci < area.cols.size(); ++ci) {
      const long c = area.cols[ci];
      const CellSpan* span = grid.spanAt(c, r);
      if (span && (span->col != c || span->row != r)) continue;
      const long cols = span ? coveredCount(area.cols, ci, span->col + span->cols - 1) : 1;
      const long rows = span ? coveredCount(area.rows, ri, span->row + span->rows - 1) : 1;
      long width = 0;
      // cols counts exported columns from position ci on, so the index stays inside the list and
      // hidden columns add no width.
      for (long k = 0; k < cols; ++k) width += grid.ColWidth(area.cols[ci + static_cast<std::size_t>(k)]);
      const CellStyle& style = grid.style(c, r);
      // Header cells keep their text even with a look of the picture type, and so does a picture
      // cell without a picture name.
      const bool picture = style.type == CellType::Picture && !style.picture.empty() && r > 0 && c > 0;
      const std::string content =
          picture ? "<IMG SRC=\"" + pictureSource(style, pictureFolder) + "\">" : grid.Text(c, r);
      out += cellLine(style, width, grid.RowHeight(r), cols, rows, content);
    }
    out += "</TR>\r\n";
  }
  out += "</TABLE>\r\n";
  return writeFile(file, out);
}

// Judges the shape of the text and converts nothing. After an optional minus it wants digits, then
// perhaps a point with at least one digit behind it: "-12.50" gives 2 and "76" gives 0, while "",
// "5.", ".5" and "1e3" give nothing. A single 0 before the point is accepted, so "0.5" gives 1.
std::optional<int> plainNumberDecimals(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (whole.empty() || !digits(whole) || !digits(fraction)) return std::nullopt;
  if (whole.size() > 1 && whole.front() == '0') return std::nullopt;
  if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
  if (whole.size() + fraction.size() > 15) return std::nullopt;  // beyond what a number holds exactly
  return static_cast<int>(fraction.size());
}

// The library finishes the workbook in the draft, and only then are its bytes copied to the wanted
// file. A refused cell does not stop the loops: the first error is kept and reported after the
// workbook is closed, and the caller's file is then not touched.
GridFileResult exportXlsx(const GridModel& grid, const std::filesystem::path& file) {
  const std::string name = file.string();
  const DraftFile draft;
  lxw_workbook* book = draft.path().empty() ? nullptr : workbook_new(draft.path().c_str());
  if (!book) return {false, "The file " + name + " could not be written."};
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  const ExportArea area = exportArea(grid);
  std::unordered_map<const CellStyle*, lxw_format*> formats;
  lxw_error error = LXW_NO_ERROR;  // the first cell the sheet refused (a text too long, say)
  auto keep = [&](lxw_error result) {
    if (error == LXW_NO_ERROR) error = result;
  };
  // Cells that share a style object share one format. The grid is const here, so a style's address
  // can serve as its key throughout the export.
  auto format = [&](long c, long r) {
    const CellStylePtr& style = grid.cellStylePtr(c, r);
    auto found = formats.find(style.get());
    if (found != formats.end()) return found->second;
    return formats[style.get()] = xlsxFormat(book, *style);
  };
  // A number shows its decimals as the grid did ("12.00" stays 12.00).
  std::map<std::pair<const CellStyle*, int>, lxw_format*> numberFormats;
  auto numberFormat = [&](long c, long r, int decimals) {
    if (decimals == 0) return format(c, r);
    const CellStylePtr& style = grid.cellStylePtr(c, r);
    // A new map entry starts as a null pointer, which marks a format still to be made. The
    // decimals belong to the key because cells of one look can show 12.5 and 12.50; 2 decimals
    // give the number format "0.00".
    lxw_format*& made = numberFormats[{style.get(), decimals}];
    if (!made) {
      made = xlsxFormat(book, *style);
      format_set_num_format(made, ("0." + std::string(static_cast<std::size_t>(decimals), '0')).c_str());
    }
    return made;
  };

  for (std::size_t ci = 0; ci < area.cols.size(); ++ci) {
    const auto col = static_cast<lxw_col_t>(ci);
    // Uses the output position and not the grid's column number, so columns left out leave no gap.
    worksheet_set_column(sheet, col, col, xlsxColumnWidth(grid.ColWidth(area.cols[ci])), nullptr);
  }
  for (std::size_t ri = 0; ri < area.rows.size(); ++ri) {
    const long r = area.rows[ri];
    const auto row = static_cast<lxw_row_t>(ri);
    // Twips to points, 20 to one: a height of 255 gives 12.75.
    worksheet_set_row(sheet, row, grid.RowHeight(r) / 20.0, nullptr);
    for (std::size_t ci = 0; ci < area.cols.size(); ++ci) {
      const long c = area.cols[ci];
      const auto col = static_cast<lxw_col_t>(ci);
      const CellSpan* span = grid.spanAt(c, r);
      if (span && (span->col != c || span->row != r)) continue;
      std::string text = grid.Text(c, r);
      // A worksheet cell breaks its lines at LF, so the CR of each pair goes. After the erase, the
      // position is that of the LF, and the search continues there.
      for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
      lxw_format* f = format(c, r);
      if (span) {
        const long cols = coveredCount(area.cols, ci, span->col + span->cols - 1);
        const long rows = coveredCount(area.rows, ri, span->row + span->rows - 1);
        // A span with one exported cell left is written below as a plain cell, because the library
        // refuses to merge a single cell.
        if (cols > 1 || rows > 1) {
          keep(worksheet_merge_range(sheet, row, col, static_cast<lxw_row_t>(ri + rows - 1),
                                     static_cast<lxw_col_t>(ci + cols - 1), text.c_str(), f));
          continue;
        }
      }
      // Header cells are always text.
      const bool header = r == 0 || c == 0;
      // Taking headers as Edit without decimals keeps a row number such as 7 from being stored as
      // a number.
      const CellType type = header ? CellType::Edit : grid.cellType(c, r);
      const std::optional<int> decimals = header ? std::nullopt : plainNumberDecimals(text);
      // The order of the tests matters. A check box comes first, or its "1" would pass as a plain
      // number and not become TRUE. Plain numbers follow, whatever the cell's type, with a format
      // for their decimals. Then Float and Integer cells take other text that IsNumeric accepts. A
      // cell of blanks alone keeps its look without text.
      if (type == CellType::CheckBox)
        keep(worksheet_write_boolean(sheet, row, col, Val(text) != 0, f));
      else if (decimals)
        keep(worksheet_write_number(sheet, row, col, Val(text), numberFormat(c, r, *decimals)));
      else if ((type == CellType::Float || type == CellType::Integer) && IsNumeric(text))
        keep(worksheet_write_number(sheet, row, col, Val(text), f));
      else if (text.find_first_not_of(' ') != std::string::npos)
        keep(worksheet_write_string(sheet, row, col, text.c_str(), f));
      else
        keep(worksheet_write_blank(sheet, row, col, f));
    }
  }
  // Writes the draft and frees the workbook with its formats, so neither book nor a cached format
  // may be used from here on.
  const lxw_error closed = workbook_close(book);
  if (error == LXW_NO_ERROR) error = closed;
  if (error != LXW_NO_ERROR)
    return {false, "The file " + name + " could not be written (" + lxw_strerror(error) + ")."};
  return writeFile(file, draft.bytes());
}

}  // namespace kr::platform
