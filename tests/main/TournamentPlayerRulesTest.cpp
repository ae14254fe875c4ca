/*
 * Checks how the tournament player editor turns typed fields into saved player records. The first
 * tests cover the texts and the team box alone; the fixture then supplies a roster, a tournament
 * and six players on file. A save test reads the fields of one or more players, changes some,
 * saves, and reads the records again. The scripted prompter answers the questions and records the
 * messages, so a test can also count how often the user was asked.
 */
#include "main/editors/TournamentPlayerRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

using platform::MessageResult;

TEST(TournamentPlayerRules, TheTeamBoxKeepsTheNumberWithinTheTeams) {
  struct Case {
    const char* typed;
    const char* left;
    bool notice;
  };
  // With 12 teams, 15 becomes 12 and gives the one notice, while -3 and "ab" become 0 silently.
  // "007" is rewritten as "7", and an x stays in the case it was typed.
  for (const Case& c : {Case{"5", "5", false}, Case{"15", "12", true}, Case{"12", "12", false}, Case{"-3", "0", false},
                        Case{"0", "0", false}, Case{"", "0", false}, Case{"ab", "0", false}, Case{"007", "7", false},
                        Case{"x", "x", false}, Case{"X", "X", false}}) {
    platform::ScriptedPrompter prompter;
    platform::ScriptedPrompter::Scope scope(prompter);
    EXPECT_EQ(leaveTeamBox(c.typed, 12), c.left) << c.typed;
    // This has to be an ASSERT, because messages[0] is read next and must exist.
    ASSERT_EQ(prompter.messages.size(), c.notice ? 1u : 0u) << c.typed;
    if (c.notice) {
      EXPECT_EQ(prompter.messages[0].text,
                "You have type in a team number (15) that is more than the number of teams set for this tournament.  "
                "Player will be put on last team (12).");
    }
  }
}

TEST(TournamentPlayerRules, FlightListEndsAtTheTournamentsLastFlight) {
  EXPECT_EQ(flightLetters(3), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(flightLetters(26).back(), "Z");
  EXPECT_EQ(teeGroupItem(2, "White"), "2 - White tees");
}

TEST(TournamentPlayerRules, TheTourHandicapExplanationShowsItsTerms) {
  // The percentage 80 is printed as 0.80. The sum is 12.00 x 0.80 + 1 = 10.6, which the terms
  // carry already rounded as "11".
  TourHandicapTerms terms{"12.00", 80, 1, "11", "36"};
  const std::string text = tourHandicapExplanation(terms);
  EXPECT_NE(text.find("Tour Hcp = (12.00 X 0.80) + 1 = 11"), std::string::npos) << text;
  EXPECT_NE(text.find("* Max allowed handicap is 36\n"), std::string::npos) << text;
}

// A foursome tournament of 12 teams with two flights; tournament players 1 to 6 on teams
// 3, 3, 3, 4, 4, 0.
class TourPlayerSaveTest : public ::testing::Test {
 protected:
  // The second argument of SaveRecord picks the file: false writes the roster record, true the
  // tournament player. Roster records come first, since each tournament player points to the
  // roster record of the same number.
  void SetUp() override {
    player.OpenRosterFile();
    for (long g = 1; g <= 6; ++g) {
      player.BlankPlayerRecord();
      player.SetIDNum(100 + g);
      player.SetNameLast("Golfer" + std::to_string(g));
      player.SaveRecord(g, false);
    }
    tournament.OpenTournamentControlFile(1);
    tournament.SetNumTeams(12);
    tournament.SetNumPlayersPerTeam(4);
    tournament.SetNumFlights(2);
    tournament.SaveRecord();
    player.TourOpenTournamentFile(1);
    writePlayers();
  }
  // Rewrites records 1 to 6 from blank, so a test with several cases can call it again to undo the
  // moves of the case before.
  void writePlayers() {
    const int teams[] = {3, 3, 3, 4, 4, 0};
    for (long p = 1; p <= 6; ++p) {
      player.TourBlankPlayerRecord();
      player.SetTourRosterRecordPointer(static_cast<int>(p));
      player.SetTourTeamOn(teams[p - 1]);
      player.SetTourLockFlag("N");
      player.SetTourFlight(p == 1 ? "D" : "B");  // player 1 in a flight beyond the two
      player.SaveRecord(p, true);
    }
  }
  // Takes the fields of the first record and narrows them with each further one to what they
  // share. The list must not be empty, as its first element is read unchecked. The player object
  // is left on the last record read.
  TourPlayerFields fieldsOf(std::initializer_list<long> records) {
    player.GetRecord(*records.begin(), true);
    TourPlayerFields fields = tourPlayerFieldsOf(player, tournament);
    for (auto r = records.begin() + 1; r != records.end(); ++r) {
      player.GetRecord(*r, true);
      keepSharedTourFields(fields, player);
    }
    return fields;
  }
  int team(long record) {
    player.GetRecord(record, true);
    return player.TourTeamOn();
  }
  std::vector<int> teams() {
    std::vector<int> all;
    for (long p = 1; p <= 6; ++p) all.push_back(team(p));
    return all;
  }

  // The order of these members matters: the context needs the folder, the two references need the
  // context, and the scope needs the prompter. Destruction runs the other way round.
  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::PlayerClass& player = context.player();
  model::TournamentClass& tournament = context.tournament();
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
};

TEST_F(TourPlayerSaveTest, AMoveToAnotherTeamLocksThePlayerAndTeamZeroUnlocks) {
  TourPlayerFields fields = fieldsOf({2});
  fields.team = "5";
  EXPECT_TRUE(saveOneTourPlayer(player, tournament, 2, fields).teamChanged);
  player.GetRecord(2, true);
  EXPECT_EQ(player.TourTeamOn(), 5);
  // The lock is set with "Y" or "N" but read back as 1 or 0.
  EXPECT_EQ(player.TourLockFlag(), 1);

  // The fields are read again so that they hold team "5" as stored; the save then sees no move.
  fields = fieldsOf({2});
  EXPECT_FALSE(saveOneTourPlayer(player, tournament, 2, fields).teamChanged);  // same team, lock kept
  player.GetRecord(2, true);
  EXPECT_EQ(player.TourLockFlag(), 1);

  fields.team = "0";
  EXPECT_TRUE(saveOneTourPlayer(player, tournament, 2, fields).teamChanged);
  player.GetRecord(2, true);
  EXPECT_EQ(player.TourTeamOn(), 0);
  EXPECT_EQ(player.TourLockFlag(), 0);

  // Player 4 is on team 4, so 15 counts as a real move and ends on team 12.
  fields = fieldsOf({4});
  fields.team = "15";  // beyond the teams: the last team, with the notice
  saveOneTourPlayer(player, tournament, 4, fields);
  EXPECT_EQ(team(4), 12);
  EXPECT_EQ(prompter.messages.size(), 1u);

  fields = fieldsOf({5});
  fields.team = "X";  // no team number: the player stays
  EXPECT_FALSE(saveOneTourPlayer(player, tournament, 5, fields).teamChanged);
  EXPECT_EQ(team(5), 4);
}

TEST_F(TourPlayerSaveTest, AFlightBeyondTheTournamentsFlightsStaysUnlessAnotherIsChosen) {
  TourPlayerFields fields = fieldsOf({1});
  EXPECT_EQ(fields.flight, "D");
  fields.flight = "";  // the list holds no "D", so it shows no choice
  saveOneTourPlayer(player, tournament, 1, fields);
  player.GetRecord(1, true);
  EXPECT_EQ(player.tourFlightAsStored(), "D");
  fields.flight = "B";
  saveOneTourPlayer(player, tournament, 1, fields);
  player.GetRecord(1, true);
  EXPECT_EQ(player.tourFlightAsStored(), "B");
}

TEST_F(TourPlayerSaveTest, TheQuotaIsStoredOnlyWhenItIsTypedIn) {
  for (const int option : {1, 2, 3}) {
    // Option 3 is in force while the 18 is stored and while the result is read back, so only the
    // save in between runs under the option being tried. Options 1 and 2 must leave 18.00 although
    // the field says 25.
    tournament.SetPointQuotaOption(3);
    player.GetRecord(2, true);
    player.SetTourQuota(18);
    player.SaveRecord(2, true);
    tournament.SetPointQuotaOption(option);
    TourPlayerFields fields = fieldsOf({2});
    fields.quota = 25;
    saveOneTourPlayer(player, tournament, 2, fields);
    tournament.SetPointQuotaOption(3);
    player.GetRecord(2, true);
    EXPECT_EQ(player.TourQuota(2), option == 3 ? "25.00" : "18.00") << option;
  }
}

TEST_F(TourPlayerSaveTest, SeveralPlayersShareWhatTheyHaveInCommon) {
  // Only player 2 gets locked, so players 2, 3 and 4 disagree on the lock, which then has no
  // value. Player 4's team differs too, giving "X", while flight B is common to all three.
  player.GetRecord(2, true);
  player.SetTourLockFlag("Y");
  player.SaveRecord(2, true);
  const TourPlayerFields fields = fieldsOf({2, 3, 4});
  EXPECT_EQ(fields.team, "X");
  EXPECT_FALSE(fields.lock.has_value());
  EXPECT_EQ(fields.flight, "B");
  EXPECT_EQ(fieldsOf({2, 3}).team, "3");
}

struct MoveCase {
  const char* what;
  std::vector<long> selected;
  const char* team;
  std::vector<MessageResult> answers;
  // The exact number of messages expected, so a question asked once per player would fail the
  // case.
  std::size_t questions;
  std::vector<int> teams;  // players 1 to 6 afterwards
  bool teamChanged;
};

TEST_F(TourPlayerSaveTest, SeveralPlayersMoveOnlyWhenATeamIsNamedAndAskBeforeTheFirstMove) {
  // Teams hold four. Three players move to team 2 unasked, five need a Yes, and team 0 asks even
  // for two players. In the last case player 6 is already on team 0, so the question comes at
  // player 4, the first who would move.
  const MoveCase cases[] = {
      {"three of a foursome move without a question", {1, 2, 4}, "2", {}, 0, {2, 2, 3, 2, 4, 0}, true},
      {"five are more than a team: asked once",
       {1, 2, 3, 4, 5},
       "2",
       {MessageResult::Yes},
       1,
       {2, 2, 2, 2, 2, 0},
       true},
      {"X moves nobody", {1, 2, 4}, "X", {}, 0, {3, 3, 3, 4, 4, 0}, false},
      {"0 asks to take them off teams", {3, 4}, "0", {MessageResult::Yes}, 1, {3, 3, 0, 0, 4, 0}, true},
      {"No leaves every player", {1, 2, 3, 4, 5, 6}, "1", {MessageResult::No}, 1, {3, 3, 3, 4, 4, 0}, false},
      {"No after saves that moved nobody", {6, 4, 5}, "0", {MessageResult::No}, 1, {3, 3, 3, 4, 4, 0}, false},
  };
  for (const MoveCase& c : cases) {
    // Each case starts from the same teams, with no old messages and only its own answers queued.
    writePlayers();
    prompter.messages.clear();
    prompter.messageAnswers.assign(c.answers.begin(), c.answers.end());
    TourPlayerFields fields = fieldsOf({c.selected.front()});
    for (std::size_t i = 1; i < c.selected.size(); ++i) {
      player.GetRecord(c.selected[i], true);
      keepSharedTourFields(fields, player);
    }
    fields.team = c.team;
    const TourSave save = saveSeveralTourPlayers(player, tournament, c.selected, fields);
    EXPECT_EQ(prompter.messages.size(), c.questions) << c.what;
    EXPECT_EQ(teams(), c.teams) << c.what;
    EXPECT_EQ(save.teamChanged, c.teamChanged) << c.what;
  }
  // Messages are cleared at the start of each case, so this is the question of the last one, the
  // move to team 0.
  EXPECT_EQ(prompter.messages[0].title, "REMOVE players from teams?");
}

TEST_F(TourPlayerSaveTest, ADeclinedMoveLeavesThatPlayerAndTheLaterOnesAsTheyWere) {
  // Player 6 (no team) goes first without moving; its cart is saved before player 4 is asked about.
  prompter.messageAnswers = {MessageResult::No};
  TourPlayerFields fields = fieldsOf({6, 4, 5});
  fields.team = "0";
  fields.cart = true;
  const TourSave save = saveSeveralTourPlayers(player, tournament, std::vector<long>{6, 4, 5}, fields);
  EXPECT_FALSE(save.completed);
  // Player 6 keeps the cart saved before the No; players 4 and 5 were not written.
  for (const auto& [record, cart] : {std::pair{6L, 1}, {4L, 0}, {5L, 0}}) {
    player.GetRecord(record, true);
    EXPECT_EQ(player.TourCart(), cart) << record;
  }
}

}  // namespace
}  // namespace kr::main
