#pragma once
// The rules of the membership roster grid that need no window: the default roster view, the
// columns the grid looks for, which golfers a fill lists, and the type-ahead search.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/grid/GridModel.h"

namespace kr::model {
class PlayerClass;
}
namespace kr::reports {
class GridClass;
}

namespace kr::main {

inline constexpr const char* kRosterExtension = ".lm";
inline constexpr int kFirstViewColumn = 2;  // column 1 holds the drag icon, column 0 the record code
inline constexpr const char* kDefaultView = "..Default View..";
inline constexpr int kMaxSearchLength = 9;

struct DefaultRosterColumn {
  const char* key;
  std::int16_t width;
  const char* header;
};
inline constexpr DefaultRosterColumn kDefaultRosterColumns[] = {
    {"PrintFlag", 600, "Print?"},      {"IDNum", 500, "ID#"},
    {"LFName", 1800, "Golfer"},        {"RIndex", 625, "Index"},
    {"RHandicap", 625, "Hcp"},         {"InRosters", 1625, "In Roster"},
    {"HomePhone", 1200, "Home Phone"}, {"WorkPhone", 1200, "Work Phone"},
    {"Email", 2000, "Email"},
};

// A view whose name starts with "..Default View.." is never saved over.
bool isDefaultView(std::string_view name);
// Column 0 of a row: the golfer's record number as five digits ("00012").
std::string recordCode(long record);

// The columns of the loaded view the grid works with; 0 when the view has none.
struct RosterColumns {
  long name = 0;   // the last "LFName", "FLName" or "Lastname"
  long id = 0;     // the first "IDNum"
  long print = 0;  // the first "PrintFlag"
};
RosterColumns findRosterColumns(const reports::GridClass& view, int lastColumn);

// The sex list's choices.
enum class SexFilter { Both = 0, MenOnly = 1, LadiesOnly = 2 };

// Whether the golfer in the player buffer is listed: an existing record in the active roster
// (every roster when activeRoster is 0 or below, which the roster list shows as "Show ALL
// Rosters") that the sex list lets through.
bool passesRosterFilter(model::PlayerClass& player, int activeRoster, SexFilter sex);

// Keys that extend the type-ahead text: '0' to 'z' while it is shorter than kMaxSearchLength.
bool extendsSearch(int keyAscii, std::size_t searchLength);
// The next row after fromRow, wrapping round, whose name starts with the text (any case) or
// whose ID# equals its number; 0 when none.
long findRosterMatch(const platform::GridModel& grid, const RosterColumns& columns, std::string_view text,
                     long fromRow);

}  // namespace kr::main
