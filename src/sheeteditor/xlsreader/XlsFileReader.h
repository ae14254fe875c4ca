#pragma once
// The work of the helper program "xlsreader": the first worksheet of an .xls file, read with
// libfreexl for its names and texts and from the workbook's own records for the look of
// the cells, numbers and dates in their formats and the results of formulas. It runs in a
// process of its own, so a fault in the library ends that process only.
#include <filesystem>
#include <optional>

#include "sheeteditor/XlsSheet.h"

namespace kr::sheeteditor {

struct XlsFileRead {
  XlsReaderExit exit = kXlsSheetUnreadable;
  XlsSheet sheet;
};

XlsFileRead readXlsFile(const std::filesystem::path& file);

}  // namespace kr::sheeteditor
