/*
 * Lets the user load, create or delete a handicap roster. The window shows the rows and asks
 * rules_ for each decision; loading closes it as accepted, cancelling or deleting the chosen
 * roster as rejected. fillList rereads the folder and also restores the normal view after the
 * new-roster frame was open. Rows are passed on counted from 1, with 0 for the header or no
 * selection.
 */
#include "transfer/ui/LoadRoster.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/prompt/Prompter.h"
#include "platform/ui/QtText.h"

namespace kr::transfer {

namespace {

// The most rows the grid shows: of 640 rosters the first 500 are listed, and the others cannot be
// selected here.
constexpr int kGridRoom = 500;

using platform::qs;

}  // namespace

LoadRoster::LoadRoster(TransferProgram& program, QWidget* parent)
    : QDialog(parent), program_(program), rules_(program.values, program.rosterFiles, [] { QApplication::beep(); }) {
  setObjectName("LoadRoster");
  setWindowTitle("Rosters");

  grid_ = new QTableWidget(0, 2, this);
  grid_->setObjectName("Grid1");
  grid_->setHorizontalHeaderLabels({"Type", "  Roster Name"});
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setColumnWidth(0, 70);
  grid_->setMinimumSize(360, 240);
  grid_->installEventFilter(this);
  // The table counts rows from 0, so the first roster is sent as row 1. A double click on the
  // header sends 0, which leaves the answer to rules_.
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { loadRow(row + 1); });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] { loadRow(0); });

  auto* pathCaption = new QLabel("Rosters in:");
  dataPathLabel_ = new QLabel;
  dataPathLabel_->setObjectName("DataPathLabel");
  dataPathLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  loadButton_ = new QPushButton("&Load Roster");
  loadButton_->setObjectName("LoadButton");
  newButton_ = new QPushButton("&New Roster");
  newButton_->setObjectName("NewButton");
  deleteButton_ = new QPushButton("&Delete Roster");
  deleteButton_->setObjectName("DeleteButton");
  cancelButton_ = new QPushButton;
  cancelButton_->setObjectName("CancelButton");
  cancelButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  cancelButton_->setToolTip("Cancel");
  connect(loadButton_, &QPushButton::clicked, this, &LoadRoster::LoadButtonClick);
  connect(newButton_, &QPushButton::clicked, this, &LoadRoster::NewButtonClick);
  connect(deleteButton_, &QPushButton::clicked, this, &LoadRoster::DeleteButtonClick);
  connect(cancelButton_, &QPushButton::clicked, this, &LoadRoster::CancelButtonClick);

  newRosterFrame_ = new QFrame;
  newRosterFrame_->setObjectName("NewRosterFrame");
  newRosterFrame_->setFrameShape(QFrame::StyledPanel);
  auto* frameTitle = new QLabel("Start a New Roster");
  QFont bold = frameTitle->font();
  bold.setBold(true);
  frameTitle->setFont(bold);
  auto* nameCaption = new QLabel("Roster Name");
  newRosterName_ = new QLineEdit;
  newRosterName_->setObjectName("NewRosterName");
  // Limits typing to letters, digits and blanks. An empty name also passes the pattern, so
  // createRoster has to deal with one.
  newRosterName_->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z0-9 ]*"), newRosterName_));
  ok2Button_ = new QPushButton("&OK");
  ok2Button_->setObjectName("OK2Button");
  cancel2Button_ = new QPushButton("&Cancel");
  cancel2Button_->setObjectName("Cancel2Button");
  connect(ok2Button_, &QPushButton::clicked, this, &LoadRoster::OK2ButtonClick);
  // Cancelling the frame needs no handler of its own, since fillList hides it and brings the grid
  // and buttons back.
  connect(cancel2Button_, &QPushButton::clicked, this, &LoadRoster::fillList);
  connect(newRosterName_, &QLineEdit::returnPressed, this, &LoadRoster::OK2ButtonClick);
  auto* frameLayout = new QVBoxLayout(newRosterFrame_);
  frameLayout->addWidget(frameTitle);
  frameLayout->addWidget(nameCaption);
  frameLayout->addWidget(newRosterName_);
  auto* frameButtons = new QHBoxLayout;
  frameButtons->addStretch(1);
  frameButtons->addWidget(ok2Button_);
  frameButtons->addWidget(cancel2Button_);
  frameLayout->addLayout(frameButtons);

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(pathCaption);
  pathRow->addWidget(dataPathLabel_, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(loadButton_);
  buttons->addWidget(newButton_);
  buttons->addWidget(deleteButton_);
  buttons->addStretch(1);
  buttons->addWidget(cancelButton_);
  auto* body = new QHBoxLayout;
  body->addWidget(grid_, 1);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pathRow);
  layout->addLayout(body, 1);
  layout->addWidget(newRosterFrame_);

  dataPathLabel_->setText(platform::qs(folderForNotice(program_.values.handicapDataFolder)));
  // The tag is still unset at this point, so New and Delete are treated as allowed; showEvent
  // hides them if the caller sets the tag afterwards.
  fillList();
}

bool LoadRoster::openOnly() const { return tag_.compare("OPENONLY", Qt::CaseInsensitive) == 0; }

void LoadRoster::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (openOnly()) {
    newButton_->hide();
    deleteButton_->hide();
  }
}

void LoadRoster::fillList() {
  newRosterFrame_->hide();
  grid_->setEnabled(true);
  newButton_->setVisible(!openOnly());
  deleteButton_->setVisible(!openOnly());
  loadButton_->show();
  cancelButton_->show();
  const std::vector<RosterRow> rows = listHandicapRosters(program_.values.handicapDataFolder);
  // Going to zero rows first deletes the old items and their selection, so nothing of a removed
  // roster stays in the grid.
  grid_->setRowCount(0);
  grid_->setRowCount(std::min(static_cast<int>(rows.size()), kGridRoom));
  for (int i = 0; i < grid_->rowCount(); ++i) {
    grid_->setItem(i, 0, new QTableWidgetItem(qs(rows[static_cast<std::size_t>(i)].type)));
    grid_->setItem(i, 1, new QTableWidgetItem(qs(rows[static_cast<std::size_t>(i)].name)));
  }
  const bool any = grid_->rowCount() > 0;
  // With no rosters there is nothing to load or delete, so this overrides the buttons shown above,
  // while New stays available unless the window is open-only.
  loadButton_->setVisible(any);
  deleteButton_->setVisible(any && !openOnly());
  if (any) grid_->selectRow(0);
}

int LoadRoster::selectedRow() const {
  const QList<QTableWidgetItem*> chosen = grid_->selectedItems();
  // Whole rows are selected, so every selected item gives the same row. The third roster has table
  // row 2 and is returned as 3.
  return chosen.isEmpty() ? 0 : chosen.front()->row() + 1;
}

void LoadRoster::loadRow(int row) {
  // Row 0 has no item, and rules_ then gets an empty name. The window closes only when rules_
  // reports the roster as loaded.
  const QTableWidgetItem* item = row >= 1 ? grid_->item(row - 1, 1) : nullptr;
  if (rules_.load(row, item ? item->text().toStdString() : std::string())) accept();
}

void LoadRoster::LoadButtonClick() {
  if (selectedRow() == 0) {
    platform::showMessage("Select Roster to Load.", "Load Roster");
    return;
  }
  loadRow(selectedRow());
}

void LoadRoster::NewButtonClick() {
  // The rules may refuse before anything changes. Once the frame is open, the grid and the other
  // buttons are out of reach until fillList restores them.
  if (!rules_.askNewRoster()) return;
  newRosterName_->clear();
  grid_->setEnabled(false);
  newButton_->hide();
  deleteButton_->hide();
  loadButton_->hide();
  cancelButton_->hide();
  newRosterFrame_->show();
  ok2Button_->setDefault(true);
  newRosterName_->setFocus();
}

void LoadRoster::OK2ButtonClick() {
  // When the name is not accepted the frame stays open with its text, so it can be corrected.
  if (rules_.createRoster(newRosterName_->text().toStdString())) fillList();
}

void LoadRoster::DeleteButtonClick() {
  const int row = selectedRow();
  const QTableWidgetItem* item = row >= 1 ? grid_->item(row - 1, 1) : nullptr;
  const LoadRosterRules::DeleteOutcome outcome = rules_.deleteRoster(row, item ? item->text().toStdString() : "");
  // Kept means the folder is unchanged and so is the list. In the other cases the list is read
  // again, and losing the chosen roster also closes the window.
  if (outcome == LoadRosterRules::DeleteOutcome::Kept) return;
  fillList();
  if (outcome == LoadRosterRules::DeleteOutcome::DeletedChosen) reject();
}

void LoadRoster::CancelButtonClick() {
  rules_.cancel();
  reject();
}

void LoadRoster::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QDialog::keyPressEvent(event);
  // Escape first leaves the new-roster frame, and only without it the window. It goes through
  // CancelButtonClick because QDialog's own handling would skip rules_.cancel().
  if (newRosterFrame_->isVisible())
    fillList();
  else
    CancelButtonClick();
}

bool LoadRoster::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched != grid_) return QDialog::eventFilter(watched, event);
  cancelButton_->show();
  if (key == Qt::Key_Insert) {
    NewButtonClick();
    return true;
  }
  // Enter loads the selected row and is consumed, so it neither moves within the grid nor presses
  // a default button. Other keys, such as the arrows, go on to the grid.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    loadRow(selectedRow());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kr::transfer
