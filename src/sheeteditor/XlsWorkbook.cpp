/*
 * Wraps a libfreexl handle: the constructor opens it, the reading methods use it and the
 * destructor closes it. When opening fails the handle stays null, and both reading methods then
 * report failure. A position in the list from sheetNames is the index readSheet takes.
 */
#include "sheeteditor/XlsWorkbook.h"

#include <freexl.h>

#include <cmath>

#include "platform/grid/GridModel.h"
#include "platform/runtime/Basic.h"

namespace kr::sheeteditor {

namespace {

std::string cellText(const FreeXL_CellValue& value) {
  switch (value.type) {
    case FREEXL_CELL_INT: return std::to_string(value.value.int_value);
    case FREEXL_CELL_DOUBLE: return platform::CStr(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return value.value.text_value ? value.value.text_value : "";
    // Other types, such as empty cells, give an empty text, which readSheet does not write.
    default: return {};
  }
}

}  // namespace

XlsWorkbook::XlsWorkbook(const std::filesystem::path& file) {
  const void* handle = nullptr;
  if (freexl_open(file.c_str(), &handle) == FREEXL_OK) {
    handle_ = handle;
  } else if (handle) {
    // A failed open can still leave a handle behind, which has to be released here because handle_
    // does not keep it.
    freexl_close(handle);
  }
}

XlsWorkbook::~XlsWorkbook() {
  if (handle_) freexl_close(handle_);
}

std::optional<std::vector<std::string>> XlsWorkbook::sheetNames() const {
  unsigned int count = 0;
  if (!handle_ || freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) return std::nullopt;
  std::vector<std::string> names;
  for (unsigned int i = 0; i < count; ++i) {
    const char* name = nullptr;
    // One unreadable name fails the whole list, so positions never shift.
    if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK) return std::nullopt;
    names.emplace_back(name ? name : "");
  }
  return names;
}

bool XlsWorkbook::readSheet(unsigned short index, platform::GridModel& grid) const {
  unsigned int rows = 0;
  unsigned short cols = 0;
  if (!handle_ || freexl_select_active_worksheet(handle_, index) != FREEXL_OK ||
      freexl_worksheet_dimensions(handle_, &rows, &cols) != FREEXL_OK)
    return false;
  // The grid only grows; a larger one keeps its size, and texts it already holds stay where the
  // worksheet's cell is empty.
  if (static_cast<long>(rows) > grid.MaxRows()) grid.SetMaxRows(rows);
  if (static_cast<long>(cols) > grid.MaxCols()) grid.SetMaxCols(cols);
  for (unsigned int row = 0; row < rows; ++row)
    for (unsigned short col = 0; col < cols; ++col) {
      FreeXL_CellValue value;
      // Cells copied before a failure remain in the grid.
      if (freexl_get_cell_value(handle_, row, col, &value) != FREEXL_OK) return false;
      std::string text = cellText(value);
      // The library counts from 0 with the row first, the grid from 1 with the column first.
      if (!text.empty()) grid.SetText(col + 1, static_cast<long>(row) + 1, std::move(text));
    }
  return true;
}

}  // namespace kr::sheeteditor
