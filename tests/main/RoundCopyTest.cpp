/*
 * Checks the copying of player and team settings from the previous round into the active one,
 * steered by nine ticks. The ticks are kept in a small text file, one quoted 0 or 1 per line, and
 * the first two tests cover reading and writing it. The copy test sets up round 1 and round 2
 * differently, so that an item that was not copied can be told from one that was. The last test
 * asks whether a round already holds scores.
 */
#include "main/RoundCopy.h"

#include <gtest/gtest.h>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

using kr::testing::TempFolder;

TEST(RoundCopy, TicksComeFromTheFileAndDefaultToTicked) {
  TempFolder folder;
  struct Case {
    const char* what;
    const char* content;  // nullptr: no file
    RoundCopyTicks expected;
  } const cases[] = {
      {"missing file", nullptr, {true, true, true, true, true, true, true, true, true}},
      {"short file", "\"0\"\r\n\"1\"\r\n\"0\"\r\n", {false, true, false, true, true, true, true, true, true}},
      {"full file",
       "\"1\"\n\"0\"\n\"0\"\n\"0\"\n\"0\"\n\"0\"\n\"0\"\n\"0\"\n\"0\"\n",
       {true, false, false, false, false, false, false, false, false}},
      {"damaged line", "garbage\r\n\"0\"\r\n", {true, false, true, true, true, true, true, true, true}},
  };
  // A line that is missing or unreadable leaves its tick on: the short file sets the first three
  // ticks to false, true, false and the other six stay true, while a garbage first line still lets
  // the second line clear its own tick.
  for (const Case& c : cases) {
    const std::filesystem::path file = folder / kRoundCopyFile;
    // The file of the case before is removed, so each case starts without one.
    std::filesystem::remove(file);
    if (c.content) folder.write(kRoundCopyFile, c.content);
    EXPECT_EQ(readRoundCopyTicks(file), c.expected) << c.what;
  }
}

TEST(RoundCopy, TicksWrittenReadBackAsNineQuotedLines) {
  TempFolder folder;
  const RoundCopyTicks ticks = {false, true, true, false, true, true, true, true, false};
  ASSERT_TRUE(writeRoundCopyTicks(folder / kRoundCopyFile, ticks));
  EXPECT_EQ(readRoundCopyTicks(folder / kRoundCopyFile), ticks);
  // Binary mode keeps the carriage return, and getline takes off only the line feed, so the check
  // sees the line ending as written.
  std::ifstream in(folder / kRoundCopyFile, std::ios::binary);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "\"0\"\r");
}

TEST(RoundCopy, OnlyTheTickedItemsOfThePreviousRoundAreCopied) {
  TempFolder folder;
  model::DataContext data(folder.path());
  data.tournament().OpenTournamentControlFile(1);
  data.player().TourOpenTournamentFile(1);
  data.team().OpenTeamFile(1);
  data.tournament().SetNumTeams(1);
  data.tournament().SetNumRounds(3);
  data.tournament().SetNumFlights(4);
  // Round 2 is active, which makes round 1 the source of the copy.
  data.tournament().SetActiveRound(2);
  model::PlayerClass& player = data.player();
  player.TourBlankPlayerRecord();
  player.SetTourRosterRecordPointer(5);
  player.SetTourTeamOn(1, 1);
  // The value comes first and the round second: this is position 3 in round 1.
  player.SetTourTeamPositionIn(3, 1);
  player.SetTourLockFlag("Y", 1);
  player.SetTourFlight("A", 1);
  player.SetTourFlight("C", 2);
  player.SetTourCart(1, 1);
  player.SaveRecord(1, true);
  data.team().GetRecord(1);
  data.team().SetFlight("B", 1);
  data.team().SetFlight("D", 2);
  data.team().SaveRecord(1);

  RoundCopyTicks ticks{};
  // This one tick carries the team, the position in it and the lock flag together; flight and cart
  // belong to other ticks and must keep their round 2 values.
  ticks[0] = true;  // "Team On" only
  copyRoundItems(data, ticks);

  player.GetRecord(1, true);
  EXPECT_EQ(player.TourTeamOn(2), 1);
  EXPECT_EQ(player.TourTeamPositionIn(2), 3);
  EXPECT_EQ(player.TourLockFlag(2), 1);
  EXPECT_EQ(player.TourFlight(2), "C");
  EXPECT_EQ(player.TourCart(2), 0);
  data.team().GetRecord(1);
  EXPECT_EQ(data.team().Flight(2), "D");

  // The second run works on the same saved records, so flight C now gives way to A, and the team's
  // D to B.
  ticks.fill(true);
  copyRoundItems(data, ticks);
  player.GetRecord(1, true);
  EXPECT_EQ(player.TourFlight(2), "A");
  EXPECT_EQ(player.TourCart(2), 1);
  data.team().GetRecord(1);
  EXPECT_EQ(data.team().Flight(2), "B");
}

TEST(RoundCopy, ARoundHoldsScoresWhenAPlayerHasAScoreInIt) {
  struct Case {
    const char* what;
    bool totals;
    int hole;  // 1..18, or 21 for the typed total
    int round;
    bool holds;
  };
  const Case cases[] = {
      {"no score", false, 0, 3, false},
      {"a hole of round 3", false, 7, 3, true},
      {"a hole of round 2", false, 7, 2, false},
      {"a typed total of round 3", true, 21, 3, true},
      {"a typed total of round 2", true, 21, 2, false},
  };
  // Each case has its own folder, so no score is left over from the one before.
  for (const Case& c : cases) {
    TempFolder folder;
    model::DataContext data(folder.path());
    data.tournament().OpenTournamentControlFile(1);
    data.tournament().SetNumRounds(3);
    data.tournament().SetScoreEntryTotal(c.totals ? 1 : 0);
    data.player().TourOpenTournamentFile(1);
    model::PlayerClass& player = data.player();
    player.TourBlankPlayerRecord();
    player.SetTourRosterRecordPointer(5);
    if (c.hole > 0) player.SetTourScoreGross(c.hole, 4, c.round);
    // The player is saved as record 2 and the test writes no record 1, so looking at the first
    // record alone would not find the score.
    player.SaveRecord(2, true);
    EXPECT_EQ(roundHoldsScores(data, 3), c.holds) << c.what;
  }
}

}  // namespace
}  // namespace kr::main
