/*
 * Checks the grids in which golfers are signed up for individual and team matches. Most tests
 * build a player list in memory, hand it to a grid and then act as a user would: they set the
 * active rows of the players grid and the matches grid, sign up, remove or load, and read back
 * cells and completeMatches. Both kinds of grid are handled through MatchGrid, so signUpAt and
 * recordAt serve either. The active row of the matches grid carries over from one sign-up to the
 * next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ScoringFixture.h"
#include "pairings/IndividualMatchGrid.h"
#include "pairings/MatchPlayers.h"
#include "pairings/TeamMatchGrid.h"
#include "platform/runtime/Format.h"

namespace kr::pairings {
namespace {

using platform::GridRange;

// The handicap is formatted once and used for both text fields, so the handicap given to the match
// starts out equal to the player's own; 12.5 becomes "12.50" in each.
MatchPlayer golfer(long record, const std::string& name, double handicap) {
  const std::string value = platform::Format(handicap, "0.00");
  return {record, name, value, value};
}

// Four players whose records run against the order of their names.
std::vector<MatchPlayer> fourPlayers() {
  return {golfer(1, "Dale, Pat", 18), golfer(2, "Able, Pat", 4), golfer(3, "Cole, Pat", 12.5),
          golfer(4, "Bell, Pat", 9)};
}

// Reads the record column as a number. An empty slot has empty text there and so comes back as 0,
// which the tests use to tell that nobody was placed.
long recordAt(const MatchGrid& grid, long row) {
  return static_cast<long>(grid.matches().Value(kMatchRecordColumn, row));
}

// Signs up the player of a record with the matches grid's active row at row.
void signUpAt(MatchGrid& grid, long record, long row) {
  platform::GridModel& players = grid.players();
  // The grid lists players by name, so the row has to be searched for: among the four players
  // record 1 sits in row 4. A record that isn't listed would leave the previously active player
  // selected.
  for (long r = 1; r <= players.MaxRows(); ++r)
    if (players.Value(kMatchRecordColumn, r) == static_cast<double>(record)) players.SetActiveCell(2, r);
  grid.matches().SetActiveCell(2, row);
  grid.signUp();
}

TEST(IndividualMatchGrid, FourPlayersGiveSixBlocksAndBuildAllPairsThemInNameOrder) {
  IndividualMatchGrid grid(fourPlayers());
  EXPECT_EQ(grid.players().Text(2, 1), "Able, Pat");
  EXPECT_EQ(grid.players().Text(2, 4), "Dale, Pat");
  // Four players give 4 * 3 / 2 = 6 pairs. A block is a title row and two slots, so there are 18
  // rows and the title of match 6 is in row 3 * 5 + 1 = 16.
  EXPECT_EQ(grid.matchCount(), 6);
  EXPECT_EQ(grid.matches().MaxRows(), 18);
  EXPECT_EQ(grid.matches().Text(2, 16), "Match 6");
  EXPECT_TRUE(grid.isTitleRow(16));
  EXPECT_EQ(grid.buildAllCaption(), "Build all possible matches - 6");
  EXPECT_EQ(grid.buildAllPrompt(), "Type 'YES' to build all 6 possible matches");
  // Puts record 1 into the first slot beforehand. The expected list starts with record 2, so
  // buildAll has to overwrite slots that are already filled.
  signUpAt(grid, 1, 2);
  grid.buildAll();
  // A match is record and handicap of slot 1, then of slot 2. In name order the records are 2, 4,
  // 3, 1, and each is paired with those after it.
  const std::vector<model::IndividualMatch> expected = {{2, 4, 4, 9},     {2, 4, 3, 12.5f}, {2, 4, 1, 18},
                                                        {4, 9, 3, 12.5f}, {4, 9, 1, 18},    {3, 12.5f, 1, 18}};
  EXPECT_EQ(grid.completeMatches(), expected);
  EXPECT_EQ(grid.matches().ActiveRow(), 1);
}

TEST(IndividualMatchGrid, OnlyAnAnswerStartingWithYBuildsAll) {
  // The first character decides, in either case, and whatever follows it is ignored. A leading
  // space is not skipped, so " yes" counts as a refusal.
  const std::pair<const char*, bool> answers[] = {{"YES", true}, {"y", true},   {"Yes please", true}, {"NO", false},
                                                  {"", false},   {"ok", false}, {" yes", false}};
  for (const auto& [answer, builds] : answers)
    EXPECT_EQ(IndividualMatchGrid::buildAllConfirmed(answer), builds) << answer;
}

TEST(IndividualMatchGrid, OnePlayerHasNoMatchAndNoneToWrite) {
  IndividualMatchGrid grid({golfer(1, "Able, Pat", 4)});
  // One player makes no pair, so the matches grid has no rows. Signing up and building must both
  // cope with having no slot to write to.
  EXPECT_EQ(grid.matches().MaxRows(), 0);
  grid.signUp();
  grid.buildAll();
  EXPECT_TRUE(grid.completeMatches().empty());
}

TEST(IndividualMatchGrid, SignUpSkipsTitleRowsAndMovesToTheNextEmptySlot) {
  IndividualMatchGrid grid(fourPlayers());
  signUpAt(grid, 2, 1);  // on the title row: into the slot below it
  EXPECT_EQ(recordAt(grid, 2), 2);
  EXPECT_EQ(grid.matches().Text(3, 2), "4.00");
  EXPECT_EQ(grid.matches().Text(4, 2), "4.00");
  EXPECT_EQ(grid.matches().ActiveRow(), 3);
  EXPECT_TRUE(grid.matches().isRowSelected(3));
  // Selects record 4 without touching the matches grid. The player must land in row 3, where the
  // sign-up before left the active row.
  grid.players().SetActiveCell(2, 2);
  grid.signUp();
  EXPECT_EQ(recordAt(grid, 3), 4);
  EXPECT_EQ(grid.matches().ActiveRow(), 5);  // past the title row of match 2
  signUpAt(grid, 3, 2);                      // into a filled slot: replaces its player
  // After the replacement the search for an empty slot passes row 3, which is filled, and row 4,
  // which is a title, and stops at row 5.
  EXPECT_EQ(recordAt(grid, 2), 3);
  EXPECT_EQ(grid.matches().ActiveRow(), 5);
  signUpAt(grid, 1, 18);
  EXPECT_EQ(recordAt(grid, 18), 1);
  EXPECT_EQ(grid.matches().ActiveRow(), 18);  // no empty slot below: it stays
}

TEST(IndividualMatchGrid, TheSamePlayerCannotTakeBothSlotsOfAMatch) {
  IndividualMatchGrid grid(fourPlayers());
  signUpAt(grid, 2, 2);
  signUpAt(grid, 2, 3);
  EXPECT_EQ(recordAt(grid, 2), 2);
  // A refused sign-up leaves the slot wholly empty and the active row where it was, so another
  // player can be chosen for it at once.
  EXPECT_EQ(grid.matches().Text(0, 3), "");
  EXPECT_EQ(grid.matches().Text(2, 3), "");
  EXPECT_EQ(grid.matches().ActiveRow(), 3);
  // Match 2 has its slots in rows 5 and 6. Filling the second one first shows that the check looks
  // at the partner slot in both directions.
  signUpAt(grid, 2, 6);
  signUpAt(grid, 2, 5);  // slot 1 against the same player in slot 2
  EXPECT_EQ(recordAt(grid, 5), 0);
  EXPECT_TRUE(grid.completeMatches().empty());
}

TEST(IndividualMatchGrid, RemoveEmptiesTheSelectedSlotsAndLeavesTitleRows) {
  IndividualMatchGrid grid(fourPlayers());
  grid.buildAll();
  // Rows 3 to 7 cover slot 2 of match 1, both slots of match 2, and the titles of matches 2 and 3.
  grid.matches().selectBlock(GridRange::rows(3, 7));
  grid.remove();
  for (long row : {3L, 5L, 6L}) {
    EXPECT_EQ(grid.matches().Text(0, row), "") << row;
    EXPECT_EQ(grid.matches().Text(4, row), "") << row;
  }
  // Title rows hold -1 in the record column, which tells them from an empty slot, and removing
  // must leave that mark in place.
  EXPECT_EQ(grid.matches().Text(0, 4), "-1");
  EXPECT_EQ(grid.matches().Text(2, 4), "Match 2");
  EXPECT_EQ(grid.matches().Text(0, 7), "-1");
  EXPECT_EQ(recordAt(grid, 2), 2);
  EXPECT_EQ(grid.matches().ActiveRow(), 3);
  // Match 1 has lost one player and match 2 both, so four of the six matches are still complete.
  EXPECT_EQ(grid.completeMatches().size(), 4u);
}

TEST(IndividualMatchGrid, LoadFillsTheBlocksInOrderAndDropsLinesBeyondTheLast) {
  IndividualMatchGrid grid({golfer(1, "Able, Pat", 4), golfer(2, "Bell, Pat", 9), golfer(3, "Cole, Pat", 1)});
  ASSERT_EQ(grid.matchCount(), 3);
  // Three players give three blocks, so the fourth and fifth lines have nowhere to go. The stored
  // handicaps go to column 4, while column 3 keeps the player's own: 4.00 beside 2.50 for record
  // 1.
  grid.load({{1, 2.5f, 2, -1}, {2, 0, 3, 0}, {3, 0, 1, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}});
  EXPECT_EQ(grid.matches().Text(2, 2), "Able, Pat");
  EXPECT_EQ(grid.matches().Text(3, 2), "4.00");
  EXPECT_EQ(grid.matches().Text(4, 2), "2.50");
  EXPECT_EQ(grid.matches().Text(4, 3), "-1.00");
  const std::vector<model::IndividualMatch> kept = {{1, 2.5f, 2, -1}, {2, 0, 3, 0}, {3, 0, 1, 0}};
  EXPECT_EQ(grid.completeMatches(), kept);
}

TEST(IndividualMatchGrid, RecordNumbersOfNoPlayerLeaveTheSlotEmpty) {
  // Record 4 was removed from the tournament, 9 lies past the file's end.
  IndividualMatchGrid grid(
      {golfer(1, "Able, Pat", 4), golfer(2, "Bell, Pat", 9), golfer(3, "Cole, Pat", 1), golfer(5, "Dale, Pat", 2)});
  // Slot 1 of the first five lines names no player: zero, negative, past the last record, a gap in
  // the numbering, and the largest 32-bit signed integer. Slot 2 is valid in each, so a bad slot
  // must not cost the line its other player.
  grid.load({{0, 1, 2, 1}, {-1, 1, 2, 1}, {9, 1, 2, 1}, {4, 1, 2, 1}, {2147483647, 1, 2, 1}, {1, 3, 5, 4}});
  for (long k = 1; k <= 5; ++k) {
    // Slot 1 of block k follows its title row, so it is row 2 for k = 1 and row 14 for k = 5.
    const long slot1 = 3 * k - 1;
    EXPECT_EQ(grid.matches().Text(0, slot1), "") << k;
    EXPECT_EQ(grid.matches().Text(2, slot1), "") << k;
    EXPECT_EQ(recordAt(grid, slot1 + 1), 2) << k;
  }
  EXPECT_EQ(grid.completeMatches(), (std::vector<model::IndividualMatch>{{1, 3, 5, 4}}));
}

TEST(IndividualMatchGrid, ATypedMatchHandicapStaysWithinItsRange) {
  IndividualMatchGrid grid(fourPlayers());
  signUpAt(grid, 2, 2);
  const std::pair<const char*, const char*> typed[] = {{"150", "100.00"}, {"-20", "-9.00"}, {"7.5", "7.50"}};
  for (const auto& [text, kept] : typed) {
    // Sets the text as typing would and then reports the edit. The value is brought into -9 to 100
    // and rewritten with two decimals, so "7.5" also changes its text.
    grid.matches().SetText(4, 2, text);
    grid.matchHandicapEdited(2);
    EXPECT_EQ(grid.matches().Text(4, 2), kept) << text;
  }
}

TEST(MatchPlayers, AreTheTournamentsPlayersWithTheirGolferRecords) {
  model::testing::ScoringFixture f;
  for (const char* name : {"Cole", "Able", "Gone", "Bell"}) f.addPlayer(name);
  model::PlayerClass& p = f.read(3);
  // A player whose roster pointer is 0 counts as removed. The change has to be saved to the
  // record, since the players are then loaded from the file.
  p.SetTourRosterRecordPointer(0);
  p.SaveRecord(3, true);
  const std::vector<MatchPlayer> players = loadMatchPlayers(f.context);
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[0].record, 1);
  EXPECT_EQ(players[0].name, "Cole, Pat");
  // Bell is third in the list but keeps record 4. Leaving out a removed player must not renumber
  // the rest, as stored matches refer to players by record.
  EXPECT_EQ(players[2].record, 4);
  IndividualMatchGrid grid(players);
  grid.load({{3, 0, 1, 0}, {4, 0, 5, 0}});
  EXPECT_EQ(grid.matches().Text(2, 2), "");
  EXPECT_EQ(grid.matches().Text(2, 3), "Cole, Pat");
  EXPECT_EQ(grid.matches().Text(2, 5), "Bell, Pat");
  EXPECT_EQ(grid.matches().Text(2, 6), "");
}

// ---- Team matches

std::vector<MatchPlayer> teamPlayers() {
  // The handicaps 10.4 and 10.6 lie on either side of a rounding boundary, which the rounding test
  // needs.
  return {golfer(1, "Ash, Pat", 8),    golfer(2, "Bay, Pat", 14), golfer(3, "Cox, Pat", 11),  golfer(4, "Dow, Pat", 20),
          golfer(5, "Eck, Pat", 10.4), golfer(6, "Fay, Pat", 12), golfer(7, "Gil, Pat", 10.6)};
}

// Flattens a match to sixteen numbers, player and handicap for four places on each of two sides,
// so one string comparison covers order and empty places. An empty place prints as "0,0,".
std::string line(const model::TeamMatch& match) {
  std::string text;
  for (const model::TeamMatchSide& side : match.sides)
    for (const model::TeamMatchPlace& place : side)
      text += std::to_string(place.player) + "," + std::to_string(place.handicap) + ",";
  return text;
}

TEST(TeamMatchGrid, HasAHundredBlocksOfTenRows) {
  TeamMatchGrid grid(teamPlayers());
  EXPECT_EQ(grid.matches().MaxRows(), 1000);
  EXPECT_EQ(grid.matches().MaxCols(), 8);
  EXPECT_TRUE(grid.matches().ColHidden(5));
  // In a block of ten, row 1 is the title, rows 2 to 5 are side 1, row 6 is the divider and rows 7
  // to 10 are side 2. Match 100 therefore starts at row 991 and has its divider at 996.
  EXPECT_EQ(grid.matches().Text(2, 991), "Match 100");
  EXPECT_EQ(grid.matches().Text(2, 996), "--versus--");
  EXPECT_TRUE(grid.isTitleRow(996));
  std::vector<model::TeamMatch> many(101);
  // Two players on each side make every loaded match complete, so a result of 100 from 101 means
  // that the last one was dropped for lack of a block.
  for (model::TeamMatch& m : many) m.sides = {{{{{1, 0}, {2, 0}}}, {{{3, 0}, {4, 0}}}}};
  grid.load(many);
  EXPECT_EQ(grid.completeMatches().size(), 100u);
}

TEST(TeamMatchGrid, LowHandicapPlaysFromScratch) {
  TeamMatchGrid grid(teamPlayers());
  signUpAt(grid, 2, 2);
  EXPECT_EQ(grid.matches().Text(4, 2), "0.00");
  signUpAt(grid, 1, 3);
  signUpAt(grid, 3, 7);
  signUpAt(grid, 4, 8);
  // The lowest of 14, 8, 11 and 20 is 8, and each player gets the difference: 6, 0, 3 and 12. The
  // 0.00 shown for the 14 while alone is worked out anew.
  const std::pair<long, const char*> handicaps[] = {{2, "6.00"}, {3, "0.00"}, {7, "3.00"}, {8, "12.00"}};
  for (const auto& [row, shown] : handicaps) EXPECT_EQ(grid.matches().Text(4, row), shown) << row;
  ASSERT_EQ(grid.completeMatches().size(), 1u);
  EXPECT_EQ(line(grid.completeMatches()[0]), "2,6,1,0,0,0,0,0,3,3,4,12,0,0,0,0,");
  signUpAt(grid, 4, 2);  // replaces 14 on side 1: 20 is already in the match
  EXPECT_EQ(recordAt(grid, 2), 2);
  signUpAt(grid, 5, 2);  // 10.4 replaces 14: the lowest is now 8 again
  EXPECT_EQ(grid.matches().Text(4, 2), "2.40");
  signUpAt(grid, 1, 12);  // a player of match 1 may play in match 2
  EXPECT_EQ(recordAt(grid, 12), 1);
}

TEST(TeamMatchGrid, TheLowestHandicapIsRoundedBeforeItIsTakenOff) {
  TeamMatchGrid grid(teamPlayers());
  signUpAt(grid, 5, 2);
  signUpAt(grid, 6, 3);
  signUpAt(grid, 1, 7);
  signUpAt(grid, 3, 8);
  EXPECT_EQ(grid.matches().Text(4, 2), "2.40");  // 10.4 against 8
  grid.matches().SetActiveCell(2, 7);
  grid.matches().selectBlock(GridRange::rows(7, 7));
  grid.remove();
  grid.matches().SetActiveCell(2, 7);
  grid.placeInTeamMatch(3, true);  // side 2 becomes 11 and 11 only once: already in the match
  signUpAt(grid, 4, 7);
  // With the 8 gone the lowest is 10.4, which rounds to 10 before it is taken off. That leaves 0.4
  // for the lowest player himself and 2 for the 12.
  EXPECT_DOUBLE_EQ(grid.matches().Value(4, 2), 0.4);
  EXPECT_EQ(grid.matches().Text(4, 3), "2.00");
  const model::TeamMatch written = grid.completeMatches().at(0);
  // Written handicaps are whole numbers, so the 0.4 on the grid is stored as 0.
  EXPECT_EQ(written.sides[0][0].handicap, 0);
  EXPECT_EQ(written.sides[0][1].handicap, 2);
  grid.matches().selectBlock(GridRange::rows(2, 2));
  grid.remove();
  signUpAt(grid, 7, 3);  // 10.6 replaces 12 and is the lowest: it rounds to 11
  EXPECT_EQ(grid.matches().Text(4, 3), "-0.40");
}

TEST(TeamMatchGrid, NoHandicapAdjustmentLeavesTheOthersAlone) {
  TeamMatchGrid grid(teamPlayers());
  signUpAt(grid, 2, 2);
  grid.matches().SetText(4, 2, "5.00");
  grid.setLowPlaysFromScratch(false);
  signUpAt(grid, 1, 3);
  EXPECT_EQ(grid.matches().Text(4, 2), "5.00");
  EXPECT_EQ(grid.matches().Text(4, 3), "8.00");
  grid.setLowPlaysFromScratch(true);
  signUpAt(grid, 3, 7);
  // The new value comes from the player's own handicap, 14 - 8 = 6, and not from the typed 5.
  EXPECT_EQ(grid.matches().Text(4, 2), "6.00");  // a typed handicap is overwritten
}

TEST(TeamMatchGrid, SidesArePackedAndNeedTwoPlayersEach) {
  TeamMatchGrid grid(teamPlayers());
  signUpAt(grid, 1, 3);
  signUpAt(grid, 2, 5);
  signUpAt(grid, 3, 7);
  signUpAt(grid, 4, 10);
  grid.matches().SetText(4, 5, "2.50");
  ASSERT_EQ(grid.completeMatches().size(), 1u);
  // Rows 3 and 5 become the first two places of side 1, and rows 7 and 10 those of side 2. The
  // typed 2.50 is written as 2.
  EXPECT_EQ(line(grid.completeMatches()[0]), "1,0,2,2,0,0,0,0,3,3,4,12,0,0,0,0,");
  // Match 2 with one player on side 2 is not written.
  signUpAt(grid, 1, 12);
  // Match 2 starts at row 11, so rows 12 and 13 are on side 1 and row 17 is on side 2.
  signUpAt(grid, 2, 13);
  signUpAt(grid, 3, 17);
  EXPECT_EQ(grid.completeMatches().size(), 1u);
}

TEST(TeamMatchGrid, LoadPlacesEachPlaceWithItsStoredHandicap) {
  TeamMatchGrid grid(teamPlayers());
  model::TeamMatch match;
  match.sides[0] = {{{1, 7}, {2, -3}, {}, {}}};
  match.sides[1] = {{{3, 0}, {9, 4}, {4, 1}, {3, 2}}};  // 9 is no player; 3 twice in one match
  grid.load({match});
  // Loading shows the stored handicaps as they are. Playing from scratch would have given the 8 of
  // record 1 a 0 here, not 7.
  EXPECT_EQ(grid.matches().Text(4, 2), "7.00");
  EXPECT_EQ(grid.matches().Text(4, 3), "-3.00");
  EXPECT_EQ(recordAt(grid, 8), 0);
  EXPECT_EQ(recordAt(grid, 9), 4);
  EXPECT_EQ(recordAt(grid, 10), 0);
  EXPECT_EQ(line(grid.completeMatches().at(0)), "1,7,2,-3,0,0,0,0,3,0,4,1,0,0,0,0,");
}

}  // namespace
}  // namespace kr::pairings
