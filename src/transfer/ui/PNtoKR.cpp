/*
 * Brings the golfers of a league into a roster of the main program. Picking a league only puts its
 * entry into a box, and picking a roster stores the entry that chooseMainRoster gives; nothing is
 * transferred until the button's click gathers both entries and the two options. Each click builds
 * its own PNtoKRTransfer, which reports through callbacks, and its outcome decides whether the
 * focus returns to the league button or the window closes.
 */
#include "transfer/ui/PNtoKR.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "transfer/PNtoKRTransfer.h"
#include "transfer/ShownEntry.h"
#include "transfer/ui/EntryLists.h"
#include "transfer/ui/MainRosterChoice.h"
#include "transfer/ui/SettingControls.h"

namespace kr::transfer {

PNtoKR::PNtoKR(TransferProgram& program, QWidget* parent)
    : LeagueWindow(
          program, "PNtoKR", "Transfer GOLFERS from Pennick to Kestrun", "Frame2", "Frame1",
          [this](const QString& text) {
            // Unlike in PNtoAV, no league files are opened here: the entry stays plain text until
            // the transfer receives it.
            leagueRoster_->setText(text);
            leagueRoster_->setCursorPosition(0);  // the entry's name, not its key far to the right
            transferButton_->setFocus();
          },
          parent) {
  program_.values.dataObjectsFolder = program_.values.mainDataFolder;
  sourceButton_ = button("SourceButton", "Find Source League");
  leagueRoster_ = new QLineEdit;
  leagueRoster_->setObjectName("LeagueRoster");
  leagueRoster_->setMinimumWidth(380);
  destButton_ = button("DestButton", "Find Tournament Roster");
  tournamentRoster_ = new QLineEdit;
  tournamentRoster_->setObjectName("TournamentRoster");
  tournamentRoster_->setReadOnly(true);  // set by the roster list
  auto* frame3 = new QGroupBox;
  frame3->setObjectName("Frame3");
  handicapTo18_ = new QCheckBox("Convert to 18 hole handicap (Double handicap)");
  handicapTo18_->setObjectName("Handicapto18");
  transferSubs_ = new QCheckBox("Transfer Substitutes");
  transferSubs_->setObjectName("TransferSubs");
  auto* options = new QVBoxLayout(frame3);
  options->addWidget(handicapTo18_);
  options->addWidget(transferSubs_);
  transferButton_ = button("TransferButton", "&Transfer Golfers");
  cancelButton_ = button("CancelButton", "E&xit");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(frame3);
  buttons->addStretch(1);
  buttons->addLayout(buttonColumn(transferButton_, cancelButton_));
  layOut(twoChoices(sourceButton_, "LEAGUE to Transfer", leagueRoster_,
                    "------>----> Transfer golfers to ------->---->", destButton_, "Kestrun Roster", tournamentRoster_),
         buttons);

  connect(sourceButton_, &QPushButton::clicked, this, [this] { chooser_->open("Select the SOURCE League"); });
  connect(destButton_, &QPushButton::clicked, this, &PNtoKR::DestButtonClick);
  connect(transferButton_, &QPushButton::clicked, this, &PNtoKR::TransferButtonClick);
  connect(cancelButton_, &QPushButton::clicked, this, &PNtoKR::reject);

  LoadSettings(settingsPath(), settings());
  leagueRoster_->setCursorPosition(0);
  // Drops the message that LoadSettings restored. This matters here because reports are appended
  // to the box, so an old text would stand before the new one.
  message_->clear();
  program_.ResetDataObjects();
  chooser_->LoadLeagueList(program_.values.leagueDataFolder);
  setWorking("");
  program_.ResetDataObjects();
}

std::filesystem::path PNtoKR::settingsPath() const { return settingsFile(program_.values.mainDataFolder, "PNtoKR"); }

// The roster box is bound by entrySetting, not textSetting, so that the whole stored entry is kept
// and not just the text on view.
std::vector<SettingBinding> PNtoKR::settings() {
  return {textSetting(leagueRoster_),  entrySetting(tournamentRoster_, kRosterCode),
          textSetting(message_),       valueSetting(handicapTo18_),
          valueSetting(transferSubs_), indexSetting(chooser_->LeagueList())};
}

// chooseMainRoster gives an entry even when its window was cancelled, so the box is filled in
// either case. The entry ends in the roster's number, which showEntry is told the length of; the
// whole entry is read back with entryOf(), not with text().
void PNtoKR::DestButtonClick() { showEntry(tournamentRoster_, chooseMainRoster(program_, this), kRosterCode); }

void PNtoKR::TransferButtonClick() {
  const PNtoKRChoices choices{leagueRoster_->text().toStdString(), entryOf(tournamentRoster_),
                              handicapTo18_->isChecked(), transferSubs_->isChecked()};
  // Override cursors form a stack, so this call needs its one restoreOverrideCursor() after the
  // run, before the outcome moves the focus or closes the window.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PNtoKRTransfer transfer(
      program_, [this](const std::string& text) { setWorking(text); }, [] { QApplication::beep(); },
      [this](const std::string& summary) {
        // The summary is added to the text already shown, so several reports of one run stay
        // readable together.
        message_->setPlainText(message_->toPlainText() + shownText(summary));
        message_->repaint();
      });
  const PNtoKROutcome outcome = transfer.run(choices);
  QApplication::restoreOverrideCursor();
  if (outcome.focusSource) sourceButton_->setFocus();
  // click() takes the same way as the user's Exit, through reject(), so the settings are saved
  // after a finished transfer too.
  if (outcome.done) cancelButton_->click();
}

void PNtoKR::reject() {
  program_.ResetDataObjects();
  // The bindings read the controls, not the data objects, so the choices are still there to be
  // saved after the reset above.
  SaveSettings(settingsPath(), settings());
  QDialog::reject();
}

}  // namespace kr::transfer
