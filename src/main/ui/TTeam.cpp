/*
 * Shows one team's record in a form and writes it back when OK is pressed. The caller sets the
 * team number before exec(), which refills the form through Form_Activate each time, so one dialog
 * object could serve several teams in turn. OKButton_Click is the only place that saves; every
 * other way out goes through reject() and leaves the record alone. The tee time is split into
 * hour, minute and AM/PM, and its parts as loaded are kept so that saving receives both the old
 * and the new time.
 */
#include "main/ui/TTeam.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "main/editors/TournamentPlayerRules.h"
#include "main/ui/EditorControls.h"
#include "model/DataContext.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/TextLabel.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::main::ui {

namespace {

// Makes a short entry box with a length limit whose text is selected on focus, so that typing
// replaces the old value.
QLineEdit* box(QWidget* parent, const QString& name, int maxLength) {
  auto* edit = named(new QLineEdit(parent), name);
  edit->setMaxLength(maxLength);
  selectTextOnFocus(edit);
  return edit;
}

}  // namespace

TTeam::TTeam(model::DataContext& data, QWidget* parent) : QDialog(parent), data_(data) {
  setObjectName("TTeam");
  setWindowTitle("Team Information");
  auto* layout = new QVBoxLayout(this);
  RoundLabel = named(new platform::TextLabel(this), "RoundLabel");
  RoundLabel->setAlignment(Qt::AlignCenter);
  RoundLabel->setStyleSheet("font-weight: bold; background: navy; color: white; padding: 3px;");
  layout->addWidget(RoundLabel);

  auto* grid = new QGridLayout;
  TeamName = named(new QLineEdit(this), "TeamName");
  Sponsor = named(new QLineEdit(this), "Sponsor");
  Flight = named(new QComboBox(this), "Flight");
  TeeTimeHour = box(this, "TeeTimeHour", 2);
  TeeTimeMinute = box(this, "TeeTimeMinute", 2);
  for (QLineEdit* part : {TeeTimeHour, TeeTimeMinute}) {
    useDigitKeys(part, 2);
    // The width of three digits plus a margin leaves room around the two that can be typed.
    part->setFixedWidth(part->fontMetrics().horizontalAdvance("000") + 12);
  }
  TeeTimeAMPM = named(new QComboBox(this), "TeeTimeAMPM");
  setComboItems(TeeTimeAMPM, {"AM", "PM"});
  // Three characters are enough for a two-digit hole and its letter, such as "12A".
  StartHole = box(this, "StartHole", 3);
  Cart[0] = box(this, "Cart(1)", 5);
  Cart[1] = box(this, "Cart(2)", 5);
  // Hour and minute are corrected as soon as editing ends, so the user sees the value that will be
  // saved.
  connect(TeeTimeHour, &QLineEdit::editingFinished, this,
          [this] { TeeTimeHour->setText(qs(clampTeeHour(text(TeeTimeHour)))); });
  connect(TeeTimeMinute, &QLineEdit::editingFinished, this,
          [this] { TeeTimeMinute->setText(qs(clampTeeMinute(text(TeeTimeMinute)))); });
  // Qt sends textEdited only for changes made by the user, so filling the name in Form_Activate
  // does not bring up the notice.
  connect(TeamName, &QLineEdit::textEdited, this, &TTeam::TeamName_KeyPress);

  auto* time = new QHBoxLayout;
  time->addWidget(TeeTimeHour);
  time->addWidget(new platform::TextLabel(":", this));
  time->addWidget(TeeTimeMinute);
  time->addWidget(TeeTimeAMPM);
  time->addWidget(new platform::TextLabel("(HH:MM AM/PM)", this));
  time->addStretch();
  auto* hole = new QHBoxLayout;
  hole->addWidget(StartHole);
  hole->addWidget(new platform::TextLabel("(##A/B)", this));
  hole->addStretch();
  StartHole->setFixedWidth(StartHole->fontMetrics().horizontalAdvance("0000") + 12);
  int row = 0;
  grid->addWidget(new platform::TextLabel("Team Name", this), row, 0);
  grid->addWidget(TeamName, row++, 1);
  grid->addWidget(new platform::TextLabel("Sponsor", this), row, 0);
  grid->addWidget(Sponsor, row++, 1);
  grid->addWidget(new platform::TextLabel("Flight", this), row, 0);
  grid->addWidget(Flight, row++, 1, Qt::AlignLeft);
  grid->addWidget(new platform::TextLabel("Tee Time", this), row, 0);
  grid->addLayout(time, row++, 1);
  grid->addWidget(new platform::TextLabel("Start Hole", this), row, 0);
  grid->addLayout(hole, row++, 1);
  grid->addWidget(new platform::TextLabel("Cart #1", this), row, 0);
  grid->addWidget(Cart[0], row++, 1, Qt::AlignLeft);
  grid->addWidget(new platform::TextLabel("Cart #2", this), row, 0);
  grid->addWidget(Cart[1], row++, 1, Qt::AlignLeft);
  grid->setColumnMinimumWidth(1, 280);
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  auto* help = named(new QPushButton("Help", this), "Help");
  auto* ok = named(new QPushButton("OK", this), "OKButton");
  auto* cancel = named(new QPushButton("Cancel", this), "CancelButton");
  help->setAutoDefault(false);
  cancel->setAutoDefault(false);
  ok->setDefault(true);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  connect(ok, &QPushButton::clicked, this, &TTeam::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &TTeam::CancelButton_Click);

  shared::ApplyFonts(this);
  // The list offers 26 flight letters whatever number of flights the tournament has. It must be
  // filled before Form_Activate selects the team's flight in it.
  setComboItems(Flight, flightLetters(26));
}

int TTeam::exec() {
  Form_Activate();
  return QDialog::exec();
}

void TTeam::Form_Activate() {
  model::TeamClass& team = data_.team();
  RoundLabel->setText(qs("Round #" + std::to_string(data_.tournament().ActiveRound())));
  // The team object is shared through the data context, so the record is selected before its
  // fields are read.
  team.GetRecord(team_);
  TeamName->setText(qs(team.TeamName()));
  Sponsor->setText(qs(team.Sponsor()));
  selectComboText(Flight, team.Flight());
  // The parts are kept as they were shown, before any editing, and are passed to saveTeam together
  // with the time on the form.
  shownTime_ = teeTimePartsOf(team.TeeTimeValue());
  TeeTimeHour->setText(qs(shownTime_.hour));
  TeeTimeMinute->setText(qs(shownTime_.minute));
  selectComboText(TeeTimeAMPM, shownTime_.ampm);
  StartHole->setText(qs(team.TeeStartHole()));
  Cart[0]->setText(qs(team.Cart1()));
  Cart[1]->setText(qs(team.Cart2()));
  TeamName->setFocus();
}

void TTeam::TeamName_KeyPress() {
  // When team names are built from the players' last names, editing the name brings up a notice.
  // The edit itself stands, and the test is repeated for each change to the text.
  if (platform::EqualsText(data_.tournament().TeamNamesMat(), kLastNamesTeamPattern))
    platform::showMessage(kTeamNameFromPlayersNotice, "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
}

void TTeam::OKButton_Click() {
  // Hour and minute are clamped again here so that saving does not depend on the boxes having lost
  // focus. The results are written back, which keeps the form equal to what is stored.
  const TeeTimeParts time{clampTeeHour(text(TeeTimeHour)), clampTeeMinute(text(TeeTimeMinute)), comboText(TeeTimeAMPM)};
  TeeTimeHour->setText(qs(time.hour));
  TeeTimeMinute->setText(qs(time.minute));
  // The values are matched by position, and two of them are tee times: the loaded one comes first
  // and the entered one second. Swapping them would still compile but would pass the old time as
  // the new one.
  saveTeam(data_.team(), team_,
           {text(TeamName), text(Sponsor), comboText(Flight), shownTime_, time, text(StartHole), text(Cart[0]),
            text(Cart[1])});
  accept();
}

void TTeam::CancelButton_Click() { reject(); }

// Cancel and Escape both arrive here. Nothing has been written to the team by then, so there is
// nothing to undo.
void TTeam::reject() {
  action_ = "Cancel";
  QDialog::reject();
}

}  // namespace kr::main::ui
