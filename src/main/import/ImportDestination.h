#pragma once
// What the import wizard asks of the window that receives the imported rows: the fields a
// column can go to, the text saved as the destination, and the transfer itself.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/import/DelimitedFile.h"

namespace kr::main::import {

inline constexpr const char* kNoImport = "(None)";
inline constexpr const char* kEndOfFields = "End";

// The rows to import and the field chosen for each of their columns (by name).
struct ImportTable {
  const ParsedTable& rows;
  std::vector<std::string> fields;  // one per column of `rows`
};

// The results text of a transfer and its progress line.
class ImportReport {
 public:
  explicit ImportReport(std::function<void(const std::string&)> working = {}) : working_(std::move(working)) {}
  // Appends a line and a line break while the text stays under 27,000 characters.
  void appendLine(const std::string& line);
  // Puts the summary lines in front of the text.
  void putInFront(const std::vector<std::string>& lines);
  void working(const std::string& text) const;
  const std::string& text() const { return text_; }

 private:
  std::function<void(const std::string&)> working_;
  std::string text_;
};

class ImportDestination {
 public:
  virtual ~ImportDestination() = default;
  // Field i, from 0: item 0 is "(None)", the list ends at the item "End"; empty items are skipped.
  virtual std::string FieldName(int i) = 0;
  // Saved as the first line of the settings file.
  virtual std::string Destination() = 0;
  // Writes the rows; false when the destination refused them (it has said why).
  virtual bool TransferRecords(const ImportTable& table, ImportReport& report) = 0;
};

// The non-empty field names up to "End".
std::vector<std::string> fieldList(ImportDestination& destination);

// The error line of a cell that could not be applied.
std::string cellErrorLine(std::string_view field, long record, std::string_view cell);
// The error line of a row whose line could not be read; nothing of it is imported.
std::string unreadableLineError(long record);
// The cell of a row in column, when its line has that column: a column a short line lacks
// leaves its field as it is.
std::optional<std::string> importedCell(const ParsedTable& rows, long row, int column);

}  // namespace kr::main::import
