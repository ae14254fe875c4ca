/*
 * Fixes the rules behind the tournament parameters form, with plain values and no files. They
 * cover the limits on teams, allowances and adjustments, the layout of the tee grid, the numbers
 * hidden at the end of list entries, and the texts and questions shown to the user. Stored choices
 * get the closest look: a number the list no longer has must be reported as missing, and is then
 * asked for only if its round and tee group are played.
 */
#include "main/TourParametersRules.h"

#include <gtest/gtest.h>

namespace kr::main {
namespace {

TEST(TourParametersRulesTest, TeamsAreCappedAtFourHundredPlaces) {
  // The cap is 400 divided by the players per team, rounded down: 400 / 3 gives 133 and 400 / 7
  // gives 57. Leaving the team size open counts as 8, hence 50. Exactly 400 places, as in 100
  // teams of 4, are still allowed.
  const std::array<int, 3> cases[] = {
      // teams, players per team, kept
      {120, 4, 100}, {60, kAnyPlayersPerTeam, 50}, {200, 3, 133}, {200, 7, 57}, {100, 4, 100}, {200, 2, 200},
  };
  for (const auto& [teams, perTeam, kept] : cases)
    EXPECT_EQ(cappedTeamCount(teams, perTeam), kept) << teams << "x" << perTeam;
}

TEST(TourParametersRulesTest, TeamCountTextIsLimited) {
  // Text that is no number counts like 0 and becomes 1; anything above 200 becomes 200.
  const std::pair<const char*, int> cases[] = {{"12", 12}, {"0", 1}, {"", 1}, {"999", 200}, {"-5", 1}, {"abc", 1}};
  for (const auto& [text, teams] : cases) EXPECT_EQ(teamCountFromText(text), teams) << text;
}

TEST(TourParametersRulesTest, OuterPointsBoxesCoverFiveOrMoreFromPar) {
  // The nine boxes run from -4 to 4, so par is the fifth box with 2 points. The keys -5 and 5
  // repeat the outer boxes, which makes eleven entries.
  const auto points = pointsFromBoxes({8, 6, 4, 3, 2, 1, 0, -1, -2});
  EXPECT_EQ(points.at(-5), 8);
  EXPECT_EQ(points.at(-4), 8);
  EXPECT_EQ(points.at(0), 2);
  EXPECT_EQ(points.at(4), -2);
  EXPECT_EQ(points.at(5), -2);
  EXPECT_EQ(points.size(), 11u);
}

TEST(TourParametersRulesTest, AtLeastOneTeeGroupIsAlwaysPlayed) {
  struct Case {
    TeeGroupCounts counts;
    bool menChanged;
    int men, ladies;
  };
  // When both counts are 0, the one just changed stays and the other is raised to 1, so the user's
  // own entry is not overruled. If either count is above 0, nothing changes.
  const Case cases[] = {
      {{0, 0}, true, 0, 1},
      {{0, 0}, false, 1, 0},
      {{0, 2}, true, 0, 2},
      {{3, 0}, false, 3, 0},
  };
  for (const Case& c : cases) {
    const TeeGroupCounts after = balanceTeeGroups(c.counts, c.menChanged);
    EXPECT_EQ(after.men, c.men);
    EXPECT_EQ(after.ladies, c.ladies);
  }
}

TEST(TourParametersRulesTest, TeeGridRowsLabelsAndVisibility) {
  struct Case {
    int row;
    const char* label;
    bool visibleWithOneManTwoLadies;
  };
  // After the date and the course, the grid repeats blocks of four rows: tee, allowance,
  // adjustment and a blank one. Men and ladies alternate within a group, so a tee row is 3 + 8 *
  // (group - 1) + 4 for ladies; ladies' group 5 gives 3 + 32 + 4 = 39. The blank row belongs to
  // the block above it and is hidden with it, as row 42 shows.
  const Case cases[] = {
      {1, "Date:  ", true},
      {2, "Course:  ", true},
      {3, "Tee Group #1- Men:  ", true},
      {4, "Handicap percent(%) allowance:  ", true},
      {5, "Adjust all player's handicaps by:  ", true},
      {6, "", true},
      {7, "Tee Group #1- Ladies:  ", true},
      {11, "Tee Group #2- Men:  ", false},
      {15, "Tee Group #2- Ladies:  ", true},
      {16, "Handicap percent(%) allowance:  ", true},
      {39, "Tee Group #5- Ladies:  ", false},
      {42, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(teeRowLabel(c.row), c.label) << c.row;
    EXPECT_EQ(teeRowVisible(c.row, {1, 2}), c.visibleWithOneManTwoLadies) << c.row;
  }
  for (int g = 1; g <= kTeeGroups; ++g) {
    for (int sex = 0; sex <= 1; ++sex) {
      for (TeeRow kind : {TeeRow::Tee, TeeRow::Allowance, TeeRow::Adjustment}) {
        // teeRowMeaning must undo teeRow for every group, sex and kind, or an edit in the grid
        // would be stored under another tee group.
        const TeeRowMeaning m = teeRowMeaning(teeRow(kind, g, sex));
        EXPECT_EQ(m.kind, kind);
        EXPECT_EQ(m.group, g);
        EXPECT_EQ(m.sex, sex);
      }
    }
  }
  EXPECT_EQ(teeRow(TeeRow::Tee, 5, 1), 39);
}

TEST(TourParametersRulesTest, AllowanceAndAdjustmentAreClamped) {
  EXPECT_EQ(clampAllowance(5), 10);
  EXPECT_EQ(clampAllowance(250), 200);
  EXPECT_EQ(clampAllowance(95), 95);
  EXPECT_EQ(clampAdjustment(-60), -49);
  EXPECT_EQ(clampAdjustment(60), 49);
  EXPECT_EQ(clampAdjustment(-3), -3);
}

TEST(TourParametersRulesTest, IndexQuestionWhenHalfOrMoreHaveNoIndex) {
  struct Case {
    int examined, withoutIndex;
    bool useIndex, asks;
  };
  // Exactly half is enough to ask: 5 of 10 does, 4 of 10 does not.
  const Case cases[] = {
      {10, 6, true, true},   {10, 5, true, true},
      {10, 4, true, false},  {3, 3, true, false},  // too few players to judge
      {10, 6, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(asksToDropIndex(c.examined, c.withoutIndex, c.useIndex), c.asks) << c.examined << "/" << c.withoutIndex;
  EXPECT_NE(dropIndexQuestion(6).find("However 6 of your players have NO index"), std::string::npos);
}

TEST(TourParametersRulesTest, TeamNamesFromThePattern) {
  // A pattern ending in # takes the number directly; the others get a space before it.
  EXPECT_EQ(teamNameFromPattern("Team #", 7), "Team #7");
  EXPECT_EQ(teamNameFromPattern("[Player's Last Names]", 7), "[Player's Last Names] 7");
  EXPECT_EQ(teamNameFromPattern("Blue", 12), "Blue 12");
}

TEST(TourParametersRulesTest, ListEntriesEndInTheirNumber) {
  // An entry carries its number in its last characters, pushed far to the right by spaces: five
  // digits for a course, one for a tee. The letters BL before the tee's digit belong to the
  // caption.
  const std::string course = "Pine Valley" + std::string(64, ' ') + "00012";
  const std::string tee = "Blue     72.1/131" + std::string(61, ' ') + "BL3";
  EXPECT_EQ(listEntryNumber(course, kCourseNumberDigits), 12);
  EXPECT_EQ(listEntryCaption(course, kCourseNumberDigits), "Pine Valley");
  EXPECT_EQ(listEntryNumber(tee, kTeeNumberDigits), 3);
  // Longer runs of spaces shrink to three, and the number is cut off.
  EXPECT_EQ(listEntryCaption(tee, kTeeNumberDigits), "Blue   72.1/131   BL");
  EXPECT_EQ(listEntryNumber("", kCourseNumberDigits), 0);
  EXPECT_EQ(listEntryCaption("", kCourseNumberDigits), "");
}

// A stored number selects its entry; one no entry has leaves the last entry selected.
TEST(TourParametersRulesTest, StoredNumberSelectsItsEntryElseTheLast) {
  const std::vector<int> numbers{4, 2, 9};
  const std::pair<int, int> cases[] = {{4, 0}, {9, 2}, {2, 1}, {0, 2}, {7, 2}};
  for (const auto& [number, index] : cases) EXPECT_EQ(entryIndexFor(numbers, number), index) << number;
  // An empty list has no last entry to fall back on, so the index is -1.
  EXPECT_EQ(entryIndexFor({}, 3), -1);
}

// A round's stored course or tee is kept: one the list lacks is missing, unless none was chosen.
TEST(TourParametersRulesTest, AStoredChoiceTheListLacksIsMissing) {
  const std::vector<int> numbers{4, 2, 9};
  // Here 0 means that nothing was chosen yet and selects the last entry, while 7 and -1 are
  // choices the list lacks and give no index. entryIndexFor would turn the 7 into the last entry
  // unnoticed.
  const std::pair<int, std::optional<int>> cases[] = {{4, 0}, {9, 2}, {0, 2}, {7, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [number, index] : cases) EXPECT_EQ(storedEntryIndex(numbers, number), index) << number;
  // Nothing chosen and nothing to choose from is not a missing choice.
  EXPECT_EQ(storedEntryIndex({}, 0), -1);
  EXPECT_EQ(storedEntryIndex({}, 3), std::nullopt);
}

// Only rounds and tee groups that are played must have their missing choice replaced.
TEST(TourParametersRulesTest, TheFirstMissingChoicePlayedIsAskedFor) {
  // The arrays count from 0, with the tee indexed by round, sex and group; a MissingChoice counts
  // rounds and groups from 1, in the order round, group, sex.
  MissingChoices missing;
  missing.course[2] = true;     // round 3
  missing.tee[1][1][1] = true;  // round 2, ladies' tee group 2
  missing.tee[1][0][3] = true;  // round 2, men's tee group 4
  missing.course[5] = true;     // round 6, never played
  struct Case {
    int rounds;
    TeeGroupCounts counts;
    std::optional<MissingChoice> first;
  };
  // Group 0 in a result stands for the round's course. With 3 men's groups and 1 ladies' group,
  // neither missing tee of round 2 is played; a fourth men's group brings up {2, 4, 0}. In the
  // last case round 3 lacks its course as well, but the ladies' tee in round 2 comes first.
  const Case cases[] = {
      {1, {5, 5}, std::nullopt},           {2, {3, 1}, std::nullopt},           {2, {4, 1}, MissingChoice{2, 4, 0}},
      {2, {1, 2}, MissingChoice{2, 2, 1}}, {3, {1, 1}, MissingChoice{3, 0, 0}}, {5, {0, 5}, MissingChoice{2, 2, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(firstMissingChoice(missing, c.rounds, c.counts), c.first)
        << c.rounds << " rounds, " << c.counts.men << "/" << c.counts.ladies << " tee groups";
  EXPECT_EQ(missingChoiceTitle({3, 0, 0}), "Choose a course");
  EXPECT_EQ(missingChoiceMessage({2, 4, 0}),
            "The tee of the men's tee group #4 in round 2 is no longer an active tee of its course.  Choose the tee "
            "of that tee group.");
}

TEST(TourParametersRulesTest, Messages) {
  EXPECT_EQ(
      noCourseMessage(18),
      "You must have at least one 18 hole golf COURSE entered to play on.  On the next form enter your golf course "
      "to play on.");
  EXPECT_EQ(changeRoundTypeQuestion("Playing 9 hole rounds"), "Change to Playing 9 hole rounds?");
  // The first team to lose its players is the new count plus one, here 16.
  EXPECT_EQ(
      decreaseTeamsQuestion(20, 15),
      "Do you want to decreased the number of teams from 20 to 15?\r\n\r\nAny players on team 16 or more will not "
      "be placed on any team.");
}

}  // namespace
}  // namespace kr::main
