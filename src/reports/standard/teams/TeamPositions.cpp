/*
 * Turns the sort grid's rows into standings positions. teamPassKeysOf copies each listed team's
 * number, flight and three keys, and rankTeamPasses sorts those copies once per pass in a scratch
 * grid and files the resulting positions by team number. The source grid is only read, so its row
 * order survives the ranking.
 */
#include "reports/standard/teams/TeamPositions.h"

#include <algorithm>

#include "model/GridSort.h"
#include "platform/runtime/Basic.h"

namespace kr::reports {

namespace {
constexpr long kTeamCol = 0, kFlightCol = 1, kKeyCol = 2;
constexpr long kByFlightStyle = 11, kWholeFieldStyle = 1;
}  // namespace

std::int16_t TeamPositionTable::at(long team, int pass) const {
  // Slot 0 of the table is never used, as team numbers start at 1. A number or pass out of range
  // reads as 0, the same as an unranked team.
  if (team < 1 || team > teams() || pass < 1 || pass > 3) return 0;
  return positions_[static_cast<std::size_t>(team)][static_cast<std::size_t>(pass - 1)];
}

void TeamPositionTable::set(long team, int pass, std::int16_t position) {
  if (team < 1 || team > teams() || pass < 1 || pass > 3) return;
  positions_[static_cast<std::size_t>(team)][static_cast<std::size_t>(pass - 1)] = position;
}

TeamPositionTable rankTeamPasses(const std::vector<TeamPassKeys>& rows, const TeamPassRules& rules, long teams) {
  TeamPositionTable table(teams);
  const long count = static_cast<long>(rows.size());
  if (count == 0) return table;
  model::GridSort sorter;
  for (int pass = 1; pass <= 3; ++pass) {
    // Each pass starts from a fresh grid in the original order, with one extra row for the
    // headings, so team i of the list sits in row i + 2.
    platform::GridModel grid(3, count + 1);
    grid.SetRowsFrozen(1);
    grid.SetText(kFlightCol, 1, "Flight");
    grid.SetText(kKeyCol, 1, "Key");
    grid.SetColItemData(kKeyCol, rules.keyMarks[static_cast<std::size_t>(pass - 1)]);
    for (long i = 0; i < count; ++i) {
      const TeamPassKeys& row = rows[static_cast<std::size_t>(i)];
      grid.SetText(kTeamCol, i + 2, std::to_string(row.team));
      grid.SetText(kFlightCol, i + 2, row.flight);
      grid.SetText(kKeyCol, i + 2, row.keys[static_cast<std::size_t>(pass - 1)]);
    }
    sorter.SetGridToSort(&grid);
    const bool asc = rules.ascending;
    // The sorter takes three keys; the pass key is repeated to fill the places left over.
    if (rules.byFlight) {
      sorter.GridAutoSort(kFlightCol, asc, kKeyCol, asc, kKeyCol, asc);
    } else {
      sorter.GridAutoSort(kKeyCol, asc, kKeyCol, asc, kKeyCol, asc);
    }
    sorter.CalculatePositions(2, count + 1, rules.byFlight ? kByFlightStyle : kWholeFieldStyle);
    for (long j = 1; j <= count; ++j) {
      // Sorting has moved the rows, so the team number is read back from the row to know whose
      // position this is.
      const long team = static_cast<long>(platform::Val(grid.Text(kTeamCol, j + 1)));
      table.set(team, pass, static_cast<std::int16_t>(sorter.position(j, rules.positionOption)));
    }
  }
  // The scratch grids lived only inside the loop, so the sorter must not keep pointing at the last
  // one.
  sorter.SetGridToSort(nullptr);
  return table;
}

std::vector<TeamPassKeys> teamPassKeysOf(const platform::GridModel& sortGrid, long flightCol,
                                         const std::array<long, 3>& passCols, long lastRow) {
  std::vector<TeamPassKeys> rows;
  // Row 1 holds headings. A lastRow below 2 gives an empty list, and rankTeamPasses then leaves
  // every position 0.
  for (long row = 2; row <= std::min(lastRow, sortGrid.MaxRows()); ++row) {
    TeamPassKeys keys;
    keys.team = static_cast<long>(platform::Val(sortGrid.Text(0, row)));
    keys.flight = sortGrid.Text(flightCol, row);
    for (std::size_t p = 0; p < 3; ++p) keys.keys[p] = sortGrid.Text(passCols[p], row);
    rows.push_back(std::move(keys));
  }
  return rows;
}

}  // namespace kr::reports
