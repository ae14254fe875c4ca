/*
 * Builds and reshapes one grid in which each stored trial takes three columns. A first pass reads
 * the whole player file once per trial and keeps only record numbers by team; a second pass loads
 * those records again to write the cells and add up the handicaps. Both passes move the record
 * position of the shared player object. Nothing about the layout is stored: hiding columns and
 * matching widths find their cells by arithmetic alone, so a change to the row or column scheme
 * must be made in every function here.
 */
#include "pairings/teams/TrialsSheet.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"

namespace kr::pairings {

namespace {

constexpr platform::GridColour kTeamRowColour = 0xC0FFC0;
constexpr long kFirstTeamRow = 4;
constexpr long kHeaderRowHeight = 350;
constexpr long kHeaderColWidth = 1200;
constexpr long kRowAboveTeamHeight = 400;
constexpr long kLastPlaceHeight = 450;

using TeamPlaces = std::array<long, kTrialPlaces>;

// Record numbers of the players of each team (0..T) in one trial, in record order.
std::vector<TeamPlaces> trialTeams(model::PlayerClass& player, int trial, int teams) {
  // Record numbers start at 1, so 0 can mark a free place. Index 0 holds the players on team 0,
  // hence teams + 1 entries.
  std::vector<TeamPlaces> places(static_cast<std::size_t>(teams + 1), TeamPlaces{});
  const long records = player.TourFileLength();
  for (long record = 1; record <= records; ++record) {
    if (!player.GetRecord(record, true) || !player.TourPlayerExists()) continue;
    const int team = player.TourTeamOnInTrial(trial);
    // A stored team number may lie above the present number of teams; without this test it would
    // index past the vector.
    if (team < 0 || team > teams) continue;
    TeamPlaces& team_places = places[static_cast<std::size_t>(team)];
    // Takes the first free place. Once all eight are filled, find returns end and the player is
    // dropped.
    const auto free = std::find(team_places.begin(), team_places.end(), 0L);
    if (free != team_places.end()) *free = record;
  }
  return places;
}

void fitColumn(platform::GridModel& grid, long col) { grid.SetColWidth(col, grid.widestText(col) + 120); }

// `col` is the trial's first column. The left line goes on it and the right line two columns on,
// from row 1 down, leaving the header row unframed.
void frameTrial(platform::GridModel& grid, long col, long lastRow) {
  grid.applyStyle(platform::GridRange{col, 1, col, lastRow}, [](platform::CellStyle& s) {
    s.setBorder(platform::kBorderLeft, platform::BorderStyle::Solid, platform::kGridBlack);
  });
  grid.applyStyle(platform::GridRange{col + 2, 1, col + 2, lastRow}, [](platform::CellStyle& s) {
    s.setBorder(platform::kBorderRight, platform::BorderStyle::Solid, platform::kGridBlack);
  });
}

}  // namespace

std::string FormatTrialHcp(double value, int decimals) {
  // The part after the semicolon formats negative values, which is how the sign turns into "+": -3
  // shows as "+3". The small addend pushes halves upwards, so with 0 decimals 2.5 gives "3" and
  // -2.5 gives "+2".
  return platform::Format(value + 0.00001, decimals == 2 ? "0.00;+0.00" : "0;+0");
}

bool buildTrialsSheet(model::DataContext& data, platform::GridModel& grid,
                      const std::function<void(long, long)>& progress) {
  model::TournamentClass& tournament = data.tournament();
  model::PlayerClass& player = data.player();
  const int trials = tournament.NumTrials();
  // Leaves before the grid is touched, so a sheet built earlier stays as it was.
  if (trials <= 0) return false;
  // The upper bound keeps l - 1 inside the fixed TeamPlaces array below.
  const int perTeam = std::clamp(tournament.NumPlayersPerTeam(), 1, kTrialPlaces);
  const int teams = std::max(0, tournament.NumTeams());
  const int decimals = tournament.HandicapDecimalPlaces();
  const long range = 2L * trials;

  std::vector<std::vector<TeamPlaces>> table;
  for (int i = 1; i <= trials; ++i) {
    // The first pass reports 1 to `trials` and the second carries on from trials + 1 to 2 x
    // trials.
    if (progress) progress(i, range);
    table.push_back(trialTeams(player, i, teams));
  }

  // A generous working size, cut back to the used cells at the end. Each team needs perTeam + 1
  // rows: 20 teams of 4 need 100 from row 4 on, so the minimum of 1000 applies.
  const long rows = std::max(1000L, kFirstTeamRow + static_cast<long>(teams) * (perTeam + 1));
  grid.SetMaxRows(0);
  grid.SetMaxCols(0);
  grid.SetMaxRows(rows);
  grid.SetMaxCols(std::max(100L, 3L * trials));
  grid.SetRowHeight(0, kHeaderRowHeight);
  grid.SetColWidth(0, kHeaderColWidth);
  grid.SetText(0, 1, "Spread");
  grid.SetText(0, 2, "High");
  grid.SetText(0, 3, "Low");

  // Starts at 3 so that the spread, high and low rows survive when there are no teams.
  long lastRow = 3;
  for (int i = 1; i <= trials; ++i) {
    if (progress) progress(trials + i, range);
    const long c = 3L * i - 2;
    long row = kFirstTeamRow;
    float high = 0, low = 0;
    for (int k = 1; k <= teams; ++k) {
      float total = 0;
      const TeamPlaces& places = table[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k)];
      for (int l = 1; l <= perTeam; ++l) {
        // The team's label and styling are the same for every trial, so writing them again for
        // each one changes nothing. Row - 1 is the total row of the team before, or row 3 for team
        // 1.
        if (l == 1) {
          grid.applyStyle(platform::GridRange{0, row, grid.MaxCols(), row}, [](platform::CellStyle& s) {
            s.backColour = kTeamRowColour;
            s.setBorder(platform::kBorderTop, platform::BorderStyle::Solid, platform::kGridBlack);
          });
          grid.SetText(0, row, std::to_string(perTeam) + "-some");
          grid.SetText(0, row + 1, "#" + std::to_string(k));
          grid.SetRowHeight(row - 1, kRowAboveTeamHeight);
        }
        if (l == perTeam) grid.SetRowHeight(row, kLastPlaceHeight);
        // An empty place writes no cells, but the row still advances, which keeps the teams level
        // across the trials.
        const long record = places[static_cast<std::size_t>(l - 1)];
        if (record != 0 && player.GetRecord(record, true)) {
          grid.SetText(c, row, player.IDNum());
          grid.SetText(c + 1, row, player.NameLF());
          grid.SetText(c + 2, row, " " + player.TourHandicap());
          total += static_cast<float>(platform::Val(player.TourHandicapValue()));
        }
        ++row;
      }
      grid.SetText(c + 2, row, " " + FormatTrialHcp(total, decimals));
      ++row;
      // Team 1 sets both limits, because totals can all be negative: -4 and -2 must give high -2,
      // low -4 and spread 2, not a high of 0.
      if (k == 1 || total > high) high = total;
      if (k == 1 || total < low) low = total;
    }
    lastRow = std::max(lastRow, row - 1);
    grid.SetText(c, 0, std::to_string(i));
    grid.SetText(c + 1, 0, "Trial #" + std::to_string(i));
    grid.SetText(c + 2, 0, " ");
    grid.SetText(c + 2, 1, " " + FormatTrialHcp(high - low, decimals));
    grid.SetText(c + 2, 2, " " + FormatTrialHcp(high, decimals));
    grid.SetText(c + 2, 3, " " + FormatTrialHcp(low, decimals));
    // Widths depend on the widest text, so they are fitted once the trial's cells are all written.
    for (long col = c; col <= c + 2; ++col) fitColumn(grid, col);
  }
  grid.SetMaxRows(lastRow);
  grid.SetMaxCols(3L * trials);
  // Header cells without a caption stay blank rather than numbered.
  for (long row = 1; row <= lastRow; ++row)
    if (grid.Text(0, row).empty()) grid.SetText(0, row, " ");
  for (int i = 1; i <= trials; ++i) frameTrial(grid, 3L * i - 2, lastRow);
  return true;
}

void hideTrialColumns(platform::GridModel& grid, TrialColumn kind, bool hidden, int perTeam) {
  const long first = static_cast<long>(kind) + 1;
  for (long col = first; col <= grid.MaxCols(); col += 3) {
    grid.SetColHidden(col, hidden);
    if (!hidden) fitColumn(grid, col);
  }
  if (kind != TrialColumn::Handicaps) return;
  // With the handicaps hidden, the name column closes each trial's frame.
  const platform::GridColour line = hidden ? platform::kGridBlack : platform::kGridWhite;
  // Name columns are 2, 5, 8 and so on. Showing the handicaps again paints this inner line white.
  for (long col = static_cast<long>(TrialColumn::Names) + 1; col <= grid.MaxCols(); col += 3)
    grid.applyStyle(platform::GridRange{col, 1, col, grid.MaxRows()}, [line](platform::CellStyle& s) {
      s.setBorder(platform::kBorderRight, platform::BorderStyle::Solid, line);
    });
  for (long row = 1; row <= 3 && row <= grid.MaxRows(); ++row) grid.SetRowHidden(row, hidden);
  // Total rows repeat every perTeam + 1 rows: with 4 per team they are 8, 13, 18. `perTeam` must
  // be the clamped count the sheet was built with, or player rows are hidden instead.
  for (long row = perTeam + kFirstTeamRow; row <= grid.MaxRows(); row += perTeam + 1) grid.SetRowHidden(row, hidden);
}

void matchTrialColumnWidths(platform::GridModel& grid, long col) {
  if (col < 1) return;
  const long width = grid.ColWidth(col);
  // Finds the first column of the same kind: column 8 gives 2, then 5, 8, 11 and so on. Column 0,
  // the row headers, has no kind and was turned away above.
  for (long other = (col - 1) % 3 + 1; other <= grid.MaxCols(); other += 3)
    if (other != col) grid.SetColWidth(other, width);
}

}  // namespace kr::pairings
