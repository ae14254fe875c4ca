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

class FreeXl {
 public:
  explicit FreeXl(const std::filesystem::path& file) {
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
    case FREEXL_CELL_TIME: return value.value.text_value ? value.value.text_value : "";
    default: return {};
  }
}

std::optional<std::string> fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The records' sheet, when the workbook is of the format whose records are read here.
std::optional<BiffSheet> recordsOf(const std::filesystem::path& file, const std::string& sheetName) {
  const std::optional<std::string> bytes = fileBytes(file);
  if (!bytes) return std::nullopt;
  std::optional<std::string> stream = compoundStream(*bytes, "Workbook");
  if (!stream) return std::nullopt;
  return readBiffSheet(*stream, sheetName);
}

XlsCellLook lookOf(const BiffStyle& style) {
  return XlsCellLook{style.bold, style.italic, style.underline, style.strikeout, style.align, style.colour, style.background};
}

// The sheet's looks: the plain one first, then each one the cells use, once.
class Looks {
 public:
  explicit Looks(XlsSheet& sheet) : sheet_(sheet) { sheet_.looks = {XlsCellLook{}}; }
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

XlsFileRead readXlsFile(const std::filesystem::path& file) {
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
  unsigned int rows = 0;
  unsigned short cols = 0;
  if (freexl_select_active_worksheet(library.handle(), 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(library.handle(), &rows, &cols) != FREEXL_OK || rows > kXlsMaxRows ||
      cols > kXlsMaxColumns) {
    read.exit = kXlsSheetUnreadable;
    return read;
  }
  sheet.rows = static_cast<long>(rows);
  sheet.cols = cols;
  const std::optional<BiffSheet> records = recordsOf(file, sheet.sheetNames.front());
  Looks looks(sheet);
  for (unsigned int row = 0; row < rows; ++row)
    for (unsigned short col = 0; col < cols; ++col) {
      FreeXL_CellValue value;
      if (freexl_get_cell_value(library.handle(), row, col, &value) != FREEXL_OK) {
        read.exit = kXlsSheetUnreadable;
        return read;
      }
      std::string text = libraryText(value);
      std::size_t look = 0;
      if (records) {
        if (const auto found = records->cells.find({row, col}); found != records->cells.end()) {
          const BiffCell& cell = found->second;
          const BiffStyle& style = records->styles[cell.style];
          if (cell.number) text = formatCellNumber(*cell.number, style.numberFormat, records->date1904);
          else if (cell.text) text = *cell.text;
          look = looks.of(lookOf(style));
        }
      }
      if (!text.empty() || look != 0)
        sheet.cells.push_back(XlsCell{static_cast<long>(row) + 1, static_cast<long>(col) + 1, look, std::move(text)});
    }
  read.exit = kXlsRead;
  return read;
}

}  // namespace kr::sheeteditor
