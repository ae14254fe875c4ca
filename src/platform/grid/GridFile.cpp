/*
 * Turns a whole grid into text and back. For writing, gridToText adds records to one string
 * through a LineWriter, while StyleIds slips in the line of each look before the first record that
 * names it. For reading, splitLine takes each line apart and one GridReader applies them in file
 * order to a fresh GridModel. A value that cannot be used throws Damaged, which gridFromText turns
 * into a message with the line number. The caller's grid is replaced only after the last line was
 * accepted, so a failed load leaves it as it was.
 */
#include "platform/grid/GridFile.h"

// Grid file, version 1. UTF-8 text, one record a line, fields separated by TAB. In every
// field a backslash, TAB, CR and LF are written as \\, \t, \r and \n. The first field of a
// line names the record; the others are key=value pairs (unknown keys are skipped, so a
// later version can add keys without a new version number) or, where noted, plain values.
//
//   KRGRID  <version>                          first line; a reader refuses a higher version
//   style   <id>  type= halign= valign= font= size= bold= italic= underline= strike=
//                 fore= back= left= right= top= bottom= locked= multiline= maxlen=
//                 datefmt= century= time24= decimals= button= picture= stretch=
//                 combo= (once per entry)
//                 a look, numbered from 0; borders are "<style>,<colour>"; colours decimal
//   sheet   cols= rows= rowsfrozen= colsfrozen= rowheaders= colheaders= gridh= gridv=
//           gridcolour= gridsolid= protect= cursor= wrap= tag= width= style=<id>
//           activecol= activerow= toprow= leftcol=
//   print   orientation= left= right= top= bottom= job= header= footer= colheaders=
//           rowheaders= grid= colour= border= shadows= smart= datamax= range= from= to=
//   col     <col>  width= itemdata= hidden= style=<id>      (look of the column's new cells)
//   row     <row>  height= itemdata= hidden= pagebreak=
//   cell    <col>  <row>  style=<id> text= tag= formula=    (cells that differ from new cells)
//   span    <col>  <row>  <cols>  <rows>
//   select  <col1> <row1> <col2> <row2>
//   end                                        last line; a file without it is incomplete
//
// The sheet line comes once, before col, row, cell, span and select lines; a column has one col
// line; style lines come before the lines that use them.
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/runtime/AtomicFile.h"

namespace kr::platform {

namespace {
constexpr int kVersion = 1;
// Each joined cell is checked against all the others, each selection read with every row.
constexpr std::size_t kMaxSpans = 20'000;
constexpr std::size_t kMaxSelections = 20'000;
constexpr const char* kMagic = "KRGRID";

// Leaves no raw TAB or line break in a field, so the reader can cut the text into lines and fields
// before it undoes the escapes.
std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  return out;
}

// Works in one pass from the left, a backslash taking the next character with it. An escaped
// backslash followed by the letter t therefore stays a backslash and a t and does not turn into a
// TAB. A backslash at the very end is kept, and an unknown character after a backslash stands for
// itself.
std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      default: out += text[i];
    }
  }
  return out;
}

// ---- Writing

class LineWriter {
 public:
  explicit LineWriter(std::string& out) : out_(out) {}
  // The line break goes before each record but the first, so the string must start empty, and the
  // last record gets its break from gridToText.
  LineWriter& record(std::string_view name) {
    if (!out_.empty()) out_ += '\n';
    out_ += name;
    return *this;
  }
  LineWriter& value(long v) {
    out_ += '\t';
    out_ += std::to_string(v);
    return *this;
  }
  LineWriter& field(std::string_view key, std::string_view v) {
    out_ += '\t';
    out_ += key;
    out_ += '=';
    out_ += escape(v);
    return *this;
  }
  LineWriter& field(std::string_view key, long v) { return field(key, std::to_string(v)); }
  // The string_view has to be spelled out: a bare character pointer converts to bool in preference
  // to string_view, so this overload would call itself without end.
  LineWriter& field(std::string_view key, bool v) { return field(key, std::string_view(v ? "1" : "0")); }
  LineWriter& field(std::string_view key, double v) {
    std::ostringstream s;
    // 17 significant digits are enough to read a double back as the same value.
    s.precision(17);
    s << v;
    return field(key, s.str());
  }

 private:
  std::string& out_;
};

std::string borderText(const CellBorderLine& line) {
  return std::to_string(static_cast<int>(line.style)) + "," + std::to_string(line.colour);
}

// readStyle looks up these same keys by name, so a new setting needs its line in both places.
void writeStyle(LineWriter& w, long id, const CellStyle& s) {
  w.record("style").value(id);
  w.field("type", static_cast<long>(s.type)).field("halign", static_cast<long>(s.hAlign));
  w.field("valign", static_cast<long>(s.vAlign)).field("font", s.font.name).field("size", s.font.size);
  w.field("bold", s.font.bold).field("italic", s.font.italic).field("underline", s.font.underline);
  w.field("strike", s.font.strikeout).field("fore", static_cast<long>(s.foreColour));
  w.field("back", static_cast<long>(s.backColour));
  w.field("left", borderText(s.left)).field("right", borderText(s.right));
  w.field("top", borderText(s.top)).field("bottom", borderText(s.bottom));
  w.field("locked", s.locked).field("multiline", s.multiLine).field("maxlen", s.maxEditLen);
  w.field("datefmt", static_cast<long>(s.dateFormat)).field("century", s.dateCentury);
  w.field("time24", s.time24Hour).field("decimals", static_cast<long>(s.decimals));
  w.field("button", s.buttonText).field("picture", s.picture).field("stretch", s.pictureStretch);
  for (const auto& entry : s.comboList) w.field("combo", entry);
}

class StyleIds {
 public:
  explicit StyleIds(LineWriter& w) : w_(w) {}
  // Returns the number of a style object and writes its style line at first sight. That line is a
  // record of its own, so the number must be fetched before the record that uses it is begun, or
  // the style line would cut that record in two. Objects are told apart by address: the first gets
  // 0, the next 1, and equal looks held in two objects get two numbers.
  long operator()(const CellStylePtr& style) {
    auto found = ids_.find(style.get());
    if (found != ids_.end()) return found->second;
    const long id = static_cast<long>(ids_.size());
    ids_.emplace(style.get(), id);
    writeStyle(w_, id, *style);
    return id;
  }

 private:
  LineWriter& w_;
  std::unordered_map<const CellStyle*, long> ids_;
};

// ---- Reading

struct Line {
  std::string name;
  std::vector<std::string> values;                          // plain values
  std::vector<std::pair<std::string, std::string>> fields;  // key=value pairs

  // Gives the first field with the key, or null. A key that is repeated, such as combo, has to be
  // collected from fields directly.
  const std::string* get(std::string_view key) const {
    for (const auto& [k, v] : fields)
      if (k == key) return &v;
    return nullptr;
  }
};

Line splitLine(std::string_view text) {
  Line line;
  std::size_t start = 0;
  bool first = true;
  // start may equal the length, so a TAB at the end still gives an empty last part.
  while (start <= text.size()) {
    std::size_t end = text.find('\t', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    if (first) {
      line.name = std::string(part);
      first = false;
    } else if (const auto eq = part.find('='); eq != std::string_view::npos) {
      // The first = splits the pair, so a value may hold more of them: text=a=b gives the key text
      // and the value a=b.
      line.fields.emplace_back(std::string(part.substr(0, eq)), unescape(part.substr(eq + 1)));
    } else {
      line.values.push_back(unescape(part));
    }
    start = end + 1;
  }
  return line;
}

struct Damaged {};  // a line that cannot be read

// The whole text must be one number that fits a long: an empty text, "12x", "+5" and an overflow
// all throw.
long toLong(std::string_view text) {
  long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) throw Damaged{};
  return v;
}

double toDouble(const std::string& text) {
  std::istringstream s(text);
  s.imbue(std::locale::classic());
  double v = 0;
  if (!(s >> v)) throw Damaged{};
  return v;
}

// Typed access to one line. Each read leaves its variable alone when the key is missing, so the
// defaults already in a style or a print setting survive, while a number that is there but
// unreadable throws Damaged. It holds a reference to the line, which must outlive it.
class LineReader {
 public:
  explicit LineReader(const Line& line) : line_(line) {}
  long value(std::size_t i) const {
    if (i >= line_.values.size()) throw Damaged{};
    return toLong(line_.values[i]);
  }
  void read(std::string_view key, long& v) const {
    if (auto t = line_.get(key)) v = toLong(*t);
  }
  void read(std::string_view key, int& v) const {
    if (auto t = line_.get(key)) v = static_cast<int>(toLong(*t));
  }
  void read(std::string_view key, bool& v) const {
    if (auto t = line_.get(key)) v = toLong(*t) != 0;
  }
  void read(std::string_view key, double& v) const {
    if (auto t = line_.get(key)) v = toDouble(*t);
  }
  void read(std::string_view key, std::string& v) const {
    if (auto t = line_.get(key)) v = *t;
  }
  void read(std::string_view key, GridColour& v) const {
    if (auto t = line_.get(key)) v = static_cast<GridColour>(toLong(*t));
  }
  template <class Enum>
  void readEnum(std::string_view key, Enum& v) const {
    if (auto t = line_.get(key)) v = static_cast<Enum>(toLong(*t));
  }
  // The key's value, or `fallback` when the line lacks the key.
  template <class T>
  T get(std::string_view key, T fallback) const {
    // The type of fallback picks the overload of read, which is why callers write 0L for a count
    // and std::string() for a text.
    read(key, fallback);
    return fallback;
  }
  // Takes apart what borderText wrote: "1,255" is style 1 in colour 255. Without the comma the
  // line counts as damaged.
  void read(std::string_view key, CellBorderLine& v) const {
    auto t = line_.get(key);
    if (!t) return;
    const auto comma = t->find(',');
    if (comma == std::string::npos) throw Damaged{};
    v.style = static_cast<BorderStyle>(toLong(std::string_view(*t).substr(0, comma)));
    v.colour = static_cast<GridColour>(toLong(std::string_view(*t).substr(comma + 1)));
  }

 private:
  const Line& line_;
};

CellStyle readStyle(const Line& line) {
  const LineReader r(line);
  CellStyle s;
  r.readEnum("type", s.type);
  r.readEnum("halign", s.hAlign);
  r.readEnum("valign", s.vAlign);
  r.read("font", s.font.name);
  r.read("size", s.font.size);
  r.read("bold", s.font.bold);
  r.read("italic", s.font.italic);
  r.read("underline", s.font.underline);
  r.read("strike", s.font.strikeout);
  r.read("fore", s.foreColour);
  r.read("back", s.backColour);
  r.read("left", s.left);
  r.read("right", s.right);
  r.read("top", s.top);
  r.read("bottom", s.bottom);
  r.read("locked", s.locked);
  r.read("multiline", s.multiLine);
  r.read("maxlen", s.maxEditLen);
  r.read("datefmt", s.dateFormat);
  r.read("century", s.dateCentury);
  r.read("time24", s.time24Hour);
  r.read("decimals", s.decimals);
  r.read("button", s.buttonText);
  r.read("picture", s.picture);
  r.read("stretch", s.pictureStretch);
  // Each entry of a combo list is a field of its own, in list order; a lookup by key would find
  // only the first.
  for (const auto& [k, v] : line.fields)
    if (k == "combo") s.comboList.push_back(v);
  return s;
}

// Applies lines to one model and carries what later lines depend on: the styles by number, whether
// the sheet line has come, and the columns already read. File order matters, since a style must be
// known before it is named, and the sheet line sets the counts that column and row numbers are
// checked against. A record with an unknown name is passed over.
class GridReader {
 public:
  GridReader(GridModel& grid, const GridFileLimits& limits) : grid_(grid), limits_(limits) {}

  void read(const Line& line) {
    const LineReader r(line);
    if (line.name == "style") {
      // Every line that names this number shares the one style object, so a look used by many
      // cells is held once.
      styles_[r.value(0)] = std::make_shared<const CellStyle>(readStyle(line));
    } else if (line.name == "sheet") {
      readSheet(line, r);
    } else if (line.name == "print") {
      readPrint(r);
    } else if (line.name == "col") {
      // A column's look is laid on all its cells, so each column is read once.
      const long col = checkedCol(r.value(0));
      if (!colsRead_.insert(col).second) throw Damaged{};
      grid_.SetColWidth(col, r.get("width", grid_.ColWidth(col)));
      grid_.SetColItemData(col, r.get("itemdata", 0L));
      grid_.SetColHidden(col, r.get("hidden", false));
      // The column's cells start with its look; cells with a look of their own follow.
      if (auto id = line.get("style")) grid_.setColumnStylePtr(col, style(*id));
    } else if (line.name == "row") {
      const long row = checkedRow(r.value(0));
      grid_.SetRowHeight(row, r.get("height", grid_.RowHeight(row)));
      grid_.SetRowItemData(row, r.get("itemdata", 0L));
      grid_.SetRowHidden(row, r.get("hidden", false));
      grid_.SetRowPageBreak(row, r.get("pagebreak", false));
    } else if (line.name == "cell") {
      const long col = checkedCol(r.value(0));
      const long row = checkedRow(r.value(1));
      if (auto id = line.get("style")) grid_.setCellStylePtr(col, row, style(*id));
      std::string text;
      r.read("text", text);
      grid_.SetText(col, row, std::move(text));
      CellNote note;
      r.read("tag", note.tag);
      r.read("formula", note.formula);
      grid_.setNote(col, row, std::move(note));
    } else if (line.name == "span") {
      // The count is tested before the span is added, so 20,000 are still accepted. A span that
      // addSpan turns down makes the line damaged too.
      if (grid_.spans().size() == kMaxSpans || !grid_.addSpan({r.value(0), r.value(1), r.value(2), r.value(3)}))
        throw Damaged{};
    } else if (line.name == "select") {
      if (grid_.selections().size() == kMaxSelections) throw Damaged{};
      grid_.addSelection(GridRange::block(r.value(0), r.value(1), r.value(2), r.value(3)));
    }
  }

 private:
  void readSheet(const Line& line, const LineReader& r) {
    // Each sheet line would build its cells anew.
    if (sheetRead_) throw Damaged{};
    sheetRead_ = true;
    if (auto id = line.get("style")) grid_.setSheetStylePtr(style(*id));
    // Each count is held to its own limit before the two are multiplied, which keeps wild numbers
    // out of the product. The 1 added to each stands for the header line: 9 columns and 100 rows
    // make 10 * 101 = 1010 cells.
    const long cols = r.get("cols", 0L);
    const long rows = r.get("rows", 0L);
    // Far more cells than any grid of the suite holds: a damaged count, not a grid to build.
    if (cols < 0 || rows < 0 || cols > limits_.maxCols || rows > limits_.maxCells ||
        (cols + 1) * (rows + 1) > limits_.maxCells)
      throw Damaged{};
    grid_.SetMaxCols(cols);
    grid_.SetMaxRows(rows);
    grid_.SetRowsFrozen(r.get("rowsfrozen", 0L));
    grid_.SetColsFrozen(r.get("colsfrozen", 0L));
    grid_.SetDisplayRowHeaders(r.get("rowheaders", grid_.DisplayRowHeaders()));
    grid_.SetDisplayColHeaders(r.get("colheaders", grid_.DisplayColHeaders()));
    grid_.SetGridShowHoriz(r.get("gridh", grid_.GridShowHoriz()));
    grid_.SetGridShowVert(r.get("gridv", grid_.GridShowVert()));
    grid_.SetGridColor(r.get("gridcolour", grid_.GridColor()));
    grid_.SetGridSolid(r.get("gridsolid", grid_.GridSolid()));
    grid_.SetProtect(r.get("protect", grid_.Protect()));
    grid_.SetCursorStyle(r.get("cursor", grid_.CursorStyle()));
    grid_.setTextWrap(r.get("wrap", grid_.textWrap()));
    grid_.SetTag(r.get("tag", std::string()));
    grid_.SetWidth(r.get("width", grid_.Width()));
    const long col = r.get("activecol", grid_.ActiveCol());
    const long row = r.get("activerow", grid_.ActiveRow());
    grid_.SetActiveCell(col, row);
    const long left = r.get("leftcol", grid_.LeftCol());
    const long top = r.get("toprow", grid_.TopRow());
    grid_.SetTopLeft(left, top);
  }

  void readPrint(const LineReader& r) {
    // These are the model's own settings, changed in place. The keys left, right, top and bottom
    // are margins here, while in a style line they are borders.
    GridPrintSettings& p = grid_.printSettings();
    r.read("orientation", p.orientation);
    r.read("left", p.marginLeft);
    r.read("right", p.marginRight);
    r.read("top", p.marginTop);
    r.read("bottom", p.marginBottom);
    r.read("job", p.jobName);
    r.read("header", p.header);
    r.read("footer", p.footer);
    r.read("colheaders", p.colHeaders);
    r.read("rowheaders", p.rowHeaders);
    r.read("grid", p.gridLines);
    r.read("colour", p.colour);
    r.read("border", p.border);
    r.read("shadows", p.shadows);
    r.read("smart", p.smartPrint);
    r.read("datamax", p.useDataMax);
    r.readEnum("range", p.range);
    r.read("from", p.pageStart);
    r.read("to", p.pageEnd);
  }

  // Throws when the number has not been read yet, so a style line placed after its first use fails
  // the load.
  CellStylePtr style(const std::string& id) const {
    auto found = styles_.find(toLong(id));
    if (found == styles_.end()) throw Damaged{};
    return found->second;
  }
  // 0 is accepted because it is the header column, which has a width, a look and cells like the
  // others.
  long checkedCol(long col) const {
    if (col < 0 || col > grid_.MaxCols()) throw Damaged{};
    return col;
  }
  long checkedRow(long row) const {
    if (row < 0 || row > grid_.MaxRows()) throw Damaged{};
    return row;
  }

  GridModel& grid_;
  const GridFileLimits limits_;
  std::map<long, CellStylePtr> styles_;
  bool sheetRead_ = false;
  std::set<long> colsRead_;
};
}  // namespace

// The order of the records is the one GridReader needs: sheet before anything that names a column
// or row. Looks used by the sheet or a column come ahead of it, and looks first met in a cell are
// written among the cell lines.
std::string gridToText(const GridModel& grid) {
  std::string out;
  LineWriter w(out);
  w.record(kMagic).value(kVersion);
  StyleIds ids(w);
  const long sheetStyle = ids(grid.sheetStylePtr());
  std::vector<long> colStyles;
  // Collected ahead of the sheet record, because a call to ids may write a style line. The index
  // is the column number, 0 being the header column.
  for (long c = 0; c <= grid.MaxCols(); ++c) colStyles.push_back(ids(grid.columnStylePtr(c)));

  w.record("sheet").field("cols", grid.MaxCols()).field("rows", grid.MaxRows());
  w.field("rowsfrozen", grid.RowsFrozen()).field("colsfrozen", grid.ColsFrozen());
  w.field("rowheaders", grid.DisplayRowHeaders()).field("colheaders", grid.DisplayColHeaders());
  w.field("gridh", grid.GridShowHoriz()).field("gridv", grid.GridShowVert());
  w.field("gridcolour", static_cast<long>(grid.GridColor())).field("gridsolid", grid.GridSolid());
  w.field("protect", grid.Protect()).field("cursor", static_cast<long>(grid.CursorStyle()));
  w.field("wrap", grid.textWrap()).field("tag", grid.Tag()).field("width", grid.Width());
  w.field("style", sheetStyle);
  w.field("activecol", grid.ActiveCol()).field("activerow", grid.ActiveRow());
  w.field("toprow", grid.TopRow()).field("leftcol", grid.LeftCol());

  const GridPrintSettings& p = grid.printSettings();
  w.record("print").field("orientation", static_cast<long>(p.orientation));
  w.field("left", p.marginLeft).field("right", p.marginRight).field("top", p.marginTop);
  w.field("bottom", p.marginBottom).field("job", p.jobName).field("header", p.header);
  w.field("footer", p.footer).field("colheaders", p.colHeaders).field("rowheaders", p.rowHeaders);
  w.field("grid", p.gridLines).field("colour", p.colour).field("border", p.border);
  w.field("shadows", p.shadows).field("smart", p.smartPrint).field("datamax", p.useDataMax);
  w.field("range", static_cast<long>(p.range)).field("from", p.pageStart).field("to", p.pageEnd);

  for (long c = 0; c <= grid.MaxCols(); ++c) {
    w.record("col").value(c).field("width", grid.ColWidth(c)).field("itemdata", grid.ColItemData(c));
    w.field("hidden", grid.ColHidden(c)).field("style", colStyles[c]);
  }
  for (long r = 0; r <= grid.MaxRows(); ++r) {
    // A row with the settings of a new one gets no line; on reading, the fresh model's row simply
    // stays as it is.
    if (grid.RowHeight(r) == GridModel::kDefaultRowHeight && grid.RowItemData(r) == 0 && !grid.RowHidden(r) &&
        !grid.RowPageBreak(r))
      continue;
    w.record("row").value(r).field("height", grid.RowHeight(r)).field("itemdata", grid.RowItemData(r));
    w.field("hidden", grid.RowHidden(r)).field("pagebreak", grid.RowPageBreak(r));
  }
  for (long r = 0; r <= grid.MaxRows(); ++r) {
    if (grid.rowUntouched(r)) continue;
    for (long c = 0; c <= grid.MaxCols(); ++c) {
      const CellStylePtr& style = grid.cellStylePtr(c, r);
      const CellNote& note = grid.note(c, r);
      // Compares addresses and not looks. A cell that holds its column's own style object gets its
      // look back from the col line, so it needs a line only for a text or a note.
      const bool ownStyle = style != grid.columnStylePtr(c);
      if (grid.Text(c, r).empty() && !ownStyle && note == CellNote{}) continue;
      // Fetched before the cell record is begun, as the call may write a style line first.
      const long id = ids(style);
      w.record("cell").value(c).value(r).field("style", id).field("text", grid.Text(c, r));
      if (!note.tag.empty()) w.field("tag", note.tag);
      if (!note.formula.empty()) w.field("formula", note.formula);
    }
  }
  for (const auto& s : grid.spans()) w.record("span").value(s.col).value(s.row).value(s.cols).value(s.rows);
  for (const auto& s : grid.selections()) w.record("select").value(s.col1).value(s.row1).value(s.col2).value(s.row2);
  w.record("end");
  out += '\n';
  return out;
}

// Name and version are checked before the end mark, so a file of a newer format is reported as
// such even when its last line differs from what is expected here.
GridFileResult gridFromText(GridModel& grid, const std::string& text, const GridFileLimits& limits) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    // A last line without a line break still counts, and a break at the very end starts no empty
    // line, so the end record is the last entry either way.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    // Lets a file whose line ends became CR LF be read. A CR that belongs to a field is written as
    // an escape, so none is lost here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  // An empty text gives an empty name and fails the next test, so there is a line for lines.back()
  // further down.
  const Line header = lines.empty() ? Line{} : splitLine(lines[0]);
  if (header.name != kMagic) return {false, "This is not a grid file."};
  long version = 0;
  try {
    // A missing or unreadable version throws here and is reported as no grid file, not as a
    // damaged line.
    version = LineReader(header).value(0);
  } catch (const Damaged&) {
    return {false, "This is not a grid file."};
  }
  if (version > kVersion)
    return {false,
            "This grid file was written by a newer version of the program (format " + std::to_string(version) + ")."};
  if (splitLine(lines.back()).name != "end") return {false, "This grid file is incomplete."};

  GridModel loaded;
  GridReader reader(loaded, limits);
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    try {
      reader.read(splitLine(lines[i]));
    } catch (const Damaged&) {
      return {false, "This grid file is damaged at line " + std::to_string(i + 1) + "."};
    }
  }
  grid.assignContents(std::move(loaded));
  return {true, {}};
}

GridFileResult saveGridFile(const GridModel& grid, const std::filesystem::path& file) {
  if (!writeFileAtomically(file, gridToText(grid)))
    return {false, "The grid could not be saved to " + file.string() + "."};
  return {true, {}};
}

// An empty file opens well and is then reported as not being a grid file. Messages from
// gridFromText know no file name, so it is put in front here.
GridFileResult loadGridFile(GridModel& grid, const std::filesystem::path& file, const GridFileLimits& limits) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {false, "The grid file " + file.string() + " could not be opened."};
  std::ostringstream text;
  text << in.rdbuf();
  GridFileResult result = gridFromText(grid, text.str(), limits);
  if (!result.ok) result.message = file.string() + ": " + result.message;
  return result;
}

}  // namespace kr::platform
