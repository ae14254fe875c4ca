/*
 * Keeps a table of cells in memory, with index 0 in both directions for a row and a column that
 * can be neither inserted nor deleted. A row's cell vector stays empty until something needs to
 * write to it; filledRow then creates the whole row, and until that happens reads fall back to an
 * empty text and the column's look. Looks and notes are shared immutable objects, so a change
 * swaps the pointer and never edits the object. Structural edits must keep columns, row lines,
 * filled rows and spans in step, then clamp the view if the grid shrank. Changes are reported
 * through notify to a single listener, which SetReDraw can hold back until a batch of edits is
 * done.
 */
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/grid/GridTextMeasure.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"

namespace kr::platform {

namespace {
// The cell that reads outside the grid fall back to. It is static because Text, style and note
// return references, which must outlive the call.
const GridCell& emptyCell() {
  static const GridCell cell{std::string(), std::make_shared<const CellStyle>(), nullptr};
  return cell;
}
const CellNote& emptyNote() {
  static const CellNote note;
  return note;
}

// Restyles shared looks once per distinct look.
class Restyler {
 public:
  // Keeps only a reference to the change, so the function must outlive the Restyler.
  explicit Restyler(const std::function<void(CellStyle&)>& change) : change_(change) {}
  CellStylePtr operator()(const CellStylePtr& old) {
    // The raw pointer is a sound key as long as each cell is visited once: a look still to be
    // visited is held by its cell, so its address cannot have been reused by a new look.
    auto found = done_.find(old.get());
    if (found != done_.end()) return found->second;
    CellStyle changed = *old;
    change_(changed);
    // A change that makes no difference keeps the old pointer, so cells go on sharing it and
    // nothing is allocated.
    CellStylePtr result = changed == *old ? old : std::make_shared<const CellStyle>(std::move(changed));
    done_.emplace(old.get(), result);
    return result;
  }

 private:
  const std::function<void(CellStyle&)>& change_;
  std::unordered_map<const CellStyle*, CellStylePtr> done_;
};

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The first and last column a range covers in a grid of columns 0..maxCols.
std::pair<long, long> colBounds(const GridRange& range, long maxCols) {
  // A range of whole rows has no meaningful column numbers, so it takes all columns, column 0
  // included.
  if (range.wholeRows()) return {0, maxCols};
  return {std::max(0L, range.col1), std::min(maxCols, range.col2)};
}
}  // namespace

bool isNumericCellType(CellType type) {
  return type == CellType::Float || type == CellType::Integer || type == CellType::CheckBox;
}

void CellStyle::setBorder(int sides, BorderStyle style, GridColour colour) {
  // The sides are a bit mask; a side whose bit is not set keeps its line. With kBorderLeft |
  // kBorderTop the right and bottom lines stay as they were.
  const CellBorderLine line{style, colour};
  if (sides & kBorderLeft) left = line;
  if (sides & kBorderRight) right = line;
  if (sides & kBorderTop) top = line;
  if (sides & kBorderBottom) bottom = line;
}

GridModel::GridModel(long maxCols, long maxRows) : sheetStyle_(std::make_shared<const CellStyle>()) {
  // Row 0 and column 0 must exist first, since the two size setters compare with the current size
  // and only add or remove what lies beyond index 0.
  cols_.assign(1, newColLine());
  rows_.assign(1, {});
  rowLines_.assign(1, newRowLine());
  SetMaxCols(maxCols);
  SetMaxRows(maxRows);
}

void GridModel::setListener(Listener listener) { listener_ = std::move(listener); }

void GridModel::notify(Change change) {
  if (!reDraw_) {
    // While redrawing is off, only the highest change value is kept, so the order of the Change
    // values matters: a higher one has to cover the lower ones. A selection change is raised to
    // Cells here. Three SetText calls therefore end in one Cells notice.
    pending_ = std::max(pending_, static_cast<int>(change == Change::Selection ? Change::Cells : change));
    return;
  }
  if (listener_) listener_(change);
}

void GridModel::SetReDraw(bool on) {
  reDraw_ = on;
  if (on && pending_ >= 0) {
    const auto change = static_cast<Change>(pending_);
    // Cleared before the listener runs, so a listener that itself calls SetReDraw(true) does not
    // get the same change again.
    pending_ = -1;
    notify(change);
  }
}

GridCell GridModel::newCell(long col) const { return GridCell{{}, cols_[col].style, nullptr}; }

// Gives the row its full set of cells on first use. Even a grid with MaxCols 0 gets one cell here,
// so an empty vector always means a row that was never filled. References into a row last only
// until rows or columns are added or removed.
std::vector<GridCell>& GridModel::filledRow(long row) {
  std::vector<GridCell>& cells = rows_[row];
  if (cells.empty()) {
    cells.reserve(cols_.size());
    for (long c = 0; c <= MaxCols(); ++c) cells.push_back(newCell(c));
  }
  return cells;
}

// A negative count becomes 0, which leaves just row 0. New rows start unfilled and hold no cells
// yet.
void GridModel::SetMaxRows(long count) {
  count = std::max(0L, count);
  const long old = MaxRows();
  if (count == old) return;
  if (count < old) {
    rows_.resize(count + 1);
    rowLines_.resize(count + 1);
    // The first row removed is count + 1. Going from 10 rows to 7 calls deleteRows(8, 3).
    spans_.deleteRows(count + 1, old - count);
  } else {
    rows_.resize(count + 1);
    rowLines_.resize(count + 1, newRowLine());
  }
  clampView();
  notify(Change::Structure);
}

void GridModel::SetMaxCols(long count) {
  count = std::max(0L, count);
  const long old = MaxCols();
  if (count == old) return;
  cols_.resize(count + 1, newColLine());
  // Only filled rows are resized; an unfilled one gets the right length when filledRow builds it.
  // A filled row of another length than cols_ would make later column indexing run past its end.
  for (auto& row : rows_)
    if (!row.empty()) row.resize(count + 1, GridCell{{}, sheetStyle_, nullptr});
  if (count < old) spans_.deleteCols(count + 1, old - count);
  clampView();
  notify(Change::Structure);
}

// Brings the view back inside the grid after its size or a position changed. The upper limits are
// at least 1 because std::clamp needs low <= high, and the top row and left column start at 1. The
// active cell may be in row 0 or column 0, the scroll position may not.
void GridModel::clampView() {
  rowsFrozen_ = std::min(rowsFrozen_, MaxRows());
  colsFrozen_ = std::min(colsFrozen_, MaxCols());
  activeRow_ = std::clamp(activeRow_, 0L, std::max(MaxRows(), 1L));
  activeCol_ = std::clamp(activeCol_, 0L, std::max(MaxCols(), 1L));
  topRow_ = std::clamp(topRow_, 1L, std::max(MaxRows(), 1L));
  leftCol_ = std::clamp(leftCol_, 1L, std::max(MaxCols(), 1L));
}

// Builds a setter that stays silent when the value is unchanged; the parameter takes its type from
// the field.
#define KR_GRID_SETTER(Name, member, change)          \
  void GridModel::Set##Name(decltype(member) value) { \
    if (member == value) return;                      \
    member = value;                                   \
    notify(change);                                   \
  }
KR_GRID_SETTER(DisplayRowHeaders, displayRowHeaders_, Change::Layout)
KR_GRID_SETTER(DisplayColHeaders, displayColHeaders_, Change::Layout)
KR_GRID_SETTER(GridShowHoriz, gridShowHoriz_, Change::Cells)
KR_GRID_SETTER(GridShowVert, gridShowVert_, Change::Cells)
KR_GRID_SETTER(GridColor, gridColor_, Change::Cells)
KR_GRID_SETTER(GridSolid, gridSolid_, Change::Cells)
#undef KR_GRID_SETTER

void GridModel::SetRowsFrozen(long count) {
  rowsFrozen_ = std::clamp(count, 0L, MaxRows());
  notify(Change::Layout);
}

void GridModel::SetColsFrozen(long count) {
  colsFrozen_ = std::clamp(count, 0L, MaxCols());
  notify(Change::Layout);
}

// ---- Cells

bool GridModel::contains(long col, long row) const {
  return col >= 0 && row >= 0 && col <= MaxCols() && row <= MaxRows();
}

// The way in for writing: asking for a cell fills its whole row. Use storedCell for reading, or a
// mere look at the grid would allocate rows.
GridCell* GridModel::cellAt(long col, long row) { return contains(col, row) ? &filledRow(row)[col] : nullptr; }

// Null means either outside the grid or in an unfilled row. Callers that need to tell the two
// apart check contains first, as cellStylePtr does.
const GridCell* GridModel::storedCell(long col, long row) const {
  return contains(col, row) && !rows_[row].empty() ? &rows_[row][col] : nullptr;
}

const std::string& GridModel::Text(long col, long row) const {
  const GridCell* cell = storedCell(col, row);
  return cell ? cell->text : emptyCell().text;
}

void GridModel::SetText(long col, long row, std::string text) {
  // Comparing first also keeps an unfilled row unfilled when an empty text is written to it.
  if (!contains(col, row) || Text(col, row) == text) return;
  cellAt(col, row)->text = std::move(text);
  notify(Change::Cells);
}

double GridModel::Value(long col, long row) const { return Val(Text(col, row)); }

const CellStyle& GridModel::style(long col, long row) const { return *cellStylePtr(col, row); }

// Calls fn for the range's cells after cutting the range to the grid; a range that is reversed or
// wholly outside visits nothing. With skipNewRows, unfilled rows are left out instead of being
// created, which is right only if fn would change nothing there or the column's look is changed as
// well.
template <class Fn>
void GridModel::forEachCell(const GridRange& range, bool skipNewRows, Fn fn) {
  const auto [c1, c2] = colBounds(range, MaxCols());
  const long r1 = range.wholeCols() ? 0 : std::max(0L, range.row1);
  const long r2 = range.wholeCols() ? MaxRows() : std::min(MaxRows(), range.row2);
  for (long r = r1; r <= r2; ++r) {
    if (skipNewRows && rows_[r].empty()) continue;
    std::vector<GridCell>& cells = filledRow(r);
    for (long c = c1; c <= c2; ++c) fn(cells[c], c, r);
  }
}

void GridModel::applyStyle(const GridRange& range, const std::function<void(CellStyle&)>& change) {
  Restyler restyle(change);
  // Whole columns change their own look the same way, so their new cells follow it.
  forEachCell(range, range.wholeCols(), [&](GridCell& cell, long, long) { cell.style = restyle(cell.style); });
  // Unfilled rows were skipped above and show the column's look, so they change through this step.
  // A range that is not whole columns has no such place to keep its look, and its rows are filled
  // instead.
  if (range.wholeCols()) {
    const auto [c1, c2] = colBounds(range, MaxCols());
    for (long c = c1; c <= c2; ++c) cols_[c].style = restyle(cols_[c].style);
  }
  // Only a change to the whole sheet reaches the look that later columns start with.
  if (range.wholeRows() && range.wholeCols()) sheetStyle_ = restyle(sheetStyle_);
  notify(Change::Cells);
}

void GridModel::setStyle(const GridRange& range, const CellStyle& style) {
  applyStyle(range, [&](CellStyle& s) { s = style; });
}

const CellNote& GridModel::note(long col, long row) const {
  const GridCell* cell = storedCell(col, row);
  return cell && cell->note ? *cell->note : emptyNote();
}

void GridModel::setNote(long col, long row, CellNote note) {
  GridCell* cell = cellAt(col, row);
  if (!cell) return;
  // A note equal to a default one is stored as null, so setting an empty note removes it.
  cell->note = note == CellNote{} ? nullptr : std::make_shared<const CellNote>(std::move(note));
  notify(Change::Cells);
}

// Empties texts and, unless dataOnly is set, also puts looks back to the column's, drops notes and
// removes spans. Unfilled rows can be skipped, as they already have no text or note and show the
// column's look.
void GridModel::ClearRange(const GridRange& range, bool dataOnly) {
  forEachCell(range, true, [&](GridCell& cell, long c, long) {
    cell.text.clear();
    if (!dataOnly) {
      cell.style = cols_[c].style;
      cell.note = nullptr;
    }
  });
  if (!dataOnly) {
    // A span goes only if its first cell lies in the range. One starting in column 2 and covering
    // columns 2 to 4 survives clearing columns 3 to 5.
    spans_.removeIf([&](const CellSpan& s) {
      return (range.wholeRows() || (s.col >= range.col1 && s.col <= range.col2)) &&
             (range.wholeCols() || (s.row >= range.row1 && s.row <= range.row2));
    });
  }
  notify(Change::Cells);
}

// ---- Columns and rows

long GridModel::ColWidth(long col) const { return col >= 0 && col <= MaxCols() ? cols_[col].size : 0; }
long GridModel::RowHeight(long row) const { return row >= 0 && row <= MaxRows() ? rowLines_[row].size : 0; }
long GridModel::ColItemData(long col) const { return col >= 0 && col <= MaxCols() ? cols_[col].itemData : 0; }
long GridModel::RowItemData(long row) const { return row >= 0 && row <= MaxRows() ? rowLines_[row].itemData : 0; }
bool GridModel::ColHidden(long col) const { return col >= 0 && col <= MaxCols() && cols_[col].hidden; }
bool GridModel::RowHidden(long row) const { return row >= 0 && row <= MaxRows() && rowLines_[row].hidden; }
bool GridModel::RowPageBreak(long row) const { return row >= 0 && row <= MaxRows() && rowLines_[row].pageBreak; }
// Outside the grid this gives the sheet's look, whereas style gives a default one there.
const CellStyle& GridModel::columnStyle(long col) const {
  return col >= 0 && col <= MaxCols() ? *cols_[col].style : *sheetStyle_;
}

void GridModel::SetColWidth(long col, long twips) {
  if (col < 0 || col > MaxCols()) return;
  // Hiding is a separate flag, so a hidden column keeps its width and has it again when shown.
  cols_[col].size = std::max(0L, twips);
  notify(Change::Layout);
}
void GridModel::SetRowHeight(long row, long twips) {
  if (row < 0 || row > MaxRows()) return;
  rowLines_[row].size = std::max(0L, twips);
  notify(Change::Layout);
}
void GridModel::SetColItemData(long col, long value) {
  // Item data is stored without telling the listener, and so are page breaks.
  if (col >= 0 && col <= MaxCols()) cols_[col].itemData = value;
}
void GridModel::SetRowItemData(long row, long value) {
  if (row >= 0 && row <= MaxRows()) rowLines_[row].itemData = value;
}
void GridModel::SetColHidden(long col, bool hidden) {
  if (col < 0 || col > MaxCols()) return;
  cols_[col].hidden = hidden;
  notify(Change::Layout);
}
void GridModel::SetRowHidden(long row, bool hidden) {
  if (row < 0 || row > MaxRows()) return;
  rowLines_[row].hidden = hidden;
  notify(Change::Layout);
}
void GridModel::SetRowPageBreak(long row, bool on) {
  if (row >= 0 && row <= MaxRows()) rowLines_[row].pageBreak = on;
}

bool GridModel::ColPageBreak(long col) const { return col >= 0 && col <= MaxCols() && cols_[col].pageBreak; }

void GridModel::SetColPageBreak(long col, bool on) {
  if (col >= 0 && col <= MaxCols()) cols_[col].pageBreak = on;
}

void GridModel::InsertRows(long row, long count) {
  // Row MaxRows() + 1 is allowed and appends. Row 0 cannot be pushed down. No clamping is needed,
  // since growing leaves the view's positions valid.
  if (count <= 0 || row < 1 || row > MaxRows() + 1) return;
  rows_.insert(rows_.begin() + row, count, {});
  rowLines_.insert(rowLines_.begin() + row, count, newRowLine());
  spans_.insertRows(row, count);
  notify(Change::Structure);
}

void GridModel::DeleteRows(long row, long count) {
  if (row < 1 || row > MaxRows()) return;
  // Cuts the count to the rows that exist: with 10 rows, deleting 5 from row 8 becomes 3. It must
  // be settled before the erase, which changes MaxRows().
  count = std::min(count, MaxRows() - row + 1);
  if (count <= 0) return;
  rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
  rowLines_.erase(rowLines_.begin() + row, rowLines_.begin() + row + count);
  spans_.deleteRows(row, count);
  clampView();
  notify(Change::Structure);
}

void GridModel::InsertCols(long col, long count) {
  if (count <= 0 || col < 1 || col > MaxCols() + 1) return;
  cols_.insert(cols_.begin() + col, count, newColLine());
  // Unfilled rows need no new cells. The others get cells with the sheet's look, not that of a
  // neighbouring column.
  for (auto& row : rows_)
    if (!row.empty()) row.insert(row.begin() + col, count, GridCell{{}, sheetStyle_, nullptr});
  spans_.insertCols(col, count);
  notify(Change::Structure);
}

void GridModel::DeleteCols(long col, long count) {
  if (col < 1 || col > MaxCols()) return;
  count = std::min(count, MaxCols() - col + 1);
  if (count <= 0) return;
  cols_.erase(cols_.begin() + col, cols_.begin() + col + count);
  for (auto& row : rows_)
    if (!row.empty()) row.erase(row.begin() + col, row.begin() + col + count);
  spans_.deleteCols(col, count);
  clampView();
  notify(Change::Structure);
}

// The last row with text in column 1 or beyond, or 0 if there is none. Text in row 0 or column 0
// does not count, nor do looks and notes.
long GridModel::dataRowCount() const {
  for (long r = MaxRows(); r >= 1; --r)
    for (long c = 1; c <= MaxCols(); ++c)
      if (!Text(c, r).empty()) return r;
  return 0;
}

long GridModel::dataColCount() const {
  long last = 0;
  // Each row is searched from the right and only down to the best column so far. Once column 5 is
  // known to hold text, later rows are checked from MaxCols() to 6.
  for (long r = 1; r <= MaxRows(); ++r)
    for (long c = MaxCols(); c > last; --c)
      if (!Text(c, r).empty()) {
        last = c;
        break;
      }
  return last;
}

// ---- Joined cells

bool GridModel::addSpan(const CellSpan& span) {
  // The whole span must lie inside the grid and off row 0 and column 0. With 10 columns, a span at
  // column 9 may be 2 wide (9 + 2 - 1 = 10), but not 3.
  if (span.cols < 1 || span.rows < 1 || span.col < 1 || span.row < 1 || span.col + span.cols - 1 > MaxCols() ||
      span.row + span.rows - 1 > MaxRows())
    return false;
  if (!spans_.add(span)) return false;
  notify(Change::Layout);
  return true;
}

bool GridModel::removeSpan(const CellSpan& span) {
  if (!spans_.remove(span)) return false;
  notify(Change::Layout);
  return true;
}

const CellSpan* GridModel::spanAt(long col, long row) const { return spans_.at(col, row); }

// ---- Current cell and selection

void GridModel::SetActiveCell(long col, long row) {
  // Stored as given and then pulled into the grid by clampView, so a position past the end becomes
  // the last one.
  activeCol_ = col;
  activeRow_ = row;
  clampView();
  notify(Change::Selection);
}

void GridModel::SetTopLeft(long col, long row) {
  leftCol_ = col;
  topRow_ = row;
  clampView();
  notify(Change::Selection);
}

void GridModel::selectBlock(const GridRange& range) {
  selections_.assign(1, range);
  notify(Change::Selection);
}

void GridModel::addSelection(const GridRange& range) {
  // Ranges are kept as given, neither cut to the grid nor merged, so they may overlap or repeat.
  selections_.push_back(range);
  notify(Change::Selection);
}

void GridModel::clearSelection() {
  selections_.clear();
  notify(Change::Selection);
}

bool GridModel::isRowSelected(long row) const {
  return std::any_of(selections_.begin(), selections_.end(),
                     [&](const GridRange& s) { return s.wholeCols() || (row >= s.row1 && row <= s.row2); });
}

std::vector<long> GridModel::selectedRows() const {
  std::vector<long> rows;
  // Going by rows instead of by selections lists a row once, in ascending order, even where
  // selections overlap.
  for (long r = 1; r <= MaxRows(); ++r)
    if (isRowSelected(r)) rows.push_back(r);
  return rows;
}

// ---- Measuring

long GridModel::widestText(long col) const {
  if (col < 0 || col > MaxCols()) return 0;
  const GridTextMeasure& measure = GridTextMeasure::current();
  long widest = 0;
  // Row 0 counts too. The last argument of measure is the wrapping width, and 0 means no wrapping.
  for (long r = 0; r <= MaxRows(); ++r) {
    const GridCell* cell = storedCell(col, r);
    if (cell && !cell->text.empty()) widest = std::max(widest, measure.measure(cell->text, cell->style->font, 0).width);
  }
  return widest;
}

long GridModel::tallestText(long row) const {
  if (row < 0 || row > MaxRows()) return 0;
  const GridTextMeasure& measure = GridTextMeasure::current();
  long tallest = 0;
  for (long c = 0; c <= MaxCols(); ++c) {
    const CellStyle& look = style(c, row);
    const std::string& text = Text(c, row);
    // A column of width 0 wraps at 1, because passing 0 would turn wrapping off and give a height
    // that is too small.
    const long wrap = look.multiLine ? std::max(1L, cols_[c].size) : 0;
    // An empty text is measured as "X", so an empty row still gets the height of one line in its
    // font.
    tallest = std::max(tallest, measure.measure(text.empty() ? "X" : text, look.font, wrap).height);
  }
  return tallest;
}

// ---- Shared looks

const CellStylePtr& GridModel::cellStylePtr(long col, long row) const {
  // Three cases: outside the grid the default look, in an unfilled row the column's, otherwise the
  // cell's own.
  if (!contains(col, row)) return emptyCell().style;
  const GridCell* cell = storedCell(col, row);
  return cell ? cell->style : cols_[col].style;
}

void GridModel::setCellStylePtr(long col, long row, CellStylePtr style) {
  // A null look is replaced by the default one, because the code elsewhere dereferences looks
  // without checking them.
  if (GridCell* cell = cellAt(col, row)) cell->style = style ? std::move(style) : emptyCell().style;
  notify(Change::Cells);
}

const CellStylePtr& GridModel::columnStylePtr(long col) const {
  return col >= 0 && col <= MaxCols() ? cols_[col].style : sheetStyle_;
}

void GridModel::setColumnStylePtr(long col, CellStylePtr style) {
  if (col < 0 || col > MaxCols()) return;
  // The parameter may be moved from here, so the loop below copies the look from the column.
  // Unfilled rows need nothing, as they read the column's look.
  cols_[col].style = style ? std::move(style) : emptyCell().style;
  for (auto& row : rows_)
    if (!row.empty()) row[col].style = cols_[col].style;
  notify(Change::Cells);
}

// Affects only columns added later; existing columns and cells keep their looks, and the listener
// is not told.
void GridModel::setSheetStylePtr(CellStylePtr style) { sheetStyle_ = style ? std::move(style) : emptyCell().style; }

// Takes over everything from the other grid except its listener and redraw state. Those two are
// saved first, since the assignment overwrites them.
void GridModel::assignContents(GridModel&& other) {
  Listener listener = std::move(listener_);
  const bool reDraw = reDraw_;
  *this = std::move(other);
  listener_ = std::move(listener);
  reDraw_ = reDraw;
  // Drops the pending change that came with the other grid. The Structure notice below is sent at
  // once, or becomes the pending one if redrawing is off.
  pending_ = -1;
  notify(Change::Structure);
}

// ---- Sorting

namespace {
// A row's sort keys packed side by side, so the sort moves small records instead of
// following indices into the cells. Each key is a group and a value: the group puts numbers
// (0) before texts (1 ascending, -1 descending) and blanks of numeric keys (2) last in either
// direction; the value is the number or the rank of the text, negated when descending.
struct RowKeys {
  // Slots of unused keys stay 0 in every row and so compare equal, which lets the comparison
  // always run over all three.
  std::array<double, 3> value{};
  std::array<std::int8_t, 3> group{};
  std::uint32_t row = 0;
};

// With ByCellType the decision is made cell by cell, so one column can give both numbers and
// texts; the groups keep the two from being compared by value.
bool isNumericKey(const GridCell& cell, SortKind kind) {
  return kind == SortKind::Number || kind == SortKind::PlusNumber || kind == SortKind::TimeOfDay ||
         (kind == SortKind::ByCellType && isNumericCellType(cell.style->type));
}

double numberOf(const std::string& text, SortKind kind) {
  // For PlusNumber, a text with a plus sign anywhere loses its plus signs and is negated: "+5"
  // gives -5, "5" gives 5. Ascending order is then +7, +3, 2, 4.
  if (kind != SortKind::PlusNumber || text.find('+') == std::string::npos) return Val(text);
  std::string digits = text;
  std::erase(digits, '+');
  return -Val(digits);
}

// Ranks of the texts under one order: equal texts (without regard to case) share a rank,
// and ranks follow the character codes of the upper-case texts.
class TextRanks {
 public:
  // The cell's text must stay in place until the ranks are taken.
  std::uint32_t add(const std::string& text) {
    // Repeated texts are found here without being turned to upper case again. The keys are views
    // into the cells' own texts.
    const auto seen = seen_.find(text);
    if (seen != seen_.end()) return seen->second;
    auto [it, added] = ids_.try_emplace(UCase(text), static_cast<std::uint32_t>(texts_.size()));
    // The pointer stays good while the map grows, because an unordered_map does not move its
    // elements when it rehashes.
    if (added) texts_.push_back(&it->first);
    seen_.emplace(text, it->second);
    return it->second;
  }
  // Rank of each id handed out by add.
  std::vector<std::uint32_t> ranks() const {
    // Sorts the ids by their texts, then inverts the result. Adding "pear", "Fig" and "PEAR" gives
    // ids 0, 1, 0; sorted that is {1, 0}, so id 1 (FIG) gets rank 0 and id 0 (PEAR) rank 1.
    std::vector<std::uint32_t> byText(texts_.size());
    std::iota(byText.begin(), byText.end(), 0u);
    std::sort(byText.begin(), byText.end(), [&](std::uint32_t a, std::uint32_t b) { return *texts_[a] < *texts_[b]; });
    std::vector<std::uint32_t> rank(texts_.size());
    for (std::uint32_t i = 0; i < byText.size(); ++i) rank[byText[i]] = i;
    return rank;
  }

 private:
  std::unordered_map<std::string_view, std::uint32_t> seen_;  // texts as the cells hold them
  std::unordered_map<std::string, std::uint32_t> ids_;        // upper-case texts
  std::vector<const std::string*> texts_;
};

// Reads one key of every row into its RowKeys slot k; texts get their ranks in finish.
class KeyReader {
 public:
  KeyReader(const GridSortKey& key, std::size_t k)
      : key_(key), k_(k), sign_(key.order == SortOrder::Descending ? -1 : 1) {}
  long col() const { return key_.col; }
  // Sets group and value for one row. The row's index must already be in row.row, because text
  // rows are remembered by it. Descending, the cells 5, "a", "b" and a blank under ByCellType come
  // out as b, a, 5, blank.
  void read(const GridCell& cell, RowKeys& row) {
    if (!isNumericKey(cell, key_.kind)) {
      row.group[k_] = static_cast<std::int8_t>(sign_);
      // For now this is only the text's id in order of appearance; finish turns it into a signed
      // rank once all texts are known.
      row.value[k_] = texts_.add(cell.text);
      textRows_.push_back(row.row);
    } else if (isBlank(cell.text)) {
      row.group[k_] = 2;
    } else if (key_.kind == SortKind::TimeOfDay) {
      const std::optional<Date> time = TimeValue(cell.text);
      if (time) {
        row.value[k_] = sign_ * *time;
      } else {
        // A text that is not a time sorts with the blanks, at the end in either direction.
        row.group[k_] = 2;
      }
    } else {
      row.value[k_] = sign_ * numberOf(cell.text, key_.kind);
    }
  }
  // Must run after the last read and before the rows are sorted, as it finds a row by its original
  // index.
  void finish(std::vector<RowKeys>& rows) const {
    if (textRows_.empty()) return;
    const std::vector<std::uint32_t> rank = texts_.ranks();
    for (std::uint32_t i : textRows_) rows[i].value[k_] = sign_ * rank[static_cast<std::uint32_t>(rows[i].value[k_])];
  }

 private:
  GridSortKey key_;
  std::size_t k_;
  double sign_;
  TextRanks texts_;
  std::vector<std::uint32_t> textRows_;
};
}  // namespace

// Reorders the cells of a block of rows by up to three keys. Texts, looks and notes move with the
// cells; heights, hidden flags, item data, page breaks and spans stay where they are. A key column
// may lie outside the columns being moved, but not outside the grid.
void GridModel::sortRows(long row1, long row2, long col1, long col2, const std::array<GridSortKey, 3>& keys) {
  row1 = std::max(1L, row1);
  row2 = std::min(MaxRows(), row2);
  col1 = std::max(0L, col1);
  col2 = std::min(MaxCols(), col2);
  if (row2 <= row1 || col2 < col1) return;

  std::vector<GridSortKey> active;
  for (const auto& key : keys)
    if (key.order != SortOrder::None && key.col >= 0 && key.col <= MaxCols()) active.push_back(key);
  if (active.empty()) return;
  // Reading keys and moving cells both index straight into the rows, so none may be unfilled from
  // here on.
  for (long r = row1; r <= row2; ++r) filledRow(r);

  const std::size_t count = static_cast<std::size_t>(row2 - row1 + 1);
  std::vector<KeyReader> readers;
  // The readers are all added before the first read, so the vector never has to relocate one that
  // already holds pointers to texts.
  for (std::size_t k = 0; k < active.size(); ++k) readers.emplace_back(active[k], k);
  std::vector<RowKeys> rowKeys(count);
  constexpr std::size_t kPrefetchAhead = 16;  // rows live apart in memory; fetch the next ones early
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kPrefetchAhead < count) {
      const GridCell* ahead = rows_[row1 + i + kPrefetchAhead].data();
      for (const KeyReader& reader : readers) __builtin_prefetch(ahead + reader.col());
    }
    const std::vector<GridCell>& cells = rows_[row1 + i];
    rowKeys[i].row = static_cast<std::uint32_t>(i);
    for (KeyReader& reader : readers) reader.read(cells[reader.col()], rowKeys[i]);
  }
  for (const KeyReader& reader : readers) reader.finish(rowKeys);
  // A stable sort leaves rows with equal keys in their present order, so an earlier sort by
  // another column still shows among them.
  std::stable_sort(rowKeys.begin(), rowKeys.end(), [](const RowKeys& a, const RowKeys& b) {
    for (std::size_t k = 0; k < 3; ++k) {
      if (a.group[k] != b.group[k]) return a.group[k] < b.group[k];
      if (a.value[k] != b.value[k]) return a.value[k] < b.value[k];
    }
    return false;
  });
  std::vector<std::size_t> order(count);
  // order[i] is the old place of the row that goes to place i: {2, 0, 1} puts the third row first.
  for (std::size_t i = 0; i < count; ++i) order[i] = rowKeys[i].row;

  // When all columns take part, whole row vectors are moved without touching the cells.
  if (col1 == 0 && col2 == MaxCols()) {
    std::vector<std::vector<GridCell>> sorted;
    sorted.reserve(count);
    for (std::size_t i : order) sorted.push_back(std::move(rows_[row1 + i]));
    std::move(sorted.begin(), sorted.end(), rows_.begin() + row1);
  } else {
    // All the pieces are taken out before any is put back; writing straight to the target would
    // overwrite cells not yet moved.
    std::vector<std::vector<GridCell>> sorted(count);
    for (std::size_t i = 0; i < count; ++i) {
      auto& source = rows_[row1 + order[i]];
      sorted[i].assign(std::make_move_iterator(source.begin() + col1),
                       std::make_move_iterator(source.begin() + col2 + 1));
    }
    for (std::size_t i = 0; i < count; ++i)
      std::move(sorted[i].begin(), sorted[i].end(), rows_[row1 + i].begin() + col1);
  }
  notify(Change::Cells);
}

}  // namespace kr::platform
