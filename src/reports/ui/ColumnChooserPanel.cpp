/*
 * Shows two tables side by side, the columns on offer and those chosen, and lets the user move
 * columns between them and retitle the chosen ones. The ColumnChooser holds the data; the tables
 * are only a picture of it, redrawn by refresh after each successful move or change of group. bind
 * must supply the chooser and the two move functions first, and until then the handlers do
 * nothing. Table rows count from 0 and chooser groups from 1. filling_ is set while the code
 * itself writes cells, so that headerEdited reacts to the user's edits alone.
 */
#include "reports/ui/ColumnChooserPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "reports/editors/ColumnChooser.h"

namespace kr::reports::ui {
namespace {

constexpr int kItemColumn = 0;
constexpr int kHeaderColumn = 1;

using platform::qs;

// Both tables share this set-up. The chosen list shows its headers and row numbers, while the
// available list hides them and takes the window's colour as its background.
QTableWidget* makeGrid(QWidget* parent, const char* name, int itemTwips, bool chosenList) {
  auto* grid = new QTableWidget(0, 2, parent);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels({"Item", "Column Header"});
  grid->setColumnWidth(kItemColumn, platform::twipsToPixels(itemTwips));
  grid->setColumnWidth(kHeaderColumn, platform::twipsToPixels(2300));
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(true);
  // Rows grow with their wrapped text.
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  if (chosenList) {
    grid->verticalHeader()->setMinimumWidth(platform::twipsToPixels(700));
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->setCornerButtonEnabled(false);
  } else {
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->hide();
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    grid->setPalette(colours);
  }
  // Wide enough for both columns and, in the chosen list, the row numbers: 2000 + 2300 + 700 =
  // 5000 twips there, plus 24 pixels.
  grid->setMinimumWidth(platform::twipsToPixels(itemTwips + 2300 + (chosenList ? 700 : 0)) + 24);
  return grid;
}

// Qt gives -1 when no cell is current; that counts as the first row.
int activeRow(const QTableWidget* grid) { return std::max(grid->currentRow(), 0); }

}  // namespace

ColumnChooserPanel::ColumnChooserPanel(const QString& chosenHeading, QWidget* parent) : QWidget(parent) {
  auto* layout = new QGridLayout(this);
  GroupNameList = new QComboBox(this);
  GroupNameList->setObjectName("GroupNameList");
  layout->addWidget(GroupNameList, 0, 0);
  heading_ = new platform::TextLabel(chosenHeading, this);
  heading_->setObjectName("ChosenHeading");
  heading_->setWordWrap(true);
  layout->addWidget(heading_, 0, 2);

  available_ = makeGrid(this, "Grid1(0)", 2500, false);
  chosen_ = makeGrid(this, "Grid1(1)", 2000, true);
  layout->addWidget(available_, 1, 0);
  layout->addWidget(chosen_, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(2, 1);

  auto* moves = new QVBoxLayout;
  auto* addButton = new QPushButton("--->>", this);
  addButton->setObjectName("AddButton");
  auto* removeButton = new QPushButton("<<---", this);
  removeButton->setObjectName("RemoveButton");
  for (QPushButton* b : {addButton, removeButton}) b->setAutoDefault(false);
  moves->addStretch();
  moves->addWidget(addButton);
  moves->addWidget(removeButton);
  moves->addStretch();
  layout->addLayout(moves, 1, 1);

  connect(addButton, &QPushButton::clicked, this, &ColumnChooserPanel::addColumn);
  connect(removeButton, &QPushButton::clicked, this, &ColumnChooserPanel::removeColumn);
  // activated fires only for a choice by the user, so the setCurrentIndex calls in bind and
  // chooseGroup do not come back here.
  connect(GroupNameList, &QComboBox::activated, this, &ColumnChooserPanel::chooseGroup);
  connect(available_, &QTableWidget::cellDoubleClicked, this, [this] { addColumn(); });
  // A double click in the header column belongs to editing, so only the item column removes.
  connect(chosen_, &QTableWidget::cellDoubleClicked, this, [this](int, int col) {
    if (col == kItemColumn) removeColumn();
  });
  // Edit triggers are off, so a single click opens the editor explicitly. The row test keeps the
  // blank last row out.
  connect(chosen_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    if (col == kHeaderColumn && chooser_ && row < static_cast<int>(chooser_->chosen().size()))
      chosen_->editItem(chosen_->item(row, col));
  });
  // This signal also fires when code changes a cell, hence the filling_ guard.
  connect(chosen_, &QTableWidget::cellChanged, this, &ColumnChooserPanel::headerEdited);
  available_->installEventFilter(this);
}

// Keeps a pointer to the chooser, which must stay alive while the panel is in use. Both moves must
// be callable, as they are called without a test.
void ColumnChooserPanel::bind(ColumnChooser& chooser, const std::vector<std::string>& groups, Move add, Move remove) {
  chooser_ = &chooser;
  add_ = std::move(add);
  remove_ = std::move(remove);
  GroupNameList->clear();
  for (const std::string& name : groups) GroupNameList->addItem(qs(name));
  GroupNameList->setCurrentIndex(0);
  chooser_->chooseGroup(1);
  refresh();
  available_->setCurrentCell(0, kItemColumn);
  chosen_->setCurrentCell(0, kItemColumn);
}

// Adds one blank row after the data, which can be selected as the place after the last column:
// with 3 chosen columns, row 3 is blank and an add there passes 3 as its position.
void ColumnChooserPanel::fill(QTableWidget* grid, bool chosenList) {
  const auto& rows = chosenList ? chooser_->chosen() : chooser_->available();
  const int count = static_cast<int>(rows.size());
  grid->setRowCount(count + 1);
  QStringList numbers;
  for (int r = 0; r <= count; ++r) {
    const bool filled = r < count;
    auto* item = new QTableWidgetItem(filled ? qs(rows[static_cast<std::size_t>(r)].description) : QString());
    auto* header =
        new QTableWidgetItem(filled ? qs(chooser_->shownHeader(rows[static_cast<std::size_t>(r)])) : QString());
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // editItem opens an editor only on an item with the editable flag, so only the headers of real
    // chosen columns get it.
    header->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                     (chosenList && filled ? Qt::ItemIsEditable : Qt::NoItemFlags));
    if (chosenList) {
      item->setBackground(palette().color(QPalette::Window));
      item->setForeground(palette().color(QPalette::WindowText));
    }
    grid->setItem(r, kItemColumn, item);
    grid->setItem(r, kHeaderColumn, header);
    numbers << (filled ? QString::number(r + 1) : QString());
  }
  if (chosenList) grid->setVerticalHeaderLabels(numbers);
}

// Redraws both tables and keeps each selection as near as it can.
void ColumnChooserPanel::refresh() {
  if (!chooser_) return;
  filling_ = true;
  // Read before filling, because changing the row count can move the current cell.
  const int availableRow = available_->currentRow();
  const int chosenRow = chosen_->currentRow();
  fill(available_, false);
  fill(chosen_, true);
  available_->setHorizontalHeaderLabels({"Item", "Column Header"});
  chosen_->setHorizontalHeaderLabels({"Item", "Column Header"});
  // The blank row means there is at least one row, so the clamp's range is valid. No selection
  // (-1) becomes row 0, and row 3 of a list now ending at row 2 becomes 2.
  available_->setCurrentCell(std::clamp(availableRow, 0, available_->rowCount() - 1), kItemColumn);
  chosen_->setCurrentCell(std::clamp(chosenRow, 0, chosen_->rowCount() - 1), kItemColumn);
  filling_ = false;
}

void ColumnChooserPanel::chooseGroup(int index) {
  if (!chooser_) return;
  GroupNameList->setCurrentIndex(index);
  chooser_->chooseGroup(index + 1);
  refresh();
  available_->setCurrentCell(0, kItemColumn);
}

// The move function decides whether the column may be added; when it returns false the tables stay
// as they are.
void ColumnChooserPanel::addColumn() {
  if (!chooser_) return;
  const int from = available_->currentRow();
  const int before = activeRow(chosen_);
  if (from < 0 || !add_(static_cast<std::size_t>(from), static_cast<std::size_t>(before))) return;
  refresh();
  // Steps on one row, so a run of adds starting at row 0 passes positions 0, 1, 2 and so on. The
  // limit keeps the selection inside the table.
  chosen_->setCurrentCell(std::min(before + 1, chosen_->rowCount() - 1), kItemColumn);
}

// The chosen table's row number survives through refresh, so repeated removals go on from the same
// place.
void ColumnChooserPanel::removeColumn() {
  if (!chooser_) return;
  const int from = chosen_->currentRow();
  const int before = activeRow(available_);
  if (from < 0 || !remove_(static_cast<std::size_t>(from), static_cast<std::size_t>(before))) return;
  refresh();
}

void ColumnChooserPanel::headerEdited(int row, int col) {
  // Passes over the code's own writes, the item column and the blank last row, which has no column
  // behind it.
  if (filling_ || !chooser_ || col != kHeaderColumn || row >= static_cast<int>(chooser_->chosen().size())) return;
  chooser_->setHeader(static_cast<std::size_t>(row), chosen_->item(row, col)->text().toStdString());
  // Rewrites every chosen header from shownHeader, since the text to show may differ from what was
  // typed. Without the flag each setText could call this method again.
  filling_ = true;
  for (int r = 0; r < static_cast<int>(chooser_->chosen().size()); ++r)
    chosen_->item(r, kHeaderColumn)
        ->setText(qs(chooser_->shownHeader(chooser_->chosen()[static_cast<std::size_t>(r)])));
  filling_ = false;
}

// Enter in the available list works like the add button. Returning true stops the key there, so
// neither the table nor a surrounding dialog acts on it too.
bool ColumnChooserPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == available_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      addColumn();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kr::reports::ui
