/*
 * Tests the step between picking a layout and drawing it, and the saving of the layout afterwards.
 * GetReportSetup reads the layout named in the viewer's fields, hands its filter to the options
 * dialog when one is wanted, collects the records that pass, sorts them in the sort grid and
 * numbers their positions. SaveReportState writes sort keys, filter and widths back. The sorter
 * and the scripted dialogs are shared by the fixture, so several tests change them between calls
 * to see what the report keeps for itself.
 */
#include <filesystem>
#include <set>

#include "ViewerFixture.h"
#include "model/TeamClass.h"

namespace kr::reports::testing {
namespace {

class ReportSetup : public ViewerFixture {
 protected:
  // Players in flights A and B with their round-1 gross totals; layout "Standings" sorted by
  // the given first key, then by gross.
  void flightField(int firstKey) {
    addPlayer("Ames", "B", 4);   // 72
    addPlayer("Baker", "A", 5);  // 90
    addPlayer("Cole", "A", 4);   // 72
    addPlayer("Dunn", "B", 5);   // 90
    addPlayer("Egan", "B", 3);   // 54
    LayoutSpec spec;
    spec.keys = {"LFName", "TFlight0", "TGrossTotal0", "Position"};
    spec.sortColumn = firstKey;
    spec.sortColumn2 = 3;
    writeLayout("Standings", ".rt", spec);
    // The fields, not the first argument of GetReportSetup, say which file is read and saved; that
    // argument serves as the caption of the dialog.
    viewer.fields().layoutName = "Standings";
    viewer.fields().layoutExtension = ".rt";
  }

  // Position i belongs to the i-th record in sorted order, counted from 1, not to the i-th player
  // added.
  std::vector<long> positions(long count) const {
    std::vector<long> list;
    for (long i = 1; i <= count; ++i) list.push_back(sorter.PositionNumber122446(i));
    return list;
  }

  std::vector<std::string> sortColumn(long col) {
    std::vector<std::string> texts;
    // Row 1 holds the headings, so the data starts at row 2. Column 0 can be read too and gives
    // the number of the team on the row.
    for (long row = 2; row <= viewer.SortGrid().MaxRows(); ++row) {
      texts.push_back(platform::Trim(viewer.SortGrid().Text(col, row)));
    }
    return texts;
  }
};

TEST_F(ReportSetup, PositionsRestartInEachFlightOnlyWhenSortedByFlight) {
  flightField(2);
  ASSERT_TRUE(viewer.GetReportSetup("Standings", "Player", false));
  EXPECT_EQ(sortColumn(1),
            (std::vector<std::string>{"Cole, Pat", "Baker, Pat", "Egan, Pat", "Ames, Pat", "Dunn, Pat"}));
  // Flight A has Cole on 72 and Baker on 90, hence 1, 2. Flight B has Egan on 54, Ames on 72 and
  // Dunn on 90, so the count starts again with 1, 2, 3.
  EXPECT_EQ(positions(5), (std::vector<long>{1, 2, 1, 2, 3}));

  LayoutSpec byGross;
  byGross.keys = {"LFName", "TFlight0", "TGrossTotal0", "Position"};
  byGross.sortColumn = 3;
  writeLayout("Standings", ".rt", byGross);
  ASSERT_TRUE(viewer.GetReportSetup("Standings", "Player", false));
  // Sorted by gross alone, the totals are 54, 72, 72, 90, 90. Equal totals share a position and
  // the next one skips ahead, which gives 1, 2, 2, 4, 4 across both flights.
  EXPECT_EQ(positions(5), (std::vector<long>{1, 2, 2, 4, 4}));
}

TEST_F(ReportSetup, TeamsWithoutAGrossTotalOnlyWhenAllTeamsAreAsked) {
  data.addPlayer("Ames", [](model::PlayerClass& p) {
    p.SetTourTeamOn(1, 1);
    p.SetTourTeamPositionIn(1, 1);
    model::testing::ScoringFixture::card(p, 1, 4);
  });
  data.addPlayer("Baker", [](model::PlayerClass& p) {
    p.SetTourTeamOn(3, 1);
    p.SetTourTeamPositionIn(1, 1);
    model::testing::ScoringFixture::card(p, 1, 5);
  });
  // Four teams exist but only 1 and 3 have a player with a card, so teams 2 and 4 have no gross
  // total.
  data.tournament().SetNumTeams(4);
  LayoutSpec spec;
  spec.type = "Team";
  spec.keys = {"TeamName", "TGrossTeamTotal0"};
  spec.sortColumn = 2;
  writeLayout("Teams", ".rt", spec);
  viewer.fields().layoutName = "Teams";
  viewer.fields().layoutExtension = ".rt";

  ASSERT_TRUE(viewer.GetReportSetup("Teams", "Team", false));
  EXPECT_EQ(sortColumn(0), (std::vector<std::string>{"1", "3"}));

  viewer.fields().includeAllTeams = true;
  ASSERT_TRUE(viewer.GetReportSetup("Teams", "Team", false));
  EXPECT_EQ(sortColumn(0).size(), 4u);
  // A team without scores counts as 0, so the two empty teams sort ahead of 72 and 90.
  EXPECT_EQ(sortColumn(2), (std::vector<std::string>{"0", "0", "72", "90"}));
}

TEST_F(ReportSetup, CancelLeavesTheLayoutFilesAsTheyWereAndOkRewritesThem) {
  flightField(2);
  // A layout is stored in two files, and cancelling must leave both exactly as they were.
  const std::string before1 = readFile("Standings.rt1"), before2 = readFile("Standings.rt2");
  dialogs.action = "Cancel";
  EXPECT_FALSE(viewer.GetReportSetup("Standings", "Player", true));
  EXPECT_EQ(readFile("Standings.rt1"), before1);
  EXPECT_EQ(readFile("Standings.rt2"), before2);
  ASSERT_EQ(dialogs.optionRequests.size(), 1u);
  EXPECT_EQ(dialogs.optionRequests[0].caption, "Standings");
  EXPECT_EQ(dialogs.optionRequests[0].reportType, "Player");

  dialogs.action = "OK";
  dialogs.filter.SetSetupFilterStr(2, "B");  // the layout's filters replace it before the dialog
  EXPECT_TRUE(viewer.GetReportSetup("Standings", "Player", true));
  EXPECT_NE(readFile("Standings.rt1"), before1);
  GridClass saved(data.context.dataFolder());
  ASSERT_GT(saved.LoadGridReport("Standings", ".rt"), 0);
  // The use count rises once, for the run that ended with OK; the cancelled run wrote nothing and
  // so added nothing.
  EXPECT_EQ(saved.NumTimesReportLoaded(), 6) << "one more use";
  EXPECT_EQ(saved.ColumnSorted(1), 2);
  EXPECT_EQ(saved.ColumnSorted(2), 3);
  // The layout's filters went to the filter before the dialog, and what it holds after came back.
  EXPECT_EQ(saved.FilteredHowStr(2), "All Flights");
}

// The grid sort is shared with the main window: a sheet sorted while the report is on screen
// changes neither the keys the report saves nor its next run.
TEST_F(ReportSetup, ASheetSortedMeanwhileLeavesTheReportItsOwnKeys) {
  // Gross is both the first and the second key here, so both saved keys must read 3.
  flightField(3);
  for (const bool withDialog : {false, true}) {
    SCOPED_TRACE(withDialog ? "with the options" : "without the options");
    ASSERT_TRUE(viewer.GetReportSetup("Standings", "Player", withDialog));
    platform::GridModel sheet(3, 3);
    for (long col = 1; col <= 3; ++col) sheet.SetText(col, 0, "Sheet column " + std::to_string(col));
    sheet.SetRowsFrozen(1);
    for (long col = 1; col <= 3; ++col) sheet.SetText(col, 1, "Sheet column " + std::to_string(col));
    sorter.SetGridToSort(&sheet);
    // This sorts another grid by columns 1 and 2 through the same sorter. Neither is the report's
    // key 3, so keys taken over from the sorter would show in the saved layout.
    ASSERT_TRUE(sorter.GridAutoSort(1, true, 2, true, 1, true));
    viewer.SaveReportState(true);
    GridClass saved(data.context.dataFolder());
    ASSERT_GT(saved.LoadGridReport("Standings", ".rt"), 0);
    EXPECT_EQ(saved.ColumnSorted(1), 3);
    EXPECT_EQ(saved.ColumnSorted(2), 3);
    ASSERT_TRUE(viewer.GetReportSetup("Standings", "Player", false));
    EXPECT_EQ(sortColumn(3), (std::vector<std::string>{"54", "72", "72", "90", "90"}));
  }
}

TEST_F(ReportSetup, FilterChosenInTheDialogIsStoredAndApplied) {
  flightField(2);
  struct PickFlightB : ScriptedDialogs {
    using ScriptedDialogs::ScriptedDialogs;
    std::string showReportOptions(const ReportOptionsRequest& request) override {
      // The filter is changed while the dialog is open, after the layout's own filter has been
      // loaded into it, so the choice is not overwritten. The base class then answers as usual.
      filter.SetSetupFilterStr(2, "B");
      return ScriptedDialogs::showReportOptions(request);
    }
  } picking(data.context);
  ReportViewerCore core(data.context, sorter, picking, progress);
  // This viewer is a new one with its own fields, so the layout has to be named again; flightField
  // filled in only the fixture's viewer.
  core.fields().layoutName = "Standings";
  core.fields().layoutExtension = ".rt";
  ASSERT_TRUE(core.GetReportSetup("Standings", "Player", true));
  // One heading row and the three players of flight B, Ames, Dunn and Egan, make four rows.
  EXPECT_EQ(core.SortGrid().MaxRows(), 4) << "three players of flight B";
  GridClass saved(data.context.dataFolder());
  ASSERT_GT(saved.LoadGridReport("Standings", ".rt"), 0);
  EXPECT_EQ(saved.FilteredHowStr(2), "B");
}

TEST_F(ReportSetup, BlankLayoutNameWritesNothing) {
  flightField(2);
  ASSERT_TRUE(viewer.GetReportSetup("Standings", "Player", false));
  const std::string before = readFile("Standings.rt1");
  // Counts the entries of the data folder, the empty braces being the end iterator. An unchanged
  // count shows that no file with a blank name was created, which comparing the known layout alone
  // would miss.
  const auto count = [this] {
    return std::distance(std::filesystem::directory_iterator(data.context.dataFolder()), {});
  };
  const auto files = count();
  for (const char* blank : {"", " "}) {
    viewer.fields().layoutName = blank;
    viewer.SaveReportState(true);
    EXPECT_EQ(count(), files) << "'" << blank << "'";
    EXPECT_EQ(readFile("Standings.rt1"), before);
  }
}

TEST_F(ReportSetup, TeamResultsStateIsOnlyItsColumnWidths) {
  dialogs.teamOptions.emplace(2);
  // A sort key is set beforehand so that the test can tell that saving the widths leaves it alone.
  dialogs.teamOptions->sortKeys[0] = {3, -1};
  viewer.fields().layoutName = "Club Teams";
  viewer.fields().layoutExtension = ".rr";
  platform::GridModel& body = viewer.BodyGrid();
  body.SetMaxCols(3);
  body.SetColWidth(1, 1440);
  body.SetColWidth(2, 2880);
  body.SetColWidth(3, 615);
  viewer.SaveReportState(false);
  // For a .rr layout the widths go into the team options, which are then saved once through the
  // dialogs; no .rr1 file is written by the ordinary route.
  EXPECT_EQ(dialogs.teamOptionSaves, 1);
  EXPECT_EQ(dialogs.teamOptions->columnwidth(1), 1440);
  EXPECT_EQ(dialogs.teamOptions->columnwidth(2), 2880);
  EXPECT_EQ(dialogs.teamOptions->columnwidth(3), 615);
  EXPECT_EQ(dialogs.teamOptions->ColumnSorted(1), 3);
  EXPECT_FALSE(std::filesystem::exists(data.context.dataFolder() / "Club Teams.rr1"));
}

TEST_F(ReportSetup, MissingLayoutGivesItsNoticeAndLeavesTheViewerIdle) {
  viewer.fields().layoutName = ")GrossScramble";
  viewer.fields().layoutExtension = ".rt";
  viewer.fields().reportTitle = "Gross Scramble";
  viewer.ClearReport();
  // ClearReport switches the commands off, so the failed set-up has to switch them on again or the
  // window would stay unusable.
  EXPECT_FALSE(viewer.controls().commandsEnabled);
  EXPECT_FALSE(viewer.GetReportSetup("Gross Scramble", "Team", true));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kReportMissing);
  EXPECT_EQ(prompter.messages[0].title, "Notice");
  EXPECT_TRUE(dialogs.optionRequests.empty());
  EXPECT_TRUE(viewer.controls().commandsEnabled);
  EXPECT_EQ(viewer.controls().caption, "Gross Scramble");
  EXPECT_FALSE(viewer.BodyGrid().ReDraw());
}

TEST_F(ReportSetup, NobodyPassingTheFilterEndsTheSetUp) {
  flightField(2);
  struct KeepFlightC : ScriptedDialogs {
    using ScriptedDialogs::ScriptedDialogs;
    // Answers OK without calling the base class, having chosen a flight that none of the five
    // players is in. The set-up must then fail with its own message even though the dialog was
    // accepted.
    std::string showReportOptions(const ReportOptionsRequest&) override {
      filter.SetSetupFilterStr(2, "C");
      return "OK";
    }
  } keeping(data.context);
  ReportViewerCore core(data.context, sorter, keeping, progress);
  core.fields().layoutName = "Standings";
  core.fields().layoutExtension = ".rt";
  EXPECT_FALSE(core.GetReportSetup("Standings", "Player", true));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kNoPlayersFound);
}

// Lists the players it was given, one of them past the end of the file.
class ListedPlayers : public RecordPlayerFilter {
 public:
  ListedPlayers(model::DataContext& context, std::vector<long> records)
      : RecordPlayerFilter(context), records_(std::move(records)) {}
  bool GetFilteredPlayers() override { return true; }
  long IncludeTotalNumberOfPlayers() const override { return static_cast<long>(records_.size()); }
  // Callers count from 1 while the vector counts from 0.
  long IncludePlayerRecordNumber(long i) const override { return records_[static_cast<std::size_t>(i - 1)]; }

 private:
  std::vector<long> records_;
};

TEST_F(ReportSetup, RecordThatCannotBeReadIsLeftOut) {
  flightField(3);
  // The file has five players, so record 9 cannot be read. It stands in the middle of the list to
  // show that record 3 after it is still taken.
  ListedPlayers listed(data.context, {1, 2, 9, 3});
  dialogs.replacement = &listed;
  ASSERT_TRUE(viewer.GetReportSetup("Standings", "Player", false));
  EXPECT_EQ(viewer.SortGrid().MaxRows(), 4);
  const auto names = sortColumn(1);
  // Three different names mean that the unreadable record did not repeat the player read just
  // before it.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u);
  // Records 1, 2 and 3 are Ames on 72, Baker on 90 and Cole on 72, which sort as 72, 72, 90 and
  // share first place.
  EXPECT_EQ(positions(3), (std::vector<long>{1, 1, 3}));

  // The drawn report reads the records again, so it is checked separately for the same three
  // players.
  ASSERT_TRUE(viewer.DisplayCustomReport("Standings", ".rt", false));
  viewer.FinishReportView(true);
  const auto built = column(1);
  EXPECT_EQ(built.size(), 3u);
  EXPECT_EQ(std::set<std::string>(built.begin(), built.end()).size(), 3u);
}

}  // namespace
}  // namespace kr::reports::testing
