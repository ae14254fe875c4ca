// The Reports menu's dispatch of the finder's answer, and the table of standard reports.
#include <gtest/gtest.h>

#include "model/ProgramClass.h"
#include "reports/finder/ReportCatalogue.h"
#include "reports/standard/ReportMenu.h"
#include "reports/standard/ShippedLayouts.h"
#include "reports/standard/StandardReports.h"
#include "reports/standard/ViewerFixture.h"

namespace kr::reports::testing {
namespace {

// Sets up a tournament layout (.rt) and a roster layout (.rm) beside the shipped ones, with one
// player, so that a menu choice can run right through to a finished report. The constructor fills
// the data folder first, because the layouts are read from it when a choice runs.
class ReportMenu : public ViewerFixture {
 protected:
  ReportMenu() {
    installShippedLayouts(data.context.dataFolder());
    addPlayer("Able", "A");
    LayoutSpec tournament;
    tournament.keys = {"LFName", "TGrossTotal0"};
    writeLayout("MyLayout", ".rt", tournament);
    LayoutSpec roster;
    roster.type = "Players";
    roster.keys = {"LFName", "IDNum"};
    writeLayout("Roster", ".rm", roster);
  }
  // The active tournament is held as a number: 1 selects the first tournament and 0 means that
  // none is active.
  void setActive(bool active) { data.context.program().SetActiveTournament(active ? 1 : 0); }
  ReportMenuOutcome run(const std::string& result) { return runReportChoice(reportRun, result); }

  ReportRun reportRun{viewer, data.context};
};

TEST_F(ReportMenu, FinderAnswersWithAnActiveTournament) {
  struct Case {
    std::string result;
    ReportMenuOutcome outcome;
    std::string caption;  // of the window after the run; "-" the viewer left as it was
    std::string layout, extension;
  };
  // The finder answers with a table code or with a layout's file name. Codes match in either case,
  // so "s14" finds S14, while S43 is one past the 42 entries and does nothing. A file name loses
  // its final 1 and its extension is lowered: "MyLayout.RT1" becomes layout "MyLayout" with
  // extension ".rt". S6 shows that the caption can differ from the layout's name.
  const Case cases[] = {
      {"None", ReportMenuOutcome::Nothing, "-", "", ""},
      {"", ReportMenuOutcome::Nothing, "-", "", ""},
      {"s14", ReportMenuOutcome::Ran, ")IndividualStrokeDetailGross", ")IndividualStrokeDetailGross", ".rt"},
      {"MyLayout.RT1", ReportMenuOutcome::Ran, "Custom Report - MyLayout", "MyLayout", ".rt"},
      {"Roster.rm1", ReportMenuOutcome::Ran, "Custom Report - Roster", "Roster", ".rm"},
      {"Teams.rr1", ReportMenuOutcome::Ran, "-", "", ""},  // its options dialog gave no options
      {"S6", ReportMenuOutcome::Ran, "Score Cards 18-hole", ")ScoreCards", ".rt"},
      {"S43", ReportMenuOutcome::Nothing, "-", "", ""},
  };
  setActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // One viewer serves all the cases, so its fields are emptied first; otherwise the layout name
    // of the case before would hide whether a "-" case left the viewer alone.
    viewer.fields() = {};
    prompter.messages.clear();
    EXPECT_EQ(run(c.result), c.outcome);
    if (c.caption == "-") {
      EXPECT_EQ(viewer.fields().layoutName, "");
    } else {
      EXPECT_EQ(viewer.controls().caption, c.caption);
      EXPECT_EQ(viewer.fields().layoutName, c.layout);
      EXPECT_EQ(viewer.fields().layoutExtension, c.extension);
      EXPECT_TRUE(viewer.controls().commandsEnabled);
    }
    EXPECT_TRUE(prompter.messages.empty());
  }
}

TEST_F(ReportMenu, WithoutAnActiveTournamentOnlyTheRosterReportsRun) {
  struct Case {
    std::string result;
    bool refused;
  };
  // Only S1 to S3 and the .rm layout get through without an active tournament. X.rt1 does not
  // exist in the fixture's set-up, yet it is refused like the others, with the tournament notice
  // as the single message.
  const Case cases[] = {{"S1", false}, {"s2", false}, {"S3", false},   {"Roster.rm1", false},
                        {"S41", true}, {"S14", true}, {"X.rt1", true}, {"Teams.rr1", true}};
  setActive(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    prompter.messages.clear();
    const ReportMenuOutcome outcome = run(c.result);
    // Only refusal is compared, so a case marked false passes whether the outcome is Ran or
    // Nothing.
    EXPECT_EQ(outcome == ReportMenuOutcome::Refused, c.refused);
    if (c.refused) {
      ASSERT_EQ(prompter.messages.size(), 1u);
      EXPECT_EQ(prompter.messages[0].text, kNoActiveTournament);
      EXPECT_EQ(prompter.messages[0].title, "No active tournament");
    }
  }
  // The roster layout's window and dialog caption name the layout.
  viewer.fields() = {};
  // The loop has already run this layout, so the list of dialog requests holds older entries and
  // back() picks the one made by this run.
  run("Roster.rm1");
  EXPECT_EQ(viewer.controls().caption, "Custom Report - Roster");
  ASSERT_FALSE(dialogs.customRequests.empty());
  EXPECT_EQ(dialogs.customRequests.back().caption, "Custom Report - Roster");
}

TEST_F(ReportMenu, TeamResultsLayoutOfATotalsOnlyTournamentIsRefusedBeforeAnyDialog) {
  setActive(true);
  // With totals only there are no hole scores for a team results layout to work from, so the
  // refusal has to come before either kind of dialog is asked for.
  data.tournament().SetScoreEntryTotal(1);
  EXPECT_EQ(run("Teams.rr1"), ReportMenuOutcome::Refused);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "No hole-by-hole scores");
  EXPECT_EQ(prompter.messages[0].text, kNoHoleByHoleScores);
  EXPECT_TRUE(dialogs.customRequests.empty());
  EXPECT_TRUE(dialogs.optionRequests.empty());
}

TEST_F(ReportMenu, ACustomLayoutThatCannotBeLoadedEndsIdle) {
  setActive(true);
  // Ran means that the choice was dispatched, not that a report was drawn: the failed load shows
  // only in the message and in the blanked layout name.
  EXPECT_EQ(run("Gone.rt1"), ReportMenuOutcome::Ran);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kReportCannotLoad);
  EXPECT_EQ(platform::Trim(viewer.fields().layoutName), "");
  EXPECT_TRUE(viewer.controls().commandsEnabled);
}

TEST(StandardReportTable, EveryCodeOfTheShippedCatalogueReachesItsEntry) {
  const auto table = standardReports();
  ASSERT_EQ(table.size(), 42u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Entry i holds code S(i+1), so S1 is at index 0 and S14 at index 13. Inserting an entry in
    // the middle would shift every code after it.
    EXPECT_EQ(table[i].code, "S" + std::to_string(i + 1));
    EXPECT_TRUE(table[i].layout.starts_with(")")) << table[i].code;
  }
  const ReportCatalogue catalogue = parseReportCatalogue(shippedReportCatalogue());
  int codes = 0;
  for (const CatalogueGroup& group : catalogue.groups) {
    if (!group.isStandard()) continue;
    for (const CatalogueReport& report : group.reports) {
      // Headings sit in the same list as the reports but are not looked up, so the total of 42
      // counts reports alone.
      if (report.isHeading()) continue;
      ++codes;
      const StandardReport* entry = standardReport(report.code);
      ASSERT_NE(entry, nullptr) << report.code;
      EXPECT_EQ(entry->extension, group.extension) << report.code;
    }
  }
  EXPECT_EQ(codes, 42);
  // Comparing addresses shows that the lookup points into the table itself instead of handing out
  // a copy.
  EXPECT_EQ(standardReport("s14"), &table[13]);
  // The whole code has to match; a valid code with something after it finds nothing.
  EXPECT_EQ(standardReport("S14x"), nullptr);
}

}  // namespace
}  // namespace kr::reports::testing
