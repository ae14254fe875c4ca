/*
 * Runs a golfer transfer into a league from a window that stays open afterwards, so several can be
 * made in turn. The constructor builds the controls with defaults, resets the data objects, loads
 * the league list and then puts saved lines over the defaults. The league chooser of the base
 * window reports its pick through a callback into the destination label. A transfer takes its
 * choices from the labels and fields and may return a new percentage and a message; reject()
 * resets the data objects and saves the choices.
 */
#include "transfer/ui/AVtoPN.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>

#include "platform/ui/QtText.h"
#include "transfer/AVtoPNTransfer.h"
#include "transfer/ui/LoadRoster.h"
#include "transfer/ui/SettingControls.h"

namespace kr::transfer {

namespace {

// A label rather than an edit box: the user can select and copy the path but changes it through
// the find buttons.
QLabel* fieldLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(360);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

// The base is constructed before destLabel_ has a value. The callback reads the member when it is
// called, so it must not be called until the label has been created in the body below.
AVtoPN::AVtoPN(TransferProgram& program, QWidget* parent)
    : LeagueWindow(
          program, "AVtoPN", "Transfer GOLFERS from Ardvale to Pennick", "Frame1", "Frame2",
          [this](const QString& text) { destLabel_->setText(text); }, parent) {
  findARVButton_ = button("FindARVButton", "Find Handicap Roster");
  sourcePath_ = fieldLabel("SourcePath");
  findPNButton_ = button("FindPNButton", "Find League");
  destLabel_ = fieldLabel("DestLabel");

  auto* handicapFrame = new QGroupBox("Transfer");
  nineHole_ = new QRadioButton(" 9 Hole Handicap");
  nineHole_->setObjectName("HandicapType(0)");
  eighteenHole_ = new QRadioButton("18 Hole Handicap");
  eighteenHole_->setObjectName("HandicapType(1)");
  // The default when no saved choice exists. Both radio buttons sit in the same group box, so
  // checking one clears the other.
  eighteenHole_->setChecked(true);
  handicapPrct_ = new QLineEdit("100");
  handicapPrct_->setObjectName("HandicapPrct");
  handicapPrct_->setMaximumWidth(60);
  auto* handicapGrid = new QGridLayout(handicapFrame);
  handicapGrid->addWidget(new QLabel("AV is transferring a ---"), 0, 0, 1, 2);
  handicapGrid->addWidget(nineHole_, 1, 0);
  handicapGrid->addWidget(new QLabel("(Divide by 2)"), 1, 1);
  handicapGrid->addWidget(eighteenHole_, 2, 0);
  auto* percentRow = new QHBoxLayout;
  percentRow->addWidget(handicapPrct_);
  percentRow->addWidget(new QLabel("% of handicap"));
  percentRow->addStretch(1);
  handicapGrid->addLayout(percentRow, 3, 0, 1, 2);

  transferButton_ = button("TransferButton", "&Transfer Golfers");
  cancelButton_ = button("CancelButton", "E&xit");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(handicapFrame);
  buttons->addStretch(1);
  buttons->addLayout(buttonColumn(transferButton_, cancelButton_));
  layOut(twoChoices(findARVButton_, "Ardvale Roster", sourcePath_, "--->--->--->Transfer GOLFERS to--->--->--->",
                    findPNButton_, "LEAGUE to Transfer to...", destLabel_),
         buttons);

  connect(findARVButton_, &QPushButton::clicked, this, &AVtoPN::FindARVButtonClick);
  connect(findPNButton_, &QPushButton::clicked, this, [this] { chooser_->open("Select the DESTINATION League"); });
  connect(transferButton_, &QPushButton::clicked, this, &AVtoPN::TransferButtonClick);
  connect(cancelButton_, &QPushButton::clicked, this, &AVtoPN::reject);

  program_.ResetDataObjects();
  chooser_->LoadLeagueList(program_.values.leagueDataFolder);
  const std::vector<std::string> lines = LoadAVtoPNSettings(program_.values.programFolder);
  // Each line is used only if present, so a missing or short list leaves the remaining defaults,
  // such as 18 holes and 100 percent. The positions match the order in which reject() passes the
  // values.
  if (lines.size() > 0) {
    // Also put into the shared values, because FindARVButtonClick copies its text from there.
    program_.values.selectedHandicapRoster = lines[0];
    sourcePath_->setText(platform::qs(lines[0]));
  }
  if (lines.size() > 1) destLabel_->setText(platform::qs(lines[1]));
  // Exactly "True" selects 9 holes; other text selects 18.
  if (lines.size() > 2) (lines[2] == "True" ? nineHole_ : eighteenHole_)->setChecked(true);
  if (lines.size() > 3) handicapPrct_->setText(platform::qs(lines[3]));
}

void AVtoPN::FindARVButtonClick() {
  LoadRoster chooser(program_, this);
  chooser.setTag("OPENONLY");
  chooser.exec();
  // Read from the shared values without looking at the result of exec(), so the label shows
  // whatever roster is selected there.
  sourcePath_->setText(platform::qs(program_.values.selectedHandicapRoster));
}

void AVtoPN::TransferButtonClick() {
  // The choices are copied before the run, with the percentage as typed; turning it into a number
  // is left to the transfer.
  const AVtoPNChoices choices{sourcePath_->text().toStdString(), destLabel_->text().toStdString(),
                              nineHole_->isChecked(), handicapPrct_->text().toStdString()};
  transferButton_->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  AVtoPNTransfer transfer(
      program_, [this](const std::string& text) { setWorking(text); }, [] { QApplication::beep(); });
  const AVtoPNOutcome outcome = transfer.run(choices);
  // The cursor and button come back before the outcome is shown, whether or not the transfer
  // succeeded.
  QApplication::restoreOverrideCursor();
  transferButton_->show();
  // Both results are optional; an absent one leaves the field or message as it was.
  if (outcome.handicapPrct) handicapPrct_->setText(platform::qs(*outcome.handicapPrct));
  if (outcome.message) message_->setPlainText(shownText(*outcome.message));
}

// Exit and the close box both come through here, so the choices are kept even if no transfer was
// run.
void AVtoPN::reject() {
  program_.ResetDataObjects();
  SaveAVtoPNSettings(program_.values.programFolder,
                     {sourcePath_->text().toStdString(), destLabel_->text().toStdString(), nineHole_->isChecked(),
                      handicapPrct_->text().toStdString()});
  QDialog::reject();
}

}  // namespace kr::transfer
