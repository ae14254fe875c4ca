/*
 * Drives the engine that decides which players' balls count for a team, adds them up and ranks the
 * teams. Two fixtures feed it: one writes sample scores for a single hole straight into the grids,
 * the other builds a tournament of players and cards. Both follow the same path: initialise the
 * grids, fill them, mark the considered players, calculate the team scores and, for a report, sort
 * the standings. The player grids 0 to 3 hold gross, net, gross points and net points, while the
 * team grid holds one row per team. The engine reads its rules through a pointer to the fixture's
 * layout, so changes to the layout apply to the next run.
 */
#include "model/teamresults/XBallEngine.h"

#include "model/GridSort.h"
#include "model/ScoringFixture.h"

#include <gtest/gtest.h>

namespace kr::model::teamresults {
namespace {

using testing::ScoringFixture;

// One team of sample scores on score index 1, as the builder lays them out.
class SampleHole {
 public:
  // Runs after the members are built, so the layout declared behind the engine already exists when
  // its address is handed over.
  SampleHole() {
    engine.setLayout(&layout);
    layout.SetHoleNumberUsed(1);
  }

  // players: {gross, net} of players 1..n (0, 0: no score).
  void run(const std::vector<std::pair<int, int>>& players, const std::string& rule) {
    // Resets rule codes the new team size does not offer, so the cases only use codes that fit
    // their number of players.
    layout.SetPlayersPerTeam(static_cast<int>(players.size()));
    std::vector<std::vector<std::string>> gross, net;
    for (const auto& [g, n] : players) {
      // Each player becomes a row with one hole. A gross of 0 blanks both cells, because the net
      // cell tests the gross as well; a net of 0 beside a real gross is still written.
      gross.push_back({g ? std::to_string(g) : " "});
      net.push_back({g ? std::to_string(n) : " "});
    }
    // The grids must exist before headings and scores go in, and the considered players must be
    // marked before the calculation picks among them.
    engine.XBallInitializeTeamGrid(1);
    engine.writeTeamGridHeadings(1, 1);
    engine.PopulateTeamGridwithManualData(0, gross);
    engine.PopulateTeamGridwithManualData(1, net);
    // Column 0 of the team grid carries the team number.
    engine.tgrid().SetText(0, 1, "1");
    // Covers rounds 1 to 5, the whole range of 90 score indexes, but the last argument narrows the
    // work to score index 1.
    engine.XBallConsiderWhichScores(false, 1, 5, 1);
    engine.XBallCalculateTeamScore(rule, false, 1, 5, 1);
  }
  // Sets the rules of score index 1 for selection s. It is called before run, so the codes must be
  // offered for the team size the layout has at that moment.
  void rules(int s, const std::string& players, const std::string& gross, const std::string& net) {
    layout.SetConsiderPlayers(s, 1, players);
    layout.SetGrossScoresToUse(s, 1, gross);
    layout.SetNetScoresToUse(s, 1, net);
  }
  // Players whose cell of grid g is counted, as digits.
  std::string counted(int g) const {
    // Looks at ten rows, more than any sample team fills, so a stray mark below the team would
    // show up in the result.
    std::string result;
    for (int p = 1; p <= 10; ++p)
      if (engine.ptgrid(g).counted(1, p)) result += std::to_string(p);
    return result;
  }
  std::string team(int g) const { return engine.ptgrid(g).Text(1, kTeamRow); }

  // The engine is constructed from the context and the sorter, so both have to be declared before
  // it; being destroyed in reverse order, they also outlive it.
  ScoringFixture f;
  GridSort sorter;
  XBallEngine engine{f.context, sorter};
  TeamResultsLayout layout = TeamResultsLayout::newLayout();
};

// The counted texts list player numbers as digits, "23" for players 2 and 3, and the team texts
// are the sums of those players' balls. An empty list goes with a team score of "0", not with a
// blank.
struct PickCase {
  const char* what;
  std::string rule;
  std::array<std::string, 3> selection0;  // players, gross, net
  std::array<std::string, 3> selection1;
  std::vector<std::pair<int, int>> players;
  std::string grossCounted, netCounted, grossTeam, netTeam;
};

// The first rule letter says whether gross and net need different balls (D) or may share one (S);
// the second says which kind picks first: gross (G), net (N) or whichever order gives the lower
// total (B). For {3,3}, {5,5}, {6,4}, net first gives 3 + 5 = 8 and gross first 3 + 4 = 7, so B
// runs gross first. For {3,2}, {4,4}, {5,3} both orders give 6, and net first wins the tie.
TEST(XBallEngineTest, PickRules) {
  // Strokes are gross minus net. Among equal low balls, gross prefers the fewest strokes, net the
  // most, and equal strokes go to the later row; a high ball tie stays with the first row. An X
  // pick marks the lower balls only for the time of the search: with X2 then L1 on 4, 5 and 6, the
  // first selection counts the 5, releases the 4, and the second selection takes it for a total of
  // 9.
  const std::vector<PickCase> cases{
      {"different balls: net 4 from the player with most strokes",
       "DG",
       {"12345678", "L1", "L1"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 4}, {6, 4}},
       "1",
       "3",
       "4",
       "4"},
      {"same ball may count twice: later row with most strokes",
       "SG",
       {"12345678", "L1", "L1"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 4}, {6, 4}},
       "1",
       "3",
       "4",
       "4"},
      {"gross tie goes to the fewest strokes",
       "DG",
       {"12345678", "L1", "NONE"},
       {"0", "NONE", "NONE"},
       {{5, 5}, {5, 4}, {5, 3}},
       "1",
       "",
       "5",
       "0"},
      {"gross tie with equal strokes goes to the later row",
       "DG",
       {"12345678", "L1", "NONE"},
       {"0", "NONE", "NONE"},
       {{5, 4}, {5, 4}},
       "2",
       "",
       "5",
       "0"},
      {"X2 counts the second ball only",
       "DG",
       {"12345678", "X2", "NONE"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 5}, {6, 6}},
       "2",
       "",
       "5",
       "0"},
      {"X2 with one eligible ball falls back to it",
       "DG",
       {"1", "X2", "NONE"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 5}, {6, 6}},
       "1",
       "",
       "4",
       "0"},
      {"X3 with two eligible balls counts the last found",
       "DG",
       {"12", "X3", "NONE"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 5}, {6, 6}},
       "2",
       "",
       "5",
       "0"},
      {"H12 counts the two highest balls",
       "DG",
       {"12345678", "H12", "NONE"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {6, 6}, {5, 5}},
       "23",
       "",
       "11",
       "0"},
      {"H1 tie keeps the first in team order",
       "DG",
       {"12345678", "H1", "NONE"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {6, 6}, {6, 5}},
       "2",
       "",
       "6",
       "0"},
      {"L123 with two eligible balls counts two",
       "DG",
       {"13", "L123", "NONE"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 5}, {6, 6}},
       "13",
       "",
       "10",
       "0"},
      {"second selection considers its own players",
       "DG",
       {"1", "L1", "NONE"},
       {"2", "NONE", "L1"},
       {{5, 5}, {4, 3}, {3, 3}},
       "1",
       "2",
       "5",
       "3"},
      {"players without a score are passed over",
       "DG",
       {"12345678", "L12", "NONE"},
       {"0", "NONE", "NONE"},
       {{0, 0}, {5, 5}, {6, 6}},
       "23",
       "",
       "11",
       "0"},
      {"no players considered: nothing counts",
       "DG",
       {"0", "L1", "L1"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 5}},
       "",
       "",
       "0",
       "0"},
      {"net first takes the net ball first",
       "DN",
       {"12345678", "L1", "L1"},
       {"0", "NONE", "NONE"},
       {{3, 3}, {5, 5}, {6, 4}},
       "2",
       "1",
       "5",
       "3"},
      {"best combination re-runs gross first when that is lower",
       "DB",
       {"12345678", "L1", "L1"},
       {"0", "NONE", "NONE"},
       {{3, 3}, {5, 5}, {6, 4}},
       "1",
       "3",
       "3",
       "4"},
      {"best combination re-runs net first when that is lower",
       "DB",
       {"12345678", "L1", "L1"},
       {"0", "NONE", "NONE"},
       {{3, 1}, {4, 4}},
       "2",
       "1",
       "4",
       "1"},
      {"best combination: equal totals re-run net first",
       "DB",
       {"12345678", "L1", "L1"},
       {"0", "NONE", "NONE"},
       {{3, 2}, {4, 4}, {5, 3}},
       "2",
       "1",
       "4",
       "2"},
      {"X3 marks the two lower balls tentatively and counts the third",
       "DG",
       {"12345678", "X3", "NONE"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 5}, {6, 6}, {7, 7}},
       "3",
       "",
       "6",
       "0"},
      {"a final X pick releases its tentative marks for the next selection",
       "DG",
       {"12345678", "X2", "NONE"},
       {"12345678", "L1", "NONE"},
       {{4, 4}, {5, 5}, {6, 6}},
       "12",
       "",
       "9",
       "0"},
      {"released balls may count again for net with different balls",
       "DG",
       {"12345678", "X2", "L1"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 5}, {6, 6}},
       "2",
       "1",
       "5",
       "4"},
      {"a finally used ball stays out of the other kind",
       "DG",
       {"12345678", "L1", "X2"},
       {"0", "NONE", "NONE"},
       {{4, 4}, {5, 5}, {6, 6}},
       "1",
       "3",
       "4",
       "6"},
      {"net tie with equal strokes goes to the later row",
       "DG",
       {"12345678", "NONE", "L1"},
       {"0", "NONE", "NONE"},
       {{5, 4}, {6, 4}, {7, 5}, {6, 4}},
       "",
       "4",
       "0",
       "4"},
      {"second selection falls back to its previous pick when it runs out",
       "DG",
       {"12345678", "NONE", "NONE"},
       {"3", "X2", "NONE"},
       {{4, 4}, {5, 5}, {6, 6}},
       "3",
       "",
       "6",
       "0"},
      {"same balls: each kind picks from every player",
       "SN",
       {"1", "X2", "X2"},
       {"0", "NONE", "NONE"},
       {{4, 3}, {5, 5}},
       "1",
       "1",
       "4",
       "3"},
  };
  for (const PickCase& c : cases) {
    // A fresh engine and layout for each case keep marks and rules of the previous one out.
    SampleHole hole;
    hole.rules(0, c.selection0[0], c.selection0[1], c.selection0[2]);
    hole.rules(1, c.selection1[0], c.selection1[1], c.selection1[2]);
    hole.run(c.players, c.rule);
    EXPECT_EQ(hole.counted(0), c.grossCounted) << c.what;
    EXPECT_EQ(hole.counted(1), c.netCounted) << c.what;
    // Points are not picked on their own: their grids mark the same players as the score grids.
    EXPECT_EQ(hole.counted(2), c.grossCounted) << c.what << " (gross points follow)";
    EXPECT_EQ(hole.counted(3), c.netCounted) << c.what << " (net points follow)";
    EXPECT_EQ(hole.team(0), c.grossTeam) << c.what;
    EXPECT_EQ(hole.team(1), c.netTeam) << c.what;
    // Column 11 of the team grid holds gross plus net for hole 1. The conversion needs digits, so
    // a case without counted balls must say "0".
    EXPECT_EQ(hole.engine.tgrid().Text(11, 1), std::to_string(std::stoi(c.grossTeam) + std::stoi(c.netTeam))) << c.what;
  }
}

TEST(XBallEngineTest, ConsideredPlayerColours) {
  struct Case {
    std::string first, second;
    std::array<platform::GridColour, 4> colours;
  };
  // Bright green is for players of the first selection only, light green for the second only, dark
  // green for both, and white for neither. With "13" and "23", player 1 is bright, 2 light, 3 dark
  // and 4 white.
  for (const Case& c : {Case{"1234", "34", {kBrightGreen, kBrightGreen, kDarkGreen, kDarkGreen}},
                        Case{"13", "23", {kBrightGreen, kLightGreen, kDarkGreen, platform::kGridWhite}}}) {
    SampleHole hole;
    // Has to precede the rules: "1234" is offered only once the team is larger than four, which is
    // also why the sample has a fifth player without a score.
    hole.layout.SetPlayersPerTeam(5);
    hole.rules(0, c.first, "NONE", "NONE");
    hole.rules(1, c.second, "NONE", "NONE");
    hole.run({{4, 4}, {5, 5}, {6, 6}, {7, 7}, {0, 0}}, "DG");
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(hole.engine.ptgrid(0).BackColour(1, p), c.colours[p - 1]) << c.first << "/" << c.second << " " << p;
      EXPECT_EQ(hole.engine.ptgrid(1).BackColour(1, p), c.colours[p - 1]);
    }
    EXPECT_EQ(hole.engine.ptgrid(0).BackColour(1, 5), platform::kGridWhite);  // no value
    EXPECT_EQ(hole.engine.ptgrid(0).BackColour(2, 1), kLightGrey);            // another hole untouched
  }
}

// The pick rules over a tournament: one team of three, handicaps 0, 18 and 36 (0, 1 and 2
// strokes a hole) and cards of 4, 5 and 6, so every net score is 4.
TEST(XBallEngineTest, PickRulesOverATournament) {
  struct Case {
    std::string rule;
    std::array<std::string, 3> selection0;
    std::string grossCounted, netCounted;
    // Gross and net of one hole together: L12 with L1 gives 4 + 5 gross and 4 net, so 13.
    int teamHole;
  };
  const std::vector<Case> cases{
      {"DG", {"12345678", "L1", "L1"}, "1", "3", 8},     // net tie: the most strokes among the free players
      {"SG", {"12345678", "L1", "L1"}, "1", "3", 8},     // the same ball may count: the later row with most strokes
      {"DN", {"12345678", "L1", "L1"}, "1", "3", 8},     // net first takes player 3, gross player 1
      {"DG", {"12345678", "X2", "NONE"}, "2", "", 5},    // the second gross ball only
      {"DG", {"12345678", "NONE", "H1"}, "", "1", 4},    // highest net tie: first in team order
      {"DG", {"12345678", "L12", "L1"}, "12", "3", 13},  // two gross balls, the net from the third player
      {"DB", {"12345678", "L12", "L1"}, "12", "3", 13},  // equal totals: net first gives the same balls
      {"DG", {"23", "L1", "L1"}, "2", "3", 9},           // player 1 not considered
  };
  for (const Case& c : cases) {
    ScoringFixture f;
    f.tournament().SetNumTeams(1);
    f.tournament().SaveRecord();
    f.context.team2().OpenTeamFile(1);
    // Handicap first, then the gross score entered on each hole.
    const std::array<std::pair<double, int>, 3> players{{{0, 4}, {18, 5}, {36, 6}}};
    for (int p = 1; p <= 3; ++p) {
      f.addPlayer("P" + std::to_string(p), [&](PlayerClass& player) {
        player.SetTourTeamOn(1, 1);
        player.SetTourTeamPositionIn(p, 1);
        player.SetTourGrossHandicap(players[p - 1].first, 1);
        ScoringFixture::card(player, 1, players[p - 1].second);
      });
    }
    TeamResultsLayout layout = TeamResultsLayout::newLayout();
    layout.SetPlayersPerTeam(3);
    layout.SetConsiderPlayers(0, 1, c.selection0[0]);
    layout.SetGrossScoresToUse(0, 1, c.selection0[1]);
    layout.SetNetScoresToUse(0, 1, c.selection0[2]);
    // Splits "DG" into its two letters; layout.rule() joins them again for the calculation.
    layout.SetBallSelectionOption(c.rule.substr(0, 1));
    layout.SetBallSelection(c.rule.substr(1));
    // Only score index 1 has been given rules so far, and the round total checked below needs them
    // on the other holes too.
    layout.CopyFormatForward();
    GridSort sorter;
    XBallEngine engine{f.context, sorter};
    engine.setLayout(&layout);
    engine.XBallInitializeTeamGrid();
    engine.PopulateTeamGrid(1, 1);
    // Stops here if handicap strokes were not applied (6 - 2 = 4), since the picks below depend on
    // the net ties.
    ASSERT_EQ(engine.ptgrid(1).Text(1, 3), "4") << "player 3's net on hole 1";
    engine.XBallConsiderWhichScores(false, 1, 1);
    engine.XBallCalculateTeamScore(layout.rule(), false, 1, 1);
    const std::string what = c.rule + " " + c.selection0[0] + " " + c.selection0[1] + " " + c.selection0[2];
    // The first and last hole show that the copied rules reach the whole round.
    for (int h : {1, 18}) {
      const long col = GridColumnForScore(h);
      std::string gross, net;
      for (int p = 1; p <= 3; ++p) {
        if (engine.ptgrid(0).counted(col, p)) gross += std::to_string(p);
        if (engine.ptgrid(1).counted(col, p)) net += std::to_string(p);
      }
      EXPECT_EQ(gross, c.grossCounted) << what << " hole " << h;
      EXPECT_EQ(net, c.netCounted) << what << " hole " << h;
      EXPECT_EQ(engine.tgrid().Text(col + kTeamScoreOffset, 1), std::to_string(c.teamHole)) << what;
    }
    // Eighteen equal holes, so 8 a hole must give 144.
    EXPECT_EQ(engine.tgrid().Text(roundColumn(1) + kTeamScoreOffset, 1), std::to_string(18 * c.teamHole)) << what;
  }
}

// A tournament of four teams of two players, scored hole by hole in round 1 with no
// handicaps: team 1 pars and bogeys, team 2 two pars, team 3 no scores, team 4 two bogeys.
class FixtureTournament : public ::testing::Test {
 protected:
  // Players are added team by team, two at a time, so their record numbers run from 1 to 8 in team
  // order; a test below relies on team 3 starting at 5.
  void SetUp() override {
    f.tournament().SetNumTeams(4);
    f.tournament().SaveRecord();
    f.context.team2().OpenTeamFile(1);
    const std::array<std::array<int, 2>, 4> scores{{{4, 5}, {4, 4}, {0, 0}, {5, 5}}};
    for (int t = 1; t <= 4; ++t) {
      for (int p = 1; p <= 2; ++p) {
        f.addPlayer("T" + std::to_string(t) + "P" + std::to_string(p), [&](PlayerClass& player) {
          player.SetTourTeamOn(t, 1);
          player.SetTourTeamPositionIn(p, 1);
          // Team 3 gets its players but no cards, which keeps "no score" apart from a score of
          // zero.
          if (scores[t - 1][p - 1]) ScoringFixture::card(player, 1, scores[t - 1][p - 1]);
        });
      }
    }
    // A pattern of one hole, so the copy below repeats index 1 everywhere.
    layout.SetHoleNumberUsed(1);
    layout.SetGrossScoresToUse(0, 1, "L1");
    layout.SetNetScoresToUse(0, 1, "L1");
    layout.CopyFormatForward();
    engine.setLayout(&layout);
  }

  // Runs a round 1 report. Sorting comes last because it reads the calculated totals, and the
  // second consider pass, with true, colours the points grids. The one key and direction serve as
  // all three sort keys.
  void runReport(long key1, bool asc1) {
    engine.XBallInitializeTeamGrid();
    engine.PopulateTeamGrid(1, 1);
    engine.XBallConsiderWhichScores(false, 1, 1);
    engine.XBallCalculateTeamScore(layout.rule(), false, 1, 1);
    engine.XBallConsiderWhichScores(true, 1, 1);
    engine.XBallSortTeamStandings(key1, asc1, key1, asc1, key1, asc1, 1);
  }

  // Starts below the heading row and follows the present row order, so after a sort it lists the
  // values from first to last place.
  std::vector<std::string> column(long col) {
    std::vector<std::string> values;
    for (long row = 1; row <= engine.tgrid().MaxRows(); ++row) values.push_back(engine.tgrid().Text(col, row));
    return values;
  }

  ScoringFixture f;
  GridSort sorter;
  XBallEngine engine{f.context, sorter};
  TeamResultsLayout layout = TeamResultsLayout::newLayout();
};

// Each round takes 22 columns in the team grid, so the same formula gives 53 for the total of
// round 2.
constexpr long kRound1Total = 31;         // 22 x 1 + 9
constexpr long kRound1PointsTotal = 151;  // 22 x 1 + 129

// Gross and net come from different balls. Team 1 scores 4 + 5 = 9 a hole, or 162, team 2 scores 8
// for 144 and team 4 scores 10 for 180. Team 3 stays blank and must sort last, not first as the
// lowest value.
TEST_F(FixtureTournament, ScoresSortedWithTeamsWithoutScoresLast) {
  runReport(kRound1Total, true);
  EXPECT_EQ(column(0), (std::vector<std::string>{"2", "1", "4", "3"}));
  EXPECT_EQ(column(kRound1Total), (std::vector<std::string>{"144", "162", "180", ""}));
  EXPECT_EQ(column(20), (std::vector<std::string>{"72", "81", "90", ""}));  // front nine
  EXPECT_EQ(engine.tgrid().Text(kRound1Total, 0), "Total (#1)");
  EXPECT_EQ(engine.tgrid().Text(32, 0), "Total for Rounds 1 to 1");
  // Listed by team number: team 1 is second, team 2 first, team 4 third, and 0 means no place.
  const std::array<long, 4> expected{2, 1, 0, 3};
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(engine.position(1, 3, t), expected[t - 1]) << t;
    EXPECT_EQ(engine.position(1, 1, t), expected[t - 1]) << t;
  }
  EXPECT_EQ(engine.position(2, 3, 1), 0);  // round not in the report
  // Team 3 has no values at all.
  const long block3 = teamBlockRow(3);
  EXPECT_EQ(engine.ptgrid(0).Text(roundColumn(1), block3 + kTeamRow), " ");
  EXPECT_EQ(engine.ptgrid(0).Text(0, block3 + 1), "5");  // the player's record number
  EXPECT_EQ(engine.tgrid().Text(2, 4), "");
  // Team 2's keys (row 1 after the sort): round total 144, holes of 8.
  EXPECT_EQ(engine.tgrid().Text(2, 1), "0144,072,048,24,08");
  // The second kind of key puts the total first and then the eighteen holes singly.
  EXPECT_EQ(
      engine.tgrid().Text(5, 1), "0144" + [] {
        std::string s;
        for (int h = 0; h < 18; ++h) s += ",08";
        return s;
      }());
}

// The sorter is shared and may live longer than a report, so the engine must take its team grid
// out again when it is destroyed, or the sorter would point at a dead grid.
TEST_F(FixtureTournament, SorterDoesNotOutliveTheTeamGrid) {
  GridSort shared;
  {
    XBallEngine report{f.context, shared};
    report.setLayout(&layout);
    report.XBallInitializeTeamGrid();
    report.PopulateTeamGrid(1, 1);
    report.XBallSortTeamStandings(kRound1Total, true, kRound1Total, true, kRound1Total, true, 1);
    EXPECT_EQ(shared.GridToSort(), &report.tgrid());
  }
  EXPECT_EQ(shared.GridToSort(), nullptr);
  platform::GridModel other(3, 2);
  // An engine that never sorted must leave another owner's grid in place, so its destructor may
  // only clear a pointer to its own.
  shared.SetGridToSort(&other);
  { XBallEngine unused{f.context, shared}; }
  EXPECT_EQ(shared.GridToSort(), &other);
}

TEST_F(FixtureTournament, PointsModeLeadsWithTheMostPoints) {
  // Descending order, since more points are better. Team 2 earns 2 + 2 a hole for 72, team 1 2 + 1
  // for 54, team 4 1 + 1 for 36. Team 3 is still last and unplaced.
  runReport(kRound1PointsTotal, false);
  // Par 2 points, bogey 1: team 2 gets 4 a hole, team 1 3, team 4 2.
  EXPECT_EQ(column(0), (std::vector<std::string>{"2", "1", "4", "3"}));
  EXPECT_EQ(column(kRound1PointsTotal), (std::vector<std::string>{"72", "54", "36", ""}));
  EXPECT_EQ(engine.position(1, 3, 2), 1);
  EXPECT_EQ(engine.position(1, 3, 4), 3);
  EXPECT_EQ(engine.position(1, 3, 3), 0);
  // Points grids take the colours of the points pass.
  EXPECT_EQ(engine.ptgrid(2).BackColour(1, 1), kBrightGreen);
}

TEST_F(FixtureTournament, NewLayoutScoresZeroFromTheFirstScoredHole) {
  // Assigning keeps the object's address, so the engine's pointer sees the new rules. They use
  // NONE for gross and net, which makes teams with cards score 0 while team 3 remains blank.
  layout = TeamResultsLayout::newLayout();
  runReport(kRound1Total, true);
  EXPECT_EQ(column(kRound1Total), (std::vector<std::string>{"0", "0", "0", ""}));
  EXPECT_EQ(engine.ptgrid(0).Text(1, kTeamRow), "0");
}

TEST_F(FixtureTournament, SingleHoleRecalculationKeepsTheSums) {
  runReport(kRound1Total, true);
  auto sums = [&] {
    std::vector<std::string> values;
    // Four sums for each of the four grids, so a value stands at 4 x grid + position: entry 2 is
    // the gross round and entry 6 the net round.
    for (int g = 0; g < 4; ++g)
      for (long col : {frontColumn(1), backColumn(1), roundColumn(1), roundsTotalColumn(1)})
        values.push_back(engine.ptgrid(g).Text(col, teamBlockRow(1) + kTeamRow));
    return values;
  };
  const auto full = sums();
  // Recalculates hole 5 alone. Its scores have not changed, so the sums must come out the same;
  // adding the hole a second time would raise them.
  engine.XBallConsiderWhichScores(false, 1, 1, 5);
  engine.XBallCalculateTeamScore(layout.rule(), false, 1, 1, 5);
  EXPECT_EQ(sums(), full);
  EXPECT_EQ(full[2], "72");  // gross round
  EXPECT_EQ(full[6], "90");  // net round
}

TEST_F(FixtureTournament, RoundWithoutScoresStaysBlank) {
  engine.XBallInitializeTeamGrid();
  engine.PopulateTeamGrid(1, 2);
  engine.XBallConsiderWhichScores(false, 1, 2);
  engine.XBallCalculateTeamScore(layout.rule(), false, 1, 2);
  // Sorts by the total of round 2, which has no cards, so no team gets a place there while team 2
  // keeps its first place in round 1.
  engine.XBallSortTeamStandings(22 * 2 + 9, true, 22 * 2 + 9, true, 22 * 2 + 9, true, 1);
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(engine.position(2, 3, t), 0) << t;
  EXPECT_EQ(engine.position(1, 4, 2), 1);
  EXPECT_EQ(engine.ptgrid(0).Text(roundColumn(2), teamBlockRow(1) + kTeamRow), " ");
  // The total over rounds 1 and 2 is blank as well, although round 1 has scores.
  EXPECT_EQ(engine.ptgrid(0).Text(roundsTotalColumn(2), teamBlockRow(1) + kTeamRow), " ");
}

}  // namespace
}  // namespace kr::model::teamresults
