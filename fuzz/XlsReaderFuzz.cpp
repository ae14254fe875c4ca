// The fuzzer's bytes as an .xls file, read as the helper "xlsreader" reads it (libfreexl and
// the workbook's records), handed over and read back as the sheet editor reads it. A crash
// inside libfreexl is contained by the helper's process in the programs, not mended here.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/runtime/AtomicFile.h"
#include "sheeteditor/XlsSheet.h"
#include "sheeteditor/xlsreader/XlsFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kr-fuzz-" + std::to_string(::getpid()) + ".xls");
  if (!kr::platform::writeFileAtomically(file, std::string(reinterpret_cast<const char*>(data), size))) return 0;
  const kr::sheeteditor::XlsFileRead read = kr::sheeteditor::readXlsFile(file);
  if (read.exit != kr::sheeteditor::kXlsRead) return 0;
  // What the helper writes, the editor reads back whole.
  const auto back = kr::sheeteditor::readXlsSheet(kr::sheeteditor::writeXlsSheet(read.sheet));
  if (!back || *back != read.sheet) std::abort();
  return 0;
}
