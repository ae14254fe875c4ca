// The sheet's editor commands: "Tournament Info" of the selected players, the roster info of
// the active player and "Team Information" of the active team.
#include <QPushButton>

#include "main/ProgramValues.h"
#include "main/ui/MGolfer.h"
#include "main/ui/SheetPane.h"
#include "main/ui/TGolfer.h"
#include "main/ui/TTeam.h"
#include "model/PlayerClass.h"
#include "platform/ui/GridView.h"

namespace kr::main {

bool SheetPane::buttonShown(const QPushButton* button) const { return button->isVisibleTo(window_); }

// Runs the player editor on the selected player rows, then acts on the action it reports. The
// editor saves through the shared data context, so this method only has to bring the sheet up to
// date. After "Cancel" no branch matches and the sheet stays as it was.
void SheetPane::EditTPlayer_Click() {
  const long active = tGrid_.ActiveRow();
  const std::vector<long> selected = tGrid_.selectedRows();
  if (!buttonShown(EditTPlayer) || active < 1 || selected.empty()) return;
  std::vector<long> playerRows;
  // Only codes above zero are record numbers of players. Other rows in the selection, such as team
  // headers, are dropped, and if nothing remains the editor is not opened.
  for (long row : selected)
    if (rows().code(row) > 0) playerRows.push_back(row);
  if (playerRows.empty()) return;

  model::PlayerClass& player = program_.data->player();
  ui::TGolfer editor(*program_.data, window_);
  editor.SetNumberofPlayersSelected(static_cast<long>(playerRows.size()));
  // The editor counts its players from 1, so playerRows[0] goes into slot 1.
  for (std::size_t i = 0; i < playerRows.size(); ++i)
    editor.SetGolferRecordPt(static_cast<long>(i + 1), static_cast<std::int16_t>(rows().code(playerRows[i])));
  editor.exec();
  const std::string& action = editor.Action();
  if (action == "ScoreCard") {
    if (ScoreCardButton->isEnabled()) ScoreCardButton->click();
  } else if (action == "RosterInfo") {
    editRosterInfo(active, rows().code(playerRows.back()));
    MoveToNextPlayerRow(active);
  } else if (action == "OK") {
    // A team change moves players between rows, so the row numbers gathered above no longer hold.
    // The whole sheet is renumbered and refilled, and the return keeps the loop below from writing
    // to old rows. The active row is capped because the refilled sheet can be shorter.
    if (editor.TeamChangedFlag() && showTeams()) {
      RenumberTeamPositions(false);
      FillTournamentSheet(true);
      selectRow(std::min(active, rows().rows()));
      return;
    }
    for (long row : playerRows) {
      player.GetRecord(rows().code(row), true);
      sheet_.WritePlayerRow(row, rows().code(row));
    }
    if (playerRows.size() == 1) {
      MoveToNextPlayerRow(active);
    } else {
      tGrid_.SetActiveCell(0, active);
    }
  }
}

void SheetPane::MEditRosterInfo_Click() {
  const long active = tGrid_.ActiveRow();
  const long record = rows().code(active);
  if (active < 1 || record <= 0) return;
  editRosterInfo(active, record);
  selectRow(active);
}

// Roster info of tournament player `record` (on `row`), whose row then shows what was saved.
void SheetPane::editRosterInfo(long row, long record) {
  model::PlayerClass& player = program_.data->player();
  player.GetRecord(record, true);
  ui::MGolfer editor(
      *program_.data, [this](int selected) { emit emailAsked(selected); }, window_);
  editor.SetNumberofPlayersSelected(1);
  // The roster editor works on roster records, so it gets the pointer held by the tournament
  // player, not `record` itself.
  editor.SetGolferRecordPt(1, static_cast<std::int16_t>(player.TourRosterRecordPointer()));
  editor.SetAction("Edit");
  editor.exec();
  // The record is read again so that the row is written from what the editor saved.
  player.GetRecord(record, true);
  sheet_.WritePlayerRow(row, record);
}

void SheetPane::EditTeamButton_Click() {
  const long active = tGrid_.ActiveRow();
  if (active < 1 || sheetRowKind(rows().code(active)) != SheetRowKind::TeamHeader) return;
  const int team = teamOfCode(rows().code(active));
  ui::TTeam editor(*program_.data, window_);
  editor.SetTeamRecordPt(static_cast<std::int16_t>(team));
  editor.exec();
  // The result of exec() is not examined, so the row is rewritten after Cancel too, with unchanged
  // values.
  sheet_.WriteTeamRow(active, team);
  selectRow(active);
}

void SheetPane::MoveToNextPlayerRow(long row) {
  // Starting from `row` keeps the selection in place when no later row qualifies. Rows with
  // negative codes are passed over: from row 5, with a negative code on 6 and a code of 0 or more
  // on 7, the result is 7.
  long next = row;
  for (long r = row + 1; r <= rows().rows(); ++r) {
    if (rows().code(r) >= 0) {
      next = r;
      break;
    }
  }
  selectRow(next);
  // Sheet rows count from 1 and model rows from 0, so sheet row 7 is model index 6.
  if (next >= 1) tgrid->scrollTo(tgrid->model()->index(static_cast<int>(next - 1), 0));
}

}  // namespace kr::main
