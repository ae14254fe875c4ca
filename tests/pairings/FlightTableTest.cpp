#include "pairings/FlightTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kr::pairings {
namespace {

// A table of rows with the given values in the basis column and no letters yet.
FlightTable tableOf(FlightKind kind, const std::vector<std::string>& values, int flights) {
  FlightTable table(kind);
  long key = 1;
  for (const std::string& value : values)
    table.rows().push_back({.key = key++, .letter = "", .name = "", .values = {value}});
  table.setBasisColumn(kFirstValueColumn);
  table.setFlights(flights);
  return table;
}

std::string letters(const FlightTable& table) {
  std::string text;
  for (const FlightRow& row : table.rows()) text += row.letter.empty() ? "." : row.letter;
  return text;
}

// Each flight as "count low..high".
std::vector<std::string> rangeTexts(const FlightTable& table) {
  std::vector<std::string> texts;
  for (const FlightRange& range : table.ranges())
    texts.push_back(std::to_string(range.count) + " " + range.low + ".." + range.high);
  return texts;
}

std::vector<std::string> numbers(int count) {
  std::vector<std::string> values;
  for (int i = 1; i <= count; ++i) values.push_back(std::to_string(i));
  return values;
}

struct SplitCase {
  int players;
  std::string letters;
  std::vector<std::string> ranges;
};

TEST(FlightTable, EqualSplitCutsRowsByTheRoundedShareAndLetsTheLastFlightTakeTheRest) {
  const SplitCase cases[] = {
      {8, "AABBCCDD", {"2 ----..2.00", "2 2.01..4.00", "2 4.01..6.00", "2 6.01..9999.99"}},
      // 2.5 rounds to 2: the last flight takes four.
      {10, "AABBCCDDDD", {"2 ----..2.00", "2 2.01..4.00", "2 4.01..6.00", "4 6.01..9999.99"}},
      // D stays empty; the table still rises, so D runs from C's highest value plus 0.01.
      {6, "AABBCC", {"2 ----..2.00", "2 2.01..4.00", "2 4.01..6.00", "0 6.01..9999.99"}},
      // No players: an empty flight's upper end reads as 0, so each lower end after it is 0.01.
      {0, "", {"0 ----..----", "0 0.01..----", "0 0.01..----", "0 0.01..9999.99"}},
  };
  for (const SplitCase& c : cases) {
    FlightTable table = tableOf(FlightKind::Players, numbers(c.players), 4);
    table.equalSplit();
    EXPECT_EQ(letters(table), c.letters) << c.players;
    EXPECT_EQ(rangeTexts(table), c.ranges) << c.players;
  }
}

TEST(FlightTable, AnEmptyFlightBetweenFilledOnesShowsNoRangeAndTheTableIsNotJoined) {
  FlightTable table = tableOf(FlightKind::Players, {"1", "2", "3", "4"}, 3);
  table.rows()[0].letter = table.rows()[1].letter = "A";
  table.rows()[2].letter = table.rows()[3].letter = "C";
  table.refreshRanges(true);
  EXPECT_EQ(rangeTexts(table), (std::vector<std::string>{"2 1.00..2.00", "0 ----..----", "2 3.00..4.00"}));
}

struct SearchCase {
  FlightKind kind;
  std::vector<std::string> values;
  int flights;
  std::string letters;
  std::vector<std::string> ranges;
};

TEST(FlightTable, AutomaticSearchCutsWhereTheDistanceFromAnEqualShareFirstGrows) {
  const SearchCase cases[] = {
      // Cutting after 3 or after the two 5s is equally good: the larger first flight wins.
      {FlightKind::Players,
       {"1", "2", "3", "5", "5", "6", "7", "8"},
       2,
       "AAAAABBB",
       {"5 ----..5.00", "3 5.01..9999.99"}},
      {FlightKind::Players,
       {"1", "2", "3", "4", "6", "6", "7", "8"},
       2,
       "AAAABBBB",
       {"4 ----..4.00", "4 4.01..9999.99"}},
      // Unsorted values are sorted first.
      {FlightKind::Players, {"8", "1", "7", "2"}, 2, "AABB", {"2 ----..2.00", "2 2.01..9999.99"}},
      // Teams step through whole numbers: the boundary lands at 7.
      {FlightKind::Teams, {"3", "5", "8", "9"}, 2, "AABB", {"2 ----..5.00", "2 5.01..9999.99"}},
      // 12.5 is counted at threshold 13, where the distance grows: it falls above the boundary 12.
      {FlightKind::Teams, {"10", "12", "12.5", "15"}, 2, "AABB", {"2 ----..12.00", "2 12.01..9999.99"}},
      // Values of 0 and below land in flight A.
      {FlightKind::Players, {"-3", "0", "4", "5"}, 2, "AABB", {"2 ----..0.00", "2 0.01..9999.99"}},
      {FlightKind::Players, {}, 3, "", {"0 ----..----", "0 0.01..----", "0 0.01..9999.99"}},
  };
  for (const SearchCase& c : cases) {
    FlightTable table = tableOf(c.kind, c.values, c.flights);
    table.autoRanges();
    EXPECT_EQ(letters(table), c.letters) << c.values.size() << " values";
    EXPECT_EQ(rangeTexts(table), c.ranges) << c.values.size() << " values";
  }
}

TEST(FlightTable, AutomaticSearchSplitsAFieldOfMoreThanAThousandPerFlight) {
  FlightTable table = tableOf(FlightKind::Teams, numbers(2400), 2);
  table.autoRanges();
  EXPECT_EQ(table.ranges()[0].count, 1200);
  EXPECT_EQ(table.ranges()[1].count, 1200);
}

TEST(FlightTable, AutomaticSearchLeavesTheUpperEndsOfFlightsItDoesNotReach) {
  // Three players in four flights: boundaries after 1 and 2, then the search ends; C keeps the
  // upper end it had, so 3 lands in C only when that end reaches it.
  for (const auto& [upperEndOfC, expected] : {std::pair{"30.00", "ABC"}, std::pair{"2.50", "ABD"}}) {
    FlightTable table = tableOf(FlightKind::Players, {"1", "2", "3"}, 4);
    table.setHigh(2, upperEndOfC);
    table.autoRanges();
    EXPECT_EQ(letters(table), expected) << upperEndOfC;
  }
}

TEST(FlightTable, ARowAboveEveryUpperEndKeepsItsLetter) {
  FlightTable table = tableOf(FlightKind::Players, {"5", "15", "25"}, 2);
  table.rows()[2].letter = "C";
  table.setHigh(0, "10.00");
  table.setHigh(1, "20.00");
  table.assignFlightsFromRanges();
  EXPECT_EQ(letters(table), "ABC");
}

TEST(FlightTable, TypedUpperEndsAreMadeToRiseAndTheLastIsOpen) {
  FlightTable table = tableOf(FlightKind::Players, {"4", "10", "10.01", "11", "30"}, 3);
  table.setHigh(0, "10");
  table.setHigh(1, "5");
  table.setHigh(2, "20");
  table.correctRanges();
  EXPECT_EQ(rangeTexts(table), (std::vector<std::string>{"2 ----..10.00", "1 10.01..10.01", "2 10.02..9999.99"}));
  EXPECT_EQ(letters(table), "AABCC");
}

struct ManualCase {
  std::string answer;
  ManualFlightAnswer::Kind kind;
  std::string letter;
};

TEST(FlightTable, ManualAnswersTakeTheFirstLetterUpToTheLastFlight) {
  const FlightTable table = tableOf(FlightKind::Players, {}, 4);
  const ManualCase cases[] = {
      {"b", ManualFlightAnswer::Kind::Move, "B"},    {"Delta", ManualFlightAnswer::Kind::Move, "D"},
      {"q", ManualFlightAnswer::Kind::Invalid, ""},  {"E", ManualFlightAnswer::Kind::Invalid, ""},
      {"1", ManualFlightAnswer::Kind::Invalid, ""},  {"", ManualFlightAnswer::Kind::Nothing, ""},
      {" a", ManualFlightAnswer::Kind::Nothing, ""},
  };
  for (const ManualCase& c : cases) {
    const ManualFlightAnswer read = table.readManualAnswer(c.answer);
    EXPECT_EQ(read.kind, c.kind) << c.answer;
    EXPECT_EQ(read.letter, c.letter) << c.answer;
  }
  EXPECT_EQ(invalidFlightLetterMessage(table.lastLetter()), "Valid flight is a letter between 'A' and 'D'");
}

TEST(FlightTable, MovingRowsRecountsTheTable) {
  FlightTable table = tableOf(FlightKind::Players, {"1", "2", "3"}, 2);
  table.equalSplit();
  table.moveRows({0, 2}, "B");
  EXPECT_EQ(letters(table), "BAB");
  EXPECT_EQ(table.ranges()[1].count, 2);
}

}  // namespace
}  // namespace kr::pairings
