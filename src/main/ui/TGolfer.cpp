/*
 * Edits the tournament fields of one player or of a group of players in a single form, with a
 * TourPlayerFields value as the carrier between records and controls. exec() calls Form_Activate,
 * which reads the records and fills the controls through showFields; fieldsShown collects them
 * again for save(). The constructor builds the controls once and Form_Load applies the settings
 * that hold for the dialog's lifetime. The player object in the data context is shared and has one
 * current record, so methods that use it select their record first.
 */
#include "main/ui/TGolfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "main/ui/EditorControls.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "model/records/TournamentPlayerRecord.h"
#include "platform/runtime/Basic.h"
#include "platform/ui/HelpTopic.h"
#include "shared/TipBox.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/HcpBox.h"
#include "shared/ui/IndexBox.h"

namespace kr::main::ui {

namespace {

using model::records::TournamentPlayerRecord;

constexpr int kHandicapStyle = 2;  // "#0.00;+0.00"
constexpr int kRosterInfoDelayMs = 500;
const std::vector<std::string> kPreferredTimes{"None", "Early", "Middle", "Late"};

QLabel* bordered(QWidget* parent, const char* name) {
  auto* label = named(new QLabel(parent), name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(70);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// A label that reports its clicks.
class ClickFilter : public QObject {
 public:
  // The filtered label is passed as the parent, so Qt deletes the filter together with it.
  ClickFilter(QObject* parent, std::function<void()> clicked) : QObject(parent), clicked_(std::move(clicked)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Acting on the release makes the label behave much like a button. Returning false lets the
    // label still receive the event.
    if (event->type() == QEvent::MouseButtonRelease) clicked_();
    return false;
  }

 private:
  std::function<void()> clicked_;
};

}  // namespace

TGolfer::TGolfer(model::DataContext& data, QWidget* parent) : QDialog(parent), data_(data) {
  setObjectName("TGolfer");
  setWindowTitle("Tournament Info");
  auto* layout = new QVBoxLayout(this);
  tabs_ = named(new QTabBar(this), "SSTab1");
  tabs_->addTab("Tournament Info");
  tabs_->addTab("Roster Info");
  tabs_->setExpanding(false);
  // The second tab has no page of its own. Clicking it saves, closes the dialog and leaves it to
  // the caller to open the roster info.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index == kRosterInfoTab) RosterInfoTab_Click();
  });
  layout->addWidget(tabs_);

  layout->addWidget(buildPlayerPage());
  layout->addLayout(buildButtons());

  Timer1.setSingleShot(true);
  Timer1.setInterval(kRosterInfoDelayMs);
  // The roster tab starts hidden and appears half a second after the form is filled for a single
  // player. stopTimer() hides it again on the way out.
  connect(&Timer1, &QTimer::timeout, this, [this] { tabs_->setTabVisible(kRosterInfoTab, true); });
  // This must come last, because Form_Load uses the tabs, labels and boxes created above.
  Form_Load();
}

void TGolfer::createPlayerControls(QWidget* page) {
  Team = named(new QLineEdit(page), "Team");
  Team->setMaxLength(3);
  connect(Team, &QLineEdit::editingFinished, this, &TGolfer::Team_LostFocus);
  LockTeam = named(new QCheckBox("Lock on Current Team", page), "LockTeam");
  makeGrayable(LockTeam);
  Index = named(new shared::IndexBox(page), "Index");
  Handicap = named(new shared::HcpBox(page), "Handicap");
  GrossHcp = bordered(page, "GrossHcp");
  GrossHcpButton = named(new QToolButton(page), "GrossHcpButton");
  TourHcp = bordered(page, "TourHcp");
  TourHcpButton = named(new QToolButton(page), "TourHcpButton");
  // Both "?" buttons and both labels lead to the same explanation methods, so either can be
  // clicked.
  for (QToolButton* button : {GrossHcpButton, TourHcpButton}) button->setText("?");
  GrossHcp->installEventFilter(new ClickFilter(GrossHcp, [this] { GrossHcp_Click(); }));
  TourHcp->installEventFilter(new ClickFilter(TourHcp, [this] { TourHcp_Click(); }));
  // The handicaps follow the index and gross handicap as they are typed.
  for (shared::HandicapEntryBox* box : std::initializer_list<shared::HandicapEntryBox*>{Index, Handicap})
    connect(box->textBox(), &QLineEdit::textChanged, this, &TGolfer::showHandicapsAsTyped);
  connect(GrossHcpButton, &QToolButton::clicked, this, &TGolfer::GrossHcp_Click);
  connect(TourHcpButton, &QToolButton::clicked, this, &TGolfer::TourHcp_Click);
  Quota = named(new shared::HcpBox(page), "Quota");
  Flight = named(new QComboBox(page), "Flight");
  Group = named(new QComboBox(page), "Group");
  Group->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  GroupText = named(new QLineEdit(page), "GroupText");
  // Text lengths are taken from the record's field widths, so the user cannot type more than the
  // record holds.
  GroupText->setMaxLength(TournamentPlayerRecord::GroupText.width);
  ReportFlags = named(new QLineEdit(page), "ReportFlags");
  ReportFlags->setMaxLength(TournamentPlayerRecord::ReportFlags.width);
  useReportFlagsKeys(ReportFlags);
  Cart = named(new QCheckBox("Reserve cart", page), "Cart");
  makeGrayable(Cart);
  PreferredTeeTime = named(new QComboBox(page), "PreferredTeeTime");
}

QWidget* TGolfer::buildPlayerPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  // The controls must exist before the layouts below add them, since this call sets the member
  // pointers.
  createPlayerControls(page);
  auto* team = new QHBoxLayout;
  team->addWidget(Team);
  team->addWidget(LockTeam);
  team->addStretch();
  auto* gross = new QHBoxLayout;
  gross->addWidget(Handicap);
  gross->addWidget(GrossHcp);
  gross->addWidget(GrossHcpButton);
  gross->addStretch();
  auto* tour = new QHBoxLayout;
  tour->addWidget(TourHcp);
  tour->addWidget(TourHcpButton);
  tour->addStretch();
  handicapLabel_ = new QLabel("Gross Handicap", page);
  quotaLabel_ = new QLabel("Point Quota", page);
  int row = 0;
  // Puts a caption in column 0 and its control in column 1 of the same row, then moves on to the
  // next row. The control may be a widget or a layout. The test is made at compile time because
  // QGridLayout has a different method for each, and only the fitting call would compile.
  const auto addRow = [&](QWidget* caption, auto* control) {
    grid->addWidget(caption, row, 0);
    if constexpr (std::is_base_of_v<QLayout, std::remove_pointer_t<decltype(control)>>) {
      grid->addLayout(control, row++, 1);
    } else {
      grid->addWidget(control, row++, 1);
    }
  };
  addRow(new QLabel("Team", page), team);
  addRow(new QLabel("Index", page), Index);
  addRow(handicapLabel_, gross);
  addRow(new QLabel("Tour Hcp", page), tour);
  addRow(quotaLabel_, Quota);
  addRow(new QLabel("Flight", page), Flight);
  addRow(new QLabel("Tee Group", page), Group);
  addRow(new QLabel("Group Text", page), GroupText);
  addRow(new QLabel("Report Flags", page), ReportFlags);
  addRow(new QLabel("Preferred Tee Time", page), PreferredTeeTime);
  grid->addWidget(Cart, row++, 1);
  // The five extra fields sit in columns 2 and 3 beside the main ones, on grid rows 1 to 5. Names
  // and rows count from 1 while the arrays count from 0, so Misc[0] is named "Misc(1)" and stands
  // in row 1.
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<std::size_t>(i);
    MiscTourTLabels[k] = named(new QLabel(page), QString("MiscTourTLabels(%1)").arg(i + 1));
    Misc[k] = named(new QLineEdit(page), QString("Misc(%1)").arg(i + 1));
    Misc[k]->setMaxLength(TournamentPlayerRecord::MiscInTourText.width);
    grid->addWidget(MiscTourTLabels[k], i + 1, 2);
    grid->addWidget(Misc[k], i + 1, 3);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnMinimumWidth(3, 160);
  return page;
}

QHBoxLayout* TGolfer::buildButtons() {
  auto* buttons = new QHBoxLayout;
  ScoreCardButton = named(new QPushButton("Score Card", this), "ScoreCardButton");
  ScoreCardButton->setToolTip("Save and edit this player's score card");
  auto* help = named(new QPushButton("Help", this), "Help");
  auto* ok = named(new QPushButton("OK", this), "OKButton");
  auto* cancel = named(new QPushButton("Cancel", this), "CancelButton");
  // In a dialog, push buttons are auto-default and would take over the Enter key when focused.
  // Switching that off keeps Enter on OK.
  for (QPushButton* b : {ScoreCardButton, help, cancel}) b->setAutoDefault(false);
  ok->setDefault(true);
  buttons->addWidget(ScoreCardButton);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  connect(ScoreCardButton, &QPushButton::clicked, this, &TGolfer::ScoreCardButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  connect(ok, &QPushButton::clicked, this, &TGolfer::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &TGolfer::CancelButton_Click);
  return buttons;
}

void TGolfer::Form_Load() {
  shared::ApplyFonts(this);
  Handicap->SetHcpStyle(kHandicapStyle);
  Quota->SetHcpStyle(kHandicapStyle);
  tabs_->setTabVisible(kRosterInfoTab, false);
  for (int i = 1; i <= 5; ++i)
    MiscTourTLabels[static_cast<std::size_t>(i - 1)]->setText(qs(data_.program().MiscTourTextFieldName(i)));
  model::TournamentClass& tournament = data_.tournament();
  // The quota box is shown only when the tournament's option means that the quota is typed in.
  const bool quota = quotaIsTyped(tournament.PointQuotaOption());
  Quota->setVisible(quota);
  quotaLabel_->setVisible(quota);
  // With index conversion on, the gross handicap is calculated and shown in a label with its "?"
  // button. Otherwise it is typed into the Handicap box, so just one of the two is visible.
  const bool fromIndex = tournament.IndextoHandicap() != 0;
  GrossHcp->setVisible(fromIndex);
  GrossHcpButton->setVisible(fromIndex);
  Handicap->setVisible(!fromIndex);
}

int TGolfer::exec() {
  // Without records there is nothing to fill or save, and later code uses records().front(). The
  // action remains "Cancel" from its initial value.
  if (records().empty()) return QDialog::Rejected;
  Form_Activate();
  return QDialog::exec();
}

// Prepares the form for the current selection on every exec(), and resets the action and the team
// flag so that nothing of an earlier run is reported. The lists are filled before showFields
// because it can only select items that are already there.
void TGolfer::Form_Activate() {
  model::PlayerClass& player = data_.player();
  model::TournamentClass& tournament = data_.tournament();
  action_ = "Cancel";
  teamChanged_ = false;
  setComboItems(Flight, flightLetters(tournament.NumFlights()));
  setComboItems(PreferredTeeTime, kPreferredTimes);
  player.GetRecord(records().front(), true);
  setWindowTitle(qs("Tournament Info - " + player.NameLF()));

  // The first player's fields are the starting point. For a single player they are shown as they
  // are; for several they are narrowed down below.
  TourPlayerFields shown = tourPlayerFieldsOf(player, tournament);
  Index->SetIndexText(player.TourIndex());
  Handicap->SetHcpText(player.TourGrossHandicap(2));
  GrossHcp->setText(qs(player.TourGrossHandicap(2)));
  TourHcp->setText(qs(player.TourHandicap()));
  Quota->SetHcpText(player.TourQuota(2));
  std::vector<std::string> groups;
  // The tee names in the list are those for the first player's sex and the active round.
  for (int g = 1; g <= tournament.NumTeeGroups(); ++g)
    groups.push_back(teeGroupItem(g, tournament.TeeNamePlayed(player.SexIndice(), g, tournament.ActiveRound())));
  setComboItems(Group, groups);

  const bool several = severalMode();
  if (several) {
    // The blank item at the top gives a list something to show when the players have no common
    // value.
    for (QComboBox* list : {Flight, Group, PreferredTeeTime}) list->insertItem(0, " ");
    setWindowTitle(qs(std::to_string(records().size()) + " players selected"));
    // The loop starts at 1 because the first player is already in `shown`. Each further record is
    // held against the running result, so a field must agree across the whole selection to
    // survive.
    for (std::size_t j = 1; j < records().size(); ++j) {
      player.GetRecord(records()[j], true);
      keepSharedTourFields(shown, player);
    }
  }
  showFields(shown);
  Index->SetEnabled(!several);
  Handicap->SetEnabled(!several);
  Quota->SetEnabled(!several);
  // Several players have no one handicap: the worked-out ones are as blank as the index.
  GrossHcpButton->setEnabled(!several);
  TourHcpButton->setEnabled(!several);
  // These texts were filled from the first player above, so they are cleared here to avoid showing
  // one player's values for the whole group.
  if (several) {
    Index->SetIndexText("");
    Handicap->SetHcpText("");
    Quota->SetHcpText("");
    GrossHcp->clear();
    TourHcp->clear();
  }
  ScoreCardButton->setVisible(!several);
  // Score card and roster info concern one player, so for several players the button is hidden and
  // the timer that reveals the tab is not started.
  if (!several) Timer1.start();
  tabs_->setCurrentIndex(0);
}

void TGolfer::showFields(const TourPlayerFields& fields) {
  Team->setText(qs(fields.team));
  setCheckValue(LockTeam, fields.lock);
  setCheckValue(Cart, fields.cart);
  selectComboText(Flight, fields.flight);
  // A tee group item is known by its number, its first character.
  Group->setCurrentIndex(-1);
  // With the selection cleared first, a group that matches no item leaves the list unselected
  // instead of on its earlier item. A group text starting with "3" selects the item starting with
  // "3".
  for (int i = 0; i < Group->count(); ++i)
    if (Group->itemText(i).left(1) == qs(fields.group).left(1)) Group->setCurrentIndex(i);
  selectComboText(PreferredTeeTime, fields.preferredTime);
  ReportFlags->setText(qs(fields.reportFlags));
  GroupText->setText(qs(fields.groupText));
  for (std::size_t i = 0; i < Misc.size(); ++i) Misc[i]->setText(qs(fields.misc[i]));
}

// Reads the form back into the carrier that showFields writes out. It also takes the numeric
// values of the index, handicap and quota boxes, which Form_Activate fills directly and showFields
// does not touch.
TourPlayerFields TGolfer::fieldsShown() const {
  TourPlayerFields fields;
  fields.team = text(Team);
  fields.lock = checkValue(LockTeam);
  fields.cart = checkValue(Cart);
  fields.flight = comboText(Flight);
  fields.group = comboText(Group);
  fields.preferredTime = comboText(PreferredTeeTime);
  fields.reportFlags = text(ReportFlags);
  fields.groupText = text(GroupText);
  for (std::size_t i = 0; i < Misc.size(); ++i) fields.misc[i] = text(Misc[i]);
  fields.index = Index->IndexValue();
  fields.grossHandicap = Handicap->HcpValue();
  fields.quota = Quota->HcpValue();
  return fields;
}

// Qt reports the end of editing on Enter as well as on loss of focus, so the team text is checked
// against the number of teams in both cases.
void TGolfer::Team_LostFocus() { Team->setText(qs(leaveTeamBox(text(Team), data_.tournament().NumTeams()))); }

// Writes the form to the one record or to all the selected ones, through separate rules for each
// mode. It must run while the controls still hold the input, and it sets the flag that tells the
// caller whether the sheet's team order has to be rebuilt.
void TGolfer::save() {
  TourPlayerFields fields = fieldsShown();
  const TourSave saved = severalMode()
                             ? saveSeveralTourPlayers(data_.player(), data_.tournament(), records(), fields)
                             : saveOneTourPlayer(data_.player(), data_.tournament(), records().front(), fields);
  teamChanged_ = saved.teamChanged;
}

void TGolfer::OKButton_Click() {
  save();
  close("OK");
}

void TGolfer::ScoreCardButton_Click() {
  save();
  close("ScoreCard");
}

void TGolfer::RosterInfoTab_Click() {
  // Roster info belongs to one player, so with several selected nothing is saved and the dialog
  // stays open.
  if (severalMode()) return;
  save();
  close("RosterInfo");
}

void TGolfer::CancelButton_Click() { reject(); }

// Setting the action here covers each way of leaving without saving, because CancelButton_Click
// and Qt's own handling of Escape both end in this method.
void TGolfer::reject() {
  action_ = "Cancel";
  stopTimer();
  QDialog::reject();
}

// The common end of the saving paths. The action is set before accept(), so it is ready when
// exec() returns. This overload takes a text and is not QWidget::close().
void TGolfer::close(const char* action) {
  action_ = action;
  stopTimer();
  accept();
}

void TGolfer::stopTimer() {
  // Stopping the timer first prevents a pending timeout from showing the tab again after it has
  // been hidden. The next exec() then starts with the tab hidden.
  Timer1.stop();
  tabs_->setTabVisible(kRosterInfoTab, false);
}

void TGolfer::showHandicapsAsTyped() {
  // Filling the boxes in Form_Activate also changes their text, but the dialog is not visible yet
  // at that point. The visibility test therefore keeps the stored handicaps from being
  // recalculated while the form loads.
  if (severalMode() || records().empty() || !isVisible()) return;
  const HandicapsShown shown =
      handicapsAsTyped(data_.player(), records().front(), Index->typedValue(), Handicap->typedValue());
  GrossHcp->setText(qs(shown.gross));
  TourHcp->setText(qs(shown.tour));
}

void TGolfer::GrossHcp_Click() {
  // Only the "?" button is disabled for several players. The label's click filter still calls this
  // method, so the mode is tested here too.
  if (severalMode()) return;
  model::PlayerClass& player = data_.player();
  player.GetRecord(records().front(), true);
  shared::TipBox& tip = shared::TipBox::instance();
  tip.SetMessageType(2);
  tip.SetMessageTitle("Gross Handicap is a calculated value");
  // The index and the result come from the form, so the explanation matches what is on screen even
  // before it is saved. The slope comes from the record just read.
  tip.SetMessageText(
      grossHandicapExplanation(Index->IndexText(), player.TourCourseTeePlayedSlope(), GrossHcp->text().toStdString()));
}

void TGolfer::TourHcp_Click() {
  if (severalMode()) return;
  model::PlayerClass& player = data_.player();
  model::TournamentClass& tournament = data_.tournament();
  // The sex and tee group below are read from the current record, so this player's record must be
  // selected first.
  player.GetRecord(records().front(), true);
  const int sex = player.SexIndice();
  const int group = player.TourGroupTee();
  const int round = tournament.ActiveRound();
  TourHandicapTerms terms;
  terms.grossText = Handicap->HcpText();
  // Percentage and adjustment depend on sex, tee group and round together, while the maximum
  // depends on sex alone. The two handicap texts are taken from the form.
  terms.percent = tournament.TeeHandicapPercent(sex, group, round);
  terms.adjustment = tournament.TeeHandicapAdjustment(sex, group, round);
  terms.tourText = TourHcp->text().toStdString();
  terms.handicapMax = tournament.HandicapMax(sex);
  shared::TipBox& tip = shared::TipBox::instance();
  tip.SetMessageType(2);
  tip.SetMessageTitle("Tour Hcp is a calculated value");
  tip.SetMessageText(tourHandicapExplanation(terms));
}

}  // namespace kr::main::ui
