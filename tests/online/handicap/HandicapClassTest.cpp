// The handicap calculator: the index modes with their drop table and tournament reduction,
// the custom mode, the course handicap and the display texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/handicap/HandicapClass.h"
#include "platform/runtime/BasicDate.h"

namespace kr::online {
namespace {

const double kRevision = platform::DateSerial(2026, 6, 30);

// A score of the given differential on slope 113, played `daysAgo` days before the revision.
HandicapScore scoreOf(float differential, int daysAgo, bool tournament = false) {
  // With slope 113 the differential is simply score minus rating: for 8.0 the rating is 82.0 and
  // 90 - 82.0 gives 8.0 again.
  return HandicapScore{kRevision - daysAgo, 90, 90.0F - differential, 113, tournament};
}

// Scores newest first, one a day, with the given differentials.
std::vector<HandicapScore> scoresOf(const std::vector<float>& differentials) {
  std::vector<HandicapScore> scores;
  // The size before the push is the age in days, so the first score is played on the revision date
  // itself and still counts.
  for (float d : differentials) scores.push_back(scoreOf(d, static_cast<int>(scores.size())));
  return scores;
}

// Settings of an index mode. The two maxima are chosen by sex, men first and women second.
HandicapSettings indexSettings(int holes = 18, int setupFlags = 0) {
  HandicapSettings s;
  s.calculationFlag = 1;
  s.holes = holes;
  s.scoresOnOrBefore = kRevision;
  s.maxAllowed = {36.4F, 40.4F};
  s.setupFlags = setupFlags;
  return s;
}

// Positions count from 0, so position 0 is the newest score.
std::vector<int> usedScores(const HandicapResult& r) {
  std::vector<int> used;
  for (std::size_t j = 0; j < r.used.size(); ++j)
    if (r.used[j]) used.push_back(static_cast<int>(j));
  return used;
}

TEST(HandicapClass, IndexModesUseTheLowestDifferentialsOfTheTwentyMostRecent) {
  std::vector<float> oneToTwenty;
  // The newest score gets 20 and the oldest 1, which puts the ten lowest at positions 10 to 19.
  // Their average is 5.5, and 5.5 x 0.96 = 5.28 is cut to 5.2, not rounded to 5.3.
  for (int d = 20; d >= 1; --d) oneToTwenty.push_back(static_cast<float>(d));
  struct Case {
    const char* name;
    std::vector<float> differentials;
    bool calculated;
    float index;
    std::vector<int> used;
  };
  std::vector<float> twentyOne = oneToTwenty;
  twentyOne.push_back(0.5F);  // the 21st most recent is not considered
  const Case cases[] = {
      {"four scores", {10, 11, 12, 13}, false, 0, {}},
      {"five scores", {10, 8, 12, 9, 11}, true, 7.6F, {1}},  // 8.0 x 0.96 = 7.68
      {"twenty scores", oneToTwenty, true, 5.2F, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"twenty-one scores", twentyOne, true, 5.2F, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
  };
  const HandicapClass calculator(indexSettings());
  for (const Case& c : cases) {
    HandicapResult r;
    // Five scores are the least that give an index. With four, Calculate returns false, the index
    // stays 0 and no score is marked as used.
    EXPECT_EQ(calculator.Calculate({0, 113, scoresOf(c.differentials)}, r), c.calculated) << c.name;
    EXPECT_FLOAT_EQ(r.index, c.index) << c.name;
    EXPECT_EQ(usedScores(r), c.used) << c.name;
    // Marks of consideration do not depend on success: the four-score case has all its scores
    // marked although it gives no index.
    const std::size_t considered = std::min<std::size_t>(c.differentials.size(), 20);
    for (std::size_t j = 0; j < c.differentials.size(); ++j) EXPECT_EQ(r.considered[j], j < considered) << c.name << j;
  }
}

TEST(HandicapClass, ScoresAfterTheRevisionDateAndLowSlopes) {
  std::vector<HandicapScore> scores = scoresOf({1, 12, 13, 14, 15, 16});
  scores[0].date = kRevision + 1;  // played after the revision date: not considered
  scores[1].slope = 40;            // counts as 113
  HandicapResult r;
  // Leaving out the future score of 1.0 leaves exactly five, enough for an index from the single
  // lowest.
  ASSERT_TRUE(HandicapClass(indexSettings()).Calculate({0, 113, scores}, r));
  EXPECT_FALSE(r.considered[0]);
  // At its own slope of 40 this score would come to 12 x 113 / 40 = 33.9 and no longer be the
  // lowest.
  EXPECT_FLOAT_EQ(r.differential[1], 12.0F);
  EXPECT_EQ(usedScores(r), std::vector<int>{1});
  EXPECT_FLOAT_EQ(r.index, 11.5F);  // 12.0 x 0.96 = 11.52
}

TEST(HandicapClass, DifferentialsAreRoundedToOneDecimal) {
  struct Case {
    int adjusted;
    float rating;
    int slope;
    float differential;
  };
  // The formula is (adjusted - rating) x 113 / slope. For 85, 71.3 and 130 that is 13.7 x 113 /
  // 130 = 11.908, so 11.9; for 95, 72.0 and 125 it is 20.792, so 20.8.
  for (const Case& c : {Case{85, 71.3F, 113, 13.7F}, Case{85, 71.3F, 130, 11.9F}, Case{95, 72.0F, 125, 20.8F},
                        Case{70, 72.4F, 113, -2.4F}}) {
    HandicapResult r;
    // The return value is not checked, because a single score gives no index; the differentials
    // are filled in all the same.
    HandicapClass(indexSettings()).Calculate({0, 113, {HandicapScore{kRevision, c.adjusted, c.rating, c.slope}}}, r);
    EXPECT_FLOAT_EQ(r.differential[0], c.differential) << c.adjusted << "/" << c.slope;
  }
}

TEST(HandicapClass, LettersOfTheIndex) {
  struct Case {
    const char* name;
    int holes, setupFlags, sex;
    float lowest;
    const char* indexScreen;
    const char* handicapScreen;
  };
  // The index is cut to one decimal, toward zero: 8.5 x 0.96 = 8.16 shows 8.1, and -2.88 shows
  // +2.8. The handicap is that index rounded, so 18.7 shows 19. Flag 4 drops the N of a 9-hole
  // index within the limit, but past the limit the letters are NL even with the flag set.
  const Case cases[] = {
      {"18 holes", 18, 0, 0, 8.5F, "8.1 ", "8 "},
      {"9 holes", 9, 0, 0, 8.5F, "8.1N", "8N"},
      {"9 holes without the letter", 9, 4, 0, 8.5F, "8.1", "8"},
      {"9 holes past the men's limit", 9, 4, 0, 19.5F, "18.7NL", "19NL"},
      {"9 holes below the women's limit", 9, 0, 1, 19.5F, "18.7N", "19N"},
      {"18 holes capped at the maximum", 18, 0, 0, 45.0F, "36.4 ", "36 "},
      {"plus index", 18, 0, 0, -3.0F, "+2.8 ", "+3 "},
  };
  for (const Case& c : cases) {
    HandicapSettings s = indexSettings(c.holes, c.setupFlags);
    s.maxAllowed = {c.holes == 9 ? 30.0F : 36.4F, 40.4F};
    HandicapResult r;
    // The other four scores lie at least 10 above the lowest, so the index rests on that one
    // alone.
    ASSERT_TRUE(HandicapClass(s).Calculate(
        {c.sex, 113, scoresOf({c.lowest, c.lowest + 10, c.lowest + 11, c.lowest + 12, c.lowest + 13})}, r))
        << c.name;
    EXPECT_EQ(r.indexScreen, c.indexScreen) << c.name;
    EXPECT_EQ(r.handicapScreen, c.handicapScreen) << c.name;
  }
  // Past the limit on an 18-hole roster.
  HandicapSettings s = indexSettings();
  // The maximum is raised to 50 because a cap at 36.4 would hide the L. Here 38.5 x 0.96 = 36.96
  // is cut to 36.9, which is past the men's limit.
  s.maxAllowed = {50, 50};
  HandicapResult r;
  ASSERT_TRUE(HandicapClass(s).Calculate({0, 113, scoresOf({38.5F, 50, 51, 52, 53})}, r));
  EXPECT_EQ(r.indexScreen, "36.9L");
  EXPECT_EQ(r.handicapScreen, "37L");
}

// Twenty recent scores giving the index 15.0, then two tournament scores.
std::vector<HandicapScore> indexFifteenWith(float first, float second, int daysAgo) {
  // The ten lowest are five of 15.6 and five of 15.7, averaging 15.65; 15.65 x 0.96 = 15.024 is
  // cut to 15.0.
  std::vector<float> recent(20, 15.7F);
  for (int i = 0; i < 5; ++i) recent[i] = 15.6F;
  std::vector<HandicapScore> scores = scoresOf(recent);
  // The tournament scores go to positions 20 and 21, behind the twenty recent ones, so they do not
  // enter the plain index. Their age must be at least 20 days to keep the list newest first.
  scores.push_back(scoreOf(first, daysAgo, true));
  scores.push_back(scoreOf(second, daysAgo + 1, true));
  return scores;
}

TEST(HandicapClass, ExceptionalTournamentScoresReduceAnEighteenHoleIndex) {
  struct Case {
    const char* name;
    float first, second;
    int daysAgo;
    float index;
    const char* type;
  };
  // For 9.0 and 10.0 the average is 9.5, which is 5.5 below 15.0; the table gives 3.4 for two
  // scores, so the index becomes 11.6. In the second case the second lowest is 12.5, just 2.5
  // below the index, and nothing is taken off.
  const Case cases[] = {
      {"difference 5.5 on two scores", 9.0F, 10.0F, 30, 11.6F, "R"},
      {"second lowest less than 3.0 below", 12.5F, 12.0F, 30, 15.0F, " "},
      {"older than a year and past the twentieth", 9.0F, 10.0F, 400, 15.0F, " "},
  };
  for (const Case& c : cases) {
    HandicapResult r;
    ASSERT_TRUE(HandicapClass(indexSettings()).Calculate({0, 113, indexFifteenWith(c.first, c.second, c.daysAgo)}, r));
    EXPECT_FLOAT_EQ(r.index, c.index) << c.name;
    EXPECT_EQ(r.handicapType, c.type) << c.name;
    // A reduction also moves the marks of use from the ten lowest differentials to the two
    // tournament scores that caused it.
    if (std::string(c.type) == "R")
      EXPECT_EQ(usedScores(r), (std::vector<int>{20, 21})) << c.name;
    else
      EXPECT_EQ(usedScores(r).size(), 10U) << c.name;
  }
  // A 9-hole roster is never reduced.
  HandicapResult nine;
  // The same scores that bring an 18-hole index down to 11.6 leave this one at 15.0.
  ASSERT_TRUE(HandicapClass(indexSettings(9)).Calculate({0, 113, indexFifteenWith(9.0F, 10.0F, 30)}, nine));
  EXPECT_FLOAT_EQ(nine.index, 15.0F);
}

TEST(HandicapClass, ReductionTableRowsAndColumns) {
  struct Case {
    float difference;
    int scores;
    float reduction;
  };
  // The upper bound of a row belongs to it: 4.40 gives 1.0 and 4.41 already 1.8. More tournament
  // scores mean a smaller reduction, with steps such as 9 to 10 and 39 to 40. A single score, or a
  // difference of 3.9, gives none.
  for (const Case& c :
       {Case{3.9F, 2, 0}, Case{4.40F, 2, 1.0F}, Case{4.41F, 2, 1.8F}, Case{5.5F, 2, 3.4F}, Case{5.5F, 5, 1.0F},
        Case{5.5F, 9, 1.0F}, Case{5.5F, 10, 0}, Case{7.5F, 39, 2.2F}, Case{7.5F, 40, 1.0F}, Case{13.9F, 3, 13.1F},
        Case{13.91F, 3, 13.6F}, Case{30.0F, 100, 12.6F}, Case{10.0F, 1, 0}})
    EXPECT_FLOAT_EQ(HandicapClass::reduction(c.difference, c.scores), c.reduction) << c.difference << "/" << c.scores;
}

// Settings of the custom mode, which averages the considered scores at 100 percent. The discard
// tables are left at their defaults, under which all twenty scores of the next test count.
HandicapSettings customSettings(int decimals, bool truncate, int setupFlags) {
  HandicapSettings s;
  s.calculationFlag = 100;
  s.scoresOnOrBefore = kRevision;
  s.maxAllowed = {36, 40};
  s.handicapPercent = 100;
  s.scoresConsidered = 20;
  s.decimals = decimals;
  s.truncate = truncate;
  s.setupFlags = setupFlags;
  return s;
}

TEST(HandicapClass, CustomHandicapsByDecimalsTruncationAndSlope) {
  // Twenty differentials averaging 12.345.
  std::vector<float> differentials(19, 12.3F);
  // The sum is 19 x 12.3 + 13.2 = 246.9, and a twentieth of it is 12.345. That value tells
  // rounding to two decimals (12.35) from truncation (12.34).
  differentials.push_back(13.2F);
  struct Case {
    int decimals;
    bool truncate;
    int setupFlags;
    int homeSlope;
    const char* screen;
  };
  // Flag 1 leaves the average as it is. Without it the home slope converts it: 12.345 x 130 / 113
  // = 14.20. A home slope of 40 counts as 113 and changes nothing, and 7 decimals are handled like
  // none.
  const Case cases[] = {
      {2, false, 1, 130, "12.35 "}, {2, true, 1, 130, "12.34 "}, {1, false, 1, 130, "12.3 "}, {0, false, 1, 130, "12 "},
      {2, false, 0, 130, "14.20 "}, {2, false, 0, 40, "12.35 "}, {7, false, 1, 130, "12 "},
  };
  for (const Case& c : cases) {
    HandicapResult r;
    ASSERT_TRUE(HandicapClass(customSettings(c.decimals, c.truncate, c.setupFlags))
                    .Calculate({0, c.homeSlope, scoresOf(differentials)}, r));
    EXPECT_EQ(r.handicapScreen, c.screen) << c.decimals << c.truncate << c.setupFlags << c.homeSlope;
    // The custom mode fills just the handicap; the index and its text stay at their initial
    // values.
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.indexScreen, "");
  }
}

TEST(HandicapClass, CustomTournamentScoresOnly) {
  std::vector<HandicapScore> scores = scoresOf({5, 6, 20, 21});
  // The two tournament scores are the higher ones, so the average of 20.5 shows that the lower 5
  // and 6 were passed over.
  scores[2].tournament = scores[3].tournament = true;
  HandicapSettings s =
      customSettings(1, false, HandicapSettings::kNoSlopeConversion | HandicapSettings::kTournamentScoresOnly);
  HandicapResult r;
  ASSERT_TRUE(HandicapClass(s).Calculate({0, 113, scores}, r));
  EXPECT_EQ(r.handicapScreen, "20.5R");
  EXPECT_EQ(usedScores(r), (std::vector<int>{2, 3}));
  // In this mode scores are marked as used without being marked as considered.
  EXPECT_EQ(r.considered, std::vector<bool>(4, false));
  // All four scores were played within three days of the revision, so a date ten days earlier
  // leaves none and the calculation fails.
  s.scoresOnOrBefore = kRevision - 10;
  EXPECT_FALSE(HandicapClass(s).Calculate({0, 113, scores}, r));
}

TEST(HandicapClass, CustomCountsPastTheDropTablesDropNothing) {
  std::vector<float> differentials;
  for (int i = 0; i < 60; ++i) differentials.push_back(static_cast<float>(i % 2 == 0 ? 10 : 20));
  struct Case {
    int considered;
    std::size_t used;
  };
  // With 30 considered, five high and five low scores are dropped and 20 remain. From 40 on
  // nothing is dropped; 400 simply takes all 60. Tens and twenties balance in each case, so the
  // average stays 15.0 and only the count of used scores shows the drop.
  for (const Case& c : {Case{30, 20}, Case{40, 40}, Case{400, 60}}) {
    HandicapSettings s = customSettings(1, false, HandicapSettings::kNoSlopeConversion);
    s.scoresConsidered = c.considered;
    // Every place of both tables gets 5, so whichever entry a count selects drops ten scores.
    s.discardHighest.fill(5);
    s.discardLowest.fill(5);
    HandicapResult r;
    ASSERT_TRUE(HandicapClass(s).Calculate({0, 113, scoresOf(differentials)}, r)) << c.considered;
    EXPECT_EQ(usedScores(r).size(), c.used) << c.considered;
    EXPECT_EQ(r.handicapScreen, "15.0 ") << c.considered;
  }
}

TEST(HandicapClass, CourseHandicapNumbersAndTexts) {
  struct Case {
    float index;
    int slope, sex, holes;
    int number;
    const char* text;
  };
  // The number is index x slope / 113, rounded: 12.4 x 125 / 113 = 13.7 gives 14, and halves go
  // away from zero, 36.5 to 37. Slopes of 40 and 200 count as 113. The letters depend on the
  // index, the sex and the holes, with 0 holes treated as 18. Sex 2 gets a number but no text.
  const Case cases[] = {
      {12.4F, 125, 0, 18, 14, "14"},  {-2.6F, 113, 0, 18, -3, "+3"},  {12.4F, 40, 0, 18, 12, "12"},
      {12.4F, 200, 0, 18, 12, "12"},  {36.5F, 113, 0, 18, 37, "37L"}, {36.5F, 113, 1, 18, 37, "37"},
      {40.5F, 113, 1, 18, 41, "41L"}, {18.3F, 113, 0, 9, 18, "18NL"}, {18.3F, 113, 1, 9, 18, "18"},
      {20.3F, 113, 1, 9, 20, "20NL"}, {36.5F, 113, 0, 0, 37, "37L"},  {12.4F, 125, 2, 18, 14, ""},
  };
  for (const Case& c : cases) {
    // None of the cases expects 99, so a number that was not written would show.
    int number = 99;
    EXPECT_EQ(HandicapClass::CourseHandicap(number, c.index, c.slope, c.sex, c.holes), c.text) << c.index;
    EXPECT_EQ(number, c.number) << c.index;
  }
}

}  // namespace
}  // namespace kr::online
