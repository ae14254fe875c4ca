/*
 * Lists the tournaments and lets the user load, create, clone or delete one, holding the rows in
 * rows_ in the same order as the grid so that a grid row number is also an index into them. Each
 * change to the stored tournaments is followed by buildList, which reads the rows again and
 * restores the list view. A deletion is then followed by a purge of deleted golfers that keeps the
 * window responsive by processing events between records. Two flags steer how the window may be
 * left: purging_ turns Escape and the close box into a request to stop the purge, and cancelShown_
 * decides whether the window's own Cancel is offered.
 */
#include "main/ui/LoadTournament.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "main/GolferUpkeep.h"
#include "main/TournamentListRules.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/records/TournamentRecord.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/Format.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "shared/DateStamps.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/DateBox.h"
#include "shared/ui/Working.h"

namespace kr::main::ui {
namespace {

using platform::qs;

// Shows a plain notice; the answer is not used, so no default button is named.
void tell(const std::string& text, const std::string& title, platform::MessageIcon icon = platform::MessageIcon::None) {
  platform::prompter().message({.text = text, .title = title, .icon = icon, .defaultButton = std::nullopt});
}

// Used by both New and Clone, since each needs a free tournament number.
const std::string kNoNumberLeft = "No more tournaments can be made: tournament numbers end at " +
                                  std::to_string(kHighestTournamentNumber) + ". Delete a tournament you no longer use.";

}  // namespace

LoadTournament::LoadTournament(model::DataContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName("LoadTournament");
  setWindowTitle("Tournaments");
  auto* layout = new QVBoxLayout(this);

  grid_ = new QTableWidget(0, 2, this);
  grid_->setObjectName("Grid1");
  grid_->setHorizontalHeaderLabels({"Date", "Tournament Name / Description"});
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setColumnWidth(0, 110);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { LoadButton_Click(); });
  layout->addWidget(grid_, 1);

  // Auto-default is off so that Enter goes to the button chosen with setDefault, Load for the list
  // and OK for the panel, and not to whichever button has the focus.
  auto addButton = [this](QBoxLayout* row, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
  };

  newTourFrame_ = new QGroupBox("Start a New Tournament", this);
  newTourFrame_->setObjectName("NewTourFrame");
  auto* form = new QGridLayout(newTourFrame_);
  tourDate_ = new shared::DateBox(newTourFrame_);
  tourDate_->setObjectName("TourDate");
  tourDate_->setMinimumWidth(140);
  tourName_ = new QLineEdit(newTourFrame_);
  tourName_->setObjectName("KRSTourName");
  // The box accepts no more characters than the name field of the tournament record is wide.
  tourName_->setMaxLength(model::records::TournamentRecord::Name.width);
  tourDate_->setMinimumHeight(tourName_->sizeHint().height());
  form->addWidget(new platform::TextLabel("Date", newTourFrame_), 0, 0);
  form->addWidget(tourDate_, 0, 1, Qt::AlignLeft);
  form->addWidget(new platform::TextLabel("Tournament Name / Description", newTourFrame_), 1, 0);
  form->addWidget(tourName_, 1, 1);
  auto* panelButtons = new QHBoxLayout;
  panelButtons->addStretch();
  ok2_ = addButton(panelButtons, "OK2Button", "&OK");
  auto* cancel2 = addButton(panelButtons, "Cancel2Button", "&Cancel");
  form->addLayout(panelButtons, 2, 0, 1, 2);
  connect(ok2_, &QPushButton::clicked, this, &LoadTournament::OK2Button_Click);
  connect(cancel2, &QPushButton::clicked, this, &LoadTournament::Cancel2Button_Click);
  layout->addWidget(newTourFrame_);

  workingLabel_ = new platform::TextLabel(
      "Please be patient.  KR is removing deleted players. Click cancel below to stop.  KR will remove the players "
      "later.",
      this);
  workingLabel_->setObjectName("WorkingLabel");
  workingLabel_->setWordWrap(true);
  layout->addWidget(workingLabel_);
  working_ = new shared::Working(this);
  working_->setObjectName("Working1");
  working_->setFixedHeight(24);
  layout->addWidget(working_);

  auto* buttons = new QHBoxLayout;
  load_ = addButton(buttons, "LoadButton", "&Load Tournament");
  new_ = addButton(buttons, "NewButton", "&New Tournament");
  clone_ = addButton(buttons, "CloneButton", "&Clone Tournament");
  delete_ = addButton(buttons, "DeleteButton", "&Delete Tournament");
  buttons->addStretch();
  // Two buttons are captioned Cancel: this one stops a purge and is on view only while one runs,
  // the other leaves the window.
  cancelPurgeButton_ = addButton(buttons, "CancelRemoveDeletedPlayers", "Cancel");
  cancel_ = addButton(buttons, "CancelButton", "Cancel");
  auto* help = addButton(buttons, "Help", "Help");
  connect(load_, &QPushButton::clicked, this, &LoadTournament::LoadButton_Click);
  connect(new_, &QPushButton::clicked, this, &LoadTournament::NewButton_Click);
  connect(clone_, &QPushButton::clicked, this, &LoadTournament::CloneButton_Click);
  connect(delete_, &QPushButton::clicked, this, &LoadTournament::DeleteButton_Click);
  connect(cancel_, &QPushButton::clicked, this, &LoadTournament::CancelButton_Click);
  connect(cancelPurgeButton_, &QPushButton::clicked, this, &LoadTournament::CancelRemoveDeletedPlayers_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  layout->addLayout(buttons);

  // The purge controls start hidden; removeDeletedPlayers shows them for the length of its run.
  workingLabel_->hide();
  working_->hide();
  cancelPurgeButton_->hide();
  resize(720, 460);
  shared::ApplyFonts(this);
  buildList();
}

QPushButton* LoadTournament::button(const char* name) const { return findChild<QPushButton*>(name); }

void LoadTournament::showListButtons(bool shown) {
  for (QPushButton* b : {new_, delete_, load_, clone_}) b->setVisible(shown);
  // Cancel returns with the other buttons only while cancelShown_ holds. Creating, cloning,
  // deleting or leaving the new-tournament panel clears it, and from then on the button stays
  // away.
  cancel_->setVisible(shown && cancelShown_);
}

void LoadTournament::buildList(long selectedNumber) {
  // rows_ and the grid must be renewed together, because activeNumber and activeName use the
  // grid's row as an index into rows_.
  rows_ = tournamentListRows(context_);
  grid_->setRowCount(0);
  grid_->setRowCount(static_cast<int>(rows_.size()));
  for (int r = 0; r < grid_->rowCount(); ++r) {
    const TournamentRow& row = rows_[static_cast<std::size_t>(r)];
    grid_->setItem(r, 0, new QTableWidgetItem(qs(row.firstRoundText)));
    grid_->setItem(r, 1, new QTableWidgetItem(qs(row.name)));
  }
  newTourFrame_->hide();
  grid_->setEnabled(true);
  showListButtons(true);
  ok2_->setDefault(false);
  load_->setDefault(true);
  // The first row is the fallback when no row has the wanted number. For example, if number 12
  // stands in row 3, row 3 becomes current; if 12 is not listed, row 0 does.
  int selected = 0;
  for (int r = 0; r < grid_->rowCount(); ++r)
    if (rows_[static_cast<std::size_t>(r)].number == selectedNumber) selected = r;
  // An empty list has no cell to select, and the current row stays at -1.
  if (grid_->rowCount() > 0) grid_->setCurrentCell(selected, 0);
  grid_->setFocus();
}

long LoadTournament::activeNumber() const {
  const int row = grid_->currentRow();
  // Zero means no tournament. It covers an empty list and a row outside rows_, and callers treat
  // numbers of zero or less alike.
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].number : 0;
}

std::string LoadTournament::activeName() const {
  const int row = grid_->currentRow();
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].name : std::string();
}

void LoadTournament::LoadButton_Click() {
  // With an empty list there is no current row; the test further down catches a row without a
  // usable number.
  if (grid_->currentRow() < 0) {
    tell("Select Tournament to Load.", "Load Tournament");
    return;
  }
  const long number = activeNumber();
  if (number <= 0) {
    tell("Select a Tournament to Load", "Load Tournament");
    return;
  }
  // The tournament is made active before accept, so it is already in force when the caller's exec
  // returns.
  makeTournamentActive(context_, number);
  accept();
}

void LoadTournament::NewButton_Click() {
  // Nothing is stored here. The panel only collects a date, preset to today, and a name, so
  // leaving it needs no undoing.
  grid_->setEnabled(false);
  showListButtons(false);
  newTourFrame_->show();
  load_->setDefault(false);
  ok2_->setDefault(true);
  tourName_->clear();
  tourDate_->SetDateValue(platform::Today());
  tourName_->setFocus();
}

void LoadTournament::OK2Button_Click() {
  const std::string name = tourName_->text().trimmed().toStdString();
  if (name.empty()) {
    tell("No tournament name", "ERROR");
    return;
  }
  // No number back means that none was free. The panel then stays open with what was typed.
  const std::optional<long> number =
      createTournament(context_, rows_, tourName_->text().toStdString(), tourDate_->DateValue());
  if (!number) {
    tell(kNoNumberLeft, "New Tournament", platform::MessageIcon::Information);
    return;
  }
  cancelShown_ = false;
  // Closes the panel and makes the new tournament current, ready to be loaded with Enter.
  buildList(*number);
}

void LoadTournament::Cancel2Button_Click() {
  cancelShown_ = false;
  buildList();
}

void LoadTournament::CloneButton_Click() {
  const long source = activeNumber();
  if (source <= 0) return;
  const std::string sourceName = activeName();
  // The clock is read once, so the date and the time in the suggested name belong to the same
  // moment.
  const platform::Date now = platform::Now();
  const std::optional<std::string> answer =
      platform::prompter().input({.prompt = "Click 'OK' to create an exact clone (duplicate) of tournament " +
                                            sourceName + ".\r\n\r\nEnter the name of the duplicated tournament below.",
                                  .title = "Clone tournament",
                                  .defaultText = cloneDefaultName(platform::FormatDate(now, shared::LocalDateFormat2()),
                                                                  platform::FormatDate(now, "HH:MM"), sourceName)});
  // Both a cancelled prompt and an emptied name end the cloning before a number is looked for.
  if (!answer || answer->empty()) return;
  // The number is worked out from the file names of the listed tournaments, so rows_ has to be up
  // to date here.
  const std::optional<long> clone = newTournamentNumber(fileNamesOf(rows_));
  if (!clone) {
    tell(kNoNumberLeft, "Clone tournament", platform::MessageIcon::Information);
    return;
  }
  if (!cloneTournament(context_, source, *clone, *answer))
    tell("Could NOT clone this tournament", "", platform::MessageIcon::Critical);
  cancelShown_ = false;
  // The list is read again even after a failed copy, so it shows what is really there.
  buildList();
}

void LoadTournament::DeleteButton_Click() {
  const long number = activeNumber();
  // The number is fetched before the question and used after it, so the deletion applies to the
  // tournament named in the prompt.
  if (grid_->currentRow() < 0 || number <= 0) {
    tell("Select tournament to delete.", "Delete Tournament", platform::MessageIcon::Information);
    return;
  }
  if (platform::prompter().message({.text = "DELETE tournament - '" + activeName() + "'.",
                                    .title = "Delete Tournament?",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .icon = platform::MessageIcon::Question,
                                    .defaultButton = std::nullopt}) != platform::MessageResult::Yes)
    return;
  deleteTournament(context_, number);
  cancelShown_ = false;
  // This must come before the purge, which is given the tournament numbers in rows_; with the old
  // rows the deleted tournament would still count as existing.
  buildList();
  removeDeletedPlayers();
}

void LoadTournament::removeDeletedPlayers() {
  // Set before any events are processed, so that Escape and the close box already reach the purge
  // branch on the first record.
  purging_ = true;
  workingLabel_->show();
  working_->show();
  grid_->setEnabled(false);
  showListButtons(false);
  cancelPurgeButton_->show();
  model::PlayerClass& player = context_.player();
  // The first call hands over the total, the later ones the record reached. In a roster file of
  // length 200, record 50 is reported as 50 against 200.
  working_->WorkingTimer(-1, static_cast<double>(player.RosterFileLength()), "Removing deleted players...", 0);
  // The callback runs during the purge, and its result decides whether to go on. Without
  // processEvents no click or key would arrive until the end, and cancelPurge_ could not change in
  // time.
  purgeDeletedGolfers(player, tournamentNumbersOf(rows_), [this](long record, long) {
    working_->WorkingTimer(static_cast<double>(record), 0, "", 0);
    QApplication::processEvents();
    return !cancelPurge_;
  });
  working_->WorkingTimer(0, 0, "", 0);
  workingLabel_->hide();
  working_->hide();
  cancelPurgeButton_->hide();
  grid_->setEnabled(true);
  showListButtons(true);
  // Cleared for the next run; left set, it would stop the next purge at its first callback.
  cancelPurge_ = false;
  purging_ = false;
}

void LoadTournament::CancelButton_Click() {
  model::ProgramClass& program = context_.program();
  // The active tournament may have been deleted in this window. If 7 was active and is gone from
  // rows_, the master record is set to 0 and saved, so that it does not go on pointing at a
  // missing tournament.
  if (!tournamentListed(rows_, program.ActiveTournament())) {
    program.SetActiveTournament(0);
    program.SaveMasterRecord();
  }
  action_ = "Cancel";
  // The base class is named on purpose: the override below calls this method, and the two would
  // otherwise call each other without end.
  QDialog::reject();
}

void LoadTournament::reject() {
  // The order matters. A running purge comes first, then the open panel, then the window. Once
  // cancelShown_ is cleared and neither of the others applies, Escape does nothing.
  if (purging_) {
    cancelPurge_ = true;
  } else if (!newTourFrame_->isHidden()) {
    Cancel2Button_Click();
  } else if (cancelShown_) {
    CancelButton_Click();
  }
}

void LoadTournament::closeEvent(QCloseEvent* event) {
  // The purge is still running further up the call stack and uses this window's members, so the
  // close is refused and only the stop is requested. The user can close the window once the purge
  // has ended.
  if (purging_) {
    cancelPurge_ = true;
    event->ignore();
    return;
  }
  // The close box works even when Cancel is hidden, and takes the same path so that a missing
  // active tournament is cleared here too.
  CancelButton_Click();
  event->accept();
}

void LoadTournament::keyPressEvent(QKeyEvent* event) {
  // Insert acts as New only while that button is on view, which rules it out during a purge or
  // with the panel already open. Other keys go to QDialog, which handles Escape and Enter.
  if (event->key() == Qt::Key_Insert && !new_->isHidden()) {
    NewButton_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace kr::main::ui
