/*
 * Tournament control records of 1244 bytes are read, repaired, changed and saved here, and new
 * tournaments are made, copied and deleted in a temporary folder. OpenTournamentControlFile
 * chooses the file and GetRecord loads its record into a buffer that getters, setters and
 * SaveRecord share. An older record is upgraded while it is loaded, and some getters repair values
 * that are out of range. Other tests follow links from the control record to courses, teams,
 * golfers and players, down to the hole statistics of a round.
 */
#include "model/TournamentClass.h"

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/RawRecord.h"
#include "model/ScoringFixture.h"
#include "model/TeamClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kr::model {
namespace {

using testing::RawRecord;
using testing::TempFolder;

// Place of a value in the arrays of 70: ten per round, two per tee group, one per sex. Sex counts
// from 0, group and round from 1, so (1, 2, 3) is 20 + 2 + 1 = 23 and the last, (1, 5, 7), is 69.
constexpr std::size_t teeGroup(int sex, int group, int round) { return (round - 1) * 10 + (group - 1) * 2 + sex; }

// A control record as the original program stored it, every field set.
RawRecord originalControlRecord() {
  RawRecord r(1244, 0);
  r.text(0, 50, "Club Championship");
  r.i16(50, 3).i16(52, 24).i16(54, 4).i16(56, 5).i16(58, 3).i16(60, 2).i16(62, 3).i16(64, 9);
  r.i16(66, -1).i16(68, -1).i16(70, 0).i16(72, -1);
  r.i16(74, 2).f32(76, 35.0F).i16(80, 3).i16(82, 38);
  // Eleven point values for results from -5 to 5, stored as 10 down to 0, so the slot is the
  // result plus 5.
  for (int i = 0; i < 11; ++i) r.i16(84 + 2 * i, static_cast<std::int16_t>(10 - i));
  r.i16(106, 2);
  // One date per round as an eight-byte number, from 4 July 2024 on, a day apart.
  for (int k = 0; k < 7; ++k) r.f64(108 + 8 * k, platform::DateSerial(2024, 7, 4 + k));
  for (int k = 0; k < 7; ++k) r.i16(164 + 2 * k, static_cast<std::int16_t>(k + 1));
  for (int e = 0; e < 70; ++e) {
    r.i16(178 + 2 * e, static_cast<std::int16_t>(e % 6 + 1));
    // Percentages and adjustments differ for each of the 70 places, so a wrong index shows up. The
    // tee numbers repeat after six places and would not show every mix-up.
    r.f32(318 + 4 * e, 80.0F + static_cast<float>(e));
    r.f32(598 + 4 * e, static_cast<float>(e) / 2.0F);
  }
  r.i16(878, 2).i16(880, -1);
  r.i16(882, 4).i16(884, 7).i16(886, 9).i16(888, -1).i16(890, 0).i16(892, -1);
  r.i16(894, -1).f32(896, 0.0069444F).i16(900, 2).i16(902, 6).i16(904, 3).i16(906, 12).i16(908, 5);
  for (int h = 0; h < 18; ++h) r.i16(910 + 2 * h, static_cast<std::int16_t>(h % 2));
  r.i16(946, 2).i16(948, 3).i16(950, 5).i16(952, 0).i16(954, -1).i16(956, 0);
  r.f32(958, 36.4F).f32(962, 40.0F);
  // This text marks the record as up to date. Without it, loading replaces the handicap limits,
  // the team name pattern and the flight ranges.
  r.text(966, 4, "2005");
  r.text(970, 30, "Foursome");
  for (int i = 0; i < 26; ++i) {
    r.f32(1000 + 4 * i, 5.0F * static_cast<float>(i + 1));
    r.f32(1104 + 4 * i, 10.0F * static_cast<float>(i + 1));
  }
  r.i16(1208, 11111).text(1210, 32, "0123456789ABCDEF0123456789ABCDEF");
  r.i16(1242, 1234);
  return r;
}

class TournamentClassTest : public ::testing::Test {
 protected:
  TempFolder folder;
  DataContext context{folder.path()};
  TournamentClass& tournament = context.tournament();

  // The name is X000 plus the number, so n must have a single digit; 12 would give X00012.
  void openWith(const RawRecord& record, long n = 5) {
    testing::writeFile(folder / ("X000" + std::to_string(n) + ".K9C"), record.bytes);
    tournament.OpenTournamentControlFile(n);
    tournament.GetRecord();
  }
};

TEST_F(TournamentClassTest, ControlRecordWrittenByTheOriginalReadsAndWritesBackByteForByte) {
  const RawRecord original = originalControlRecord();
  openWith(original);
  EXPECT_EQ(tournament.IDNum(), 5);
  EXPECT_EQ(tournament.Name(), "Club Championship");
  EXPECT_EQ(tournament.NumRounds(), 3);
  EXPECT_EQ(tournament.NumTeams(), 24);
  EXPECT_EQ(tournament.NumPlayersPerTeam(), 4);
  EXPECT_EQ(tournament.NumFlights(), 5);
  EXPECT_EQ(tournament.NumTeamFlights(), 3);
  EXPECT_EQ(tournament.NumTeesMenPlay(), 2);
  EXPECT_EQ(tournament.NumTeesLadiesPlay(), 3);
  EXPECT_EQ(tournament.NumTeeGroups(), 3);
  EXPECT_EQ(tournament.RoundType(), 9);
  // The words at 66 to 72 hold -1 or 0, while these getters return 1, 2, 0 and 1. The byte
  // comparison at the end requires that this conversion leaves the stored words alone.
  EXPECT_EQ(tournament.IndextoHandicap(), 1);
  EXPECT_EQ(tournament.HandicapDecimalPlaces(), 2);
  EXPECT_EQ(tournament.ScoreEntryTotal(), 0);
  EXPECT_EQ(tournament.RCGAESC(), 1);
  EXPECT_EQ(tournament.TeamHandicapOption(), 2);
  EXPECT_EQ(tournament.TeamHandicapPercent(), "35");
  EXPECT_EQ(tournament.PointQuotaOption(), 3);
  EXPECT_EQ(tournament.PointQuotaFromHandicap(), "38");
  // The argument runs from -5 to 5 and is shifted by 5: -5 reads slot 0, 0 reads slot 5 and 5
  // reads slot 10.
  EXPECT_EQ(tournament.PointsGiven(-5), "10");
  EXPECT_EQ(tournament.PointsGiven(0), "5");
  EXPECT_EQ(tournament.PointsGiven(5), "0");
  EXPECT_EQ(tournament.PositionOption(), 2);
  EXPECT_EQ(tournament.CourseNumberPlayed(1), 1);
  EXPECT_EQ(tournament.CourseNumberPlayed(7), 7);
  EXPECT_EQ(tournament.TeeNumberPlayed(1, 2, 3), static_cast<int>(teeGroup(1, 2, 3) % 6 + 1));
  // Place 60 + 8 + 0 = 68 holds 148. The getter returns it although the setter refuses 250, so a
  // stored percentage above 100 stays as it is.
  EXPECT_FLOAT_EQ(tournament.TeeHandicapPercent(0, 5, 7), 80.0F + teeGroup(0, 5, 7));
  EXPECT_FLOAT_EQ(tournament.TeeHandicapAdjustment(1, 1, 2), teeGroup(1, 1, 2) / 2.0F);
  EXPECT_EQ(tournament.ActiveRound(), 2);
  EXPECT_EQ(tournament.ShowTeamsonSheet(), 1);
  EXPECT_EQ(tournament.SheetColumnSorted(2), 7);
  EXPECT_TRUE(tournament.SheetColumnSortedHow(3));
  EXPECT_FALSE(tournament.SheetColumnSortedHow(2));
  // Here the stored -1 comes back unchanged, unlike the yes or no settings above.
  EXPECT_EQ(tournament.TeeTimeStartOption(), -1);
  EXPECT_FLOAT_EQ(tournament.TeeTimeInc(), 0.0069444F);
  EXPECT_EQ(tournament.TeeTimeIncEveryXTeams(), 2);
  EXPECT_EQ(tournament.PlayerFlightsDeterminedBy(), 6);
  EXPECT_EQ(tournament.TeamFlightsDeterminedBy(), 3);
  EXPECT_EQ(tournament.NumTrials(), 12);
  EXPECT_EQ(tournament.ActiveTrial(), 5);
  EXPECT_EQ(tournament.PeoriaHole(2), 1);
  EXPECT_EQ(tournament.PeoriaHole(3), 0);
  EXPECT_EQ(tournament.TeamSheetColumnSorted(3), 5);
  EXPECT_TRUE(tournament.TeamSheetColumnSortedHow(2));
  EXPECT_EQ(tournament.HandicapMax(0), "36.40");
  EXPECT_EQ(tournament.HandicapMax(1), "40.00");
  EXPECT_EQ(tournament.TeamNamesMat(), "Foursome");
  EXPECT_FLOAT_EQ(tournament.PlayerFlightRange(26), 130.0F);
  EXPECT_FLOAT_EQ(tournament.TeamFlightRange(1), 10.0F);
  EXPECT_TRUE(tournament.GUIDAssigned());
  EXPECT_EQ(tournament.GUID(), "0123456789ABCDEF0123456789ABCDEF");
  EXPECT_TRUE(tournament.HandicapCarryDecimals());

  // The getters called so far have worked on this buffer, so the comparison also proves that they
  // rewrite nothing in a valid record. The file is closed before it is read back.
  tournament.SaveRecord();
  tournament.CloseTournamentControlFile();
  EXPECT_EQ(testing::readFile(folder / "X0005.K9C"), original.bytes);
}

TEST_F(TournamentClassTest, DateOfRoundUsesTheShortTwoDigitYearPattern) {
  RawRecord record = originalControlRecord();
  // Round 3 gets a value that is not a number and round 4 one far beyond the calendar. Both must
  // give empty text, as rounds outside 1 to 7 do.
  record.f64(108 + 8 * 2, std::numeric_limits<double>::quiet_NaN());
  record.f64(108 + 8 * 3, 1e12);
  openWith(record);
  const std::string date = tournament.DateofRound(1);
  // The length is asserted first because substr throws when it starts past the end. The characters
  // between the digit pairs are not compared.
  ASSERT_EQ(date.size(), 8u);
  EXPECT_EQ(date.substr(0, 2), "07");
  EXPECT_EQ(date.substr(3, 2), "04");
  EXPECT_EQ(date.substr(6, 2), "24");
  EXPECT_EQ(tournament.DateofRound(3), "");
  EXPECT_EQ(tournament.DateofRound(4), "");
  EXPECT_EQ(tournament.DateofRound(8), "");
  EXPECT_EQ(tournament.DateofRound(0), "");
}

TEST_F(TournamentClassTest, RecordWithoutVersionStampIsUpgradedWhenRead) {
  RawRecord record = originalControlRecord();
  // Removing the mark makes a complete record look old, so the 36.4, the Foursome and the ranges
  // it holds must give way to the defaults.
  record.text(966, 4, "");
  openWith(record);
  EXPECT_EQ(tournament.HandicapMax(0), "99.00");
  EXPECT_EQ(tournament.HandicapMax(1), "99.00");
  EXPECT_EQ(tournament.TeamNamesMat(), "Team #");
  for (int i : {1, 13, 26}) {
    EXPECT_EQ(tournament.PlayerFlightRange(i), 0.0F);
    EXPECT_EQ(tournament.TeamFlightRange(i), 0.0F);
  }
  // The upgrade happens in the buffer; this save brings the mark into the file, so the next load
  // does not reset the values again.
  tournament.SaveRecord();
  const std::vector<std::uint8_t> bytes = testing::readFile(folder / "X0005.K9C");
  EXPECT_EQ(std::string(bytes.begin() + 966, bytes.begin() + 970), "2005");
}

// A new tournament made from a blank buffer is upgraded at once: what is set before its first
// save is not undone when it is read again.
TEST_F(TournamentClassTest, NewTournamentKeepsItsFirstSettingsWhenReadAgain) {
  tournament.CreateBlankTournament(6);
  EXPECT_EQ(tournament.HandicapMax(0), "99.00");
  // Differs from the default of 99. If the new record were saved without its version mark, the
  // next GetRecord would put 99 back.
  tournament.SetHandicapMax(0, 28.5);
  tournament.SetTeamNamesMat("Group #");
  tournament.SaveRecord();
  tournament.OpenTournamentControlFile(6);
  tournament.GetRecord();
  EXPECT_EQ(tournament.HandicapMax(0), "28.50");
  EXPECT_EQ(tournament.TeamNamesMat(), "Group #");
}

TEST_F(TournamentClassTest, EmptyControlFileReadsAsAnUpgradedBlankRecord) {
  // Nothing has written number 9 before, so there are no bytes to load.
  tournament.OpenTournamentControlFile(9);
  tournament.GetRecord();
  EXPECT_EQ(tournament.Name(), "");
  EXPECT_EQ(tournament.HandicapMax(0), "99.00");
  EXPECT_EQ(tournament.NumRounds(), 1);
}

TEST_F(TournamentClassTest, GettersRepairStoredValuesOutOfRange) {
  // One damaged field: the stored value at its offset, the getter to call and the value it must
  // return. A lambda without captures converts to the plain function pointer.
  struct Case {
    const char* name;
    std::size_t offset;
    std::int16_t stored;
    int (*read)(TournamentClass&);
    int reads;
  };
  // Counts go to the nearest limit, such as 500 teams to 200, while choices fall back to a
  // default, such as round type 12 to 18. An active round of 7 is accepted though the record has 3
  // rounds: the getter checks the size of the arrays, not the number of rounds.
  const Case cases[] = {
      {"NumRounds", 50, 9, [](TournamentClass& t) { return t.NumRounds(); }, 5},
      {"NumRounds", 50, 0, [](TournamentClass& t) { return t.NumRounds(); }, 1},
      {"NumTeams", 52, 0, [](TournamentClass& t) { return t.NumTeams(); }, 1},
      {"NumTeams", 52, 500, [](TournamentClass& t) { return t.NumTeams(); }, 200},
      {"NumFlights", 56, 30, [](TournamentClass& t) { return t.NumFlights(); }, 26},
      {"NumTeamFlights", 58, 0, [](TournamentClass& t) { return t.NumTeamFlights(); }, 1},
      {"NumTeesMenPlay", 60, 7, [](TournamentClass& t) { return t.NumTeesMenPlay(); }, 5},
      {"NumTeesLadiesPlay", 62, -1, [](TournamentClass& t) { return t.NumTeesLadiesPlay(); }, 0},
      {"RoundType", 64, 12, [](TournamentClass& t) { return t.RoundType(); }, 18},
      {"TeamHandicapOption", 74, 0, [](TournamentClass& t) { return t.TeamHandicapOption(); }, 1},
      {"PointQuotaOption", 80, 4, [](TournamentClass& t) { return t.PointQuotaOption(); }, 1},
      {"PositionOption", 106, 3, [](TournamentClass& t) { return t.PositionOption(); }, 1},
      {"ActiveRound", 878, 9, [](TournamentClass& t) { return t.ActiveRound(); }, 1},
      {"ActiveRound", 878, 0, [](TournamentClass& t) { return t.ActiveRound(); }, 1},
      {"ActiveRound", 878, 7, [](TournamentClass& t) { return t.ActiveRound(); }, 7},
      {"PlayerFlightsDeterminedBy", 902, 9, [](TournamentClass& t) { return t.PlayerFlightsDeterminedBy(); }, 0},
      {"PlayerFlightsDeterminedBy", 902, 7, [](TournamentClass& t) { return t.PlayerFlightsDeterminedBy(); }, 7},
      {"TeamFlightsDeterminedBy", 904, 5, [](TournamentClass& t) { return t.TeamFlightsDeterminedBy(); }, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a valid record, so damage from an earlier case cannot affect it.
    RawRecord record = originalControlRecord();
    record.i16(c.offset, c.stored);
    openWith(record);
    EXPECT_EQ(c.read(tournament), c.reads) << c.name << " stored " << c.stored;
    tournament.SaveRecord();  // the repaired value is in the buffer
    const std::vector<std::uint8_t> bytes = testing::readFile(folder / "X0005.K9C");
    // Joins the two bytes with the low one first, as they are stored, and the cast brings back the
    // sign.
    EXPECT_EQ(static_cast<std::int16_t>(bytes[c.offset] | (bytes[c.offset + 1] << 8)), c.reads) << c.name;
  }
}

// The percent as a number is the whole number its text shows, also where the record is damaged.
TEST_F(TournamentClassTest, TeamHandicapPercentNumberIsTheNumberItsTextShows) {
  struct Case {
    float stored;
    const char* text;
  } cases[] = {
      {35.0F, "35"},
      {33.5F, "34"},
      {24.5F, "25"},
      {0.4F, "0"},
      {99.49F, "99"},
      {-2.5F, "-3"},
      {std::numeric_limits<float>::quiet_NaN(), nullptr},
      {std::numeric_limits<float>::infinity(), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    RawRecord record = originalControlRecord();
    record.f32(76, c.stored);
    openWith(record);
    // For values that are not finite no particular text is required; the number must still agree
    // with whatever the text says.
    if (c.text) {
      EXPECT_EQ(tournament.TeamHandicapPercent(), c.text);
    }
    EXPECT_EQ(tournament.teamHandicapPercentNumber(), platform::Val(tournament.TeamHandicapPercent()));
  }
}

TEST_F(TournamentClassTest, SettersClampAsTheSettingsRequire) {
  openWith(originalControlRecord());
  // The setter of the active round compares with this number, so it is set first: 4 is above 3 and
  // becomes 1, while 3 is kept.
  tournament.SetNumRounds(3);
  tournament.SetActiveRound(4);
  EXPECT_EQ(tournament.ActiveRound(), 1);
  tournament.SetActiveRound(3);
  EXPECT_EQ(tournament.ActiveRound(), 3);
  tournament.SetActiveRound(0);
  EXPECT_EQ(tournament.ActiveRound(), 1);

  // A percentage above the range or below 1 becomes the full 100, not the nearest limit.
  for (double percent : {250.0, 0.0, 0.5}) {
    tournament.SetTeeHandicapPercent(0, 1, 1, percent);
    EXPECT_EQ(tournament.TeeHandicapPercent(0, 1, 1), 100.0F) << percent;
  }
  tournament.SetTeeHandicapPercent(0, 1, 1, 80);
  EXPECT_EQ(tournament.TeeHandicapPercent(0, 1, 1), 80.0F);

  // The team percentage falls back to 25 on both sides of its range.
  for (double percent : {150.0, -1.0}) {
    tournament.SetTeamHandicapPercent(percent);
    EXPECT_EQ(tournament.TeamHandicapPercent(), "25") << percent;
  }
  // 101 is too high and gives the default of 36, while 0 below is a valid quota and is kept.
  tournament.SetPointQuotaFromHandicap(101);
  EXPECT_EQ(tournament.PointQuotaFromHandicap(), "36");
  tournament.SetPointQuotaFromHandicap(0);
  EXPECT_EQ(tournament.PointQuotaFromHandicap(), "0");
  // The number of teams is different: it moves to the nearest limit, 1 or 200.
  tournament.SetNumTeams(0);
  EXPECT_EQ(tournament.NumTeams(), 1);
  tournament.SetNumTeams(500);
  EXPECT_EQ(tournament.NumTeams(), 200);
  tournament.SetHandicapMax(1, -5);
  EXPECT_EQ(tournament.HandicapMax(1), "0.00");
  // A pattern of blanks counts as none and brings back the default.
  tournament.SetTeamNamesMat("   ");
  EXPECT_EQ(tournament.TeamNamesMat(), "Team #");
  // The number at the start of the text is used and the words after it are ignored.
  tournament.SetTeeHandicapAdjustment(1, 2, 3, "2.5 strokes");
  EXPECT_EQ(tournament.TeeHandicapAdjustment(1, 2, 3), 2.5F);
  // The leading blanks go first and the cut to 50 comes after, so 50 letters remain of the 60.
  tournament.SetName("  " + std::string(60, 'n'));
  EXPECT_EQ(tournament.Name(), std::string(50, 'n'));
  // The record already has an identifier, and passing false does not take that mark away.
  tournament.SetGUIDAssigned(false);
  EXPECT_TRUE(tournament.GUIDAssigned());
  tournament.SetHandicapCarryDecimals(0);
  EXPECT_FALSE(tournament.HandicapCarryDecimals());

  // The number of tee groups is the larger of the two counts, but at least 1: 0 and 0 give 1, 2
  // and 3 give 3.
  tournament.SetNumTeesMenPlay(0);
  tournament.SetNumTeesLadiesPlay(0);
  EXPECT_EQ(tournament.NumTeeGroups(), 1);
  tournament.SetNumTeesMenPlay(2);
  tournament.SetNumTeesLadiesPlay(3);
  EXPECT_EQ(tournament.NumTeeGroups(), 3);
}

TEST_F(TournamentClassTest, IndexesOutsideTheArraysNeverReachOtherFields) {
  const RawRecord original = originalControlRecord();
  openWith(original);
  // Without a check this would be place -2, which is byte 174, the course number of round 6.
  tournament.SetTeeNumberPlayed(0, 0, 1, 6);  // tee group 0
  // A place inside the array can be wrong too: sex 2 of group 1 would be place 2, the first sex of
  // group 2.
  tournament.SetTeeNumberPlayed(2, 1, 1, 6);  // sex 2
  // Round 8 would be place 70, just past the tee numbers, where the percentages begin.
  tournament.SetTeeNumberPlayed(0, 1, 8, 6);  // round 8
  // Group 6 of round 1 would be place 10, the first entry of round 2.
  tournament.SetTeeHandicapPercent(0, 6, 1, 50);
  tournament.SetCourseNumberPlayed(0, 9);
  tournament.SetCourseNumberPlayed(8, 9);
  tournament.SetDateofRound(8, 1.0);
  // Result 6 would be slot 11 at byte 106, the position option.
  tournament.SetPointsGiven(6, 99);
  // A third limit would lie at byte 966, on the version mark, and could make the record look old
  // at the next load.
  tournament.SetHandicapMax(2, 12);
  // Range 27 would be the first team flight range.
  tournament.SetPlayerFlightRange(27, 1);
  tournament.SetPeoriaHole(19, 1);
  EXPECT_EQ(tournament.TeeNumberPlayed(0, 0, 1), 0);
  EXPECT_EQ(tournament.TeeNumberPlayed(0, 1, 8), 0);
  EXPECT_EQ(tournament.CourseNumberPlayed(8), 0);
  EXPECT_EQ(tournament.PointsGiven(-6), "0");
  tournament.SaveRecord();
  EXPECT_EQ(testing::readFile(folder / "X0005.K9C"), original.bytes);
}

// Two libraries' worth of course: course 1 with tees "Blue" (1) and "Red" (3).
void writeCourseLibrary(const TempFolder& folder) {
  RawRecord course(3226);
  course.i16(0, 1).i16(2, 18).text(4, 30, "Pine Valley");
  // The ten bytes from 158 mark the tees in use, and the names start at 168 with 7 characters
  // each. Tees 1 and 3 are marked here and named below.
  course.u8(158, 255).u8(160, 255);
  course.text(168, 7, "Blue").text(168 + 14, 7, "Red");
  // Clears the marks of the other eight tees, so tee 2 and those after 3 do not count as present.
  for (std::size_t o = 158; o < 168; ++o)
    if (o != 158 && o != 160) course.u8(o, 0);
  testing::writeFile(folder / "KRcrs.dat", course.bytes);
}

TEST_F(TournamentClassTest, CourseAndTeeNamesComeFromTheCourseLibrary) {
  writeCourseLibrary(folder);
  // The library file has to be written before it is opened, and opened before a name is asked for.
  context.course().OpenCourseFile();
  openWith(originalControlRecord());
  tournament.SetCourseNumberPlayed(1, 1);
  tournament.SetTeeNumberPlayed(0, 1, 1, 3);
  // Tee 0 on a known course reads as the first tee, Blue.
  tournament.SetTeeNumberPlayed(1, 1, 1, 0);  // no tee chosen, as in a new tournament
  EXPECT_EQ(tournament.CourseNamePlayed(1), "Pine Valley");
  EXPECT_EQ(tournament.TeeNamePlayed(0, 1, 1), "Red");
  EXPECT_EQ(tournament.TeeNamePlayed(1, 1, 1), "Blue");
  // Course 0 has no entry in the library, so both names are fixed texts instead of library names.
  tournament.SetCourseNumberPlayed(2, 0);
  tournament.SetTeeNumberPlayed(0, 1, 2, 0);
  EXPECT_EQ(tournament.CourseNamePlayed(2), "(Away course)");
  EXPECT_EQ(tournament.TeeNamePlayed(0, 1, 2), "R\\S");
}

TEST_F(TournamentClassTest, NewTournamentWithoutTemplateTakesTheDefaults) {
  // Loads the pattern Foursome into the buffer, because creating a tournament without a template
  // keeps the pattern found there.
  openWith(originalControlRecord(), 3);  // the tournament last read: its pattern names the teams
  tournament.CreateBlankTournament(6);
  EXPECT_EQ(tournament.IDNum(), 6);
  EXPECT_EQ(tournament.Name(), "");
  EXPECT_EQ(tournament.NumRounds(), 1);
  EXPECT_EQ(tournament.NumTeams(), 10);
  EXPECT_EQ(tournament.NumPlayersPerTeam(), 4);
  EXPECT_EQ(tournament.NumFlights(), 4);
  EXPECT_EQ(tournament.NumTeamFlights(), 4);
  EXPECT_EQ(tournament.NumTeesMenPlay(), 1);
  EXPECT_EQ(tournament.NumTeesLadiesPlay(), 1);
  EXPECT_EQ(tournament.RoundType(), 18);
  EXPECT_EQ(tournament.IndextoHandicap(), 0);
  EXPECT_EQ(tournament.HandicapDecimalPlaces(), 0);
  EXPECT_EQ(tournament.RCGAESC(), 0);
  EXPECT_EQ(tournament.TeamHandicapOption(), 1);
  EXPECT_EQ(tournament.TeamHandicapPercent(), "25");
  EXPECT_EQ(tournament.PointQuotaOption(), 1);
  EXPECT_EQ(tournament.PointQuotaFromHandicap(), "36");
  const char* points[] = {"8", "8", "8", "8", "4", "2", "1", "0", "0", "0", "0"};
  // Shifts the result from -5 to 5 onto the array from 0 to 10.
  for (int i = -5; i <= 5; ++i) EXPECT_EQ(tournament.PointsGiven(i), points[i + 5]) << i;
  EXPECT_EQ(tournament.PositionOption(), 1);
  EXPECT_EQ(tournament.ActiveRound(), 1);
  EXPECT_EQ(tournament.ActiveTrial(), 1);
  EXPECT_EQ(tournament.NumTrials(), 1);
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(tournament.CourseNumberPlayed(r), 0);
    EXPECT_EQ(tournament.TeeNumberPlayed(1, 5, r), 0);
    EXPECT_EQ(tournament.TeeHandicapPercent(0, 3, r), 100.0F);
    EXPECT_EQ(tournament.TeeHandicapAdjustment(1, 2, r), 0.0F);
  }
  EXPECT_EQ(tournament.PlayerFlightRange(1), 0.0F);
  EXPECT_FALSE(tournament.HandicapCarryDecimals());
  EXPECT_FALSE(tournament.GUIDAssigned());
  // An identifier that is not assigned is 32 blanks, not empty text.
  EXPECT_EQ(tournament.GUID(), std::string(32, ' '));
  EXPECT_EQ(tournament.TeamNamesMat(), "Foursome");  // kept from the record last read

  // The control file exists but is written only when the caller saves.
  EXPECT_TRUE(std::filesystem::exists(folder / "X0006.K9C"));
  EXPECT_EQ(std::filesystem::file_size(folder / "X0006.K9C"), 0u);

  // Creating the tournament has already written its 200 teams, each named from the pattern and its
  // number. Foursome gets a blank before the number; a pattern ending in # does not, as the
  // template test shows.
  TeamClass& team = context.team();
  team.OpenTeamFile(6);
  ASSERT_TRUE(team.GetRecord(1));
  EXPECT_EQ(team.TeamName(), "Foursome 1");
  ASSERT_TRUE(team.GetRecord(200));
  EXPECT_EQ(team.TeamName(), "Foursome 200");
  // The size proves that whole records were written up to team 200: 200 * 1339 = 267800 bytes.
  EXPECT_EQ(std::filesystem::file_size(folder / "X0006.K9T"), 200u * 1339u);
}

TEST_F(TournamentClassTest, NewTournamentTakesTheTemplateButItsOwnRoundTrialAndIdentifier) {
  RawRecord templateRecord = originalControlRecord();
  templateRecord.text(970, 30, "Team #");
  // The template gets active round 3, so the 1 expected later cannot have been copied from it. Its
  // trials, 12 and 5, serve the same purpose.
  templateRecord.i16(878, 3);
  // A file of this name in the data folder is what makes CreateBlankTournament start from a
  // template.
  testing::writeFile(folder / "default.k9c", templateRecord.bytes);
  tournament.CreateBlankTournament(12);
  EXPECT_EQ(tournament.IDNum(), 12);
  EXPECT_EQ(tournament.Name(), "Club Championship");
  EXPECT_EQ(tournament.CourseNumberPlayed(3), 3);
  EXPECT_EQ(tournament.TeeNumberPlayed(1, 2, 3), static_cast<int>(teeGroup(1, 2, 3) % 6 + 1));
  EXPECT_FLOAT_EQ(tournament.TeeHandicapPercent(0, 5, 7), 80.0F + teeGroup(0, 5, 7));
  EXPECT_EQ(tournament.RoundType(), 9);
  EXPECT_EQ(tournament.TeamHandicapOption(), 2);
  EXPECT_TRUE(tournament.HandicapCarryDecimals());
  EXPECT_EQ(tournament.ActiveRound(), 1);
  EXPECT_EQ(tournament.ActiveTrial(), 1);
  // The trials belong to one tournament, so they start again at 1 while the courses, tees and
  // options are taken over.
  EXPECT_EQ(tournament.NumTrials(), 1);
  EXPECT_FALSE(tournament.GUIDAssigned());
  EXPECT_EQ(tournament.GUID(), std::string(32, ' '));

  tournament.SetName("Spring Cup");
  tournament.SaveRecord();
  EXPECT_EQ(testing::readFile(folder / "default.k9c"), templateRecord.bytes);  // the template is untouched
  const std::vector<std::uint8_t> saved = testing::readFile(folder / "X0012.K9C");
  ASSERT_EQ(saved.size(), 1244u);
  // The two bytes at 1208 hold 11111 in the template. Zero here shows that the new tournament does
  // not take over the identifier mark.
  EXPECT_EQ(saved[1208], 0);
  EXPECT_EQ(saved[1209], 0);

  TeamClass& team = context.team();
  team.OpenTeamFile(12);
  ASSERT_TRUE(team.GetRecord(37));
  // The pattern ends in #, so the number follows it directly.
  EXPECT_EQ(team.TeamName(), "Team #37");
}

TEST_F(TournamentClassTest, CloningCopiesTheThreeFilesAndStopsAtTheFirstFailure) {
  testing::writeFile(folder / "X0001.K9C", originalControlRecord().bytes);
  testing::writeFile(folder / "X0001.K9G", std::vector<std::uint8_t>(3052, 7));
  testing::writeFile(folder / "X0001.K9T", std::vector<std::uint8_t>(1339, 9));
  // A target that exists already and has another length; the comparison below fails if any old
  // bytes remain.
  testing::writeFile(folder / "X0002.K9G", std::vector<std::uint8_t>(10, 1));  // overwritten
  EXPECT_TRUE(tournament.CloneTournament(1, 2));
  for (const char* ext : {".K9C", ".K9G", ".K9T"})
    EXPECT_EQ(testing::readFile(folder / (std::string("X0002") + ext)),
              testing::readFile(folder / (std::string("X0001") + ext)))
        << ext;

  // The team file is copied last. When it is missing the result is false, but the two files copied
  // before it stay in the folder.
  std::filesystem::remove(folder / "X0001.K9T");
  EXPECT_FALSE(tournament.CloneTournament(1, 3));
  EXPECT_TRUE(std::filesystem::exists(folder / "X0003.K9C"));
  EXPECT_TRUE(std::filesystem::exists(folder / "X0003.K9G"));
  EXPECT_FALSE(std::filesystem::exists(folder / "X0003.K9T"));

  // The control file comes first, so nothing is copied at all, although the player file of
  // tournament 1 still exists.
  std::filesystem::remove(folder / "X0001.K9C");
  EXPECT_FALSE(tournament.CloneTournament(1, 4));
  EXPECT_FALSE(std::filesystem::exists(folder / "X0004.K9G"));
}

TEST_F(TournamentClassTest, DeletingRemovesOnlyTheControlFile) {
  // The control file is open when it is deleted, so the delete must work on the file in use. The
  // player file beside it has to stay.
  openWith(originalControlRecord(), 8);
  testing::writeFile(folder / "X0008.K9G", std::vector<std::uint8_t>(3052, 0));
  tournament.DeleteTournamentControlFile(8);
  EXPECT_FALSE(std::filesystem::exists(folder / "X0008.K9C"));
  EXPECT_TRUE(std::filesystem::exists(folder / "X0008.K9G"));
  tournament.DeleteTournamentControlFile(8);  // a missing file is no error
  tournament.SaveRecord();                    // nothing open: nothing written
  EXPECT_FALSE(std::filesystem::exists(folder / "X0008.K9C"));
}

TEST_F(TournamentClassTest, CountsThePlayersWhoseGolferExists) {
  // Two golfer records, so the valid golfer numbers are 1 and 2.
  testing::writeFile(folder / "KRGOLFER.K9D", std::vector<std::uint8_t>(2 * 1867, 0));
  std::vector<std::uint8_t> players;
  // Pointer 0 means no golfer and 3 lies past the end of the golfer file. The pointers 1 and 2
  // remain, which gives the count of 2.
  for (std::int16_t pointer : {1, 0, 2, 3}) {
    RawRecord r(3052, 0);
    r.i16(0, pointer);
    players.insert(players.end(), r.bytes.begin(), r.bytes.end());
  }
  testing::writeFile(folder / "X0004.K9G", players);
  context.player().OpenRosterFile();
  context.player().TourOpenTournamentFile(4);
  EXPECT_EQ(tournament.NumPlayersInTournament(), 2);
}

TEST(TournamentClassTotalsTest, HoleStatisticsOfTheActiveRound) {
  testing::ScoringFixture fixture;  // par 4 on every hole, no handicaps: net equals gross
  // The card takes the round, the score for every hole and the holes that differ: fives with a 3
  // on hole 1.
  fixture.addPlayer("Ace", [](PlayerClass& p) { testing::ScoringFixture::card(p, 1, 5, {{1, 3}}); });
  fixture.addPlayer("Bogey", [](PlayerClass& p) { testing::ScoringFixture::card(p, 1, 4, {{10, 6}}); });
  // Has scores in round 2 but none in the active round 1, so this player must not be counted.
  fixture.addPlayer("Late", [](PlayerClass& p) { testing::ScoringFixture::card(p, 2, 4); });
  TournamentClass& tournament = fixture.tournament();
  tournament.CalculateTotals();

  EXPECT_EQ(tournament.ScorePlayersThatPlayed(1), "2");
  // 3 + 4 = 7 from the two players of the round, which gives the average of 3.50 below.
  EXPECT_EQ(tournament.ScoreTotalGross(1), 7);
  EXPECT_EQ(tournament.ScoreTotalNet(1), 7);
  EXPECT_EQ(tournament.ScoreAverageGross(1), "3.50");
  EXPECT_EQ(tournament.ScoreHighGross(1), "4");
  EXPECT_EQ(tournament.ScoreLowNet(1), "3");
  // Counts scores by their distance from par: the 3 is one under and the 4 is level. The 6 on hole
  // 10 is two over.
  EXPECT_EQ(tournament.ScorePBEStatsGross(-1, 1), 1);
  EXPECT_EQ(tournament.ScorePBEStatsGross(0, 1), 1);
  EXPECT_EQ(tournament.ScorePBEStatsNet(2, 10), 1);
  // Number 19 is the first nine: 3 + 8 * 5 = 43 and 9 * 4 = 36 make 79. The second nine is 45 + 38
  // = 83, and the round 162.
  EXPECT_EQ(tournament.ScoreTotalGross(19), 79);
  EXPECT_EQ(tournament.ScoreTotalGross(20), 83);
  EXPECT_EQ(tournament.ScoreTotalGross(21, 3), 162);
  EXPECT_EQ(tournament.ScoreAverageGross(19), "39.50");
  EXPECT_EQ(tournament.ScoreAverageNet(20), "41.50");
  EXPECT_EQ(tournament.ScoreAverageGross(21), "81.00");
  // Highest scores are kept for single holes; for the round total the text is empty.
  EXPECT_EQ(tournament.ScoreHighGross(21), "");
  // The walk leaves the player object on the last record.
  EXPECT_EQ(fixture.player().NameLast(), "Late");
}

TEST(TournamentClassTotalsTest, TotalEntryTournamentKeepsTheStartValues) {
  testing::ScoringFixture fixture;
  // In a tournament that enters totals, the hole statistics are not worked out. The card added
  // below has scores on its holes, yet the results stay at 0.
  fixture.tournament().SetScoreEntryTotal(1);
  fixture.addPlayer("Ace", [](PlayerClass& p) { testing::ScoringFixture::card(p, 1, 5); });
  fixture.tournament().CalculateTotals();
  EXPECT_EQ(fixture.tournament().ScoreHighGross(1), "0");
  EXPECT_EQ(fixture.tournament().ScoreLowGross(1), "0");
  EXPECT_EQ(fixture.tournament().ScoreAverageGross(21), "0.00");
  EXPECT_EQ(fixture.tournament().ScorePlayersThatPlayed(5), "0");
}

}  // namespace
}  // namespace kr::model
