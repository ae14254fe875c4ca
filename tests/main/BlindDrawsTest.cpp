/*
 * Checks that blind draws are added to a golfer file only where record 1 or 2 does not exist yet.
 * Each case fills a new folder with its golfers first, then adds the blind draws and reads both
 * records back.
 */
#include "main/BlindDraws.h"

#include <gtest/gtest.h>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

// A golfer file of `records` golfers named "Golfer<n>", then the blind draws added.
struct Case {
  long records;
  const char* record1;  // the name "First Last" of golfer record 1 after
  const char* record2;
};

TEST(BlindDraws, OnlyTheMissingRecordsOneAndTwoBecomeBlindDraws) {
  const Case cases[] = {
      {0, "Blind Draw", "Blind Draw"},
      {1, "Golfer 1", "Blind Draw"},
      {10, "Golfer 1", "Golfer 2"},
  };
  for (const Case& c : cases) {
    kr::testing::TempFolder folder;
    model::DataContext data(folder.path());
    model::PlayerClass& player = data.player();
    player.OpenRosterFile();
    for (long r = 1; r <= c.records; ++r) {
      player.BlankPlayerRecord();
      player.SetNameFirst("Golfer");
      player.SetNameLast(std::to_string(r));
      player.SetSex("F");
      player.SaveRecord(r, false);
    }
    addMissingBlindDraws(player);
    // Two records are the least the file may have afterwards: 0 and 1 golfers both end at 2, while
    // 10 stay 10.
    EXPECT_EQ(player.RosterFileLength(), std::max(c.records, 2L)) << c.records;
    player.GetRecord(1, false);
    EXPECT_EQ(player.NameFirst() + " " + player.NameLast(), c.record1) << c.records;
    player.GetRecord(2, false);
    EXPECT_EQ(player.NameFirst() + " " + player.NameLast(), c.record2) << c.records;
    // Only an empty file has both records made by addMissingBlindDraws, so only there can their
    // values be checked: the first is a man's, the second a woman's.
    if (c.records == 0) {
      player.GetRecord(1, false);
      EXPECT_EQ(player.Sex(), "M");
      EXPECT_EQ(player.GroupTee(), 1);
      player.GetRecord(2, false);
      EXPECT_EQ(player.Sex(), "F");
    }
    player.CloseRosterFile();
  }
}

}  // namespace
}  // namespace kr::main
