/*
 * Saves and loads the two kinds of files GridClass keeps: views, held in one file, and report
 * layouts, split over two. The name on disk is the given name plus the extension plus the number
 * of the part. Round trips check that every setting set here returns, and comparisons of exact
 * bytes hold the format still, so that files written earlier load and save unchanged. Other tests
 * write damaged files by hand and expect a load to report 0 columns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/grid/GridModel.h"
#include "shared/CommaFile.h"
#include "reports/GridClass.h"
#include "reports/ScreenWidth.h"

namespace kr::reports {
namespace {

class GridClassFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name goes into the folder name, so tests running side by side do not share
    // files.
    folder = std::filesystem::temp_directory_path() /
             ("kr_gridclass_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that was stopped midway may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Binary mode keeps "\r\n" as it is on disk. A file that cannot be opened reads as an empty
  // string.
  std::string read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  void write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary and closes at the end of this statement, so the bytes are on disk
    // before the next load.
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }

  // A tournament view: the name, gross score of the active round and the total net.
  GridClass tournamentView(int firstColumn) const {
    GridClass view(folder);
    view.SetListType("Player");
    // Has to come before Find below, which looks the key up in the catalogue filled here.
    view.GridColProp().AssignColumnProperties("Player", false);
    view.SetListNumberofColsFrozen(1);
    view.SetNumTimesListLoaded(3);
    const char* keys[] = {"LFName", "TGrossTotal0", "XTotalNet"};
    // With firstColumn 2 the first column stays without a key, and the view holds "", LFName,
    // TGrossTotal0, XTotalNet.
    for (int i = 0; i < 3; ++i) view.SetColumnOrder(firstColumn + i, keys[i]);
    view.GridColProp().GridColumns.Find("LFName")->Width = 2400;
    return view;
  }

  std::filesystem::path folder;
};

// Setting a key also cuts the list off after it. Setting column 3 first gives three columns with 1
// and 2 blank; setting column 1 afterwards leaves one column. Code that builds a view must
// therefore set its columns in rising order.
TEST_F(GridClassFiles, ColumnOrderKeepsTheKeysBeforeTheOneSet) {
  GridClass view(folder);
  view.SetColumnOrder(3, "IDNum");
  EXPECT_EQ(view.ColumnCount(), 3);
  EXPECT_EQ(view.ColumnOrder(1), "");
  view.SetColumnOrder(1, "LFName");
  EXPECT_EQ(view.ColumnCount(), 1);
  EXPECT_EQ(view.ColumnOrder(1), "LFName");
  EXPECT_EQ(view.ColumnOrder(2), "");
  // Numbers outside the list give an empty key and no error.
  EXPECT_EQ(view.ColumnOrder(0), "");
}

TEST_F(GridClassFiles, ViewFileLayout) {
  GridClass view = tournamentView(1);
  view.GridColProp().GridColumns.Find("XTotalNet")->ColumnHeaderName = "Net<L>Total";
  // The blanks around the name are dropped, so the file is Results.lt1.
  ASSERT_TRUE(view.SaveGridList("  Results  ", ".lt"));
  const std::string text = read("Results.lt1");
  // The first line holds the number of columns, the frozen columns and the times loaded.
  std::string expected = "3,1,3\r\n\"Player\",0,0\r\n";
  // The line with the list type is followed by 19 blank ones, and the columns come only after
  // them, so a reader has to step over these.
  for (int i = 0; i < 19; ++i) expected += "\"\",0,0\r\n";
  expected +=
      "\"LFName\",2400,\"Name\"\r\n\"TGrossTotal0\",500,\"Gross Score\"\r\n\"XTotalNet\",500,\"Net<L>Total\"\r\n";
  EXPECT_EQ(text, expected);
}

TEST_F(GridClassFiles, ViewRoundTripWithFirstColumnTwo) {
  GridClass saved = tournamentView(2);
  // The quotes have to survive, while the line break is written as one space: a record must stay
  // on one line.
  saved.GridColProp().GridColumns.Find("TGrossTotal0")->ColumnHeaderName = "He said \"go\"\r\nnow";
  ASSERT_TRUE(saved.SaveGridList("Sheet", ".lt", nullptr, 2));
  // The view has four columns but the file counts three, because those before the first column are
  // not stored.
  EXPECT_EQ(read("Sheet.lt1").substr(0, 7), "3,1,3\r\n");

  GridClass loaded(folder);
  // The result is the number of the last column, 2 + 3 - 1 = 4, and not the count in the file.
  // Saving and loading must name the same first column.
  EXPECT_EQ(loaded.LoadGridList("Sheet", ".lt", nullptr, 2), 4);
  EXPECT_EQ(loaded.ColumnCount(), 4);
  EXPECT_EQ(loaded.ColumnOrder(1), "");
  EXPECT_EQ(loaded.ColumnOrder(2), "LFName");
  EXPECT_EQ(loaded.ColumnOrder(4), "XTotalNet");
  EXPECT_EQ(loaded.ListType(), "Player");
  EXPECT_EQ(loaded.ListNumberofColsFrozen(), 1);
  // Loading without a grid does not count as a use, so the number stays at 3.
  EXPECT_EQ(loaded.NumTimesListLoaded(), 3);
  EXPECT_EQ(loaded.GridColProp().GridColumns.Find("LFName")->Width, 2400);
  EXPECT_EQ(loaded.GridColProp().GridColumns.Find("TGrossTotal0")->ColumnHeaderName, "He said \"go\" now");
}

TEST_F(GridClassFiles, LoadingAViewWithAGridFormatsItAndCountsAUse) {
  GridClass saved = tournamentView(2);
  ASSERT_TRUE(saved.SaveGridList("Sheet", ".lt", nullptr, 2));
  GridClass loaded(folder);
  platform::GridModel grid(9, 30);
  ASSERT_EQ(loaded.LoadGridList("Sheet", ".lt", &grid, 2), 4);
  EXPECT_EQ(grid.MaxCols(), 4);
  // Formatting sets the grid to the view's size and drops its 30 old rows.
  EXPECT_EQ(grid.MaxRows(), 0);
  EXPECT_EQ(grid.ColsFrozen(), 1);
  EXPECT_EQ(grid.Text(2, 0), "Name");
  EXPECT_EQ(grid.Text(3, 0), "Gross Score");
  EXPECT_EQ(grid.ColWidth(2), 2400);
  EXPECT_EQ(grid.ColItemData(3), 2);
  // Loading into a grid counts as a use: 3 in the file becomes 4 in the object.
  EXPECT_EQ(loaded.NumTimesListLoaded(), 4);
}

TEST_F(GridClassFiles, ViewWidthsFromTheGrid) {
  GridClass view = tournamentView(1);
  platform::GridModel grid(3, 0);
  grid.SetColWidth(1, 60);  // too narrow: saved as 125
  grid.SetColWidth(2, 1800);
  // A hidden column's width in the grid says nothing about the width to show it with, so the 9000
  // below must not reach the file.
  grid.SetColHidden(3, true);  // hidden: keeps the catalogue width
  grid.SetColWidth(3, 9000);
  ASSERT_TRUE(view.SaveGridList("W", ".lt", &grid));
  GridClass loaded(folder);
  ASSERT_EQ(loaded.LoadGridList("W", ".lt"), 3);
  EXPECT_EQ(loaded.GridColProp().GridColumns.Find("LFName")->Width, 125);
  EXPECT_EQ(loaded.GridColProp().GridColumns.Find("TGrossTotal0")->Width, 1800);
  EXPECT_EQ(loaded.GridColProp().GridColumns.Find("XTotalNet")->Width, 500);

  // A column of width 0 is one the view leaves out, and stays so (it came back 125 wide).
  grid.SetColWidth(1, 0);
  ASSERT_TRUE(view.SaveGridList("W", ".lt", &grid));
  // The same object loads a second time, so the 0 has to replace the 125 it holds from the load
  // before.
  ASSERT_EQ(loaded.LoadGridList("W", ".lt"), 3);
  EXPECT_EQ(loaded.GridColProp().GridColumns.Find("LFName")->Width, 0);
}

TEST_F(GridClassFiles, StoredWidthIsCutToTheScreen) {
  std::string file = "1,0,0\r\n\"Players\",0,0\r\n";
  for (int i = 0; i < 19; ++i) file += "\"\",0,0\r\n";
  // The key is in small letters here but has to be found as IDNum.
  file += "\"idnum\",30000,\"ID\"\r\n";
  write("Big.lm1", file);
  setScreenWidthTwips(19200);
  GridClass view(folder);
  EXPECT_EQ(view.LoadGridList("big", ".lm"), 1);  // found without regard to case
  // The widest column allowed is the screen less 400, here 18800, so the stored 30000 is cut to
  // that.
  EXPECT_EQ(view.GridColProp().GridColumns.Find("IDNum")->Width, 19200 - 400);
  // The screen width is shared by the whole program, so it is set back to 1920 * 15 = 28800 for
  // the tests that follow.
  setScreenWidthTwips(1920 * 15);
}

TEST_F(GridClassFiles, DamagedViewsLoadAsNoColumns) {
  std::string head = "1,0,0\r\n\"Players\",0,0\r\n";
  for (int i = 0; i < 19; ++i) head += "\"\",0,0\r\n";
  // Each case breaks at a different point: a key the catalogue lacks, a column line that never
  // comes, a width that is no number, no content at all, and a count below zero.
  const std::pair<const char*, std::string> cases[] = {
      {"unknown key", head + "\"NoSuchKey\",500,\"X\"\r\n"},    {"short file", head},
      {"unreadable width", head + "\"IDNum\",wide,\"ID\"\r\n"}, {"empty file", ""},
      {"negative count", "-1,0,0\r\n\"Players\",0,0\r\n"},
  };
  for (const auto& [what, bytes] : cases) {
    write("Bad.lm1", bytes);
    GridClass view(folder);
    // The empty file names no list type, so the one set here is all the catalogue can be rebuilt
    // from.
    view.SetListType("Players");
    EXPECT_EQ(view.LoadGridList("Bad", ".lm"), 0) << what;
    EXPECT_EQ(view.GridColProp().GridColumns.Count(), 51u) << what;  // rebuilt for the list type
  }
  GridClass view(folder);
  // A missing file gives 0 just as a damaged one does, so the result alone does not tell them
  // apart.
  EXPECT_EQ(view.LoadGridList("Missing", ".lm"), 0);
}

TEST_F(GridClassFiles, NamesThatLeaveTheDataFolderAreRefused) {
  GridClass view = tournamentView(1);
  // The backslash is refused as well, although some systems allow it in a file name. A name of
  // blanks alone is empty once trimmed.
  for (const char* name : {"../escape", "a/b", "a\\b", "", "   "}) {
    EXPECT_FALSE(view.SaveGridList(name, ".lt")) << name;
    EXPECT_EQ(view.LoadGridList(name, ".lt"), 0) << name;
    EXPECT_FALSE(view.SaveGridReport(name, ".rt")) << name;
  }
  // "../escape" would have put its file beside the test folder, where TearDown does not clean up.
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.lt1"));
}

// A two-golfer layout over the tournament catalogue with every stored setting changed.
GridClass sampleLayout(const std::filesystem::path& folder) {
  GridClass layout(folder);
  layout.SetReportType("Player");
  layout.GridColProp().AssignColumnProperties("Player", true);
  // Ten keys make two blocks of five, one for each golfer in a row. Position appears twice in each
  // block to test repeated keys.
  const char* keys[] = {"Position", "LFName", "Position", "TGrossTotal0", "Verticallines1",
                        "Position", "LFName", "Position", "TGrossTotal0", "Verticallines1"};
  for (int i = 0; i < 10; ++i) layout.SetColumnOrder(i + 1, keys[i]);
  layout.SetReportGolferPerRow(2);
  // Needs the column order and the golfers per row set above, since the length of a block is 10 /
  // 2 = 5.
  layout.NumberColumnsInBlocks();
  layout.SetNumTimesReportLoaded(5);
  layout.SetReportColumnHeaderFont("Arial");
  layout.SetReportColumnHeaderFontSize(10);
  layout.SetReportColumnHeaderFontStyle(3);
  layout.SetReportColumnHeaderRowHeight(600);
  layout.SetReportBodyFont("Times New Roman");
  layout.SetReportBodyFontSize(9);
  layout.SetReportBodyFontStyle(2);
  layout.SetReportBodyRowHeight(270);
  layout.SetReportShowHGrid(true);
  layout.SetReportShowVGrid(false);
  layout.SetReportSeparatorLine(5);
  layout.SetReportSeparatorLineColor(2);
  for (int i = 1; i <= 3; ++i) {
    // Every setting gets a value unlike its neighbours', so fields written or read in the wrong
    // order show up.
    layout.SetColumnSorted(i, static_cast<std::int16_t>(i + 3));
    layout.SetColumnSortedHow(i, i == 2 ? 0 : -1);
  }
  for (int i = 1; i <= 12; ++i) {
    layout.SetFilteredHowStr(i, "f" + std::to_string(i));
    layout.SetFilteredHowInt(i, static_cast<std::int16_t>(i * 10));
  }
  layout.SetReportTitleFont("Arial Black");
  layout.SetReportTitleFontSize(14);
  layout.SetReportTitleFontStyle(1);
  layout.SetReportTitle(1, "Club \"Open\", 2024");
  layout.SetReportTitle(2, "Round 1\r\nResults");
  layout.SetReportTitle(3, "\"");
  layout.Setreportnum("R12");
  // True for items 3, 6 and so on up to 18, a pattern in which a shift by one place would be
  // noticed.
  for (int i = 1; i <= 20; ++i) layout.SetReportHeaderItem(i, i % 3 == 0);
  layout.GridColProp().GridColumns.Find("LFName")->ColumnHeaderName = "Player's \"nick\"";
  layout.GridColProp().GridColumns.Find("LFName")->Width = 2000;
  return layout;
}

TEST_F(GridClassFiles, ColumnNumbersInGolferBlocks) {
  GridClass layout = sampleLayout(folder);
  const auto& columns = layout.GridColProp().GridColumns;
  // A key takes the number of its first place in the block: Position stands at 1 and 3 and gets 1.
  // The second golfer's block repeats the same numbers and changes nothing.
  EXPECT_EQ(columns.Find("Position")->ColumnNumber, "1");  // repeated within the block
  EXPECT_EQ(columns.Find("LFName")->ColumnNumber, "2");
  EXPECT_EQ(columns.Find("TGrossTotal0")->ColumnNumber, "4");
  EXPECT_EQ(columns.Find("Verticallines1")->ColumnNumber, "5");
}

TEST_F(GridClassFiles, LayoutRoundTrip) {
  GridClass saved = sampleLayout(folder);
  ASSERT_TRUE(saved.SaveGridReport("My Layout", ".rt"));

  const std::string part1 = read("My Layout.rt1");
  // Checks the start of the first file: counts, the two fonts, the grid lines, then five sort
  // lines. Only the first three of those carry settings; the last two are fillers holding their
  // own number.
  EXPECT_EQ(part1.substr(0, part1.find("\"f1\"")),
            "10,2,5\r\n\"Arial\",10,3,600\r\n\"Times New Roman\",9,2,270\r\n#TRUE#,#FALSE#,5,2\r\n"
            "\"Player\",4,-1\r\n\"\",5,0\r\n\"\",6,-1\r\n\"\",1,1\r\n\"\",2,2\r\n");
  // The last of the 38 filler lines must stand directly before the first column.
  EXPECT_NE(part1.find("\"\",38,0\r\n\"Position\",\"1\",500,\"Pos\"\r\n\"LFName\",\"2\",2000,"), std::string::npos);
  const std::string part2 = read("My Layout.rt2");
  // Quotes inside a text are doubled, so the title that is a single quote is written as four: one
  // to open, two for the quote, one to close.
  EXPECT_EQ(
      part2.substr(0, part2.find("#FALSE#")),
      "\"Arial Black\",14,1\r\n\"Club \"\"Open\"\", 2024\",\"Round 1 Results\",\"\"\"\",\"\",\"\"\r\n\"R12\"\r\n");

  GridClass loaded(folder);
  ASSERT_EQ(loaded.LoadGridReport("My Layout", ".rt"), 10);
  EXPECT_EQ(loaded.ReportType(), "Player");
  EXPECT_EQ(loaded.ReportGolferPerRow(), 2);
  EXPECT_EQ(loaded.NumTimesReportLoaded(), 5);
  EXPECT_EQ(loaded.ReportColumnHeaderFont(), "Arial");
  EXPECT_EQ(loaded.ReportColumnHeaderFontSize(), 10);
  EXPECT_EQ(loaded.ReportColumnHeaderFontStyle(), 3);
  EXPECT_EQ(loaded.ReportColumnHeaderRowHeight(), 600);
  EXPECT_EQ(loaded.ReportBodyFont(), "Times New Roman");
  EXPECT_EQ(loaded.ReportBodyFontSize(), 9);
  EXPECT_EQ(loaded.ReportBodyFontStyle(), 2);
  EXPECT_EQ(loaded.ReportBodyRowHeight(), 270);
  EXPECT_TRUE(loaded.ReportShowHGrid());
  EXPECT_FALSE(loaded.ReportShowVGrid());
  EXPECT_EQ(loaded.ReportSeparatorLine(), 5);
  EXPECT_EQ(loaded.ReportSeparatorLineColor(), 2);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(loaded.ColumnSorted(i), i + 3);
    EXPECT_EQ(loaded.ColumnSortedHow(i), i == 2 ? 0 : -1);
  }
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(loaded.FilteredHowStr(i), "f" + std::to_string(i));
    EXPECT_EQ(loaded.FilteredHowInt(i), i * 10);
  }
  EXPECT_EQ(loaded.ReportTitleFont(), "Arial Black");
  EXPECT_EQ(loaded.ReportTitleFontSize(), 14);
  EXPECT_EQ(loaded.ReportTitleFontStyle(), 1);
  EXPECT_EQ(loaded.ReportTitle(1), "Club \"Open\", 2024");
  // The line break was turned into a space on saving and does not come back.
  EXPECT_EQ(loaded.ReportTitle(2), "Round 1 Results");
  EXPECT_EQ(loaded.ReportTitle(3), "\"");
  EXPECT_EQ(loaded.reportnum(), "R12");
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(loaded.ReportHeaderItem(i), i % 3 == 0) << i;
  // The repeated keys must return in their places too, although the catalogue holds each
  // definition once.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(loaded.ColumnOrder(i), saved.ColumnOrder(i));
  const auto& columns = loaded.GridColProp().GridColumns;
  // The whole catalogue is there after loading, not just the few columns the layout uses.
  EXPECT_EQ(columns.Count(), 832u);
  EXPECT_EQ(columns.Find("LFName")->ColumnHeaderName, "Player's \"nick\"");
  EXPECT_EQ(columns.Find("LFName")->Width, 2000);
  EXPECT_EQ(columns.Find("TGrossTotal0")->ColumnNumber, "4");

  // Saving what was loaded gives the same files.
  ASSERT_TRUE(loaded.SaveGridReport("Copy", ".rt"));
  // Equal bytes also show that loading without a grid left the count of uses at 5.
  EXPECT_EQ(read("Copy.rt1"), part1);
  EXPECT_EQ(read("Copy.rt2"), part2);
}

TEST_F(GridClassFiles, LayoutWidthsFromTheGrid) {
  GridClass saved = sampleLayout(folder);
  platform::GridModel grid(10, 0);
  // Gives the columns widths from 701 to 710, so a saved width tells which grid column it came
  // from.
  for (long col = 1; col <= 10; ++col) grid.SetColWidth(col, 700 + col);
  grid.SetColWidth(2, 60);     // no lower bound for layouts
  grid.SetColHidden(4, true);  // hidden: keeps the definition's width
  grid.SetColWidth(4, 9000);
  ASSERT_TRUE(saved.SaveGridReport("W", ".rt", &grid));
  const std::string part1 = read("W.rt1");
  // The first place of a key decides its width: Position stands in columns 1, 3, 6 and 8 and is
  // saved with 701. The 60 stays as it is, where a view would raise it to 125.
  EXPECT_NE(part1.find("\"Position\",\"1\",701,\"Pos\"\r\n\"LFName\",\"2\",60,"), std::string::npos);
  // TGrossTotal0 also stands in column 9, which is visible and 709 wide, yet the hidden column 4
  // decides and the width of 500 is kept.
  EXPECT_NE(part1.find("\"TGrossTotal0\",\"4\",500,"), std::string::npos);
  EXPECT_NE(part1.find("\"Verticallines1\",\"5\",705,"), std::string::npos);
}

TEST_F(GridClassFiles, DamagedLayoutsLoadAsNoColumns) {
  GridClass saved = sampleLayout(folder);
  ASSERT_TRUE(saved.SaveGridReport("L", ".rt"));
  const std::string part1 = read("L.rt1");
  const std::string part2 = read("L.rt2");

  std::filesystem::remove(folder / "L.rt2");
  GridClass noPart2(folder);
  // Both parts are needed: without the second, the columns in the first do not count either.
  EXPECT_EQ(noPart2.LoadGridReport("L", ".rt"), 0);

  write("L.rt2", part2.substr(0, part2.size() / 2));
  GridClass shortPart2(folder);
  EXPECT_EQ(shortPart2.LoadGridReport("L", ".rt"), 0);
  // The report type is in the first part, which is read before the second one breaks off.
  EXPECT_EQ(shortPart2.ReportType(), "Player");  // what was read before the error stays

  // Puts the whole second part back, so that the unknown key is the only thing left to make the
  // load fail.
  write("L.rt2", part2);
  std::string badKey = part1;
  // 14 is the length of the key with its two quotes. TGrossTotal9 looks like a round column but is
  // not in the catalogue.
  badKey.replace(badKey.find("\"TGrossTotal0\""), 14, "\"TGrossTotal9\"");
  write("L.rt1", badKey);
  GridClass unknownKey(folder);
  EXPECT_EQ(unknownKey.LoadGridReport("L", ".rt"), 0);
}

TEST_F(GridClassFiles, LayoutFilesOfOlderWritersStillRead) {
  // Lines as the older writer made them: no escaping, nothing unusual in the texts.
  std::string p1 = "1,1,0\r\n\"MS Sans Serif\",8,1,0\r\n\"MS Sans Serif\",8,0,0\r\n#FALSE#,#TRUE#,0,0\r\n";
  // After the five sort lines come 12 filter lines and 38 numbered fillers, then the single
  // column.
  p1 += "\"Team\",0,-1\r\n\"\",0,-1\r\n\"\",0,-1\r\n\"\",1,1\r\n\"\",2,2\r\n";
  for (int i = 1; i <= 12; ++i) p1 += "\"\",0,0\r\n";
  for (int i = 1; i <= 38; ++i) p1 += "\"\"," + std::to_string(i) + ",0\r\n";
  p1 += "\"TeamName\",\"1\",1500,\"Team Name\"\r\n";
  std::string p2 = "\"Arial\",12,1\r\n\"Team Results\",\"\",\"\",\"\",\"\"\r\n\"\"\r\n";
  for (int i = 1; i <= 20; ++i) p2 += (i == 1 ? "#TRUE#\r\n" : "#FALSE#\r\n");
  // The leading parenthesis is part of the layout's name and must be accepted, unlike path
  // separators.
  write(")Teams.rt1", p1);
  write(")Teams.rt2", p2);
  GridClass layout(folder);
  ASSERT_EQ(layout.LoadGridReport(")Teams", ".rt"), 1);
  EXPECT_EQ(layout.ReportType(), "Team");
  EXPECT_EQ(layout.ReportTitle(1), "Team Results");
  EXPECT_TRUE(layout.ReportHeaderItem(1));
  EXPECT_EQ(layout.GridColProp().GridColumns.Find("TeamName")->Width, 1500);
  ASSERT_TRUE(layout.SaveGridReport(")Teams", ".rt"));
  // Nothing may change on the way through: the fillers, the empty texts and the count of 0 uses
  // come out as they went in.
  EXPECT_EQ(read(")Teams.rt1"), p1);
  EXPECT_EQ(read(")Teams.rt2"), p2);
}

}  // namespace
}  // namespace kr::reports
