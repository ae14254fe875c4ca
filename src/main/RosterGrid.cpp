/*
 * Holds the roster grid's rules as functions without state of their own: the caller passes in the
 * view, player buffer or grid and keeps the results. The column numbers from findRosterColumns
 * feed findRosterMatch, so they must be looked up again when the view changes.
 */
#include "main/RosterGrid.h"

#include <cstdio>

#include "model/PlayerClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/GridClass.h"

namespace kr::main {

namespace {

bool startsWithText(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && platform::UCase(text.substr(0, prefix.size())) == platform::UCase(prefix);
}

}  // namespace

bool isDefaultView(std::string_view name) { return name.substr(0, 16) == kDefaultView; }

std::string recordCode(long record) {
  char text[24];
  std::snprintf(text, sizeof text, "%05ld", record);
  return text;
}

// Later name columns replace earlier ones, while the first ID and print columns are kept.
RosterColumns findRosterColumns(const reports::GridClass& view, int lastColumn) {
  RosterColumns columns;
  for (int col = kFirstViewColumn; col <= lastColumn; ++col) {
    const std::string key = view.ColumnOrder(col);
    if (key == "LFName" || key == "FLName" || key == "Lastname") columns.name = col;
    if (key == "IDNum" && columns.id == 0) columns.id = col;
    if (key == "PrintFlag" && columns.print == 0) columns.print = col;
  }
  return columns;
}

bool passesRosterFilter(model::PlayerClass& player, int activeRoster, SexFilter sex) {
  if (!player.PlayerExists()) return false;
  if (activeRoster > 0 && player.Rosters(1) != activeRoster && player.Rosters(2) != activeRoster &&
      player.Rosters(3) != activeRoster)
    return false;
  // Only the opposite letter is shut out, so a blank sex passes every choice.
  const std::string playerSex = platform::UCase(player.Sex());
  if (sex == SexFilter::MenOnly && playerSex == "F") return false;
  if (sex == SexFilter::LadiesOnly && playerSex == "M") return false;
  return true;
}

bool extendsSearch(int keyAscii, std::size_t searchLength) {
  // The range also takes in the signs between digits and letters, such as ':' and '@', but not the
  // space.
  return keyAscii >= '0' && keyAscii <= 'z' && searchLength < static_cast<std::size_t>(kMaxSearchLength);
}

long findRosterMatch(const platform::GridModel& grid, const RosterColumns& columns, std::string_view text,
                     long fromRow) {
  const long rows = grid.MaxRows();
  if (rows < 1 || (columns.name == 0 && columns.id == 0)) return 0;
  const double number = platform::Val(text);
  long row = fromRow;
  for (long tested = 0; tested < rows; ++tested) {
    // Steps first, so fromRow itself is tested last: 3 rows from row 3 are tried as 1, 2, 3. A
    // fromRow past the end wraps to 1.
    row = row >= rows ? 1 : row + 1;
    const bool nameMatch = columns.name > 0 && startsWithText(grid.Text(columns.name, row), text);
    const bool idMatch = columns.id > 0 && number > 0 && grid.Value(columns.id, row) == number;
    if (nameMatch || idMatch) return row;
  }
  return 0;
}

}  // namespace kr::main
