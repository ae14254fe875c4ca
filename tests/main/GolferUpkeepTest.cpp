/*
 * Tests how golfer records are cleaned up after a roster is deleted and when deleted golfers are
 * purged, on roster and tournament files in a temporary folder. The helpers and the checks share
 * one player object, whose record buffer each read or write replaces, so a record is fetched again
 * before it is checked. Removing a golfer's last roster marks the record with ID -1; the purge
 * later blanks such a record unless a tournament still points to it.
 */
#include "main/GolferUpkeep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

class GolferUpkeepTest : public ::testing::Test {
 protected:
  void addGolfer(long record, long id, std::array<int, 3> rosters) {
    player.BlankPlayerRecord();
    player.SetIDNum(id);
    player.SetNameLast("Golfer" + std::to_string(record));
    for (int j = 0; j < 3; ++j) player.SetRosters(j + 1, rosters[static_cast<std::size_t>(j)]);
    player.SaveRecord(record, false);
  }
  // Records count from 1 by the pre-increment: {3, 2} saves record 1 pointing at golfer 3 and
  // record 2 pointing at golfer 2. An empty list saves no record.
  void addTournament(long number, const std::vector<int>& pointers) {
    player.TourOpenTournamentFile(number);
    long i = 0;
    for (int pointer : pointers) {
      player.TourBlankPlayerRecord();
      player.SetTourRosterRecordPointer(pointer);
      player.SaveRecord(++i, true);
    }
    player.TourCloseTournamentFile();
  }
  long id(long record) {
    player.GetRecord(record, false);
    return std::atol(player.IDNum().c_str());
  }
  std::string lastName(long record) {
    player.GetRecord(record, false);
    return player.NameLast();
  }

  testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::PlayerClass& player = context.player();

  void SetUp() override { player.OpenRosterFile(); }
};

TEST_F(GolferUpkeepTest, DeletingARosterKeepsGolfersOfAnotherRoster) {
  addGolfer(1, 11, {2, 0, 0});
  addGolfer(2, 12, {2, 3, 0});
  addGolfer(3, 13, {1, 0, 0});
  removeRosterFromGolfers(player, 2);
  EXPECT_EQ(id(1), -1);
  EXPECT_EQ(id(2), 12);
  player.GetRecord(2, false);
  const std::array<int, 3> kept{player.Rosters(1), player.Rosters(2), player.Rosters(3)};
  EXPECT_EQ(std::count(kept.begin(), kept.end(), 3), 1);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), 2), 0);
  EXPECT_EQ(id(3), 13);
}

TEST_F(GolferUpkeepTest, PurgeKeepsGolfersARemainingTournamentListsAndStopsOnCancel) {
  addGolfer(1, -1, {0, 0, 0});
  addGolfer(2, -1, {0, 0, 0});
  addGolfer(3, 13, {1, 0, 0});
  addGolfer(4, -1, {0, 0, 0});
  addTournament(1, {3, 2});
  addTournament(2, {});

  const long tournaments[] = {1, 2};
  long seen = 0;
  // The callback notes the record and returns false at 4, which ends the run before that golfer is
  // handled. One golfer is blanked: 2 is listed and 3 has ID 13.
  EXPECT_EQ(purgeDeletedGolfers(player, tournaments, [&](long record, long) { return (seen = record) < 4; }), 1);
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(lastName(1), "");         // deleted and listed nowhere: blanked
  EXPECT_EQ(lastName(2), "Golfer2");  // still signed up in tournament 1
  EXPECT_EQ(lastName(3), "Golfer3");  // on a roster
  EXPECT_EQ(lastName(4), "Golfer4");  // not examined: the purge was stopped

  // Record 1 is blank by now and not counted again, so the 1 stands for record 4.
  EXPECT_EQ(purgeDeletedGolfers(player, tournaments, [](long, long) { return true; }), 1);
  EXPECT_EQ(lastName(4), "");
  EXPECT_EQ(lastName(2), "Golfer2");
}

}  // namespace
}  // namespace kr::main
