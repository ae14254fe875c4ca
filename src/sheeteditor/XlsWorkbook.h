#pragma once
// Reading the values of a spreadsheet file in the binary .xls format (the 97 to 2003 one),
// through libfreexl. Formats, formulas and pictures are not read.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kr::platform {
class GridModel;
}

namespace kr::sheeteditor {

class XlsWorkbook {
 public:
  // Opens the file; ok() is false when it is no .xls file this reader takes or is locked.
  explicit XlsWorkbook(const std::filesystem::path& file);
  ~XlsWorkbook();
  XlsWorkbook(const XlsWorkbook&) = delete;
  XlsWorkbook& operator=(const XlsWorkbook&) = delete;

  bool ok() const { return handle_ != nullptr; }
  // The names of the worksheets in file order; empty when they cannot be read.
  std::optional<std::vector<std::string>> sheetNames() const;
  // Puts the values of a worksheet into the grid from cell (1, 1) on, growing it as
  // needed: whole numbers without decimals, other numbers with up to 15 digits, dates and
  // times as the file's text. False when the worksheet cannot be read.
  bool readSheet(unsigned short index, platform::GridModel& grid) const;

 private:
  const void* handle_ = nullptr;
};

}  // namespace kr::sheeteditor
