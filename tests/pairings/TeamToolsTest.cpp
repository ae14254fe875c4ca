/*
 * Runs the functions that put players on teams and checks what reaches the records. Tests that
 * need records build a TeamsFixture, call one function on its context, then load each player again
 * through team() or trial(). Questions to the user are answered by a ScriptedPrompter, whose
 * answers must be queued before the call that asks. The SchedulerSetup tests and the tables of
 * answers and wordings work without records.
 */
#include <gtest/gtest.h>

#include "model/ScoringFixture.h"
#include "pairings/scheduler/SchedulerSetup.h"
#include "pairings/teams/TeamTools.h"
#include "pairings/teams/TeamsInOrder.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace kr::pairings {
namespace {

using model::testing::ScoringFixture;

struct TeamsFixture : ScoringFixture {
  // Players on the teams given, in record order (active round 1).
  explicit TeamsFixture(std::vector<int> teams, int numTeams = 10, int perTeam = 4) {
    context.tournament().SetNumTeams(numTeams);
    context.tournament().SetNumPlayersPerTeam(perTeam);
    // The position in the list decides the record: {1, 3} puts record 1 on team 1 and record 2 on
    // team 3.
    for (int team : teams) addPlayer("P", [team](model::PlayerClass& p) { p.SetTourTeamOn(team); });
  }
  // Loads the record first, because the context's player object holds whichever record was read
  // last.
  int team(long record, int round = 1) {
    context.player().GetRecord(record, true);
    return context.player().TourTeamOn(round);
  }
  int trial(long record, int k) {
    context.player().GetRecord(record, true);
    return context.player().TourTeamOnInTrial(k);
  }
};

TEST(PlayWithAll, EventsAreTheFirstTwoCharactersOrTwelve) {
  // Blanks are trimmed before the first two characters are read, so " 24 " gives 24 and "245" also
  // gives 24. A number out of range (30 or 0) or a text such as "x" becomes 12, while a blank
  // answer gives no value at all.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"", std::nullopt}, {"  ", std::nullopt}, {"30", 12}, {"0", 12}, {"7", 7}, {" 24 ", 24}, {"245", 24}, {"x", 12}};
  for (const auto& [answer, events] : cases) EXPECT_EQ(playWithAllEvents(answer), events) << answer;
}

TEST(PlayWithAll, MoreThanAHundredGolfersAreRefusedAndNoStopsBeforeTheEvents) {
  // 26 teams of 4 make 104 golfers. The fixture adds no players, so the limit is worked out from
  // the team count and team size. The second fixture, with 25 teams of 4, sits exactly on the
  // limit of 100 and passes.
  TeamsFixture many({}, 26, 4);
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  EXPECT_FALSE(askPlayWithAll(many.context));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Maximum of 100 golfers for this pairing mode.");

  TeamsFixture fits({}, 25, 4);
  fits.context.tournament().SetNumTrials(3);
  // One answer for each of the next two calls: No ends the first before an input box opens, and
  // Yes takes the second on to the question about events.
  prompter.messageAnswers = {platform::MessageResult::No, platform::MessageResult::Yes};
  EXPECT_FALSE(askPlayWithAll(fits.context));
  EXPECT_TRUE(prompter.inputs.empty());
  prompter.inputAnswers = {std::string("9")};
  EXPECT_EQ(askPlayWithAll(fits.context), 9);
  ASSERT_EQ(prompter.inputs.size(), 1u);
  // The box proposes the tournament's number of trials, set to 3 above.
  EXPECT_EQ(prompter.inputs[0].defaultText, "3");
}

// Five players, four scheduled over two events; group 3 is above the tournament's two teams.
TEST(PlayWithAll, TrialsBeyondTheEventsPlayersBeyondTheScheduleAndGroupsBeyondTheTeamsGetNoTeam) {
  TeamsFixture f({1, 1, 2, 2, 2}, 2, 2);
  // One row per scheduled player and one column per event. The callback below gets both numbers
  // counted from 1, hence the subtraction.
  const int groups[4][2] = {{1, 2}, {1, 3}, {2, 1}, {2, 2}};
  storePlayWithAll(f.context, 4, 2, [&](int x, int e) { return groups[x - 1][e - 1]; });
  f.context.tournament().GetRecord();  // as saved
  EXPECT_EQ(f.context.tournament().NumTrials(), 2);
  // One row per record, one column per trial. Record 2 drew group 3 in event 2, and with two teams
  // that becomes 0. Record 5 starts on team 2 but is not in the schedule of four, so it loses its
  // team. Trial 3 is 0 throughout because there are two events.
  const int expected[5][3] = {{1, 2, 0}, {1, 0, 0}, {2, 1, 0}, {2, 2, 0}, {0, 0, 0}};
  for (long r = 1; r <= 5; ++r) {
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.trial(r, k), expected[r - 1][k - 1]) << r << " trial " << k;
    // The team in the active round must match the team of the first trial.
    EXPECT_EQ(f.team(r), expected[r - 1][0]) << r;
    EXPECT_EQ(f.trial(r, 24), 0);
  }
}

TEST(SwapTeams, OnlyATeamNumberInRangeIsTaken) {
  // The range is 1 to the team count passed in, here 10. Surrounding blanks are accepted, but
  // "2.5" is refused rather than cut to 2.
  const std::pair<const char*, std::optional<int>> cases[] = {{"5", 5},
                                                              {"1", 1},
                                                              {"0", std::nullopt},
                                                              {"11", std::nullopt},
                                                              {"", std::nullopt},
                                                              {"x", std::nullopt},
                                                              {"2.5", std::nullopt},
                                                              {" 3 ", 3}};
  for (const auto& [answer, team] : cases) EXPECT_EQ(swapTeamsAnswer(answer, 10), team) << answer;
}

TEST(SwapTeams, PlayersOfBothTeamsChangePlaces) {
  TeamsFixture f({2, 5, 3, 2, 5});
  swapTeams(f.context, 2, 5);
  // Both changes must start from the old numbers. Turning 2 into 5 and then 5 into 2 would leave
  // all four players on team 2.
  const int expected[] = {5, 2, 3, 5, 2};
  for (long r = 1; r <= 5; ++r) EXPECT_EQ(f.team(r), expected[r - 1]) << r;
  swapTeams(f.context, 3, 3);
  EXPECT_EQ(f.team(3), 3);
}

TEST(RemoveVacantTeams, UsedTeamsMoveDownIntoTheVacantOnes) {
  TeamsFixture f({1, 3, 5, 5});
  model::TeamClass& team = f.context.team();
  // Team 5 gets a sponsor and a cart so that the test can tell whether a team's own data moves
  // along with its players.
  team.GetRecord(5);
  team.SetSponsor("Acme");
  team.SetCart1("12", 1);
  team.SaveRecord(5);
  EXPECT_TRUE(removeVacantTeams(f.context));
  f.context.tournament().GetRecord();  // as saved
  EXPECT_EQ(f.context.tournament().NumTeams(), 3);
  // Teams 2 and 4 are vacant, so 3 moves to 2 and 5 moves to 3. The count drops from 10 to 3.
  const int expected[] = {1, 2, 3, 3};
  for (long r = 1; r <= 4; ++r) EXPECT_EQ(f.team(r), expected[r - 1]) << r;
  team.GetRecord(3);
  EXPECT_EQ(team.Sponsor(), "Acme");
  EXPECT_EQ(team.Cart1(1), "12");
  // With no vacant team left, a second run reports that it changed nothing.
  EXPECT_FALSE(removeVacantTeams(f.context));
}

TEST(RemoveVacantTeams, AnyRoundMakesATeamUsed) {
  TeamsFixture f({1, 3});
  model::PlayerClass& p = f.context.player();
  p.GetRecord(2, true);
  // Team 2 is now used in round 2 only, which leaves no gap among teams 1 to 3. If round 1 alone
  // counted, team 3 would move down and record 2 would read 2 in round 1. The result is still true
  // because the count falls from 10 to 3.
  p.SetTourTeamOn(2, 2);
  p.SaveRecord(2, true);
  EXPECT_TRUE(removeVacantTeams(f.context));
  EXPECT_EQ(f.team(2, 1), 3);
  EXPECT_EQ(f.context.tournament().NumTeams(), 3);
}

TEST(SchedulerSetup, InputRules) {
  // The order of calls matters, since the number of players or teams limits what later setters
  // accept. With 2 of them, a second course and a rotation up to 8 are not taken.
  SchedulerSetup setup;
  setup.SetpPlayersOrTeams(2);
  setup.SetpCourses(2);
  EXPECT_EQ(setup.input().courses, 1);
  setup.SetpEvents(0);
  EXPECT_EQ(setup.input().events, 1);
  setup.SetpGroups(1, 1, 8);
  EXPECT_EQ(setup.input().rotationRange, 0);
  setup.SetpPlayersOrTeams(8);
  setup.SetpSeed(0);
  // The range is the last number less the first: 8 - 1 = 7, and 4 - 1 = 3 for the next group.
  EXPECT_EQ(setup.input().rotationRange, 7);
  setup.SetpGroups(2, 1, 4);
  EXPECT_EQ(setup.input().rotationRange, 3);
  setup.SetpGroups(1, 1, 8);
  // One group remains after this call, so groups set earlier do not pile up.
  EXPECT_EQ(setup.input().rotationGroups.size(), 1u);
}

TEST(SchedulerSetup, ResultsOfTheKeptSchedule) {
  SchedulerSetup setup;
  setup.SetpPlayersOrTeams(4);
  setup.SetpXSomes(2);
  setup.SetpEvents(1);
  KeptSchedule kept{Schedule(1, 2, 2), {}, 1, 3};
  const int event[] = {3, 1, 4, 2};
  // Fills the groups in pairs: 3 and 1 form group 1, 4 and 2 form group 2. The opponent is the
  // other member of the pair, and the tee time is the group number, so player 4 has tee time 2.
  for (int i = 0; i < 4; ++i) kept.schedule.at(1, i / 2 + 1, i % 2 + 1) = event[i];
  setup.publish(kept);
  EXPECT_EQ(setup.pOpposingTeam(3, 1), 1);
  EXPECT_EQ(setup.pOpposingTeam(2, 1), 4);
  EXPECT_EQ(setup.pTeeTime(4, 1), 2);
  EXPECT_EQ(setup.pTeeTime(4, 2), 1);  // beyond the schedule
  EXPECT_EQ(setup.pSeed(), 3);
}

TEST(SchedulerSetup, PairingSummaryEndsWithAllPlayTogether) {
  // The closing sentence appears with a count of 0 pairings that miss each other and is absent
  // with a count of 2.
  EXPECT_EQ(
      pairingSummary(0, 5, 0, "Player"),
      "Maximum of 0 repeats in 5 events.\n\nNumber of pairings that do not see each other: 0\n\n All Players play "
      "together");
  EXPECT_EQ(pairingSummary(1, 3, 2, "Player"),
            "Maximum of 1 repeats in 3 events.\n\nNumber of pairings that do not see each other: 2\n\n");
}

TEST(TeamsInOrder, WordsNameTheRoundsTheTotalsRunThrough) {
  struct Case {
    int mode, round;
    const char* words;
  };
  // Totals cover the rounds before the given one: round 3 gives "Round 1 to 2" and round 2 gives
  // "Round 1". Round 1 has none before it and still names itself. The handicap wording does not
  // mention a round.
  for (const Case& c : {Case{1, 3, "low handicap to high handicap"}, Case{2, 1, "high handicap to low handicap"},
                        Case{3, 1, "high total gross (for Round 1) to low total gross (for Round 1)"},
                        Case{4, 2, "low total gross (for Round 1) to high total gross (for Round 1)"},
                        Case{5, 3, "high total net (for Round 1 to 2) to low total net (for Round 1 to 2)"},
                        Case{6, 4, "low total net (for Round 1 to 3) to high total net (for Round 1 to 3)"}})
    EXPECT_EQ(teamsInOrderWords(c.mode, c.round), c.words) << c.mode << " in round " << c.round;
}

TEST(TeamsInOrder, TotalsAreSortedOneRoundBackAndHandicapsInTheActiveRound) {
  struct Case {
    int mode, round, sortRound, column;
    bool ascending;
  };
  // Totals look one round back but not below 1, so mode 3 in round 1 stays at 1. Direction does
  // not follow odd and even modes alike: mode 1 sorts handicaps upward, while modes 3 and 5 sort
  // totals downward.
  for (const Case& c : {Case{1, 3, 3, 4, true}, Case{2, 2, 2, 4, false}, Case{3, 1, 1, 5, false},
                        Case{4, 3, 2, 5, true}, Case{5, 2, 1, 6, false}, Case{6, 5, 4, 6, true}}) {
    EXPECT_EQ(teamsInOrderSortRound(c.mode, c.round), c.sortRound) << c.mode;
    EXPECT_EQ(teamsInOrderMode(c.mode).sortColumn, c.column) << c.mode;
    EXPECT_EQ(teamsInOrderMode(c.mode).ascending, c.ascending) << c.mode;
  }
}

TEST(TeamsInOrder, CancelStopsAndALockedPlayerIsUnlockedOnlyAfterYes) {
  TeamsFixture f({1, 2, 2});
  f.context.player().GetRecord(2, true);
  f.context.player().SetTourLockFlag("Y");
  f.context.player().SaveRecord(2, true);
  // Loads record 2 on each call, so the answer reflects the saved flag.
  const auto locked = [&f] {
    f.context.player().GetRecord(2, true);
    return f.context.player().TourLockFlag() != 0;
  };
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  prompter.messageAnswers = {platform::MessageResult::Cancel};
  EXPECT_FALSE(askBuildTeamsInOrder(f.context, "low handicap to high handicap"));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Click OK to builds teams...Players with low handicap to high handicap. ");
  EXPECT_EQ(prompter.messages[0].title, "Build Teams?");
  EXPECT_EQ(prompter.messages[0].defaultButton, platform::MessageResult::Cancel);

  // Messages add up over the calls: one from the cancelled call and two from this one, which puts
  // the lock question at index 2.
  prompter.messageAnswers = {platform::MessageResult::Ok, platform::MessageResult::No};
  EXPECT_FALSE(askBuildTeamsInOrder(f.context, "low handicap to high handicap"));
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[2].text,
            "One or more players are locked on teams.  This pairing option 'Players with low handicap to high "
            "handicap' will break all locks.  Do you wish to contine?");
  EXPECT_EQ(prompter.messages[2].defaultButton, platform::MessageResult::No);
  EXPECT_TRUE(locked());

  prompter.messageAnswers = {platform::MessageResult::Ok, platform::MessageResult::Yes};
  EXPECT_TRUE(askBuildTeamsInOrder(f.context, "low handicap to high handicap"));
  EXPECT_FALSE(locked());
}

TEST(TeamsInOrder, PlayersFillTheTeamsInOrderAndThoseBeyondTheTeamsGetNone) {
  TeamsFixture f({1, 1, 1, 2, 2, 2, 3}, 3, 2);
  storeTeamsInOrder(f.context, {7, 3, 5, 1, 2, 4, 6});
  // Three teams of two give six places. The list is dealt out in pairs: 7 and 3 to team 1, 5 and 1
  // to team 2, 2 and 4 to team 3. Record 6 comes last, finds no place and loses its old team.
  const int expected[] = {2, 3, 1, 3, 2, 0, 1};
  for (long r = 1; r <= 7; ++r) EXPECT_EQ(f.team(r), expected[r - 1]) << r;
}

}  // namespace
}  // namespace kr::pairings
