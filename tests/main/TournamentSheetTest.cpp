/*
 * Checks the tournament sheet against real player and tournament records from the scoring fixture.
 * A sheet is a list of row codes kept in step with a grid, and the tests set the codes by hand,
 * run one sheet operation, then read the records back from file. They cover removing players,
 * saving after a tool, moving between teams, locking and changing the round. The sign-up marks,
 * which a removal also has to update, get a test of their own at the end.
 */
#include "main/sheet/TournamentSheet.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "model/GridSort.h"
#include "model/ProgramClass.h"
#include "model/ScoringFixture.h"
#include "platform/grid/GridModel.h"

namespace kr::main {
namespace {

using model::testing::ScoringFixture;

// A positive row code is a player's record number. These three stand for rows that hold no player:
// the header of team 1, a vacant place on it, and the heading for players on no team.
constexpr long H1 = teamHeaderCode(1), V1 = vacantCode(1), N = kNotOnAnyTeam;

// Column 0 of a sheet row as the sheet writes it.
std::string rowCode(long code) {
  // Player 3 is written as "0003", other codes without padding. The 24 characters hold even the
  // longest 64-bit number with its sign.
  char text[24];
  std::snprintf(text, sizeof text, code > 0 ? "%04ld" : "%ld", code);
  return text;
}

struct RemovalCase {
  const char* what;
  bool showTeams;
  std::vector<int> teams;   // the team of players 1, 2, ...
  std::vector<long> sheet;  // the rows before
  long row;                 // the row removed
  std::vector<long> after;
};

TEST(TournamentSheet, RemovingAPlayerBlanksItsRecordAndKeepsTheTeamsPlaces) {
  // Teams have three places. Removing player 2 from a full team leaves V1 between 1 and 3, so
  // player 3 stays third. With four on the team the row simply goes, as it does for a player
  // without a team and in the flat list.
  const RemovalCase cases[] = {
      {"full team: a vacant place stays", true, {1, 1, 1}, {N, H1, 1, 2, 3}, 4, {N, H1, 1, V1, 3}},
      {"over-full team: no vacant place", true, {1, 1, 1, 1}, {N, H1, 1, 2, 3, 4}, 4, {N, H1, 1, 3, 4}},
      {"no team", true, {0, 1}, {N, 1, H1, 2, V1, V1}, 2, {N, H1, 2, V1, V1}},
      {"flat list", false, {1, 1, 1}, {1, 2, 3}, 2, {1, 3}},
  };
  for (const RemovalCase& c : cases) {
    ScoringFixture f;
    f.tournament().SetNumPlayersPerTeam(3);
    f.tournament().SetShowTeamsonSheet(c.showTeams ? 1 : 0);
    for (int team : c.teams) f.addPlayer("Player", [team](model::PlayerClass& p) { p.SetTourTeamOn(team); });
    platform::GridModel grid;
    model::GridSort sort;
    TournamentSheet sheet(f.context, grid, sort);
    sheet.rows() = SheetRows(c.sheet);
    grid.SetMaxRows(static_cast<long>(c.sheet.size()));
    for (long row = 1; row <= grid.MaxRows(); ++row) grid.SetText(0, row, rowCode(c.sheet[row - 1]));
    SignUpMarks marks;
    marks.reset(20);
    // In this fixture tournament player n belongs to golfer n + 9, so player 1 is golfer 10. The
    // marks are kept by golfer number.
    for (long player = 1; player <= static_cast<long>(c.teams.size()); ++player) marks.mark(player + 9);

    // Taken before the removal, because afterwards this row may hold a vacant place or the next
    // player.
    const long removed = c.sheet[c.row - 1];
    EXPECT_EQ(sheet.removePlayer(c.row, marks), removed + 9) << c.what;
    EXPECT_EQ(sheet.rows().codes(), c.after) << c.what;
    ASSERT_EQ(grid.MaxRows(), static_cast<long>(c.after.size())) << c.what;
    for (long row = 1; row <= grid.MaxRows(); ++row) EXPECT_EQ(grid.Text(0, row), rowCode(c.after[row - 1])) << c.what;
    EXPECT_FALSE(f.read(removed).TourPlayerExists()) << c.what;
    EXPECT_FALSE(marks.isSignedUp(removed + 9)) << c.what;
    // Another golfer must stay marked: golfer 10 as a rule, but 11 in the case that removes player
    // 1.
    EXPECT_TRUE(marks.isSignedUp(removed == 1 ? 11 : 10)) << c.what;
  }
}

TEST(TournamentSheet, OnlyPlayerRowsAreRemoved) {
  ScoringFixture f;
  f.tournament().SetShowTeamsonSheet(1);
  f.addPlayer("Player", [](model::PlayerClass& p) { p.SetTourTeamOn(1); });
  platform::GridModel grid;
  model::GridSort sort;
  TournamentSheet sheet(f.context, grid, sort);
  sheet.rows() = SheetRows({N, H1, 1, V1});
  SignUpMarks marks;
  marks.reset(20);
  marks.mark(10);
  // Rows 1, 2 and 4 are the two headings and the vacant place; row 5 lies past the end. Each must
  // return 0 and change nothing.
  for (long row : {1, 2, 4, 5}) EXPECT_EQ(sheet.removePlayer(row, marks), 0) << row;
  EXPECT_EQ(sheet.rows().codes(), (std::vector<long>{N, H1, 1, V1}));
  EXPECT_TRUE(f.read(1).TourPlayerExists());
  EXPECT_TRUE(marks.isSignedUp(10));
}

// A tool changed the tournament record in memory: the record is saved whether or not a
// tournament is active, the team places only for an active tournament showing its teams.
TEST(TournamentSheet, AfterAToolTheTournamentAndTheTeamPlacesAreSaved) {
  const struct {
    const char* what;
    int activeTournament;
    bool showTeams;
    // The sheet below lists player 2 above player 1, so saved places are 2 for player 1 and 1 for
    // player 2. Zeros mean that no place was written.
    std::vector<int> places;  // of players 1 and 2 afterwards
  } cases[] = {{"teams shown", 1, true, {2, 1}}, {"flat list", 1, false, {0, 0}}, {"no tournament", 0, true, {0, 0}}};
  for (const auto& c : cases) {
    ScoringFixture f;
    f.context.program().SetActiveTournament(c.activeTournament);
    f.tournament().SetShowTeamsonSheet(c.showTeams ? 1 : 0);
    for (int i = 0; i < 2; ++i) f.addPlayer("Player", [](model::PlayerClass& p) { p.SetTourTeamOn(1); });
    platform::GridModel grid;
    model::GridSort sort;
    TournamentSheet sheet(f.context, grid, sort);
    sheet.rows() = SheetRows({N, H1, 2, 1});
    f.tournament().SetNumTrials(4);

    sheet.saveTournamentAndPositions();
    // Overwrites the value in memory, so the 4 expected below can come only from the saved record.
    f.tournament().SetNumTrials(1);
    f.tournament().GetRecord();
    EXPECT_EQ(f.tournament().NumTrials(), 4) << c.what;
    EXPECT_EQ((std::vector<int>{f.read(1).TourTeamPositionIn(), f.read(2).TourTeamPositionIn()}), c.places) << c.what;
  }
}

// A drop on another team: the player goes first on it and is saved; the old team is named.
TEST(TournamentSheet, APlayerMovedToATeamGoesFirstOnItOnFile) {
  // The move starts from place 3, so a stored 1 shows that the place was written. Taking a player
  // off a team (2 to 0) sets it as well.
  const struct { int from, to; } cases[] = {{1, 2}, {0, 3}, {2, 0}};
  for (const auto& c : cases) {
    ScoringFixture f;
    const long record = f.addPlayer("Player", [&](model::PlayerClass& p) {
      p.SetTourTeamOn(c.from);
      p.SetTourTeamPositionIn(3);
    });
    platform::GridModel grid;
    model::GridSort sort;
    TournamentSheet sheet(f.context, grid, sort);
    EXPECT_EQ(sheet.movePlayerToTeam(record, c.to), c.from);
    EXPECT_EQ(f.read(record).TourTeamOn(), c.to) << c.from;
    EXPECT_EQ(f.read(record).TourTeamPositionIn(), 1) << c.from;
  }
}

TEST(TournamentSheet, OnlyAPlayerOnATeamIsLockedOrUnlocked) {
  const struct {
    int team;
    const char* lockBefore;
    bool changed;
    // A player on no team keeps the flag as it is, even a "Y".
    int lockAfter;
  } cases[] = {{1, "N", true, 1}, {1, "Y", true, 0}, {0, "N", false, 0}, {0, "Y", false, 1}};
  for (const auto& c : cases) {
    ScoringFixture f;
    const long record = f.addPlayer("Player", [&](model::PlayerClass& p) {
      p.SetTourTeamOn(c.team);
      p.SetTourLockFlag(c.lockBefore);
    });
    platform::GridModel grid;
    model::GridSort sort;
    TournamentSheet sheet(f.context, grid, sort);
    EXPECT_EQ(sheet.toggleLock(record), c.changed) << c.team << c.lockBefore;
    EXPECT_EQ(f.read(record).TourLockFlag() != 0, c.lockAfter != 0) << c.team << c.lockBefore;
  }
}

// Moving to another round stores the team places of the round left, then the active round.
TEST(TournamentSheet, MovingToARoundStoresThePlacesAndTheRound) {
  for (const int round : {2, 1}) {
    ScoringFixture f;
    f.context.program().SetActiveTournament(1);
    f.tournament().SetShowTeamsonSheet(1);
    // Starts at round 3 when going to 1 and at round 1 when going to 2, so both directions are
    // tried.
    f.tournament().SetActiveRound(round == 1 ? 3 : 1);
    const int left = f.tournament().ActiveRound();
    // The players are put on team 1 in the round being left, since the places are stored for that
    // round and not for the new one.
    for (int i = 0; i < 2; ++i) f.addPlayer("Player", [&](model::PlayerClass& p) { p.SetTourTeamOn(1, left); });
    platform::GridModel grid;
    model::GridSort sort;
    TournamentSheet sheet(f.context, grid, sort);
    sheet.rows() = SheetRows({N, H1, 2, 1});

    sheet.moveToRound(round);
    f.tournament().GetRecord();
    EXPECT_EQ(f.tournament().ActiveRound(), round);
    EXPECT_EQ(f.read(2).TourTeamPositionIn(left), 1) << round;
    EXPECT_EQ(f.read(1).TourTeamPositionIn(left), 2) << round;
  }
}

TEST(SignUpMarks, MarksOnlyGolfersWithinItsRoom) {
  SignUpMarks marks;
  marks.reset(3);
  // Room for 3 means golfers 1 to 3; marking 0, 4 or -1 is ignored without an error.
  for (long golfer : {0L, 1L, 3L, 4L, -1L}) marks.mark(golfer);
  EXPECT_FALSE(marks.isSignedUp(0));
  EXPECT_TRUE(marks.isSignedUp(1));
  EXPECT_FALSE(marks.isSignedUp(2));
  EXPECT_TRUE(marks.isSignedUp(3));
  EXPECT_FALSE(marks.isSignedUp(4));
  // Making room must keep earlier marks: golfer 1 is still signed up afterwards, and golfer 4 can
  // now be marked.
  marks.makeRoom(5);
  marks.mark(4);
  EXPECT_TRUE(marks.isSignedUp(1));
  EXPECT_TRUE(marks.isSignedUp(4));
  marks.unmark(1);
  EXPECT_FALSE(marks.isSignedUp(1));
  marks.clearAll();
  EXPECT_FALSE(marks.isSignedUp(4));
}

}  // namespace
}  // namespace kr::main
