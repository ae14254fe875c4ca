/*
 * Fills a grid with one row per roster behind a general first row, and keeps each roster's number
 * on the first cell of its row, so that every action finds its roster through the current row. New
 * and Edit swap the button row for an entry panel and disable the grid, which holds the current
 * row, and with it the target of OK, until the panel closes. A new roster is just an extra grid
 * row until OK stores it. Storing and deleting both end in a rebuild of the list from the program
 * data.
 */
#include "main/ui/LoadRosters.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "main/RosterList.h"
#include "main/RosterListRules.h"
#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::main::ui {
namespace {

using platform::qs;
std::string trimmed(const QString& text) { return text.trimmed().toStdString(); }

// The roster number lies under this role beside the cell's text, so it travels with the row
// without being shown.
constexpr int kKeyRole = Qt::UserRole;

}  // namespace

LoadRosters::LoadRosters(model::DataContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName("LoadRosters");
  setWindowTitle("Load Roster");
  auto* layout = new QVBoxLayout(this);

  grid_ = new QTableWidget(0, 5, this);
  grid_->setObjectName("Grid1");
  grid_->setHorizontalHeaderLabels({"Roster Name", "Address", "", "", "Phone"});
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setColumnWidth(0, 220);
  for (int c = 1; c <= 3; ++c) grid_->setColumnWidth(c, 150);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { LoadButton_Click(); });
  // Edit and Delete follow the current row however it changes, by mouse, keyboard or code.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this] { followActiveRow(); });
  layout->addWidget(grid_, 1);

  dataPath_ = new QLabel(this);
  dataPath_->setObjectName("DataPathLabel");
  dataPath_->setText("Rosters in: " + platform::qs(context_.dataFolder().string()));
  layout->addWidget(dataPath_);

  buttonPanel_ = new QWidget(this);
  auto* buttons = new QHBoxLayout(buttonPanel_);
  buttons->setContentsMargins(0, 0, 0, 0);
  // QDialog makes its push buttons auto-default, so Enter would press whichever has the focus.
  // With that off, the explicit setDefault calls decide between Load and OK. The layout a button
  // is added to later gives it its final parent, so hiding the panel hides its buttons too.
  auto addButton = [this](QBoxLayout* row, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
  };
  load_ = addButton(buttons, "LoadButton", "&Load Roster");
  auto* newButton = addButton(buttons, "NewButton", "&New Roster");
  edit_ = addButton(buttons, "EditButton", "&Edit Roster");
  delete_ = addButton(buttons, "DeleteButton", "&Delete Roster");
  buttons->addStretch();
  cancel_ = addButton(buttons, "CancelButton", "Cancel");
  auto* help = addButton(buttons, "Help", "Help");
  connect(load_, &QPushButton::clicked, this, &LoadRosters::LoadButton_Click);
  connect(newButton, &QPushButton::clicked, this, &LoadRosters::NewButton_Click);
  connect(edit_, &QPushButton::clicked, this, &LoadRosters::EditButton_Click);
  connect(delete_, &QPushButton::clicked, this, &LoadRosters::DeleteButton_Click);
  // QDialog::reject is virtual, so the click runs the override below, just as Escape does.
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  load_->setDefault(true);
  layout->addWidget(buttonPanel_);

  addEditFrame_ = new QGroupBox("Roster Name", this);
  addEditFrame_->setObjectName("AddEditRosterFrame");
  auto* form = new QGridLayout(addEditFrame_);
  // Labels, widths and boxes share one index, which is also the grid column: 0 is the name, 1 to 3
  // the address lines, 4 the phone. Edit and OK rely on this order.
  const char* labels[5] = {"Name", "Address", "", "", "Phone"};
  const int widths[5] = {40, 30, 30, 30, 12};
  for (int i = 0; i < 5; ++i) {
    texts_[static_cast<std::size_t>(i)] = new QLineEdit(addEditFrame_);
    // The index is put behind "Text1", which gives the names Text10 to Text14.
    texts_[static_cast<std::size_t>(i)]->setObjectName(QString("Text1%1").arg(i));
    texts_[static_cast<std::size_t>(i)]->setMaxLength(widths[i]);
    form->addWidget(new QLabel(labels[i], addEditFrame_), i, 0);
    form->addWidget(texts_[static_cast<std::size_t>(i)], i, 1);
  }
  auto* panelButtons = new QHBoxLayout;
  panelButtons->addStretch();
  ok_ = addButton(panelButtons, "AddEditRosterOK", "OK");
  addCancel_ = addButton(panelButtons, "AddRosterCancel", "Cancel");
  editCancel_ = addButton(panelButtons, "EditRosterCancel", "Cancel");
  form->addLayout(panelButtons, 5, 0, 1, 2);
  connect(ok_, &QPushButton::clicked, this, &LoadRosters::AddEditRosterOK_Click);
  connect(addCancel_, &QPushButton::clicked, this, &LoadRosters::cancelPanel);
  connect(editCancel_, &QPushButton::clicked, this, &LoadRosters::cancelPanel);
  layout->addWidget(addEditFrame_);

  resize(900, 420);
  shared::ApplyFonts(this);
  buildList(context_.program().ActiveRoster());  // the list opens on the roster in use
}

// Searches the whole child tree by object name, so it also finds buttons inside the panels; an
// unknown name gives null.
QPushButton* LoadRosters::button(const char* name) const { return findChild<QPushButton*>(name); }

void LoadRosters::buildList(long selectedKey) {
  const std::vector<RosterRow> rows = rosterListRows(context_.program());
  // Going through zero rows drops the old items, and the current cell with them, before the new
  // rows are made.
  grid_->setRowCount(0);
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < grid_->rowCount(); ++r) {
    const RosterRow& row = rows[static_cast<std::size_t>(r)];
    const std::string cells[5] = {row.name, row.address[0], row.address[1], row.address[2], row.phone};
    for (int c = 0; c < 5; ++c) grid_->setItem(r, c, new QTableWidgetItem(qs(cells[c])));
    // Column 0 alone carries the number; activeKey reads it there whichever column is current.
    grid_->item(r, 0)->setData(kKeyRole, static_cast<qlonglong>(row.key));
  }
  addEditFrame_->hide();
  buttonPanel_->show();
  grid_->setEnabled(true);
  // Row 0 is the fallback. If the wanted number is no longer listed, as after a deletion, the
  // general row becomes current.
  int selected = 0;
  for (int r = 0; r < grid_->rowCount(); ++r)
    if (rows[static_cast<std::size_t>(r)].key == selectedKey) selected = r;
  grid_->setCurrentCell(selected, 0);
  // Called directly as well, because currentCellChanged is not sent when the current cell stays
  // the same.
  followActiveRow();
  grid_->setFocus();
}

long LoadRosters::activeKey() const {
  const QTableWidgetItem* item = grid_->item(grid_->currentRow(), 0);
  // Without a current row there is no item, and the answer is the key for all rosters instead of a
  // null access.
  return item ? static_cast<long>(item->data(kKeyRole).toLongLong()) : kAllRostersKey;
}

void LoadRosters::followActiveRow() {
  // Row 0 stands for no single roster, so there is nothing to edit or delete on it.
  const bool rosterRow = grid_->currentRow() >= 1;
  edit_->setVisible(rosterRow);
  delete_->setVisible(rosterRow);
}

void LoadRosters::LoadButton_Click() {
  context_.program().SetActiveRoster(static_cast<int>(activeKey()));
  accept();
}

void LoadRosters::showPanel(bool addingNew) {
  addingNew_ = addingNew;
  buttonPanel_->hide();
  // The current row must not move while the panel is open: OK takes the roster number from it, and
  // another row would send the typed text to another roster.
  grid_->setEnabled(false);
  addEditFrame_->show();
  addCancel_->setVisible(addingNew);
  editCancel_->setVisible(!addingNew);
  // Load is hidden now, so Enter has to go to OK; closing the panel switches this back.
  load_->setDefault(false);
  ok_->setDefault(true);
  texts_[0]->setFocus();
}

void LoadRosters::NewButton_Click() {
  if (platform::prompter().message({.text = "Start a new roster?",
                                    .title = "New Roster",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .icon = platform::MessageIcon::Question,
                                    .defaultButton = platform::MessageResult::No}) != platform::MessageResult::Yes)
    return;
  const std::optional<long> number = newRosterNumber(rostersInUse(context_.program()));
  if (!number) {
    platform::prompter().message({.text = "No more rosters can be made: roster numbers end at " +
                                          std::to_string(kHighestRosterNumber) + ". Delete a roster you no longer use.",
                                  .title = "New Roster",
                                  .icon = platform::MessageIcon::Information,
                                  .defaultButton = std::nullopt});
    return;
  }
  // The new row goes at the end, where cancelPanel expects it. With rows 0 to 3 on view it becomes
  // row 4, and cancelling cuts the count from 5 back to 4.
  const int row = grid_->rowCount();
  grid_->setRowCount(row + 1);
  for (int c = 0; c < 5; ++c) grid_->setItem(row, c, new QTableWidgetItem);
  // The number is put on the row before it becomes current, so OK finds it through activeKey
  // exactly as for an existing roster.
  grid_->item(row, 0)->setData(kKeyRole, static_cast<qlonglong>(*number));
  grid_->setCurrentCell(row, 0);
  for (QLineEdit* box : texts_) box->clear();
  showPanel(true);
}

void LoadRosters::EditButton_Click() {
  const int row = grid_->currentRow();
  if (row < 1) return;
  // The boxes are filled from the grid, not from the record. Each cell has an item, since both
  // buildList and New create all five.
  for (int i = 0; i < 5; ++i) texts_[static_cast<std::size_t>(i)]->setText(grid_->item(row, i)->text().trimmed());
  showPanel(false);
}

void LoadRosters::AddEditRosterOK_Click() {
  // A name of blanks counts as none. The panel stays open with the other entries kept.
  if (texts_[0]->text().trimmed().isEmpty()) {
    platform::prompter().message({.text = "You did not enter a name for your roster.",
                                  .title = "Notice",
                                  .icon = platform::MessageIcon::Information,
                                  .defaultButton = std::nullopt});
    return;
  }
  RosterRow row{activeKey(),
                trimmed(texts_[0]->text()),
                {trimmed(texts_[1]->text()), trimmed(texts_[2]->text()), trimmed(texts_[3]->text())},
                trimmed(texts_[4]->text())};
  storeRoster(context_.program(), row);
  ok_->setDefault(false);
  load_->setDefault(true);
  // The rebuild closes the panel and makes the stored roster current, wherever the list now places
  // it.
  buildList(row.key);
}

void LoadRosters::cancelPanel() {
  addEditFrame_->hide();
  buttonPanel_->show();
  grid_->setEnabled(true);
  ok_->setDefault(false);
  load_->setDefault(true);
  // Only New added a row. After an edit the last row is a real entry and must stay.
  if (addingNew_) grid_->setRowCount(grid_->rowCount() - 1);
  addingNew_ = false;
  followActiveRow();
  // The grid has to be enabled before this, as a disabled widget does not take the focus.
  grid_->setFocus();
}

void LoadRosters::DeleteButton_Click() {
  const long roster = activeKey();
  if (roster < 1) return;
  model::ProgramClass& program = context_.program();
  // Reads the roster's record first, so that ClubName in the question names the roster about to be
  // deleted.
  program.GetRosterRecord(roster);
  const std::optional<std::string> answer =
      platform::prompter().input({.prompt = "Type 'YES' to DELETE roster - '" + program.ClubName() +
                                            "'.\r\rAll players in this roster will be deleted.",
                                  .title = "DELETE Roster?",
                                  .defaultText = "NO"});
  // A cancelled prompt gives no value and ends here, as does an answer that confirmsByTypedYes
  // turns down. The preset "NO" means that Enter alone deletes nothing.
  if (!answer || !confirmsByTypedYes(*answer)) return;
  deleteRoster(program, context_.player(), roster);
  buildList();
}

void LoadRosters::reject() {
  // isHidden tells whether the panel itself was hidden, independent of whether the window is on
  // screen.
  if (!addEditFrame_->isHidden()) {
    cancelPanel();
    return;
  }
  QDialog::reject();
}

void LoadRosters::closeEvent(QCloseEvent* event) {
  // The close box ends the window even with the panel open; the panel is cancelled first so an
  // unsaved new row is taken back.
  if (!addEditFrame_->isHidden()) cancelPanel();
  QDialog::reject();
  event->accept();
}

}  // namespace kr::main::ui
