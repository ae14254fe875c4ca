// The fuzzer's bytes as the parts of an .xls file that the helper "xlsreader" reads itself,
// without libfreexl: the compound document, the workbook's records (also the bytes taken as
// the workbook stream) and the cells' number formats.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "sheeteditor/xlsreader/BiffWorkbook.h"
#include "sheeteditor/xlsreader/CellNumberFormat.h"
#include "sheeteditor/xlsreader/CompoundFile.h"

namespace {

void readSheet(std::string_view stream) {
  const auto sheet = kr::sheeteditor::readBiffSheet(stream, "Sheet1");
  if (!sheet) return;
  for (const auto& [position, cell] : sheet->cells)
    if (cell.number)
      (void)kr::sheeteditor::formatCellNumber(*cell.number, sheet->styles.at(cell.style).numberFormat, sheet->date1904);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto stream = kr::sheeteditor::compoundStream(bytes, "Workbook")) readSheet(*stream);
  readSheet(bytes);
  if (size > 8) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    (void)kr::sheeteditor::formatCellNumber(value, bytes.substr(8), size % 2);
  }
  return 0;
}
