/*
 * Reads a file in blocks, cuts it into lines and splits each line into cells that all share one
 * text buffer, with one index for where cells end and one for where rows begin. parseDelimitedFile
 * passes over the lines before the start row and sends each later one through appendDelimitedLine
 * into the table, while filePreview uses the same line reader but splits nothing. A row is
 * complete only when its last cell is closed before the row itself, because endRow takes its
 * boundary from the number of closed cells.
 */
#include "main/import/DelimitedFile.h"

#include <algorithm>
#include <fstream>

#include "shared/ImportText.h"

namespace kr::main::import {

namespace {

// Lines of a file as the old line input read them: a line ends at CR LF, LF or CR.
class LineReader {
 public:
  explicit LineReader(const std::filesystem::path& file) : in_(file, std::ios::binary) {}
  bool opened() const { return in_.is_open(); }
  bool failed() const { return in_.bad(); }

  // Returns false only when the input ends before a new line has begun. A last line without a line
  // break is therefore still delivered, and a file that ends in a line break gives no extra empty
  // line.
  bool next(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
      if (pos_ == end_ && !fill()) return any;
      // The flag outlives the call because the LF of a CR LF pair may be the first byte of the
      // next block. It is handled before `any` is set, so a file ending in CR LF does not yield
      // one more line.
      if (skipLineFeed_) {
        skipLineFeed_ = false;
        if (buffer_[pos_] == '\n' && ++pos_ == end_) continue;
      }
      any = true;
      const char* start = buffer_ + pos_;
      const char* stop = start;
      const char* last = buffer_ + end_;
      while (stop != last && *stop != '\n' && *stop != '\r') ++stop;
      line.append(start, stop);
      pos_ = static_cast<std::size_t>(stop - buffer_);
      // The block ended inside the line: what was found is already in `line`, and the next round
      // refills the buffer and goes on.
      if (stop == last) continue;
      ++pos_;
      if (*stop == '\r') skipLineFeed_ = true;
      return true;
    }
  }

 private:
  bool fill() {
    // A short last read puts the stream in a failed state but still delivers its bytes through
    // gcount, so the end shows up here one call later.
    if (!in_) return false;
    in_.read(buffer_, sizeof buffer_);
    end_ = static_cast<std::size_t>(in_.gcount());
    pos_ = 0;
    return end_ > 0;
  }

  std::ifstream in_;
  char buffer_[1 << 16];
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool skipLineFeed_ = false;
};

bool isAscii(std::string_view line) {
  for (const char c : line)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

int ParsedTable::cellCount(long row) const {
  // The row is not checked here; it must be within the table. The index holds one entry more than
  // there are rows, so r + 1 is valid for the last row too.
  const auto r = static_cast<std::size_t>(row);
  return static_cast<int>(rowFirstCell_[r + 1] - rowFirstCell_[r]);
}

std::string_view ParsedTable::cell(long row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= cellCount(row)) return {};
  const std::size_t c = rowFirstCell_[static_cast<std::size_t>(row)] + static_cast<std::size_t>(column);
  // Cells lie back to back without separators: with the text "abc" and the ends 1 and 3, cell 1 is
  // "bc". The view points into text_, so adding to the table can invalidate it.
  const std::size_t start = c == 0 ? 0 : cellEnds_[c - 1];
  return std::string_view(text_).substr(start, cellEnds_[c] - start);
}

bool ParsedTable::qualifierUnclosed(long row) const {
  return std::binary_search(unclosedRows_.begin(), unclosedRows_.end(), row);
}

void ParsedTable::endRow() {
  // Until the push below, the last index entry is the cell count at the end of the previous row,
  // so the difference is the size of the row being closed.
  const int cells = static_cast<int>(cellEnds_.size() - rowFirstCell_.back());
  if (cells > columns_) columns_ = cells;
  rowFirstCell_.push_back(cellEnds_.size());
}

// One pass over the line: characters go straight into the table's text, qualifiers are left
// out and delimiters outside qualified text end cells.
void ParsedTable::appendLine(std::string_view line, char delimiter, char qualifier) {
  const std::size_t start = text_.size();
  // The cells can never need more room than the line, so the text grows once here and is cut to
  // length at the end. `out` stays valid because nothing resizes text_ in between.
  text_.resize(start + line.size());
  char* out = text_.data();
  std::size_t end = start;
  bool inside = false;
  std::size_t opened = 0, endAtOpening = 0, cellsAtOpening = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (qualifier != 0 && c == qualifier) {
      // Remembers the state at each opening, so that the split can return to it if no closing
      // qualifier follows.
      if (!inside) {
        opened = i;
        endAtOpening = end;
        cellsAtOpening = cellEnds_.size();
      }
      inside = !inside;
    } else if (!inside && c == delimiter) {
      cellEnds_.push_back(end);
    } else {
      out[end++] = c;
    }
  }
  if (inside) {
    // Never closed: the qualifier stays a character and the rest splits as plain text.
    unclosedRows_.push_back(rowCount());
    // Cells before the last opening stay as they were split. With comma and double quote, `a,"b,c`
    // has opened = 2, endAtOpening = 1 and one closed cell; replaying from there gives a | "b | c.
    end = endAtOpening;
    cellEnds_.resize(cellsAtOpening);
    for (std::size_t i = opened; i < line.size(); ++i) {
      if (line[i] == delimiter)
        cellEnds_.push_back(end);
      else
        out[end++] = line[i];
    }
  }
  // Must come before endCell, which takes the text's size as the end of the last cell.
  text_.resize(end);
  endCell();
  endRow();
}

void appendDelimitedLine(ParsedTable& table, std::string_view line, char delimiter, char qualifier) {
  table.appendLine(line, delimiter, qualifier);
}

std::vector<std::string> splitDelimitedLine(std::string_view line, char delimiter, char qualifier) {
  ParsedTable table;
  appendDelimitedLine(table, line, delimiter, qualifier);
  std::vector<std::string> cells;
  // The cells are copied into strings because the views point into the local table.
  for (int c = 0; c < table.cellCount(0); ++c) cells.emplace_back(table.cell(0, c));
  return cells;
}

ParseResult parseDelimitedFile(const std::filesystem::path& file, const DelimitedFormat& format,
                               const PreviewLimit* previewLimit, const std::function<void(long row)>& progress) {
  ParseResult result;
  LineReader reader(file);
  // A directory can open as a stream on some platforms, so it is ruled out separately; `ok` is
  // still false here.
  if (!reader.opened() || std::filesystem::is_directory(file)) return result;
  const auto started = previewLimit ? previewLimit->now() : std::chrono::steady_clock::time_point();
  std::string line;
  std::string text;
  // Counting from 1 means start row 3 drops two lines. If the file ends first, the result is ok
  // with no rows.
  for (int skipped = 1; skipped < format.startRow && reader.next(line); ++skipped) {
  }
  ParsedTable& table = result.table;
  while (reader.next(line)) {
    // Tested before the row is added, so exactly kMostRows rows pass and only a further line
    // fails. The fresh result drops the rows read so far.
    if (table.rowCount() == kMostRows) return ParseResult{};
    if (isAscii(line)) {
      appendDelimitedLine(table, line, format.delimiter, format.qualifier);
    } else {
      text = shared::importLineText(line);
      appendDelimitedLine(table, text, format.delimiter, format.qualifier);
    }
    if (table.columnCount() > kMostColumns) return ParseResult{};
    if (progress) progress(table.rowCount());
    // Tested after the row is added, so even the shortest limit leaves one data row ahead of the
    // notice, which becomes a row with a single cell.
    if (previewLimit && previewLimit->now() - started > previewLimit->limit) {
      table.appendText(kPreviewCutText);
      table.endCell();
      table.endRow();
      result.cut = true;
      break;
    }
  }
  // A read error looks like the end of the file to the loop above; without this test a partly read
  // file would count as complete.
  if (reader.failed()) return ParseResult{};
  result.ok = true;
  return result;
}

std::string filePreview(const std::filesystem::path& file, int startRow) {
  LineReader reader(file);
  if (!reader.opened() || std::filesystem::is_directory(file)) return {};
  std::string preview;
  std::string line;
  for (int number = 1; number <= kPreviewLines && reader.next(line); ++number)
    if (number >= startRow) preview += shared::importLineText(line) + "\n";
  // Tries one line more just to learn whether the file goes on; a file of exactly 50 lines gets no
  // notice.
  if (reader.next(line)) preview += std::string(kPreviewLinesText) + "\n";
  return preview;
}

}  // namespace kr::main::import
