/*
 * Writes version-8 tournament files byte by byte, converts them, and reads the results back
 * through the current model classes or from the raw bytes of the new files. A test fills the old
 * structs, calls writeTournament and then convert(), and only after that opens records with
 * tournament, player or team. Those helpers take the number a tournament has after conversion,
 * which can differ from the number in the old file name. Expected values come from the defaults in
 * the fixture structs unless a test changes them, so editing a default there can break assertions
 * here.
 */
#include <bit>
#include <cmath>
#include <limits>

#include "converter/ConversionFixture.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/BasicText.h"

namespace kr::converter::testing {
namespace {

namespace fs = std::filesystem;

class TournamentConversion : public ConversionFixture {
 protected:
  // One default golfer is on file before every test. Tournament players may still name other
  // golfers, such as 7 or 8, because the expected pointers depend only on the number stored in the
  // player record.
  void SetUp() override { writeGolfersAndRosters({OldGolfer{}}); }

  // The number is passed as text so that its leading zeros reach the file names: "0007" gives
  // X0007.KRC, X0007.KRG and X0007.KRT. The three files belong together only through this shared
  // base name.
  void writeTournament(std::string_view number, const OldControl& control, const std::vector<RawRecord>& players,
                       const std::vector<RawRecord>& teams) {
    const std::string base = "X" + std::string(number);
    write(base + ".KRC", {oldControl(control)});
    write(base + ".KRG", players);
    write(base + ".KRT", teams);
  }
  // Here t is the new number: old file X0007 is tournament 2 when one other old tournament sorts
  // before it.
  model::TournamentClass& tournament(long t) {
    model::TournamentClass& c = current().tournament();
    c.OpenTournamentControlFile(t);
    c.GetRecord();
    return c;
  }
  // The control record is loaded first, then the roster and the tournament's player file are
  // opened, and only then is record k read. Passing true reads k from the tournament file; false
  // would read it from the roster.
  model::PlayerClass& player(long t, long k) {
    tournament(t);
    model::PlayerClass& p = current().player();
    p.OpenRosterFile();
    p.TourOpenTournamentFile(t);
    p.GetRecord(k, true);
    return p;
  }
  // Loads the control record of tournament t before its team file is opened. Teams count from 1.
  model::TeamClass& team(long t, long i) {
    tournament(t);
    model::TeamClass& team = current().team();
    team.OpenTeamFile(t);
    team.GetRecord(static_cast<double>(i));
    return team;
  }
  // The start-hole text of round 1 of team i as stored.
  std::string storedStartHole(long t, long i) {
    char name[16];
    std::snprintf(name, sizeof name, "X%04ld.K9T", t);
    const auto bytes = model::testing::readFile(data() / name);
    // Team records are 1339 bytes long and i counts from 1, so the text of team 1 starts at byte
    // 157 and that of team 2 at 1339 + 157 = 1496. It is three bytes long.
    const std::size_t at = static_cast<std::size_t>(i - 1) * 1339 + 157;
    return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 3);
  }
};

// A player that differs from the fixture's defaults only in the golfer number; 0 stands for a
// record without a golfer.
OldPlayer playerOf(std::int32_t golfer) {
  OldPlayer p;
  p.golfer = golfer;
  return p;
}

TEST_F(TournamentConversion, OldTournamentsAreNumberedInNameOrderAndFindTheirOwnFiles) {
  OldControl first;
  first.name = "First";
  first.players = 1;
  OldControl second;
  second.name = "Second";
  second.players = 1;
  // Written first although it has to become tournament 2, so numbering by order of creation would
  // fail the test.
  writeTournament("0007", second, {oldPlayer(playerOf(7))}, {});
  write("x0003.krc", {oldControl(first)});  // pairs with X0003.KRG without regard to case
  write("X0003.KRG", {oldPlayer(playerOf(3))});
  convert();

  EXPECT_EQ(tournament(1).Name(), "First");
  EXPECT_EQ(tournament(2).Name(), "Second");
  // The new pointer is the old golfer number plus 10: 3 becomes 13 and 7 becomes 17. The two
  // values also show that each control file found its own player file.
  EXPECT_EQ(player(1, 1).TourRosterRecordPointer(), 13);
  EXPECT_EQ(player(2, 1).TourRosterRecordPointer(), 17);
  // The name is reported at its full stored width: 6 letters and 44 spaces make the 50 characters
  // of the field.
  EXPECT_NE(std::find(names_.begin(), names_.end(), "Second" + std::string(44, ' ')), names_.end());
  EXPECT_EQ(fs::file_size(data() / "X0001.K9C"), 946u);
}

TEST_F(TournamentConversion, PlayersWithAGolferAreKeptWithoutGapsUpToTheStoredCount) {
  OldControl control;
  control.players = 10;  // more than the file holds: the records past its end are empty
  writeTournament("0001", control,
                  {oldPlayer(playerOf(3)), oldPlayer(playerOf(0)), oldPlayer(playerOf(8)), oldPlayer(playerOf(0)),
                   oldPlayer(playerOf(5))},
                  {});
  convert();
  current().player().TourOpenTournamentFile(1);
  // The stored count is 10, the file holds five records, and two of those have golfer 0, which
  // leaves three.
  EXPECT_EQ(current().player().TourFileLength(), 3);
  EXPECT_EQ(player(1, 1).TourRosterRecordPointer(), 13);
  // Golfer 8 was the third old record and is now the second, because the empty record before it
  // was dropped rather than copied.
  EXPECT_EQ(player(1, 2).TourRosterRecordPointer(), 18);
  EXPECT_EQ(player(1, 3).TourRosterRecordPointer(), 15);
}

TEST_F(TournamentConversion, PlayerFieldsGoToRoundsOneToFour) {
  OldControl control;
  control.players = 2;
  OldPlayer a = playerOf(1);
  // Neither this word nor the cart word is 1, yet both flags are expected as 1 below: the old
  // words are turned into yes or no, not copied.
  a.lockWord = 3;
  a.cartWord = 2;
  a.preferredTime = 3;
  a.teeGroup = 2;
  a.flight = 2;
  a.team = 6;
  a.putts = 250;  // kept as it is: the converter's build does not limit putts
  a.adjusted = 260;
  OldPlayer b = playerOf(2);
  b.flight = 1;
  writeTournament("0001", control, {oldPlayer(a), oldPlayer(b)}, {});
  convert();

  model::PlayerClass& p = player(1, 1);
  // The old record holds a single lock word, cart word, preferred time and tee group, and each of
  // them must appear in all four rounds. Team, flight and the other values are stored per round,
  // with the same content in each.
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(p.TourLockFlag(r), 1);
    EXPECT_EQ(p.TourCart(r), 1);
    EXPECT_EQ(p.TourPreferredTime(r), "Middle");
    EXPECT_EQ(p.TourTeamOn(r), 6);
    EXPECT_EQ(p.TourFlight(r), "B");
    EXPECT_EQ(p.TourEarnings(r), "12.50");
    EXPECT_EQ(p.TourIndex(r), "10.5");
    EXPECT_EQ(p.TourReportFlags(r), "PF          ");
    EXPECT_EQ(p.TourPutts(r), 250);
    EXPECT_EQ(p.TourFairways(r), 7);
    EXPECT_EQ(p.TourGroupText(r), "2");
    // Hole 2 is h = 1 in the fixture, which scores 4 + 1 % 2 = 5.
    EXPECT_EQ(p.TourScoreGrossValue(2, r), 5);
    // Nine holes of 4 and nine of 5 make 81 in every round. The totals stored in the old record
    // run from 81 to 84, so copying them would fail from round 2 on.
    EXPECT_EQ(p.TourScoreGrossValue(21, r), 4 * 9 + 5 * 9);
  }
  // Trials count from 1, so trial 2 is the fixture's k = 1 with the value 1 % 5 = 1.
  EXPECT_EQ(p.TourTeamOnInTrial(2), 1);
  EXPECT_EQ(p.TourMiscInTourText(3), "m3");
  EXPECT_EQ(p.TourFlight(5), "A");  // round 5 keeps the blank record's value
  EXPECT_EQ(player(1, 2).TourFlight(1), "A");
  const auto bytes = model::testing::readFile(data() / "X0001.K9G");
  // The value is two bytes, low byte first: 260 is 0x0104, stored as 04 01.
  EXPECT_EQ(bytes[709] | (bytes[710] << 8), 260);  // the typed adjusted score of round 1, not limited
}

TEST_F(TournamentConversion, TeamsTakeTheOldTimesHolesAndCartsAndTheRestKeepTheirDefaults) {
  // Times are fractions of a day: 0x3f000000 is 0.5, which is noon, and 0 is midnight. The first
  // two are neighbouring Singles around 8:30 and must both give 08:30.
  const std::uint32_t singles[] = {0x3eb55556, 0x3eb55555, 0x3ed55555, 0x3f000000, 0};
  const char* shown[] = {"08:30 AM", "08:30 AM", "10:00 AM", "12:00 PM", "12:00 AM"};
  std::vector<RawRecord> teams;
  for (std::uint32_t bits : singles) teams.push_back(oldTeam(std::bit_cast<float>(bits), 1, 'A', "cart"));
  // Team 2 keeps its time but gets a two-digit hole without a letter and a cart text of its own,
  // so a mix-up between teams would show.
  teams[1] = oldTeam(std::bit_cast<float>(singles[1]), 10, ' ', "golf");
  writeTournament("0001", OldControl{}, {}, teams);
  convert();

  for (long i = 1; i <= 5; ++i) {
    model::TeamClass& t = team(1, i);
    // The old team record built here carries no name, so the default name with the team's number
    // has to survive the conversion.
    EXPECT_EQ(t.TeamName(), "Team #" + std::to_string(i));
    // Round 4 is read because the fixture stores the time in all four rounds. Upper-casing both
    // sides leaves the case of am and pm out of the comparison.
    EXPECT_EQ(platform::UCase(t.TeeTimeHHMMAMPM(4)), shown[i - 1]) << i;
  }
  // Hole and letter are joined and padded to three characters: 1 with 'A' gives "1A ", and 10 with
  // a blank gives "10 ".
  EXPECT_EQ(storedStartHole(1, 1), "1A ");
  EXPECT_EQ(storedStartHole(1, 2), "10 ");
  EXPECT_EQ(team(1, 2).Cart1(3), "golf");
  EXPECT_EQ(team(1, 2).Cart2(3), "C2");
  // Only five old teams were written, so team 6 shows what a team without an old record looks
  // like.
  model::TeamClass& untouched = team(1, 6);
  EXPECT_EQ(untouched.TeamName(), "Team #6");
  EXPECT_EQ(untouched.TeeTimeHHMMAMPM(1), "05:00 pm");
  // The new file holds default teams well past the 30 the control record names.
  EXPECT_EQ(team(1, 200).TeamName(), "Team #200");
}

TEST_F(TournamentConversion, ControlRecordLetsInOrderAndTheAlternateTeeGroupInRoundsOneToFive) {
  OldControl control;
  control.rounds = 3;
  control.activeRound = 3;
  // Group 3 gets the alternate tees and percentages; the other groups keep the regular ones.
  control.alternateGroup = 3;
  writeTournament("0001", control, {}, {});
  convert();

  model::TournamentClass& c = tournament(1);
  EXPECT_EQ(c.Name(), "Spring Open");
  EXPECT_EQ(c.NumRounds(), 3);
  EXPECT_EQ(c.ActiveRound(), 3);
  EXPECT_EQ(c.NumTeams(), 30);
  EXPECT_EQ(c.NumFlights(), 3);
  EXPECT_EQ(c.NumPlayersPerTeam(), 4);
  EXPECT_EQ(c.RoundType(), 18);
  EXPECT_EQ(c.NumTeesMenPlay(), 2);
  EXPECT_EQ(c.NumTeesLadiesPlay(), 2);
  EXPECT_NE(c.IndextoHandicap(), 0);
  EXPECT_EQ(c.ScoreEntryTotal(), 0);
  // The old record has one course number, and it is given to round 4 too although the tournament
  // has three rounds.
  EXPECT_EQ(c.CourseNumberPlayed(4), 3);
  // Round 2 is the first date plus one day: 45000 + 1 is 16 March 2023.
  EXPECT_EQ(c.DateofRound(2), "03/16/23");
  for (int r = 1; r <= 5; ++r) {
    SCOPED_TRACE(r);
    // The arguments are sex (0 for men, 1 for ladies), tee group and round. Regular tees are 2 and
    // 4, and the alternates for group 3 are 1 and 5.
    EXPECT_EQ(c.TeeNumberPlayed(0, 1, r), 2);
    EXPECT_EQ(c.TeeNumberPlayed(1, 5, r), 4);
    EXPECT_FLOAT_EQ(c.TeeHandicapPercent(0, 2, r), 90);
    EXPECT_EQ(c.TeeNumberPlayed(0, 3, r), 1);
    EXPECT_EQ(c.TeeNumberPlayed(1, 3, r), 5);
    EXPECT_FLOAT_EQ(c.TeeHandicapPercent(0, 3, r), 80);
    EXPECT_FLOAT_EQ(c.TeeHandicapPercent(1, 3, r), 85);
  }
  // Rounds beyond 5 are left alone, so the tee number stays 0.
  EXPECT_EQ(c.TeeNumberPlayed(0, 1, 6), 0);
}

TEST_F(TournamentConversion, ANameOfZeroBytesKeepsOnlyTheControlRecordAndDefaultTeams) {
  OldControl control;
  control.players = 2;
  RawRecord record = oldControl(control);
  // Zeroes the 50 bytes of the name and nothing else; the count of two players stays in the
  // record, so it cannot be the count that stops the player file.
  std::fill(record.bytes.begin() + 2, record.bytes.begin() + 52, 0);
  write("X0001.KRC", {record});
  write("X0001.KRG", {oldPlayer(playerOf(1)), oldPlayer(playerOf(1))});
  write("X0001.KRT", {oldTeam(0.25F, 5, 'B', "x")});
  convert();

  EXPECT_EQ(fs::file_size(data() / "X0001.K9C"), 946u);
  EXPECT_EQ(tournament(1).NumTeams(), 30);
  EXPECT_FALSE(fs::exists(data() / "X0001.K9G"));
  // The old team's 0.25 would read as 6 in the morning, so the default time shows that the team
  // file was not used.
  EXPECT_EQ(team(1, 1).TeeTimeHHMMAMPM(1), "05:00 pm");
}

TEST_F(TournamentConversion, DamagedValuesLeaveTheirFieldBlankAndTheRecordIsStillSaved) {
  OldControl control;
  control.players = 2;
  // The fixture adds 0 to 3 to this for the four dates, and NaN plus a number is still NaN, so
  // every date is damaged.
  control.firstDate = std::numeric_limits<double>::quiet_NaN();
  OldPlayer far = playerOf(std::numeric_limits<std::int32_t>::max());  // + 10 is past the pointer's range
  far.index = std::numeric_limits<float>::quiet_NaN();
  far.handicap = std::numeric_limits<float>::infinity();
  far.flight = 300;                  // no character
  OldPlayer edge = playerOf(32757);  // + 10 is the last pointer the field holds
  writeTournament("0001", control, {oldPlayer(far), oldPlayer(edge)},
                  {oldTeam(std::numeric_limits<float>::quiet_NaN(), 1, 'A', "a"), oldTeam(1e30F, 2, 'B', "b")});
  convert();

  model::PlayerClass& p = player(1, 1);
  EXPECT_EQ(p.TourRosterRecordPointer(), 0);
  EXPECT_EQ(p.TourIndex(1), "0.0");
  // Code 300 has no character, so the flight keeps the "A" of a blank record.
  EXPECT_EQ(p.TourFlight(1), "A");
  EXPECT_EQ(p.TourTeamOn(1), 0);
  EXPECT_EQ(p.TourMiscInTourText(1), "m1");  // the statements after the damaged ones still ran
  EXPECT_EQ(player(1, 2).TourRosterRecordPointer(), 32767);
  EXPECT_EQ(team(1, 1).TeeTimeHHMMAMPM(1), "05:00 pm");
  EXPECT_EQ(team(1, 2).TeeTimeHHMMAMPM(1), "05:00 pm");
  // The time of 1e30 is refused, but the cart of the same record still arrives.
  EXPECT_EQ(team(1, 2).Cart1(1), "b");
  EXPECT_FALSE(tournament(1).DateofRound(1).empty());  // the new tournament's date stays
}

}  // namespace
}  // namespace kr::converter::testing
