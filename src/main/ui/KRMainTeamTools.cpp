// The main window's team tools: the X-some builder, building teams in order, Play with All,
// swapping two teams, removing vacant teams and the all-trials view. Each ends with the team places renumbered and the
// sheet refilled.
#include <QApplication>

#include "main/OnlineCommands.h"
#include "main/ProgramValues.h"
#include "main/sheet/SheetRows.h"
#include "main/ui/KRMain.h"
#include "main/ui/SheetPane.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "pairings/ActiveRoundGuard.h"
#include "pairings/teams/RandomSource.h"
#include "pairings/teams/TeamTools.h"
#include "pairings/teams/TeamsInOrder.h"
#include "pairings/ui/Calxsome.h"
#include "pairings/ui/SchedulerBlackBox.h"
#include "pairings/ui/ViewTrials.h"
#include "platform/prompt/Prompter.h"

namespace kr::main {

namespace {

// Upper bound for the team number of the selected row in MSwapTeams_Click; 999 is still accepted,
// 1000 is not.
constexpr int kHighestTeamSwapped = 999;

void information(const std::string& text, const std::string& title) {
  platform::prompter().message(
      {.text = text, .title = title, .icon = platform::MessageIcon::Information, .defaultButton = std::nullopt});
}

}  // namespace

// The dialog's result is not looked at: the tournament is saved and the sheet refilled however the
// dialog was closed.
void KRMain::openXsomes(char tag) {
  pairings::ui::Calxsome dialog(*program_.data, tag, this);
  dialog.exec();
  saveTournamentAndRefillSheet();
}

void KRMain::buildTeamsInOrder(int mode) {
  model::DataContext& data = *program_.data;
  model::TournamentClass& tournament = data.tournament();
  const std::string words = pairings::teamsInOrderWords(mode, tournament.ActiveRound());
  // A refusal ends here, before any sorting or storing, so the teams stay as they were.
  if (!pairings::askBuildTeamsInOrder(data, words)) return;
  const pairings::TeamsInOrderMode order = pairings::teamsInOrderMode(mode);
  std::optional<std::vector<long>> players;
  {
    // The guard lives only within this block, around the sorting, so it is gone before the teams
    // are stored and the sheet is loaded.
    const pairings::ActiveRoundGuard round(tournament, pairings::teamsInOrderSortRound(mode, tournament.ActiveRound()));
    players = sheetPane_->playersSortedThroughView(pairings::kTeamsInOrderView, order.sortColumn, order.ascending);
  }
  // No player list means the view could not be used for sorting; returning here keeps the existing
  // teams untouched.
  if (!players) {
    information("A necessary file is missing.  Reinstall the software to reload this file.", "Notice");
    return;
  }
  pairings::storeTeamsInOrder(data, *players);
  // Set before the sheet is loaded and refilled, so that both work with teams switched on.
  tournament.SetShowTeamsonSheet(1);
  sheetPane_->LoadTournamentSheet();
  saveTournamentAndRefillSheet();
  information("Finished - Players with " + words, "");
}

void KRMain::AllTrialsButton_Click() {
  pairings::ui::ViewTrials view(*program_.data, program_.programFolder, customerNumber(), this);
  view.exec();
}

void KRMain::MPlayWithAll_Click() {
  model::DataContext& data = *program_.data;
  model::TournamentClass& tournament = data.tournament();
  // The window takes no input during the questions and the scheduling. Declining the questions
  // skips to the setEnabled(true) below, so that path enables it again as well.
  setEnabled(false);
  const std::optional<int> events = pairings::askPlayWithAll(data);
  if (events) {
    // With 5 teams of 4 this gives 20 entities, and the upper group limit passed below is 2 * 5 =
    // 10.
    const int entities = tournament.NumTeams() * tournament.NumPlayersPerTeam();
    {
      pairings::ui::SchedulerBlackBox scheduler(pairings::programRandom(), this);
      pairings::SchedulerSetup& setup = scheduler.setup();
      setup.SetpPairingWhat("Player");
      setup.SetpXSomes(tournament.NumPlayersPerTeam());
      setup.SetpPlayersOrTeams(entities);
      setup.SetpEvents(*events);
      setup.SetpGroups(1, 1, 2 * tournament.NumTeams());
      setup.SetpTimeSlotGroups(1, 1, 2 * tournament.NumTeams());
      setup.SetpCourses(1);
      scheduler.exec();
      // The lambda reads tee times straight from the scheduler, so storing has to happen inside
      // this block, while the scheduler still exists; it is destroyed before the trials view
      // opens.
      pairings::storePlayWithAll(data, entities, *events,
                                 [&](int x, int e) { return scheduler.results().pTeeTime(x, e); });
    }
    AllTrialsButton_Click();
  }
  setEnabled(true);
  if (events) refillSheet();
}

void KRMain::MSwapTeams_Click() {
  platform::GridModel& grid = sheetPane_->grid();
  const long row = grid.ActiveRow();
  const long code = sheetPane_->rows().code(row);
  // A heading row or an empty row ends the command without a message.
  if (row < 1 || sheetRowKind(code) == SheetRowKind::Empty) return;
  model::PlayerClass& player = program_.data->player();
  int a = teamOfCode(code);
  // A team row gives its number through teamOfCode. For a player row the code identifies the
  // golfer, so the record is loaded and its team number replaces the first value; a golfer with
  // team 0 then fails the range check below.
  if (sheetRowKind(code) == SheetRowKind::Player && player.GetRecord(code, true)) a = player.TourTeamOn();
  if (a < 1 || a > kHighestTeamSwapped) {
    information("Golfer is not on a team", "Notice");
    return;
  }
  const std::optional<std::string> answer = platform::prompter().input(
      {.prompt = "Swap team " + std::to_string(a) + " with team?", .title = "Swap teams?", .defaultText = ""});
  // Cancelling the question and giving an answer that swapTeamsAnswer turns down both leave b
  // empty, and the command ends with nothing changed.
  const std::optional<int> b =
      answer ? pairings::swapTeamsAnswer(*answer, program_.data->tournament().NumTeams()) : std::nullopt;
  if (!b) return;
  sheetPane_->RenumberTeamPositions(false);
  pairings::swapTeams(*program_.data, a, *b);
  sheetPane_->FillTournamentSheet(true);
  // The refill rebuilds the sheet, so the cursor and selection are put back by row number; after
  // the swap that row may show a different team or golfer.
  grid.SetActiveCell(grid.ActiveCol(), row);
  grid.selectBlock(platform::GridRange::rows(row, row));
}

void KRMain::MRemoveVacantTeams_Click() {
  model::DataContext& data = *program_.data;
  if (!pairings::askRemoveVacantTeams(data)) return;
  sheetPane_->RenumberTeamPositions(false);
  // The sheet is refilled only when a team was removed; otherwise the user just gets the message,
  // though the positions have been renumbered by then.
  if (pairings::removeVacantTeams(data)) {
    sheetPane_->FillTournamentSheet(true);
  } else {
    information("No vacant teams were found.", "");
  }
}

}  // namespace kr::main
