// The team pairing sheets (one column, two columns) and the pairing labels: the shared block
// arithmetic as tables, then the sheets built on small teams.
#include <algorithm>
#include <numeric>

#include "StockFixture.h"
#include "model/ProgramClass.h"
#include "reports/printing/PrintSetup.h"
#include "reports/standard/stock/PairingBlockRows.h"
#include "reports/standard/stock/PairingBlocks.h"
#include "reports/standard/stock/TeamPairingReports.h"

namespace kr::reports::testing {
namespace {

// Checks how pairing blocks are fitted, placed and summed up as plain arithmetic, then builds the
// sheets and labels from a few teams and reads the finished grid back. A test stores its teams
// with stockTeam, sets option boxes by panel and number, runs a builder on the fixture's shared
// run, and looks at cells, widths and row marks. Teams and options must be in place before the
// build. Tests that hold for several builders take the builder as a parameter. In the two block
// layouts a column of the right block is its left counterpart plus kRightBlockOffset.
std::array<long, kCartCol> evenWidths(long width) {
  std::array<long, kCartCol> widths{};
  widths.fill(width);
  return widths;
}

TEST(PairingBlockFit, ColumnsAreCutWhereTheyCrossTheRoom) {
  struct Case {
    const char* what;
    std::array<long, kCartCol> widths;
    std::vector<long> hiddenCols;
    long filler;
    bool fitted;
    long cutCol;  // the column narrowed, 0 none
    long cutWidth;
  };
  // The room is 5200 twips for 17 columns. At 400 the first 13 fill it exactly, so column 14 is
  // cut to nothing; at 450 the first 11 take 4950, which leaves 250 for column 12. With four
  // columns hidden, the other 13 at 400 fit with no filler.
  const Case cases[] = {
      {"all fit, the rest is filler", evenWidths(300), {}, 5200 - 17 * 300, true, 0, 0},
      {"hidden columns take nothing", evenWidths(400), {2, 5, 6, 7, 8, 9}, 5200 - 11 * 400, true, 0, 0},
      {"exactly the room", evenWidths(400), {1, 2, 3, 4}, 0, true, 0, 0},
      {"column 14 crosses", evenWidths(400), {}, 0, false, 14, 0},
      {"column 12 crosses part way", evenWidths(450), {}, 0, false, 12, 5200 - 11 * 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<bool, kCartCol> hidden{};
    for (const long col : c.hiddenCols) hidden[static_cast<std::size_t>(col - 1)] = true;
    const FittedBlock block = fitBlock(c.widths, hidden);
    EXPECT_EQ(block.filler, c.filler);
    EXPECT_EQ(block.fitted, c.fitted);
    long used = 0;
    for (long col = 1; col <= kCartCol; ++col) {
      const auto i = static_cast<std::size_t>(col - 1);
      // Columns to the right of the cut must be hidden. The test for 0 is needed because without a
      // cut every column number would lie above it.
      if (c.cutCol != 0 && col > c.cutCol) {
        EXPECT_TRUE(block.hidden[i]) << col;
      }
      if (col == c.cutCol) {
        EXPECT_EQ(block.widths[i], c.cutWidth);
      }
      // A column cut to zero adds nothing, so the sum comes out the same whether it counts as
      // hidden or not.
      if (!block.hidden[i]) used += block.widths[i];
    }
    // Holds with and without a cut: the shown widths and the filler together make up the room
    // exactly.
    EXPECT_EQ(used + block.filler, kBlockRoom);
  }
}

TEST(PairingBlockPlacement, PairsStandSideBySideAndTheNextPairBelowTheDeeper) {
  TwoBlockPlacement place(1);
  struct Step {
    long lastRow;
    bool closesPair;
    long nextRow, nextOffset;
  };
  // The first block of a pair moves the place to the right on the same row, and the second moves
  // it back to the left on the larger of the two last rows. Last rows 6 and 9 give row 9; 14 and
  // 12 give row 14, where the left block is the deeper.
  const Step steps[] = {{6, false, 1, 19}, {9, true, 9, 0}, {14, false, 9, 19}, {12, true, 14, 0}, {20, false, 14, 19}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.lastRow);
    EXPECT_EQ(place.place(s.lastRow), s.closesPair);
    EXPECT_EQ(place.row(), s.nextRow);
    EXPECT_EQ(place.offset(), s.nextOffset);
  }
}

TEST(PairingSummaryLine, TimeAndHoleByTheirOptions) {
  struct Case {
    bool time, hole;
    const char* text;
  };
  // A value that stands alone carries its label, while the two together go without.
  for (const Case& c : {Case{true, true, "08:00 am  #01"}, Case{true, false, "Time: 08:00 am"},
                        Case{false, true, "Hole: 01"}, Case{false, false, ""}})
    EXPECT_EQ(timeAndHoleText(c.time, c.hole, "08:00 am", "01"), c.text) << c.time << c.hole;
}

// The three builders and the panel each reads.
struct Builder {
  const char* name;
  void (*build)(ReportRun&);
  // This is the start of the option names, as in "T2Check(15)". Both sheets share T2, so a box set
  // for one applies to the other as well.
  const char* panel;
  bool blocks;  // two blocks side by side
};
const Builder kSheet{"one-column sheet", BuildTeamPairingSheet, "T2", false};
const Builder kTwoColumns{"two-column sheet", BuildTeamPairingSheetTwoColumns, "T2", true};
const Builder kLabels{"labels", BuildTeamPairingLabels, "T3", true};

class TeamPairing : public StockFixture {
 protected:
  // Boxes count from 0: 0 and 1 are the two flight options, which share one column, and the cart
  // column's box has that column's own number.
  void check(const Builder& b, long box, bool on = true) {
    option(std::string(b.panel) + "Check(" + std::to_string(box) + ")", on ? 1 : 0);
  }
  // Labels hold n players (the list's entries are 1 to 6).
  void playersALabel(int n) { option("T3List", n - 1); }
  // Hidden columns are passed over, because they can keep a width that takes no room on the page.
  long shownWidth(long first, long last) {
    long sum = 0;
    for (long col = first; col <= last; ++col)
      if (!body().ColHidden(col)) sum += body().ColWidth(col);
    return sum;
  }
  void everyOption(const Builder& b) {
    // The tests that call this need columns wider than their room, hence the long names for the
    // custom fields.
    for (int i = 1; i <= 5; ++i)
      data.context.program().SetMiscTourTextFieldName(i, "Membership Category Number " + std::to_string(i));
    for (long box = 0; box <= kCartCol; ++box) check(b, box);
  }
  void labelsOfSix(int perLabel, const std::vector<std::string>& firstLabel,
                   const std::vector<std::string>& secondLabel, bool handicapOnFirst);
  void build(const Builder& b) {
    // A list entry of 0 is replaced by six players a label. It is also the entry for one player a
    // label, so tests that want one call BuildTeamPairingLabels directly.
    if (b.build == BuildTeamPairingLabels && dialogs.options.number("T3List") == 0) playersALabel(6);
    b.build(run);
  }
};

// This suite runs for the three builders, the next one for the two that place blocks side by side.
class EveryPairingBuilder : public TeamPairing, public ::testing::WithParamInterface<Builder> {};
class BlockPairingBuilder : public TeamPairing, public ::testing::WithParamInterface<Builder> {};
std::string builderName(const ::testing::TestParamInfo<Builder>& info) {
  std::string name = info.param.name;
  // Test names in a parameterised suite may hold only letters, digits and underscores, so
  // "one-column sheet" becomes "onecolumnsheet".
  std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
  return name;
}
INSTANTIATE_TEST_SUITE_P(Pairing, EveryPairingBuilder, ::testing::Values(kSheet, kTwoColumns, kLabels), builderName);
INSTANTIATE_TEST_SUITE_P(Pairing, BlockPairingBuilder, ::testing::Values(kTwoColumns, kLabels), builderName);

TEST_P(EveryPairingBuilder, CartsStandBesideTheTeamsFirstAndThirdPlayer) {
  const Builder& b = GetParam();
  stockTeam({"Five", 5});
  check(b, kCartCol);
  build(b);
  // Searched by name because the row depends on the builder: the one-column sheet has a heading
  // row, a blank row and the team name above the first player, a block just a top row and the team
  // name.
  const long first = find(kNameCol, "Five 1, Pat");
  ASSERT_NE(first, 0);
  EXPECT_EQ(down(kNameCol, first, first + 4),
            (std::vector<std::string>{"Five 1, Pat", "Five 2, Pat", "Five 3, Pat", "Five 4, Pat", "Five 5, Pat"}));
  EXPECT_EQ(down(kCartCol, first, first + 4), (std::vector<std::string>{"Five-c1", "", "Five-c2", "", ""}));
  EXPECT_FALSE(body().ColHidden(kCartCol));
}

TEST_P(EveryPairingBuilder, TeamsFollowTheirTeeTimesByTimeOfDay) {
  const Builder& b = GetParam();
  // Stored out of order, with times that tell a sort by time of day from one by the twelve-hour
  // text, which would put 01:06 ahead of 08:00.
  stockTeam({"Late", 1, {}, "13:06"});
  stockTeam({"Early", 1, {}, "08:00"});
  stockTeam({"Noon", 1, {}, "12:50"});
  build(b);
  std::vector<std::pair<long, std::string>> placed;  // the block order: down the page, then across
  for (const char* name : {"Late 1, Pat", "Early 1, Pat", "Noon 1, Pat"}) {
    // The whole grid is searched because a team may stand in the right block. Row times 1000 plus
    // column sorts by row first and then from left to right, as long as there are fewer than 1000
    // columns.
    for (long row = 1; row <= body().MaxRows(); ++row)
      for (long col = 1; col <= body().MaxCols(); ++col)
        if (cell(col, row) == name) placed.emplace_back(row * 1000 + col, name);
  }
  std::sort(placed.begin(), placed.end());
  std::vector<std::string> order;
  for (const auto& [at, name] : placed) order.push_back(name);
  EXPECT_EQ(order, (std::vector<std::string>{"Early 1, Pat", "Noon 1, Pat", "Late 1, Pat"}));
}

TEST_F(TeamPairing, OneColumnSheetListsEveryTeamUnderOneHeadingRow) {
  stockTeam({"Two", 2});
  stockTeam({"None", 0});
  stockTeam({"One", 1});
  check(kSheet, 15);
  check(kSheet, 3);
  BuildTeamPairingSheet(run);
  EXPECT_EQ(body().RowsFrozen(), 1);
  EXPECT_EQ(cell(kTeeTimeCol, 1), "TeeTime");
  // Row 1 is the heading, and a blank row comes before each team. A team without players keeps its
  // name line here, unlike in the block layouts.
  EXPECT_EQ(down(kNameCol, 2, 11),
            (std::vector<std::string>{"", "Two", "Two 1, Pat", "Two 2, Pat", "", "None", "", "One", "One 1, Pat", ""}));
  EXPECT_EQ(cell(kTeeTimeCol, 3), "08:00 am");
  EXPECT_EQ(cell(kStartHoleCol, 3), "01");
  // Page breaks fall only on the heading row and the blank row before each team.
  const std::vector<long> marks = {0, 0, -1, -1, -1, 0, -1, 0, -1, -1};
  for (long row = 1; row <= 10; ++row)
    EXPECT_EQ(body().RowItemData(row), marks[static_cast<std::size_t>(row - 1)]) << row;
}

TEST_F(TeamPairing, TwoColumnSheetLeavesTheLastRightBlockEmptyForAnOddNumberOfTeams) {
  stockTeam({"A", 2});
  stockTeam({"B", 3});
  stockTeam({"C", 1});
  // With the tee time option alone, the summary takes its labelled form.
  check(kTwoColumns, 15);
  BuildTeamPairingSheetTwoColumns(run);
  // A: heading 2, players 3-4, summary 5; B beside it down to row 6; C below the deeper.
  EXPECT_EQ(cell(kNameCol, 2), "A");
  EXPECT_EQ(cell(kRightBlockOffset + kNameCol, 2), "B");
  EXPECT_EQ(cell(kRightBlockOffset + kNameCol, 5), "B 3, Pat");
  EXPECT_EQ(cell(kNameCol, 5), "Time: 08:00 am");
  // The block of C starts on row 6, the last row of B, so its name comes on row 7. The two blocks
  // share that row.
  EXPECT_EQ(cell(kNameCol, 7), "C");
  EXPECT_EQ(cell(kNameCol, 8), "C 1, Pat");
  EXPECT_EQ(cell(kRightBlockOffset + kNameCol, 7), "");
  EXPECT_EQ(body().RowHeight(6), 400) << "the deeper block's summary row with a summary to print";
  EXPECT_EQ(body().RowHeight(1), 335);
  EXPECT_EQ(body().RowHeight(3), 270);
  EXPECT_EQ(body().RowItemData(2), 0);
  EXPECT_EQ(body().RowItemData(3), -1);
  // The column at the offset itself is the gap; the right block's own columns start one further
  // on.
  EXPECT_EQ(body().ColWidth(kRightBlockOffset), kBlockGapWidth);
}

TEST_P(BlockPairingBuilder, ATeamWithoutPlayersTakesNoBlock) {
  stockTeam({"A", 2});
  stockTeam({"Empty", 0});
  stockTeam({"B", 2});
  stockTeam({"Last", 0});
  build(GetParam());
  // B stands directly beside A, so the empty team between them left no gap in the pair.
  EXPECT_EQ(cell(kRightBlockOffset + kNameCol, 2), "B");
  EXPECT_EQ(find(kNameCol, "Empty"), 0);
  EXPECT_EQ(find(kNameCol, "Last"), 0);
  EXPECT_EQ(find(kRightBlockOffset + kNameCol, "Last"), 0);
}

TEST_P(EveryPairingBuilder, FlightColumnShowsWithEitherFlightOption) {
  struct Case {
    long box;  // -1: neither option
    bool shown;
  };
  const Builder& b = GetParam();
  stockTeam({"A", 2});
  stockTeam({"B", 2});
  for (const Case& c : {Case{-1, false}, Case{0, true}, Case{1, true}}) {
    SCOPED_TRACE(c.box);
    // The cases share one set of options, so both boxes are cleared before the one under test is
    // set.
    check(b, 0, false);
    check(b, 1, false);
    if (c.box >= 0) check(b, c.box);
    build(b);
    EXPECT_EQ(body().ColHidden(kFlightCol), !c.shown);
    if (b.blocks) {
      EXPECT_EQ(body().ColHidden(kRightBlockOffset + kFlightCol), !c.shown);
    }
  }
}

TEST_P(BlockPairingBuilder, SummaryShowsTheTeeTimeAndStartHoleTogether) {
  stockTeam({"A", 2});
  check(GetParam(), 15);
  check(GetParam(), 3);
  build(GetParam());
  EXPECT_EQ(cell(kNameCol, 5), "08:00 am  #01");
}

TEST_F(TeamPairing, OneColumnFillerBringsTheSheetToTenThousandTwipsOrIsEmptyPastThem) {
  stockTeam({"A", 4});
  check(kSheet, 2);
  BuildTeamPairingSheet(run);
  EXPECT_LE(body().ColWidth(kNameCol), 1900);
  // While the columns leave room, the filler takes exactly what is missing to 10000.
  EXPECT_EQ(shownWidth(1, kCartCol) + body().ColWidth(kFillerCol), 10000);

  everyOption(kSheet);
  BuildTeamPairingSheet(run);
  // The zero filler means something only once the columns alone reach 10000. The viewer still
  // holds the first build, whose filler must not survive.
  ASSERT_GE(shownWidth(1, kCartCol), 10000);
  EXPECT_EQ(body().ColWidth(kFillerCol), 0);
}

TEST_P(BlockPairingBuilder, BlocksTooWideAreCutToTheirRoomWithANotice) {
  const Builder& b = GetParam();
  stockTeam({"A", 2});
  stockTeam({"B", 2});
  everyOption(b);
  build(b);
  // Wrapping one side in a string compares the text, not the two pointers.
  const bool labels = b.panel == std::string("T3");
  // One notice is expected for the whole report, although both blocks are cut.
  EXPECT_EQ(messages(), std::vector<std::string>{labels ? kPairingLabelNotFitted : kPairingSheetNotFitted});
  for (const long offset : {0L, kRightBlockOffset}) {
    EXPECT_EQ(shownWidth(offset + 1, offset + kCartCol), kBlockRoom) << offset;
    EXPECT_EQ(body().ColWidth(offset + kFillerCol), 0);
    // The cart column is the last of a block and lies past the cut, so it is hidden although its
    // box is checked.
    EXPECT_TRUE(body().ColHidden(offset + kCartCol));
  }
}

// A team of six on labels of n players: the names of its first and second label, and whether
// the first label's summary carries the team handicap.
void TeamPairing::labelsOfSix(int perLabel, const std::vector<std::string>& firstLabel,
                              const std::vector<std::string>& secondLabel, bool handicapOnFirst) {
  const int team = stockTeam({"Six", 6});
  playersALabel(perLabel);
  check(kLabels, kCartCol);
  check(kLabels, 4);
  BuildTeamPairingLabels(run);
  const auto rows = static_cast<long>(firstLabel.size());
  EXPECT_EQ(cell(kNameCol, 2), "Six");
  EXPECT_EQ(down(kNameCol, 3, 2 + rows), firstLabel);
  EXPECT_EQ(cell(kCartCol, 3), "Six-c1");
  model::TeamClass& t = data.context.team();
  t.GetRecord(static_cast<double>(team));
  const std::string handicap = t.Handicap();
  // An empty handicap would make the printed and the omitted case look the same.
  ASSERT_FALSE(handicap.empty());
  // Players start on row 3 and the summary follows the last of them: row 7 with four players, row
  // 9 with six.
  EXPECT_EQ(cell(4, 3 + rows), handicapOnFirst ? handicap : "") << "the summary line";
  const long right = kRightBlockOffset;
  EXPECT_EQ(cell(right + kNameCol, 2), secondLabel.empty() ? "" : "Six");
  if (!secondLabel.empty()) {
    const auto more = static_cast<long>(secondLabel.size());
    EXPECT_EQ(down(right + kNameCol, 3, 2 + more), secondLabel);
    EXPECT_EQ(cell(right + kCartCol, 3), "Six-c1") << "cart 1 beside each label's first player";
    EXPECT_EQ(cell(right + 4, 3 + more), "");
  }
  // A label takes ten rows however many players it holds, so row 11 is the top row of the next one
  // and has the greater height.
  EXPECT_EQ(body().RowHeight(11), 335);
  EXPECT_EQ(body().RowHeight(10), 270);
}

TEST_F(TeamPairing, ATeamOfSixAtFourALabelTakesTwoLabelsWithoutTheTeamHandicap) {
  labelsOfSix(4, {"Six 1, Pat", "Six 2, Pat", "Six 3, Pat", "Six 4, Pat"}, {"Six 5, Pat", "Six 6, Pat"}, false);
}

TEST_F(TeamPairing, ATeamOfSixAtSixALabelTakesOneLabelWithTheTeamHandicap) {
  labelsOfSix(6, {"Six 1, Pat", "Six 2, Pat", "Six 3, Pat", "Six 4, Pat", "Six 5, Pat", "Six 6, Pat"}, {}, true);
}

TEST_F(TeamPairing, TheEleventhLabelStartsANewPage) {
  stockTeams(11, 1);
  playersALabel(1);
  BuildTeamPairingLabels(run);
  EXPECT_EQ(cell(kRightBlockOffset + kNameCol, 2), "T2");
  EXPECT_EQ(cell(kNameCol, 12), "T3");
  // Five pairs of ten rows fill a page. The fifth starts on row 41 with its names on row 42, and
  // the sixth starts the new page on row 51.
  EXPECT_EQ(cell(kRightBlockOffset + kNameCol, 42), "T10");
  EXPECT_EQ(cell(kNameCol, 52), "T11");
  // The page starts on the 335-twip row above it, as the first page does.
  for (long row = 1; row <= body().MaxRows(); ++row) EXPECT_EQ(body().RowPageBreak(row), row == 51) << row;
  EXPECT_EQ(body().RowHeight(51), 335);
  EXPECT_TRUE(body().ColHidden(0));
  EXPECT_EQ(viewer.HeaderGrid().Text(2, 1), "") << "labels print no report header";
}

TEST_F(TeamPairing, LabelsWriteTheirPrintSetupFromTheAlignment) {
  stockTeam({"A", 2});
  // The scroll values are hundredths: 25 becomes a margin of 0.25, and -25 one of -0.25. They move
  // the left and top margins, while right and bottom stay at -2.
  option("XScroll(1)", 25);
  option("YScroll(1)", -25);
  BuildTeamPairingLabels(run);
  ReportPrintSetup setup;
  // The setup is read back from its file, so the test covers what the build saved to the folder.
  ASSERT_TRUE(loadReportSetup(reportSetupFile(data.context.dataFolder(), ")TeamPairingLabels", ".rt"), setup));
  EXPECT_EQ(setup.style, PrintStyle::Portrait);
  EXPECT_EQ(setup.margins.left, platform::Currency::fromDouble(0.25));
  EXPECT_EQ(setup.margins.top, platform::Currency::fromDouble(-0.25));
  EXPECT_EQ(setup.margins.right, platform::Currency::fromDouble(-2));
  EXPECT_EQ(setup.margins.bottom, platform::Currency::fromDouble(-2));
}

TEST_P(EveryPairingBuilder, CancelledOptionsBuildNothing) {
  stockTeam({"A", 2});
  dialogs.action = "Cancel";
  build(GetParam());
  EXPECT_EQ(find(kNameCol, "A"), 0);
  // A cancelled dialog must still give the commands back.
  EXPECT_TRUE(viewer.controls().commandsEnabled);
  EXPECT_EQ(dialogs.panel, GetParam().panel == std::string("T3") ? 3 : 2);
}

// 200 teams of eight at one a label: 1,600 labels on 8,001 rows.
TEST_F(TeamPairing, ThousandsOfLabelsComeOutComplete) {
  stockTeams(200, 8);
  playersALabel(1);
  BuildTeamPairingLabels(run);
  // The 1,600 labels make 800 pairs of ten rows, so the last pair starts on row 7991. The count is
  // even, which puts the last label, with the eighth player of T200, in the right block.
  const long lastLabelRow = 1 + 799 * 10;
  EXPECT_EQ(cell(kRightBlockOffset + kNameCol, lastLabelRow + 1), "T200");
  EXPECT_EQ(cell(kRightBlockOffset + kNameCol, lastLabelRow + 2), "T200 8, Pat");
  // Row 8001 closes the last label with the same height as a label's top row.
  EXPECT_EQ(body().RowHeight(lastLabelRow + 10), 335);
  EXPECT_EQ(body().RowHeight(lastLabelRow + 9), 270);
}

}  // namespace
}  // namespace kr::reports::testing
