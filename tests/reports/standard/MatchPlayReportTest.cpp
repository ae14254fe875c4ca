/*
 * Runs the match play report on match files written by the tests and checks the page it makes for
 * each player. Players with score cards are added first, because the match files refer to them by
 * the record numbers addPlayer returns; then individual() or teams() writes the matches and
 * MatchPlayReport fills the grid. The tests find their way in the grid by text: pageOf() finds a
 * player's title row, netRow() goes on from there to the first net row, and holes() and counts()
 * read the marks and sums on that row. Both match files and the active tournament use number 1, so
 * these must stay the same.
 */
#include "reports/standard/games/MatchPlayReport.h"

#include <stdexcept>

#include "ViewerFixture.h"
#include "reports/standard/ShippedLayouts.h"
#include "model/MatchFiles.h"
#include "model/ProgramClass.h"
#include "platform/grid/GridTextMeasure.h"
#include "platform/runtime/Format.h"

namespace kr::reports::testing {
namespace {

// The front total stands between holes 9 and 10, which is why holeColumn shifts the back nine by
// one more: hole 9 is in column 11, the total in 12 and hole 10 in 13.
constexpr long kFront = 12, kBack = 22, kTotal = 23;
const std::string kStroke = "\u00B0";

long holeColumn(int hole) { return hole <= 9 ? hole + 2 : hole + 3; }

class MatchPlayReportTest : public ViewerFixture {
 protected:
  MatchPlayReportTest() {
    installShippedLayouts(data.context.dataFolder());
    data.context.program().SetActiveTournament(1);
  }

  // A score of 0 gives the player no card. The pairs in others are hole and score and replace the
  // common score on those holes; a score of 0 there leaves the hole unplayed.
  long player(const std::string& name, int score, double handicap,
              std::initializer_list<std::pair<int, int>> others = {}) {
    return data.addPlayer(name, [&](model::PlayerClass& p) {
      p.SetTourGrossHandicap(handicap, 1);
      if (score > 0) model::testing::ScoringFixture::card(p, 1, score, others);
    });
  }
  void individual(const std::vector<model::IndividualMatch>& matches) {
    // A failed ASSERT in a helper returns from the helper alone; the test that called it runs on.
    ASSERT_TRUE(model::writeIndividualMatches(model::individualMatchFile(data.context.dataFolder(), 1), matches));
  }
  void teams(const std::vector<model::TeamMatch>& matches) {
    ASSERT_TRUE(model::writeTeamMatches(model::teamMatchFile(data.context.dataFolder(), 1), matches));
  }
  platform::GridModel& body() { return viewer.BodyGrid(); }
  // Rows whose column holds the text, in order.
  std::vector<long> rowsWith(long col, const std::string& text) {
    std::vector<long> rows;
    for (long row = 1; row <= body().dataRowCount(); ++row)
      if (body().Text(col, row) == text) rows.push_back(row);
    return rows;
  }
  std::vector<std::string> holes(long row) {
    std::vector<std::string> texts;
    for (int h = 1; h <= 18; ++h) texts.push_back(body().Text(holeColumn(h), row));
    return texts;
  }
  std::vector<std::string> counts(long row) {
    return {body().Text(kFront, row), body().Text(kBack, row), body().Text(kTotal, row)};
  }
  // The player's page: the rows from his "m MATCH PLAY" row to the next one.
  long pageOf(const std::string& nameFL) {
    // The name stands on the row below the title and is followed by the handicap, as in "Pat Ames
    // (Handicap 10)", so it is compared as a prefix. The result is 0 when no page fits, since grid
    // rows count from 1.
    for (long row : rowsWith(1, "m MATCH PLAY"))
      if (body().Text(1, row + 1).rfind(nameFL, 0) == 0) return row;
    return 0;
  }
  // Texts of the net row of the first individual match on the page that starts at row.
  long netRow(long page) {
    // The search does not stop at the end of the page. It gives the right row only for a player
    // who has an individual match.
    for (long row = page; row <= body().dataRowCount(); ++row)
      if (body().Text(1, row).find("     Net ") != std::string::npos) return row;
    return 0;
  }
};

TEST_F(MatchPlayReportTest, StrokesFollowTheDifferenceOfTheMatchHandicaps) {
  struct Case {
    int playerScore, opponentScore;
    float a, b;
    std::string label;
    std::vector<std::string> net;
    std::vector<std::string> counts;
  };
  // Fills the given first holes up to 18 with the same mark, so a case lists just the holes that
  // differ.
  auto row = [](std::vector<std::string> first, std::string rest) {
    while (first.size() < 18) first.push_back(rest);
    return first;
  };
  // In the first case the opponent's 5 becomes a net 4 on holes 1 to 4, which halves them; the
  // player wins the other 14, 5 in front and 9 on the back. In the second the player's own stroke
  // halves hole 1 and he loses the remaining 17.
  const Case cases[] = {
      // The opponent receives 4: his holes with stroke index 1 to 4 are judged on his net.
      {4,
       5,
       10,
       14,
       "Receives 4 strokes     Net ",
       row({kStroke, kStroke, kStroke, kStroke}, "+"),
       {"+5", "+9", "+14"}},
      // The player receives 1 on his stroke-index-1 hole.
      {5, 4, 8, 7, "Gives 1 stroke     Net ", row({kStroke}, "--"), {"-8", "-9", "-17"}},
      {4, 5, 7, 7, "Even 0 strokes     Net ", row({}, "+"), {"+9", "+9", "+18"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Deleting and reopening the tournament file drops the players of the case before, so that
    // pageOf finds the players added for this one.
    data.player().TourDeleteTournamentFile(1);
    data.player().TourOpenTournamentFile(1);
    // The tournament handicaps 12 and 20 differ by 8, unlike any pair in the cases. The labels can
    // therefore come out right only from the handicaps stored with the match.
    const long me = player("Ames", c.playerScore, 12);
    const long opponent = player("Baker", c.opponentScore, 20);
    individual({{me, c.a, opponent, c.b}});
    MatchPlayReport(run);
    const long page = pageOf("Pat Ames");
    ASSERT_GT(page, 0);
    const long net = netRow(page);
    ASSERT_GT(net, 0);
    EXPECT_EQ(body().Text(1, net), c.label);
    ASSERT_NE(body().spanAt(2, net), nullptr) << "the label takes the name column too";
    EXPECT_EQ(body().spanAt(2, net)->col, 1);
    EXPECT_EQ(holes(net), c.net);
    EXPECT_EQ(counts(net), c.counts);
    // The match takes three rows in a fixed order: the player's gross row, the opponent's name,
    // then the net row. A handicap below zero would be written with a plus sign.
    EXPECT_EQ(body().Text(1, net - 1), "Baker, Pat (" + platform::Format(c.b, "0;+0") + ")");
    EXPECT_EQ(body().Text(2, net - 2), "Gross ");
  }
}

TEST_F(MatchPlayReportTest, CountsPerNineAndTheirSum) {
  const long me = player("Ames", 4, 10, {{1, 3}, {2, 3}, {12, 5}});
  const long other = player("Baker", 4, 10, {{5, 3}, {6, 5}});
  individual({{me, 10, other, 10}});
  MatchPlayReport(run);
  const long net = netRow(pageOf("Pat Ames"));
  // Ames wins holes 1, 2 and 6 and loses hole 5, which gives +2; he loses hole 12 for -1, and the
  // sum is +1. Baker's page shows the same match with the signs turned.
  EXPECT_EQ(counts(net), (std::vector<std::string>{"+2", "-1", "+1"}));
  EXPECT_EQ(counts(netRow(pageOf("Pat Baker"))), (std::vector<std::string>{"-2", "+1", "-1"}));
  const long gross = net - 2;
  EXPECT_EQ(holes(gross)[4], "--");
  EXPECT_EQ(holes(gross)[5], "+");
}

// The receiver's strokes stand on every hole as allocated, played or not.
TEST_F(MatchPlayReportTest, AnUnplayedHoleIsNotScoredYetShowsTheStrokesAllocated) {
  struct Case {
    std::string player;
    std::string hole3, hole4;  // hole 3 left unplayed, hole 4 played by both
  };
  // Ames and Cole leave hole 3 unplayed; Baker plays even, Dunn receives a stroke on every hole.
  individual({{player("Ames", 4, 10, {{3, 0}}), 10, player("Baker", 5, 10), 10},
              {player("Cole", 4, 10, {{3, 0}}), 10, player("Dunn", 6, 28), 28}});
  MatchPlayReport(run);
  // Dunn gets 28 - 10 = 18 strokes, one a hole. His net 5 still loses to Cole's 4, so on a played
  // hole the stroke sign follows the win or loss mark, and on hole 3 it stands alone.
  for (const Case& c : {Case{"Pat Ames", "", "+"}, Case{"Pat Cole", kStroke, "+" + kStroke},
                        Case{"Pat Dunn", kStroke, "--" + kStroke}}) {
    const long net = netRow(pageOf(c.player));
    EXPECT_EQ(holes(net)[2], c.hole3) << c.player;
    EXPECT_EQ(holes(net)[3], c.hole4) << c.player;
  }
  // Hole 3 is not scored, so the front nine has 8 holes won instead of 9.
  EXPECT_EQ(counts(netRow(pageOf("Pat Ames"))), (std::vector<std::string>{"+8", "+9", "+17"}));
  EXPECT_EQ(counts(netRow(pageOf("Pat Cole"))), (std::vector<std::string>{"+8", "+9", "+17"}));
}

// A team match lists each player's gross with his strokes on every hole, also one he left
// unplayed.
TEST_F(MatchPlayReportTest, TeamRowsShowTheStrokesOnEveryHole) {
  const long ames = player("Ames", 4, 10, {{3, 0}});
  const long baker = player("Baker", 5, 10);
  model::TeamMatch match;
  // A place on a side holds the player's record and his handicap in this match; the handicap
  // appears after his name, here as "Ames, Pat (4)".
  match.sides[0][0] = {ames, 4};
  match.sides[1][0] = {baker, 0};
  teams({match});
  MatchPlayReport(run);
  const long page = pageOf("Pat Ames");
  long row = 0;
  for (long r = page; r <= body().dataRowCount() && row == 0; ++r)
    if (body().Text(1, r) == "Ames, Pat (4)") row = r;
  ASSERT_GT(row, 0);
  const std::vector<std::string> texts = holes(row);
  EXPECT_EQ(texts[0], "4" + kStroke);  // stroke indexes 1 to 4
  // The blank before the sign stands where the gross score would be.
  EXPECT_EQ(texts[2], " " + kStroke);  // unplayed
  EXPECT_EQ(texts[3], "4" + kStroke);
  EXPECT_EQ(texts[4], "4");
}

TEST_F(MatchPlayReportTest, ThePageOfEachPlayerStartsAfterARowPageBreak) {
  const long me = player("Ames", 4, 10);
  const long other = player("Baker", 5, 10);
  // The two matches are the same pair in both orders, so each player is once the first and once
  // the second of a match and has to find both on his page.
  individual({{me, 10, other, 12}, {other, 12, me, 10}});
  MatchPlayReport(run);
  const std::vector<long> pages = rowsWith(1, "m MATCH PLAY");
  ASSERT_EQ(pages.size(), 2u);
  // The first page has no break before it, as nothing stands above it. The second has its break on
  // the title row, so the legend on the row before it still closes the page of Ames.
  EXPECT_FALSE(body().RowPageBreak(pages[0]));
  EXPECT_TRUE(body().RowPageBreak(pages[1]));
  EXPECT_EQ(body().Text(holeColumn(1), pages[1] - 1),
            "+ = Ames win       -- = opponent win        " + kStroke + " = handicap stroke");
  EXPECT_EQ(rowsWith(2, "Gross ").size(), 2u + 4u) << "two matches for each player";
  EXPECT_EQ(body().Text(1, pages[0] + 1), "Pat Ames  (Handicap 10)");
  EXPECT_EQ(body().RowItemData(pages[1]), 0);
}

TEST_F(MatchPlayReportTest, TitleAndNameRowsAreTallEnoughForTheirFont) {
  const long me = player("Ames", 4, 10);
  const long other = player("Baker", 5, 10);
  individual({{me, 10, other, 12}});
  MatchPlayReport(run);
  const long page = pageOf("Pat Ames");
  ASSERT_GT(page, 0);
  for (long row : {page, page + 1}) {
    const platform::GridFont& font = body().style(1, row).font;
    EXPECT_GE(font.size, 14) << row;
    // The row has to hold a letter in its own font; the default height is expected just on the
    // empty row that follows.
    EXPECT_GE(body().RowHeight(row), platform::GridTextMeasure::current().measure("X", font, 0).height) << row;
  }
  EXPECT_EQ(body().RowHeight(page + 2), platform::GridModel::kDefaultRowHeight) << "an empty row keeps its height";
}

TEST_F(MatchPlayReportTest, MatchLinesOfNoPlayerAreSkipped) {
  const long me = player("Ames", 4, 10);
  const long removed = player("Gone", 4, 10);
  // Saving a blank record over Gone leaves his number in the match files without a player behind
  // it.
  data.player().TourBlankPlayerRecord();
  data.player().SaveRecord(removed, true);
  // The four lines cover record 0, a negative record, a number past the last player and a removed
  // player. None of them may show a match, so the section reports that there are none.
  individual({{me, 10, 0, 10}, {-1, 10, me, 10}, {me, 10, 99, 10}, {me, 10, removed, 10}});
  teams({model::TeamMatch{{model::TeamMatchSide{{{me, 0}, {99, 0}}}, model::TeamMatchSide{{{removed, 0}, {-1, 0}}}}}});
  MatchPlayReport(run);
  EXPECT_EQ(rowsWith(1, "  No matches").size(), 1u) << "the individual section";
  // The team match is still shown, because one of its places has a player. Record 99 gets no row
  // beside Ames, and the row under the divider stays empty as nobody is left on the other side.
  const long versus = rowsWith(1, "---vs---").at(0);
  EXPECT_EQ(body().Text(1, versus - 1), "Ames, Pat (0)");
  EXPECT_EQ(body().Text(1, versus + 1), "");
}

TEST_F(MatchPlayReportTest, MissingFilesAndTeamSides) {
  const long a = player("Ames", 4, 10), b = player("Baker", 5, 10), c = player("Cole", 5, 10, {{3, 3}}),
             d = player("Dunn", 0, 10, {});
  data.read(d);
  // Dunn was added without a card. This one leaves hole 3 unplayed and has a 3 on hole 4, so his
  // side needs Cole on hole 3 and Dunn himself on hole 4.
  model::testing::ScoringFixture::card(data.player(), 1, 4, {{3, 0}, {4, 3}});
  data.player().SaveRecord(d, true);
  MatchPlayReport(run);
  EXPECT_TRUE(rowsWith(1, "  Individual Matches").size() == 4u);
  EXPECT_EQ(rowsWith(1, "  No matches").size(), 4u) << "no individual file: nothing; no team file: No matches";

  teams({model::TeamMatch{{model::TeamMatchSide{{{a, 0}, {b, 0}}}, model::TeamMatchSide{{{c, 0}, {d, 0}}}}}});
  MatchPlayReport(run);
  // Dunn on side 2 sees his side first.
  const long page = pageOf("Pat Dunn");
  // back() takes the last divider in the grid, and the check after it makes sure that it lies
  // below Dunn's title row.
  const long versus = rowsWith(1, "---vs---").back();
  EXPECT_GT(versus, page);
  EXPECT_EQ(body().Text(1, versus - 2), "Cole, Pat (0)");
  EXPECT_EQ(body().Text(1, versus - 1), "Dunn, Pat (0)");
  EXPECT_EQ(body().Text(1, versus + 1), "Ames, Pat (0)");
  // Cole and Dunn: hole 3 Cole's 3 (Dunn has none), hole 4 Dunn's 3; against Ames's 4s.
  const std::vector<std::string> marks = holes(versus);
  EXPECT_EQ(marks[2], "+");
  EXPECT_EQ(marks[3], "+");
  // On hole 1 Dunn's 4 is the better score of his side and equals the 4 of Ames, so the hole is
  // halved and stays blank. Just holes 3 and 4 are won, which gives +2 in front and 0 on the back.
  EXPECT_EQ(marks[0], "");
  EXPECT_EQ(counts(versus), (std::vector<std::string>{"+2", "0", "+2"}));
}

TEST_F(MatchPlayReportTest, HandicapsAreBackAsTheFileHasThemAlsoAfterAStop) {
  const long me = player("Ames", 4, 10);
  const long other = player("Baker", 5, 14);
  individual({{me, 10, other, 14}});
  data.tournament().SetTeeHandicapAdjustment(0, 1, 1, "1");  // not saved yet: the report saves it
  MatchPlayReport(run);
  EXPECT_EQ(data.tournament().TeeHandicapAdjustment(0, 1, 1), 1);
  // The file has Baker at 14 and the tee adjustment adds 1. A 15 after the report shows that the
  // adjustment is in force again.
  EXPECT_EQ(data.read(other).TourHandicap(), "15");

  // The progress fake throws at the second count, which stops the report midway; the adjustment
  // must be back even then.
  progress.failAtCount = 2;
  EXPECT_THROW(MatchPlayReport(run), std::runtime_error);
  EXPECT_EQ(data.tournament().TeeHandicapAdjustment(0, 1, 1), 1);
  // A second context reads the tournament from disk, so the value is checked in the saved record
  // as well as in the one held in memory.
  model::DataContext reader(data.context.dataFolder());
  reader.tournament().OpenTournamentControlFile(1);
  reader.tournament().GetRecord();
  EXPECT_EQ(reader.tournament().TeeHandicapAdjustment(0, 1, 1), 1);
}

TEST_F(MatchPlayReportTest, ARoundRobinGrowsTheGridPastItsFirstRows) {
  std::vector<long> field;
  for (int i = 0; i < 40; ++i) field.push_back(player("P" + std::to_string(100 + i), 4 + i % 2, 10));
  std::vector<model::IndividualMatch> all;
  // Starting j at i + 1 pairs each two players once: 40 * 39 / 2 = 780 matches.
  for (std::size_t i = 0; i < field.size(); ++i)
    for (std::size_t j = i + 1; j < field.size(); ++j) all.push_back({field[i], 10, field[j], 10});
  individual(all);
  MatchPlayReport(run);
  EXPECT_GT(body().dataRowCount(), 5000);
  // Each match is on the pages of both its players, so 780 matches give 1560 net rows. All
  // handicaps are 10, which makes every label "Even".
  EXPECT_EQ(rowsWith(1, "Even 0 strokes     Net ").size(), 40u * 39u);
}

}  // namespace
}  // namespace kr::reports::testing
