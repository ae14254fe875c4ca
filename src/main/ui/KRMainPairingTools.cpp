// The main window's flight, tee-time, handicap and match tools: each opens its window or asks its
// questions, then the tournament record is saved where a window may have changed it and the
// tournament sheet is refilled; the match windows keep their own files and leave the sheet be.
#include <QApplication>
#include <optional>
#include <string>

#include "main/ProgramValues.h"
#include "main/ui/KRMain.h"
#include "main/ui/SheetPane.h"
#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "pairings/HandicapTools.h"
#include "pairings/ui/FlightDialog.h"
#include "pairings/ui/IMatchIndividuals.h"
#include "pairings/ui/IMatchTeams.h"
#include "pairings/ui/PeoriaForm.h"
#include "pairings/ui/TeeTime.h"
#include "platform/prompt/Prompter.h"
#include "shared/ui/Working.h"

namespace kr::main {

namespace {

// Forwards a tool's progress to the progress control, captioned "Calculating...".
pairings::HandicapProgress calculating(shared::Working& progress) {
  return [&progress](long position, long range) {
    if (position == 1) progress.WorkingTimer(-1, range, "Calculating...", 0);
    progress.WorkingTimer(position, range, "", 0);
  };
}

void notice(const std::string& text) {
  platform::prompter().message(
      {.text = text, .title = "Notice", .icon = platform::MessageIcon::Information, .defaultButton = std::nullopt});
}

}  // namespace

void KRMain::refillSheet() {
  sheetPane_->RenumberTeamPositions(false);
  sheetPane_->FillTournamentSheet(true);
}

void KRMain::saveTournamentAndRefillSheet() {
  sheetPane_->sheet().saveTournamentAndPositions();
  sheetPane_->FillTournamentSheet(true);
}

void KRMain::openFlights(pairings::FlightKind kind) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  pairings::ui::FlightDialog dialog(*program_.data, kind, this);
  QApplication::restoreOverrideCursor();
  dialog.exec();
  saveTournamentAndRefillSheet();
}

void KRMain::MFlightPlayers_Click() { openFlights(pairings::FlightKind::Players); }
void KRMain::MFlightTeams_Click() { openFlights(pairings::FlightKind::Teams); }

void KRMain::MSetTeetimesHoleCourse_Click() {
  pairings::ui::TeeTime dialog(*program_.data, program_.gridSort, this);
  dialog.exec();
  saveTournamentAndRefillSheet();
}

void KRMain::MHandicapPeroria_Click() {
  pairings::ui::PeoriaForm dialog(*program_.data, this);
  dialog.exec();
  saveTournamentAndRefillSheet();
}

void KRMain::MiMatchIndividals_Click() {
  pairings::ui::IMatchIndividuals dialog(*program_.data, program_.data->program().ActiveTournament(), this);
  dialog.exec();
}

void KRMain::MiMatchTeams_Click() {
  pairings::ui::IMatchTeams dialog(*program_.data, program_.data->program().ActiveTournament(), this);
  dialog.exec();
}

void KRMain::MSystem36_Click() {
  const std::optional<std::string> done = pairings::system36Tool(*program_.data, calculating(*Working1));
  if (!done) return;
  refillSheet();
  notice(*done);
}

void KRMain::MHandicapScheid_Click() {
  const std::optional<std::string> done = pairings::scheidTool(*program_.data, calculating(*Working1));
  if (!done) return;
  refillSheet();
  notice(*done);
}

void KRMain::MUpdateHandicapFromMembershipRoster_Click() {
  if (pairings::updateHandicapsFromRosterTool(*program_.data)) sheetPane_->LoadTournamentSheet();
}

}  // namespace kr::main
