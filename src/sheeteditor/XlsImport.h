#pragma once
// Reads an .xls workbook through the helper program "xlsreader", which is installed beside
// the programs: it runs as a child process with limits on its time and memory, so a
// damaged or hostile file that makes the spreadsheet library crash, hang or grow ends the
// child only, and the caller is told that the file cannot be read.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

#include "sheeteditor/XlsSheet.h"

namespace kr::sheeteditor {

inline constexpr const char* kXlsReaderProgram = "xlsreader";

struct XlsReaderLimits {
  std::chrono::milliseconds timeout{30000};
  std::size_t memoryBytes = std::size_t{1} << 30;
  unsigned cpuSeconds = 20;
  std::size_t outputBytes = std::size_t{256} << 20;
};

enum class XlsFailure { None, NotAWorkbook, NoSheetNames, SheetUnreadable, Stopped, Cancelled, ReaderMissing };

struct XlsImport {
  std::optional<XlsSheet> sheet;
  XlsFailure failure = XlsFailure::None;
};

// `whileWaiting` is called often while the helper runs; its false ends the helper (Cancelled;
// see platform::runProgram).
XlsImport readXlsWorkbook(const std::filesystem::path& file, const std::filesystem::path& readerFolder,
                          const XlsReaderLimits& limits = {}, const std::function<bool()>& whileWaiting = {});

}  // namespace kr::sheeteditor
