/*
 * Shows the pairing options, passes each change to the rules in options_ and runs the team builder
 * on OK. The controls hold no rules of their own: a toggle calls a setter of options_, and
 * showOptions then copies the whole state back, since one setting can change others. The flag
 * showing_ breaks the loop this would cause. The trial count is the exception, living only in its
 * text box until OK reads it.
 */
#include "pairings/ui/Calxsome.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "pairings/teams/TeamBuilder.h"
#include "pairings/ui/PairingDialogParts.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/TextLabel.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/Working.h"

namespace kr::pairings::ui {

namespace {

const char* const kFlightModes[] = {"Balanced", "Flighted", "Flighted AABB/CCDD", "Flighted AACC/BBDD",
                                    "Flighted AADD/BBCC"};

void information(const std::string& text, const std::string& title) {
  platform::prompter().message(
      {.text = text, .title = title, .icon = platform::MessageIcon::Information, .defaultButton = std::nullopt});
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

// The controls must exist before the activation part fills them. The rules are set up for the tag
// first and shown afterwards, because activate changes only options_ and not the widgets.
Calxsome::Calxsome(model::DataContext& data, char tag, QWidget* parent)
    : QDialog(parent), data_(data), options_(data.tournament().NumPlayersPerTeam()) {
  setObjectName("Calxsome");
  // With these flags the title bar carries no close button, so the window is left through its own
  // buttons or the Escape key.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  buildControls();
  shared::ApplyFonts(this);

  // Activation.
  TrialFrame->setVisible(data_.tournament().ActiveRound() < 2);
  // The stored count is shown as it is, even 0. Setting the text in code does not emit
  // editingFinished, so it is only corrected when the user leaves the box or presses OK.
  NumTrials->setText(QString::number(data_.tournament().NumTrials()));
  const char* captions[] = {"Calculate Equal", "Calculate Balanced", "Calculate Flighted"};
  setWindowTitle(captions[tag == 'B' ? 1 : tag == 'F' ? 2 : 0]);
  options_.activate(tag);
  showOptions();
}

// The box that has the focus loses it while the window is taken down, after this class's part
// of it is gone: its "editing finished" must not reach NumTrials_LostFocus then.
Calxsome::~Calxsome() { NumTrials->disconnect(this); }

void Calxsome::buildControls() {
  auto* layout = new QVBoxLayout(this);

  TrialFrame = new QGroupBox(this);
  TrialFrame->setObjectName("TrialFrame");
  auto* trialLayout = new QGridLayout(TrialFrame);
  NumTrials = new QLineEdit(TrialFrame);
  NumTrials->setObjectName("NumTrials");
  NumTrials->setMaxLength(2);
  NumTrials->setFixedWidth(fontMetrics().horizontalAdvance("000") + 12);
  trialLayout->addWidget(NumTrials, 0, 0);
  trialLayout->addWidget(new platform::TextLabel("# trials (1 to 12)", TrialFrame), 0, 1);
  trialLayout->addWidget(
      new platform::TextLabel("Each trial tries to make sure different golfers play with one another", TrialFrame), 1,
      0, 1, 2);
  // The signal comes on Enter as well as on loss of focus, so the count is corrected in both
  // cases.
  connect(NumTrials, &QLineEdit::editingFinished, this, &Calxsome::NumTrials_LostFocus);
  layout->addWidget(TrialFrame);

  PriorityFrame = new QGroupBox("Check Pairing priorities", this);
  PriorityFrame->setObjectName("PriorityFrame");
  auto* priorities = new QGridLayout(PriorityFrame);
  int row = 0;
  priorities->addWidget(new platform::TextLabel("1. Maintain teams golfers LOCKED on", PriorityFrame), row++, 0, 1, 3);
  SpousePairing = checkBox(PriorityFrame, "SpousePairing", "2. Put SPOUSES on different Xsomes");
  GroupPairing = checkBox(PriorityFrame, "GroupPairing", "3. Balance GROUPS in each Xsome");
  GenderPairing = checkBox(PriorityFrame, "GenderPairing", "4. Pair Male\\Female (Mixed Xsome)");
  CartPairing = checkBox(PriorityFrame, "CartPairing", "5. Pair Cart\\Walk");
  FlightPairingCheck = checkBox(PriorityFrame, "FlightPairingCheck", "6. Maintain FLIGHTS in each Xsome");
  for (QCheckBox* box : {SpousePairing, GroupPairing, GenderPairing, CartPairing, FlightPairingCheck})
    priorities->addWidget(box, row++, 0, 1, 3);
  flightLabels_[0] = new platform::TextLabel("A,B,C,D", PriorityFrame);
  flightLabels_[1] = new platform::TextLabel("A,A,A,A", PriorityFrame);
  for (int mode = 0; mode < 5; ++mode) {
    FlightPairingOpt[mode] = new QRadioButton(kFlightModes[mode], PriorityFrame);
    FlightPairingOpt[mode]->setObjectName(QString("FlightPairingOpt(%1)").arg(mode));
    priorities->addWidget(FlightPairingOpt[mode], row + mode, 1);
    // Choosing one radio button also toggles the previous one off. Only the button going on
    // counts, so a click selects a mode once.
    connect(FlightPairingOpt[mode], &QRadioButton::toggled, this, [this, mode](bool on) {
      if (showing_ || !on) return;
      options_.selectFlightMode(mode);
      showOptions();
    });
  }
  priorities->addWidget(flightLabels_[0], row, 2);
  priorities->addWidget(flightLabels_[1], row + 1, 2);
  priorities->setColumnMinimumWidth(0, 20);
  // Steps over the five rows the flight modes have just taken, hidden ones included.
  row += 5;
  PTimePairing = checkBox(PriorityFrame, "PTimePairing", "7. Preferred TeeTime");
  HandicapPairing = checkBox(PriorityFrame, "HandicapPairing", "8. Maintain equal team handicaps");
  priorities->addWidget(PTimePairing, row++, 0, 1, 3);
  priorities->addWidget(HandicapPairing, row++, 0, 1, 3);
  auto* randomNote = new platform::TextLabel(
      "If you check NO pairing priorites above, KR will randomly place golfers in each Xsome.", PriorityFrame);
  randomNote->setObjectName("RandomNote");
  randomNote->setWordWrap(true);
  priorities->addWidget(randomNote, row++, 0, 1, 3);
  layout->addWidget(PriorityFrame);

  // Ties a box to its setter in options_. The setter pointer is captured by value because the
  // connection outlives this call. All controls are shown again after each change: ticking
  // spouses, for example, moves the flight mode to 0 and takes the preferred time away.
  auto rule = [this](QCheckBox* box, void (XsomeOptions::*set)(bool)) {
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
      if (showing_) return;
      (options_.*set)(on);
      showOptions();
    });
  };
  rule(SpousePairing, &XsomeOptions::setSpouses);
  rule(GroupPairing, &XsomeOptions::setGroups);
  rule(GenderPairing, &XsomeOptions::setGender);
  rule(CartPairing, &XsomeOptions::setCart);
  rule(FlightPairingCheck, &XsomeOptions::setFlights);
  rule(PTimePairing, &XsomeOptions::setTime);
  rule(HandicapPairing, &XsomeOptions::setHandicaps);

  Working1 = new shared::Working(this);
  Working1->setObjectName("Working1");
  Working1->setMinimumHeight(24);
  layout->addWidget(Working1);

  auto* buttons = new QHBoxLayout;
  OKButton = dialogButton(this, "OKButton", "OK");
  CancelButton = dialogButton(this, "CancelButton", "Cancel");
  QPushButton* help = dialogButton(this, "Help", "Help");
  OKButton->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  connect(OKButton, &QPushButton::clicked, this, &Calxsome::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
}

void Calxsome::showOptions() {
  // setChecked emits toggled when the state changes. Without the flag, half-updated controls would
  // call the setters and overwrite the options being shown.
  showing_ = true;
  const PairingPriorities& p = options_.priorities();
  SpousePairing->setChecked(p.spouses);
  GroupPairing->setChecked(p.groups);
  GenderPairing->setChecked(p.gender);
  CartPairing->setChecked(p.cart);
  FlightPairingCheck->setChecked(p.flights);
  for (int mode = 0; mode < 5; ++mode) {
    FlightPairingOpt[mode]->setVisible(options_.flightModeShown(mode));
    // The buttons share a parent and so exclude one another; Qt does not let the checked one be
    // unchecked directly. The change comes from checking the button of the current mode, which
    // clears the old one.
    FlightPairingOpt[mode]->setChecked(p.flightMode == mode);
  }
  for (QLabel* label : flightLabels_) label->setVisible(options_.flightLabelsShown());
  PTimePairing->setVisible(options_.timeShown());
  PTimePairing->setChecked(p.time);
  HandicapPairing->setChecked(p.handicaps);
  showing_ = false;
  // The window takes the size of what it shows (the flight modes come and go with box 6) once
  // its layout has taken in the change.
  QMetaObject::invokeMethod(this, &QWidget::adjustSize, Qt::QueuedConnection);
}

// Writes the corrected number back into the box. A valid count comes out unchanged, so calling
// this again from OK does no harm.
void Calxsome::NumTrials_LostFocus() {
  NumTrials->setText(QString::number(trialsFromText(NumTrials->text().toStdString())));
}

// Runs the build from start to finish within the click. The buttons are not restored afterwards,
// because the dialog closes whatever the outcome.
void Calxsome::OKButton_Click() {
  OKButton->setEnabled(false);
  CancelButton->setVisible(false);
  // Override cursors stack up, so this call needs exactly one restoreOverrideCursor; a return
  // added in between would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The lock warnings only inform. Each waits for its message to be dealt with, and the build then
  // goes ahead.
  for (const LockWarning& warning : CheckLockedTeams(data_)) information(warning.text, warning.title);
  // Corrects the count once more, so that toInt reads a number from 1 to 12 even if the box still
  // holds unfinished text.
  NumTrials_LostFocus();
  const int trials = NumTrials->text().toInt();
  // The builder reports through the two callbacks: the first hands the progress display its range
  // and caption, the second the position reached.
  const bool built = BuildTeams(
      data_, options_.priorities(), trials, programRandom(),
      [this](long range) { Working1->WorkingTimer(-1, static_cast<double>(range), "Calculating...", 0); },
      [this](long position) { Working1->WorkingTimer(static_cast<double>(position), 0, "", 0); });
  // Resets the progress display before the result is looked at, so it happens after a failed build
  // too.
  Working1->WorkingTimer(0, 0, "", 0);
  QApplication::restoreOverrideCursor();
  if (built)
    data_.tournament().SetActiveTrial(1);
  else
    information(kCantBuildTeams, "Notice");
  // The dialog ends as accepted even when no teams could be built; the caller cannot tell the two
  // apart from the dialog's result.
  accept();
}

}  // namespace kr::pairings::ui
