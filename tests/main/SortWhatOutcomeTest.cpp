#include "main/SortWhatOutcome.h"

#include <gtest/gtest.h>

namespace kr::main {
namespace {

TEST(SortWhatOutcome, ActionAndKeysFollowTheChoiceAndTheSortDialog) {
  struct Case {
    SortChoice choice;
    const char* sortAction;
    const char* action;
    bool teamKeys, sheetKeys;
  } const cases[] = {
      {SortChoice::Teams, "OK", "OKT", true, false},       {SortChoice::PlayersOnTeams, "OK", "OKPT", false, true},
      {SortChoice::PlayersOnly, "OK", "OKP", false, true}, {SortChoice::Teams, "Cancel", "", false, false},
      {SortChoice::PlayersOnly, "", "", false, false},
  };
  for (const Case& c : cases) {
    const SortWhatOutcome outcome = sortWhatOutcome(c.choice, c.sortAction);
    EXPECT_EQ(outcome.action, c.action);
    EXPECT_EQ(outcome.storeTeamKeys, c.teamKeys) << c.action;
    EXPECT_EQ(outcome.storeSheetKeys, c.sheetKeys) << c.action;
  }
}

}  // namespace
}  // namespace kr::main
