/*
 * Exercises the window that builds custom team results layouts, both as a caller uses it without
 * showing it and as a user edits it. A caller sets the file name and an action, and the window's
 * own timer then does the work, so each test must let events run until the action reads done
 * before looking at anything. From there the tests choose rules in the grid, change fonts, headers
 * and names, and save or cancel, checking the layout held by the window, the recorded prompts and
 * the files in the data folder. Prompts are answered from a queue filled beforehand.
 */
#include "reports/ui/XReportsCustomTeamResults.h"

#include "model/GridSort.h"
#include "model/ProgramClass.h"
#include "model/ScoringFixture.h"
#include "model/teamresults/TeamResultsLayoutFile.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace kr::reports::ui {
namespace {

using namespace model::teamresults;
using platform::MessageResult;

// Waits, as a caller does, until the window's timer has done its work.
bool waitForDone(XReportsCustomTeamResults& window) {
  // The timer fires only while events are processed, so a plain sleep would never finish. After
  // three seconds the wait gives up and returns false, so a stuck window fails its test instead of
  // hanging the run.
  QElapsedTimer clock;
  clock.start();
  while (window.Action() != XReportsCustomTeamResults::kActionDone && clock.elapsed() < 3000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return window.Action() == XReportsCustomTeamResults::kActionDone;
}

// Types the text into the box key by key.
void typeText(QLineEdit* box, const QString& text) {
  // The events carry no key code, only the character, which is what a line edit inserts. sendEvent
  // delivers at once, so the box is up to date when this returns.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

// The windows refer to the fixture's context and sorter. Each test holds its window in a local
// variable, so it is destroyed before they are.
class BuilderTest : public ::testing::Test {
 protected:
  // Without an active tournament the window unloads itself, so every test starts with one; the
  // first test sets it back to 0.
  void SetUp() override { f.context.program().SetActiveTournament(1); }

  // Name and extension are set before the action, so they are in place when the timer runs. A
  // timeout is reported with EXPECT, because ASSERT cannot be used in a function that returns a
  // value.
  std::unique_ptr<XReportsCustomTeamResults> open(int action, const std::string& name, bool shown = false) {
    auto window = std::make_unique<XReportsCustomTeamResults>(f.context, sorter);
    window->SetReportFileName(name);
    window->SetFileExtension(".rr");
    window->SetAction(action);
    if (shown) window->show();
    EXPECT_TRUE(waitForDone(*window));
    return window;
  }
  QLineEdit* nameBox(XReportsCustomTeamResults& window) { return window.findChild<QLineEdit*>("txtReportName"); }

  model::testing::ScoringFixture f;
  model::GridSort sorter;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
};

TEST_F(BuilderTest, ActionReachesThreeWithoutAnActiveTournament) {
  f.context.program().SetActiveTournament(0);
  // Whatever action was asked for, the window must still reach the done state, or a caller waiting
  // on it would never be released.
  for (int action : {0, 1, 2, 4}) {
    // Cleared on each pass so that the count of one message belongs to this action alone.
    prompter.messages.clear();
    auto window = open(action, "Any");
    EXPECT_TRUE(window->Unloaded()) << action;
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "You must have an 'active' tournament to access this report");
    EXPECT_EQ(prompter.messages[0].title, "No active tournament");
  }
}

TEST_F(BuilderTest, LoadsALayoutWithoutShowing) {
  // Fills a layout with values unlike those of a new one, such as 3 players instead of 4, so a
  // load that did nothing would show.
  TeamResultsLayout saved = TeamResultsLayout::newLayout();
  saved.SetHoleNumberUsed(9);
  saved.SetPlayersPerTeam(3);
  saved.SetBallSelection("B");
  saved.SetGrossScoresToUse(0, 4, "X2");
  saved.headerTexts[1] = "Club Day";
  ASSERT_TRUE(saveLayout(f.context.dataFolder(), "Club Day", ".rr", saved));

  auto window = open(XReportsCustomTeamResults::kActionLoad, "Club Day");
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->Unloaded());
  EXPECT_EQ(window->HoleNumberUsed(), 9);
  EXPECT_EQ(window->PlayersPerTeam(), 3);
  // The "B" set above is the second letter; the option in front of it is a separate field.
  EXPECT_EQ(window->BallSelectionOption() + window->BallSelection(), "DB");
  EXPECT_EQ(window->GrossScoresToUse(0, 4), "X2");
  // Comparing the whole layout also covers fields that the single checks above do not read.
  EXPECT_EQ(window->layout(), saved);
  EXPECT_EQ(window->ReportHeaderItem(1), "(Tournament Name)");
  EXPECT_EQ(window->ReportHeaderItem(5), "(No line)");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BuilderTest, NewLayoutShowsRulesAndSample) {
  auto window = open(XReportsCustomTeamResults::kActionNew, "");
  EXPECT_EQ(window->PlayersPerTeam(), 4);
  // At the start the first selection considers all eight player numbers, up to the last hole, 90.
  // The second is "0", no players.
  EXPECT_EQ(window->ConsiderPlayers(0, 90), "12345678");
  EXPECT_EQ(window->ConsiderPlayers(1, 1), "0");
  platform::GridModel& grid = window->ruleGrid();
  // Each player has two sample rows, one gross and one net, on top of 12 fixed rows: 20 rows for a
  // team of four.
  EXPECT_EQ(grid.MaxRows(), 2 * 4 + 12);
  EXPECT_EQ(grid.Text(2, 0), "Hole 1");
  EXPECT_EQ(grid.Text(11, 0), "Out");
  EXPECT_EQ(grid.Text(111, 0), "Rnd 1-5");
  // A new layout uses one hole, so column 2 for hole 1 is shown and column 3 for hole 2 is hidden.
  EXPECT_FALSE(grid.ColHidden(2));
  EXPECT_TRUE(grid.ColHidden(3));
  EXPECT_EQ(grid.Text(1, 11), "Player #1    ");
  // All codes NONE: the team scores 0 on the hole.
  EXPECT_EQ(grid.Text(2, grid.MaxRows()), "0");

  // Choosing 1 best gross ball on hole 1 marks the lowest sample ball as used.
  window->chooseRuleCell(2, 2, "L1");
  EXPECT_EQ(window->GrossScoresToUse(0, 1), "L1");
  // Rows 11 to 14 are the gross sample rows of the four players. The test counts marks instead of
  // naming a row, so it does not depend on which sample ball is lowest.
  int used = 0;
  for (long row = 11; row <= 14; ++row) used += grid.Text(2, row).find(" (Used)") != std::string::npos;
  EXPECT_EQ(used, 1);
  EXPECT_NE(grid.Text(2, grid.MaxRows()), "0");

  // "NO Players" clears both codes of the selection.
  window->chooseRuleCell(2, 1, "0");
  EXPECT_EQ(window->GrossScoresToUse(0, 1), "NONE");
  EXPECT_EQ(window->NetScoresToUse(0, 1), "NONE");
}

// A rule cell and its list show the choices' texts; picking a text applies its code.
TEST_F(BuilderTest, RuleCellsShowTextsAndApplyTheirCodes) {
  auto window = open(XReportsCustomTeamResults::kActionNew, "");
  platform::GridModel& grid = window->ruleGrid();
  EXPECT_EQ(grid.Text(2, 1), "ALL Players");
  EXPECT_EQ(grid.Text(2, 2), "Use NO score");
  for (const std::string& entry : grid.style(2, 2).comboList) EXPECT_EQ(entry.find('|'), std::string::npos) << entry;
  // Stands for a user's pick: the text goes into the cell first, then the view's signal tells the
  // window, which has to find the code "L1" that belongs to it.
  grid.SetText(2, 2, "1 best ball (Low ball)");
  auto* view = window->findChild<platform::GridView*>("LayoutGrid");
  ASSERT_NE(view, nullptr);
  emit view->EditChange(2, 2);
  EXPECT_EQ(window->GrossScoresToUse(0, 1), "L1");
  EXPECT_EQ(grid.Text(2, 2), "1 best ball (Low ball)");
}

TEST_F(BuilderTest, VisibleColumnsEndBeforeTheFirstHiddenHole) {
  auto window = open(XReportsCustomTeamResults::kActionNew, "");
  platform::GridModel& grid = window->ruleGrid();
  struct Case {
    int holes;
    long lastShown;  // every column after it is hidden
  };
  // A round takes 22 columns, 18 holes and four subtotals, after the label column. Nine holes end
  // at column 10 plus "Out" in 11; 18 holes end at 23; holes 19 and 20 follow in 24 and 25; five
  // rounds end at 1 + 5 x 22 = 111.
  for (const Case& c : {Case{1, 2}, Case{9, 11}, Case{18, 23}, Case{20, 25}, Case{90, 111}}) {
    window->SetHoleNumberUsed(c.holes);
    for (long col = 1; col <= 111; ++col) EXPECT_EQ(grid.ColHidden(col), col > c.lastShown) << c.holes << " " << col;
  }
  EXPECT_EQ(grid.Text(23, 0), "Rnd 1-1");
}

TEST_F(BuilderTest, SampleSubtotalColumnsAreBlackWithWhiteText) {
  auto window = open(XReportsCustomTeamResults::kActionNew, "");
  platform::GridModel& grid = window->ruleGrid();
  for (long row = 9; row <= grid.MaxRows(); ++row) {
    // The four subtotal columns of round 1 and the last column of round 5.
    for (long col : {11L, 21L, 22L, 23L, 111L}) {
      EXPECT_EQ(grid.style(col, row).backColour, platform::kGridBlack) << col << " " << row;
      EXPECT_EQ(grid.style(col, row).foreColour, platform::kGridWhite) << col << " " << row;
    }
  }
  // The colour value holds blue in its high byte, so 0xFF0000 is blue and not red.
  EXPECT_EQ(grid.style(2, 11).foreColour, 0xFF0000u);  // a gross row keeps its blue text
}

TEST_F(BuilderTest, FontSampleClickOpensTheFontDialog) {
  auto window = open(XReportsCustomTeamResults::kActionNew, "");
  auto* sample = window->findChild<QLabel*>("lblFontSample2");
  ASSERT_NE(sample, nullptr);
  prompter.fontAnswers.push_back(platform::FontChoice{"DejaVu Serif", 11.6, false, true});
  // A click is a press followed by a release on the same spot; the release reports no button still
  // held down.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(sample, &press);
  QApplication::sendEvent(sample, &release);
  EXPECT_EQ(prompter.fontRequests, 1);
  // The labels count from 1 and the fonts from 0, so sample 2 is fonts[1]. The size 11.6 is
  // rounded to 12, and style 2 is italic.
  EXPECT_EQ(window->layout().fonts[1], (model::teamresults::LayoutFont{"DejaVu Serif", 12, 2}));
  EXPECT_EQ(sample->text(), "DejaVu Serif - 12\nItalic");
}

TEST_F(BuilderTest, HeaderBoxesOfferTheHeaderItems) {
  // Built by hand instead of through open(), because the header item must be set before the action
  // fills the boxes.
  auto window = std::make_unique<XReportsCustomTeamResults>(f.context, sorter);
  window->SetReportHeaderItem(2, "(Course and Tee)");
  window->SetAction(XReportsCustomTeamResults::kActionNew);
  ASSERT_TRUE(waitForDone(*window));
  auto* box = window->findChild<QComboBox*>("cboHeader1");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 5);
  // Header items are numbered from 1 and box entries from 0, so item 2 appears as entry 1.
  EXPECT_EQ(box->itemText(1).toStdString(), "(Course and Tee)");
  EXPECT_EQ(box->currentText().toStdString(), "Report Name");
}

TEST_F(BuilderTest, HeaderOnlyEditKeepsASystemLayoutsName) {
  ASSERT_TRUE(saveLayout(f.context.dataFolder(), "(Two Best Balls)", ".rr", TeamResultsLayout::newLayout()));
  auto window = std::make_unique<XReportsCustomTeamResults>(f.context, sorter);
  window->SetReportFileName("(Two Best Balls)");
  window->SetAction(XReportsCustomTeamResults::kActionHeaderOnly);
  // A system layout opened for editing loses its name, but a header-only edit keeps it, raises no
  // message and may save under it.
  window->showHeaderOnly();
  window->show();
  ASSERT_TRUE(waitForDone(*window));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(nameBox(*window)->text(), "(Two Best Balls)");
  EXPECT_TRUE(window->SaveReport());
}

TEST_F(BuilderTest, CancelAsksBeforeDiscarding) {
  auto window = open(XReportsCustomTeamResults::kActionNew, "", true);
  nameBox(*window)->setText("Never Saved");
  // The button is looked up by its caption, with the "&" that marks its shortcut key.
  QPushButton* cancel = nullptr;
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->text() == "&Cancel") cancel = button;
  ASSERT_NE(cancel, nullptr);
  // No keeps the window loaded. Only the Yes queued below unloads it, and nothing is written to
  // disk.
  prompter.messageAnswers.push_back(MessageResult::No);
  cancel->click();
  EXPECT_FALSE(window->Unloaded());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Do you want to cancel this Report Layout?  Any changes will be lost.");
  EXPECT_EQ(prompter.messages[0].title, "Cancel?");
  prompter.messageAnswers.push_back(MessageResult::Yes);
  cancel->click();
  EXPECT_TRUE(window->Unloaded());
  EXPECT_FALSE(layoutExists(f.context.dataFolder(), "Never Saved", ".rr"));
}

TEST_F(BuilderTest, RuleChoiceAppliesToRememberedBlocks) {
  auto window = open(XReportsCustomTeamResults::kActionNew, "");
  window->SetHoleNumberUsed(18);
  // The choice is made in a single cell, but the remembered block spreads it over all 18 holes in
  // use. Hole 19 lies beyond them and stays "NONE".
  window->rememberSelectedBlocks({platform::GridRange::rows(2, 2)});
  window->chooseRuleCell(2, 3, "L12");
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(window->NetScoresToUse(0, i), "L12") << i;
  EXPECT_EQ(window->NetScoresToUse(0, 19), "NONE");
}

TEST_F(BuilderTest, NameChecksBeforeSaving) {
  auto window = open(XReportsCustomTeamResults::kActionNew, "");
  QLineEdit* name = nameBox(*window);
  ASSERT_NE(name, nullptr);

  // An empty name is refused with a message before anything is saved.
  EXPECT_FALSE(window->SaveReport());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "You did not enter a name for your Report.");

  // Typed and pasted text alike: only letters, digits and spaces get in.
  typeText(name, "../Team\\Best:1");
  EXPECT_EQ(name->text(), "TeamBest1");
  name->clear();
  // A paste with a forbidden character is refused whole: not even the letters of "evil" get in,
  // whereas typing drops only the bad keys.
  QApplication::clipboard()->setText("..\\..\\evil");
  name->paste();
  EXPECT_EQ(name->text(), "");
  QApplication::clipboard()->setText("Spring 2");
  name->paste();
  EXPECT_EQ(name->text(), "Spring 2");

  // A name set by the caller is still checked when saved.
  window->SetReportFileName("..");
  EXPECT_FALSE(window->SaveReport());
  EXPECT_FALSE(std::filesystem::exists(f.context.dataFolder() / "...rr1"));

  name->setText("Spring 2");
  window->SetHoleNumberUsed(3);
  window->SetGrossScoresToUse(0, 2, "H1");
  EXPECT_TRUE(window->SaveReport());
  EXPECT_TRUE(window->Unloaded());
  // Read back from the file, so the check covers what was stored and not what the window still
  // holds.
  TeamResultsLayout read;
  loadLayout(f.context.dataFolder(), "Spring 2", ".rr", read);
  EXPECT_EQ(read.GrossScoresToUse(0, 89), "H1");  // copied forward: 89 = 2 + 3 x 29
}

TEST_F(BuilderTest, ReplacingAnotherLayoutNeedsYes) {
  ASSERT_TRUE(saveLayout(f.context.dataFolder(), "Taken", ".rr", TeamResultsLayout::newLayout()));
  auto window = open(XReportsCustomTeamResults::kActionNew, "");
  // "taken" counts as the existing "Taken", so letter case does not avoid the question.
  nameBox(*window)->setText("taken");
  prompter.messageAnswers.push_back(MessageResult::No);
  EXPECT_FALSE(window->SaveReport());
  EXPECT_EQ(prompter.messages.back().title, "Replace existing report layout with this layout?");
  EXPECT_EQ(prompter.messages.back().defaultButton, platform::MessageResult::No);
  // The refused attempt left the window usable, so the same save can be tried again and this time
  // goes through.
  prompter.messageAnswers.push_back(MessageResult::Yes);
  EXPECT_TRUE(window->SaveReport());
}

TEST_F(BuilderTest, SystemLayoutOpenedForEditingLosesItsName) {
  ASSERT_TRUE(saveLayout(f.context.dataFolder(), "(Two Best Balls)", ".rr", TeamResultsLayout::newLayout()));
  auto window = open(XReportsCustomTeamResults::kActionEdit, "(Two Best Balls)", true);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "This is a permanent system report and cannot be altered, a copy has been created to edit.");
  // With the name cleared, the copy cannot be saved over the system layout; saving is refused
  // until a new name is entered.
  EXPECT_EQ(nameBox(*window)->text(), "");
  EXPECT_FALSE(window->SaveReport());
  EXPECT_EQ(prompter.messages.back().text, "You did not enter a name for your Report.");
}

}  // namespace
}  // namespace kr::reports::ui
