/*
 * Team records are written to a file as raw bytes, opened through the team object of a data
 * context, and checked through its getters, setters and saved bytes. GetRecord fills one record
 * buffer that the getters and setters share, and SaveRecord writes that buffer back. Some getters
 * also repair the buffer, so reading a value can change what a later save writes. The file has to
 * be opened before a record is read or saved.
 */
#include <gtest/gtest.h>

#include "RawRecord.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"

namespace kr::model {
namespace {

using testing::RawRecord;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

constexpr std::size_t kTeamSize = 1339;

// A team record as the original program wrote it; round r at the offsets of its arrays.
RawRecord sampleTeam() {
  RawRecord t(kTeamSize);
  t.text(0, 40, "Eagles").text(40, 40, "Acme Hardware");
  // The arrays lie end to end with seven entries each: flights from 80, courses from 87, time
  // pairs from 101, start hole pairs from 157, carts from 199 and 269, up to 339. An index one too
  // far therefore lands in the neighbouring array.
  for (int r = 0; r < 7; ++r) {
    t.text(80 + r, 1, std::string(1, static_cast<char>('B' + r)));
    t.i16(87 + 2 * r, static_cast<std::int16_t>(r + 1));
    // Times are fractions of a day: 0.375 is 9:00 am and each round adds an hour, so round 7 holds
    // 0.625, or 3:00 pm.
    t.f32(101 + 8 * r, 0.375f + r / 24.0f).f32(105 + 8 * r, 1.5f);  // the second of each pair is kept as read
    t.text(157 + 6 * r, 3, "10A").text(160 + 6 * r, 3, "ZZZ");
    t.text(199 + 10 * r, 10, "Cart " + std::to_string(r + 1)).text(269 + 10 * r, 10, "Cart " + std::to_string(r + 11));
  }
  t.pattern(339, 1000);
  return t;
}

class TeamClassTest : public ::testing::Test {
 protected:
  // Repeats one record count times and opens the file after writing it. A count of 0 gives an
  // empty file.
  void writeTeams(std::size_t count, const RawRecord& record) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end());
    writeFile(folder / "x0007.k9t", bytes);
    team.OpenTeamFile(7);
  }

  // The order of these members matters: the folder must exist before the context takes its path,
  // and it is destroyed after the context.
  TempFolder folder;
  DataContext context{folder.path()};
  TeamClass& team = context.team();
};

TEST_F(TeamClassTest, TeamRecordWrittenByTheOriginalProgramReadsAndSavesByteForByte) {
  writeTeams(3, sampleTeam());
  const auto before = readFile(folder / "x0007.k9t");
  ASSERT_TRUE(team.GetRecord(3));
  EXPECT_EQ(team.TeamNumber(), 3);
  EXPECT_EQ(team.TeamName(), "Eagles");
  EXPECT_EQ(team.Sponsor(), "Acme Hardware");
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(team.Flight(r), std::string(1, static_cast<char>('A' + r)));
    EXPECT_EQ(team.CourseNumberPlayed(r), r);
    EXPECT_FLOAT_EQ(team.TeeTimeValue(r), 0.375f + (r - 1) / 24.0f);
    EXPECT_EQ(team.TeeStartHole(r), "10A");
    EXPECT_EQ(team.Cart1(r), "Cart " + std::to_string(r));
    EXPECT_EQ(team.Cart2(r), "Cart " + std::to_string(r + 10));
  }
  EXPECT_EQ(team.TeeTimeHHMMAMPM(1), "09:00 am");
  EXPECT_EQ(team.TeeTimeHHMMAMPM(7), "03:00 pm");
  // The getters above ran on the same buffer, so this also shows that they leave valid values as
  // they were stored.
  team.SaveRecord();
  EXPECT_EQ(readFile(folder / "x0007.k9t"), before);
}

TEST_F(TeamClassTest, GetRecordTakesTeamsOneTo200) {
  writeTeams(200, sampleTeam());
  EXPECT_TRUE(team.GetRecord(200));
  EXPECT_EQ(team.TeamNumber(), 200);
  // Set in the buffer but not saved, so a refused GetRecord that still loaded or cleared the
  // buffer would lose this name.
  team.SetTeamName("Kept");
  for (double n : {0.0, 201.0, -5.0, 0.5}) EXPECT_FALSE(team.GetRecord(n)) << n;
  EXPECT_EQ(team.TeamNumber(), 200);
  EXPECT_EQ(team.TeamName(), "Kept");  // nothing changed
  EXPECT_TRUE(team.GetRecord("12"));
  EXPECT_EQ(team.TeamNumber(), 12);
  EXPECT_FALSE(team.GetRecord("abc"));
}

TEST_F(TeamClassTest, SaveRecordWritesTheCurrentOrTheGivenTeam) {
  writeTeams(20, sampleTeam());
  team.GetRecord(12);
  team.SetTeamName("Twelve");
  team.SaveRecord();
  // The buffer still holds team 12 here. Saving it with a number writes it to that record and
  // makes 15 the current team, while record 12 keeps what was saved before.
  team.SetTeamName("Fifteen");
  team.SaveRecord(15);
  EXPECT_EQ(team.TeamNumber(), 15);
  team.GetRecord(12);
  EXPECT_EQ(team.TeamName(), "Twelve");
  team.GetRecord(15);
  EXPECT_EQ(team.TeamName(), "Fifteen");
}

TEST_F(TeamClassTest, BlankRecordGivesTheDefaultsOfEveryRound) {
  writeTeams(1, sampleTeam());
  team.GetRecord(1);
  team.BlankTeamRecord();
  EXPECT_EQ(team.TeamNumber(), 1);
  EXPECT_EQ(team.TeamName(), "");
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(team.TeeTimeHHMMAMPM(r), "05:00 pm");
    EXPECT_EQ(team.TeeStartHole(r), "01");
    EXPECT_EQ(team.Flight(r), "A");
    EXPECT_EQ(team.CourseNumberPlayed(r), 0);
    EXPECT_EQ(team.Cart1(r), "");
  }
  team.SaveRecord();
  const auto bytes = readFile(folder / "x0007.k9t");
  const RawRecord original = sampleTeam();
  EXPECT_EQ(bytes[105], original.bytes[105]);  // second halves of the pairs untouched
  EXPECT_EQ(bytes[160], 'Z');
  EXPECT_EQ(std::string(bytes.begin() + 339, bytes.end()), std::string(1000, ' '));
}

TEST_F(TeamClassTest, NewObjectWritesZeroBytesInTheUnusedHalves) {
  // No record is read in this test, so the bytes the blanking leaves alone come from the fresh
  // buffer.
  writeTeams(0, sampleTeam());
  team.BlankTeamRecord();
  team.SaveRecord(1);
  const auto bytes = readFile(folder / "x0007.k9t");
  ASSERT_EQ(bytes.size(), kTeamSize);
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(bytes[105 + 8 * r], 0);
    EXPECT_EQ(bytes[160 + 6 * r], 0);
    // The blank start hole is stored beginning with 1, not 0. The 01 seen by callers is made by
    // the getter, which is not called here.
    EXPECT_EQ(bytes[157 + 6 * r], '1');
  }
}

TEST_F(TeamClassTest, GettersRepairFlightAndStartHole) {
  RawRecord t = sampleTeam();
  // A stored lowercase letter is not raised to a capital: b reads as A, just as # does.
  t.text(80, 1, "b").text(81, 1, "#").text(82, 1, "Q");
  // The getter trims, capitalises and pads the number to two digits, so " 3a" gives 03A and 9B
  // gives 09B. Text without a hole number, empty or X, becomes 01.
  t.text(157, 3, " 3a").text(163, 3, "12").text(169, 3, "").text(175, 3, "05").text(181, 3, "9B").text(187, 3, "X");
  writeTeams(1, t);
  team.GetRecord(1);
  EXPECT_EQ(team.Flight(1), "A");
  EXPECT_EQ(team.Flight(2), "A");
  EXPECT_EQ(team.Flight(3), "Q");
  EXPECT_EQ(team.TeeStartHole(1), "03A");
  EXPECT_EQ(team.TeeStartHole(2), "12");
  EXPECT_EQ(team.TeeStartHole(3), "01");
  EXPECT_EQ(team.TeeStartHole(4), "05");
  EXPECT_EQ(team.TeeStartHole(5), "09B");
  EXPECT_EQ(team.TeeStartHole(6), "01");
  team.SaveRecord();
  const auto bytes = readFile(folder / "x0007.k9t");
  EXPECT_EQ(std::string(bytes.begin() + 80, bytes.begin() + 83), "AAQ");
  EXPECT_EQ(std::string(bytes.begin() + 157, bytes.begin() + 160), "03A");
  EXPECT_EQ(std::string(bytes.begin() + 169, bytes.begin() + 172), "01 ");
}

TEST_F(TeamClassTest, SettersStoreAsTheyAreGiven) {
  writeTeams(1, sampleTeam());
  team.GetRecord(1);
  // The getter would turn a stored c into A, so reading C proves that the setter makes the
  // capital.
  team.SetFlight("c", 2);
  EXPECT_EQ(team.Flight(2), "C");
  // Blanks are trimmed before the cut to 40 characters; otherwise the two leading ones would use
  // up room.
  team.SetTeamName("  A very long team name that goes past forty characters  ");
  EXPECT_EQ(team.TeamName(), "A very long team name that goes past for");
  team.SetTeeTimeValue("5:00 PM", 1);
  EXPECT_EQ(team.TeeTimeHHMMAMPM(1), "05:00 pm");
  team.SetTeeTimeValue("17:30", 2);
  EXPECT_EQ(team.TeeTimeHHMMAMPM(2), "05:30 pm");
  team.SetTeeTimeValue("12:15 am", 3);
  EXPECT_EQ(team.TeeTimeHHMMAMPM(3), "12:15 am");
  team.SetTeeTimeValue("soon", 2);  // no time: unchanged
  EXPECT_EQ(team.TeeTimeHHMMAMPM(2), "05:30 pm");
  team.SetTeeTimeValue("25:00", 2);
  EXPECT_EQ(team.TeeTimeHHMMAMPM(2), "05:30 pm");
  team.SetTeeStartHole("1bcd", 4);
  EXPECT_EQ(team.TeeStartHole(4), "01BC");  // stored cut to 3, repaired text returned whole
}

TEST_F(TeamClassTest, RoundsOutsideTheArraysAreSkipped) {
  writeTeams(1, sampleTeam());
  const auto before = readFile(folder / "x0007.k9t");
  team.GetRecord(1);
  // These are the nearest rounds outside 1 to 7. Unchecked, flight 0 would hit byte 79, the end of
  // the sponsor, and flight 8 would hit byte 87, the course of round 1.
  for (int r : {0, 8}) {
    team.SetFlight("Z", r);
    team.SetCourseNumberPlayed(9, r);
    team.SetTeeTimeValue("1:00", r);
    team.SetTeeStartHole("7", r);
    team.SetCart1("x", r);
    EXPECT_EQ(team.Flight(r), "");
    EXPECT_EQ(team.TeeStartHole(r), "");
    EXPECT_EQ(team.CourseNumberPlayed(r), 0);
  }
  team.SaveRecord();
  EXPECT_EQ(readFile(folder / "x0007.k9t"), before);
}

TEST_F(TeamClassTest, MissingRoundMeansTheActiveRound) {
  writeTeams(1, sampleTeam());
  team.GetRecord(1);
  // The number of rounds comes first, because an active round above it is set to 1.
  context.tournament().SetNumRounds(3);
  context.tournament().SetActiveRound(3);
  EXPECT_EQ(team.Flight(), "D");
  EXPECT_EQ(team.CourseNumberPlayed(), 3);
}

TEST_F(TeamClassTest, TeamNameCanBeThePlayersLastNames) {
  std::vector<std::uint8_t> golfers;
  for (const char* last : {"Smith", "Jones", "Brown"}) {
    RawRecord g(1867);
    g.i32(4, 100).text(27, 16, last);
    golfers.insert(golfers.end(), g.bytes.begin(), g.bytes.end());
  }
  writeFile(folder / "KRGOLFER.K9D", golfers);
  std::vector<std::uint8_t> players;
  // Each player record points to a golfer by number and holds a team and a position. Smith comes
  // first in the file but has position 2 on team 2, so the expected "Jones, Smith" follows the
  // positions.
  for (auto [golfer, team, position] : {std::array<int, 3>{1, 2, 2}, {2, 2, 1}, {3, 3, 1}}) {
    RawRecord p(3052, 0);
    p.i16(0, static_cast<std::int16_t>(golfer)).i16(2, static_cast<std::int16_t>(team));
    p.i16(16, static_cast<std::int16_t>(position));
    players.insert(players.end(), p.bytes.begin(), p.bytes.end());
  }
  writeFile(folder / "X0007.K9G", players);
  PlayerClass& player = context.player();
  player.OpenRosterFile();
  player.TourOpenTournamentFile(7);
  TournamentClass& tournament = context.tournament();
  tournament.SetNumRounds(1);
  tournament.SetNumTeams(10);
  writeTeams(4, sampleTeam());

  team.GetRecord(2);
  EXPECT_EQ(team.TeamName(), "Eagles");
  // The names are put together when TeamName is called, so the current team changes its name
  // without being read again.
  tournament.SetTeamNamesMat("[player's last names]");
  EXPECT_EQ(team.TeamName(), "Jones, Smith");
  team.GetRecord(3);
  EXPECT_EQ(team.TeamName(), "Brown");
  team.GetRecord(4);  // nobody on the team
  EXPECT_EQ(team.TeamName(), "Eagles");
}

TEST_F(TeamClassTest, DeleteTeamFileClosesAndRemovesIt) {
  writeTeams(2, sampleTeam());
  team.DeleteTeamFile(7);
  EXPECT_FALSE(std::filesystem::exists(folder / "x0007.k9t"));
  team.DeleteTeamFile(7);
}

}  // namespace
}  // namespace kr::model
