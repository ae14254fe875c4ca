/*
 * Exercises sorting a grid by up to three keys and numbering the sorted rows. A grid is attached
 * first, its column headers become the list of possible keys, a sort picks keys from that list and
 * reorders the rows, and CalculatePositions then compares neighbouring rows for ties. Positions
 * therefore describe the order at the time of that call and have to be calculated again after
 * another sort. The sorter remembers its keys between sorts, so many tests name all three even
 * where one would do.
 */
#include "model/GridSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kr::model::GridSort;
using kr::platform::GridModel;

namespace {
enum Col { kName = 1, kFlight = 2, kScore = 3, kHcp = 4, kSpare = 5 };

// A list grid: headers in row 0, players from row 1, record number in column 0.
struct Player {
  std::string name, flight, score, hcp;
};
// Builds a small player list. The line break in the score header is deliberate: entries and
// descriptions have to show it as a single space.
GridModel listGrid(const std::vector<Player>& players) {
  GridModel grid(5, static_cast<long>(players.size()));
  grid.SetText(kName, 0, "Name");
  grid.SetText(kFlight, 0, "Flight");
  grid.SetText(kScore, 0, "Net\r\nScore");
  grid.SetText(kHcp, 0, "Handicap");
  // The item data decides how a column compares: 1 as numbers, 2 as handicaps, where a leading
  // plus means below zero. Name and flight are left to compare as text.
  grid.SetColItemData(kScore, 1);
  grid.SetColItemData(kHcp, 2);
  for (long r = 1; r <= grid.MaxRows(); ++r) {
    const Player& p = players[r - 1];
    grid.SetText(0, r, std::to_string(r));
    grid.SetText(kName, r, p.name);
    grid.SetText(kFlight, r, p.flight);
    grid.SetText(kScore, r, p.score);
    grid.SetText(kHcp, r, p.hcp);
  }
  return grid;
}

// Starts below the frozen rows, so a title row never shows up among the sorted values.
std::vector<std::string> column(const GridModel& grid, long col) {
  std::vector<std::string> texts;
  for (long r = grid.RowsFrozen() + 1; r <= grid.MaxRows(); ++r) texts.push_back(grid.Text(col, r));
  return texts;
}

// Dense numbering leaves no gap after a tie: 1, 2, 2, 3.
std::vector<long> dense(const GridSort& sort, long count) {
  std::vector<long> v;
  for (long i = 1; i <= count; ++i) v.push_back(sort.PositionNumber122334(i));
  return v;
}
// Competition numbering skips the places a tie uses up: 1, 2, 2, 4.
std::vector<long> competition(const GridSort& sort, long count) {
  std::vector<long> v;
  for (long i = 1; i <= count; ++i) v.push_back(sort.PositionNumber122446(i));
  return v;
}
}  // namespace

// An entry is the trimmed header, 90 spaces and the column as three digits. The number at the end
// lets a chosen entry be turned back into its column, even when two headers read alike.
TEST(GridSort, KeyEntriesCarryHeaderAndColumnAndSkipEmptyHeaders) {
  EXPECT_EQ(GridSort::sortEntry(" Gross\r\nScore ", 7), "Gross Score" + std::string(90, ' ') + "007");
  EXPECT_EQ(GridSort::entryColumn(GridSort::sortEntry("x", 123)), 123);
  GridModel grid = listGrid({{"a", "A", "1", "0"}});
  grid.SetText(kSpare, 0, "");
  GridSort sort;
  sort.SetGridToSort(&grid);
  sort.rebuildKeyLists();
  // Five columns but four entries, because the blank header is skipped. Entry numbers start at 0,
  // so the handicap column is entry 3.
  ASSERT_EQ(sort.keyEntries().size(), 4u);
  EXPECT_EQ(GridSort::entryColumn(sort.keyEntries()[3]), kHcp);
  EXPECT_EQ(sort.selectedEntry(1), 0);
  // A column without an entry cannot be a key, so the sort is refused.
  EXPECT_FALSE(sort.GridAutoSort(kSpare, true));
}

TEST(GridSort, ScoresGiveDenseAndCompetitionPositions) {
  GridModel grid = listGrid({{"d", "A", "75", ""}, {"a", "A", "72", ""}, {"b", "A", "70", ""}, {"c", "A", "72", ""}});
  GridSort sort;
  sort.SetGridToSort(&grid);
  ASSERT_TRUE(sort.GridAutoSort(kScore, true, kScore, true, kScore, true));
  EXPECT_EQ(column(grid, kScore), (std::vector<std::string>{"70", "72", "72", "75"}));
  EXPECT_EQ(column(grid, kName), (std::vector<std::string>{"b", "a", "c", "d"}));  // tie keeps grid order
  sort.CalculatePositions(1, 4, 1);
  EXPECT_EQ(dense(sort, 4), (std::vector<long>{1, 2, 2, 3}));
  EXPECT_EQ(competition(sort, 4), (std::vector<long>{1, 2, 2, 4}));
  // The second argument picks the numbering: 1 gives the dense position, 0 the competition one.
  // The score 75 is third in the first and fourth in the second.
  EXPECT_EQ(sort.position(4, 1), 3);
  EXPECT_EQ(sort.position(4, 0), 4);
  // Numbers outside the calculated rows 1 to 4 give 0.
  EXPECT_EQ(sort.PositionNumber122334(0), 0);
  EXPECT_EQ(sort.PositionNumber122446(5), 0);
}

TEST(GridSort, StyleElevenRestartsPositionsInEachFlight) {
  GridModel grid = listGrid({{"a", "A", "70", ""},
                             {"b", "A", "72", ""},
                             {"c", "B", "71", ""},
                             {"d", "B", "71", ""},
                             {"e", "B", "74", ""},
                             {"f", "c", "69", ""}});
  GridSort sort;
  sort.SetGridToSort(&grid);
  ASSERT_TRUE(sort.GridAutoSort(kFlight, true, kScore, true, kName, true));
  // Style 11 starts again at 1 whenever the first key changes and ranks by the second key within
  // it. Flight B has 71, 71, 74, hence 1, 1, 2 dense and 1, 1, 3 by competition.
  sort.CalculatePositions(1, 6, "11");
  EXPECT_EQ(dense(sort, 6), (std::vector<long>{1, 2, 1, 1, 2, 1}));
  EXPECT_EQ(competition(sort, 6), (std::vector<long>{1, 2, 1, 1, 3, 1}));
  // Style 1 ranks by the same two keys across the whole field.
  sort.CalculatePositions(1, 6, "1");
  EXPECT_EQ(dense(sort, 6), (std::vector<long>{1, 2, 3, 3, 4, 5}));
  EXPECT_EQ(competition(sort, 6), (std::vector<long>{1, 2, 3, 3, 5, 6}));
  // Any other style ranks by the first key alone.
  sort.CalculatePositions(1, 6, 0);
  EXPECT_EQ(competition(sort, 6), (std::vector<long>{1, 1, 3, 3, 3, 6}));
}

TEST(GridSort, PositionKeysCompareWithoutCaseAndKeepTheirTwoPartsApart) {
  GridModel grid =
      listGrid({{"a", "Blue", "70", ""}, {"b", "BLUE", "70", ""}, {"c", "1", "23", ""}, {"d", "12", "3", ""}});
  GridSort sort;
  sort.SetGridToSort(&grid);
  // This only chooses the keys; the call without arguments below does the sorting.
  ASSERT_TRUE(sort.GridSetSortParameters(kFlight, true, kScore, true));
  ASSERT_TRUE(sort.GridAutoSort());
  sort.CalculatePositions(1, 4, 1);
  // "1"+"23" and "12"+"3" are different players' keys even though their texts join alike.
  EXPECT_EQ(column(grid, kName), (std::vector<std::string>{"c", "d", "a", "b"}));
  // Blue and BLUE with equal scores tie for third, while the two rows before them stay apart.
  EXPECT_EQ(competition(sort, 4), (std::vector<long>{1, 2, 3, 3}));
}

TEST(GridSort, FlaggedColumnsSortAsNumbersAndPlusHandicapsBelowZero) {
  GridModel grid = listGrid({{"a", "", "100", "3"}, {"b", "", "9", "+1"}, {"c", "", "10", "0"}, {"d", "", "", "+2.4"}});
  GridSort sort;
  sort.SetGridToSort(&grid);
  // As numbers, 9 comes before 10 and 100. A blank score goes last in this direction and in the
  // descending one below, so a player without a score never leads.
  ASSERT_TRUE(sort.GridAutoSort(kScore, true));
  EXPECT_EQ(column(grid, kScore), (std::vector<std::string>{"9", "10", "100", ""}));
  ASSERT_TRUE(sort.GridAutoSort(kScore, false));
  EXPECT_EQ(column(grid, kScore), (std::vector<std::string>{"100", "10", "9", ""}));  // blank stays last
  // +2.4 counts as -2.4 and +1 as -1, so the larger plus handicap comes first.
  ASSERT_TRUE(sort.GridAutoSort(kHcp, true));
  EXPECT_EQ(column(grid, kHcp), (std::vector<std::string>{"+2.4", "+1", "0", "3"}));
  ASSERT_TRUE(sort.GridAutoSort(kName, true));  // unflagged: text
  // Without the flag the same column sorts as text: the blank comes first and 100 before 9.
  grid.SetColItemData(kScore, 0);
  ASSERT_TRUE(sort.GridAutoSort(kScore, true));
  EXPECT_EQ(column(grid, kScore), (std::vector<std::string>{"", "10", "100", "9"}));
}

TEST(GridSort, AutoSortKeepsKeysNotGivenAndRecordsTheLastSort) {
  GridModel grid = listGrid({{"b", "A", "70", ""}, {"a", "B", "70", ""}, {"c", "A", "71", ""}});
  GridSort sort;
  sort.SetGridToSort(&grid);
  ASSERT_TRUE(sort.GridAutoSort(kFlight, false, kScore, true, kName, false));
  // Only the first key is given, so score and name descending stay as second and third. The two
  // 70s therefore come out as b, then a.
  ASSERT_TRUE(sort.GridAutoSort(kScore, true));
  EXPECT_EQ(sort.ColumnSorted(1), kScore);
  EXPECT_EQ(sort.ColumnSorted(2), kScore);
  EXPECT_EQ(sort.ColumnSorted(3), kName);
  EXPECT_TRUE(sort.ColumnSortedHow(1));
  EXPECT_FALSE(sort.ColumnSortedHow(3));
  EXPECT_EQ(column(grid, kName), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(sort.ColumnSorted(0), 0);
  // A key without an entry stops presetting; the keys before it stay chosen.
  EXPECT_FALSE(sort.GridSetSortParameters(kFlight, true, 9, true, kFlight, true));
  EXPECT_EQ(GridSort::entryColumn(sort.keyEntries()[sort.selectedEntry(1)]), kFlight);
  EXPECT_EQ(GridSort::entryColumn(sort.keyEntries()[sort.selectedEntry(3)]), kName);
}

TEST(GridSort, LastRowToSortLimitsOneSortOnly) {
  std::vector<Player> players;
  for (int i = 20; i >= 1; --i) players.push_back({std::to_string(i), "", std::to_string(i), ""});
  GridModel grid = listGrid(players);
  GridSort sort;
  sort.SetGridToSort(&grid);
  // Rows 1 to 10 hold 20 down to 11, so 11 rises to the top while row 11 keeps its 10. The limit
  // drops back to 0 after that sort, and the next one covers all rows.
  sort.SetLastRowToSort(10);
  ASSERT_TRUE(sort.GridAutoSort(kScore, true, kScore, true, kScore, true));
  EXPECT_EQ(grid.Text(kScore, 1), "11");
  EXPECT_EQ(grid.Text(kScore, 11), "10");
  EXPECT_EQ(sort.LastRowToSort(), 0);
  ASSERT_TRUE(sort.GridAutoSort());
  EXPECT_EQ(grid.Text(kScore, 1), "1");
  sort.SetLastRowToSort(5);
  // Cancelling clears a pending limit as well, so it cannot leak into a later sort.
  sort.cancel();
  EXPECT_EQ(sort.LastRowToSort(), 0);
  EXPECT_EQ(sort.Action(), "Cancel");
}

TEST(GridSort, ReportGridsKeepTheirTitleRow) {
  GridModel grid(2, 4);
  // Row 1 is a title here, so sorting starts at row 2 and the word Score must not be moved among
  // the numbers.
  grid.SetRowsFrozen(1);
  grid.SetText(1, 1, "Score");
  grid.SetText(2, 1, "Name");
  const char* scores[] = {"74", "70", "72"};
  for (long r = 2; r <= 4; ++r) grid.SetText(1, r, scores[r - 2]);
  grid.SetColItemData(1, 1);
  GridSort sort;
  sort.SetGridToSort(&grid);
  ASSERT_TRUE(sort.GridAutoSort(1, true, 1, true, 1, true));
  EXPECT_EQ(grid.Text(1, 1), "Score");
  EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"70", "72", "74"}));
}

TEST(GridSort, DescribesTheChosenKeys) {
  GridModel grid = listGrid({{"a", "A", "1", "1"}});
  // A column with this header can be chosen as a key, but the descriptions leave it out: the
  // sentence ends after two keys and the third summary row stays blank.
  grid.SetText(kSpare, 0, "No sort for position");
  grid.SetWidth(4000);
  GridSort sort;
  sort.SetGridToSort(&grid);
  ASSERT_TRUE(sort.GridAutoSort(kFlight, true, kScore, false, kSpare, true));
  EXPECT_EQ(sort.HowSortedDescription(), "Sorted by Flight then by Net Score");
  GridModel how(1, 1);
  how.SetWidth(5000);
  sort.HowPlayersAreSorted(how);
  // The summary grid started with one row and grows to one for each of the three keys.
  EXPECT_EQ(how.MaxRows(), 3);
  EXPECT_EQ(how.Text(1, 0), "How to Sort...");
  EXPECT_EQ(how.Text(1, 1), "Sort by Flight in order A-Z, 1-9");
  EXPECT_EQ(how.Text(1, 2), "Next sort by Net Score in order Z-A, 9-1");
  EXPECT_EQ(how.Text(1, 3), "");
  // The column takes over the width that was set for the grid.
  EXPECT_EQ(how.ColWidth(1), 5000);
  // A summary grid never given a width of its own keeps its column's: one line a key.
  GridModel summary(1, 3);
  summary.SetColWidth(1, 4200);
  sort.HowPlayersAreSorted(summary);
  EXPECT_EQ(summary.ColWidth(1), 4200);
  for (long row = 1; row <= 2; ++row) EXPECT_LT(summary.RowHeight(row), 400) << row;
  // With all three keys on that column there is nothing to describe, not even the words Sorted by.
  ASSERT_TRUE(sort.GridAutoSort(kSpare, true, kSpare, true, kSpare, true));
  EXPECT_EQ(sort.HowSortedDescription(), "");
}

TEST(GridSort, EqualKeysGiveTheSameStandingsEveryTime) {
  GridModel grid = listGrid({{"a", "A", "70", ""}, {"b", "A", "70", ""}, {"c", "A", "70", ""}});
  GridSort sort;
  sort.SetGridToSort(&grid);
  for (int run = 0; run < 3; ++run) {
    // The direction alternates between runs. Equal rows must keep their order when descending too,
    // so a descending sort cannot simply reverse the ascending result.
    ASSERT_TRUE(sort.GridAutoSort(kScore, run % 2 == 0, kFlight, true, kFlight, false));
    EXPECT_EQ(column(grid, kName), (std::vector<std::string>{"a", "b", "c"}));
  }
}
