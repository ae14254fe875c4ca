/*
 * Builds the options window of one team-results layout and holds its values, which come from the
 * layout's own options file or, without a usable name, from defaults for the number of rounds and
 * the active round. The values have two sources: the controls, stored on OK and by values(), and
 * the sort keys, taken from the shared sorter after each sort. The constructor applies the saved
 * keys to the team grid, loads the controls and then sets which of them are visible. OK does not
 * write the file; SaveData must be called for that.
 */
#include "reports/ui/XReportParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/GridSort.h"
#include "model/TournamentClass.h"
#include "model/teamresults/TeamResultsLayoutFile.h"
#include "platform/ui/QtText.h"
#include "reports/ui/XReportsCustomTeamResults.h"
#include "model/DataContext.h"
#include "platform/ui/HelpTopic.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::reports::ui {

namespace {

using Kind = OptionKind;
constexpr std::string_view kPlayerFrame = "FrameT1(3)";

// Null means that the name is not in the table, which pick takes as a sign that it is a caption.
const OptionControl* tableEntry(std::string_view name) {
  for (const OptionControl& control : teamResultsOptionControls())
    if (control.name == name) return &control;
  return nullptr;
}

// The table's controls of the names, with captions (labels) between them.
std::vector<OptionControl> pick(std::initializer_list<std::string_view> names, std::string_view frame = {}) {
  std::vector<OptionControl> picked;
  for (std::string_view name : names) {
    // A name found in the table gives a copy of its control, with the frame replaced by the one
    // passed in. Other names become labels showing the name itself: "From" turns into a caption,
    // while "T1List(0)" turns into the list. A misspelt control name would thus appear as text in
    // the window.
    if (const OptionControl* found = tableEntry(name)) {
      OptionControl control = *found;
      control.frame = frame;
      picked.push_back(control);
    } else {
      picked.push_back({{}, Kind::Label, name, -1, 0, 0, frame});
    }
  }
  return picked;
}

QGroupBox* box(const char* title, QWidget* page, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(page);
  return group;
}

}  // namespace

// The file is touched only when isSafeLayoutName accepts the layout name, and SaveData makes the
// same test before writing. The team grid may be null; the sort button is then disabled and no
// saved sort is applied.
XReportParameters::XReportParameters(model::DataContext& context, model::GridSort& sorter, std::string reportFileName,
                                     int numRounds, platform::GridModel* teamGrid, QWidget* parent)
    : QDialog(parent),
      context_(context),
      sorter_(sorter),
      reportFileName_(std::move(reportFileName)),
      values_(model::teamresults::isSafeLayoutName(reportFileName_)
                  ? loadTeamResultsOptions(teamResultsOptionsFile(context.dataFolder(), reportFileName_), numRounds,
                                           context.tournament().ActiveRound())
                  : XReportParameterValues(numRounds, context.tournament().ActiveRound())),
      controls_([numRounds](std::string_view list) { return teamResultsOptionListEntries(list, numRounds); }) {
  setObjectName("XReportParameters");
  setWindowTitle(platform::qs(reportFileName_.empty() ? std::string(" ") : reportFileName_));
  setModal(true);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
  left->addWidget(box("Report Range",
                      controls_.buildPage(pick({"From", "T1List(0)", "To", "T1List(1)", "T1Check(6)"}), 10, this),
                      this));
  left->addWidget(box("Report Header", controls_.buildPage(pick({"T1Check(0)", "T1Check(1)"}), 10, this), this));
  auto* sortBox = new QGroupBox("Report Sort", this);
  auto* sortLayout = new QVBoxLayout(sortBox);
  SortSelectFrame = new SortIncludePanel(controls_, sorter_, sortBox);
  SortSelectFrame->setIncludeShown(false);
  SortSelectFrame->SetSortGrid(teamGrid);
  // Without this the new keys would stay in the sorter and would not be saved with the layout's
  // options.
  SortSelectFrame->setAfterSort([this] { takeSortKeys(); });
  sortLayout->addWidget(SortSelectFrame);
  left->addWidget(sortBox);
  left->addStretch(1);

  std::vector<OptionControl> body =
      pick({"T1Option1(0)", "T1Option1(1)", "T1Check(5)", "T1Check(7)", " TEAM RESULTS", "T1List(2)", "T1Check(2)"});
  const std::vector<OptionControl> players = pick(
      {"T1Check(3)", "T1List(3)", "T1Check(8)", "T1List(4)", "T1Check(9)", "T1Check(4)", "T1List(5)"}, kPlayerFrame);
  // Both groups go on one page, and the frame name given to the second group is what puts its
  // controls into a box of their own, titled below.
  body.insert(body.end(), players.begin(), players.end());
  right->addWidget(box("Report Body", controls_.buildPage(body, 20, this), this));
  if (auto* frame = qobject_cast<QGroupBox*>(controls_.frame(kPlayerFrame))) frame->setTitle(" PLAYER RESULTS");
  right->addStretch(1);

  auto* buttons = new QHBoxLayout;
  auto* header = new QPushButton("Report Header, Fonts, and Styles", this);
  header->setObjectName("ReportHeader");
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  auto* help = new QPushButton("&Help", this);
  help->setObjectName("Help");
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(header);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &XReportParameters::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &XReportParameters::reject);
  connect(header, &QPushButton::clicked, this, &XReportParameters::ReportHeader_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  // These three boxes and the radio button below are the inputs of applyVisibility, so a change to
  // any of them works out the whole state again.
  for (const char* check : {"T1Check(2)", "T1Check(3)", "T1Check(4)"})
    connect(controls_.get<QCheckBox>(check), &QCheckBox::stateChanged, this, [this] { applyVisibility(); });
  connect(controls_.get<QRadioButton>("T1Option1(1)"), &QRadioButton::toggled, this, [this] { applyVisibility(); });

  if (teamGrid != nullptr) {
    // The values are fitted to the grid's column count before their sort keys are used, since the
    // saved keys may come from a grid with other columns.
    values_.fitToGrid(teamGrid->MaxCols());
    sorter_.SetGridToSort(teamGrid);
    sorter_.GridAutoSort(values_.ColumnSorted(1), values_.ColumnSortedHow(1) != 0, values_.ColumnSorted(2),
                         values_.ColumnSortedHow(2) != 0, values_.ColumnSorted(3), values_.ColumnSortedHow(3) != 0);
    SortSelectFrame->refreshSortSummary();
  }
  controls_.load(values_.controls);
  // A round list may have no current entry after the load; the first entry is then chosen, so that
  // both ends of the range have a round.
  for (const char* round : {"T1List(0)", "T1List(1)"})
    if (auto* list = controls_.get<QComboBox>(round); list->currentIndex() < 0) list->setCurrentIndex(0);
  // Called directly because loading a control with the state it already has sends no signal.
  applyVisibility();
  shared::ApplyFonts(this);
}

XReportParameters::~XReportParameters() = default;

// Each level needs the one above it. With T1Check(2) and T1Check(3) ticked but T1Option1(1) off,
// the frame, T1List(3) and T1Check(8) are shown, while T1List(4) and T1Check(9) are hidden.
// T1List(5) depends only on T1Check(2) and T1Check(4). Only visibility changes here; the ticks
// stay as they were.
void XReportParameters::applyVisibility() {
  auto ticked = [this](const char* check) { return controls_.get<QCheckBox>(check)->isChecked(); };
  const bool players = ticked("T1Check(2)");
  const bool scores = players && ticked("T1Check(3)");
  const bool holes = scores && controls_.get<QRadioButton>("T1Option1(1)")->isChecked();
  controls_.frame(kPlayerFrame)->setVisible(players);
  for (const char* name : {"T1List(3)", "T1Check(8)"}) controls_.widget(name)->setVisible(scores);
  for (const char* name : {"T1List(4)", "T1Check(9)"}) controls_.widget(name)->setVisible(holes);
  controls_.widget("T1List(5)")->setVisible(players && ticked("T1Check(4)"));
}

void XReportParameters::takeSortKeys() {
  for (int k = 1; k <= 3; ++k) {
    // Keys are numbered from 1 in the sorter and from 0 in the array. The direction is kept as -1
    // or 0, which the constructor turns back into true or false: column 4 with direction true is
    // stored as 4 and -1.
    values_.sortKeys[static_cast<std::size_t>(k - 1)] = {
        static_cast<std::int16_t>(sorter_.ColumnSorted(k)),
        static_cast<std::int16_t>(sorter_.ColumnSortedHow(k) ? -1 : 0)};
  }
}

const XReportParameterValues& XReportParameters::values() {
  // Reads the controls first, so the result shows the window's present state even when OK was not
  // pressed.
  controls_.store(values_.controls);
  return values_;
}

bool XReportParameters::SaveData() {
  // False here means that nothing was written.
  if (!model::teamresults::isSafeLayoutName(reportFileName_)) return false;
  return saveTeamResultsOptions(values(), teamResultsOptionsFile(context_.dataFolder(), reportFileName_));
}

void XReportParameters::OKButton_Click() {
  controls_.store(values_.controls);
  values_.orderRoundRange();
  // The ordered range must go back into the lists, because values() stores the controls again and
  // would otherwise overwrite it with the rounds as first picked.
  controls_.load(values_.controls);
  action_ = "OK";
  accept();
}

void XReportParameters::reject() {
  // Escape and the close box also end here. The controls are not stored, and
  // showTeamResultsOptions copies values only after OK.
  action_ = "Cancel";
  QDialog::reject();
}

void XReportParameters::ReportHeader_Click() {
  XReportsCustomTeamResults editor(context_, sorter_, this);
  // The name, extension and action are set before showHeaderOnly, so that the editor knows its
  // layout when it prepares the header part. The editor lives only for this call.
  editor.SetReportFileName(reportFileName_);
  editor.SetFileExtension(".rr");
  editor.SetAction(XReportsCustomTeamResults::kActionHeaderOnly);
  editor.showHeaderOnly();
  editor.exec();
}

}  // namespace kr::reports::ui
