/*
 * Reads the first worksheet in two passes. The library pass fills names, size and plain texts and
 * decides the exit code; the record pass then replaces texts and sets looks from the raw bytes of
 * the same file. The second pass needs the sheet names and size from the first, and when it finds
 * nothing usable it returns before it has touched the cells.
 */
#include "sheeteditor/xlsreader/XlsFileReader.h"

#include <freexl.h>

#include <fstream>
#include <iterator>
#include <map>

#include "platform/runtime/Basic.h"
#include "sheeteditor/xlsreader/BiffWorkbook.h"
#include "sheeteditor/xlsreader/CellNumberFormat.h"
#include "sheeteditor/xlsreader/CompoundFile.h"

namespace kr::sheeteditor {

namespace {

// Owns the library's handle for one file. Copying is deleted because two owners would close the
// same handle twice.
class FreeXl {
 public:
  explicit FreeXl(const std::filesystem::path& file) {
    // A failed open can still leave a handle behind. It is closed and set to null here, so a null
    // handle is the one sign of failure that callers test.
    if (freexl_open(file.c_str(), &handle_) != FREEXL_OK && handle_) {
      freexl_close(handle_);
      handle_ = nullptr;
    }
  }
  ~FreeXl() {
    if (handle_) freexl_close(handle_);
  }
  FreeXl(const FreeXl&) = delete;
  FreeXl& operator=(const FreeXl&) = delete;
  const void* handle() const { return handle_; }

 private:
  const void* handle_ = nullptr;
};

std::optional<std::vector<std::string>> sheetNames(const void* handle) {
  unsigned int count = 0;
  if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) return std::nullopt;
  std::vector<std::string> names;
  for (unsigned int i = 0; i < count; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK) return std::nullopt;
    // The name is copied, so the list outlives the handle; a null name becomes an empty one and
    // keeps its place.
    names.emplace_back(name ? name : "");
  }
  return names;
}

// The library's text of a cell: whole numbers without decimals, other numbers with up to
// 15 digits, dates and times as ISO text.
std::string libraryText(const FreeXL_CellValue& value) {
  switch (value.type) {
    case FREEXL_CELL_INT: return std::to_string(value.value.int_value);
    case FREEXL_CELL_DOUBLE: return platform::CStr(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    // A null text pointer must not reach std::string, which cannot be built from null.
    case FREEXL_CELL_TIME: return value.value.text_value ? value.value.text_value : "";
    default: return {};
  }
}

std::optional<std::string> fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The values are matched by position, so their order has to follow the members of XlsCellLook.
XlsCellLook lookOf(const BiffStyle& style) {
  return XlsCellLook{style.bold,  style.italic, style.underline, style.strikeout,
                     style.align, style.colour, style.background};
}

// The sheet's looks: the plain one first, then each one the cells use, once.
class Looks {
 public:
  explicit Looks(XlsSheet& sheet) : sheet_(sheet) {
    if (sheet_.looks.empty()) sheet_.looks = {XlsCellLook{}};
  }
  // Entries are only appended, so an index handed out stays valid. With {plain, bold} in the list,
  // bold gives 1 and a new italic look is added as 2.
  std::size_t of(const XlsCellLook& look) {
    for (std::size_t i = 0; i < sheet_.looks.size(); ++i)
      if (sheet_.looks[i] == look) return i;
    sheet_.looks.push_back(look);
    return sheet_.looks.size() - 1;
  }

 private:
  XlsSheet& sheet_;
};

}  // namespace

XlsFileRead readWithLibrary(const std::filesystem::path& file) {
  XlsFileRead read;
  const FreeXl library(file);
  if (!library.handle()) {
    read.exit = kXlsNotAWorkbook;
    return read;
  }
  std::optional<std::vector<std::string>> names = sheetNames(library.handle());
  if (!names || names->empty()) {
    read.exit = kXlsNoSheetNames;
    return read;
  }
  XlsSheet& sheet = read.sheet;
  sheet.sheetNames = std::move(*names);
  sheet.looks = {XlsCellLook{}};
  unsigned int rows = 0;
  unsigned short cols = 0;
  // The worksheet has to be selected first, since the size and the cell reads refer to the active
  // one. The limits are checked before the loops below use the size.
  if (freexl_select_active_worksheet(library.handle(), 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(library.handle(), &rows, &cols) != FREEXL_OK || rows > kXlsMaxRows ||
      cols > kXlsMaxColumns) {
    read.exit = kXlsSheetUnreadable;
    return read;
  }
  sheet.rows = static_cast<long>(rows);
  sheet.cols = cols;
  for (unsigned int row = 0; row < rows; ++row)
    for (unsigned short col = 0; col < cols; ++col) {
      FreeXL_CellValue value;
      // A single unreadable cell fails the whole sheet; callers must go by the exit code, as the
      // cells gathered before it stay in the result.
      if (freexl_get_cell_value(library.handle(), row, col, &value) != FREEXL_OK) {
        read.exit = kXlsSheetUnreadable;
        return read;
      }
      std::string text = libraryText(value);
      // The library counts rows and columns from 0, the sheet from 1. Empty cells are left out, so
      // the list is sparse.
      if (!text.empty()) sheet.cells.push_back(XlsCell{static_cast<long>(row) + 1, col + 1L, 0, std::move(text)});
    }
  read.exit = kXlsRead;
  return read;
}

void applyRecords(XlsSheet& sheet, std::string_view file) {
  if (sheet.sheetNames.empty()) return;
  const std::optional<std::string> stream = compoundStream(file, "Workbook");
  const std::optional<BiffSheet> records = stream ? readBiffSheet(*stream, sheet.sheetNames.front()) : std::nullopt;
  if (!records) return;
  std::map<std::pair<long, long>, XlsCell> cells;
  // The cells are moved out, so from here on the map is their only holder until the list is
  // rebuilt below. Its key order also puts the rebuilt list in order of row, then column.
  for (XlsCell& cell : sheet.cells) cells[{cell.row, cell.col}] = std::move(cell);
  Looks looks(sheet);
  for (const auto& [position, record] : records->cells) {
    const long row = static_cast<long>(position.first) + 1;
    const long col = static_cast<long>(position.second) + 1;
    if (row > sheet.rows || col > sheet.cols) continue;
    const BiffStyle& style = records->styles[record.style];
    // This creates the cell when the library gave no text for it, as for a blank cell with a
    // background; that is why row and column are set again.
    XlsCell& cell = cells[{row, col}];
    cell.row = row;
    cell.col = col;
    // A record with neither number nor text changes only the look and keeps the library's text.
    if (record.number)
      cell.text = formatCellNumber(*record.number, style.numberFormat, records->date1904);
    else if (record.text)
      cell.text = *record.text;
    cell.look = looks.of(lookOf(style));
  }
  sheet.cells.clear();
  // Cells that have neither text nor a look of their own are dropped again: look 0 is the plain
  // one.
  for (auto& [position, cell] : cells)
    if (!cell.text.empty() || cell.look != 0) sheet.cells.push_back(std::move(cell));
}

XlsFileRead readXlsFile(const std::filesystem::path& file) {
  XlsFileRead read = readWithLibrary(file);
  if (read.exit != kXlsRead) return read;
  // If the file cannot be read a second time, the library's result still stands as a successful
  // read.
  if (const std::optional<std::string> bytes = fileBytes(file)) applyRecords(read.sheet, *bytes);
  return read;
}

}  // namespace kr::sheeteditor
