#pragma once
// The tournament sheet's work without a window: fills the sheet's grid from the tournament
// in team mode or as a flat list, writes player, team and "Not on any team" rows through the
// loaded sheet view, signs golfers up, takes players off the tournament, moves and locks them on
// their teams, stores the players' places on their teams and moves between rounds. The rows follow SheetRows; the grid
// mirrors them.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "main/sheet/SheetColumns.h"
#include "main/sheet/SheetRows.h"
#include "main/sheet/SignUpMarks.h"

namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model
namespace kr::platform {
class GridModel;
}
namespace kr::reports {
class GridClass;
}

namespace kr::main {

class TournamentSheet {
 public:
  // Progress of a fill: position, range, caption and delay in seconds, as the progress control takes them.
  using Progress = std::function<void(long position, long range, const std::string& caption, int delay)>;

  TournamentSheet(model::DataContext& data, platform::GridModel& grid, model::GridSort& sort);

  void setView(reports::GridClass* view) { view_ = view; }
  SheetRows& rows() { return rows_; }
  const SheetColumns& columns() const { return columns_; }
  bool showTeams() const;

  // Fills the grid; the sign-up marks end set for the players listed.
  void fill(bool sort, SignUpMarks& signUpMarks, const Progress& progress = {});
  void writeRow(long row);
  void WritePlayerRow(long row, long record);  // the tournament player in memory
  void WriteTeamRow(long row, int team);       // the team in memory
  // Rewrites the header rows of these teams (their sums follow their players).
  void writeTeamRows(std::initializer_list<int> teams);
  // Brings the grid in line with the rows after a rule changed them.
  void syncGrid();
  void sortByStoredKeys();
  // Sorts the flat list by one column (as all three keys); its player records in the new order.
  std::vector<long> sortBy(long column, bool ascending);
  // The teams' grid the team order comes from: the tee-time window's grid of teams.
  void fillTeamGrid(platform::GridModel& teamGrid);
  void RenumberTeamPositions(bool evenWhenHidden);
  // After a tool that may have changed the tournament record in memory: the record saved, then
  // the team places stored.
  void saveTournamentAndPositions();
  // Makes `round` the active round; the team places of the round left are stored first and the
  // tournament record is saved.
  void moveToRound(int round);
  int playerTeam(long record);

  // Signs the golfers up onto the row target, in order; returns the row that ends active.
  long signUp(const std::vector<long>& golfers, long target, SignUpMarks& signUpMarks);
  // Takes the player of a player row off the tournament: its record blanked and saved, its
  // golfer no longer marked, its row gone (a team shown short of players keeps a vacant place
  // there). Returns the golfer record the player came from.
  long removePlayer(long row, SignUpMarks& signUpMarks);
  // Puts tournament player `record` on `team` in the first place and saves it; returns the team
  // it was on.
  int movePlayerToTeam(long record, int team);
  // Turns the lock of tournament player `record` over and saves it; false, and nothing changed,
  // when the player is on no team.
  bool toggleLock(long record);

 private:
  std::vector<int> teamOrder();
  // The rows follow the grid after a sort.
  void takeSortedRows();
  void writeNotOnAnyTeamRow(long row);
  // A new tournament player from golfer record golfer on the team, saved in the first free
  // record from recordHint on; the hint moves past it.
  long newTournamentPlayer(long golfer, int team, long& recordHint);

  model::DataContext& data_;
  platform::GridModel& grid_;
  model::GridSort& sort_;
  reports::GridClass* view_ = nullptr;
  SheetRows rows_;
  SheetColumns columns_;
};

}  // namespace kr::main
