// The built-in layouts the program ships and the reports that are nothing but one of them:
// the individual stroke and points reports and the registration and sign-up sheets.
#include <gtest/gtest.h>

#include <fstream>

#include "reports/standard/players/IndividualResults.h"
#include "reports/standard/viewer/LayoutKeys.h"
#include "reports/standard/players/RegistrationSheets.h"
#include "reports/standard/ReportMenu.h"
#include "reports/standard/viewer/RankedScores.h"
#include "model/ProgramClass.h"
#include "reports/standard/ShippedLayouts.h"
#include "reports/standard/ViewerFixture.h"

namespace kr::reports::testing {
namespace {

// Lays the shipped layout files down in the fixture's data folder, reads them back through
// GridClass and runs the reports that load them, then compares the columns, headers and messages
// left in the viewer. Control passes from installShippedLayouts to LoadGridReport or a report
// builder, and from there to the viewer's grids. The files have to be in the folder before a load:
// two fixtures install them in their constructors, while the tests on the bare files do it
// themselves, so that one of them can plant a file first. The ranking of score keys is checked
// apart, without a viewer.
class ShippedLayoutFiles : public ViewerFixture {
 protected:
  std::filesystem::path folder() { return data.context.dataFolder(); }
};

TEST_F(ShippedLayoutFiles, MissingFilesAreLaidDownAndRewrittenOnesKept) {
  const auto files = shippedLayoutFiles();
  // With an empty list the loop below would pass without checking a file.
  ASSERT_FALSE(files.empty());
  {
    // The user's last choices rewrote this one; its name differs in case only.
    std::ofstream rewritten(folder() / ")individualpointsgross.rt1", std::ios::binary);
    // The stream goes out of scope with this block, which flushes and closes the file before the
    // installer looks at the folder.
    rewritten << "rewritten";
  }
  EXPECT_TRUE(installShippedLayouts(folder()));
  for (const ShippedFile& file : files) {
    SCOPED_TRACE(std::string(file.name));
    EXPECT_TRUE(file.name.starts_with(")"));
    if (platform::EqualsText(file.name, ")IndividualPointsGross.rt1")) {
      // On a file system that tells case apart, a file under the shipped spelling would mean that
      // the installer had missed the rewritten one and laid a second copy beside it.
      EXPECT_FALSE(std::filesystem::exists(folder() / file.name));
      EXPECT_EQ(readFile(")individualpointsgross.rt1"), "rewritten");
    } else {
      EXPECT_EQ(readFile(std::string(file.name)), file.bytes);
    }
  }
  // A second start changes nothing.
  EXPECT_TRUE(installShippedLayouts(folder()));
  EXPECT_EQ(readFile(")individualpointsgross.rt1"), "rewritten");
}

// Every layout this viewer's reports load is shipped, reads with columns and is of the
// report type its builder hands to the set-up.
TEST_F(ShippedLayoutFiles, EachLoadsWithTheTypeItsBuilderUses) {
  installShippedLayouts(folder());
  struct Case {
    std::string name, extension, type;
  };
  // Extensions are given without the digit that ends the names on disk: ".rt" here, ".rt1" in the
  // folder.
  std::vector<Case> cases = {{std::string(kRegistrationSheetLayout), ".rt", "Player"},
                             {std::string(kSignUpSheetLayouts[0]), ".rm", "Players"},
                             {std::string(kSignUpSheetLayouts[1]), ".rm", "Players"},
                             {")TeamPairingSheet", ".rt", "Team"},
                             {")TeamPairingLabels", ".rt", "Team"},
                             {")CartSigns", ".rt", "Team"}};
  for (const IndividualReport& report : individualReports())
    cases.push_back({std::string(report.layout), ".rt", "Player"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new GridClass for each case keeps the columns of one layout from standing in for those of
    // the next.
    GridClass layout(folder());
    // The load returns the number of columns, so a result above zero means that the layout was
    // found and is not empty.
    EXPECT_GT(layout.LoadGridReport(c.name, c.extension), 0);
    EXPECT_EQ(layout.ReportType(), c.type);
    EXPECT_GE(layout.ColumnSorted(1), 1);
  }
}

// The columns the individual reports hide in nine-hole rounds are back-nine holes and nine
// totals; the ones always hidden exist; hole columns stand beside a name column for the par rows.
TEST_F(ShippedLayoutFiles, NineHoleRangesFallOnBackNineAndNineTotals) {
  installShippedLayouts(folder());
  for (const IndividualReport& report : individualReports()) {
    SCOPED_TRACE(std::string(report.layout));
    GridClass layout(folder());
    const int columns = layout.LoadGridReport(report.layout, ".rt");
    ASSERT_GT(columns, 0);
    for (const ColumnRange& range : report.hiddenInNineHoles) {
      // Both ends of a range belong to it, and columns count from 1.
      for (long col = range.first; col <= range.last; ++col) {
        const std::string key = layout.ColumnOrder(static_cast<int>(col));
        // The hole number is asked for after the key has proved to be a hole's. Hole 10 is the
        // first of the back nine, so a range that reached hole 9 would fail here.
        const bool backHole = isHoleKey(key) && holeOfKey(key) >= 10;
        EXPECT_TRUE(backHole || isFrontKey(key) || isBackKey(key)) << col << " " << key;
      }
    }
    // A range that starts past the last column would hide nothing, so its start is compared with
    // the column count.
    for (const ColumnRange& range : report.alwaysHidden) EXPECT_GE(columns, range.first);
    bool holes = false, name = false;
    for (int col = 1; col <= columns; ++col) {
      holes = holes || isHoleKey(layout.ColumnOrder(col));
      name = name || isNameKey(layout.ColumnOrder(col));
    }
    // This is an implication: a layout without hole columns passes with or without a name column.
    EXPECT_TRUE(!holes || name);
  }
}

TEST_F(ShippedLayoutFiles, TheSheetsHoldTheColumnOrderTheirOptionsName) {
  installShippedLayouts(folder());
  GridClass registration(folder());
  // The count is asserted, not just expected, because the loop below asks for columns 1 to 17 by
  // number.
  ASSERT_EQ(registration.LoadGridReport(kRegistrationSheetLayout, ".rt"), 17);
  const std::vector<std::string> registrationKeys = {
      "IDNum",         "LFName",   "TTourHandicap0", "TQuota0",     "TTeamNumber0",  "TFlight0",
      "TGroupNumber0", "TTee0",    "TTeeTime0",      "TStartHole0", "TReportFlags0", "TCart0",
      "TMiscT1X",      "TMiscT2X", "TMiscT3X",       "TMiscT4X",    "TMiscT5X"};
  for (int col = 1; col <= 17; ++col) EXPECT_EQ(registration.ColumnOrder(col), registrationKeys[col - 1]) << col;

  const std::vector<std::string> signUpKeys = {"BlankColumn1", "IDNum", "LFName",
                                               "RHandicap",    "RCart", "RPreferredTime"};
  for (int perLine = 1; perLine <= 2; ++perLine) {
    SCOPED_TRACE(perLine);
    GridClass signUp(folder());
    ASSERT_EQ(signUp.LoadGridReport(kSignUpSheetLayouts[perLine - 1], ".rm"), 12 * perLine);
    EXPECT_EQ(signUp.ReportGolferPerRow(), perLine);
    // One golfer takes 12 columns: six fixed ones, five custom fields and a closing line. With two
    // to a line the second golfer's stand at 13 to 24, in the same order.
    for (int offset = 0; offset < 12 * perLine; offset += 12) {
      for (int col = 1; col <= 6; ++col) EXPECT_EQ(signUp.ColumnOrder(offset + col), signUpKeys[col - 1]);
      for (int col = 7; col <= 11; ++col) {
        // ColumnOrder gives the key at a position and Find the column under that key; the null
        // check has to come before the heading is read.
        const GridColumnClass* column = signUp.GridColProp().GridColumns.Find(signUp.ColumnOrder(offset + col));
        ASSERT_NE(column, nullptr);
        // The heading is a placeholder numbered from 1, so column 7 holds field 1 and column 11
        // field 5. The second golfer's columns 19 to 23 repeat the same five numbers.
        EXPECT_EQ(column->ColumnHeaderName, "<MISCFIELDNAME" + std::to_string(col - 6) + ">");
      }
      EXPECT_EQ(signUp.ColumnOrder(offset + 12), "Verticallines1");
    }
  }
}

TEST(RankedRounds, ScoreColumnsRankTheirRoundAndTotalsEveryRoundSoFar) {
  struct Case {
    const char* key;
    std::optional<RankedRounds> rounds;  // with round 3 active
  };
  // The digit at the end of a T key picks the round: 0 stands for the active one, here 3, while
  // TNetTotal2 keeps to round 2. The X totals run from round 1 to the active round. Keys that give
  // no ranked score, such as handicaps, flights and total putts, yield no rounds.
  const Case cases[] = {
      {"TGrossTotal0", RankedRounds{3, 3}},
      {"TNetTotal2", RankedRounds{2, 2}},
      {"TieBreakUSGAGross0", RankedRounds{3, 3}},
      {"TPointsTotalNet1", RankedRounds{1, 1}},
      {"TQuotaResults0", RankedRounds{3, 3}},
      {"XTotalGross", RankedRounds{1, 3}},
      {"XTotalNetPoints", RankedRounds{1, 3}},
      {"TGrossHandicap0", std::nullopt},
      {"TFlight0", std::nullopt},
      {"LFName", std::nullopt},
      {"XTotalPutts", std::nullopt},
      {"TTeeTime0", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<RankedRounds> got = rankedRoundsOf(c.key, 3);
    // Once both sides agree on having a value, testing got alone is enough to read c.rounds as
    // well.
    ASSERT_EQ(got.has_value(), c.rounds.has_value()) << c.key;
    if (got) {
      EXPECT_EQ(std::pair(got->first, got->last), std::pair(c.rounds->first, c.rounds->last)) << c.key;
    }
  }
}

// Installs the layouts before a report can ask for them and enters two players of one flight,
// whose scores of 4 and 5 put Able ahead of Baker in the reports run here.
class IndividualResultsTest : public ViewerFixture {
 protected:
  IndividualResultsTest() {
    installShippedLayouts(data.context.dataFolder());
    addPlayer("Able", "A", 4);
    addPlayer("Baker", "A", 5);
  }
  // Column numbers from 1 up; column 0 is left out of the list.
  std::vector<long> hiddenColumns() {
    std::vector<long> hidden;
    for (long col = 1; col <= viewer.BodyGrid().MaxCols(); ++col)
      if (viewer.BodyGrid().ColHidden(col)) hidden.push_back(col);
    return hidden;
  }
  // Takes the bare report number and calls the report directly, without the menu that a choice
  // such as "S14" goes through.
  void run(int code) {
    ReportRun reportRun{viewer, data.context};
    IndividualResultsReport(reportRun, code);
  }
};

TEST_F(IndividualResultsTest, ColumnsHiddenByRoundType) {
  struct Case {
    int code;
    int roundType;
    std::vector<long> hidden;
  };
  // A nine-hole row is the eighteen-hole row of the same report plus the nine-hole columns: report
  // 14 hides column 25 either way and adds 13 to 23, report 17 adds 4 and 5.
  const std::vector<Case> cases = {
      {21, 18, {}},
      {21, 9, {5, 6, 10, 11}},
      {19, 9, {4, 5}},
      {14, 18, {25}},
      {14, 9, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25}},
      {17, 18, {8, 9, 10, 11, 14}},  // rounds 2 to 5 are not played yet
      {17, 9, {4, 5, 8, 9, 10, 11, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " in " + std::to_string(c.roundType));
    // The cases share one viewer, so hidden columns must also come back. Report 17 at eighteen
    // holes follows report 14 at nine, which had hidden column 13.
    data.tournament().SetRoundType(c.roundType);
    run(c.code);
    EXPECT_EQ(hiddenColumns(), c.hidden);
    EXPECT_TRUE(viewer.controls().caption.starts_with(")"));
    EXPECT_TRUE(viewer.fields().linkedColumnWidths);
    EXPECT_EQ(column(2).size(), 2u);
  }
}

TEST_F(IndividualResultsTest, EachHeaderNamesTheTournamentTheReportAndTheRound) {
  data.tournament().SetName("Spring Open");
  data.tournament().SetNumRounds(3);
  data.tournament().SetActiveRound(2);
  for (const IndividualReport& report : individualReports()) {
    SCOPED_TRACE(report.layout);
    run(report.code);
    const platform::GridModel& header = viewer.HeaderGrid();
    EXPECT_EQ(header.Text(2, 1), "Spring Open");
    EXPECT_TRUE(header.Text(2, 2).starts_with("Individual ")) << header.Text(2, 2);
    // Compared as a prefix, since the test does not fix the text that follows "on ".
    EXPECT_TRUE(header.Text(2, 3).starts_with("Round #2 on ")) << header.Text(2, 3);
  }
}

TEST_F(IndividualResultsTest, APlayerWithoutAScoreComesLastWithoutAPosition) {
  addPlayer("Cole", "A", 0);  // withdrew: no card
  data.context.program().SetActiveTournament(1);
  struct Case {
    std::string code;
    long nameCol;
    std::vector<std::string> positions;
  };
  const Case cases[] = {{"S14", 2, {"1", "2", ""}}, {"S15", 2, {"1", "2", ""}}, {"S16", 2, {"1", "2", ""}},
                        {"S17", 2, {"1", "2", ""}}, {"S18", 2, {"1", "2", ""}}, {"S38", 3, {"1", "2", ""}},
                        {"S39", 3, {"1", "2", ""}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ReportRun reportRun{viewer, data.context};
    runReportChoice(reportRun, c.code);
    std::vector<std::string> names = column(c.nameCol), positions = column(1);
    // Resizing drops what follows the three players and pads a shorter column with empty texts, so
    // that both lists compare at the same length. A missing player still fails on the names.
    names.resize(3);
    positions.resize(3);
    EXPECT_EQ(names, (std::vector<std::string>{"Able, Pat", "Baker, Pat", "Cole, Pat"}));
    EXPECT_EQ(positions, c.positions);
  }
}

TEST_F(IndividualResultsTest, NineHoleColumnsStayHiddenAfterTheNarrowColumnsAreWidened) {
  data.tournament().SetRoundType(9);
  GridClass layout(data.context.dataFolder());
  ASSERT_GT(layout.LoadGridReport(")IndividualPointsGross", ".rt"), 0);
  // Saved narrow, so the widening reaches them.
  for (const char* key : {"TPointsFront0", "TPointsBack0"}) layout.GridColProp().GridColumns.Find(key)->Width = 20;
  // The narrow widths must be on disk before the run, because the report loads the layout from the
  // folder.
  ASSERT_TRUE(layout.SaveGridReport(")IndividualPointsGross", ".rt"));
  run(19);
  // Columns 4 and 5 are the two that report 19 hides in a nine-hole round; a widening that also
  // showed what it widened would bring them back.
  EXPECT_TRUE(viewer.BodyGrid().ColHidden(4));
  EXPECT_TRUE(viewer.BodyGrid().ColHidden(5));
}

TEST_F(IndividualResultsTest, AMissingBuiltInLayoutLeavesTheViewerIdle) {
  // Removed after the constructor has installed it, so the run finds a folder that lacks this one
  // file.
  std::filesystem::remove(data.context.dataFolder() / ")IndividualStrokeDetailNet1.rt1");
  run(15);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kReportCannotLoad);
  // A failed load must leave no layout name behind and must give the commands back, or the viewer
  // would seem to be busy with a report.
  EXPECT_EQ(platform::Trim(viewer.fields().layoutName), "");
  EXPECT_TRUE(viewer.controls().commandsEnabled);
}

// Two players in different flights make the flight column tell its rows apart. The single
// ReportRun refers to the viewer and data of the base fixture, which exist before it.
class RegistrationSheetsTest : public ViewerFixture {
 protected:
  RegistrationSheetsTest() {
    installShippedLayouts(data.context.dataFolder());
    addPlayer("Able", "A");
    addPlayer("Baker", "B");
  }
  // Sets boxes 1 to count of a panel, named in the form "T8Check(1)". It overwrites them, so
  // single boxes have to be set after this call.
  void checkAll(const char* panel, int count, bool on) {
    for (int box = 1; box <= count; ++box)
      dialogs.options.setNumber(std::string(panel) + "Check(" + std::to_string(box) + ")", on ? 1 : 0);
  }
  std::vector<long> shownColumns() {
    std::vector<long> shown;
    for (long col = 1; col <= viewer.BodyGrid().MaxCols(); ++col)
      if (!viewer.BodyGrid().ColHidden(col)) shown.push_back(col);
    return shown;
  }
  ReportRun reportRun{viewer, data.context};
};

TEST_F(RegistrationSheetsTest, SignUpSheetWithEveryOptionClearedShowsPlayAndTheName) {
  checkAll("T8", 9, false);
  BuildSignUpSheet(reportRun, 2);
  EXPECT_EQ(dialogs.panel, kSignUpPanel);
  EXPECT_EQ(viewer.controls().caption, "Sign Up Sheet");
  // The nine boxes govern columns 2 and 4 to 11. What stays is the blank column, the name and the
  // closing line, at 1, 3 and 12, and again 12 further on for the second golfer.
  EXPECT_EQ(shownColumns(), (std::vector<long>{1, 3, 12, 13, 15, 24}));
  // The line between the two golfers is wider than the one that ends the row.
  EXPECT_EQ(viewer.BodyGrid().ColWidth(12), 50);
  EXPECT_EQ(viewer.BodyGrid().ColWidth(24), 8);
  ASSERT_FALSE(dialogs.optionRequests.empty());
  EXPECT_EQ(dialogs.optionRequests.back().reportType, "Players");
}

// The widening of narrow columns passes over a line spacer without a heading, so such a column
// saved at zero width is still zero wide when its option shows it.
TEST_F(RegistrationSheetsTest, ACheckedSignUpColumnSavedAtZeroWidthIsShownWide) {
  GridClass layout(data.context.dataFolder());
  ASSERT_GT(layout.LoadGridReport(kSignUpSheetLayouts[0], ".rm"), 0);
  // Column 11 is the fifth custom field, the one that the ninth box shows.
  GridColumnClass* fifthField = layout.GridColProp().GridColumns.Find(layout.ColumnOrder(11));
  fifthField->Width = 0;
  fifthField->ColumnHeaderName.clear();
  ASSERT_TRUE(layout.SaveGridReport(kSignUpSheetLayouts[0], ".rm"));
  checkAll("T8", 9, false);
  dialogs.options.setNumber("T8Check(9)", 1);
  BuildSignUpSheet(reportRun, 1);
  EXPECT_EQ(shownColumns(), (std::vector<long>{1, 3, 11, 12}));
  // Unhiding a column of zero width would still leave nothing to see, so the builder has to give
  // it a width too.
  EXPECT_EQ(viewer.BodyGrid().ColWidth(11), 500);
}

TEST_F(RegistrationSheetsTest, RegistrationColumnsFollowTheirCheckBoxes) {
  checkAll("T9", 16, false);
  dialogs.options.setNumber("T9Check(1)", 1);   // ID#, column 1
  dialogs.options.setNumber("T9Check(5)", 1);   // flight, column 6
  dialogs.options.setNumber("T9Check(16)", 1);  // the fifth custom field, column 17
  BuildRegistrationSheet(reportRun);
  EXPECT_EQ(dialogs.panel, kRegistrationPanel);
  EXPECT_EQ(viewer.controls().caption, "Registration Sheet");
  // The name in column 2 has no box and stays. Box 1 is column 1, and from box 2 on the column is
  // one higher than the box, so 5 gives 6 and 16 gives 17.
  EXPECT_EQ(shownColumns(), (std::vector<long>{1, 2, 6, 17}));
  EXPECT_EQ(column(6), (std::vector<std::string>{"A", "B"}));
}

TEST_F(RegistrationSheetsTest, CancelledOptionsLeaveTheViewerAsItWas) {
  viewer.fields().reportTitle = "Earlier";
  dialogs.action = "Cancel";
  BuildRegistrationSheet(reportRun);
  EXPECT_EQ(viewer.controls().caption, "");
  // A grid still without columns shows that the builder turned back before it loaded the layout.
  EXPECT_EQ(viewer.BodyGrid().MaxCols(), 0);
}

}  // namespace
}  // namespace kr::reports::testing
