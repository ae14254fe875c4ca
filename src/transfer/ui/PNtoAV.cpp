/*
 * Posts the scores of one league event to a handicap roster. The controls themselves hold the
 * choices: the league chooser's callback writes the league entry into its box and refills the
 * event list, the roster chooser fills the other box, and a click on the transfer button reads all
 * three anew. The constructor restores the saved choices and then opens the restored league;
 * reject() writes them back.
 */
#include "transfer/ui/PNtoAV.h"

#include <QHBoxLayout>

#include "platform/ui/QtText.h"
#include "transfer/LeagueRecords.h"
#include "transfer/ShownEntry.h"
#include "transfer/ui/EntryLists.h"
#include "transfer/ui/LoadRoster.h"
#include "transfer/ui/SettingControls.h"

namespace kr::transfer {

namespace {

QLabel* arrow() {
  auto* label = new QLabel("--->");
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

PNtoAV::PNtoAV(TransferProgram& program, QWidget* parent)
    : LeagueWindow(
          program, "PNtoAV", "Transfer Pennick Scores to Ardvale", "Frame2", "Frame1",
          [this](const QString& text) {
            leagueRoster_->setText(text);
            leagueRoster_->setCursorPosition(0);  // the entry's name, not its key far to the right
            OpenLeagueFiles();
            transferButton_->setFocus();
          },
          parent),
      transfer_(
          program, [this](const std::string& text) { setWorking(text); },
          [this](const std::string& text) {
            message_->setPlainText(shownText(text));
            // repaint() paints at once, while update() would wait for the event loop, and the
            // click handler is still inside the transfer at this point.
            message_->repaint();
          }) {
  sourceButton_ = button("SourceButton", "Find League to transfer scores from");
  leagueRoster_ = new QLineEdit;
  leagueRoster_->setObjectName("LeagueRoster");
  leagueRoster_->setMinimumWidth(380);
  eventList_ = new QComboBox;
  eventList_->setObjectName("EventList");
  // Each item shows its entry without the code, which it keeps as its data.
  eventList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Under the size policy set above, the box takes its width from this length and not from its
  // items, so long event entries don't widen the window.
  eventList_->setMinimumContentsLength(48);
  destButton_ = button("DestButton", "Find Handicap Roster to transfer score to");
  handicapRoster_ = new QLineEdit;
  handicapRoster_->setObjectName("HandicapRoster");
  transferButton_ = button("TransferButton", "Transfer Scores");
  exitButton_ = button("ExitButton", "Exit");

  auto* choices = new QGridLayout;
  choices->addWidget(sourceButton_, 0, 0, 1, 2);
  choices->addWidget(new QLabel("Transfer scores from LEAGUE ..."), 1, 0);
  choices->addWidget(leagueRoster_, 1, 1);
  choices->addWidget(arrow(), 2, 0);
  choices->addWidget(eventList_, 2, 1);
  choices->addWidget(arrow(), 3, 0);
  choices->addWidget(destButton_, 4, 0, 1, 2);
  choices->addWidget(arrow(), 5, 0);
  choices->addWidget(new QLabel("To Ardvale ROSTER..."), 6, 0);
  choices->addWidget(handicapRoster_, 6, 1);
  choices->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(transferButton_);
  buttons->addWidget(exitButton_);
  layOut(choices, buttons);

  connect(sourceButton_, &QPushButton::clicked, this, [this] { chooser_->open("Select the SOURCE League"); });
  connect(destButton_, &QPushButton::clicked, this, &PNtoAV::DestButtonClick);
  // activated comes only from a choice by the user, not from setCurrentIndex(), so OpenLeagueFiles
  // has to show the button itself.
  connect(eventList_, &QComboBox::activated, transferButton_, &QPushButton::show);
  connect(transferButton_, &QPushButton::clicked, this, &PNtoAV::TransferButtonClick);
  connect(exitButton_, &QPushButton::clicked, this, &PNtoAV::reject);

  program_.ResetDataObjects();
  // The league list has to be filled before LoadSettings: its saved row is set only if it lies
  // within the list's count, so an empty list would ignore it.
  chooser_->LoadLeagueList(program_.values.leagueDataFolder);
  setWorking("");
  program_.ResetDataObjects();
  LoadSettings(settingsPath(), settings());
  leagueRoster_->setCursorPosition(0);
  OpenLeagueFiles();
  // The message box is one of the bound settings, so LoadSettings may have put an earlier text
  // back; the window starts without it.
  message_->clear();
}

std::filesystem::path PNtoAV::settingsPath() const { return settingsFile(program_.values.mainDataFolder, "PNtoAV"); }

// Loading and saving both use this one list, which keeps the two in step on the order and kind of
// the settings.
std::vector<SettingBinding> PNtoAV::settings() {
  return {textSetting(message_), textSetting(handicapRoster_), indexSetting(eventList_), textSetting(leagueRoster_),
          indexSetting(chooser_->LeagueList())};
}

void PNtoAV::OpenLeagueFiles() {
  fillEntries(eventList_, transfer_.OpenLeagueFiles(leagueRoster_->text().toStdString()), kEventCode);
  // The header is read after the league is opened and the count taken after the list is filled,
  // since both decide which event is preselected.
  const int current = transfer_.league().header().integer(LeagueHeaderRecord::CurrentEvent);
  eventList_->setCurrentIndex(currentEventEntry(eventList_->count(), current));
  transferButton_->show();
}

// The choice comes back through program_.values, and the result of exec() is not looked at, so the
// box takes the value found there however the chooser was closed.
void PNtoAV::DestButtonClick() {
  LoadRoster chooser(program_, this);
  chooser.setTag("OPENONLY");
  chooser.CancelButton()->hide();
  chooser.exec();
  handicapRoster_->setText(platform::qs(program_.values.selectedHandicapRoster));
  transferButton_->show();
}

void PNtoAV::TransferButtonClick() {
  const PNtoAVChoices choices{leagueRoster_->text().toStdString(), handicapRoster_->text().toStdString(),
                              currentEntry(eventList_)};
  message_->clear();
  // After a run that went through, the button is hidden, so a second click can't post the same
  // choices again. Picking an event, a league or a roster shows it again; typing in the boxes
  // doesn't.
  if (transfer_.run(choices).ran) transferButton_->hide();
}

void PNtoAV::reject() {
  SaveSettings(settingsPath(), settings());
  QDialog::reject();
}

}  // namespace kr::transfer
