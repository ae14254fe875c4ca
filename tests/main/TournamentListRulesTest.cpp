/*
 * Checks the naming and numbering rules behind the tournament list: a file name to its number and
 * back, the first free number, the seven round dates and the default name of a clone. File lists
 * are plain vectors of names, so gaps, case and a full list are set up without creating files.
 */
#include "main/TournamentListRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr::main {
namespace {

TEST(TournamentListRulesTest, TheWholeNumberAfterXIsTheTournamentNumber) {
  const std::pair<const char*, long> cases[] = {
      {"X0001.K9C", 1}, {"x0042.k9c", 42}, {"X9999.K9C", 9999}, {"X10000.K9C", 10000},
      {"X0000.K9C", 0}, {"Xabc.K9C", 0},   {"Default.K9C", 0},  {"", 0},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(tournamentNumberFromFileName(name), number) << name;
}

TEST(TournamentListRulesTest, NewAndCloneTakeTheFirstNumberNotListed) {
  struct Case {
    std::vector<std::string> files;
    std::optional<long> expected;
  };
  std::vector<std::string> full;
  // With each number from 1 to the highest in use there is no gap, so the search has to answer
  // nullopt.
  for (long n = 1; n <= kHighestTournamentNumber; ++n) full.push_back(tournamentFileName(n));
  const std::vector<Case> cases = {
      {{}, 1},
      {{"X0001.K9C", "X0002.K9C", "X0004.K9C"}, 3},
      {{"x0001.k9c"}, 2},  // compared without case
      {{"X0002.K9C"}, 1},
      {full, std::nullopt},  // no number above 9999
  };
  for (const Case& c : cases) EXPECT_EQ(newTournamentNumber(c.files), c.expected) << c.files.size() << " files";
  EXPECT_EQ(tournamentFileName(7), "X0007.K9C");
}

TEST(TournamentListRulesTest, NewTournamentRoundsFollowDayByDay) {
  const platform::Date first = platform::DateSerial(2026, 12, 29);
  const auto dates = roundDatesFrom(first);
  // Days of the month across the turn of the year: dates[6] is six days after 29 December 2026,
  // which is 4 January 2027.
  const int expectedDays[7] = {29, 30, 31, 1, 2, 3, 4};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(platform::Day(dates[r]), expectedDays[r]) << "round " << r + 1;
  EXPECT_EQ(platform::Year(dates[6]), 2027);
}

TEST(TournamentListRulesTest, CloneDefaultName) {
  EXPECT_EQ(cloneDefaultName("12/17/2026", "09:05", "Spring Cup"), "Cloned 12/17/2026 09:05> Spring Cup");
}

}  // namespace
}  // namespace kr::main
