/*
 * Builds the dialog in which a user designs a team results layout: a scoring rule per hole, ball
 * selection, header lines and fonts. The controls and the rule grid are views of layout_, which
 * engine_ also reads through a pointer. Edits go into layout_ first, then the grid text is
 * refreshed and the engine scores a random sample team to show which balls count. Work chosen by
 * action_ starts from a timer after construction, and the handlers for hole and player counts
 * ignore input until it is done. While filling_ is set, control signals must not write back to the
 * layout.
 */
#include "reports/ui/XReportsCustomTeamResults.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "model/teamresults/TeamResultsLayoutFile.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::reports::ui {

using namespace model::teamresults;
using platform::GridRange;

namespace {

// One caption column plus five rounds of 22 columns: 1 + 5 * 22 = 111.
constexpr long kRuleGridCols = 111;
constexpr long kHoleWidth = 2500, kSubtotalWidth = 600, kRoundsWidth = 950;
constexpr long kFirstSampleRow = 9;
// Grid colours hold blue in the high byte and red in the low byte, the reverse of the usual RGB
// notation.
constexpr platform::GridColour kBlue = 0xFF0000, kRed = 0x0000FF, kSilver = 0xC0C0C0, kGrey = 0x808080;
constexpr std::array<const char*, 5> kHeaderChoices{"(Tournament Name)", "(Course Name Played)", "(Date - <RoundDate>)",
                                                    "(Current Round - <Round#> on <RoundDate>)", "(No line)"};
// The order matters: the combo index picks the matching letter of "GNB" when a style is chosen,
// and layoutToControls maps the letters back to the same positions.
constexpr std::array<const char*, 3> kStyles{
    "GROSS FIRST - Select Gross ball(s) first then net", "NET FIRST - Select Net ball(s) first then gross",
    "BEST COMBO - Select ball(s) that gives best Gross and best Net combination"};

using platform::qs;

// A rule cell shows a choice's caption; its code stands behind it in the choice list.
std::vector<std::string> entryList(const std::vector<RuleChoice>& choices) {
  std::vector<std::string> list;
  for (const RuleChoice& c : choices) list.push_back(c.caption);
  return list;
}

platform::MessageResult tell(const std::string& text, const std::string& title,
                             platform::MessageButtons buttons = platform::MessageButtons::Ok,
                             platform::MessageIcon icon = platform::MessageIcon::None) {
  return platform::prompter().message({text, title, buttons, icon, std::nullopt});
}

}  // namespace

// The engine keeps the address of layout_, so later loads and resets assign into that object
// instead of replacing it. The one-shot timer lets the constructor return first, which gives the
// caller time to set the action and the file name before runTimer reads them. With this as its
// context object, the timer call is dropped if the dialog is destroyed earlier.
XReportsCustomTeamResults::XReportsCustomTeamResults(model::DataContext& context, model::GridSort& sorter,
                                                     QWidget* parent)
    : QDialog(parent), context_(context), engine_(context, sorter), ruleGrid_(kRuleGridCols, 0) {
  setObjectName("XReportsCustomTeamResults");
  setWindowTitle("Team Results Report Layout Builder");
  for (std::size_t i = 0; i < headerItems_.size(); ++i) headerItems_[i] = kHeaderChoices[i];
  engine_.setLayout(&layout_);
  buildControls();
  shared::ApplyFonts(this);
  BuildLayoutGrid();
  QTimer::singleShot(1, this, [this] { runTimer(); });
}

XReportsCustomTeamResults::~XReportsCustomTeamResults() = default;

// ---- Controls -------------------------------------------------------------------------------

void XReportsCustomTeamResults::buildControls() {
  auto* top = new QVBoxLayout(this);
  top->addLayout(buildNameRows());
  tabs_ = new QTabWidget;
  tabs_->addTab(buildRulesTab(), "Scoring Rules");
  tabs_->addTab(buildBallSelectionTab(), "Ball Selection");
  tabs_->addTab(buildHeaderTab(), "Report Header and Fonts");
  top->addWidget(tabs_, 1);
  top->addLayout(buildButtons());
  // Checking the button fires its toggled handler, which shows style_ and, with filling_ off,
  // writes "D" to the layout. It therefore has to come after buildBallSelectionTab has made both
  // controls.
  differentBalls_->setChecked(true);
}

QFormLayout* XReportsCustomTeamResults::buildNameRows() {
  auto* nameRow = new QFormLayout;
  name_ = new QLineEdit;
  name_->setObjectName("txtReportName");
  name_->setMaxLength(static_cast<int>(kLayoutNameLength));
  // Letters, digits and spaces only; pasted text is checked the same way.
  name_->setValidator(new QRegularExpressionValidator(QRegularExpression("[\\p{L}\\p{N} ]*"), name_));
  description_ = new QLineEdit;
  description_->setObjectName("txtDescription");
  // textEdited reports typing but not setText, so putting back the corrected text does not call
  // this handler again, and loading a layout does not pass through it. A double quote becomes an
  // apostrophe, one character for one, before the text reaches the layout.
  connect(description_, &QLineEdit::textEdited, this, [this](const QString& text) {
    QString fixed = text;
    fixed.replace('"', '\'');
    if (fixed != text) description_->setText(fixed);
    layout_.description = fixed.toStdString();
  });
  nameRow->addRow(new platform::TextLabel("Report Name"), name_);
  nameRow->addRow(new platform::TextLabel("Description"), description_);
  return nameRow;
}

// The rules grid and the sample's buttons.
QWidget* XReportsCustomTeamResults::buildRulesTab() {
  auto* rulesTab = new QWidget;
  auto* rulesBox = new QVBoxLayout(rulesTab);
  // The tab becomes the view's Qt parent, yet the unique_ptr owns it. Members are destroyed before
  // the QDialog base deletes its children, and a dying widget leaves its parent, so it is deleted
  // once.
  ruleView_ = std::make_unique<platform::GridView>(ruleGrid_);
  ruleView_->setObjectName("LayoutGrid");
  connect(ruleView_.get(), &platform::GridView::EditChange, this, &XReportsCustomTeamResults::onRuleGridEdit);
  rulesBox->addWidget(ruleView_.get());
  auto* sampleButtons = new QHBoxLayout;
  auto* newSample = new QPushButton("Generate New Sample Scores");
  auto* recalc = new QPushButton("Re-Calculate Sample Scores");
  connect(newSample, &QPushButton::clicked, this, [this] { GenerateNewSampleScores(); });
  connect(recalc, &QPushButton::clicked, this, [this] { CalculateSampleScores(); });
  sampleButtons->addWidget(newSample);
  sampleButtons->addWidget(recalc);
  rulesBox->addLayout(sampleButtons);
  return rulesTab;
}

QWidget* XReportsCustomTeamResults::buildBallSelectionTab() {
  auto* ballTab = new QWidget;
  auto* ballForm = new QFormLayout(ballTab);
  holes_ = new QComboBox;
  holes_->setObjectName("cboHoleNumberUsed");
  // The common hole counts come first and the full run from 1 follows, so a count such as 18 can
  // be listed twice. Code must therefore go by the item's text and not its index; findText returns
  // the first match, which for 18 is index 3.
  for (int n : {1, 3, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90}) holes_->addItem(QString::number(n));
  for (int n = 1; n <= kScoreIndexes; ++n) holes_->addItem(QString::number(n));
  players_ = new QComboBox;
  players_->setObjectName("cboPlayersPerTeam");
  for (int n = 1; n <= 8; ++n) players_->addItem(QString::number(n));
  differentBalls_ = new QRadioButton("Different ball(s) must be used for Gross and Net (Default)");
  sameBalls_ = new QRadioButton("Same ball(s) can be used for when selecting both Gross and Net");
  style_ = new QComboBox;
  style_->setObjectName("cboBallSelection");
  for (const char* s : kStyles) style_->addItem(s);
  ballForm->addRow(new platform::TextLabel("Holes scored differently"), holes_);
  ballForm->addRow(new platform::TextLabel("Players per team"), players_);
  ballForm->addRow(differentBalls_);
  ballForm->addRow(sameBalls_);
  ballForm->addRow(style_);
  // activated comes from a user's choice and not from setCurrentIndex, so filling the boxes from a
  // layout does not rebuild the grid.
  connect(holes_, &QComboBox::activated, this, [this] { onHoleNumberChosen(); });
  connect(players_, &QComboBox::activated, this, [this] { onPlayersChosen(); });
  // The two radio buttons share a parent and exclude each other, so this one handler serves both:
  // checking sameBalls_ turns differentBalls_ off and stores "S". The style list applies to
  // different balls, so it is shown or hidden even while filling_ blocks the write.
  connect(differentBalls_, &QRadioButton::toggled, this, [this](bool on) {
    style_->setVisible(on);
    if (!filling_) layout_.SetBallSelectionOption(on ? "D" : "S");
  });
  // The index picks the stored letter: 0 gives "G", 1 gives "N" and 2 gives "B". The clamp keeps
  // an index of -1 from reading outside the string.
  connect(style_, &QComboBox::activated, this,
          [this](int index) { layout_.SetBallSelection(std::string(1, "GNB"[std::clamp(index, 0, 2)])); });
  return ballTab;
}

QWidget* XReportsCustomTeamResults::buildHeaderTab() {
  auto* headerTab = new QWidget;
  auto* headerForm = new QFormLayout(headerTab);
  for (int k = 0; k < 3; ++k) {
    QComboBox* box = headers_[k] = new QComboBox;
    box->setEditable(true);
    box->setObjectName(QString("cboHeader%1").arg(k + 1));
    // The filling_ test protects the stored lines: putHeaderChoices clears and refills the box,
    // and those text changes would otherwise overwrite headerTexts before it is read back.
    connect(box, &QComboBox::currentTextChanged, this, [this, k](const QString& text) {
      if (!filling_) layout_.headerTexts[k] = text.toStdString();
    });
    connect(box, &QComboBox::activated, this,
            [this, k, box] { SetReportHeaderItem(k + 1, box->currentText().toStdString()); });
    headerForm->addRow(new platform::TextLabel(QString("Header line %1").arg(k + 1)), box);
  }
  reportNumber_ = new QLineEdit;
  connect(reportNumber_, &QLineEdit::textChanged, this,
          [this](const QString& t) { layout_.reportNumber = t.toStdString(); });
  headerForm->addRow(new platform::TextLabel("Report Number"), reportNumber_);
  // The box parameter is a reference to the member pointer, so the new check box is stored in the
  // dialog. The handler copies flag because it outlives this function. It needs no filling_ test,
  // since layoutToControls sets the box from the very field the handler writes.
  auto addFlag = [&](QCheckBox*& box, const char* caption, bool TeamResultsLayout::*flag) {
    box = new QCheckBox(caption);
    connect(box, &QCheckBox::toggled, this, [this, flag](bool on) { layout_.*flag = on; });
    headerForm->addRow(box);
  };
  addFlag(pageNumber_, "Page Number", &TeamResultsLayout::pageNumber);
  addFlag(reportDate_, "Report Date", &TeamResultsLayout::reportDate);
  addFlag(showReportNumber_, "Report Number", &TeamResultsLayout::showReportNumber);
  addFlag(horizontalLines_, "Display Horizontal Grid Lines", &TeamResultsLayout::horizontalGridLines);
  addFlag(verticalLines_, "Display Vertical Grid Lines", &TeamResultsLayout::verticalGridLines);
  // The grid line boxes stay out of sight but remain connected: layoutToControls still fills them
  // from the layout's flags.
  horizontalLines_->hide();
  verticalLines_->hide();
  const std::array<const char*, 3> fontCaptions{"Report Header Font", "Column Header Font", "Report Body Font"};
  for (int f = 0; f < 3; ++f) {
    auto* row = new QHBoxLayout;
    fontSamples_[f] = new platform::TextLabel;
    fontSamples_[f]->setObjectName(QString("lblFontSample%1").arg(f + 1));
    // The sample label acts as a second button: eventFilter turns a mouse release on it into the
    // same chooseFont call as the "..." button.
    fontSamples_[f]->installEventFilter(this);
    auto* choose = new QPushButton("...");
    connect(choose, &QPushButton::clicked, this, [this, f] { chooseFont(f); });
    row->addWidget(fontSamples_[f], 1);
    row->addWidget(choose);
    headerForm->addRow(new platform::TextLabel(fontCaptions[f]), row);
  }
  return headerTab;
}

QHBoxLayout* XReportsCustomTeamResults::buildButtons() {
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("&Save Report Layout");
  auto* cancelButton = new QPushButton("&Cancel");
  auto* help = new QPushButton("&Help");
  connect(save, &QPushButton::clicked, this, [this] { SaveReport(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
  // Tabs 0 and 1 share one help topic and the header tab has its own, so the test depends on the
  // order in which buildControls adds the tabs.
  connect(help, &QPushButton::clicked, this,
          [this] { platform::showHelpTopic(tabs_->currentIndex() <= 1 ? 1038 : 1039); });
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancelButton);
  buttons->addWidget(help);
  return buttons;
}

// The indexes follow the addTab order in buildControls. The hidden tabs keep their controls, so
// loading a layout and computing the sample work as usual.
void XReportsCustomTeamResults::showHeaderOnly() {
  tabs_->setTabVisible(0, false);
  tabs_->setTabVisible(1, false);
  tabs_->setCurrentIndex(2);
}

// ---- The timer's work --------------------------------------------------------------------------

void XReportsCustomTeamResults::runTimer() {
  // Without an active tournament the dialog closes before a layout is loaded. action_ is still set
  // to done, because a caller may be waiting on it.
  if (context_.program().ActiveTournament() < 1) {
    tell("You must have an 'active' tournament to access this report", "No active tournament",
         platform::MessageButtons::Ok, platform::MessageIcon::Information);
    unload();
    action_ = kActionDone;  // the caller waiting for the work gets its answer
    return;
  }
  switch (action_) {
    case kActionLoad:
      loadReport();
      putHeaderChoices();
      break;
    case kActionEdit:
    case kActionHeaderOnly:
      loadReport();
      putHeaderChoices();
      GenerateNewSampleScores();
      break;
    // The new layout is assigned before the grid is built, because the row count comes from its
    // players per team. The sample comes last, since CalculateSampleScores fills the grid only if
    // its rows fit the sample.
    case kActionNew:
      putHeaderChoices();
      layout_ = TeamResultsLayout::newLayout();
      BuildLayoutGrid();
      layoutToControls();
      showFontSamples();
      GenerateNewSampleScores();
      break;
    default: break;
  }
  // Set last, so that onHoleNumberChosen and onPlayersChosen stay inactive while the layout, grid
  // and controls are still being brought into step.
  action_ = kActionDone;
}

// Clearing a box and adding the first item both change its edit text, so the layout's own header
// line is put back at the end. filling_ keeps the steps in between out of the layout.
void XReportsCustomTeamResults::putHeaderChoices() {
  filling_ = true;
  for (int k = 0; k < 3; ++k) {
    headers_[k]->clear();
    for (const std::string& choice : headerItems_) headers_[k]->addItem(qs(choice));
    headers_[k]->setEditText(qs(layout_.headerTexts[k]));
  }
  filling_ = false;
}

void XReportsCustomTeamResults::loadReport() {
  loadLayout(context_.dataFolder(), reportFileName_, fileExtension_, layout_);
  BuildLayoutGrid();
  layoutToControls();
  showFontSamples();
  // The notice belongs to editing on the visible rules tab; after showHeaderOnly the current tab
  // is 2 and the name stays. Clearing the name field makes SaveReport refuse until the user enters
  // a name for the copy, while reportFileName_ still holds the system name.
  if (isVisible() && tabs_->currentIndex() == 0 && isSystemLayoutName(reportFileName_)) {
    tell("This is a permanent system report and cannot be altered, a copy has been created to edit.", "Notice");
    name_->clear();
  }
}

// Copies the layout into the controls with filling_ set, so that a handler fired halfway does not
// store a value taken from a half-filled form.
void XReportsCustomTeamResults::layoutToControls() {
  filling_ = true;
  // A hole count missing from the list gives -1 from findText, which is raised to 0, the first
  // entry.
  holes_->setCurrentIndex(std::max(0, holes_->findText(QString::number(layout_.HoleNumberUsed()))));
  players_->setCurrentIndex(layout_.PlayersPerTeam() - 1);
  (layout_.BallSelectionOption() == "S" ? sameBalls_ : differentBalls_)->setChecked(true);
  // setChecked sends no signal when the button already has that state, so the visibility is set
  // here as well and not left to the toggled handler.
  style_->setVisible(differentBalls_->isChecked());
  // A letter other than "N" or "B" falls back to index 0, gross first.
  style_->setCurrentIndex(layout_.BallSelection() == "N" ? 1 : layout_.BallSelection() == "B" ? 2 : 0);
  description_->setText(qs(layout_.description));
  for (int k = 0; k < 3; ++k) headers_[k]->setEditText(qs(layout_.headerTexts[k]));
  reportNumber_->setText(qs(layout_.reportNumber));
  pageNumber_->setChecked(layout_.pageNumber);
  reportDate_->setChecked(layout_.reportDate);
  showReportNumber_->setChecked(layout_.showReportNumber);
  horizontalLines_->setChecked(layout_.horizontalGridLines);
  verticalLines_->setChecked(layout_.verticalGridLines);
  filling_ = false;
}

// ---- Properties ---------------------------------------------------------------------------------

void XReportsCustomTeamResults::SetReportFileName(const std::string& name) {
  reportFileName_ = name;
  name_->setText(qs(name));
}

int XReportsCustomTeamResults::HoleNumberUsed() const { return layout_.HoleNumberUsed(); }
void XReportsCustomTeamResults::SetHoleNumberUsed(int n) {
  // Hiding or showing columns is enough here, since BuildLayoutGrid makes the columns for every
  // score index whatever the hole count.
  layout_.SetHoleNumberUsed(n);
  layoutToControls();
  showVisibleColumns();
}
int XReportsCustomTeamResults::PlayersPerTeam() const { return layout_.PlayersPerTeam(); }
void XReportsCustomTeamResults::SetPlayersPerTeam(int n) {
  // The number of rows depends on the players, so the grid is rebuilt. The sample is not: until
  // GenerateNewSampleScores runs, the sample rows have no scores and CalculateSampleScores may
  // find that its sample does not fit.
  layout_.SetPlayersPerTeam(n);
  layoutToControls();
  BuildLayoutGrid();
}
std::string XReportsCustomTeamResults::BallSelectionOption() const { return layout_.BallSelectionOption(); }
void XReportsCustomTeamResults::SetBallSelectionOption(const std::string& value) {
  layout_.SetBallSelectionOption(value);
  layoutToControls();
}
std::string XReportsCustomTeamResults::BallSelection() const { return layout_.BallSelection(); }
void XReportsCustomTeamResults::SetBallSelection(const std::string& value) {
  layout_.SetBallSelection(value);
  layoutToControls();
}
// s is 0 for the first selection of balls and 1 for the second; i is the score index counted from
// 1. The setters for gross and net take the same pair, and refreshRuleColumn then redraws both
// selections of that column.
void XReportsCustomTeamResults::SetConsiderPlayers(int s, int i, const std::string& code) {
  layout_.SetConsiderPlayers(s, i, code);
  refreshRuleColumn(i);
}
void XReportsCustomTeamResults::SetGrossScoresToUse(int s, int i, const std::string& code) {
  layout_.SetGrossScoresToUse(s, i, code);
  refreshRuleColumn(i);
}
void XReportsCustomTeamResults::SetNetScoresToUse(int s, int i, const std::string& code) {
  layout_.SetNetScoresToUse(s, i, code);
  refreshRuleColumn(i);
}

std::string XReportsCustomTeamResults::ReportHeaderItem(int i) const {
  // Items count from 1 to 5; outside that range the getter returns an empty string and the setter
  // does nothing.
  return i >= 1 && i <= 5 ? headerItems_[i - 1] : std::string();
}
void XReportsCustomTeamResults::SetReportHeaderItem(int i, const std::string& text) {
  if (i >= 1 && i <= 5) headerItems_[i - 1] = text;
}

// ---- Saving, cancelling -------------------------------------------------------------------------

bool XReportsCustomTeamResults::SaveReport() {
  // Returns true only when the layout was written and the dialog closed. On an empty or unsuitable
  // name, a refused replacement or a failed write it returns false and leaves the dialog open with
  // the user's edits.
  const std::string name = layoutNameFromText(name_->text().toStdString());
  if (name.empty()) {
    tell("You did not enter a name for your Report.", "Notice");
    tabs_->setCurrentIndex(0);
    return false;
  }
  // The validator on the name field limits typing and pasting but not setText, so a name that came
  // through SetReportFileName gets its check here.
  if (!isSafeLayoutName(name)) {
    tell("A report layout name may hold letters, digits and spaces only.", "Notice");
    name_->setFocus();
    return false;
  }
  // The question is asked when the name differs from the current file name and that layout exists;
  // saving under the current name overwrites without asking. No is the preset answer, and a reply
  // other than Yes stops the save.
  if (!platform::EqualsText(name, reportFileName_) && layoutExists(context_.dataFolder(), name, fileExtension_) &&
      platform::prompter().message(
          {"A report layout with this name already exists.  Do you want to replace that layout with this layout?",
           "Replace existing report layout with this layout?", platform::MessageButtons::YesNo,
           platform::MessageIcon::Question, platform::MessageResult::No}) != platform::MessageResult::Yes) {
    name_->setFocus();
    return false;
  }
  reportFileName_ = name;
  layout_.CopyFormatForward();
  if (!saveLayout(context_.dataFolder(), name, fileExtension_, layout_)) return false;
  unload();
  return true;
}

void XReportsCustomTeamResults::cancel() {
  if (tell("Do you want to cancel this Report Layout?  Any changes will be lost.", "Cancel?",
           platform::MessageButtons::YesNo, platform::MessageIcon::Question) == platform::MessageResult::Yes)
    unload();
}

// Saving and cancelling both end here with Rejected, so the dialog's result code does not tell
// them apart; SaveReport's return value does.
void XReportsCustomTeamResults::unload() {
  unloaded_ = true;
  done(QDialog::Rejected);
}

void XReportsCustomTeamResults::closeEvent(QCloseEvent* event) {
  // Closing through the window frame sets the same flag as unload but does not ask the question
  // that cancel asks.
  unloaded_ = true;
  QDialog::closeEvent(event);
}

// ---- Fonts ----------------------------------------------------------------------------------------

bool XReportsCustomTeamResults::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int f = 0; f < 3; ++f) {
      // The samples are told apart by pointer, and the position found is the font's index in
      // layout_.fonts. Returning true consumes the release.
      if (watched != fontSamples_[f]) continue;
      chooseFont(f);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void XReportsCustomTeamResults::chooseFont(int f) {
  // A reference into the layout, so the assignment below changes the layout at once; a cancelled
  // choice leaves it as it was. In style, 1 stands for bold and 2 for italic, so bold italic is 3.
  // Half sizes round to the even number: 10.5 becomes 10 and 11.5 becomes 12.
  model::teamresults::LayoutFont& font = layout_.fonts[f];
  const auto choice = platform::prompter().chooseFont(
      {font.name, static_cast<double>(font.size), (font.style & 1) != 0, (font.style & 2) != 0});
  if (!choice) return;
  font = {choice->name, static_cast<int>(platform::RoundHalfEven(choice->size)),
          (choice->bold ? 1 : 0) + (choice->italic ? 2 : 0)};
  showFontSamples();
}

void XReportsCustomTeamResults::showFontSamples() {
  static constexpr std::array<const char*, 4> kStyleNames{"Regular", "Bold ", "Italic", "Bold Italic"};
  for (int f = 0; f < 3; ++f) {
    const model::teamresults::LayoutFont& font = layout_.fonts[f];
    // QFont needs a point size above zero, so a smaller stored size is drawn as 1 while the text
    // below still shows the stored number.
    QFont shown(qs(font.name), std::max(1, font.size));
    shown.setBold(font.style & 1);
    shown.setItalic(font.style & 2);
    fontSamples_[f]->setFont(shown);
    fontSamples_[f]->setText(qs(font.name) + " - " + QString::number(font.size) + "\n" + kStyleNames[font.style & 3]);
  }
}

// ---- Rule grid ----------------------------------------------------------------------------------------

int XReportsCustomTeamResults::ruleColumn(int i) const { return static_cast<int>(GridColumnForScore(i)) + 1; }

// Searches the hole columns for a match and returns 0 for the caption and subtotal columns, which
// callers use to skip them.
int XReportsCustomTeamResults::scoreIndexOfColumn(long col) const {
  for (int i = 1; i <= kScoreIndexes; ++i)
    if (ruleColumn(i) == col) return i;
  return 0;
}

// Rebuilds the grid from layout_ and drops the sample scores, so callers that show a sample must
// generate it afterwards. Rows 1 to 3 and 5 to 7 hold the two selections and the sample starts at
// row 9. With 4 players there are 2 * 4 + 12 = 20 rows: GROSS at 10, its players at 11 to 14, NET
// at 15, its players at 16 to 19 and TOTAL at 20.
void XReportsCustomTeamResults::BuildLayoutGrid() {
  const long players = layout_.PlayersPerTeam();
  // A fresh grid that keeps the view listening.
  ruleGrid_.assignContents(platform::GridModel(kRuleGridCols, 2 * players + 12));
  // Drawing is held back during the many cell changes, and the former setting is restored at the
  // end instead of being forced on.
  const bool redraw = ruleGrid_.ReDraw();
  ruleGrid_.SetReDraw(false);
  ruleGrid_.SetDisplayRowHeaders(false);
  ruleGrid_.SetColWidth(1, kHoleWidth);
  ruleGrid_.SetColsFrozen(1);
  const std::array<std::pair<long, const char*>, 6> captions{{{1, "Consider which player's scores?"},
                                                              {2, "Gross Score (actual score)"},
                                                              {3, "Net Score (less strokes on hole)"},
                                                              {5, "Consider which player's scores?"},
                                                              {6, "Gross Score (actual score)"},
                                                              {7, "Net Score (less strokes on hole)"}}};
  for (const auto& [row, caption] : captions) ruleGrid_.SetText(1, row, caption);
  ruleGrid_.applyStyle(GridRange::rows(0, 0), [](platform::CellStyle& s) { s.locked = true; });
  ruleGrid_.applyStyle(GridRange::rows(1, 1), [](platform::CellStyle& s) { s.backColour = kBrightGreen; });
  ruleGrid_.applyStyle(GridRange::rows(5, 5), [](platform::CellStyle& s) { s.backColour = kLightGreen; });
  for (long row : {2L, 6L})
    ruleGrid_.applyStyle(GridRange::rows(row, row), [](platform::CellStyle& s) { s.foreColour = kBlue; });
  for (long row : {3L, 7L})
    ruleGrid_.applyStyle(GridRange::rows(row, row), [](platform::CellStyle& s) { s.foreColour = kRed; });
  for (int k = 1; k <= 5; ++k) {
    // Each round takes 22 columns after the caption column. Round 2 has base 22, which puts Out at
    // 33, In at 43, Total at 44 and "Rnd 1-2" at 45; round 5 ends at 88 + 23 = 111, the last
    // column.
    const long base = 22L * (k - 1);
    const std::array<std::pair<long, std::string>, 4> subtotals{
        {{base + 11, "Out"}, {base + 21, "In"}, {base + 22, "Total"}, {base + 23, "Rnd 1-" + std::to_string(k)}}};
    for (const auto& [col, heading] : subtotals) {
      ruleGrid_.SetText(col, 0, heading);
      ruleGrid_.SetColWidth(col, col == base + 23 ? kRoundsWidth : kSubtotalWidth);
    }
  }
  const auto playerList = entryList(playerSetChoices(players));
  const auto codeList = entryList(scoreCodeChoices(players));
  for (int i = 1; i <= kScoreIndexes; ++i) {
    const long col = ruleColumn(i);
    const std::string heading = "Hole " + std::to_string(i);
    ruleGrid_.SetText(col, 0, heading);
    ruleGrid_.SetText(col, kFirstSampleRow, heading);
    ruleGrid_.SetColWidth(col, kHoleWidth);
    for (long row : {1L, 2L, 3L, 5L, 6L, 7L}) {
      ruleGrid_.applyStyle(GridRange::cell(col, row), [&](platform::CellStyle& s) {
        s.type = platform::CellType::ComboBox;
        s.comboList = row == 1 || row == 5 ? playerList : codeList;
      });
    }
    refreshRuleColumn(i);
  }
  // The sample area.
  const long total = 2 * players + 12;
  // The order of styling counts from here on, since later colours replace earlier ones: light grey
  // for the whole sample, then the bands, then the player text, then the black subtotal columns
  // that cut through them all.
  ruleGrid_.applyStyle(GridRange::rows(kFirstSampleRow, total),
                       [](platform::CellStyle& s) { s.backColour = kLightGrey; });
  auto band = [&](long row, const std::string& caption, platform::GridColour back, platform::GridColour fore) {
    ruleGrid_.SetText(1, row, caption);
    ruleGrid_.applyStyle(GridRange::rows(row, row), [&](platform::CellStyle& s) {
      s.backColour = back;
      s.foreColour = fore;
      s.locked = true;
    });
  };
  band(kFirstSampleRow, "SAMPLE    ", kGrey, platform::kGridWhite);
  band(10, "GROSS    ", kSilver, kBlue);
  band(players + 11, "NET    ", kSilver, kRed);
  band(total, "TOTAL ", platform::kGridBlack, platform::kGridWhite);
  for (long p = 1; p <= players; ++p) {
    const std::string caption = "Player #" + std::to_string(p) + "    ";
    ruleGrid_.SetText(1, 10 + p, caption);
    ruleGrid_.SetText(1, players + 11 + p, caption);
    ruleGrid_.applyStyle(GridRange::rows(10 + p, 10 + p), [](platform::CellStyle& s) { s.foreColour = kBlue; });
    ruleGrid_.applyStyle(GridRange::rows(players + 11 + p, players + 11 + p),
                         [](platform::CellStyle& s) { s.foreColour = kRed; });
  }
  for (int k = 1; k <= 5; ++k) {
    const long base = 22L * (k - 1);
    for (long col : {base + 11, base + 21, base + 22, base + 23})
      ruleGrid_.applyStyle(GridRange::block(col, kFirstSampleRow, col, total), [](platform::CellStyle& s) {
        s.backColour = platform::kGridBlack;
        s.foreColour = platform::kGridWhite;
      });
  }
  showVisibleColumns();
  ruleGrid_.SetReDraw(redraw);
}

// Writes the captions for the codes stored in the layout, so the grid shows what was kept and not
// what was typed. Selection s fills rows 4 * s + 1 to 4 * s + 3, so s = 1 gives rows 5, 6 and 7.
void XReportsCustomTeamResults::refreshRuleColumn(int i) {
  if (i < 1 || i > kScoreIndexes) return;
  const long col = ruleColumn(i);
  const int players = layout_.PlayersPerTeam();
  for (int s = 0; s < kSelections; ++s) {
    const BallRule& rule = layout_.ruleAt(s, i);
    ruleGrid_.SetText(col, 4 * s + 1, choiceWithCode(playerSetChoices(players), rule.players).caption);
    ruleGrid_.SetText(col, 4 * s + 2, choiceWithCode(scoreCodeChoices(players), rule.gross).caption);
    ruleGrid_.SetText(col, 4 * s + 3, choiceWithCode(scoreCodeChoices(players), rule.net).caption);
  }
}

void XReportsCustomTeamResults::showVisibleColumns() {
  // Hole n's column and the subtotal columns up to the next hole's.
  const int n = layout_.HoleNumberUsed();
  // Hole 10 comes after the Out column, so with 9 holes Out stays visible. The last score index
  // has no next hole to measure from, so there the whole grid is shown.
  const long lastShown = n < kScoreIndexes ? ruleColumn(n + 1) - 1 : kRuleGridCols;
  for (long col = 2; col <= kRuleGridCols; ++col) ruleGrid_.SetColHidden(col, col > lastShown);
}

void XReportsCustomTeamResults::onHoleNumberChosen() {
  if (action_ != kActionDone || filling_) return;
  // This call runs while the layout still holds the old hole count; the new count is set after it.
  layout_.CopyFormatForward();
  layout_.SetHoleNumberUsed(holes_->currentText().toInt());
  BuildLayoutGrid();
  GenerateNewSampleScores();
}

void XReportsCustomTeamResults::onPlayersChosen() {
  if (action_ != kActionDone || filling_) return;
  // The combo lists 1 to 8, so the index plus one is the player count. The grid must be rebuilt
  // before the sample is made, because the row count changes by two for each player.
  layout_.SetPlayersPerTeam(players_->currentIndex() + 1);
  BuildLayoutGrid();
  GenerateNewSampleScores();
}

void XReportsCustomTeamResults::onRuleGridEdit(long col, long row) {
  // The selection is taken now so that chooseRuleCell can apply the same choice to the other
  // selected columns. The cell holds a caption, which is turned into its code using the list that
  // fits the row.
  rememberSelectedBlocks(ruleGrid_.selections());
  const int players = layout_.PlayersPerTeam();
  const auto& choices = row == 1 || row == 5 ? playerSetChoices(players) : scoreCodeChoices(players);
  chooseRuleCell(col, row, choiceWithCaption(choices, ruleGrid_.Text(col, row)).code);
}

void XReportsCustomTeamResults::rememberSelectedBlocks(const std::vector<GridRange>& blocks) {
  rememberedBlocks_ = blocks;
}

void XReportsCustomTeamResults::chooseRuleCell(long col, long row, const std::string& code) {
  // The row splits into selection and kind: row 6 gives s = 1 and (6 - 1) % 4 = 1, the gross
  // score. The blank row 4 gives kind 3 and is turned away with the caption and subtotal columns.
  const int s = row >= 5 ? 1 : 0;
  const int kind = static_cast<int>(row - 1) % 4;  // 0 players, 1 gross, 2 net
  const int chosenIndex = scoreIndexOfColumn(col);
  if (chosenIndex == 0 || kind > 2 || row < 1 || row > 7) return;
  auto apply = [&](int i) {
    if (kind == 0)
      layout_.SetConsiderPlayers(s, i, code);
    else if (kind == 1)
      layout_.SetGrossScoresToUse(s, i, code);
    else
      layout_.SetNetScoresToUse(s, i, code);
    // Keeps the rule that a selection without players has no gross or net score either. It also
    // undoes a score picked while the players are still set to none.
    if (layout_.ConsiderPlayers(s, i) == kNoPlayers) {
      layout_.SetGrossScoresToUse(s, i, kNoScore);
      layout_.SetNetScoresToUse(s, i, kNoScore);
    }
    refreshRuleColumn(i);
  };
  apply(chosenIndex);
  int changed = 1;
  // Only the columns of a block matter: the code goes to the edited row in each hole column the
  // block covers, whichever rows were selected. A block of whole rows runs from hole 1 to the last
  // hole used. Subtotal columns and the hole already handled are skipped.
  for (const GridRange& block : rememberedBlocks_) {
    const long first = block.wholeRows() ? ruleColumn(1) : block.col1;
    const long last = block.wholeRows() ? ruleColumn(layout_.HoleNumberUsed()) : block.col2;
    for (long c = first; c <= last; ++c) {
      const int i = scoreIndexOfColumn(c);
      if (i == 0 || i == chosenIndex) continue;
      apply(i);
      ++changed;
    }
  }
  // Cleared after use, so that a later call does not apply its code to an old selection. One
  // changed hole is then recalculated alone; with more, the whole sample is.
  rememberedBlocks_.clear();
  if (changed == 1)
    CalculateSampleScores(chosenIndex);
  else
    CalculateSampleScores();
}

// ---- Sample --------------------------------------------------------------------------------------------

void XReportsCustomTeamResults::GenerateNewSampleScores() {
  engine_.XBallInitializeTeamGrid(1);
  engine_.writeTeamGridHeadings(1, 1);
  const int players = layout_.PlayersPerTeam();
  sample_.clear();
  std::vector<std::vector<std::string>> gross, net;
  // The first two players draw 3 to 8 with at most one stroke, the others 5 to 12 with at most
  // two, so a net score is at least 2. A player has the same score on every hole. A score of 7
  // with 2 strokes shows as "++7" for gross and "5" for net.
  for (int p = 1; p <= players; ++p) {
    const bool leader = p <= 2;
    const int score = std::uniform_int_distribution<int>(leader ? 3 : 5, leader ? 8 : 12)(random_);
    const int strokes = std::uniform_int_distribution<int>(0, leader ? 1 : 2)(random_);
    sample_.emplace_back(std::string(strokes, '+') + std::to_string(score), std::to_string(score - strokes));
    gross.emplace_back(layout_.HoleNumberUsed(), std::to_string(score));
    net.emplace_back(layout_.HoleNumberUsed(), std::to_string(score - strokes));
  }
  // Grid 0 takes the gross scores and grid 1 the net scores, the same numbering that
  // CalculateSampleScores uses for ptgrid.
  engine_.PopulateTeamGridwithManualData(0, gross);
  engine_.PopulateTeamGridwithManualData(1, net);
  CalculateSampleScores();
}

// With a score index, the engine calls and the player cells are limited to that hole and the sort
// is left out; without one, the holes in use are redone. The engine must choose and score before
// the grid is filled, because the marks and colours are read from its work grids.
void XReportsCustomTeamResults::CalculateSampleScores(std::optional<int> scoreIndex) {
  engine_.tgrid().SetText(0, 1, "1");
  engine_.XBallConsiderWhichScores(false, 1, 5, scoreIndex);
  engine_.XBallCalculateTeamScore(layout_.rule(), false, 1, 5, scoreIndex);
  if (!scoreIndex) engine_.XBallSortTeamStandings(1, true, 1, true, 1, true, 1);
  const long players = static_cast<long>(sample_.size());
  // sample_ keeps the player count it was generated with, so the test compares it with the rows of
  // the current grid. Writing on a mismatch would put scores in the wrong bands.
  if (2 * players + 12 != ruleGrid_.MaxRows()) return;  // the grid is being rebuilt
  const int first = scoreIndex.value_or(1), last = scoreIndex.value_or(layout_.HoleNumberUsed());
  for (int i = first; i <= last; ++i) {
    const long workCol = GridColumnForScore(i);
    for (long p = 1; p <= players; ++p) {
      for (int kind = 0; kind < 2; ++kind) {
        const XBallWorkGrid& grid = engine_.ptgrid(kind);
        const long row = kind == 0 ? 10 + p : players + 11 + p;
        const std::string& text = kind == 0 ? sample_[p - 1].first : sample_[p - 1].second;
        // A ball that counts gets " (Used)" after its score, and the cell takes the engine's
        // colour. The text is rebuilt from sample_ each time, so an old mark disappears when the
        // rule changes.
        ruleGrid_.SetText(workCol + 1, row, text + (grid.counted(workCol, p) ? " (Used)" : ""));
        const platform::GridColour colour = grid.BackColour(workCol, p);
        ruleGrid_.applyStyle(GridRange::cell(workCol + 1, row),
                             [colour](platform::CellStyle& s) { s.backColour = colour; });
      }
    }
  }
  // The total row is copied across its full width even after a change to one hole, because the
  // subtotals to its right can change too. Work column c goes to rule column c + 1, past the
  // captions.
  for (long c = 1; c <= kWorkGridCols; ++c)
    ruleGrid_.SetText(c + 1, ruleGrid_.MaxRows(), engine_.tgrid().Text(c + kTeamScoreOffset, 1));
}

}  // namespace kr::reports::ui
