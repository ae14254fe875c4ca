/*
 * Exercises the list of long codes that stands for the rows of a sheet: a positive code is a
 * player record, while zero and negative codes are empty rows, headers and vacancies. The tests
 * build a list, run a sign-up, removal or drag on it and compare the whole resulting list, so a
 * lost or misplaced row shows up as well as a wrong landing place. Row numbers given to the
 * functions start at 1, although the vectors start at 0.
 */
#include "main/sheet/SheetRows.h"

#include <gtest/gtest.h>

namespace kr::main {
namespace {

constexpr long H1 = teamHeaderCode(1), H2 = teamHeaderCode(2), V1 = vacantCode(1), V2 = vacantCode(2);
constexpr long N = kNotOnAnyTeam;

// Players 11.. are on team 1, 21.. on team 2, 1..9 on no team.
int teamOfRecord(long record) { return static_cast<int>(record / 10 % 10); }
// The answer comes from the record number alone: 13 / 10 % 10 is team 1, and 7 gives 0 for no
// team. It therefore keeps naming a golfer's old team after a drag.
const PlayerTeam kTeams = teamOfRecord;

TEST(SheetRows, CodesNameTheirRows) {
  EXPECT_EQ(sheetRowKind(0), SheetRowKind::Empty);
  EXPECT_EQ(sheetRowKind(7), SheetRowKind::Player);
  EXPECT_EQ(sheetRowKind(N), SheetRowKind::NotOnAnyTeam);
  // A header code lies 1000 below the vacancy code of the same team, so -1012 and -12 both belong
  // to team 12.
  EXPECT_EQ(sheetRowKind(-1001), SheetRowKind::TeamHeader);
  EXPECT_EQ(sheetRowKind(-999), SheetRowKind::Vacant);
  EXPECT_EQ(teamOfCode(-1012), 12);
  EXPECT_EQ(teamOfCode(-12), 12);
  EXPECT_EQ(teamOfCode(N), 0);
}

struct SignUpCase {
  const char* what;
  std::vector<long> sheet;
  long active;
  std::vector<long> golfers;  // new tournament-player records, in order
  std::vector<long> expected;
  long expectedActive;
};

TEST(SheetRows, SignUpPlacesGolfersByTheActiveRow) {
  const SignUpCase cases[] = {
      {"three onto a team header take its vacant places in order",
       {N, H1, V1, V1, V1, V1},
       2,
       {11, 12, 13},
       {N, H1, 11, 12, 13, V1},
       5},
      {"onto Not on any team go directly below it with no team", {N, 1, H1, V1}, 1, {2, 3}, {N, 2, 3, 1, H1, V1}, 3},
      {"into a vacancy fills it and moves on to the next one",
       {N, H1, 11, V1, V1, H2, V2},
       4,
       {12, 13},
       {N, H1, 11, 12, 13, H2, V2},
       7},
      {"onto a full team the team grows", {N, H1, 11, 12}, 3, {13}, {N, H1, 11, 13, 12}, 4},
      {"flat list: below the player the golfer joins", {11, 21, 22}, 2, {23}, {11, 21, 23, 22}, 3},
      {"an empty sheet gets its first row filled", {}, 0, {1, 2}, {1, 2}, 2},
  };
  for (const SignUpCase& c : cases) {
    SheetRows rows(c.sheet);
    long active = c.active;
    // An empty sheet has no row whose code could be read, so it first gets an empty row, which the
    // first golfer then fills.
    if (rows.rows() == 0) {
      rows.append(0);
      active = 1;
    }
    bool fill = true;
    for (long golfer : c.golfers) {
      // The fill mode and the active row are handed from golfer to golfer. Starting on the vacancy
      // in row 4, golfer 12 fills it and row 5 becomes active; 13 fills that one, and the next
      // vacancy is team 2's in row 7.
      const SignUpTarget where = signUpTarget(rows.code(active), kTeams, fill);
      fill = where.fill;
      active = placeSignUp(rows, active, where, golfer).active;
    }
    EXPECT_EQ(rows.codes(), c.expected) << c.what;
    EXPECT_EQ(active, c.expectedActive) << c.what;
  }
}

TEST(SheetRows, SignUpTargetTakesTheTeamOfTheRow) {
  EXPECT_EQ(signUpTarget(H2, kTeams, true).team, 2);
  EXPECT_FALSE(signUpTarget(H2, kTeams, true).fill);
  EXPECT_EQ(signUpTarget(22, kTeams, true).team, 2);
  EXPECT_TRUE(signUpTarget(V2, kTeams, false).fill);
  EXPECT_FALSE(signUpTarget(0, kTeams, false).fill);  // an empty row keeps the previous mode
}

struct RemoveCase {
  const char* what;
  std::vector<long> sheet;
  long row;
  bool showTeams;
  std::vector<long> expected;
};

TEST(SheetRows, RemovalGivesAFullTeamItsVacancyBack) {
  const RemoveCase cases[] = {
      {"full team of 3", {N, H1, 11, 12, 13, H2, V2}, 4, true, {N, H1, 11, V1, 13, H2, V2}},
      {"team with a vacancy", {N, H1, 11, 12, V1}, 3, true, {N, H1, V1, 12, V1}},
      {"over-full team", {N, H1, 11, 12, 13, 14}, 3, true, {N, H1, 12, 13, 14}},
      {"no team", {N, 1, 2, H1, V1}, 2, true, {N, 2, H1, V1}},
      {"last team at the end", {N, H1, V1, H2, 21, 22, 23}, 7, true, {N, H1, V1, H2, 21, 22, V2}},
      {"flat list", {11, 12, 13}, 2, false, {11, 13}},
  };
  for (const RemoveCase& c : cases) {
    SheetRows rows(c.sheet);
    // The team must be looked up before the row changes. At 3 places per team, a player leaving a
    // team of three rows is replaced by a vacancy, but a team of four rows still has three without
    // him, so its row simply goes.
    removePlayerRow(rows, c.row, teamOfRecord(rows.code(c.row)), 3, c.showTeams);
    EXPECT_EQ(rows.codes(), c.expected) << c.what;
  }
}

struct DragCase {
  const char* what;
  std::vector<long> sheet;
  long source, target;
  std::vector<long> expected;
  // Where the dragged player ends up, which need not be the target row.
  long row;
  bool changedTeam;
  int newTeam;
};

TEST(SheetRows, DragsWithinAndBetweenTeams) {
  const DragCase cases[] = {
      {"two players of a team change places", {N, H1, 11, 12, V1}, 3, 4, {N, H1, 12, 11, V1}, 4, false, 1},
      {"onto its own vacancy the vacancy moves up", {N, H1, 11, 12, V1}, 3, 5, {N, H1, V1, 12, 11}, 5, false, 1},
      {"the last player of a full team leaves a vacancy",
       {N, H1, 11, 12, 13, H2, V2, V2, V2},
       5,
       7,
       {N, H1, 11, 12, V1, H2, 13, V2, V2},
       7,
       true,
       2},
      {"onto another team's header takes its first vacancy",
       {N, H1, 11, 12, 13, H2, 21, V2, V2},
       3,
       6,
       {N, H1, V1, 12, 13, H2, 11, 21, V2},
       7,
       true,
       2},
      {"onto a player of another team lands below it",
       {N, H1, 11, V1, H2, 21, V2},
       3,
       6,
       {N, H1, V1, V1, H2, 21, 11},
       7,
       true,
       2},
      {"from an over-full team leaves no vacancy",
       {N, H1, 11, 12, 13, 14, H2, V2},
       3,
       8,
       {N, H1, 12, 13, 14, H2, 11},
       7,
       true,
       2},
      {"onto Not on any team", {N, 1, H2, 21, 22}, 4, 1, {N, 21, 1, H2, V2, 22}, 2, true, 0},
      {"from no team up onto a team's header", {N, 1, H1, V1, V1}, 2, 3, {N, H1, 1, V1}, 3, true, 1},
      {"nothing on itself", {N, H1, 11}, 3, 3, {N, H1, 11}, 3, false, 1},
  };
  for (const DragCase& c : cases) {
    SheetRows rows(c.sheet);
    // Leaving the over-full team 1 takes row 3 away, so the vacancy aimed at in row 8 has become
    // row 7. A drop on the header in row 6 puts the player directly below it, pushes 21 down and
    // uses up one vacancy, which keeps team 2 at three places.
    const Moved moved = dragOnSheet(rows, c.source, c.target, kTeams, 3);
    EXPECT_EQ(rows.codes(), c.expected) << c.what;
    EXPECT_EQ(moved.row, c.row) << c.what;
    EXPECT_EQ(moved.changedTeam, c.changedTeam) << c.what;
    EXPECT_EQ(moved.newTeam, c.newTeam) << c.what;
  }
}

TEST(SheetRows, RenumberingRestartsUnderEveryTeamHeaderOnly) {
  const SheetRows rows({N, 1, 2, H1, 12, 11, V1, H2, 21});
  // Pairs of record and position. Headers and vacancies give no pair, and the order on the sheet
  // counts, not the record number: 12 stands above 11 and gets position 1.
  const std::vector<std::pair<long, int>> expected = {{1, 1}, {2, 2}, {12, 1}, {11, 2}, {21, 1}};
  EXPECT_EQ(teamPositions(rows), expected);
}

TEST(SheetRows, NextPlayerRowSkipsHeadersAndStaysAtTheEnd) {
  const SheetRows rows({N, H1, 11, V1, H2, 21});
  // The vacancy in row 4 and the header in row 5 are passed over.
  EXPECT_EQ(rows.nextPlayerRow(3), 6);
  EXPECT_EQ(rows.nextPlayerRow(6), 6);
}

}  // namespace
}  // namespace kr::main
