#pragma once
// A grid of cells that works without a display: the domain code keeps its lists, reports
// and hidden work grids in it, and GridView shows one on screen.
//
// Addressing follows the grid control the program was written for: (col, row), column 0
// is the row-header column (callers keep a record code there), row 0 the column-header
// row; data cells are columns 1..MaxCols and rows 1..MaxRows. Sizes are in twips.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/GridSpans.h"
#include "platform/grid/GridTypes.h"

namespace kr::platform {

enum class SortOrder { None, Ascending, Descending };
// How a key compares: by the cell type of each cell (float, integer and check-box cells as
// numbers), always as text, always as a number, or as a number in which a "+" marks a
// value below zero (plus handicaps), or as the time of day the text denotes ("5:00 PM",
// "17:00"; a text that is no time counts as blank). Text compares without regard to case by character
// code; numbers read from the start of the text, and blank cells go last in either
// direction. By cell type, numbers come before texts when ascending and after them when
// descending. Rows with equal keys keep their order.
enum class SortKind { ByCellType, Text, Number, PlusNumber, TimeOfDay };
struct GridSortKey {
  long col = 0;
  SortOrder order = SortOrder::None;
  SortKind kind = SortKind::ByCellType;
};

class GridModel {
 public:
  // What changed, for a view: cell texts or looks, sizes and visibility, the number of
  // rows or columns, or the selection and current cell.
  enum class Change { Cells, Layout, Structure, Selection };
  using Listener = std::function<void(Change)>;

  static constexpr long kDefaultColWidth = 1200;
  static constexpr long kDefaultRowHeight = 255;

  explicit GridModel(long maxCols = 0, long maxRows = 0);

  void setListener(Listener listener);
  // While off, changes are collected and reported once when it is switched on again.
  bool ReDraw() const { return reDraw_; }
  void SetReDraw(bool on);

  // ---- Size and sheet settings
  long MaxRows() const { return static_cast<long>(rows_.size()) - 1; }
  void SetMaxRows(long count);
  long MaxCols() const { return static_cast<long>(cols_.size()) - 1; }
  void SetMaxCols(long count);
  long RowsFrozen() const { return rowsFrozen_; }
  void SetRowsFrozen(long count);
  long ColsFrozen() const { return colsFrozen_; }
  void SetColsFrozen(long count);
  bool DisplayRowHeaders() const { return displayRowHeaders_; }
  void SetDisplayRowHeaders(bool on);
  bool DisplayColHeaders() const { return displayColHeaders_; }
  void SetDisplayColHeaders(bool on);
  bool GridShowHoriz() const { return gridShowHoriz_; }
  void SetGridShowHoriz(bool on);
  bool GridShowVert() const { return gridShowVert_; }
  void SetGridShowVert(bool on);
  GridColour GridColor() const { return gridColor_; }
  void SetGridColor(GridColour colour);
  bool GridSolid() const { return gridSolid_; }
  void SetGridSolid(bool on);
  // Locked cells refuse edits while protection is on.
  bool Protect() const { return protect_; }
  void SetProtect(bool on) { protect_ = on; }
  int CursorStyle() const { return cursorStyle_; }
  void SetCursorStyle(int style) { cursorStyle_ = style; }
  // The sheet's wrap option: whether text too wide for a column may wrap on a web page.
  bool textWrap() const { return textWrap_; }
  void setTextWrap(bool on) { textWrap_ = on; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // Width of the control on its window (twips), kept by the view.
  long Width() const { return width_; }
  void SetWidth(long twips) { width_ = twips; }

  // ---- Cells (an address outside the grid reads as an empty default cell, writes nothing)
  bool contains(long col, long row) const;
  const std::string& Text(long col, long row) const;
  void SetText(long col, long row, std::string text);
  // The number at the start of the cell's text; 0 when there is none.
  double Value(long col, long row) const;
  const CellStyle& style(long col, long row) const;
  CellType cellType(long col, long row) const { return style(col, row).type; }
  // Changes the look of every cell of the range; for whole columns also of the cells that later
  // rows get, and for the whole grid also of those that later columns get.
  void applyStyle(const GridRange& range, const std::function<void(CellStyle&)>& change);
  void setStyle(const GridRange& range, const CellStyle& style);
  const CellNote& note(long col, long row) const;
  void setNote(long col, long row, CellNote note);
  // Empties the range: texts, and unless dataOnly also looks, notes and the spans that
  // start in it.
  void ClearRange(const GridRange& range, bool dataOnly);
  bool isLocked(long col, long row) const { return protect_ && style(col, row).locked; }

  // ---- Columns and rows
  long ColWidth(long col) const;
  void SetColWidth(long col, long twips);
  long RowHeight(long row) const;
  void SetRowHeight(long row, long twips);
  long ColItemData(long col) const;
  void SetColItemData(long col, long value);
  long RowItemData(long row) const;
  void SetRowItemData(long row, long value);
  bool ColHidden(long col) const;
  void SetColHidden(long col, bool hidden);
  bool RowHidden(long row) const;
  void SetRowHidden(long row, bool hidden);
  bool RowPageBreak(long row) const;
  void SetRowPageBreak(long row, bool on);
  // A page break before the column when the grid prints across pages.
  bool ColPageBreak(long col) const;
  void SetColPageBreak(long col, bool on);
  // The look new cells of the column get when rows are added.
  const CellStyle& columnStyle(long col) const;

  void InsertRows(long row, long count);
  void DeleteRows(long row, long count);
  void InsertCols(long col, long count);
  void DeleteCols(long col, long count);

  // Last row and column holding any text (0 when none).
  long dataRowCount() const;
  long dataColCount() const;

  // ---- Joined cells
  // Joins a block into one cell; refused (false) when it overlaps another span. Inserted and
  // deleted rows and columns grow and shrink the spans they fall inside.
  bool addSpan(const CellSpan& span);
  // Splits a span into its cells again; false when there is no such span.
  bool removeSpan(const CellSpan& span);
  // The span the cell belongs to, or null.
  const CellSpan* spanAt(long col, long row) const;
  const std::vector<CellSpan>& spans() const { return spans_.all(); }

  // ---- Current cell, scroll position and selection
  long ActiveCol() const { return activeCol_; }
  long ActiveRow() const { return activeRow_; }
  void SetActiveCell(long col, long row);
  long TopRow() const { return topRow_; }
  long LeftCol() const { return leftCol_; }
  void SetTopLeft(long col, long row);
  const std::vector<GridRange>& selections() const { return selections_; }
  void selectBlock(const GridRange& range);
  void addSelection(const GridRange& range);
  void clearSelection();
  bool isRowSelected(long row) const;
  std::vector<long> selectedRows() const;

  // ---- Measuring (with the installed GridTextMeasure)
  // Width the widest text of a column needs, and height the tallest text of a row needs
  // (multi-line cells wrap at their column's width).
  long widestText(long col) const;
  long tallestText(long row) const;

  GridPrintSettings& printSettings() { return print_; }
  const GridPrintSettings& printSettings() const { return print_; }

  // ---- Shared looks, for the file reader and writer (a null look means the default)
  const CellStylePtr& cellStylePtr(long col, long row) const;
  void setCellStylePtr(long col, long row, CellStylePtr style);
  // True while no cell of the row has been written since the row was made: all its cells are
  // new cells of their columns.
  bool rowUntouched(long row) const { return row >= 0 && row <= MaxRows() && rows_[row].empty(); }
  const CellStylePtr& columnStylePtr(long col) const;
  void setColumnStylePtr(long col, CellStylePtr style);  // the column's look and that of all its cells
  const CellStylePtr& sheetStylePtr() const { return sheetStyle_; }
  void setSheetStylePtr(CellStylePtr style);
  // Takes over everything of another grid but keeps this grid's listener.
  void assignContents(GridModel&& other);

  // ---- Sorting
  // Sorts rows row1..row2 by up to three keys, moving the cells of columns col1..col2.
  // Row sizes, item data and the other row properties stay where they are.
  void sortRows(long row1, long row2, long col1, long col2, const std::array<GridSortKey, 3>& keys);

 private:
  struct Line {  // a row's or column's own properties
    long size = 0;
    long itemData = 0;
    bool hidden = false;
    bool pageBreak = false;
    CellStylePtr style;  // columns: look of new cells
  };

  GridCell* cellAt(long col, long row);                  // fills in the cell's row when it holds only new cells
  const GridCell* storedCell(long col, long row) const;  // null outside the grid and in rows of new cells
  std::vector<GridCell>& filledRow(long row);
  GridCell newCell(long col) const;
  Line newColLine() const { return Line{kDefaultColWidth, 0, false, false, sheetStyle_}; }
  static Line newRowLine() { return Line{kDefaultRowHeight, 0, false, false, nullptr}; }
  void clampView();
  void notify(Change change);
  // Calls fn for every cell of the range; rows of new cells are filled in first, or skipped
  // when fn leaves a new cell as its row's new cells would be after the change.
  template <class Fn>
  void forEachCell(const GridRange& range, bool skipNewRows, Fn fn);

  // [row][col]. A row of only new cells (no text, its column's look, no note) is kept empty, so
  // that a grid of a million rows costs little until its cells are written.
  std::vector<std::vector<GridCell>> rows_;
  std::vector<Line> rowLines_;
  std::vector<Line> cols_;
  CellStylePtr sheetStyle_;  // look of cells in new columns
  GridSpans spans_;
  std::vector<GridRange> selections_;
  GridPrintSettings print_;
  Listener listener_;
  bool reDraw_ = true;
  int pending_ = -1;
  long rowsFrozen_ = 0, colsFrozen_ = 0;
  bool displayRowHeaders_ = true, displayColHeaders_ = true;
  bool gridShowHoriz_ = true, gridShowVert_ = true, gridSolid_ = true;
  GridColour gridColor_ = 0xC0C0C0;
  bool protect_ = true;
  int cursorStyle_ = 0;
  bool textWrap_ = true;
  std::string tag_;
  long width_ = 0;
  long activeCol_ = 1, activeRow_ = 1, topRow_ = 1, leftCol_ = 1;
};

}  // namespace kr::platform
