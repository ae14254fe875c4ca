#pragma once
// Reading a delimited text file into a table of text cells, and the preview of its first
// lines.
//
// A line is split by a small state machine over the text qualifier: outside qualified text
// every delimiter ends a cell; a qualifier opens qualified text, in which delimiters are
// data, and the next qualifier closes it. Qualifiers are dropped, so a doubled qualifier
// inside qualified text reads as nothing ("a""b" in quotes reads ab). A qualifier that is
// never closed is kept as a character and the rest of its line splits at every delimiter.
// No data character is ever taken for a delimiter or a qualifier it is not.
//
// With the comma and the double quote, `"Smith, John","12.4",X` gives Smith, John | 12.4 | X;
// with no qualifier it gives "Smith |  John" | "12.4" | X. An empty line gives one empty
// cell, a trailing delimiter a last empty cell.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::main::import {

inline constexpr long kMostRows = 100000;
inline constexpr int kMostColumns = 1000;
inline constexpr int kPreviewLines = 50;
inline constexpr const char* kPreviewCutText = "**More players not shown in preview**";
inline constexpr const char* kPreviewLinesText = "**Only first 50 records displayed**";

// The parsed rows as they were read; a row holds the cells its line gave.
class ParsedTable {
 public:
  long rowCount() const { return static_cast<long>(rowFirstCell_.size()) - 1; }
  // The most cells of any row.
  int columnCount() const { return columns_; }
  int cellCount(long row) const;
  // 0-based; empty beyond the row's cells.
  std::string_view cell(long row, int column) const;
  // The row's line opened qualified text that it never closed: its cells are not what the
  // line meant, and an import takes nothing from it.
  bool qualifierUnclosed(long row) const;

  // Building: appendLine splits a line into a row; appendText puts text into the open cell,
  // endCell closes it, endRow closes the row.
  void appendLine(std::string_view line, char delimiter, char qualifier);
  void appendText(std::string_view text) { text_.append(text); }
  void endCell() { cellEnds_.push_back(text_.size()); }
  void endRow();

 private:
  std::string text_;
  std::vector<std::size_t> cellEnds_;            // end of each cell in text_
  std::vector<std::size_t> rowFirstCell_ = {0};  // first cell of each row, then the end
  std::vector<long> unclosedRows_;               // ascending
  int columns_ = 0;
};

// Appends one line (UTF-8) as a row of the table.
void appendDelimitedLine(ParsedTable& table, std::string_view line, char delimiter, char qualifier);
std::vector<std::string> splitDelimitedLine(std::string_view line, char delimiter, char qualifier);

struct DelimitedFormat {
  char delimiter = '\t';
  char qualifier = 0;  // none
  int startRow = 1;    // the file's line where data start
};

// The preview parse stops once `limit` has passed since it began (by `now`).
struct PreviewLimit {
  std::function<std::chrono::steady_clock::time_point()> now = [] { return std::chrono::steady_clock::now(); };
  std::chrono::steady_clock::duration limit = std::chrono::seconds(10);
};

struct ParseResult {
  bool ok = false;   // false: the file could not be read, or it holds more rows or columns than a table takes
  bool cut = false;  // the preview stopped at its time limit; its last row says so
  ParsedTable table;
};

// `progress` gets the number of each row as it is read.
ParseResult parseDelimitedFile(const std::filesystem::path& file, const DelimitedFormat& format,
                               const PreviewLimit* previewLimit = nullptr,
                               const std::function<void(long row)>& progress = {});

// The file's first 50 lines from the start row on, each followed by a line break, and a
// last line saying so when the file goes on; empty when the file cannot be read.
std::string filePreview(const std::filesystem::path& file, int startRow);

}  // namespace kr::main::import
