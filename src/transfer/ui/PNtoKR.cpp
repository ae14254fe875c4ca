#include "transfer/ui/PNtoKR.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/ui/LoadRosters.h"
#include "model/ProgramClass.h"
#include "transfer/PNtoKRTransfer.h"
#include "transfer/ui/SettingControls.h"

namespace kr::transfer {

PNtoKR::PNtoKR(TransferProgram& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("PNtoKR");
  setWindowTitle("Transfer GOLFERS from Pennick to Kestrun");
  program_.values.dataObjectsFolder = program_.values.mainDataFolder;

  frame2_ = new QWidget;
  frame2_->setObjectName("Frame2");
  sourceButton_ = new QPushButton("Find Source League");
  sourceButton_->setObjectName("SourceButton");
  leagueRoster_ = new QLineEdit;
  leagueRoster_->setObjectName("LeagueRoster");
  leagueRoster_->setMinimumWidth(380);
  destButton_ = new QPushButton("Find Tournament Roster");
  destButton_->setObjectName("DestButton");
  tournamentRoster_ = new QLineEdit;
  tournamentRoster_->setObjectName("TournamentRoster");
  auto* frame3 = new QGroupBox;
  frame3->setObjectName("Frame3");
  handicapTo18_ = new QCheckBox("Convert to 18 hole handicap (Double handicap)");
  handicapTo18_->setObjectName("Handicapto18");
  transferSubs_ = new QCheckBox("Transfer Substitutes");
  transferSubs_->setObjectName("TransferSubs");
  auto* options = new QVBoxLayout(frame3);
  options->addWidget(handicapTo18_);
  options->addWidget(transferSubs_);
  transferButton_ = new QPushButton("&Transfer Golfers");
  transferButton_->setObjectName("TransferButton");
  cancelButton_ = new QPushButton("E&xit");
  cancelButton_->setObjectName("CancelButton");
  message_ = new QPlainTextEdit;
  message_->setObjectName("Message");
  message_->setReadOnly(true);
  message_->setMinimumHeight(140);
  working_ = new QLabel;
  working_->setObjectName("Working");

  auto* choices = new QGridLayout;
  choices->addWidget(sourceButton_, 0, 0);
  choices->addWidget(new QLabel("LEAGUE to Transfer"), 0, 1);
  choices->addWidget(leagueRoster_, 0, 2);
  auto* arrows = new QLabel("------>----> Transfer golfers to ------->---->");
  arrows->setAlignment(Qt::AlignCenter);
  choices->addWidget(arrows, 1, 0, 1, 3);
  choices->addWidget(destButton_, 2, 0);
  choices->addWidget(new QLabel("Kestrun Roster"), 2, 1);
  choices->addWidget(tournamentRoster_, 2, 2);
  choices->setColumnStretch(2, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(frame3);
  middle->addStretch(1);
  auto* buttonColumn = new QVBoxLayout;
  buttonColumn->addStretch(1);
  buttonColumn->addWidget(transferButton_);
  buttonColumn->addWidget(cancelButton_);
  middle->addLayout(buttonColumn);
  auto* frameLayout = new QVBoxLayout(frame2_);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  frameLayout->addLayout(choices);
  frameLayout->addLayout(middle);
  frameLayout->addWidget(new QLabel("  Transfer Messages"));
  frameLayout->addWidget(message_, 1);
  frameLayout->addWidget(working_);

  chooser_ = new LeagueChooser(frame2_, [this](const QString& text) {
    leagueRoster_->setText(text);
    transferButton_->setFocus();
  });
  chooser_->setObjectName("Frame1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame2_, 1);
  layout->addWidget(chooser_, 1);

  connect(sourceButton_, &QPushButton::clicked, this, [this] { chooser_->open("Select the SOURCE League"); });
  connect(destButton_, &QPushButton::clicked, this, &PNtoKR::DestButtonClick);
  connect(transferButton_, &QPushButton::clicked, this, &PNtoKR::TransferButtonClick);
  connect(cancelButton_, &QPushButton::clicked, this, &PNtoKR::reject);

  LoadSettings(settingsPath(), settings());
  message_->clear();
  LoadLeagueList();
}

std::filesystem::path PNtoKR::settingsPath() const { return settingsFile(program_.values.mainDataFolder, "PNtoKR"); }

std::vector<SettingBinding> PNtoKR::settings() {
  return {textSetting(leagueRoster_),   textSetting(tournamentRoster_), textSetting(message_),
          valueSetting(handicapTo18_),  valueSetting(transferSubs_),    indexSetting(chooser_->LeagueList())};
}

void PNtoKR::LoadLeagueList() {
  program_.ResetDataObjects();
  chooser_->LoadLeagueList(program_.values.leagueDataFolder);
  setWorking("");
  program_.ResetDataObjects();
}

void PNtoKR::setWorking(const std::string& text) {
  working_->setText(QString::fromStdString(text));
  working_->repaint();
}

void PNtoKR::DestButtonClick() {
  model::ProgramClass& master = program_.objects.data().program();
  master.OpenMasterFile();
  master.OpenRosterListFile();
  master.GetMasterRecord();
  main::ui::LoadRosters rosters(program_.objects.data(), this);
  rosters.move(pos());
  if (QPushButton* deleteButton = rosters.button("DeleteButton")) deleteButton->setEnabled(false);
  rosters.exec();
  tournamentRoster_->setText(QString::fromStdString(tournamentRosterText(program_.objects.data().program())));
}

void PNtoKR::TransferButtonClick() {
  const PNtoKRChoices choices{leagueRoster_->text().toStdString(), tournamentRoster_->text().toStdString(),
                              handicapTo18_->isChecked(), transferSubs_->isChecked()};
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PNtoKRTransfer transfer(program_, [this](const std::string& text) { setWorking(text); },
                          [] { QApplication::beep(); });
  const PNtoKROutcome outcome = transfer.run(choices);
  QApplication::restoreOverrideCursor();
  if (!outcome.messageAppend.empty())
    message_->setPlainText(message_->toPlainText() + shownText(outcome.messageAppend));
  if (outcome.focusSource) sourceButton_->setFocus();
  if (outcome.done) cancelButton_->click();
}

void PNtoKR::reject() {
  program_.ResetDataObjects();
  SaveSettings(settingsPath(), settings());
  QDialog::reject();
}

void PNtoKR::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && chooser_->isVisible()) return chooser_->CancelLeagueClick();
  QDialog::keyPressEvent(event);
}

}  // namespace kr::transfer
