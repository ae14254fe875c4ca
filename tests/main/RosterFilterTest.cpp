// The roster grid's filter: the active roster, all rosters, and the sex list.
#include <gtest/gtest.h>

#include "main/RosterGrid.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

TEST(RosterFilterTest, TheActiveRosterAndTheSexListChooseTheGolfersListed) {
  kr::testing::TempFolder folder;
  model::DataContext data(folder.path());
  model::PlayerClass& player = data.player();
  player.BlankPlayerRecord();
  player.SetIDNum(7);
  player.SetSex("F");
  player.SetRosters(1, 2);
  player.SetRosters(2, 5);
  player.SetRosters(3, 7);  // in three rosters, no slot empty (as the converter leaves them)
  struct Case {
    int activeRoster;
    SexFilter sex;
    bool listed;
  };
  const Case cases[] = {
      {5, SexFilter::Both, true},     {3, SexFilter::Both, false},       {7, SexFilter::LadiesOnly, true},
      {7, SexFilter::MenOnly, false}, {0, SexFilter::Both, true},        {-1, SexFilter::Both, true},
      {0, SexFilter::MenOnly, false}, {-1, SexFilter::LadiesOnly, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(passesRosterFilter(player, c.activeRoster, c.sex), c.listed)
        << c.activeRoster << " " << static_cast<int>(c.sex);
  player.SetIDNum(0);
  EXPECT_FALSE(passesRosterFilter(player, 0, SexFilter::Both));  // no golfer
}

}  // namespace
}  // namespace kr::main
