/*
 * Checks how a player's score card is filled from the stored records, calculated and saved again.
 * The first test covers the plain rules for box texts, colours and typed totals; the others go
 * through a fixture that supplies a course, a tournament and players. The usual path is to add a
 * player, show the card, close it with the box texts and read the record back. A card works on the
 * player last shown, so show has to come before calculating or closing.
 */
#include "main/card/ScoreCardRecord.h"

#include <gtest/gtest.h>

#include "main/card/ScoreCardRules.h"
#include "model/ScoringFixture.h"

namespace kr::main {
namespace {

using model::testing::ScoringFixture;

CardTexts allHoles(const char* score) {
  CardTexts texts;
  texts.fill(score);
  return texts;
}

TEST(ScoreCardRules, BoxTextsColoursAndTypedTotals) {
  EXPECT_EQ(boxScore(""), 0);
  EXPECT_EQ(boxScore("F"), kForfeitScore);
  EXPECT_EQ(boxScore("f"), kForfeitScore);
  EXPECT_EQ(boxScore("12"), 12);

  struct Colour {
    const char* text;
    int par;
    ScoreColour shown, left;
  } const colours[] = {
      {"4", 4, ScoreColour::Blue, ScoreColour::Blue},   {"4", 5, ScoreColour::Red, ScoreColour::Red},
      {"5", 4, ScoreColour::Black, ScoreColour::Black}, {"", 4, ScoreColour::Black, ScoreColour::Black},
      {"F", 4, ScoreColour::Black, ScoreColour::Black}, {"1", 1, ScoreColour::Blue, ScoreColour::Red},
  };
  // An equal score is blue, a lower one red, and a higher, empty or forfeited one black. The two
  // functions part on a 1 at par 1: blue when shown, red once the box is left.
  for (const Colour& c : colours) {
    EXPECT_EQ(scoreColour(c.text, c.par), c.shown) << c.text << " on par " << c.par;
    EXPECT_EQ(leftBoxColour(c.text, c.par), c.left) << c.text << " on par " << c.par;
  }

  struct Totals {
    const char* gross;
    const char* adjusted;
    int storedGross, storedAdjusted;
  } const totals[] = {
      {"88", "0", 88, 88},   {"88", "", 88, 88}, {"85", "90", 85, 85}, {"92", "90", 92, 90},
      {"999", "", 999, 250}, {"", "", 0, 0},     {"0", "80", 0, 0},
  };
  // An empty or zero adjusted total takes the gross, and one above the gross is brought down to
  // it, so 85 with 90 gives 85 and 85. The adjusted total also stops at 250, while the gross of
  // 999 is kept.
  for (const Totals& t : totals) {
    const TypedTotals typed = typedTotals(t.gross, t.adjusted);
    EXPECT_EQ(typed.gross, t.storedGross) << t.gross << "/" << t.adjusted;
    EXPECT_EQ(typed.adjusted, t.storedAdjusted) << t.gross << "/" << t.adjusted;
  }
  // A zero adjusted total is filled from the gross, but one already typed, such as 86, is kept.
  EXPECT_EQ(adjustedAfterGross("88", "0"), "88");
  EXPECT_EQ(adjustedAfterGross("88", "86"), "86");
}

// The card is built from the fixture's context, so the fixture has to be declared first.
class ScoreCardRecordTest : public ::testing::Test {
 protected:
  ScoringFixture f;
  ScoreCardRecord card{f.context};
};

TEST_F(ScoreCardRecordTest, ShowsTheTeeAndTheStoredScores) {
  f.editCourse([](model::CourseClass& course) {
    course.SetTeeName(1, "Blue");
    course.SetRating(1, 0, 71.5);
    course.SetSlope(1, 0, 128);
    course.SetHolePar(1, 10, 5);
  });
  const long j = f.addPlayer("Archer", [](model::PlayerClass& p) {
    p.SetTourGrossHandicap(12, 1);
    ScoringFixture::card(p, 1, 4, {{7, kForfeitScore}, {8, 0}});
  });
  const ScoreCardShown shown = card.show(j);
  EXPECT_EQ(shown.caption, "Score Card for Archer, Pat");
  EXPECT_EQ(shown.course, "Fixture Links");
  EXPECT_EQ(shown.tee, "Blue");
  EXPECT_EQ(shown.mensRating, "71.5");
  EXPECT_EQ(shown.mensSlope, "128");
  EXPECT_EQ(shown.courseHandicap, "12");
  // The arrays count from 0, so hole 7 is entry 6. The stored forfeit shows as "F" and the stored
  // 0 on hole 8 as an empty box.
  EXPECT_EQ(shown.holes[6].score, "F");
  EXPECT_EQ(shown.holes[7].score, "");
  EXPECT_EQ(shown.holes[9].par, "5");
  EXPECT_EQ(shown.holes[9].number, "10");
  // The fixture's other holes are par 4, so the front nine adds up to 36; the par 5 set on hole 10
  // makes the back nine 37 and the total 73.
  EXPECT_EQ(shown.parOut, "36");
  EXPECT_EQ(shown.parIn, "37");
  EXPECT_EQ(shown.parTotal, "73");
  EXPECT_FALSE(shown.missingPars);
  EXPECT_FALSE(shown.totalEntry);
  EXPECT_EQ(shown.lastScoreBox, 17);
}

TEST_F(ScoreCardRecordTest, ACourseWithoutParsOnHoleOneIsFlagged) {
  f.editCourse([](model::CourseClass& course) { course.SetHolePar(1, 1, 0); });
  EXPECT_TRUE(card.show(f.addPlayer("Baker")).missingPars);
}

TEST_F(ScoreCardRecordTest, NetLineAndNineSums) {
  const long j = f.addPlayer("Archer", [](model::PlayerClass& p) { p.SetTourGrossHandicap(12, 1); });
  // The calculation below is given only the score texts, so the handicap of 12 comes from the
  // player shown here.
  card.show(j);
  CardTexts scores = allHoles("5");                                 // 90
  scores[0] = scores[1] = scores[2] = scores[3] = scores[4] = "4";  // 85
  // Five fours and four fives make 40 out, nine fives make 45 in, and 85 less 12 leaves 73.
  const ScoreCardTotals totals = card.CalculateCard(scores);
  EXPECT_EQ(totals.netLine, "85 - 12 = 73");
  EXPECT_EQ(totals.scoreOut, "40");
  EXPECT_EQ(totals.scoreIn, "45");
  EXPECT_EQ(totals.scoreTotal, "85");
  EXPECT_EQ(totals.adjusted[0], "4");
}

TEST_F(ScoreCardRecordTest, ClosingSavesWhatTheBoxesHold) {
  const long j = f.addPlayer("Archer", [](model::PlayerClass& p) {
    ScoringFixture::card(p, 1, 4, {{7, kForfeitScore}});
  });
  const ScoreCardShown shown = card.show(j);
  // Closed unchanged, the forfeit stays.
  card.close({shown.scores(), "", "", "31", "9", "12", "25.50"});
  model::PlayerClass& p = f.read(j);
  // The same hole can be read as a number, the forfeit value, or as text, "F".
  EXPECT_EQ(p.TourScoreGrossValue(7), kForfeitScore);
  EXPECT_EQ(p.TourScoreGross(7), "F");
  EXPECT_EQ(p.TourPutts(), 31);
  EXPECT_EQ(p.TourFairways(), 9);
  EXPECT_EQ(p.TourGreens(), 12);
  EXPECT_EQ(p.TourEarnings(), "25.50");

  // Clear card, then Close: every hole is stored as 0.
  card.show(j);
  // Empty texts are not skipped on closing but stored as 0, which replaces the scores saved
  // before.
  card.close({CardTexts{}, "", "", "0", "0", "0", "0"});
  model::PlayerClass& cleared = f.read(j);
  for (int h = 1; h <= 18; ++h) EXPECT_EQ(cleared.TourScoreGrossValue(h), 0) << h;
}

TEST_F(ScoreCardRecordTest, NineHoleEventsShowAndStoreTheFrontNineOnly) {
  f.tournament().SetRoundType(9);
  // The round type is saved to the tournament record before the card is shown, and showing then
  // gives eight as the last score box.
  f.tournament().SaveRecord();
  const long j = f.addPlayer("Archer", [](model::PlayerClass& p) { ScoringFixture::card(p, 1, 4); });
  const ScoreCardShown shown = card.show(j);
  EXPECT_TRUE(shown.nineHoles);
  EXPECT_EQ(shown.lastScoreBox, 8);
  EXPECT_EQ(shown.holes[8].score, "4");
  EXPECT_EQ(shown.holes[9].score, "");
  EXPECT_EQ(shown.parIn, "");
  // The texts go back as they were shown, with the back nine empty, so hole 9 keeps its 4 and hole
  // 10 reads 0.
  card.close({shown.scores(), "", "", "", "", "", ""});
  model::PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourScoreGrossValue(9), 4);
  EXPECT_EQ(p.TourScoreGrossValue(10), 0);
}

TEST_F(ScoreCardRecordTest, TotalEntryStoresTheTypedTotalsWithinTheirLimits) {
  f.tournament().SetScoreEntryTotal(1);
  f.tournament().SaveRecord();
  struct Case {
    const char* gross;
    const char* adjusted;
    const char* storedGross;
    const char* storedAdjusted;
  } const cases[] = {
      {"88", "0", "88", "88"},
      {"85", "90", "85", "85"},
      {"999", "999", "999", "250"},
  };
  // Each case adds a new player, so the totals of one case cannot show up in the next.
  for (const Case& c : cases) {
    const long j = f.addPlayer("Archer");
    const ScoreCardShown shown = card.show(j);
    EXPECT_TRUE(shown.totalEntry);
    card.close({shown.scores(), c.gross, c.adjusted, "", "", "", ""});
    model::PlayerClass& p = f.read(j);
    // Position 21 holds the typed gross total, beyond the eighteen holes.
    EXPECT_EQ(p.TourScoreGross(21), c.storedGross) << c.gross;
    EXPECT_EQ(p.TourScoreAdjusted(), c.storedAdjusted) << c.gross;
    // Showing the card again must give the limited totals and not the typed ones: after 999 and
    // 999 the boxes read 999 and 250.
    const ScoreCardShown again = card.show(j);
    EXPECT_EQ(again.gross, c.storedGross);
    EXPECT_EQ(again.adjusted, c.storedAdjusted);
  }
}

}  // namespace
}  // namespace kr::main
