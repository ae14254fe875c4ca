/*
 * Drives the saved-reports dialog, the report finder and the two options windows through their
 * button handlers, and checks what they show, return and leave on disk. Each test works in a
 * temporary folder of its own, and what was kept is checked by loading the file or opening a
 * second window on the same folder. The saved-reports and finder tests answer questions by script,
 * so an answer has to be queued before the click that asks. They do not show their windows and
 * therefore ask isVisibleTo, while the options tests call show() before asking isVisible.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QStackedWidget>
#include <QLabel>
#include <QAbstractButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "model/TournamentClass.h"
#include "model/DataContext.h"
#include "model/GridSort.h"
#include "platform/grid/GridModel.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "reports/GridClass.h"
#include "reports/finder/ReportCatalogue.h"
#include "reports/options/ReportParameterValues.h"
#include "reports/options/XReportParameterValues.h"
#include "reports/ui/OpenSaveWebReportsDialog.h"
#include "reports/ui/ReportFinder.h"
#include "reports/ui/ReportParameters.h"
#include "reports/ui/XReportParameters.h"
#include "shared/ui/TypeKeys.h"
#include "support/TempFolder.h"

namespace kr::reports::ui {
namespace {

namespace fs = std::filesystem;
using platform::MessageResult;

// Base name of the saved item's files, braces included. The item's readable name stands inside the
// .webs file.
constexpr const char* kGuid = "{0a3e2b7c-1111-4a2b-8c3d-000000000001}";

// One saved item is on disk and the store is set to the same program and type. Saving needs the
// working grid as well, which is why a small body is handed over.
class SavedReportsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write(std::string(kGuid) + ".webs",
                 "<webpage><fromprogram>KR</fromprogram><name>Club Champions</name><type>REPORT/VIEW</type>"
                 "<comments>Final standings</comments></webpage>");
    store.SetDataPath(folder.path());
    store.SetReportType("REPORT/VIEW");
    store.SetReportFromProgram("KR");
    body.SetText(1, 1, "Smith");
    store.SetWorkingBodyGrid(body);
  }
  kr::testing::TempFolder folder;
  OpenSaveWebReports store;
  platform::GridModel body{2, 2};
  platform::ScriptedPrompter prompter;
  // Declared after the prompter, so it is destroyed first and does not refer to one already gone.
  platform::ScriptedPrompter::Scope scope{prompter};
};

TEST_F(SavedReportsWindow, SaveUnderAnExistingNameAsksAndKeepsItsBase) {
  store.SetAction(kListSave);
  OpenSaveWebReportsDialog dialog(store);
  dialog.prepare();
  ASSERT_EQ(dialog.list().MaxRows(), 1);
  // The list shows the type with only its first letter in capitals; the question below uses this
  // form, while its title keeps the stored "REPORT/VIEW".
  EXPECT_EQ(dialog.list().Text(3, 1), "Report/view");
  // Different case and blanks at both ends must still count as the existing name "Club Champions".
  dialog.findChild<QLineEdit*>("NameText")->setText("  club champions ");
  prompter.messageAnswers = {MessageResult::No};
  dialog.SaveButton_Click();
  EXPECT_EQ(prompter.messages.back().text,
            "A Report/view with this name has already been saved. Do you wish to replace it?");
  EXPECT_EQ(prompter.messages.back().title, "Replace REPORT/VIEW");
  // After No there is no disk file, so the caller has nothing to save under.
  EXPECT_EQ(store.ReportDiskFile(), "");

  prompter.messageAnswers = {MessageResult::Yes};
  dialog.SaveButton_Click();
  // After Yes the new content takes over the old item's base name. A fresh one would leave two
  // items with the same name.
  EXPECT_EQ(store.ReportDiskFile(), kGuid);
  // SetUp wrote only the .webs file, so this one proves that the save ran.
  EXPECT_TRUE(fs::exists(folder / (std::string(kGuid) + ".ssb")));
}

TEST_F(SavedReportsWindow, NewNameGetsAGuidAndAnEmptyNameIsRefused) {
  store.SetAction(kListSave);
  OpenSaveWebReportsDialog dialog(store);
  dialog.prepare();
  // A name of blanks only is treated as no name.
  dialog.findChild<QLineEdit*>("NameText")->setText("  ");
  dialog.SaveButton_Click();
  EXPECT_EQ(prompter.messages.back().text, "You must give the REPORT/VIEW you are saving a name");
  dialog.findChild<QLineEdit*>("NameText")->setText("Spring Scramble");
  dialog.SaveButton_Click();
  // A braced GUID has 32 hex digits, 4 hyphens and 2 braces, which makes 38 characters.
  ASSERT_EQ(store.ReportDiskFile().size(), 38u);
  EXPECT_TRUE(fs::exists(folder / (store.ReportDiskFile() + ".webs")));
}

TEST_F(SavedReportsWindow, OpenModeTurnsTypingToTheListAndDeleteAsksFirst) {
  store.SetAction(kListOpen);
  OpenSaveWebReportsDialog dialog(store);
  dialog.prepare();
  EXPECT_EQ(dialog.windowTitle(), "Open report, view, or sheet");
  // When opening, the name cannot be typed: the key brings up a notice and the field stays empty.
  kr::testing::typeKeys(dialog.findChild<QLineEdit*>("NameText"), "x");
  EXPECT_EQ(prompter.messages.back().text, "Select report, view, or sheet to open from list above");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("NameText")->text(), "");

  // Delete works on the row of the active cell, so the item is picked here first.
  dialog.list().SetActiveCell(1, 1);
  prompter.messageAnswers = {MessageResult::Yes};
  dialog.DeleteButton_Click();
  EXPECT_EQ(prompter.messages.back().text, "DELETE 'CLUB CHAMPIONS'.");
  EXPECT_FALSE(fs::exists(folder / (std::string(kGuid) + ".webs")));
  EXPECT_EQ(dialog.list().MaxRows(), 0);
  // With the last item deleted nothing can be opened, and the button goes away.
  EXPECT_FALSE(dialog.findChild<QPushButton*>("OpenButton")->isVisibleTo(&dialog));
}

TEST_F(SavedReportsWindow, OpenByDoubleClickAndCancel) {
  store.SetAction(kListOpen);
  OpenSaveWebReportsDialog dialog(store);
  dialog.prepare();
  // A double click on row 1 picks the item as the open button would, by its base name.
  dialog.List_DblClick(1);
  EXPECT_EQ(store.ReportDiskFile(), kGuid);
  dialog.CancelButton_Click();
  // Cancel withdraws the choice just made; an empty base name is how the caller sees that nothing
  // was picked.
  EXPECT_EQ(store.ReportDiskFile(), "");
}

class FinderWindow : public ::testing::Test {
 protected:
  // The finder lists its groups from the catalogue, so that has to be in the data folder before a
  // finder is built. A failure here keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(ensureReportCatalogue(context.dataFolder())); }
  // Writes a one-column layout file, so "Scores" becomes Scores.rt1. The type decides the group it
  // is listed in: "Player" puts it under "My Tournament Player Reports". A failed ASSERT leaves
  // only this helper, not the test that called it.
  void layout(const std::string& name, const std::string& type) {
    GridClass grid(context.dataFolder());
    grid.SetReportType(type);
    grid.GridColProp().AssignColumnProperties(type, true);
    grid.SetColumnOrder(1, "LFName");
    ASSERT_TRUE(grid.SaveGridReport(name, ".rt"));
  }
  // Group row of the catalogue group with the key.
  long groupRow(ReportFinder& finder, const std::string& title) {
    // Compares the title shown in column 1. Rows count from 1, so 0 can stand for a title that was
    // not found.
    for (long row = 1; row <= finder.groups().MaxRows(); ++row)
      if (finder.groups().Text(1, row) == title) return row;
    return 0;
  }
  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::GridSort sorter;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
};

TEST_F(FinderWindow, OpensOnTheFirstGroupThenOnFavouritesAndSkipsHeadings) {
  {
    // Lives in its own block, so this finder is gone before the second one reads the favorites.
    ReportFinder finder(context, sorter);
    EXPECT_EQ(finder.groups().Text(1, 1), "My Favorite Reports");
    // The favorites group in row 1 is still empty, so the finder opens on row 2. Once a favorite
    // is kept it opens on row 1, as the second finder shows.
    EXPECT_EQ(finder.groups().ActiveRow(), 2);
    // Column 0 carries the key that the finder returns for the report.
    EXPECT_EQ(finder.reports().Text(0, finder.reports().ActiveRow()), "S1");
    finder.FavoritesButton_Click();
    EXPECT_EQ(prompter.messages.back().text, "Report added to favorites");
    finder.FavoritesButton_Click();
    EXPECT_EQ(prompter.messages.back().text, "Report already in favorites");

    finder.showGroup(groupRow(finder, "Tournament Reports"));
    // The key "=" marks a heading among the reports.
    EXPECT_EQ(finder.reports().Text(0, 1), "=");
    EXPECT_EQ(finder.reports().ActiveRow(), 2);  // the heading is passed over
    finder.selectReport(1);
    EXPECT_FALSE(finder.findChild<QPushButton*>("DisplayButton")->isVisibleTo(&finder));
    // Called directly although the button is hidden: on a heading it must return nothing.
    finder.DisplayButton_Click();
    EXPECT_EQ(finder.ReturnResult(), "");
    finder.selectReport(2);
    finder.DisplayButton_Click();
    EXPECT_EQ(finder.ReturnResult(), "S5");
  }
  ReportFinder again(context, sorter);
  EXPECT_EQ(again.groups().ActiveRow(), 1);
  // The second click on the same report added no second row.
  ASSERT_EQ(again.reports().MaxRows(), 1);
  EXPECT_EQ(again.reports().Text(0, 1), "S1");
  again.ExitButton_Click();
  // Leaving by Exit gives "None", which differs from the empty result of a finder where nothing
  // has been decided yet.
  EXPECT_EQ(again.ReturnResult(), "None");
}

TEST_F(FinderWindow, DeleteRefusesSystemLayoutsAndDeletesOnYes) {
  // The name in parentheses is the one refused as a system layout. It comes second in the list,
  // after "Scores".
  layout("(Standings)", "Player");
  layout("Scores", "Player");
  ReportFinder finder(context, sorter);
  finder.showGroup(groupRow(finder, "My Tournament Player Reports"));
  ASSERT_EQ(finder.reports().MaxRows(), 2);
  EXPECT_EQ(finder.reports().Text(2, 1), "Scores");
  // The report selected on opening the group becomes the favorite; the last check needs it to be
  // there first.
  finder.FavoritesButton_Click();
  finder.selectReport(2);
  finder.DeleteButton_Click();
  EXPECT_EQ(prompter.messages.back().text, "This is a permanent system report layout and cannot be deleted.");

  finder.selectReport(1);
  // Any deletion has to be typed out. "no" leaves the file alone, and "yes" is accepted in small
  // letters although the prompt shows capitals.
  prompter.inputAnswers = {std::string("no")};
  finder.DeleteButton_Click();
  EXPECT_EQ(prompter.inputs.back().prompt, "Type 'YES' to DELETE Report Layout - 'Scores'.");
  EXPECT_EQ(prompter.inputs.back().defaultText, "NO");
  EXPECT_TRUE(fs::exists(context.dataFolder() / "Scores.rt1"));
  prompter.inputAnswers = {std::string("yes")};
  finder.selectReport(1);
  finder.DeleteButton_Click();
  EXPECT_FALSE(fs::exists(context.dataFolder() / "Scores.rt1"));
  EXPECT_EQ(finder.reports().MaxRows(), 1);
  EXPECT_TRUE(finder.favorites().rows().empty());  // the deleted layout's favourite is dropped
}

TEST_F(FinderWindow, WithoutCatalogueTheFinderIsEmpty) {
  // SetUp has just made the catalogue, so it is taken away again before the finder is built.
  fs::remove(context.dataFolder() / std::string(kReportCatalogueFile));
  {
    ReportFinder finder(context, sorter);
    EXPECT_EQ(finder.groups().MaxRows(), 0);
    EXPECT_EQ(finder.reports().MaxRows(), 0);
  }
  // Checked after the finder is gone: one that had no catalogue must not leave a favorites file
  // behind on closing.
  EXPECT_FALSE(fs::exists(context.dataFolder() / "FavoriteReports.dat"));
}

class OptionWindows : public ::testing::Test {
 protected:
  kr::testing::TempFolder folder;
  model::GridSort sorter;
};

TEST_F(OptionWindows, PanelChoosesTheSortAndIncludeArea) {
  // Three cases are tried: panel 5 has no sort area, panel 4 has it with the Include button, and
  // panel 0 has it without the button.
  ReportParameters window(folder.path(), sorter);
  window.show();
  window.SetReportTabtoUse(5);
  EXPECT_FALSE(window.sortIncludeArea()->isVisible());
  window.SetReportTabtoUse(4);
  EXPECT_TRUE(window.sortIncludeArea()->isVisible());
  EXPECT_TRUE(window.findChild<QPushButton*>("IncludeButton")->isVisible());
  window.SetReportTabtoUse(0);
  // Positions are recalculated only when the layout runs, so it is run now, before x() is read.
  window.layout()->activate();
  EXPECT_TRUE(window.sortIncludeArea()->isVisible());
  EXPECT_FALSE(window.findChild<QPushButton*>("IncludeButton")->isVisible());
  EXPECT_GT(window.sortIncludeArea()->x(), window.findChild<QWidget*>("ReportTabs")->x());
}

// Every control of the panels with alignment bars is shown at its size, also maximised: the
// bars can be moved both ways and their captions stand apart.
TEST_F(OptionWindows, AlignmentPanelsShowEveryControlAtItsSize) {
  for (const int panel : {0, 3, 4, 15}) {
    for (const bool maximised : {false, true}) {
      SCOPED_TRACE("panel " + std::to_string(panel) + (maximised ? " maximised" : ""));
      ReportParameters window(folder.path(), sorter);
      // The panel is chosen before the window is shown, so its first layout is already the one to
      // be measured.
      window.SetReportTabtoUse(panel);
      if (maximised)
        window.showMaximized();
      else
        window.show();
      // Lets the waiting show and resize events take effect; sizes read earlier could be out of
      // date.
      QApplication::processEvents();
      // A screen narrower than the form cannot show it whole, maximised or not.
      if (maximised && window.minimumSizeHint().width() > window.screen()->availableGeometry().width()) continue;
      QWidget* page = window.findChild<QStackedWidget*>("ReportTabs")->currentWidget();
      std::vector<QWidget*> shown;
      // Only controls and captions are collected. Frames are left out because they contain the
      // others and would overlap them by nature.
      for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QScrollBar*>(w) ||
                               qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)))
          shown.push_back(w);
      // With no controls found, the loops below would pass without checking anything.
      ASSERT_FALSE(shown.empty());
      for (QWidget* w : shown) {
        // The larger of the hint and the set minimum counts, for width and height separately.
        const QSize hint = w->minimumSizeHint().expandedTo(w->minimumSize());
        EXPECT_GE(w->height(), hint.height()) << w->objectName().toStdString() << " " << w->metaObject()->className();
        // The width required is capped at 40 pixels: a hint of 120 asks for 40, a hint of 25 asks
        // for 25. The height has no such cap.
        EXPECT_GE(w->width(), std::min(hint.width(), 40)) << w->objectName().toStdString();
        EXPECT_TRUE(page->rect().contains(QRect(w->mapTo(page, QPoint(0, 0)), w->size())))
            << w->objectName().toStdString() << " lies outside its panel";
      }
      for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
          // Controls may sit in different frames, so both are mapped to the page before they are
          // compared. Rectangles that only touch do not intersect: one covering x 0 to 9 and one
          // starting at 10 pass.
          const QRect ra(shown[a]->mapTo(page, QPoint(0, 0)), shown[a]->size());
          const QRect rb(shown[b]->mapTo(page, QPoint(0, 0)), shown[b]->size());
          EXPECT_FALSE(ra.intersects(rb))
              << shown[a]->objectName().toStdString() << " over " << shown[b]->objectName().toStdString();
        }
    }
  }
}

TEST_F(OptionWindows, BlankCardsHideThePlayerChoicesAndValuesAreKeptAtUnload) {
  {
    ReportParameters window(folder.path(), sorter);
    window.show();
    auto* blank = window.findChild<QCheckBox*>("T0Check(0)");
    ASSERT_NE(blank, nullptr);
    // Ticking the box hides the frame and clearing it brings the frame back, so both directions
    // are tested.
    blank->setChecked(true);
    EXPECT_FALSE(window.controls().frame("Report7Frame2")->isVisible());
    blank->setChecked(false);
    EXPECT_TRUE(window.controls().frame("Report7Frame2")->isVisible());
    // Quotation marks inside the text must survive being written to the file and read again.
    window.findChild<QLineEdit*>("T15Text")->setText("See you at \"the 19th\"");
    window.findChild<QComboBox*>("T7List(0)")->setCurrentIndex(3);
    window.findChild<QCheckBox*>("T6Check3")->setChecked(true);
    window.OKButton_Click();
    EXPECT_EQ(window.Action(), "OK");
    EXPECT_EQ(window.values().number("T7List(0)"), 3);
  }
  // Read only after the block has destroyed the window, since the values are kept when it goes.
  const OptionValues kept = loadReportParameters(folder / "Report.06D");
  EXPECT_EQ(kept.text("T15Text"), "See you at \"the 19th\"");
  EXPECT_EQ(kept.number("T7List(0)"), 3);
  EXPECT_EQ(kept.number("T6Check3"), 1);  // ticked is 1 in the file
  ReportParameters again(folder.path(), sorter);
  EXPECT_EQ(again.findChild<QCheckBox*>("T6Check3")->checkState(), Qt::Checked);
}

TEST_F(OptionWindows, ANewTeamResultsLayoutOpensOnTheRangeUpToTheActiveRound) {
  model::DataContext context(folder.path());
  // The rounds are set before the window is built, because a layout without saved options takes
  // its range from them: active round 3 of 4 gives Round #1 to Round #3.
  context.tournament().SetNumRounds(4);
  context.tournament().SetActiveRound(3);
  XReportParameters window(context, sorter, "Fresh", 4, nullptr);
  EXPECT_EQ(window.findChild<QComboBox*>("T1List(0)")->currentText(), "Round #1");
  EXPECT_EQ(window.findChild<QComboBox*>("T1List(1)")->currentText(), "Round #3");
}

TEST_F(OptionWindows, TeamResultsOkPutsToAfterFromAndShowsPlayerChoicesByRule) {
  model::DataContext context(folder.path());
  XReportParameters window(context, sorter, "Two Best", 4, nullptr);
  window.show();
  // The range is set backwards on purpose: index 2 is Round #3 as the start, index 0 is Round #1
  // as the end. OK must raise the end to Round #3, and the file then holds index 2.
  window.findChild<QComboBox*>("T1List(0)")->setCurrentIndex(2);
  window.findChild<QComboBox*>("T1List(1)")->setCurrentIndex(0);
  EXPECT_FALSE(window.controls().frame("FrameT1(3)")->isVisible());
  // With both boxes ticked, T1List(3) comes into view while T1List(4) stays hidden.
  window.findChild<QCheckBox*>("T1Check(2)")->setChecked(true);
  window.findChild<QCheckBox*>("T1Check(3)")->setChecked(true);
  EXPECT_TRUE(window.controls().widget("T1List(3)")->isVisible());
  EXPECT_FALSE(window.controls().widget("T1List(4)")->isVisible());
  window.OKButton_Click();
  EXPECT_EQ(window.Action(), "OK");
  EXPECT_EQ(window.findChild<QComboBox*>("T1List(1)")->currentText(), "Round #3");
  // The options are written by this call, so it has to succeed before the file is loaded below.
  ASSERT_TRUE(window.SaveData());
  EXPECT_EQ(
      loadTeamResultsOptions(teamResultsOptionsFile(context.dataFolder(), "Two Best"), 4).controls.number("T1List(1)"),
      2);
}

}  // namespace
}  // namespace kr::reports::ui
