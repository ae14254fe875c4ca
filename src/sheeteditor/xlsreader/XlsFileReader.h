#pragma once
// The work of the helper program "xlsreader": the first worksheet of an .xls file, read with
// libfreexl for its names and texts and from the workbook's own records for the look of
// the cells, numbers and dates in their formats and the results of formulas. It runs in a
// process of its own, so a fault in the library ends that process only.
#include <filesystem>
#include <optional>
#include <string_view>

#include "sheeteditor/XlsSheet.h"

namespace kr::sheeteditor {

struct XlsFileRead {
  XlsReaderExit exit = kXlsSheetUnreadable;
  XlsSheet sheet;
};

XlsFileRead readXlsFile(const std::filesystem::path& file);

// Its two parts. The library's: the names, the size and each cell's text as libfreexl
// gives it (whole numbers without decimals, others with up to 15 digits, dates as ISO
// text), all in the plain look.
XlsFileRead readWithLibrary(const std::filesystem::path& file);
// The records' (of the file's bytes): the looks of the cells, numbers and dates in their
// formats and formula results, for cells inside the sheet's size. A workbook whose records
// cannot be read keeps the library's texts.
void applyRecords(XlsSheet& sheet, std::string_view file);

}  // namespace kr::sheeteditor
