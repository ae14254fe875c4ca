/*
 * Shows an import wizard as a dialog whose state lives in wizard_, while the controls here only
 * mirror it. Nearly every user action goes through run(), which calls the wizard, copies its whole
 * state back with refresh() and closes the dialog once the wizard has a return result. Signals of
 * controls that would report such copying as user input are blocked meanwhile. The two grids are
 * rebuilt only when the wizard has parsed again or has a mapping not yet shown. A field chosen for
 * a column is the exception: it is stored in the wizard directly, without a refresh.
 */
#include "main/ui/Import.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "main/ui/ImportTableModel.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::main::ui {

namespace {

using platform::qs;

constexpr int kFittedRows = 2000;           // rows measured when columns are sized to their text
constexpr int kWidestColumn = 4500;         // twips: wider texts are cut and shown whole in their tip
constexpr int kWidestMappingColumn = 2000;  // twips: five columns of field choices side by side

QPushButton* addButton(QWidget* owner, QBoxLayout* row, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, owner);
  button->setObjectName(name);
  // In a dialog Qt makes push buttons auto-default, so Enter could press one of them
  // unintentionally; refresh() later makes Close the default explicitly.
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

QTableView* makeGrid(QWidget* owner, const char* name) {
  auto* grid = new QTableView(owner);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setWordWrap(false);
  // Fixed stops the user from dragging row heights and still lets code set them, as
  // buildFieldChoices does for row 0.
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  return grid;
}

}  // namespace

// The wizard is constructed before the controls because the grid models are bound to its table.
// All controls must exist before the first run() at the end, since refresh() touches every one of
// them.
Import::Import(import::ImportDestination& form, const std::string& importType, const std::string& dataPath,
               const std::filesystem::path& settingsFolder, QWidget* parent)
    : QDialog(parent), wizard_(form, importType, shared::importSettingsFile(settingsFolder, importType), dataPath) {
  setObjectName("Import");
  setWindowTitle("Import");
  auto* layout = new QVBoxLayout(this);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("ImportSteps");
  auto* destinationPage = new QWidget;
  auto* destinationLayout = new QVBoxLayout(destinationPage);
  destination_ = new QLabel(destinationPage);
  destination_->setObjectName("DestinationShown");
  destination_->setWordWrap(true);
  destinationLayout->addWidget(destination_);
  destinationLayout->addStretch();
  auto* filePage = new QWidget;
  auto* typePage = new QWidget;
  auto* fieldsPage = new QWidget;
  tabs_->addTab(destinationPage, "");
  tabs_->addTab(filePage, "");
  tabs_->addTab(typePage, "");
  tabs_->addTab(fieldsPage, "");
  buildFileStep(filePage);
  buildTypeStep(typePage);
  buildFieldsStep(fieldsPage);
  // Connected after the tabs are added, as adding the first one already emits currentChanged. A
  // click only asks the wizard: if it stays on its step, refresh() moves the tab back to that
  // step.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int step) {
    if (step != wizard_.step()) run([this, step] { wizard_.tabClicked(step); });
  });
  layout->addWidget(tabs_, 1);

  RBox = new QPlainTextEdit(this);
  RBox->setObjectName("RBox");
  RBox->setReadOnly(true);
  RBox->hide();
  layout->addWidget(RBox, 1);

  Working = new QLabel(this);
  Working->setObjectName("Working");
  layout->addWidget(Working);

  auto* buttons = new QHBoxLayout;
  Help = addButton(this, buttons, "Help", "Help");
  buttons->addStretch();
  CancelButton = addButton(this, buttons, "CancelButton", "Cancel");
  BackButton = addButton(this, buttons, "BackButton", "< &Back");
  NextButton = addButton(this, buttons, "NextButton", "&Next >");
  FinishButton = addButton(this, buttons, "FinishButton", "&Finish");
  CloseButton = addButton(this, buttons, "CloseButton", "Close");
  layout->addLayout(buttons);
  connect(Help, &QPushButton::clicked, this, [this] {
    if (const auto topic = wizard_.helpTopic()) platform::showHelpTopic(*topic);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { run([this] { wizard_.CancelButton_Click(); }); });
  connect(BackButton, &QPushButton::clicked, this, [this] { run([this] { wizard_.BackButton_Click(); }); });
  connect(NextButton, &QPushButton::clicked, this, [this] { run([this] { wizard_.NextButton_Click(); }); });
  connect(FinishButton, &QPushButton::clicked, this, [this] { run([this] { wizard_.FinishButton_Click(); }); });
  connect(CloseButton, &QPushButton::clicked, this, [this] { run([this] { wizard_.CloseButton_Click(); }); });
  // Decided once here; refresh() leaves this button alone, so it also stays available beside the
  // results.
  Help->setVisible(wizard_.helpTopic().has_value());

  resize(platform::twipsToPixels(11400), platform::twipsToPixels(8400));
  if (const QScreen* screen = QApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  shared::ApplyFonts(this);

  // Set before Form_Load so that progress reported during loading already reaches the label.
  wizard_.setWorking([this](const std::string& text) { showWorking(text); });
  run([this] { wizard_.Form_Load(); });
}

Import::~Import() = default;

void Import::buildFileStep(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* findRow = new QHBoxLayout;
  auto* find = addButton(page, findRow, "FindFile", "Find ASCII delimited file to import");
  findRow->addStretch();
  layout->addLayout(findRow);
  connect(find, &QPushButton::clicked, this, [this] { run([this] { wizard_.chooseFile(); }); });
  FileToImport = new QLabel(page);
  FileToImport->setObjectName("FileToImport");
  FileToImport->setWordWrap(true);
  FileToImport->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(FileToImport);
  auto* startRow = new QHBoxLayout;
  startRow->addWidget(new QLabel("Start import at row:", page));
  StartRow = new QComboBox(page);
  StartRow->setObjectName("StartRow");
  for (int row = 1; row <= shared::kHighestStartRow; ++row) StartRow->addItem(QString::number(row));
  startRow->addWidget(StartRow);
  startRow->addStretch();
  layout->addLayout(startRow);
  // The list starts at row 1, so index 0 means row 1 and refresh() subtracts the 1 again. The
  // signal also fires when code changes the index, which is why the items are added before
  // connecting and refresh() blocks the list.
  connect(StartRow, &QComboBox::currentIndexChanged, this,
          [this](int index) { run([this, index] { wizard_.setStartRow(index + 1); }); });
  FilePreviewBox = new QPlainTextEdit(page);
  FilePreviewBox->setObjectName("FilePreviewBox");
  FilePreviewBox->setReadOnly(true);
  FilePreviewBox->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(FilePreviewBox, 1);
}

void Import::buildTypeStep(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* options = new QHBoxLayout;
  auto* delimiters = new QGroupBox("Delimiter", page);
  auto* delimiterRow = new QHBoxLayout(delimiters);
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    // The position i serves as index into the names, as button id and as the wizard's delimiter
    // number, so the order of the names must agree with the wizard's numbering.
    Delimiter[static_cast<std::size_t>(i)] = new QRadioButton(shared::kDelimiterNames[i], delimiters);
    Delimiter[static_cast<std::size_t>(i)]->setObjectName(QString("Delimiter%1").arg(i));
    group->addButton(Delimiter[static_cast<std::size_t>(i)], i);
    delimiterRow->addWidget(Delimiter[static_cast<std::size_t>(i)]);
  }
  // idClicked reports user clicks only, so refresh() can check a button without starting another
  // run().
  connect(group, &QButtonGroup::idClicked, this, [this](int i) { run([this, i] { wizard_.setDelimiter(i); }); });
  options->addWidget(delimiters);
  auto* qualifierBox = new QGroupBox("Text qualifier", page);
  auto* qualifierRow = new QHBoxLayout(qualifierBox);
  TextQualifier = new QComboBox(qualifierBox);
  TextQualifier->setObjectName("TextQualifier");
  for (const char* text : shared::kQualifierTexts) TextQualifier->addItem(text);
  qualifierRow->addWidget(TextQualifier);
  // Unlike currentIndexChanged, activated fires only for a choice made by the user, so filling the
  // list above does not reach the wizard.
  connect(TextQualifier, &QComboBox::activated, this, [this](int q) { run([this, q] { wizard_.setQualifier(q); }); });
  options->addWidget(qualifierBox);
  options->addStretch();
  layout->addLayout(options);
  Grid1 = makeGrid(page, "Grid1");
  grid1Model_ = std::make_unique<ImportTableModel>(wizard_.table(), false);
  Grid1->setModel(grid1Model_.get());
  layout->addWidget(Grid1, 1);
}

void Import::buildFieldsStep(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  auto* noImport = addButton(page, row, "NoImportButton", "Set all columns to 'No import'");
  row->addStretch();
  layout->addLayout(row);
  connect(noImport, &QPushButton::clicked, this, [this] { run([this] { wizard_.setAllColumnsToNoImport(); }); });
  grid2_ = makeGrid(page, "Grid2");
  // The combo boxes of buildFieldChoices are laid over row 0 of this model, so that row must stay
  // reserved for them.
  grid2Model_ = std::make_unique<ImportTableModel>(wizard_.table(), true);
  grid2_->setModel(grid2Model_.get());
  layout->addWidget(grid2_, 1);
}

void Import::SetImportSignup(bool signup) {
  run([this, signup] { wizard_.SetImportSignup(signup); });
}

// Searches all steps by object name, which also reaches buttons kept in no member, such as
// "FindFile"; an unknown name gives null.
QPushButton* Import::button(const char* name) const { return findChild<QPushButton*>(name); }

// Columns count from 0, although the object names count from 1. Null is returned until
// buildFieldChoices has run and for a column outside the table.
QComboBox* Import::columnField(int column) const {
  return column >= 0 && column < static_cast<int>(fieldChoices_.size())
             ? fieldChoices_[static_cast<std::size_t>(column)]
             : nullptr;
}

// Escape and the window's close box arrive here too. They count as Cancel, and the dialog stays
// open unless the wizard then has a return result.
void Import::reject() {
  run([this] { wizard_.CancelButton_Click(); });
}

template <class Action>
void Import::run(Action action) {
  // The wait cursor covers the refresh as well, because measuring and rebuilding the grids can
  // take time too. It is restored before done(), so it does not outlast the dialog.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  action();
  refresh();
  QApplication::restoreOverrideCursor();
  // Any return result closes the dialog as Accepted, so the dialog code does not tell the outcomes
  // apart; the result text does.
  if (!wizard_.ReturnResult().empty()) done(QDialog::Accepted);
}

void Import::showWorking(const std::string& text) {
  constexpr qint64 kShownEveryMs = 100;
  // Limits repainting during long work: of texts arriving at 0, 40, 99 and 130 ms, only the first
  // and last are shown. An empty text always passes, so clearing the label is never lost, but it
  // restarts the interval like any other.
  if (!text.empty() && workingShown_.isValid() && workingShown_.elapsed() < kShownEveryMs) return;
  workingShown_.start();
  Working->setText(qs(text));
  // Draws at once, since update() would wait for the event loop, which does not run while the
  // wizard is working.
  Working->repaint();
}

void Import::refresh() {
  // Without the block, setting the tab or start row below would call run() and so refresh() again
  // from within itself.
  for (QWidget* control : std::initializer_list<QWidget*>{StartRow, TextQualifier, tabs_}) control->blockSignals(true);
  for (int step = 0; step < import::kSteps; ++step) {
    tabs_->setTabVisible(step, wizard_.stepShown(step));
    tabs_->setTabText(step, qs(wizard_.stepCaption(step)));
  }
  // Set after the loop, because hiding the current tab makes Qt move to another one.
  tabs_->setCurrentIndex(wizard_.step());
  destination_->setText(qs(wizard_.destinationText()));
  FileToImport->setText(qs(wizard_.fileToImport()));
  StartRow->setCurrentIndex(wizard_.startRow() - 1);
  // Setting the text resets the scroll position and cursor, so an unchanged preview is left alone.
  if (FilePreviewBox->toPlainText() != qs(wizard_.preview())) FilePreviewBox->setPlainText(qs(wizard_.preview()));
  Delimiter[static_cast<std::size_t>(wizard_.delimiter())]->setChecked(true);
  TextQualifier->setCurrentIndex(wizard_.qualifier());
  for (QWidget* control : std::initializer_list<QWidget*>{StartRow, TextQualifier, tabs_}) control->blockSignals(false);
  refreshTables();

  // After the transfer the window changes for good from steps to results: the tabs and step
  // buttons give way to the result text and Close.
  const bool done = wizard_.transferred();
  tabs_->setVisible(!done);
  Working->setVisible(!done);
  RBox->setVisible(done);
  if (done) RBox->setPlainText(qs(wizard_.results()));
  CancelButton->setVisible(!done);
  BackButton->setVisible(!done);
  NextButton->setVisible(!done);
  FinishButton->setVisible(!done && wizard_.finishShown());
  CloseButton->setVisible(done);
  BackButton->setEnabled(wizard_.backEnabled());
  NextButton->setEnabled(wizard_.nextEnabled());
  CloseButton->setDefault(done);
}

void Import::refreshTables() {
  // Comparing parse counts shows whether the table was read again since the last refresh. If so,
  // the mapping on display belongs to the old columns and is marked for rebuilding, which waits
  // until the wizard has built its own.
  if (wizard_.parses() != shownParse_) {
    shownParse_ = wizard_.parses();
    grid1Model_->reload();
    fitColumns(Grid1, 250, kWidestColumn, 250);
    shownMapping_ = false;
  }
  if (wizard_.mappingBuilt() && !shownMapping_) {
    shownMapping_ = true;
    grid2Model_->reload();
    // Must come directly before buildFieldChoices: both grids share fittedWidths_, and
    // widenForChoices needs the widths of this one, not those left by Grid1.
    fitColumns(grid2_, 1000, kWidestMappingColumn, 800);
    buildFieldChoices();
  }
  // Runs at every refresh, so a change made to all columns at once, as by the 'No import' button,
  // appears in the boxes. The blocker keeps these updates from being stored back into the wizard.
  for (std::size_t c = 0; c < fieldChoices_.size(); ++c) {
    const QSignalBlocker quiet(fieldChoices_[c]);
    fieldChoices_[c]->setCurrentIndex(wizard_.columnField(static_cast<int>(c)));
  }
}

void Import::buildFieldChoices() {
  // Only the pointers are dropped here; the boxes belong to the grid, which deletes an index
  // widget when another replaces it.
  fieldChoices_.clear();
  QStringList names;
  for (const std::string& field : wizard_.fields()) names << qs(field);
  for (int c = 0; c < wizard_.table().columnCount(); ++c) {
    auto* choice = new QComboBox;
    choice->setObjectName(QString("Field%1").arg(c + 1));
    // Filled before connecting, since Qt selects the first name at once and that would be stored
    // as the column's field. The order of names matters: an item's index is the field number
    // exchanged with the wizard.
    choice->addItems(names);
    // A short minimum length keeps a long field name from dictating the size of the box, while the
    // popup list is widened below to show names whole.
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice->setMinimumContentsLength(4);
    choice->view()->setMinimumWidth(choice->view()->sizeHintForColumn(0) + 24);
    connect(choice, &QComboBox::currentIndexChanged, this, [this, c, choice](int field) {
      wizard_.setColumnField(c, field);
      choice->setToolTip(choice->currentText());
    });
    choice->installEventFilter(this);
    grid2_->setIndexWidget(grid2Model_->index(0, c), choice);
    fieldChoices_.push_back(choice);
  }
  for (int c = 0; c < static_cast<int>(fieldChoices_.size()); ++c) {
    const QSignalBlocker quiet(fieldChoices_[static_cast<std::size_t>(c)]);
    fieldChoices_[static_cast<std::size_t>(c)]->setCurrentIndex(wizard_.columnField(c));
    // The blocked signal would have set the tip, so it is set here by hand.
    fieldChoices_[static_cast<std::size_t>(c)]->setToolTip(fieldChoices_[static_cast<std::size_t>(c)]->currentText());
  }
  widenForChoices();
  // Row 0 must be tall enough for a combo box; without columns it keeps the normal height.
  grid2_->setRowHeight(0, fieldChoices_.empty() ? grid2_->verticalHeader()->defaultSectionSize()
                                                : fieldChoices_.front()->sizeHint().height());
}

// Every column of the mapping is as wide as the longest field name, but no wider than five
// columns side by side allow (a longer name shows whole in its list and its tip), and no column
// changes its width while fields are chosen.
void Import::widenForChoices() {
  if (fieldChoices_.empty()) return;
  const QComboBox& choice = *fieldChoices_.front();
  int widest = 0;
  for (int i = 0; i < choice.count(); ++i)
    widest = std::max(widest, choice.fontMetrics().horizontalAdvance(choice.itemText(i)));
  constexpr int kButtonAndMargins = 36;
  // With a longest name of 90 pixels, wanted is 126 if the cap allows it: a column fitted to 150
  // keeps 150, one fitted to 60 grows to 126. The fitted widths were held to the same cap, so the
  // result never exceeds it.
  const int wanted = std::min(widest + kButtonAndMargins, platform::twipsToPixels(kWidestMappingColumn));
  for (std::size_t c = 0; c < fieldChoices_.size(); ++c) {
    const int fitted = c < fittedWidths_.size() ? fittedWidths_[c] : 0;
    grid2_->setColumnWidth(static_cast<int>(c), std::max(fitted, wanted));
  }
}

// The wheel over a field choice scrolls the mapping; it never changes a choice unseen.
bool Import::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel &&
      std::find(fieldChoices_.begin(), fieldChoices_.end(), watched) != fieldChoices_.end()) {
    // The viewport gets the event in place of the box, and returning true keeps the box from
    // seeing it. Other events pass on, so clicks and keys still change a choice.
    QApplication::sendEvent(grid2_->viewport(), event);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Each column as wide as its longest text among the first rows, kept within low..high twips;
// a column narrower than `low` gets `belowLow`.
void Import::fitColumns(QTableView* grid, int lowTwips, int highTwips, int belowLowTwips) {
  // Only cell texts are measured, not the column headings; rows beyond kFittedRows do not count,
  // so a longer text there may be cut.
  const QFontMetrics metrics(grid->font());
  fittedWidths_.clear();
  const import::ParsedTable& table = wizard_.table();
  const long rows = std::min<long>(table.rowCount(), kFittedRows);
  for (int c = 0; c < table.columnCount(); ++c) {
    int widest = 0;
    for (long r = 0; r < rows; ++r) {
      // The cell is a view without a guaranteed terminator, so its size is passed along when it is
      // converted.
      const std::string_view cell = table.cell(r, c);
      if (!cell.empty())
        widest = std::max(
            widest, metrics.horizontalAdvance(QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()))));
    }
    int width = widest + 12;
    // For the mapping grid, at 15 twips to a pixel, the limits are about 66 and 133 pixels: a 30
    // pixel text gives 42, which is too narrow and becomes about 53; 60 gives 72 and stays; 200
    // gives 212 and is cut to 133.
    if (width < platform::twipsToPixels(lowTwips)) width = platform::twipsToPixels(belowLowTwips);
    width = std::min(width, platform::twipsToPixels(highTwips));
    grid->setColumnWidth(c, width);
    fittedWidths_.push_back(width);
  }
}

}  // namespace kr::main::ui
