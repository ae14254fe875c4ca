/*
 * Keeps the favourites in memory as sorted finder rows and converts them to and from the quoted,
 * tab-separated text of their file. Loading goes from bytes to UTF-8, lines, fields and rows, and
 * then refreshes the layout rows from their layout files; saving reverses the conversion. Changes
 * stay in memory until save is called. Colours are not stored but worked out again from the group
 * key.
 */
#include "reports/finder/FavoriteReports.h"

#include <algorithm>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"

namespace kr::reports {

namespace fs = std::filesystem;

namespace {

// Tabs and line breaks would split the field or the row on reading, so they become blanks, and a
// CR LF pair becomes a single one. The text a"b is written as "a""b".
std::string quotedField(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      out += "\"\"";
    } else if (c == '\t' || c == '\n') {
      out += ' ';
    } else if (c == '\r') {
      out += ' ';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string unquotedField(std::string_view field) {
  if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::string(field);
  std::string out;
  for (std::size_t i = 1; i + 1 < field.size(); ++i) {
    out += field[i];
    // Skips the second quote of a doubled pair. The bound keeps the closing quote of the field
    // from being taken for that second quote.
    if (field[i] == '"' && field[i + 1] == '"' && i + 2 < field.size()) ++i;
  }
  return out;
}

// The favourites of a file's text; empty when the text is damaged.
std::optional<std::vector<FinderRow>> parseFavorites(const std::string& bytes) {
  if (bytes.find('\0') != std::string::npos) return std::nullopt;
  std::vector<FinderRow> rows;
  for (const std::string& line : textLines(platform::Cp1252ToUtf8(bytes))) {
    if (platform::Trim(line).empty()) continue;
    const std::vector<std::string_view> fields = tabFields(line);
    // A shorter line is accepted and leaves its remaining columns empty; a longer one condemns the
    // whole file, not just the line.
    if (static_cast<int>(fields.size()) > kFavoriteFields) return std::nullopt;
    FinderRow row;
    std::transform(fields.begin(), fields.end(), row.cols.begin(), unquotedField);
    row.colour = favoriteColour(row.groupKey());
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void FavoriteReports::load(const fs::path& dataFolder) {
  rows_.clear();
  const fs::path file = platform::resolveInFolder(dataFolder, kFavoritesFile);
  std::error_code error;
  // A missing file is the normal state before the first save, so nothing is put aside.
  if (!fs::exists(file, error)) return;
  const auto bytes = shared::ReadWholeFile(file);
  const auto parsed = bytes ? parseFavorites(*bytes) : std::nullopt;
  if (!parsed) {
    shared::keepDamagedAside(file);
    return;
  }
  for (FinderRow row : *parsed) {
    if (!platform::EqualsText(platform::Left(row.groupKey(), 8), "Standard")) {
      const auto description = layoutDescription(dataFolder, row.code());
      // The favourite is dropped from memory here; its line stays in the file until the next save.
      if (!description) continue;
      row.cols[3] = *description;
    }
    rows_.push_back(std::move(row));
  }
  sort();
}

bool FavoriteReports::save(const fs::path& dataFolder) const {
  return platform::writeFileAtomically(platform::resolveInFolder(dataFolder, kFavoritesFile),
                                       platform::Utf8ToCp1252(toText(rows_)));
}

std::string FavoriteReports::toText(const std::vector<FinderRow>& rows) {
  std::string text;
  for (const FinderRow& row : rows) {
    // The columns from 12 on are not written, so they are empty after the next load.
    for (int i = 0; i < kFavoriteFields; ++i) {
      if (i > 0) text += '\t';
      text += quotedField(row.cols[static_cast<std::size_t>(i)]);
    }
    text += "\r\n";
  }
  return text;
}

bool FavoriteReports::contains(std::string_view code) const {
  return std::any_of(rows_.begin(), rows_.end(),
                     [code](const FinderRow& row) { return platform::EqualsText(row.code(), code); });
}

bool FavoriteReports::add(const FinderRow& row) {
  if (contains(row.code())) return false;
  FinderRow favourite = row;
  favourite.colour = favoriteColour(favourite.groupKey());
  favourite.heading = false;
  rows_.push_back(std::move(favourite));
  sort();
  return true;
}

// The index is a position in rows() as it stands now; add and sort can move rows, so an index
// taken earlier may mean another favourite. An index past the end is ignored.
void FavoriteReports::remove(std::size_t index) {
  if (index < rows_.size()) rows_.erase(rows_.begin() + static_cast<long>(index));
}

void FavoriteReports::sort() { std::stable_sort(rows_.begin(), rows_.end(), finderRowBefore); }

}  // namespace kr::reports
