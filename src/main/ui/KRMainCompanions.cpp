// The main window's starts of the companion programs (online services, transfer, updater,
// site designer, editor), the hand-over of the view on screen, the maker's customer page,
// and the start page with its command words.
#include <QTabBar>

#include "main/CompanionCommands.h"
#include "main/HandOverView.h"
#include "main/OnlineCommands.h"
#include "main/ProgramValues.h"
#include "main/StartPage.h"
#include "main/ui/KRMain.h"
#include "main/ui/Navigator.h"
#include "main/ui/SheetPane.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/SingleInstance.h"

namespace kr::main {

namespace {

constexpr const char* kCustomerPanelPath = "/customerpanel/CustomerWebServices.aspx";

// Raises a running online services program; false when none answers.
bool activateOnlineServices() { return platform::SingleInstance(kOnlineServicesTitle).activateOtherCopy(); }

}  // namespace

// ---- Online services ------------------------------------------------------------------------

void KRMain::BackupData_Click() {
  // The launch comes first so that a failed start leaves the main window open with only a message;
  // close() is reached only once the backup program has started.
  if (!platform::launchProgram(backupStart())) {
    platform::showMessage("Backup/Restore is not available.", "");
    return;
  }
  // The backup works on closed files: the window closes them all and the program ends.
  close();
}

// Passing true makes the main window close after a successful start, unlike the email and upload
// starts, which leave it open.
void KRMain::MImportSignups_Click() { startOnlineServices(importSignupsStart(), true); }

// The count serves only as a yes or no: 0 means no selection, while 1 and 50 give the same start.
// The master record is saved before the launch, because a separate program cannot see values held
// only in this one's memory.
void KRMain::EmailPlayers(int selectedPlayers) {
  model::DataContext& data = *program_.data;
  data.program().SaveMasterRecord();
  startOnlineServices(emailStart(selectedPlayers != 0, data.player().GUID(), data.program().ActiveRoster()), false);
}

void KRMain::startOnlineServices(const platform::ProgramStart& start, bool closesMainWindow) {
  // A copy already running is only brought to the front. The new request is dropped with a notice,
  // and the main window stays open even when closesMainWindow is true.
  if (activateOnlineServices()) {
    platform::showMessage(kRequestNotPassedOn, "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    return;
  }
  if (!platform::launchProgram(start)) {
    platform::showMessage(kOnlineServicesNotAvailable, "");
    return;
  }
  // The one-millisecond timer puts the closing off until control is back in the event loop, so the
  // click handler that led here can finish first.
  if (closesMainWindow) UnloadTimer.start(1);
}

// The test is for a returned value, not for text, so a view with an empty name is still uploaded;
// only a failed hand-over, already reported by saveHandOver, stops the start.
void KRMain::MSaveViewToWebsite_Click() {
  if (const std::optional<std::string> view = saveHandOver(HandOverTarget::Upload))
    startOnlineServices(uploadStart(*view), false);
}

// ---- Other companions -----------------------------------------------------------------------

void KRMain::startCompanion(const CompanionCommand& command) {
  // Unlike startOnlineServices, this does not look for a running copy first; the failure text and
  // the closing rule both come from the command.
  if (!platform::launchProgram(command.start)) {
    platform::showMessage(command.notAvailable, "");
    return;
  }
  if (command.closesMainWindow) UnloadTimer.start(1);
}

void KRMain::mSendtoEditor_Click() {
  // Only the success of the hand-over counts here; the view name it returns is not needed for the
  // editor's start.
  if (saveHandOver(HandOverTarget::Editor)) startCompanion(editorCommand(true));
}

void KRMain::OpenCustomerPanel() { openWebPage(kCustomerPanelPath); }

// Writes the visible grid for the target program and returns the view's name. On nullopt the user
// has already been told why, so callers just stop.
std::optional<std::string> KRMain::saveHandOver(HandOverTarget target) {
  model::ProgramClass& program = program_.data->program();
  HandOverView view;
  std::string viewName;
  platform::GridModel* grid = nullptr;
  // isVisibleTo(this) asks whether the grid would show if this window did, so the answer holds
  // while the main window itself is minimized or hidden. The roster grid is tested first.
  if (MGrid->isVisibleTo(this)) {
    viewName = program.LastRosterViewLoaded();
    std::string club = "All Rosters";
    if (program.ActiveRoster() > 0) {
      // ClubName() is read after this call so that it belongs to the active roster's record; with
      // a roster number of 0 or less no record is read and "All Rosters" stands.
      program.GetRosterRecord(program.ActiveRoster());
      club = program.ClubName();
    }
    view = {.rosterShown = true, .description = rosterHandOverDescription(club, viewName)};
    grid = &rosterGrid();
  } else if (tgrid->isVisibleTo(this)) {
    viewName = program.LastTournamentViewLoaded();
    view = {.teamsShown = ShowTeams->isChecked(),
            .description = sheetHandOverDescription(program_.data->tournament().Name(), viewName)};
    grid = &sheetPane_->grid();
  } else {
    platform::showMessage(
        "Open the Membership Roster or the Tournament Sheet first: the view on screen is what is "
        "sent.",
        "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return std::nullopt;
  }
  // The grid pointer is set in both branches that get this far, so it is never null here. Focus
  // goes back to the grid before the result is checked, so it returns on failure too.
  const bool saved = saveHandOverView(program_.programFolder, target, *grid, view);
  focusVisibleGrid();
  if (!saved) {
    platform::showMessage("The view on screen could not be saved to " +
                              handOverBase(program_.programFolder, target).parent_path().string() +
                              ". Nothing was sent.",
                          "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return std::nullopt;
  }
  return viewName;
}

// ---- Start page -----------------------------------------------------------------------------

ui::Navigator* KRMain::navigator() const { return NavigatorObj.data(); }

void KRMain::showNavigator(bool force) {
  // The window is built once and reused. Connecting inside this block keeps it to one connection
  // per window; connecting on each call would handle a single click several times.
  if (!NavigatorObj) {
    ui::installStartPage(program_.programFolder);
    NavigatorObj = new ui::Navigator(program_.programFolder, this);
    NavigatorObj->SetInitialWebSite(startPagePath(program_.programFolder));
    connect(NavigatorObj, &ui::Navigator::LinkClicked, this, &KRMain::NavigatorObj_LinkClicked);
  }
  // Force is only ever switched on here: a later call with false leaves an earlier true in place.
  if (force) NavigatorObj->SetForceShow(true);
  NavigatorObj->show();
  NavigatorObj->raise();
  NavigatorObj->activateWindow();
}

void KRMain::NavigatorObj_LinkClicked(const QString& word) {
  // Runs before the word is looked up, so even a word with no action brings back a minimized
  // window.
  if (isMinimized()) showMaximized();
  const StartPageCommand command = startPageCommand(word.toStdString());
  switch (command.action) {
    case StartPageAction::SelectTab:
      // A tab of the tournament shows only while one is active; its word then does nothing.
      if (!TabforActiveSheet->isTabVisible(command.tab)) return;
      // The start page is hidden, not destroyed, so showNavigator can bring the same window back.
      if (NavigatorObj) NavigatorObj->hide();
      selectTab(command.tab);
      return;
    case StartPageAction::OpenCustomerPanel: return OpenCustomerPanel();
    case StartPageAction::StartUpdater: return startCompanion(updaterCommand());
    case StartPageAction::OpenHelp: return platform::showHelpTopic(kManualTopic);
    case StartPageAction::None: return;
  }
}

}  // namespace kr::main
