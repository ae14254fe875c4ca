/*
 * Copies the team records into a grid for editing and writes the edited rows back.
 * loadTeeTimeTeams() builds a separate grid and hands it over complete at the end. storeTeeTimes()
 * finds each team by the number in its row, not by the row's position, so a sorted grid still
 * saves to the right records. The locked flag on a name cell links the two: it is set while
 * loading and tells the store step to leave that name alone. Both move the shared team object from
 * record to record.
 */
#include "pairings/TeeTimeGrid.h"

#include <utility>

#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "pairings/TeeTimeFill.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"

namespace kr::pairings {

namespace {

using platform::CellStyle;
using platform::CellType;
using platform::GridRange;
using platform::HAlign;

constexpr long kColumns = 10;
constexpr platform::GridColour kReadOnlyBack = 0xF0F0F0;  // the menu bar's colour
constexpr const char* kPlayersLastNames = "[Player's Last Names]";

// One row of the column table. sortMark goes into the column's item data, where 0 means no special
// mark.
struct ColumnSpec {
  long col;
  long width;
  CellType type;
  long maxLength;
  bool readOnly;
  long sortMark;
};

// Team number and gross are whole-number cells, handicap and net numbers, the tee time a
// time of day: each sorts by its value.
constexpr ColumnSpec kColumnSpecs[] = {
    {kTeamNumberColumn, 700, CellType::Integer, 4, true, model::GridSort::kNumericMark},
    {kTeamNameColumn, 1200, CellType::Edit, 40, false, 0},
    {kTeeTimeColumn, 1200, CellType::Time, 8, false, model::GridSort::kTimeOfDayMark},
    {kHoleColumn, 800, CellType::Edit, 3, false, 0},
    {kCart1Column, 600, CellType::Edit, 10, false, 0},
    {kCart2Column, 600, CellType::Edit, 10, false, 0},
    {kTeamFlightColumn, 550, CellType::Edit, 1, false, 0},
    {kTeamHandicapColumn, 650, CellType::Edit, 10, true, model::GridSort::kNumericMark},
    {kTeamGrossColumn, 1100, CellType::Integer, 10, true, model::GridSort::kNumericMark},
    {kTeamNetColumn, 1000, CellType::Edit, 10, true, model::GridSort::kNumericMark},
};

// The lock does more than block typing: storeTeeTimes() reads it on the name column to decide
// whether the name is written.
void markReadOnly(CellStyle& s) {
  s.locked = true;
  s.backColour = kReadOnlyBack;
}

}  // namespace

double teeTimeIncrementShown(double stored) {
  // 8 / 1440 is about 0.00556 of a day. A stored increment of 0 or less is shown as this default.
  constexpr double kDefaultIncrement = 8.0 / (24 * 60);
  return stored > 0 ? stored : kDefaultIncrement;
}

// Active round 3 gives 2, while rounds 1 and 2 both give 1.
int teeTimeResultsRound(int activeRound) { return activeRound > 1 ? activeRound - 1 : 1; }

void loadTeeTimeTeams(model::DataContext& data, platform::GridModel& shown) {
  model::TournamentClass& tournament = data.tournament();
  model::TeamClass& team = data.team();
  const int teams = tournament.NumTeams();
  const int results = teeTimeResultsRound(tournament.ActiveRound());
  const std::string round = std::to_string(results);
  // With this setting the name cells are locked one by one below, although the column itself is
  // editable.
  const bool namesFromPlayers = tournament.TeamNamesMat() == kPlayersLastNames;

  platform::GridModel grid(kColumns, teams);
  grid.SetRowHeight(0, 500);
  for (long row = 1; row <= teams; ++row) grid.SetRowHeight(row, 250);
  grid.SetColWidth(0, 0);
  grid.SetColHidden(0, true);
  const char* headers[] = {"Team #", "Team Name", "Tee Time\n(hh:mm a/p)", "Hole\n(##A/B)", "Cart 1", "Cart 2",
                           "Flight", "Hcp"};
  // Only the first eight headers are fixed text; the gross and net headers name the results round
  // and are set separately.
  for (long col = 1; col <= 8; ++col) grid.SetText(col, 0, headers[col - 1]);
  grid.SetText(kTeamGrossColumn, 0, "Gross (Rnd " + round + ")");
  grid.SetText(kTeamNetColumn, 0, "Net (Rnd " + round + ")");
  for (const ColumnSpec& spec : kColumnSpecs) {
    grid.SetColWidth(spec.col, spec.width);
    grid.SetColItemData(spec.col, spec.sortMark);
    grid.applyStyle(GridRange::cols(spec.col, spec.col), [&spec](CellStyle& s) {
      s.type = spec.type;
      s.hAlign = spec.col == kTeamNameColumn ? HAlign::Left : HAlign::Centre;
      s.maxEditLen = spec.maxLength;
      s.time24Hour = false;
      if (spec.readOnly) markReadOnly(s);
    });
  }

  for (int t = 1; t <= teams; ++t) {
    team.GetRecord(t);
    grid.SetText(kTeamNumberColumn, t, std::to_string(t));
    grid.SetText(kTeamNameColumn, t, team.TeamName());
    grid.SetText(kTeeTimeColumn, t, team.TeeTimeHHMMAMPM());
    grid.SetText(kHoleColumn, t, team.TeeStartHole());
    grid.SetText(kCart1Column, t, team.Cart1());
    grid.SetText(kCart2Column, t, team.Cart2());
    // One upper-case letter is kept to match the column's edit length of 1, so "b2" shows as "B".
    grid.SetText(kTeamFlightColumn, t, platform::UCase(platform::Left(team.Flight(), 1)));
    grid.SetText(kTeamHandicapColumn, t, team.Handicap(results));
    grid.SetText(kTeamGrossColumn, t, std::to_string(team.ScoreGross(21, results)));
    grid.SetText(kTeamNetColumn, t, platform::CStr(team.ScoreNet(21, results)));
    if (namesFromPlayers) grid.applyStyle(GridRange::cell(kTeamNameColumn, t), markReadOnly);
  }
  grid.SetActiveCell(kTeamNameColumn, 1);
  // Until this point the caller's grid is untouched, so it goes from the old contents to the new
  // in one step.
  shown.assignContents(std::move(grid));
}

void storeTeeTimes(model::DataContext& data, const platform::GridModel& grid, const TeeTimeSettings& settings) {
  model::TeamClass& team = data.team();
  for (long row = 1; row <= grid.MaxRows(); ++row) {
    const long n = static_cast<long>(grid.Value(kTeamNumberColumn, row));
    // A row whose number finds no team record is skipped, and the remaining rows are still stored.
    if (!team.GetRecord(static_cast<double>(n))) continue;
    if (!grid.style(kTeamNameColumn, row).locked) team.SetTeamName(grid.Text(kTeamNameColumn, row));
    team.SetTeeTimeValue(grid.Text(kTeeTimeColumn, row));
    team.SetTeeStartHole(grid.Text(kHoleColumn, row));
    team.SetCart1(grid.Text(kCart1Column, row));
    team.SetCart2(grid.Text(kCart2Column, row));
    team.SetFlight(grid.Text(kTeamFlightColumn, row));
    // The record is saved before the next GetRecord() moves the shared team object to another
    // team.
    team.SaveRecord(n);
  }
  model::TournamentClass& tournament = data.tournament();
  // Saving comes before the reread, so that values already set on the shared tournament object are
  // in the record when GetRecord() fetches it.
  tournament.SaveRecord();
  tournament.GetRecord();
  // Shotgun is stored as -1, the Basic value for True.
  tournament.SetTeeTimeStartOption(settings.shotgun ? -1 : 0);
  // The box texts are corrected again here, so "75" minutes is stored as 59. Two zero boxes store
  // 0, which teeTimeIncrementShown() turns into 8 minutes.
  tournament.SetTeeTimeInc(teeTimeIncrement(minuteSecondText(settings.minutes), minuteSecondText(settings.seconds)));
  tournament.SetTeeTimeIncEveryXTeams(teamsPerStepValue(settings.teamsPerStep));
  tournament.SaveRecord();
}

}  // namespace kr::pairings
