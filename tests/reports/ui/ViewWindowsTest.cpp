/*
 * Runs the windows that list, build and filter report views by calling their button handlers
 * directly, with a scripted prompter standing in for the user's dialogs. Most tests write a view
 * or layout into a temporary folder with GridClass, open a window on that folder, act on its
 * widgets, then check the recorded prompts and the files left behind. Answers must be queued
 * before the click that asks for them, and the recorded messages pile up within a test, which is
 * why many checks read the last one. The filter tests add a small roster and tournament in the
 * same folder.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/grid/GridModel.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "reports/GridClass.h"
#include "reports/ui/ColumnChooserPanel.h"
#include "reports/ui/GridBuildList.h"
#include "reports/ui/GridBuildReport.h"
#include "reports/ui/GridLoadList.h"
#include "reports/ui/ReportFilterPlayers.h"
#include "shared/ui/TypeKeys.h"
#include "support/TempFolder.h"

namespace kr::reports::ui {
namespace {

namespace fs = std::filesystem;
using platform::MessageResult;

// Saves a two-column view under the given name; with the extension ".lm" it lands in a file ending
// in ".lm1". A failed ASSERT here leaves only this helper, so the calling test would still run on
// and fail at its own checks.
void writeView(const fs::path& folder, const std::string& name) {
  GridClass view(folder);
  view.SetListType("Players");
  view.GridColProp().AssignColumnProperties("Players", false);
  view.SetColumnOrder(1, "LFName");
  view.SetColumnOrder(2, "IDNum");
  ASSERT_TRUE(view.SaveGridList(name, ".lm"));
}

class ViewWindows : public ::testing::Test {
 protected:
  kr::testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to, so it is built later and destroyed earlier, and
  // never outlives it.
  platform::ScriptedPrompter::Scope scope{prompter};
};

TEST_F(ViewWindows, ListOffersToRemoveUnreadableViewsAndLoadsTheChosenOne) {
  writeView(folder.path(), "Short");
  // A leading "(" marks a permanent system view, which the delete test below shows cannot be
  // removed.
  writeView(folder.path(), "(Standard");
  // An empty file serves as the unreadable view; the Yes queued below answers the offer to remove
  // it.
  folder.write("Broken.lm1", "");
  prompter.messageAnswers = {MessageResult::Yes};
  GridLoadList views(folder.path());
  views.SetFileExtension(".lm");
  views.show();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "View Layout 'Broken' is invalid, and cannot be loaded.  Click YES to remove it from the system.");
  EXPECT_EQ(prompter.messages[0].title, "Problem listing a view layout");
  EXPECT_FALSE(fs::exists(folder / "Broken.lm1"));
  // Only the two readable views are listed, with the column count in cell 0 and the name in cell
  // 1. "(Standard" comes after "Short", although "(" precedes letters in ASCII, so the list is not
  // in plain character order.
  ASSERT_EQ(views.list()->rowCount(), 2);
  EXPECT_EQ(views.list()->item(0, 1)->text(), "Short");
  EXPECT_EQ(views.list()->item(0, 0)->text(), "2 cols");
  EXPECT_EQ(views.list()->item(1, 1)->text(), "(Standard");

  // The handler acts on the current row, so a row has to be selected first. The caller learns the
  // outcome from Tag: the chosen view's name, or "CANCEL".
  views.list()->setCurrentCell(0, 1);
  views.LoadButton_Click();
  EXPECT_EQ(views.Tag(), "Short");
  views.show();
  views.CancelButton_Click();
  EXPECT_EQ(views.Tag(), "CANCEL");
}

TEST_F(ViewWindows, DeleteAsksForATypedYes) {
  struct Case {
    std::optional<std::string> answer;
    bool deleted;
  };
  // A cancelled prompt, an empty answer and "NO" all keep the view. "yes" and "Y" both delete it,
  // so case does not matter and the single letter is enough, although the prompt asks for 'YES'.
  for (const Case& c :
       {Case{"NO", false}, Case{std::nullopt, false}, Case{"", false}, Case{"yes", true}, Case{"Y", true}}) {
    // Written anew on each pass, because an earlier case may have deleted it.
    writeView(folder.path(), "Short");
    GridLoadList views(folder.path());
    views.SetFileExtension(".lm");
    views.show();
    prompter.inputAnswers = {c.answer};
    views.list()->setCurrentCell(0, 1);
    views.DeleteButton_Click();
    EXPECT_EQ(prompter.inputs.back().prompt, "Type 'YES' to DELETE View - 'Short'.");
    EXPECT_EQ(prompter.inputs.back().title, "DELETE View?");
    EXPECT_EQ(fs::exists(folder / "Short.lm1"), !c.deleted) << c.answer.value_or("(cancelled)");
    // "Short" is the only view in the folder during the loop, so a deletion leaves the list empty.
    EXPECT_EQ(views.list()->rowCount(), c.deleted ? 0 : 1);
  }
  // The system view is refused with a message, and its file stays on disk.
  writeView(folder.path(), "(Standard");
  GridLoadList views(folder.path());
  views.SetFileExtension(".lm");
  views.show();
  views.list()->setCurrentCell(0, 1);
  views.DeleteButton_Click();
  EXPECT_EQ(prompter.messages.back().text, "This is a permanent system view and cannot be deleted.");
  EXPECT_TRUE(fs::exists(folder / "(Standard.lm1"));
}

TEST_F(ViewWindows, NewViewNameIsChecked) {
  writeView(folder.path(), "Short");
  GridLoadList views(folder.path());
  views.SetFileExtension(".lm");
  views.show();
  prompter.messageAnswers = {MessageResult::Yes};
  views.NewButton_Click();
  EXPECT_EQ(prompter.messages.back().text, "Create a new View?");
  // No is the default button, so a stray Enter does not start a new view.
  EXPECT_EQ(prompter.messages.back().defaultButton, MessageResult::No);
  // A name made only of spaces counts as no name.
  views.newName()->setText("  ");
  views.NewOK_Click();
  EXPECT_EQ(prompter.messages.back().text, "You did not enter a name for your View.");
  // The existing view is "Short": names are compared without regard to case, so "short" would
  // replace it and is refused.
  views.newName()->setText("short");
  views.NewOK_Click();
  EXPECT_EQ(prompter.messages.back().text, "First DELETE View short\rif you what to replace it.");
  EXPECT_EQ(prompter.messages.back().title, "Can't replace View");
  // setText goes past the filter on typed keys, so the check made on OK is what stops this name.
  views.newName()->setText("../Short");  // pasted
  views.NewOK_Click();
  EXPECT_EQ(prompter.messages.back().text, "A name may hold only letters, digits and spaces.");
  // Of the three keys only "x" gets in. It is added to the text already in the box, which the key
  // filter leaves as it was.
  kr::testing::typeKeys(views.newName(), "(~x");
  EXPECT_EQ(views.newName()->text(), "../Shortx");
}

TEST_F(ViewWindows, ViewBuilderStaysOpenWhenTheSaveAfterCancelFails) {
  GridBuildList builder(folder.path());
  builder.SetListType("Players");
  builder.SetFileExtension(".lm");
  builder.SetTag("NEW");
  builder.show();
  // One chosen column gives the builder something that a failed save could lose.
  builder.columns()->available()->setCurrentCell(1, 0);
  builder.columns()->addColumn();
  ASSERT_EQ(builder.model()->columns().chosen().size(), 1u);

  // Yes means "save before closing", but no name has been entered. The save therefore fails with a
  // second message, and the window must stay open with the chosen column still in place.
  prompter.messageAnswers = {MessageResult::Yes};
  builder.CancelButton_Click();
  EXPECT_EQ(prompter.messages[0].text, "Do you want to save this view?");
  EXPECT_EQ(prompter.messages[1].text, "You did not enter a name for your View.");
  EXPECT_TRUE(builder.isVisible());
  EXPECT_EQ(builder.model()->columns().chosen().size(), 1u);

  // With a name the same path succeeds: the view is saved first and then the window closes.
  builder.ListName->setText("Mine");
  prompter.messageAnswers = {MessageResult::Yes};
  builder.CancelButton_Click();
  EXPECT_FALSE(builder.isVisible());
  EXPECT_TRUE(fs::exists(folder / "Mine.lm1"));
}

TEST_F(ViewWindows, ViewBuilderEditsHeadersAndFrozenColumns) {
  writeView(folder.path(), "Short");
  GridBuildList builder(folder.path());
  builder.SetFileExtension(".lm");
  builder.SetTag("EDIT");
  builder.ListName->setText("Short");
  builder.show();
  QTableWidget* chosen = builder.columns()->chosen();
  ASSERT_EQ(chosen->rowCount(), 3);  // two columns and the empty row
  // A line break typed into a header cell becomes a space in the model, and the header is saved in
  // that form.
  chosen->item(0, 1)->setText("Golfer\nName");
  EXPECT_EQ(builder.model()->columns().chosen()[0].header, "Golfer Name");
  auto* frozen = builder.findChild<QComboBox*>("FrozenCols");
  ASSERT_EQ(frozen->count(), 5);
  frozen->setCurrentIndex(4);
  // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the test sends
  // the signal itself.
  emit frozen->activated(4);
  ASSERT_TRUE(builder.SaveButton_Click());
  GridClass saved(folder.path());
  ASSERT_EQ(saved.LoadGridList("Short", ".lm"), 2);
  // Four frozen columns are kept as chosen, even though the view has just two columns.
  EXPECT_EQ(saved.ListNumberofColsFrozen(), 4);
  EXPECT_EQ(saved.GridColProp().GridColumns.Find("LFName")->ColumnHeaderName, "Golfer Name");
}

TEST_F(ViewWindows, LayoutBuilderHeaderOnlyModeAndFonts) {
  GridClass layout(folder.path());
  layout.SetReportType("Player");
  layout.GridColProp().AssignColumnProperties("Player", true);
  layout.SetReportGolferPerRow(1);
  layout.SetColumnOrder(1, "LFName");
  layout.SetColumnOrder(2, "IDNum");
  layout.SetReportTitleFont("ARIAL");
  layout.SetReportTitleFontSize(15);
  ASSERT_TRUE(layout.SaveGridReport("Results", ".rt"));

  GridBuildReport builder(folder.path());
  builder.SetReportType("Player");
  builder.SetFileExtension(".rt");
  // Only header items 1 and 5 are given, and the title box below offers exactly two entries: the
  // unset numbers between them add no blank lines.
  builder.SetReportHeaderItem(1, "(Tournament Name)");
  builder.SetReportHeaderItem(5, "(No line)");
  builder.SetTag("EDIT");
  builder.ReportName->setText("Results");
  // Header-only mode locks the report name, hides the columns tab and opens on the fonts tab, so
  // that only the heading can be changed.
  builder.showHeaderOnly();
  builder.show();
  EXPECT_EQ(builder.windowTitle(), "Report Header");
  EXPECT_FALSE(builder.ReportName->isEnabled());
  EXPECT_FALSE(builder.tabs()->isTabVisible(GridBuildReport::kColumnsTab));
  EXPECT_EQ(builder.tabs()->currentIndex(), GridBuildReport::kFontsTab);
  EXPECT_EQ(builder.findChild<QComboBox*>("ReportTitle1")->count(), 2);

  // The first answer is a cancelled font dialog, which must leave "ARIAL - 15" alone. The second
  // is applied, with its size 12.5 shown as 12.
  prompter.fontAnswers = {std::nullopt, platform::FontChoice{"Times", 12.5, true, true}};
  builder.chooseFont(0);
  EXPECT_EQ(builder.findChild<QLabel*>("FontBox1")->text(), "ARIAL - 15\nRegular");
  builder.chooseFont(0);
  EXPECT_EQ(builder.findChild<QLabel*>("FontBox1")->text(), "Times - 12\nBold Italic");

  auto* horizontal = builder.findChild<QCheckBox*>("HorizontalGrid");
  auto* separator = builder.findChild<QCheckBox*>("Separator");
  // The two boxes exclude each other: ticking the horizontal grid clears and hides the separator,
  // and unticking it brings the separator back.
  separator->setChecked(true);
  horizontal->setChecked(true);
  EXPECT_FALSE(separator->isChecked());
  EXPECT_FALSE(separator->isVisible());
  horizontal->setChecked(false);
  EXPECT_TRUE(separator->isVisible());

  // The quotation marks must survive being written to the layout file and read back.
  builder.findChild<QComboBox*>("ReportTitle2")->setEditText("Club \"Open\"");
  ASSERT_TRUE(builder.SaveButton_Click());
  GridClass saved(folder.path());
  ASSERT_EQ(saved.LoadGridReport("Results", ".rt"), 2);
  EXPECT_EQ(saved.ReportTitleFont(), "Times");
  // Style 3 is bold and italic together.
  EXPECT_EQ(saved.ReportTitleFontStyle(), 3);
  EXPECT_EQ(saved.ReportTitle(2), "Club \"Open\"");
  // The columns were out of reach in this mode, so saving must carry them over unchanged.
  EXPECT_EQ(saved.ColumnOrder(2), "IDNum");
}

TEST_F(ViewWindows, LayoutBuilderCancelClosesOnYesOnly) {
  GridBuildReport builder(folder.path());
  builder.SetReportType("");
  builder.show();
  EXPECT_EQ(builder.findChild<QLabel*>("PerRowLabel")->text(), "Golfer(s) per row.");
  // No leaves the window open with its edits; the second click, answered Yes, closes it.
  prompter.messageAnswers = {MessageResult::No};
  builder.CancelButton_Click();
  EXPECT_EQ(prompter.messages.back().text, "Do you want to cancel this Report Layout?  Any changes will be lost.");
  EXPECT_TRUE(builder.isVisible());
  prompter.messageAnswers = {MessageResult::Yes};
  builder.CancelButton_Click();
  EXPECT_FALSE(builder.isVisible());
}

// Two players who differ in each filtered property: player 1 is "M", flight A, flags "XY"; player
// 2 is "F", flight B, flag "X". No scores are entered, so neither counts as having played. The
// context is built from the base class's folder, which C++ constructs first.
class FilterWindow : public ViewWindows {
 protected:
  void SetUp() override {
    context.player().OpenRosterFile();
    for (long n = 1; n <= 2; ++n) {
      context.player().BlankPlayerRecord();
      context.player().SetIDNum(n);
      context.player().SetSex(n == 1 ? "M" : "F");
      // The second argument picks the file: false here for the roster, true below for the
      // tournament.
      context.player().SaveRecord(n, false);
    }
    context.player().TourOpenTournamentFile(1);
    context.tournament().SetNumFlights(2);
    for (long n = 1; n <= 2; ++n) {
      context.player().TourBlankPlayerRecord();
      // Ties tournament record n to roster record n, which holds the player's sex.
      context.player().SetTourRosterRecordPointer(static_cast<int>(n));
      context.player().SetTourFlight(n == 1 ? "A" : "B");
      context.player().SetTourReportFlags(n == 1 ? "XY" : "X");
      context.player().SaveRecord(n, true);
    }
  }
  model::DataContext context{folder.path()};
};

TEST_F(FilterWindow, FiltersTheTournamentAndSummarisesTheSettings) {
  ReportFilterPlayers filter(context);
  filter.SetUpForm("Player");
  filter.show();
  filter.SetSetupFilterStr(2, "");
  EXPECT_EQ(filter.SetupFilterStr(2), "All Flights");
  // The blank between the flags is dropped, and a player needs both flags to pass. Player 1 with
  // "XY" is kept and player 2 with "X" is left out.
  filter.SetSetupFilterStr(3, "X Y");
  filter.OKButton_Click();
  EXPECT_EQ(filter.ReturnResult(), "OK");
  EXPECT_EQ(filter.SetupFilterStr(3), "XY");
  ASSERT_EQ(filter.IncludeTotalNumberOfPlayers(), 1);
  EXPECT_EQ(filter.IncludePlayerRecordNumber(1), 1);
  // Asking past the number of included players gives 0 rather than an old record number.
  EXPECT_EQ(filter.IncludePlayerRecordNumber(2), 0);

  // These two settings add the played-only and ladies-only lines to the summary.
  filter.SetSetupFilter(1, 2);
  filter.SetSetupFilter(4, 1);
  platform::GridModel summary(1, 1);
  summary.SetWidth(4000);
  filter.HowPlayersAreFiltered(summary);
  // The grid started with one row and grew to four, one per setting in force; the heading sits in
  // row 0.
  ASSERT_EQ(summary.MaxRows(), 4);
  EXPECT_EQ(summary.Text(1, 0), "Players to Include...");
  EXPECT_EQ(summary.Text(1, 1), "Flight(s) All Flights");
  EXPECT_EQ(summary.Text(1, 2), "Player with report flag(s) XY");
  EXPECT_EQ(summary.Text(1, 3),
            "ONLY players that played.  A player will be assumed to have played if their gross score is not 0.");
  EXPECT_EQ(summary.Text(1, 4), "Only Ladies");
  EXPECT_EQ(summary.ColWidth(1), 4000);

  filter.show();
  filter.OKButton_Click();  // ladies with both flags who played: nobody
  EXPECT_EQ(prompter.messages.back().text,
            "No players were found to print.  Make sure report is filtered to include at least one player");
  EXPECT_TRUE(filter.isVisible());
  // The earlier "OK" must not remain, or the caller would go on to print an empty report.
  EXPECT_EQ(filter.ReturnResult(), "CANCEL");
}

TEST_F(FilterWindow, RosterModeTakesRosterNumbersAndFiltersTypedText) {
  ReportFilterPlayers filter(context);
  filter.SetUpForm("Players");
  EXPECT_EQ(filter.SetupFilter(6), 1);
  EXPECT_EQ(filter.SetupFilter(5), 0);
  // An out-of-range choice falls back to entry 0 instead of being stored.
  filter.SetSetupFilter(5, 300);  // no such roster: the first entry
  EXPECT_EQ(filter.SetupFilter(5), 0);
  filter.SetSetupFilter(6, 0);
  // The filter can run without the window being shown. With setting 6 at 0, both roster players
  // are included.
  ASSERT_TRUE(filter.GetFilteredPlayers());
  EXPECT_EQ(filter.IncludeTotalNumberOfPlayers(), 2);

  filter.SetUpForm("Player");
  filter.show();
  auto* flights = filter.findChild<QComboBox*>("IncludeFlightList");
  flights->setEditText("");
  // The digit is dropped and the letters become capitals: "a1c" turns into "AC".
  kr::testing::typeKeys(flights->lineEdit(), "a1c");
  EXPECT_EQ(flights->currentText(), "AC");
}

}  // namespace
}  // namespace kr::reports::ui
