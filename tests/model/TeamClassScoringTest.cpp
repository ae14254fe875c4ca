/*
 * Checks the team results that TeamClass derives from its members' cards: sums, best balls,
 * scramble scores, handicaps, quotas and tiebreak keys. Each test builds a ScoringFixture, sets
 * tournament options, signs up players through a fill callback that gives them team, handicap and
 * scores, and then calls team.GetRecord before asking for results. Hole arguments 1 to 18 mean
 * single holes, 19 and 20 the nines and 21 the whole round. Unless a test changes the course, par
 * is 4 everywhere and the stroke index equals the hole number, so a handicap of 10 gives one
 * stroke on each of holes 1 to 10.
 */
#include "model/ScoringFixture.h"

#include <gtest/gtest.h>

namespace kr::model {
namespace {

using testing::ScoringFixture;

// A player on `team` at `position` in rounds 1..2 with a course handicap and a card of
// `score` on every hole of round 1.
std::function<void(PlayerClass&)> teamPlayer(int team, int position, double handicap, int score) {
  // Captures by value because the returned function runs after this call has ended, when the
  // parameters are gone.
  return [=](PlayerClass& p) {
    for (int r = 1; r <= 2; ++r) {
      p.SetTourTeamOn(team, r);
      p.SetTourTeamPositionIn(position, r);
      p.SetTourGrossHandicap(handicap, r);
    }
    // A score of 0 leaves the card empty: the player then counts for the team's handicap and quota
    // but adds nothing to its scores.
    if (score > 0) ScoringFixture::card(p, 1, score);
  };
}

// On team 1 at `position` in round 1 with a typed course handicap.
std::function<void(PlayerClass&)> onTeamWithHandicap(int position, double handicap) {
  return [=](PlayerClass& p) {
    p.SetTourTeamOn(1, 1);
    p.SetTourTeamPositionIn(position, 1);
    p.SetTourGrossHandicap(handicap, 1);
  };
}

// Clark has no card and Other plays for team 2, so the score sums cover Adams and Brown only,
// while handicap, quota and names include Clark as well.
TEST(TeamClassScoringTest, SumsHandicapQuotaAndNames) {
  ScoringFixture f;
  f.addPlayer("Adams", teamPlayer(1, 1, 10, 4));
  f.addPlayer("Brown", teamPlayer(1, 2, 12, 5));
  f.addPlayer("Clark", teamPlayer(1, 3, 14, 0));
  f.addPlayer("Other", teamPlayer(2, 1, 8, 4));
  TeamClass& team = f.context.team();
  ASSERT_TRUE(team.GetRecord(1));
  EXPECT_EQ(team.ScoreGross(21, 1), 72 + 90);
  EXPECT_EQ(team.ScoreGross(1, 1), 9);
  EXPECT_EQ(team.ScoreNet(21, 1), 62 + 78);
  // Both handicaps reach the hole with stroke index 1, so the cards of 4 and 5 become 3 and 4.
  EXPECT_EQ(team.ScoreNet(1, 1), 3 + 4);
  EXPECT_EQ(team.PointsGross(21, 1), 36 + 18);
  // The default team handicap is the members' average, (10 + 12 + 14) / 3 = 12. The quota below is
  // a sum instead, with 36 minus the handicap for each player.
  EXPECT_EQ(team.Handicap(1), "12");
  EXPECT_EQ(team.Quota(1), std::to_string(26 + 24 + 22));
  EXPECT_EQ(team.NameofPlayersOnTeam(0, 1), "Adams, Brown, Clark");
  EXPECT_EQ(team.NameofPlayersOnTeam(2, 1), "Brown, Pat");
  EXPECT_EQ(team.NameofPlayersOnTeam(4, 1), "");
  EXPECT_EQ(team.BestBallGross(1, 21, 1), "72");
  EXPECT_EQ(team.BestBallGross(2, 1, 1), "9");
  // Best net per hole: 3 on holes 1-10 (Adams), 4 on 11-18.
  EXPECT_EQ(team.BestBallNet(1, 21, 1), "62");
  // One player's gross is paired with another player's net. Adams 4 with Brown 4 and Brown 5 with
  // Adams 3 both make 8.
  EXPECT_EQ(team.BestBallGrossNet(1, 1), "8");
  EXPECT_EQ(team.BestTotalXofYGross(2, 21, 1), "162");
  EXPECT_EQ(team.BestTotalXofYNet(1, 21, 1), "62");
  EXPECT_EQ(team.BestBallPointsGross(1, 21, 1), "36");
  // The scramble gross is the sum of the members' cards, 72 + 90, so it is a single card only when
  // one member has scores.
  EXPECT_EQ(team.ScrambleGross(21, 1), "162");
}

// Each player's earnings are rounded to cents before they are added: 10.01 + 2.50 = 12.51.
// Statistics that a player lacks count as 0, which is why greens and fairways equal one player's
// figure.
TEST(TeamClassScoringTest, RoundStatisticsAddUpAsThePlayersShowThem) {
  ScoringFixture f;
  f.addPlayer("Adams", [](PlayerClass& p) {
    teamPlayer(1, 1, 10, 4)(p);
    p.SetTourEarnings(10.005, 1);  // shows 10.01
    p.SetTourPutts(30, 1);
    p.SetTourGreens(9, 1);
  });
  f.addPlayer("Brown", [](PlayerClass& p) {
    teamPlayer(1, 2, 12, 5)(p);
    p.SetTourEarnings(2.5, 1);
    p.SetTourPutts(34, 1);
    p.SetTourFairways(7, 1);
  });
  TeamClass& team = f.context.team();
  team.GetRecord(1);
  EXPECT_EQ(team.Earnings(1), platform::Currency::fromDouble(12.51));
  EXPECT_EQ(team.Putts(1), 64);
  EXPECT_EQ(team.Greens(1), 9);
  EXPECT_EQ(team.Fairways(1), 7);
  // Quota results with quota 26 and 24: Adams 18 - 13 + 0.0001 and Brown 9 - 12 + 0.0001 on the front
  EXPECT_EQ(team.QuotaResults(1, 1), "2");
  // Over the full round Adams is 10 above his quota and Brown 6 below, so the team shows 4.
  EXPECT_EQ(team.QuotaResults(3, 1), std::to_string(36 - 26 + 18 - 24));
}

// Team 3 lies within the fixture's ten teams, so its record loads although nobody is on it. Sums
// and texts fall back to zeros, keys keep their full width, and only the net scramble score is
// reported as having no value.
TEST(TeamClassScoringTest, TeamWithoutPlayers) {
  ScoringFixture f;
  f.addPlayer("Adams", teamPlayer(1, 1, 10, 4));
  TeamClass& team = f.context.team();
  ASSERT_TRUE(team.GetRecord(3));
  EXPECT_EQ(team.ScoreGross(21, 1), 0);
  EXPECT_EQ(team.Handicap(1), "0");
  EXPECT_FALSE(team.ScrambleNet(21, 1).has_value());
  EXPECT_EQ(team.NameofPlayersOnTeam(0, 1), "");
  EXPECT_EQ(team.BestBallGross(2, 21, 1), "0");
  EXPECT_EQ(team.TotalNetScramble(), "0");
  EXPECT_EQ(team.NetScrambleTiebreak1to18(1), "000,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00");
}

// The average of 12 and 13 is 12.5. Shown without decimals it rounds up to 13 and gives 13
// strokes; shown as 12.50 it gives 12, the fraction being dropped. A setting of 1 shows two
// decimals, not one.
TEST(TeamClassScoringTest, ScrambleStrokesFollowTheHandicapAsShown) {
  struct Case {
    int decimals;
    const char* shown;
    int strokes;
  };
  for (const Case& c : {Case{0, "13", 13}, Case{1, "12.50", 12}}) {
    ScoringFixture f;
    f.tournament().SetHandicapDecimalPlaces(c.decimals);
    f.addPlayer("Adams", teamPlayer(1, 1, 12, 4));
    // Without a card Brown moves the average but not the scramble gross, which stays at Adams's
    // 72.
    f.addPlayer("Brown", teamPlayer(1, 2, 13, 0));
    TeamClass& team = f.context.team();
    team.GetRecord(1);
    EXPECT_EQ(team.Handicap(1), c.shown);
    ASSERT_TRUE(team.ScrambleNet(21, 1).has_value());
    EXPECT_EQ(*team.ScrambleNet(21, 1), 72 - c.strokes);
    // The last stroke falls on the hole whose stroke index equals the stroke count, and the next
    // hole gets none.
    EXPECT_EQ(*team.ScrambleNet(c.strokes, 1), 3);
    EXPECT_EQ(*team.ScrambleNet(c.strokes + 1, 1), 4);
  }
}

// A handicap below zero is shown with a plus sign and its strokes are added to the score. They
// start at the highest stroke index, so hole 18 goes from 4 to 5 and the round from 72 to 74.
TEST(TeamClassScoringTest, PlusTeamHandicapAddsScrambleStrokes) {
  ScoringFixture f;
  f.addPlayer("Adams", teamPlayer(1, 1, -2, 4));
  TeamClass& team = f.context.team();
  team.GetRecord(1);
  EXPECT_EQ(team.Handicap(1), "+2");
  EXPECT_EQ(*team.ScrambleNet(18, 1), 5);
  EXPECT_EQ(*team.ScrambleNet(21, 1), 74);
}

// With handicaps of 0 gross and net agree, so all the USGA keys must match. Fields are padded with
// zeros to a fixed width, so comparing keys as text orders them by number.
TEST(TeamClassScoringTest, KeysFromTeamSums) {
  ScoringFixture f;
  f.addPlayer("Adams", teamPlayer(1, 1, 0, 4));
  f.addPlayer("Brown", [](PlayerClass& p) {
    teamPlayer(1, 2, 0, 5)(p);
    p.SetTourScoreGross(18, 3, 1);
  });
  TeamClass& team = f.context.team();
  team.GetRecord(1);
  // 72 + 88 = 160; back nine 36 + 43 = 79; holes 13-18: 24 + 28 = 52; 16-18: 12 + 13; hole 18: 7
  EXPECT_EQ(team.GrossTotalTiebreakUSGA(1), "160,079,052,25,07");
  EXPECT_EQ(team.GrossScrambleTiebreakUSGA(1), team.GrossTotalTiebreakUSGA(1));
  EXPECT_EQ(team.NetTotalTiebreakUSGA(1), "160,079,052,25,07");
  // After the total the holes run backwards: 4 + 3 on hole 18, then 4 + 5 on hole 17.
  EXPECT_EQ(team.GrossTotalTiebreak18to1(1).substr(0, 10), "160,07,09,");
  // The two orders coincide only because the fixture's stroke order is the hole order.
  EXPECT_EQ(team.GrossTotalTiebreakHandicapHole(1), team.GrossTotalTiebreak1to18(1));
}

// The handicap-hole order comes from the men's tee of tee group 1, or the women's when the
// tournament has no men's tee group, whoever is on the team.
TEST(TeamClassScoringTest, HandicapHoleKeysTakeTheMensTeeOrTheWomensWithoutMensGroups) {
  struct Case {
    int mensGroups;
    const char* grossKey;
    const char* scrambleKey;
  };
  // The single 9 on hole 1 marks the order: 68 + 9 = 77, with 09 first on the men's tee and last
  // on the women's, whose ranks are reversed. In the scramble key 10 strokes bring 77 to 67. Hole
  // 1 becomes 8, holes 2 to 10 become 3 and holes 11 to 18 stay at 4, so only the sequence differs
  // between the two cases.
  const Case cases[] = {
      {1, "077,09,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04",
       "067,08,03,03,03,03,03,03,03,03,03,04,04,04,04,04,04,04,04"},
      {0, "077,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04,09",
       "067,04,04,04,04,04,04,04,04,03,03,03,03,03,03,03,03,03,08"},
  };
  for (const auto& c : cases) {
    ScoringFixture f;
    f.editCourse([](CourseClass& course) {
      course.SetActiveTees(2, true);
      for (int h = 1; h <= 18; ++h) {
        course.SetHolePar(2, h, 4);
        course.SetHoleHandicap(2, h, 19 - h);
        course.SetStrkSqnc(2, h, 19 - h);  // stroke rank 1 is hole 18
      }
    });
    TournamentClass& t = f.tournament();
    t.SetNumTeesMenPlay(c.mensGroups);
    // Moves the women's side to tee 2 in every round while the men stay on tee 1; otherwise both
    // cases would give the same key.
    for (int r = 1; r <= 7; ++r) t.SetTeeNumberPlayed(1, 1, r, 2);
    t.SaveRecord();
    f.addPlayer("Adams", [](PlayerClass& p) {
      teamPlayer(1, 1, 10, 4)(p);
      p.SetTourScoreGross(1, 9, 1);
    });
    TeamClass& team = f.context.team();
    team.GetRecord(1);
    EXPECT_EQ(team.GrossTotalTiebreakHandicapHole(1), c.grossKey) << c.mensGroups;
    // The scramble strokes follow the man's own tee: holes 1..10 get one each.
    EXPECT_EQ(team.NetScrambleTiebreakHandicapHole(1), c.scrambleKey) << c.mensGroups;
  }
}

// The handicaps add up to 36. Option 2 takes the set percentage of that sum, 25 % = 9, while
// options 1 and 3 give the average of 12 here despite the percentage. The quota stays at 72
// throughout, so it does not depend on the option, only on the decimals for its format.
TEST(TeamClassScoringTest, TeamHandicapOptionsAndQuotaWithDecimals) {
  struct Case {
    int option;
    int decimals;
    const char* handicap;
    const char* quota;
    // Three cards of 72 make a scramble gross of 216, from which the team handicap is taken once.
    long scrambleNet;
  };
  const Case cases[] = {
      {2, 0, "9", "72", 216 - 9},
      {1, 0, "12", "72", 216 - 12},
      {2, 1, "9.00", "72.00", 216 - 9},
      {3, 1, "12.00", "72.00", 216 - 12},
  };
  for (const auto& c : cases) {
    ScoringFixture f;
    TournamentClass& t = f.tournament();
    t.SetTeamHandicapOption(c.option);
    t.SetTeamHandicapPercent(25);
    t.SetHandicapDecimalPlaces(c.decimals);
    f.addPlayer("Adams", teamPlayer(1, 1, 10, 4));
    f.addPlayer("Brown", teamPlayer(1, 2, 12, 4));
    f.addPlayer("Clark", teamPlayer(1, 3, 14, 4));
    TeamClass& team = f.context.team();
    team.GetRecord(1);
    const std::string label = std::to_string(c.option) + " / " + std::to_string(c.decimals);
    EXPECT_EQ(team.Handicap(1), c.handicap) << label;
    EXPECT_EQ(team.Quota(1), c.quota) << label;  // 26 + 24 + 22
    ASSERT_TRUE(team.ScrambleNet(21, 1).has_value());
    EXPECT_EQ(*team.ScrambleNet(21, 1), c.scrambleNet) << label;
  }
}

// All three players net 4 on each hole but differ in gross, so gross points of 2, 1 and 0 separate
// the best-ball picks from the plain sums.
TEST(TeamClassScoringTest, PointsAndGrossNetPairOverNines) {
  ScoringFixture f;
  f.addPlayer("Adams", teamPlayer(1, 1, 0, 4));   // net 4, 2 points a hole
  f.addPlayer("Brown", teamPlayer(1, 2, 18, 5));  // net 4: gross 1 point, net 2 a hole
  f.addPlayer("Clark", teamPlayer(1, 3, 36, 6));  // net 4: gross 0 points, net 2 a hole
  TeamClass& team = f.context.team();
  team.GetRecord(1);
  // The best two gross points on a hole are 2 + 1 = 3, so a nine gives 27.
  EXPECT_EQ(team.BestBallPointsGross(2, 1, 1), "3");
  EXPECT_EQ(team.BestBallPointsGross(2, 19, 1), "27");
  EXPECT_EQ(team.BestBallPointsNet(3, 21, 1), std::to_string(18 * 6));
  EXPECT_EQ(team.BestBallPointsNet(4, 20, 1), std::to_string(9 * 6));  // the fourth pick finds nobody
  // Gross 4 with net 4 (Adams, Brown first among the others) on every hole.
  EXPECT_EQ(team.BestBallGrossNet(20, 1), std::to_string(9 * 8));
  EXPECT_EQ(team.BestTotalXofYNet(2, 21, 1), "144");
  // Hole 5 on its own is not refused with an error; the answer is simply "0".
  EXPECT_EQ(team.BestTotalXofYGross(1, 5, 1), "0");  // totals take only nines and rounds
  EXPECT_EQ(team.PointsNet(21, 1), 18 * 6);
  EXPECT_EQ(team.PointsGross(19, 1), 9 * 3);
}

// In a nine-hole round the USGA key has no back-nine field and goes from the total to the last
// six, three and one holes. The key from hole 1 lists nine holes, but the handicap-hole key still
// lists 18. The total is 72 because the helper fills all 18 holes.
TEST(TeamClassScoringTest, NineHoleRoundKeys) {
  ScoringFixture f;
  f.tournament().SetRoundType(9);
  f.addPlayer("Adams", teamPlayer(1, 1, 0, 4));
  TeamClass& team = f.context.team();
  team.GetRecord(1);
  EXPECT_EQ(team.GrossTotalTiebreakUSGA(1), "072,024,12,04");
  EXPECT_EQ(team.GrossTotalTiebreak1to18(1), "072,04,04,04,04,04,04,04,04,04");
  EXPECT_EQ(team.GrossTotalTiebreakHandicapHole(1), "072,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04,04");
}

// One walk computes every round of each player: a round on another course between two on the
// same course still gets its own pars and stroke indexes.
TEST(TeamClassScoringTest, RoundsOnDifferentCoursesMatchThePlayersOwnResults) {
  ScoringFixture f;
  CourseClass& course = f.context.course();
  course.GetRecord(1);
  for (int h = 1; h <= 18; ++h) {
    course.SetHolePar(1, h, 3);
    course.SetHoleHandicap(1, h, 19 - h);
  }
  // The buffer loaded from record 1 is stored under number 2, which leaves course 1 as it was for
  // rounds 1 and 3.
  course.SaveRecord(2);
  TournamentClass& t = f.tournament();
  t.SetCourseNumberPlayed(2, 2);
  t.SaveRecord();
  std::vector<long> records;
  for (int k = 1; k <= 3; ++k) {
    records.push_back(f.addPlayer("P" + std::to_string(k), [k](PlayerClass& p) {
      for (int r = 1; r <= 3; ++r) {
        p.SetTourTeamOn(1, r);
        p.SetTourTeamPositionIn(k, r);
        p.SetTourGrossHandicap(4.0 * k + r, r);
        ScoringFixture::card(p, r, 3 + (k + r) % 3, {{1, 2 + k}, {18, 6}});
      }
    }));
  }
  TeamClass& team = f.context.team();
  ASSERT_TRUE(team.GetRecord(1));
  for (int r = 1; r <= 3; ++r) {
    // The expected values come from the player object, one player at a time, as an independent way
    // to the same figures. 999 is above any hole score here, so the first player replaces it.
    long net = 0, pointsNet = 0, bestNet = 999;
    for (long record : records) {
      PlayerClass& p = f.read(record);
      net += std::stol(p.TourScoreNet(21, r));
      pointsNet += std::stol(p.TourPointsNet(21, r));
      bestNet = std::min(bestNet, std::stol(p.TourScoreNet(1, r)));
    }
    EXPECT_EQ(team.ScoreNet(21, r), net) << r;
    EXPECT_EQ(team.PointsNet(21, r), pointsNet) << r;
    EXPECT_EQ(team.BestBallNet(1, 1, r), std::to_string(bestNet)) << r;
  }
}

// The two families of results choose members differently. ScoreGross(21, 1) adds round 1 cards of
// those on the team in the active round 2, while the best totals take those who were on it in
// round 1, giving 72 + 90.
TEST(TeamClassScoringTest, SumsUseTheActiveRoundsPlayersAndBestBallsThatRounds) {
  ScoringFixture f;
  f.tournament().SetActiveRound(2);
  f.addPlayer("Adams", teamPlayer(1, 1, 0, 4));
  f.addPlayer("Brown", [](PlayerClass& p) {
    teamPlayer(1, 2, 0, 5)(p);
    p.SetTourTeamOn(2, 2);  // moved to team 2 for round 2
  });
  TeamClass& team = f.context.team();
  team.GetRecord(1);
  EXPECT_EQ(team.ScoreGross(21, 1), 72);                // only Adams is on team 1 in the active round
  EXPECT_EQ(team.BestTotalXofYGross(2, 21, 1), "162");  // both played round 1 for team 1
}

// Totals run over rounds 1 and 2. Adams nets 72 - 9 and 90 - 9; Brown has no card in round 2, so
// his team shows only 6 * 18 = 108.
TEST(TeamClassScoringTest, ResultsFollowTheCurrentTeamAndTotalsOverRounds) {
  ScoringFixture f;
  f.tournament().SetActiveRound(2);
  f.addPlayer("Adams", [](PlayerClass& p) {
    teamPlayer(1, 1, 9, 4)(p);
    ScoringFixture::card(p, 2, 5);
  });
  f.addPlayer("Brown", teamPlayer(2, 1, 0, 6));
  TeamClass& team = f.context.team();
  team.GetRecord(1);
  // Kept from the first load so that it can be compared after a switch to team 2 and back, when
  // nothing of team 2 may remain in the result.
  const std::string key = team.NetScrambleTiebreakUSGA(1);
  EXPECT_EQ(team.TotalGross(), std::to_string(72 + 90));
  EXPECT_EQ(team.TotalNet(), std::to_string(63 + 81));
  EXPECT_EQ(team.TotalNetScramble(), std::to_string(63 + 81));
  team.GetRecord(2);
  EXPECT_EQ(team.TotalGross(), "108");
  team.GetRecord(1);
  team.ScoreGross(21, 1);
  EXPECT_EQ(team.NetScrambleTiebreakUSGA(1), key);
  // The 9 strokes are shared as a half, a third, a sixth and an eighteenth over the last nine,
  // six, three and one holes. The small extra pushes halves down: 36 - 4.5001 = 31.4999 becomes 31
  // rather than 32.
  EXPECT_EQ(key, "063,031,021,10,03");  // 36 - 4.5001, 24 - 3.0001, 12 - 1.50004, 4 - 0.50005
}

// With two decimals the round nets keep them, and so do the net sum and the best totals.
TEST(TeamClassScoringTest, DecimalNetsKeepTheirDecimalsInSumsAndBestTotals) {
  ScoringFixture f;
  TournamentClass& t = f.tournament();
  t.SetScoreEntryTotal(1);
  t.SetHandicapDecimalPlaces(1);
  const auto totalEntry = [](int position, double handicap, int gross) {
    return [=](PlayerClass& p) {
      onTeamWithHandicap(position, handicap)(p);
      p.SetTourScoreGross(21, gross, 1);
    };
  };
  f.addPlayer("Adams", totalEntry(1, 9.3, 80));   // 70.70
  f.addPlayer("Brown", totalEntry(2, 12.4, 85));  // 72.60
  f.addPlayer("Clark", totalEntry(3, 10.5, 90));  // 79.50
  TeamClass& team = f.context.team();
  ASSERT_TRUE(team.GetRecord(1));
  EXPECT_EQ(platform::CStr(team.ScoreNet(21, 1)), "222.8");
  EXPECT_EQ(team.BestTotalXofYNet(1, 21, 1), "70.7");
  EXPECT_EQ(team.BestTotalXofYNet(2, 21, 1), "143.3");
  EXPECT_EQ(team.BestTotalXofYNet(3, 21, 1), "222.8");
  t.SetHandicapDecimalPlaces(0);
  team.GetRecord(1);
  // Without decimals each net is rounded before the addition. Rounding the sum of 143.3 instead
  // would give 143.
  EXPECT_EQ(team.BestTotalXofYNet(2, 21, 1), "144");  // 71 + 73
}

// Round nets are added in Single precision: 70.70 + 75.70 + 77.70 + 70.70 + 70.70 is 365.5 as a
// Single (366 shown) but 365.49998 when the Single nets are added as doubles.
TEST(TeamClassScoringTest, NetTotalsOfPlayerAndTeamAddUpInSinglePrecision) {
  struct Case {
    int decimals;
    double handicap;
    std::array<int, 5> gross;
    const char* total;
  };
  const Case cases[] = {
      {1, 9.3, {80, 85, 87, 80, 80}, "366"},  // 70.70, 75.70, 77.70, 70.70, 70.70
      {0, 9.3, {80, 85, 87, 80, 80}, "367"},  // 71, 76, 78, 71, 71
      {1, 9.5, {80, 80, 80, 80, 80}, "353"},  // 70.50 five times: 352.5
  };
  for (const Case& c : cases) {
    ScoringFixture f;
    TournamentClass& t = f.tournament();
    t.SetScoreEntryTotal(1);
    t.SetHandicapDecimalPlaces(c.decimals);
    // The team total runs up to the active round, so this makes it cover the same five rounds that
    // are asked of the player below.
    t.SetActiveRound(5);
    const long j = f.addPlayer("Adams", [&](PlayerClass& p) {
      for (int r = 1; r <= 5; ++r) {
        p.SetTourTeamOn(1, r);
        p.SetTourGrossHandicap(c.handicap, r);
        p.SetTourScoreGross(21, c.gross[r - 1], r);
      }
    });
    EXPECT_EQ(f.read(j).TourTotalNet(1, 5), c.total) << c.decimals << " / " << c.handicap;
    TeamClass& team = f.context.team();
    ASSERT_TRUE(team.GetRecord(1));
    EXPECT_EQ(team.TotalNet(), c.total) << c.decimals << " / " << c.handicap;
  }
}

}  // namespace
}  // namespace kr::model
