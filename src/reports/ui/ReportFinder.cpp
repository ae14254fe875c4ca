/*
 * Shows the report groups on the left and the reports of the chosen group on the right, and
 * returns the report to display as the text of its row's column 0, or "None" on exit. showGroup()
 * takes rows from the catalogue or the favorites, fillReports() puts them into the grid and into
 * shownRows_, and selectReport() sets the buttons, group key and extension for the chosen row.
 * Grid row r is shownRows_[r - 1], so the two must change together. New, Edit and Delete work with
 * that key and extension and end in afterLayoutChange(), which reads the group again. Favorites
 * are saved there and when the window is destroyed.
 */
#include "reports/ui/ReportFinder.h"

#include <QGroupBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/DataContext.h"
#include "platform/ui/QtText.h"
#include "reports/ui/XReportsCustomTeamResults.h"
#include "reports/DataColumnValues.h"
#include "reports/ui/GridBuildReport.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::reports::ui {

using platform::CellStyle;
using platform::GridRange;
using platform::twipsToPixels;

namespace {

// In twips, as the grid models measure; twipsToPixels() converts them for the widgets. The report
// width is shared out between the two shown columns by sizeReportGrid().
constexpr long kGroupWidth = 5000;
constexpr long kReportGridWidth = 10300;
constexpr long kHeadingHeight = 275;

struct Look {
  platform::GridColour back;
  platform::GridColour fore;
  bool bold;
};

// Colours as the grid keeps them (&HBBGGRR).
Look lookOf(FinderColour colour) {
  switch (colour) {
    // The bytes run blue, green, red: 0x80FFFF below is blue 80 with full green and red, which
    // makes yellow.
    case FinderColour::Grey: return {0x808080, platform::kGridWhite, false};
    case FinderColour::Yellow: return {0x80FFFF, platform::kGridBlack, false};
    case FinderColour::LightYellow: return {0xC0FFFF, platform::kGridBlack, false};
    case FinderColour::LightGreen: return {0xC0FFC0, platform::kGridBlack, false};
    case FinderColour::PaleGreen: return {0xE0FFE0, platform::kGridBlack, false};
    case FinderColour::Heading: return {0x006600, platform::kGridWhite, true};
  }
  // A colour without a case above is shown black on white.
  return {platform::kGridWhite, platform::kGridBlack, false};
}

// Colours the row; the texts of the shown columns firstShown..lastShown wrap, so each row is as
// high as its shown text.
void paintRow(platform::GridModel& grid, long row, FinderColour colour, long firstShown, long lastShown) {
  const Look look = lookOf(colour);
  // Starts at column 0 so that the whole row is styled, hidden columns included. Call this before
  // measuring a row, because bold and wrapping change the height tallestText() finds.
  grid.applyStyle(GridRange::block(0, row, grid.MaxCols(), row), [&look](CellStyle& s) {
    s.backColour = look.back;
    s.foreColour = look.fore;
    s.font.bold = look.bold;
    s.locked = true;
  });
  grid.applyStyle(GridRange::block(firstShown, row, lastShown, row), [](CellStyle& s) { s.multiLine = true; });
}

QPushButton* makeButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Buttons in a dialog are auto-default unless told otherwise, and the focused one would then
  // take Enter. Turning this off leaves Enter to the Display button, which is made the default.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Sets up the grid models first, then the views on them, then the signals, and only then loads the
// catalogue, because showGroup() and fillReports() use the labels and buttons.
ReportFinder::ReportFinder(model::DataContext& context, model::GridSort& sorter, QWidget* parent)
    : QDialog(parent), context_(context), sorter_(sorter), groupGrid_(1, 0), reportGrid_(kFinderColumns, 0) {
  setObjectName("ReportFinder");
  setWindowTitle("Report Finder");
  setModal(true);

  groupGrid_.SetDisplayColHeaders(false);
  groupGrid_.SetDisplayRowHeaders(false);
  groupGrid_.SetColWidth(1, kGroupWidth);
  reportGrid_.SetDisplayRowHeaders(false);
  reportGrid_.SetText(2, 0, " Report");
  reportGrid_.SetText(3, 0, " Description");
  // Only report and description are shown. The hidden columns still carry data that is read back
  // by number, such as the builder's five choices in columns 5 to 9.
  for (long col = 1; col <= kFinderColumns; ++col) reportGrid_.SetColHidden(col, col != 2 && col != 3);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  layout->addLayout(top, 1);
  ReportGroup = new platform::GridView(groupGrid_, this);
  ReportGroup->setObjectName("ReportGroup");
  ReportGroup->setSelectionBehavior(QAbstractItemView::SelectRows);
  ReportGroup->setSelectionMode(QAbstractItemView::SingleSelection);
  ReportGroup->setFixedWidth(twipsToPixels(kGroupWidth + 300));
  top->addWidget(ReportGroup);
  auto* right = new QVBoxLayout;
  top->addLayout(right, 1);
  ReportGroupLabel = new QLabel(this);
  ReportGroupLabel->setObjectName("ReportGroupLabel");
  ReportGroupLabel->setWordWrap(true);
  right->addWidget(ReportGroupLabel);
  ReportGrid = new platform::GridView(reportGrid_, this);
  ReportGrid->setObjectName("ReportGrid");
  ReportGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  ReportGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  ReportGrid->setMinimumWidth(twipsToPixels(kReportGridWidth + 300));
  right->addWidget(ReportGrid, 1);

  auto* buttons = new QHBoxLayout;
  auto* help = makeButton("Help", "&Help", this);
  ExitButton = makeButton("ExitButton", "E&xit", this);
  FavoritesButton = makeButton("FavoritesButton", "Add to Favorites", this);
  DisplayButton = makeButton("DisplayButton", "Display Report", this);
  DisplayButton->setDefault(true);
  CustomReportFrame = new QGroupBox("Custom Report", this);
  CustomReportFrame->setObjectName("CustomReportFrame");
  auto* custom = new QHBoxLayout(CustomReportFrame);
  EditButton = makeButton("EditButton", "Edit / Modify", CustomReportFrame);
  NewButton = makeButton("NewButton", "New", CustomReportFrame);
  DeleteButton = makeButton("DeleteButton", "Delete", CustomReportFrame);
  for (QPushButton* b : {EditButton, NewButton, DeleteButton}) custom->addWidget(b);
  buttons->addWidget(help);
  buttons->addWidget(ExitButton);
  buttons->addStretch(1);
  buttons->addWidget(CustomReportFrame);
  buttons->addWidget(FavoritesButton);
  buttons->addWidget(DisplayButton);
  layout->addLayout(buttons);

  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  connect(ExitButton, &QPushButton::clicked, this, &ReportFinder::ExitButton_Click);
  connect(DisplayButton, &QPushButton::clicked, this, &ReportFinder::DisplayButton_Click);
  connect(FavoritesButton, &QPushButton::clicked, this, &ReportFinder::FavoritesButton_Click);
  connect(NewButton, &QPushButton::clicked, this, &ReportFinder::NewButton_Click);
  connect(EditButton, &QPushButton::clicked, this, &ReportFinder::EditButton_Click);
  connect(DeleteButton, &QPushButton::clicked, this, &ReportFinder::DeleteButton_Click);
  connect(ReportGroup, &platform::GridView::Click, this, [this](long, long row) { showGroup(row); });
  // Any key release arrives here, so the group is filled again only if the key moved to another
  // row; otherwise the selected report would be lost.
  connect(ReportGroup, &platform::GridView::KeyUp, this, [this](int, int) {
    if (groupGrid_.ActiveRow() != groupRow_) showGroup(groupGrid_.ActiveRow());
  });
  connect(ReportGrid, &platform::GridView::Click, this, [this](long, long row) { selectReport(row); });
  connect(ReportGrid, &platform::GridView::KeyUp, this, [this](int, int) { selectReport(reportGrid_.ActiveRow()); });
  // Selecting first hides the Display button on a heading row, and DisplayButton_Click() then does
  // nothing, so a double click on a heading does not close the window.
  connect(ReportGrid, &platform::GridView::DblClick, this, [this](long, long row) {
    selectReport(row);
    DisplayButton_Click();
  });

  // Without a catalogue there are no groups to show: the report grid is emptied and the custom and
  // favorites buttons are hidden, which leaves Help and Exit.
  catalogue_ = loadReportCatalogue(platform::resolveInFolder(context_.dataFolder(), kReportCatalogueFile));
  if (catalogue_) {
    fillGroups();
    favorites_.load(context_.dataFolder());
    // Opens on the favorites if there are any, otherwise on the first catalogue group in row 2. A
    // catalogue without groups has only row 1 and stays there.
    showGroup(favorites_.rows().empty() && groupGrid_.MaxRows() > 1 ? 2 : 1);
  } else {
    fillReports({});
    CustomReportFrame->hide();
    FavoritesButton->hide();
  }
  resize(twipsToPixels(kGroupWidth + kReportGridWidth + 1200), twipsToPixels(7000));
  shared::ApplyFonts(this);
}

ReportFinder::~ReportFinder() {
  // Favorites are loaded only with a catalogue; saving without one would write a list that had not
  // been read.
  if (catalogue_) favorites_.save(context_.dataFolder());
  // The views use the grid models, which are members and are destroyed before QWidget deletes its
  // children. Deleting the views here ends them while their models still exist.
  delete ReportGroup;
  delete ReportGrid;
}

// Row 1 is the favorites, so catalogue group i stands in row i + 2: groups[0] in row 2, groups[1]
// in row 3. showGroup() and openLayoutBuilder() undo this with row - 2.
void ReportFinder::fillGroups() {
  groupGrid_.SetMaxRows(static_cast<long>(catalogue_->groups.size()) + 1);
  groupGrid_.SetText(1, 1, std::string(kFavoritesTitle));
  for (std::size_t i = 0; i < catalogue_->groups.size(); ++i)
    groupGrid_.SetText(1, static_cast<long>(i) + 2, catalogue_->groups[i].title);
  for (long row = 1; row <= groupGrid_.MaxRows(); ++row) {
    paintRow(groupGrid_, row, groupRowColour(row), 1, 1);
    groupGrid_.SetRowHeight(row, std::max(groupGrid_.tallestText(row), platform::GridModel::kDefaultRowHeight));
  }
}

// Makes a group current and fills the report grid. The favorites flag and deleteEnabled_ are set
// before fillReports(), since that and the selectReport() it calls decide the buttons from them.
// Rows out of range are ignored, as is every call without a catalogue.
void ReportFinder::showGroup(long row) {
  if (!catalogue_ || row < 1 || row > groupGrid_.MaxRows()) return;
  groupRow_ = row;
  groupGrid_.SetActiveCell(1, row);
  groupGrid_.selectBlock(GridRange::rows(row, row));
  showingFavorites_ = row == 1;
  if (showingFavorites_) {
    ReportGroupLabel->setText(platform::qs(std::string(kFavoritesDescription)));
    FavoritesButton->setText("Remove from Favorites");
    NewButton->hide();
    // A layout can be deleted only from its own group; among the favorites the rows can only be
    // removed from the list.
    deleteEnabled_ = false;
    fillReports(favorites_.rows());
  } else {
    const CatalogueGroup& group = catalogue_->groups[static_cast<std::size_t>(row - 2)];
    ReportGroupLabel->setText(platform::qs(group.description));
    FavoritesButton->setText("Add to Favorites");
    NewButton->show();
    deleteEnabled_ = true;
    currentExtension_ = group.extension;
    currentGroupKey_ = group.key;
    // Set from the group, because a group without reports has no row for selectReport() to judge
    // by. An empty custom group thus still offers New for its first layout.
    CustomReportFrame->setVisible(!group.isStandard());
    fillReports(rowsOfGroup(group, context_.dataFolder()));
  }
}

void ReportFinder::fillReports(const std::vector<FinderRow>& rows) {
  // Keeps a copy, so the shown rows stay as they are if the favorites change before the next fill.
  shownRows_ = rows;
  reportGrid_.SetReDraw(false);
  reportGrid_.SetMaxRows(0);
  reportGrid_.SetMaxRows(static_cast<long>(rows.size()));
  for (long row = 1; row <= reportGrid_.MaxRows(); ++row) {
    const FinderRow& source = rows[static_cast<std::size_t>(row - 1)];
    // Includes column 0, which is not on screen but holds the text DisplayButton_Click() returns.
    for (long col = 0; col <= kFinderColumns; ++col)
      reportGrid_.SetText(col, row, source.cols[static_cast<std::size_t>(col)]);
    paintRow(reportGrid_, row, source.colour, 2, 3);
  }
  reportGrid_.SetReDraw(true);
  sizeReportGrid();
  const bool any = !rows.empty();
  DisplayButton->setVisible(any);
  EditButton->setVisible(any);
  DeleteButton->setVisible(any && deleteEnabled_);
  // firstSelectedRow() counts from 0 and the grid from 1, hence the + 1. A negative answer means
  // there is no row to select.
  const int first = firstSelectedRow(rows);
  if (first >= 0) selectReport(first + 1);
}

// The report column takes its widest text plus 150, the description the rest of 10300 but at least
// 1200. A widest text of 3850 gives 4000 and 6300; one of 9500 gives 9650, leaving 650, so 1200 is
// used. Widths come before heights, because wrapped text grows taller in a narrower column.
void ReportFinder::sizeReportGrid() {
  reportGrid_.SetColWidth(2, reportGrid_.widestText(2) + 150);
  reportGrid_.SetColWidth(3, std::max(1200L, kReportGridWidth - reportGrid_.ColWidth(2)));
  for (long row = 1; row <= reportGrid_.MaxRows(); ++row) {
    const bool heading = shownRows_[static_cast<std::size_t>(row - 1)].heading;
    reportGrid_.SetRowHeight(
        row, heading ? kHeadingHeight : std::max(reportGrid_.tallestText(row), platform::GridModel::kDefaultRowHeight));
  }
}

// Returns 0 when no report row is active, which callers must test before using row - 1 as an
// index.
long ReportFinder::activeReportRow() const {
  const long row = reportGrid_.ActiveRow();
  return row >= 1 && row <= reportGrid_.MaxRows() ? row : 0;
}

// Layouts with this extension have an editor of their own; the others go to the layout builder.
bool ReportFinder::isTeamResultsGroup() const { return platform::EqualsText(currentExtension_, ".rr"); }

void ReportFinder::selectReport(long row) {
  if (row < 1 || row > reportGrid_.MaxRows()) return;
  reportGrid_.SetActiveCell(2, row);
  reportGrid_.selectBlock(GridRange::rows(row, row));
  const FinderRow& chosen = shownRows_[static_cast<std::size_t>(row - 1)];
  DisplayButton->setVisible(!chosen.heading);
  // Taken from the row and not the group, because favorites can come from different groups. The
  // extension below follows for the same reason, so that Edit and Delete reach the right kind of
  // file; a row whose code is no layout file name leaves it unchanged.
  currentGroupKey_ = chosen.groupKey();
  const bool custom = !platform::EqualsText(platform::Left(currentGroupKey_, 8), "Standard");
  CustomReportFrame->setVisible(custom);
  if (custom && isLayoutFileName(chosen.code())) currentExtension_ = layoutExtensionOf(chosen.code());
  DeleteButton->setEnabled(deleteEnabled_);
}

void ReportFinder::DisplayButton_Click() {
  const long row = activeReportRow();
  // isVisibleTo() asks whether the button was hidden within this dialog, whether or not the dialog
  // itself is on screen. A hidden button marks a heading or an empty list.
  if (!DisplayButton->isVisibleTo(this) || row == 0) return;
  returnResult_ = reportGrid_.Text(0, row);
  accept();
}

void ReportFinder::ExitButton_Click() {
  returnResult_ = "None";
  // Names the base class on purpose: a plain reject() would call the override below, which calls
  // this method again without end.
  QDialog::reject();
}

void ReportFinder::reject() { ExitButton_Click(); }

void ReportFinder::FavoritesButton_Click() {
  const long row = activeReportRow();
  if (showingFavorites_) {
    if (row == 0) return;
    // The grid shows the favorites in their own order, so row - 1 is also the index in the list.
    // The group is filled again at once to keep the two in step.
    favorites_.remove(static_cast<std::size_t>(row - 1));
    showGroup(1);
    return;
  }
  if (row == 0 || shownRows_[static_cast<std::size_t>(row - 1)].heading) return;
  if (favorites_.add(shownRows_[static_cast<std::size_t>(row - 1)])) {
    platform::showMessage("Report added to favorites", "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
  } else {
    platform::showMessage("Report already in favorites", "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
  }
}

// The setters must run before exec(), which blocks until the editor is closed. New passes an empty
// name.
void ReportFinder::openTeamResultsEditor(const std::string& name, int action) {
  XReportsCustomTeamResults editor(context_, sorter_, this);
  editor.SetReportFileName(name);
  editor.SetFileExtension(".rr");
  editor.SetAction(action);
  editor.exec();
}

// Runs after each edit, new layout or delete, even if the editor was left without changes. Saving
// before loading keeps favorites added since the last save. showGroup() then reads the group's
// rows again and may select another row, so row numbers taken earlier no longer hold.
void ReportFinder::afterLayoutChange() {
  favorites_.save(context_.dataFolder());
  favorites_.load(context_.dataFolder());
  showGroup(groupRow_);
  ReportGrid->setFocus();
}

void ReportFinder::openLayoutBuilder(const std::string& name, const std::string& tag) {
  // Declared before the builder, which holds a pointer to it, so that it is destroyed after the
  // builder.
  const DataColumnValues values(context_);
  GridBuildReport builder(context_.dataFolder(), &values, this);
  builder.SetReportType(currentGroupKey_);
  builder.SetFileExtension(currentExtension_);
  const long row = activeReportRow();
  for (int i = 1; i <= 5; ++i) {  // the builder offers five choices
    // Choice i comes from column 4 + i of the selected row: 1 from column 5, 5 from column 9. With
    // no row selected, a catalogue group supplies its own header items instead; among the
    // favorites the choices then stay empty.
    std::string choice = row > 0 ? reportGrid_.Text(4 + i, row) : std::string();
    if (row == 0 && !showingFavorites_ && groupRow_ >= 2)
      choice = catalogue_->groups[static_cast<std::size_t>(groupRow_ - 2)].headerItems[static_cast<std::size_t>(i - 1)];
    builder.SetReportHeaderItem(i, choice);
  }
  builder.ReportName->setText(platform::qs(name));
  builder.SetTag(tag);
  builder.exec();
}

void ReportFinder::NewButton_Click() {
  // The current extension decides which editor opens, so a new layout is of the same kind as the
  // selected report or, in an empty group, as the group.
  if (isTeamResultsGroup()) {
    openTeamResultsEditor("", XReportsCustomTeamResults::kActionNew);
  } else {
    openLayoutBuilder("", "NEW");
  }
  afterLayoutChange();
}

void ReportFinder::EditButton_Click() {
  const long row = activeReportRow();
  if (row == 0) return;
  if (isTeamResultsGroup()) {
    openTeamResultsEditor(reportGrid_.Text(2, row), XReportsCustomTeamResults::kActionEdit);
  } else {
    openLayoutBuilder(reportGrid_.Text(2, row), "EDIT");
  }
  afterLayoutChange();
}

void ReportFinder::DeleteButton_Click() {
  const long row = activeReportRow();
  if (row == 0) {
    platform::showMessage("Select Report Layout to delete.", "DELETE Report Layout");
    return;
  }
  const std::string name = reportGrid_.Text(2, row);
  // A leading bracket in the name marks a built-in layout, which is refused before the question is
  // asked.
  if (name.starts_with('(')) {
    platform::showMessage("This is a permanent system report layout and cannot be deleted.", "Notice",
                          platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return;
  }
  const std::string answer =
      platform::inputBox("Type 'YES' to DELETE Report Layout - '" + name + "'.", "DELETE Report Layout?", "NO");
  // Only the first letter of the answer counts. The preset "NO" and an empty answer both leave the
  // layout alone.
  if (!platform::EqualsText(platform::Left(answer, 1), "Y")) return;
  // The name and extension together pick the files, so currentExtension_ must still be that of the
  // selected row, as selectReport() left it.
  deleteLayoutFiles(context_.dataFolder(), name, currentExtension_);
  afterLayoutChange();
}

}  // namespace kr::reports::ui
