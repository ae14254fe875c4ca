/*
 * Lets the user set up and run a golfer transfer, keeping its choices between openings. The
 * constructor builds the controls, loads the saved settings into them and then fills the grid from
 * the roster named there; choosing another roster fills it again. A click on the transfer button
 * gathers the controls into one AVtoKRChoices and runs the transfer, which reports back through
 * two callbacks. Accepting and rejecting both end in done(), where the data objects are reset and
 * the settings saved.
 */
#include "transfer/ui/AVtoKR.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "transfer/AVtoKRTransfer.h"
#include "transfer/ShownEntry.h"
#include "transfer/ui/EntryLists.h"
#include "transfer/ui/LoadRoster.h"
#include "transfer/ui/MainRosterChoice.h"
#include "transfer/ui/SettingControls.h"

namespace kr::transfer {

namespace {

// Made without a parent; the dialog takes ownership when the layout holding the button is
// installed. The two helpers below work the same way.
QPushButton* button(const char* name, const char* caption) {
  auto* push = new QPushButton(caption);
  push->setObjectName(name);
  return push;
}

QCheckBox* checkBox(const char* name, const char* caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

QLineEdit* textBox(const char* name) {
  auto* box = new QLineEdit;
  box->setObjectName(name);
  box->setMinimumWidth(320);
  return box;
}

}  // namespace

AVtoKR::AVtoKR(TransferProgram& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("AVtoKR");
  setWindowTitle("Transfer GOLFERS from Ardvale to Kestrun");
  convert9to18_ = checkBox("Convert9Hcpto18Hcp", "Convert 9 hole handicap to 18 hole handicap (Multiply by 2)");
  convert18to9_ = checkBox("Convert18Hcpto9Hcp", "Convert 18 hole handicap to 9 hole handicap (Divide by 2)");
  tournamentRoster_ = textBox("TournamentRoster");
  tournamentRoster_->setReadOnly(true);  // set by the roster list
  destButton_ = button("DestButton", "Find Tournament Roster");
  handicapRoster_ = textBox("HandicapRoster");
  markedToPrint_ = checkBox("MarkedtoPrint", "Transfer only golfers in the handicap roster who are marked to print.");
  exitButton_ = button("ExitButton", "Cancel");
  transferButton_ = button("TransferButton", ">> &Transfer Golfers >>");
  sourceButton_ = button("SourceButton", "Find Handicap Roster");
  grid_ = new QTableWidget(kItemRows, 3);
  grid_->setObjectName("Grid1");
  working_ = new QLabel;
  working_->setObjectName("Working");
  // Must run before settings() is first called, because the bindings take the check cells this
  // creates.
  setUpGrid();

  auto* rosters = new QGridLayout;
  rosters->addWidget(new QLabel("Ardvale Roster"), 0, 0);
  rosters->addWidget(handicapRoster_, 1, 0);
  rosters->addWidget(sourceButton_, 1, 1);
  rosters->addWidget(new QLabel("Kestrun Roster"), 0, 2);
  rosters->addWidget(tournamentRoster_, 1, 2);
  rosters->addWidget(destButton_, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(working_, 1);
  buttons->addWidget(transferButton_);
  buttons->addWidget(exitButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(convert9to18_);
  layout->addWidget(convert18to9_);
  layout->addLayout(rosters);
  layout->addWidget(markedToPrint_);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);

  connect(sourceButton_, &QPushButton::clicked, this, &AVtoKR::SourceButtonClick);
  connect(destButton_, &QPushButton::clicked, this, &AVtoKR::DestButtonClick);
  connect(transferButton_, &QPushButton::clicked, this, &AVtoKR::TransferButtonClick);
  connect(exitButton_, &QPushButton::clicked, this, &AVtoKR::reject);

  // The order matters from here: the settings supply the roster name that fillItemGrid reads, and
  // the grid can describe that roster only once the name is in its box.
  program_.values.dataObjectsFolder = program_.values.mainDataFolder;
  LoadSettings(settingsFile(program_.values.mainDataFolder, "AVtoKR"), settings());
  fillItemGrid();
  // The first row has no saved setting, since settings() starts at row 1, so its tick is set here
  // each time the window opens.
  grid_->item(0, 1)->setCheckState(Qt::Checked);
}

void AVtoKR::setUpGrid() {
  grid_->setHorizontalHeaderLabels({"Ardvale Items", "Copy to >>", "Kestrun Items"});
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->horizontalHeader()->setMinimumHeight(platform::twipsToPixels(400));
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setWordWrap(true);
  for (int row = 0; row < kItemRows; ++row) {
    // The first row is taller than the others: 400 twips, or 20 points, against 250.
    grid_->setRowHeight(row, platform::twipsToPixels(row == 0 ? 400 : 250));
    for (int column : {0, 2}) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled);
      grid_->setItem(row, column, item);
    }
    // The middle column holds a check box instead of text, and its state is what settings() saves
    // and the transfer reads.
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    check->setCheckState(Qt::Unchecked);
    grid_->setItem(row, 1, check);
  }
  // Row 1 is always copied.
  grid_->item(0, 1)->setFlags(Qt::ItemIsUserCheckable);
}

// Runs after each fill, because another roster can bring longer or shorter texts; the minimum size
// is worked out anew and may shrink as well as grow.
void AVtoKR::fitGrid() {
  const int widths[] = {2650, 1000, 2500};
  int width = 2 * grid_->frameWidth();
  for (int column = 0; column < 3; ++column) {
    // Sizing to the contents comes first so that columnWidth() below returns the natural width,
    // which is then raised to the designed one if it is smaller.
    grid_->resizeColumnToContents(column);  // its widest text or its header
    const int fitted = std::max(platform::twipsToPixels(widths[column]), grid_->columnWidth(column));
    grid_->setColumnWidth(column, fitted);
    width += fitted;
  }
  const QHeaderView* header = grid_->horizontalHeader();
  // The header's minimum height was set in setUpGrid and may exceed its size hint, so the larger
  // counts. The frame is added twice, for top and bottom.
  int height = 2 * grid_->frameWidth() + std::max(header->sizeHint().height(), header->minimumHeight());
  for (int row = 0; row < kItemRows; ++row) height += grid_->rowHeight(row);
  grid_->setMinimumSize(width, height);
}

void AVtoKR::fillItemGrid() {
  // This transfer object gets no callbacks; it is asked for the row texts and never run.
  AVtoKRTransfer transfer(program_);
  const AVtoKRItems items = transfer.items(handicapRoster_->text().toStdString());
  // One conversion box shows at a time: halving for an 18-hole roster, doubling otherwise. The
  // hidden box keeps its tick, which is still saved, so TransferButtonClick has to check for
  // hiding.
  convert18to9_->setVisible(items.eighteenHoles);
  convert9to18_->setVisible(!items.eighteenHoles);
  for (int row = 0; row < kItemRows; ++row) {
    const ItemRow& texts = items.rows[static_cast<std::size_t>(row)];
    grid_->item(row, 0)->setText(platform::qs(texts.handicapItem));
    grid_->item(row, 2)->setText(platform::qs(texts.mainItem));
  }
  fitGrid();
}

// The order here is the order of the lines in the settings file, for loading as well as saving.
// Inserting a binding in the middle would shift the values of existing files to other controls.
std::vector<SettingBinding> AVtoKR::settings() {
  std::vector<SettingBinding> bindings{valueSetting(convert9to18_), valueSetting(convert18to9_),
                                       entrySetting(tournamentRoster_, kRosterCode), textSetting(handicapRoster_),
                                       valueSetting(markedToPrint_)};
  for (int row = 1; row < kItemRows; ++row) bindings.push_back(checkCellSetting(grid_->item(row, 1)));
  return bindings;
}

void AVtoKR::SourceButtonClick() {
  LoadRoster chooser(program_, this);
  chooser.setTag("OPENONLY");
  chooser.CancelButton()->hide();
  chooser.exec();
  // The choice comes back through the shared values, not through the result of exec(), so the text
  // is set however the chooser was closed. The grid follows because its texts and the visible
  // conversion box depend on the roster.
  handicapRoster_->setText(platform::qs(program_.values.selectedHandicapRoster));
  fillItemGrid();
}

// Stores the whole entry with the box and shows its display text; entryOf later returns the whole
// entry for the transfer.
void AVtoKR::DestButtonClick() { showEntry(tournamentRoster_, chooseMainRoster(program_, this), kRosterCode); }

void AVtoKR::TransferButtonClick() {
  // A conversion counts only if its box is both shown and ticked. isHidden() tells whether the box
  // itself was hidden, so it gives the right answer even while the window is not on screen, where
  // isVisible() would be false.
  AVtoKRChoices choices{handicapRoster_->text().toStdString(), entryOf(tournamentRoster_), markedToPrint_->isChecked(),
                        !convert18to9_->isHidden() && convert18to9_->isChecked(),
                        !convert9to18_->isHidden() && convert9to18_->isChecked()};
  // Copy choices leave out the fixed first row, so indexes move down by one: grid row 3 goes to
  // copyItem[2].
  for (int row = 1; row < kItemRows; ++row)
    choices.copyItem[static_cast<std::size_t>(row - 1)] = grid_->item(row, 1)->checkState() == Qt::Checked;
  transferButton_->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Override cursors form a stack, and restore can be called by the transfer and again after the
  // run. The flag makes the second call do nothing, so no cursor set elsewhere is removed.
  bool restored = false;
  // Before the report and the tournament question, or when the transfer did not start.
  const auto restore = [this, &restored] {
    if (restored) return;
    restored = true;
    transferButton_->show();
    QApplication::restoreOverrideCursor();
  };
  AVtoKRTransfer transfer(
      program_,
      [this](const std::string& text) {
        working_->setText(platform::qs(text));
        // Painted at once because the run holds up the event loop.
        working_->repaint();
      },
      [&restore] {
        QApplication::beep();
        restore();
      });
  const AVtoKROutcome outcome = transfer.run(choices);
  restore();
  // When the transfer was not done, the window stays open with its button back, so the user can
  // change the choices and try again.
  if (outcome.done) accept();
}

void AVtoKR::done(int result) {
  // Open roster files are closed before the window goes, after a transfer as well as after Cancel.
  // The settings are read from the controls, so the reset does not affect them.
  program_.ResetDataObjects();
  SaveSettings(settingsFile(program_.values.mainDataFolder, "AVtoKR"), settings());
  QDialog::done(result);
}

}  // namespace kr::transfer
