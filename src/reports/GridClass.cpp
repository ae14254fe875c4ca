/*
 * Holds a list or report layout in memory and carries it between comma-separated files and a grid.
 * The layout is columnOrder_, the keys by position, plus the catalogue, whose definition for a key
 * holds its width and header. Loading reads the layout type, rebuilds the catalogue for it and
 * then puts the stored widths and headers over the fresh definitions, so that order must stay.
 * Saving writes the fields in the sequence loading reads them; a field added to one side must be
 * added to the other. A grid is optional: loading formats it and counts a use, saving takes
 * visible column widths from it.
 */
#include "reports/GridClass.h"

#include <algorithm>
#include <cmath>

#include "platform/grid/GridModel.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "reports/ColumnValueSource.h"
#include "shared/CommaFile.h"
#include "reports/ScreenWidth.h"

namespace kr::reports {
using shared::CommaFileReader;
using shared::CommaFileWriter;
namespace {

// The counts belong to the file layout. A reserved line has three fields, so a list load skips 19
// * 3 = 57 and a report load 38 * 3 = 114; another count would shift the fields that follow in
// files already saved.
constexpr int kViewReservedLines = 19;
constexpr int kLayoutReservedLines = 38;
constexpr int kFilterSettings = 12;
constexpr int kHeaderItems = 20;
// Least width saved for a list column that is still visible: 40 in the grid is stored as 125.
constexpr long kMinSavedViewWidth = 125;

// Reads item i counted from 1. An index out of range gives T{}, which is empty text, false or 0,
// so the getters below need no check of their own.
template <std::size_t N, typename T>
T itemOf(const std::array<T, N>& items, int i) {
  return (i >= 1 && i <= static_cast<int>(N)) ? items[static_cast<std::size_t>(i - 1)] : T{};
}

// An index out of range is ignored, and the caller gets no sign of it.
template <std::size_t N, typename T>
void setItemOf(std::array<T, N>& items, int i, T v) {
  if (i >= 1 && i <= static_cast<int>(N)) items[static_cast<std::size_t>(i - 1)] = std::move(v);
}

// Numbers from a file arrive with 64 bits and are clamped before the cast, so 40000 becomes 32767
// instead of wrapping to -25536.
std::int16_t toInt16(std::int64_t v) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, INT16_MIN, INT16_MAX));
}
std::int32_t toInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// The source is kept as a plain pointer and shared with the catalogue, so it must outlive this
// object. With null, captions are not refreshed.
GridClass::GridClass(std::filesystem::path dataFolder, const ColumnValueSource* source)
    : dataFolder_(std::move(dataFolder)), source_(source) {
  catalogue_.SetValueSource(source_);
}

// ---- Properties ---------------------------------------------------------------------------

std::string GridClass::ColumnOrder(int i) const {
  if (i < 1 || i > ColumnCount()) return {};
  return columnOrder_[static_cast<std::size_t>(i - 1)];
}

// Column i becomes the last one: setting 3 while there are 5 drops columns 4 and 5, and setting 5
// while there are 3 leaves column 4 empty. Set the columns in rising order.
void GridClass::SetColumnOrder(int i, std::string key) {
  if (i < 1) return;
  columnOrder_.resize(static_cast<std::size_t>(i));
  columnOrder_.back() = std::move(key);
}

std::string GridClass::ReportTitle(int i) const { return itemOf(reportTitle_, i); }
void GridClass::SetReportTitle(int i, std::string v) { setItemOf(reportTitle_, i, std::move(v)); }
bool GridClass::ReportHeaderItem(int i) const { return itemOf(reportHeaderItem_, i); }
void GridClass::SetReportHeaderItem(int i, bool v) { setItemOf(reportHeaderItem_, i, v); }
std::int16_t GridClass::ColumnSorted(int i) const { return itemOf(columnSorted_, i); }
void GridClass::SetColumnSorted(int i, std::int16_t v) { setItemOf(columnSorted_, i, v); }
std::int16_t GridClass::ColumnSortedHow(int i) const { return itemOf(columnSortedHow_, i); }
void GridClass::SetColumnSortedHow(int i, std::int16_t v) { setItemOf(columnSortedHow_, i, v); }
std::int16_t GridClass::FilteredHowInt(int i) const { return itemOf(filteredHowInt_, i); }
void GridClass::SetFilteredHowInt(int i, std::int16_t v) { setItemOf(filteredHowInt_, i, v); }
std::string GridClass::FilteredHowStr(int i) const { return itemOf(filteredHowStr_, i); }
void GridClass::SetFilteredHowStr(int i, std::string v) { setItemOf(filteredHowStr_, i, std::move(v)); }

void GridClass::SetGridColProp(GridColumnClass catalogue) {
  catalogue_ = std::move(catalogue);
  // Ties the new catalogue to this object's source, whichever source it had before.
  catalogue_.SetValueSource(source_);
}

void GridClass::refreshCaptions() {
  if (source_ != nullptr) catalogue_.SetCaptions(source_->Captions());
}

void GridClass::rebuildCatalogue(std::string_view type, bool reportFlag) {
  // Captions go in first, so that the properties are assigned with the current ones in place.
  refreshCaptions();
  catalogue_.AssignColumnProperties(type, reportFlag);
}

// Null stands for a column out of range, an empty position or a key the present catalogue doesn't
// have.
const GridColumnClass* GridClass::definitionOf(int col) const {
  const std::string key = ColumnOrder(col);
  return key.empty() ? nullptr : catalogue_.GridColumns.Find(key);
}

// The widest column a load accepts, in twips: a screen 15360 wide gives 14960.
long GridClass::widthLimit() const { return screenWidthTwips() - 400; }

// Gives each definition its place within one golfer's block. With 12 columns and 2 golfers per row
// a block has 6 columns, so column 8 gets (8 - 1) % 6 + 1 = 2.
void GridClass::NumberColumnsInBlocks() {
  const int perRow = std::clamp<int>(reportGolferPerRow_, 1, 3);
  const int perBlock = ColumnCount() / perRow;
  // Fewer columns than golfers per row make a block of 0; leaving here keeps the modulo below from
  // dividing by zero.
  if (perBlock == 0) return;
  std::vector<std::string> seen;
  for (int col = 1; col <= ColumnCount(); ++col) {
    const int position = (col - 1) % perBlock + 1;
    if (position == 1) seen.clear();
    const std::string key = platform::UCase(ColumnOrder(col));
    // Within a block a repeated key keeps the number of its first place. seen is emptied at each
    // block's start, so the next block may number the key again.
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    if (GridColumnClass* definition = catalogue_.GridColumns.Find(key)) {
      definition->ColumnNumber = std::to_string(position);
    }
  }
}

// ---- Files --------------------------------------------------------------------------------

// <data folder><name><ext><part>, found without regard to case. A name that would not make
// a plain file name in the data folder (a path separator, "..", a control character) gives
// an empty path, so a stored or passed-on name never reaches outside the folder.
std::filesystem::path GridClass::fileOf(std::string_view name, std::string_view extension, int part) const {
  // The name " Main " with extension ".abc" and part 2 gives "Main.abc2".
  const std::string fileName = platform::Trim(name) + std::string(extension) + std::to_string(part);
  // The name is tested by itself, because the extension and part alone would still make a file
  // name.
  if (platform::Trim(name).empty() || !platform::isSafeFileName(fileName)) return {};
  return platform::resolveInFolder(dataFolder_, fileName);
}

// Returns the number of the last column, or 0 on failure. With 5 stored columns and firstColumn 2
// it returns 6, and position 1 of the order stays empty.
std::int16_t GridClass::LoadGridList(std::string_view name, std::string_view extension, platform::GridModel* grid,
                                     int firstColumn) {
  // A failed load rebuilds the catalogue, so the definitions don't keep widths and headers from
  // half a file.
  auto fail = [this]() -> std::int16_t {
    rebuildCatalogue(listType_, false);
    return 0;
  };
  const auto path = fileOf(name, extension, 1);
  if (path.empty() || firstColumn < 1) return fail();
  auto reader = CommaFileReader::Open(path);
  if (!reader) return fail();

  const auto count = reader->Integer();
  const auto frozen = reader->Integer();
  const auto uses = reader->Integer();
  if (!count || !frozen || !uses || *count < 0) return fail();
  listNumberofColsFrozen_ = toInt16(*frozen);
  numTimesListLoaded_ = toInt32(*uses);
  const auto type = reader->Text();
  if (!type || !reader->Skip() || !reader->Skip()) return fail();
  listType_ = *type;
  for (int i = 0; i < kViewReservedLines * 3; ++i) {
    if (!reader->Skip()) return fail();
  }

  // Must come after the type and before the columns: Find needs this type's definitions, and a
  // later rebuild would replace the stored widths and headers.
  rebuildCatalogue(listType_, false);
  const int lastColumn = static_cast<int>(*count) + firstColumn - 1;
  if (lastColumn > INT16_MAX) return fail();
  columnOrder_.assign(static_cast<std::size_t>(std::max(lastColumn, 0)), std::string());
  for (int col = firstColumn; col <= lastColumn; ++col) {
    auto key = reader->Text();
    const auto width = reader->Integer();
    auto header = reader->Text();
    if (!key || !width || !header) return fail();
    GridColumnClass* definition = catalogue_.GridColumns.Find(*key);
    // One key the catalogue doesn't have ends the whole load, so a successful load leaves no gap
    // among the stored columns.
    if (definition == nullptr) return fail();
    definition->Width = toInt16(std::min<std::int64_t>(*width, widthLimit()));
    definition->ColumnHeaderName = std::move(*header);
    columnOrder_[static_cast<std::size_t>(col - 1)] = std::move(*key);
  }

  // Only a load into a grid counts as a use. The count rises in memory and reaches the file with
  // the next save.
  if (grid != nullptr) {
    FormatGridList(*grid, false, 1);
    FormatColumnsList(*grid, firstColumn);
    ++numTimesListLoaded_;
  }
  return static_cast<std::int16_t>(lastColumn);
}

bool GridClass::SaveGridList(std::string_view name, std::string_view extension, const platform::GridModel* grid,
                             int firstColumn) {
  const auto path = fileOf(name, extension, 1);
  if (path.empty() || firstColumn < 1) return false;
  CommaFileWriter out;
  // Columns before firstColumn are not stored: 6 columns saved from column 2 give a count of 5.
  out.Integer(std::max(ColumnCount() - firstColumn + 1, 0));
  out.Integer(listNumberofColsFrozen_);
  out.Integer(numTimesListLoaded_);
  out.EndLine();
  out.Text(listType_);
  out.Integer(0);
  out.Integer(0);
  out.EndLine();
  for (int i = 0; i < kViewReservedLines; ++i) {
    out.Text("");
    out.Integer(0);
    out.Integer(0);
    out.EndLine();
  }
  for (int col = firstColumn; col <= ColumnCount(); ++col) {
    const GridColumnClass* definition = definitionOf(col);
    // Nothing has gone to the path yet, since that happens in Save, so leaving here keeps the file
    // as it was.
    if (definition == nullptr) return false;
    // This width stands when there is no grid or the grid hides the column.
    long width = definition->Width;
    // Width 0 leaves the column out of the view; only a column still shown is widened.
    if (grid != nullptr && !grid->ColHidden(col))
      width = grid->ColWidth(col) <= 0 ? 0 : std::max(grid->ColWidth(col), kMinSavedViewWidth);
    out.Text(definition->DataFieldName);
    out.Integer(width);
    out.Text(definition->ColumnHeaderName);
    out.EndLine();
  }
  return out.Save(path);
}

// Part 1 holds the fonts, lines, sort keys, filters and columns, part 2 the title and header
// items. The grid is formatted only after both are read in full; the result is the column count,
// or 0 on failure.
std::int16_t GridClass::LoadGridReport(std::string_view name, std::string_view extension, platform::GridModel* grid) {
  const auto part1 = fileOf(name, extension, 1);
  const auto part2 = fileOf(name, extension, 2);
  if (part1.empty() || part2.empty()) return 0;
  auto reader = CommaFileReader::Open(part1);
  if (!reader) return 0;

  const auto count = reader->Integer();
  const auto perRow = reader->Integer();
  const auto uses = reader->Integer();
  // The count is bounded before it sizes the column order and is returned as a 16-bit number.
  if (!count || !perRow || !uses || *count < 0 || *count > INT16_MAX) return 0;
  reportGolferPerRow_ = toInt16(*perRow);
  numTimesReportLoaded_ = toInt32(*uses);
  for (FontSetting* font : {&columnHeader_, &body_}) {
    auto fontName = reader->Text();
    const auto size = reader->Integer();
    const auto style = reader->Integer();
    const auto height = reader->Integer();
    if (!fontName || !size || !style || !height) return 0;
    *font = {std::move(*fontName), toInt16(*size), toInt16(*style), toInt32(*height)};
  }
  const auto hGrid = reader->Boolean();
  const auto vGrid = reader->Boolean();
  const auto separator = reader->Integer();
  const auto separatorColour = reader->Integer();
  if (!hGrid || !vGrid || !separator || !separatorColour) return 0;
  reportShowHGrid_ = *hGrid;
  reportShowVGrid_ = *vGrid;
  reportSeparatorLine_ = toInt16(*separator);
  reportSeparatorLineColor_ = toInt32(*separatorColour);
  for (int key = 1; key <= 3; ++key) {
    auto text = reader->Text();
    const auto column = reader->Integer();
    const auto how = reader->Integer();
    if (!text || !column || !how) return 0;
    // The report type is the text field of the first sort line. The catalogue is rebuilt as soon
    // as it is known, ahead of the column lines that need it.
    if (key == 1) {
      reportType_ = std::move(*text);
      rebuildCatalogue(reportType_, true);
    }
    SetColumnSorted(key, toInt16(*column));
    SetColumnSortedHow(key, toInt16(*how));
  }
  for (int i = 0; i < 2 * 3; ++i) {
    if (!reader->Skip()) return 0;
  }
  for (int i = 1; i <= kFilterSettings; ++i) {
    auto text = reader->Text();
    const auto number = reader->Integer();
    if (!text || !number || !reader->Skip()) return 0;
    SetFilteredHowStr(i, std::move(*text));
    SetFilteredHowInt(i, toInt16(*number));
  }
  for (int i = 0; i < kLayoutReservedLines * 3; ++i) {
    if (!reader->Skip()) return 0;
  }
  columnOrder_.assign(static_cast<std::size_t>(*count), std::string());
  for (int col = 1; col <= *count; ++col) {
    auto key = reader->Text();
    auto columnNumber = reader->Text();
    const auto width = reader->Integer();
    auto header = reader->Text();
    if (!key || !columnNumber || !width || !header) return 0;
    GridColumnClass* definition = catalogue_.GridColumns.Find(*key);
    if (definition == nullptr) return 0;
    // A key that stands in several golfer blocks has one definition, so the last of its lines
    // decides number, width and header.
    definition->ColumnNumber = std::move(*columnNumber);
    definition->Width = toInt16(std::min<std::int64_t>(*width, widthLimit()));
    definition->ColumnHeaderName = std::move(*header);
    columnOrder_[static_cast<std::size_t>(col - 1)] = std::move(*key);
  }

  reader = CommaFileReader::Open(part2);
  if (!reader) return 0;
  auto titleFont = reader->Text();
  const auto titleSize = reader->Integer();
  const auto titleStyle = reader->Integer();
  if (!titleFont || !titleSize || !titleStyle) return 0;
  // Part 2 stores no row height for the title, so the present one is carried over.
  title_ = {std::move(*titleFont), toInt16(*titleSize), toInt16(*titleStyle), title_.rowHeight};
  for (int i = 1; i <= 3; ++i) {
    auto text = reader->Text();
    if (!text) return 0;
    SetReportTitle(i, std::move(*text));
  }
  if (!reader->Skip() || !reader->Skip()) return 0;
  auto number = reader->Text();
  if (!number) return 0;
  reportnum_ = std::move(*number);
  for (int i = 1; i <= kHeaderItems; ++i) {
    const auto item = reader->Boolean();
    if (!item) return 0;
    SetReportHeaderItem(i, *item);
  }

  if (grid != nullptr) {
    FormatGridReport(*grid);
    FormatColumnsReport(*grid);
    ++numTimesReportLoaded_;
  }
  return static_cast<std::int16_t>(*count);
}

// Both parts are put together before either is written, so a column without a definition leaves
// both files as they were.
bool GridClass::SaveGridReport(std::string_view name, std::string_view extension, const platform::GridModel* grid) {
  const auto part1 = fileOf(name, extension, 1);
  const auto part2 = fileOf(name, extension, 2);
  if (part1.empty() || part2.empty()) return false;

  CommaFileWriter out;
  out.Integer(ColumnCount());
  out.Integer(reportGolferPerRow_);
  out.Integer(numTimesReportLoaded_);
  out.EndLine();
  for (const FontSetting* font : {&columnHeader_, &body_}) {
    out.Text(font->name);
    out.Integer(font->size);
    out.Integer(font->style);
    out.Integer(font->rowHeight);
    out.EndLine();
  }
  out.Boolean(reportShowHGrid_);
  out.Boolean(reportShowVGrid_);
  out.Integer(reportSeparatorLine_);
  out.Integer(reportSeparatorLineColor_);
  out.EndLine();
  for (int key = 1; key <= 3; ++key) {
    out.Text(key == 1 ? reportType_ : std::string());
    out.Integer(ColumnSorted(key));
    out.Integer(ColumnSortedHow(key));
    out.EndLine();
  }
  for (int reserved = 1; reserved <= 2; ++reserved) {
    out.Text("");
    // Loading skips the reserved fields, so their values don't matter to it; the number of fields
    // does.
    out.Integer(reserved);
    out.Integer(reserved);
    out.EndLine();
  }
  for (int i = 1; i <= kFilterSettings; ++i) {
    out.Text(FilteredHowStr(i));
    out.Integer(FilteredHowInt(i));
    out.Integer(0);
    out.EndLine();
  }
  for (int i = 1; i <= kLayoutReservedLines; ++i) {
    out.Text("");
    out.Integer(i);
    out.Integer(0);
    out.EndLine();
  }
  for (int col = 1; col <= ColumnCount(); ++col) {
    const GridColumnClass* definition = definitionOf(col);
    if (definition == nullptr) return false;
    long width = definition->Width;
    // Taken from the grid as it is, without the minimum that a list view applies.
    if (grid != nullptr && !grid->ColHidden(col)) width = grid->ColWidth(col);
    out.Text(definition->DataFieldName);
    out.Text(definition->ColumnNumber);
    out.Integer(width);
    out.Text(definition->ColumnHeaderName);
    out.EndLine();
  }

  CommaFileWriter out2;
  out2.Text(title_.name);
  out2.Integer(title_.size);
  out2.Integer(title_.style);
  out2.EndLine();
  for (int i = 1; i <= 3; ++i) out2.Text(ReportTitle(i));
  out2.Text("");
  out2.Text("");
  out2.EndLine();
  out2.Text(reportnum_);
  out2.EndLine();
  for (int i = 1; i <= kHeaderItems; ++i) {
    out2.Boolean(ReportHeaderItem(i));
    out2.EndLine();
  }
  // Part 2 is written only after part 1 has succeeded, and the result is true only when both have.
  return out.Save(part1) && out2.Save(part2);
}

}  // namespace kr::reports
