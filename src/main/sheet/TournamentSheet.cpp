/*
 * Ties three things together: the stored tournament records, the row codes in rows_ and the grid
 * on show. A fill builds the codes first and then writes each row from its record. Later changes
 * run a rule on the codes and call syncGrid, which repeats the row edits on the grid and rewrites
 * the rows whose code changed. Sorting goes the other way: the grid is sorted and the codes are
 * read back from it. Records are loaded into the shared player and team objects of data_, so most
 * steps here replace whichever record was in memory. A view must be set before rows are written.
 */
#include "main/sheet/TournamentSheet.h"

#include <cstdio>

#include "main/RosterGrid.h"
#include "main/TournamentPlayerFromRoster.h"
#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "pairings/TeeTimeGrid.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/Basic.h"
#include "reports/GridClass.h"

namespace kr::main {

using platform::GridRange;

namespace {

constexpr platform::GridColour kNotOnAnyTeamColour = 0x008000;  // green
constexpr platform::GridColour kTeamHeaderColour = 0xC0FFC0;    // light green
constexpr long kIconColumnWidth = 200;

// Column 0 of a row: a player's record as four digits, the other codes as they are.
std::string codeText(long code) {
  // Record 7 becomes "0007", while 0 and negative codes keep their plain form. syncGrid compares
  // this text with column 0, so a row must be labelled through this function or it would be
  // rewritten on each sync.
  if (code <= 0) return std::to_string(code);
  char text[24];
  std::snprintf(text, sizeof text, "%04ld", code);
  return text;
}

void styleHeaderRow(platform::GridModel& grid, long row, platform::GridColour back, platform::GridColour fore) {
  grid.applyStyle(GridRange::block(1, row, grid.MaxCols(), row), [=](platform::CellStyle& s) {
    s.type = platform::CellType::Edit;
    s.backColour = back;
    s.foreColour = fore;
    s.font.bold = true;
    s.setBorder(platform::kBorderLeft | platform::kBorderRight | platform::kBorderTop | platform::kBorderBottom,
                platform::BorderStyle::Solid, platform::kGridBlack);
  });
}

}  // namespace

TournamentSheet::TournamentSheet(model::DataContext& data, platform::GridModel& grid, model::GridSort& sort)
    : data_(data), grid_(grid), sort_(sort) {}

bool TournamentSheet::showTeams() const { return data_.tournament().ShowTeamsonSheet() != 0; }

// Without a view nothing is touched, not even the marks. Otherwise the marks, grid rows and codes
// are emptied and built anew, so the call also serves to refresh the sheet after a change of round
// or mode.
void TournamentSheet::fill(bool sort, SignUpMarks& signUpMarks, const Progress& progress) {
  if (!view_) return;
  model::TournamentClass& tournament = data_.tournament();
  model::PlayerClass& player = data_.player();
  const auto report = [&progress](long position, long range, const std::string& caption, int delay) {
    if (progress) progress(position, range, caption, delay);
  };
  signUpMarks.clearAll();
  const int lastColumn = view_->ColumnCount();
  const int round = tournament.ActiveRound();
  grid_.clearSelection();
  grid_.SetMaxRows(0);
  columns_ = findSheetColumns(*view_, lastColumn);
  rows_.clear();

  const bool teams = showTeams();
  if (teams) {
    const std::vector<int> order = teamOrder();
    const int teamSize = tournament.NumPlayersPerTeam();
    const long range = static_cast<long>(order.size());
    rows_.append(kNotOnAnyTeam);
    report(-1, range, "Loading...", 0);
    // The pass with l = 0 stands for team 0, the players on no team, who follow the "Not on any
    // team" row added above. Later passes take the teams in sorted order.
    for (std::size_t l = 0; l <= order.size(); ++l) {
      const int t = l == 0 ? 0 : order[l - 1];
      if (t > 0) {
        report(static_cast<long>(l), range, "", 0);
        rows_.append(teamHeaderCode(t));
      }
      const std::vector<long> players = player.tourIndexPlayersOnTeam(t, round);
      for (long record : players) rows_.append(record);
      // A team with 3 players and a team size of 4 gets one vacancy; a team at or over the size
      // gets none. Team 0 has no size to fill.
      for (int place = static_cast<int>(players.size()); t > 0 && place < teamSize; ++place)
        rows_.append(vacantCode(t));
    }
  } else {
    const long records = player.TourFileLength();
    report(-1, records, "Loading...", 3);
    for (long record = 1; record <= records; ++record) {
      report(record, records, "", 3);
      player.GetRecord(record, true);
      if (player.TourPlayerExists()) rows_.append(record);
    }
  }
  // Appending logs no edits, but clear() leaves edits from earlier rules in the log. They are
  // dropped here, or the next syncGrid would repeat them on the freshly sized grid.
  rows_.takeEdits();
  grid_.SetMaxRows(rows_.rows());
  for (long row = 1; row <= rows_.rows(); ++row) {
    writeRow(row);
    // writeRow has just loaded this player, so the golfer record can be read without another
    // GetRecord.
    if (rows_.code(row) > 0) signUpMarks.mark(player.TourRosterRecordPointer());
  }
  // Only the flat list is sorted by rows; in team mode a row sort would pull players away from
  // their headers, and the order comes from teamOrder instead.
  if (!teams && sort) sortByStoredKeys();

  for (int col = kFirstViewColumn; col <= lastColumn; ++col)
    grid_.SetColHidden(col, isLaterRoundColumn(view_->ColumnOrder(col), round));
  view_->EndListBuild(grid_);
  grid_.SetColWidth(1, teams ? kIconColumnWidth : 0);
  grid_.SetText(1, 0, " ");  // the drag column has no header (not its letter)
  report(0, 0, "", 0);
}

void TournamentSheet::fillTeamGrid(platform::GridModel& teamGrid) { pairings::loadTeeTimeTeams(data_, teamGrid); }

// Borrows the shared sorter for a temporary grid of teams, sorts it by the three stored team keys
// and reads the team numbers off from top to bottom.
std::vector<int> TournamentSheet::teamOrder() {
  model::TournamentClass& tournament = data_.tournament();
  platform::GridModel teamGrid;
  fillTeamGrid(teamGrid);
  model::GridSort& sort = sort_;
  sort.SetGridToSort(&teamGrid);
  sort.GridAutoSort(tournament.TeamSheetColumnSorted(1), tournament.TeamSheetColumnSortedHow(1),
                    tournament.TeamSheetColumnSorted(2), tournament.TeamSheetColumnSortedHow(2),
                    tournament.TeamSheetColumnSorted(3), tournament.TeamSheetColumnSortedHow(3));
  // The sorter must point back at the sheet's grid before teamGrid goes out of scope, or it would
  // keep a pointer to a dead grid.
  sort.SetGridToSort(&grid_);
  std::vector<int> order;
  for (long row = 1; row <= teamGrid.MaxRows(); ++row)
    order.push_back(static_cast<int>(teamGrid.Value(pairings::kTeamNumberColumn, row)));
  return order;
}

void TournamentSheet::sortByStoredKeys() {
  model::TournamentClass& tournament = data_.tournament();
  sort_.SetGridToSort(&grid_);
  sort_.GridAutoSort(tournament.SheetColumnSorted(1), tournament.SheetColumnSortedHow(1),
                     tournament.SheetColumnSorted(2), tournament.SheetColumnSortedHow(2),
                     tournament.SheetColumnSorted(3), tournament.SheetColumnSortedHow(3));
  // The sort moved grid rows only. Until the codes are read back, rows_ would name the wrong
  // player for a row.
  takeSortedRows();
}

std::vector<long> TournamentSheet::sortBy(long column, bool ascending) {
  sort_.SetGridToSort(&grid_);
  // The same column fills all three key places, so no stored key has a say in the order.
  sort_.GridAutoSort(column, ascending, column, ascending, column, ascending);
  takeSortedRows();
  std::vector<long> players;
  for (long row = 1; row <= rows_.rows(); ++row)
    if (sheetRowKind(rows_.code(row)) == SheetRowKind::Player) players.push_back(rows_.code(row));
  return players;
}

// Column 0 is the link back to the records: "0007" is read as 7. Replacing the whole SheetRows
// also empties its edit log, which suits a grid that already has the new order.
void TournamentSheet::takeSortedRows() {
  std::vector<long> sorted;
  for (long row = 1; row <= grid_.MaxRows(); ++row) sorted.push_back(static_cast<long>(grid_.Value(0, row)));
  rows_ = SheetRows(std::move(sorted));
}

// Loads the record that the row's code names and then writes the row, so the player or team in
// memory afterwards is this row's. Vacant and empty rows load nothing.
void TournamentSheet::writeRow(long row) {
  const long code = rows_.code(row);
  switch (sheetRowKind(code)) {
    case SheetRowKind::Player:
      data_.player().GetRecord(code, true);
      WritePlayerRow(row, code);
      break;
    case SheetRowKind::TeamHeader:
      data_.team().GetRecord(teamOfCode(code));
      WriteTeamRow(row, teamOfCode(code));
      break;
    case SheetRowKind::NotOnAnyTeam: writeNotOnAnyTeamRow(row); break;
    case SheetRowKind::Vacant:
    case SheetRowKind::Empty:
      grid_.ClearRange(GridRange::rows(row, row), false);
      grid_.SetText(0, row, codeText(code));
      // An empty place has nobody to lock: no check box.
      if (columns_.lock >= kFirstViewColumn)
        grid_.applyStyle(GridRange::cell(columns_.lock, row), [](platform::CellStyle& s) {
          s.type = platform::CellType::Edit;
          s.locked = true;
        });
      break;
  }
}

void TournamentSheet::WritePlayerRow(long row, long record) {
  grid_.ClearRange(GridRange::rows(row, row), false);
  grid_.SetText(0, row, codeText(record));
  grid_.applyStyle(GridRange::cell(1, row), [](platform::CellStyle& s) {
    s.type = platform::CellType::Button;
    s.buttonText = "::";
  });
  // BuildRowList is given no row number, so the active cell is put on this row before the call.
  grid_.SetActiveCell(kFirstViewColumn, row);
  view_->BuildRowList(grid_, kFirstViewColumn);
  // In team mode the view has just filled course, tee time and start hole for the player too; they
  // are blanked again because the team's header row shows them.
  if (!showTeams()) return;
  for (int col = kFirstViewColumn; col <= view_->ColumnCount(); ++col)
    if (isTeamRowOnlyColumn(view_->ColumnOrder(col))) grid_.SetText(col, row, "");
}

void TournamentSheet::WriteTeamRow(long row, int team) {
  model::TeamClass& teamRecord = data_.team();
  const int round = data_.tournament().ActiveRound();
  grid_.ClearRange(GridRange::rows(row, row), false);
  styleHeaderRow(grid_, row, kTeamHeaderColour, platform::kGridBlack);
  grid_.SetText(0, row, codeText(teamHeaderCode(team)));
  if (columns_.name >= kFirstViewColumn) grid_.SetText(columns_.name, row, teamRecord.TeamName());
  for (int col = kFirstViewColumn; col <= view_->ColumnCount(); ++col) {
    const std::string value = teamColumnValue(teamRecord, view_->ColumnOrder(col), round);
    // Empty values are skipped so that the team name written above survives: the name column's key
    // has no team reader and would otherwise clear it.
    if (!value.empty()) grid_.SetText(col, row, value);
  }
}

void TournamentSheet::writeTeamRows(std::initializer_list<int> teams) {
  for (long row = 1; row <= rows_.rows(); ++row)
    for (int team : teams)
      if (team > 0 && rows_.code(row) == teamHeaderCode(team)) writeRow(row);
}

void TournamentSheet::writeNotOnAnyTeamRow(long row) {
  grid_.ClearRange(GridRange::rows(row, row), false);
  styleHeaderRow(grid_, row, kNotOnAnyTeamColour, platform::kGridWhite);
  grid_.SetText(0, row, codeText(kNotOnAnyTeam));
  if (columns_.name >= kFirstViewColumn) grid_.SetText(columns_.name, row, "Not on any team");
}

// The edits must be repeated in their logged order, since each row number counts the edits before
// it. Erasing row 7 and inserting below row 6, for instance, deletes grid row 7 and then opens a
// new row 7. After that only rows whose label differs from their code are written. A player whose
// data changed under the same code is not redrawn here and needs writeRow.
void TournamentSheet::syncGrid() {
  for (const SheetRows::RowEdit& edit : rows_.takeEdits()) {
    if (edit.inserted) {
      grid_.InsertRows(edit.row, 1);
    } else {
      grid_.DeleteRows(edit.row, 1);
    }
  }
  for (long row = 1; row <= rows_.rows(); ++row)
    if (grid_.Text(0, row) != codeText(rows_.code(row))) writeRow(row);
}

// Without an active tournament nothing is saved. Otherwise the tournament record is saved even
// when the places are skipped because teams are hidden. Each player is loaded in turn, so a player
// edited in memory must be saved before this call.
void TournamentSheet::RenumberTeamPositions(bool evenWhenHidden) {
  model::DataContext& data = data_;
  if (data.program().ActiveTournament() <= 0) return;
  if (showTeams() || evenWhenHidden) {
    model::PlayerClass& player = data.player();
    for (const auto& [record, position] : teamPositions(rows_)) {
      player.GetRecord(record, true);
      player.SetTourTeamPositionIn(position);
      player.SaveRecord(record, true);
    }
  }
  data.tournament().SaveRecord();
}

void TournamentSheet::saveTournamentAndPositions() {
  // This save also covers the case of no active tournament, where RenumberTeamPositions returns
  // before reaching its own.
  data_.tournament().SaveRecord();
  RenumberTeamPositions(false);
}

void TournamentSheet::moveToRound(int round) {
  // The places must be stored while the old round is active, because the rows still show that
  // round. Neither the rows nor the grid are refilled here.
  RenumberTeamPositions(false);
  model::TournamentClass& tournament = data_.tournament();
  tournament.SetActiveRound(round);
  tournament.SaveRecord();
}

// The lookup leaves this player in memory in place of the one before.
int TournamentSheet::playerTeam(long record) {
  model::PlayerClass& player = data_.player();
  player.GetRecord(record, true);
  return player.TourTeamOn();
}

long TournamentSheet::newTournamentPlayer(long golfer, int team, long& recordHint) {
  const long record = addTournamentPlayer(data_.player(), golfer, data_.tournament().ActiveRound(), team, recordHint);
  recordHint = record + 1;
  return record;
}

long TournamentSheet::signUp(const std::vector<long>& golfers, long target, SignUpMarks& signUpMarks) {
  const auto team = [this](long record) { return playerTeam(record); };
  // The first golfer fills an empty row. On an empty sheet golfer one takes row 1, which then is a
  // player row, so golfer two is inserted below it on row 2, golfer three on row 3.
  bool fill = true;
  long recordHint = 1;
  for (long golfer : golfers) {
    if (rows_.rows() == 0) {
      rows_.append(0);
      // append logs no edit, so syncGrid would not add this row; the grid gets it by hand.
      grid_.SetMaxRows(1);
      target = 1;
    }
    target = std::clamp(target, 1L, rows_.rows());
    const SignUpTarget where = signUpTarget(rows_.code(target), team, fill);
    fill = where.fill;
    // The record has to exist before syncGrid, which loads it to write the new row.
    const long record = newTournamentPlayer(golfer, where.team, recordHint);
    signUpMarks.mark(golfer);
    target = placeSignUp(rows_, target, where, record).active;
    syncGrid();
  }
  return target;
}

long TournamentSheet::removePlayer(long row, SignUpMarks& signUpMarks) {
  const long record = rows_.code(row);
  if (sheetRowKind(record) != SheetRowKind::Player) return 0;
  model::PlayerClass& player = data_.player();
  player.GetRecord(record, true);
  // Team and golfer are read before the record is blanked; afterwards the player in memory no
  // longer holds them.
  const int team = player.TourTeamOn();
  const long golfer = player.TourRosterRecordPointer();
  player.TourBlankPlayerRecord();
  player.BlankPlayerRecord();
  player.SaveRecord(record, true);
  signUpMarks.unmark(golfer);
  removePlayerRow(rows_, row, team, data_.tournament().NumPlayersPerTeam(), showTeams());
  syncGrid();
  return golfer;
}

// Changes the stored record only; rows_ and the grid stay as they are. Place 1 holds until
// RenumberTeamPositions counts the sheet and overwrites it.
int TournamentSheet::movePlayerToTeam(long record, int team) {
  model::PlayerClass& player = data_.player();
  player.GetRecord(record, true);
  const int oldTeam = player.TourTeamOn();
  player.SetTourTeamOn(team);
  player.SetTourTeamPositionIn(1);
  player.SaveRecord(record, true);
  return oldTeam;
}

bool TournamentSheet::toggleLock(long record) {
  model::PlayerClass& player = data_.player();
  player.GetRecord(record, true);
  if (player.TourTeamOn() <= 0) return false;
  // The flag is read as a number, nonzero for locked, but set as the text "Y" or "N".
  player.SetTourLockFlag(player.TourLockFlag() != 0 ? "N" : "Y");
  player.SaveRecord(record, true);
  return true;
}

}  // namespace kr::main
