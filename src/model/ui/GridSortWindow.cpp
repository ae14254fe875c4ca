/*
 * Shows three sort keys with their directions and hands the choices to the shared GridSort, which
 * keeps them between showings. Each showing rebuilds the key lists in the sorter and then copies
 * them into the widgets. Both ways of closing write the widgets back first, and then either run
 * the sort or cancel it.
 */
#include "model/ui/GridSortWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/GridSort.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::model::ui {

namespace {
constexpr const char* kListCaptions[] = {"First Sort by...", "Next Sort by...", "Next Sort by..."};

// The header part of a key entry; the padded column number at its end is not shown.
QString entryCaption(const std::string& entry) {
  // The last three characters are cut off, so "Name  12" shows as "Name". An entry of three
  // characters or fewer has no header part and gives an empty caption.
  const std::string header = entry.size() > 3 ? entry.substr(0, entry.size() - 3) : std::string();
  return platform::qs(platform::Trim(header));
}
}  // namespace

GridSortWindow::GridSortWindow(GridSort& sorter, QWidget* parent) : QDialog(parent), sorter_(sorter) {
  setObjectName("GridSort");
  setWindowTitle("Sort by...");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < 3; ++i) {
    auto* box = new QGroupBox(kListCaptions[i], this);
    auto* row = new QHBoxLayout(box);
    lists_[i] = new QComboBox(box);
    lists_[i]->setObjectName(QString("SortList%1").arg(i + 1));
    lists_[i]->setMinimumContentsLength(24);
    // With this policy the width follows the 24 characters set above, so a long column header
    // cannot widen the window.
    lists_[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row->addWidget(lists_[i], 1);
    auto* style = new QGroupBox("Sort Style", box);
    auto* options = new QVBoxLayout(style);
    ascending_[i] = new QRadioButton(" A to Z, 1 to 9", style);
    descending_[i] = new QRadioButton(" Z to A, 9 to 1", style);
    auto* group = new QButtonGroup(style);
    group->addButton(ascending_[i]);
    group->addButton(descending_[i]);
    options->addWidget(ascending_[i]);
    options->addWidget(descending_[i]);
    row->addWidget(style);
    layout->addWidget(box);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  cancel_ = buttons->button(QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &GridSortWindow::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &GridSortWindow::reject);
  // Help leaves the window open and the choices as they are.
  connect(buttons, &QDialogButtonBox::helpRequested, this, [] { platform::showHelpTopic(kHelpTopic); });
  layout->addWidget(buttons);
  shared::ApplyFonts(this);
}

void GridSortWindow::showEvent(QShowEvent* event) {
  // The rebuild must come before the fill, which reads the entries and selections from the sorter.
  // Both run before the base class handles the event.
  sorter_.rebuildKeyLists();
  fillFromSorter();
  QDialog::showEvent(event);
}

void GridSortWindow::fillFromSorter() {
  for (int i = 0; i < 3; ++i) {
    QComboBox* list = lists_[i];
    // The same widgets serve every showing, so without this the old entries would stay in front of
    // the new ones.
    list->clear();
    for (const std::string& entry : sorter_.keyEntries()) list->addItem(entryCaption(entry));
    // Set after the items are added, because an index into an empty list selects nothing.
    list->setCurrentIndex(sorter_.selectedEntry(i + 1));
    const bool up = sorter_.ascending(i + 1);
    ascending_[i]->setChecked(up);
    descending_[i]->setChecked(!up);
  }
}

void GridSortWindow::storeChoices() {
  for (int i = 0; i < 3; ++i) {
    sorter_.setSelectedEntry(i + 1, lists_[i]->currentIndex());
    // Descending is the button tested, so a pair with neither button checked counts as ascending.
    sorter_.setAscending(i + 1, !descending_[i]->isChecked());
  }
}

void GridSortWindow::accept() {
  // ok() takes no arguments, so the choices must be in the sorter before it runs.
  storeChoices();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  sorter_.ok();
  // Qt stacks override cursors, so each one set needs its own restore.
  QApplication::restoreOverrideCursor();
  QDialog::accept();
}

void GridSortWindow::reject() {
  // Cancelling keeps the edited choices too, so the next showing starts from them.
  storeChoices();
  sorter_.cancel();
  QDialog::reject();
}

}  // namespace kr::model::ui
