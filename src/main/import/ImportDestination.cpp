/*
 * Supports a transfer with its results text, the list of fields a destination offers, the wording
 * of row and cell errors, and the reading of single cells.
 */
#include "main/import/ImportDestination.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::main::import {

namespace {
constexpr std::size_t kReportLimit = 27000;
constexpr int kMostFields = 10000;  // a list without its "End" stops here
}  // namespace

void ImportReport::appendLine(const std::string& line) {
  // The size is tested before appending, so the line that crosses the limit is kept whole and
  // later ones are dropped. putInFront does not test it, so the summary gets in even when the text
  // is full.
  if (text_.size() < kReportLimit) text_ += line + "\n";
}

void ImportReport::putInFront(const std::vector<std::string>& lines) {
  std::string front;
  for (const std::string& line : lines) front += line + "\n";
  text_ = front + text_;
}

void ImportReport::working(const std::string& text) const {
  if (working_) working_(text);
}

std::vector<std::string> fieldList(ImportDestination& destination) {
  std::vector<std::string> list;
  for (int i = 0; i < kMostFields; ++i) {
    std::string name = destination.FieldName(i);
    if (name == kEndOfFields) break;
    // Skipped empty names shift the positions: "(None)", "", "X" puts X at index 1, not 2.
    if (!name.empty()) list.push_back(std::move(name));
  }
  return list;
}

std::string cellErrorLine(std::string_view field, long record, std::string_view cell) {
  return "Error importing '" + std::string(field) + "' for record #" + platform::CStr(static_cast<double>(record)) +
         ". Data->" + std::string(cell);
}

std::string unreadableLineError(long record) {
  return "Cannot import record #" + platform::CStr(static_cast<double>(record)) +
         ". Its line cannot be read: a text qualifier is not closed. Nothing of it was imported.";
}

std::optional<std::string> importedCell(const ParsedTable& rows, long row, int column) {
  // Nothing means the line was too short, while a blank cell gives an empty string, so callers can
  // tell the two apart. The row must be within the table.
  if (column >= rows.cellCount(row)) return std::nullopt;
  return platform::Trim(rows.cell(row, column));
}

}  // namespace kr::main::import
