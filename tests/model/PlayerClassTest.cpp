/*
 * Checks PlayerClass against golfer and tournament player files built byte by byte, so that the
 * stored layout is tested as well as the values read from it. The helpers compose raw records, the
 * fixture writes them to a temporary folder and opens them, and the tests then load a record, call
 * getters or setters, save, and compare the file's bytes. One PlayerClass object holds a golfer
 * buffer and a player buffer together. GetRecord's second argument chooses the player file (true)
 * or the golfer file (false), and a plain SaveRecord follows that last choice. Loading a player
 * also loads the golfer its pointer names, so the order of loads, edits and saves matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "RawRecord.h"
#include "model/ScoringFixture.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"

namespace kr::model {
namespace {

using testing::RawRecord;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

// Both sizes follow from the last field of the sample records: 1093 + 774 = 1867 for a golfer,
// 1019 + 2033 = 3052 for a player. Record n starts at (n - 1) * size, so kGolferSize + 424 is byte
// 424 of golfer record 2.
constexpr std::size_t kGolferSize = 1867;
constexpr std::size_t kPlayerSize = 3052;

// The records are laid end to end with no header or separator, so element i of the vector becomes
// record i + 1 of the file.
std::vector<std::uint8_t> concat(const std::vector<RawRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const RawRecord& r : records) bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
  return bytes;
}

// A golfer record as the original program wrote it: every field set, reserved bytes non-blank.
RawRecord sampleGolfer() {
  // Offsets count from byte 0 of the record, while the arguments of the getters for rosters,
  // address lines and misc fields count from 1.
  RawRecord g(kGolferSize);
  g.i16(0, 0x0101).i16(2, 1).i32(4, 4321);
  g.i16(8, 3).i16(10, 7).i16(12, 0).i16(14, 9);
  // The umlaut is stored as the single byte FC, and the name getters must hand it back as the text
  // "Müller" rather than as that raw byte.
  g.text(16, 11, "Anna").text(27, 16, "M\xFCller").u8(43, 1);
  g.text(44, 30, "12 Elm St").text(74, 30, "").text(104, 30, "Springfield").text(134, 30, "USA");
  g.text(164, 30, "Acme Inc").text(194, 30, "Suite 4").text(224, 30, "Shelbyville");
  g.text(284, 20, "555-1234").text(304, 20, "555-9876").text(324, 20, "555-0000");
  g.text(344, 60, "anna@example.com").text(404, 20, "Tuesday");
  g.text(424, 1, "C").i16(425, 3).i16(427, 2).text(429, 12, "XY");
  // A plus player's index is stored as a negative number: -2.5 is shown as "+2.5".
  g.f32(441, -2.5f).f32(445, 12.4f);
  for (int i = 0; i < 5; ++i) g.text(449 + 30 * i, 30, "misc " + std::to_string(i + 1));
  g.f64(599, platform::DateSerial(2020, 3, 14)).f64(607, platform::DateSerial(2021, 12, 1));
  // Amounts are 64-bit integers in ten-thousandths: the first is 12500, read as "1.25", and the
  // fifth is 52500, read as "5.25".
  for (int i = 0; i < 5; ++i) g.put<std::int64_t>(615 + 8 * i, 10000LL * (i + 1) + 2500);
  g.f64(655, platform::DateSerial(2024, 1, 31)).put<std::int64_t>(663, 505000);
  g.text(671, 30, "paid late").text(701, 200, "likes early starts");
  for (int i = 0; i < 5; ++i) g.text(901 + 30 * i, 30, "in tour " + std::to_string(i + 1));
  g.i16(1051, 11111).text(1053, 32, "0123456789abcdef0123456789ABCDEF");
  g.f64(1085, platform::DateSerial(1970, 5, 17)).pattern(1093, 774);
  return g;
}

// Sets nothing but the ID at offset 4; the remaining bytes keep the fill RawRecord starts with. An
// ID of 0 makes a record that counts as free, and -1 one that is retired.
RawRecord golferWithId(std::int32_t id) {
  RawRecord g(kGolferSize);
  g.i32(4, id);
  return g;
}

// A tournament player of golfer record `pointer`, rounds 1 and 2 filled.
RawRecord samplePlayer(std::int16_t pointer) {
  RawRecord p(kPlayerSize);
  p.i16(0, pointer);
  // Values kept per round are arrays of seven, so round r of the team number is at 2 + 2 * (r -
  // 1). In the flag words at 30, bit 0 is the lock and bit 1 the transferred mark: round 1 holds
  // 3, both set, and round 2 holds 1, only locked.
  p.i16(2, 5).i16(4, 6).i16(16, 1).i16(18, 2).i16(30, 3).i16(32, 1).pattern(44, 14);
  p.f32(58, 10.4f).f32(62, -1.2f).f32(86, 14.0f).f32(114, 30.0f);
  p.text(142, 1, "B").text(143, 1, "E").text(144, 5, "AAAAA");
  p.i16(149, 2).i16(151, 1).i16(163, 3).i16(177, 1).i16(179, 0);
  p.text(191, 12, "RF").text(275, 20, "Group A");
  for (int r = 0; r < 7; ++r) p.i16(415 + 2 * r, 77).i16(429 + 2 * r, 88);
  // Hole scores are 16-bit numbers, 18 to a round, so hole h of round r is at 443 + 2 * (18 * (r -
  // 1) + h - 1). Seven rounds take 252 bytes and end at 695, where the round totals begin.
  for (int h = 0; h < 18; ++h) p.i16(443 + 2 * h, static_cast<std::int16_t>(3 + h % 3));
  // Round 2 hole 1 directly follows round 1 hole 18. The 99 here would be overwritten if hole 19
  // of round 1 were accepted.
  p.i16(443 + 2 * 18, 99);
  p.i16(695, 85).i16(709, 80).i16(723, 30).i16(737, 7).i16(751, 9).put<std::int64_t>(765, 255000);
  // These are the first and last of 24 trial team slots; slot 24 is at 821 + 46 = 867, just before
  // the notes at 869.
  p.i16(821, 3).i16(821 + 2 * 23, 12);
  for (int i = 0; i < 5; ++i) p.text(869 + 30 * i, 30, "note " + std::to_string(i + 1));
  p.pattern(1019, 2033);
  return p;
}

// Members are built in the order they are declared and destroyed in reverse: the context needs the
// folder's path, and the player reference needs the context. Each test gets a new fixture, so no
// files or buffers carry over.
class PlayerClassTest : public ::testing::Test {
 protected:
  // These limits decide what the tournament getters repair. Four flights allow the letters A to D,
  // and a tee group may go up to 2 for men and 3 for ladies.
  void SetUp() override {
    TournamentClass& tournament = context.tournament();
    tournament.SetNumRounds(5);
    tournament.SetNumFlights(4);
    tournament.SetNumTeesMenPlay(2);
    tournament.SetNumTeesLadiesPlay(3);
  }
  // Replaces the whole golfer file and opens it anew, so a test can call this again to go on with
  // different records.
  void writeGolfers(const std::vector<RawRecord>& records) {
    writeFile(folder / "krgolfer.k9d", concat(records));  // found without regard to case
    player.OpenRosterFile();
  }
  // Tournament 42 is opened from a file whose name carries the number padded to four digits,
  // X0042. The file must be written before it is opened.
  void writePlayers(const std::vector<RawRecord>& records) {
    writeFile(folder / "X0042.K9G", concat(records));
    player.TourOpenTournamentFile(42);
  }

  TempFolder folder;
  DataContext context{folder.path()};
  PlayerClass& player = context.player();
};

TEST_F(PlayerClassTest, GolferRecordWrittenByTheOriginalProgramReadsAndSavesByteForByte) {
  const RawRecord golfer = sampleGolfer();
  // The sample goes in as record 2, so a wrong record offset would read the nearly empty record 1
  // instead.
  writeGolfers({golferWithId(1), golfer});
  const auto before = readFile(folder / "krgolfer.k9d");

  ASSERT_TRUE(player.GetRecord(2, false));
  EXPECT_EQ(player.RecordNumber(), "002");
  EXPECT_TRUE(player.PrintPlayer());
  EXPECT_EQ(player.Cart(), 1);
  EXPECT_EQ(player.CartString(), "Y");
  EXPECT_EQ(player.IDNum(), "4321");
  EXPECT_TRUE(player.PlayerExists());
  EXPECT_EQ(player.Rosters(1), 3);
  EXPECT_EQ(player.Rosters(2), 7);
  EXPECT_EQ(player.Rosters(3), 0);
  EXPECT_EQ(player.NameFirst(), "Anna");
  EXPECT_EQ(player.NameLast(), "Müller");
  EXPECT_EQ(player.NameLF(), "Müller, Anna");
  EXPECT_EQ(player.NameFL(), "Anna Müller");
  EXPECT_EQ(player.SexIndice(), 1);
  EXPECT_EQ(player.Sex(), "F");
  EXPECT_EQ(player.AddressHomeLine(4), "USA");
  EXPECT_EQ(player.AddressHomeFull(), "12 Elm St; Springfield");
  EXPECT_EQ(player.AddressWorkFull(), "Acme Inc; Suite 4; Shelbyville");
  EXPECT_EQ(player.PhoneHome(), "555-1234");
  EXPECT_EQ(player.PhoneWork(), "555-9876");
  EXPECT_EQ(player.PhoneFax(), "555-0000");
  EXPECT_EQ(player.Email(), "anna@example.com");
  EXPECT_EQ(player.GroupText(), "Tuesday");
  EXPECT_EQ(player.Flight(), "C");
  EXPECT_EQ(player.GroupTee(), 3);
  EXPECT_EQ(player.PreferredTime(), "Middle");
  EXPECT_EQ(player.ReportFlags(), "XY");
  EXPECT_EQ(player.Index(), "+2.5");
  EXPECT_EQ(player.IndexValue(), "-2.5");
  // The argument is the number of decimals: the stored 12.4 gives "12" with none and "12.40" with
  // two.
  EXPECT_EQ(player.Handicap(0), "12");
  EXPECT_EQ(player.Handicap(2), "12.40");
  EXPECT_EQ(player.MiscText(5), "misc 5");
  EXPECT_EQ(player.MiscDate(1), platform::DateSerial(2020, 3, 14));
  EXPECT_EQ(player.MiscDate(2), platform::DateSerial(2021, 12, 1));
  EXPECT_EQ(player.MiscCurrency(1), "1.25");
  EXPECT_EQ(player.MiscCurrency(5), "5.25");
  EXPECT_EQ(player.DueDate(), platform::DateSerial(2024, 1, 31));
  EXPECT_EQ(player.DueAmount(), "50.50");
  EXPECT_EQ(player.DueComment(), "paid late");
  EXPECT_EQ(player.Comments(), "likes early starts");
  EXPECT_EQ(player.MiscInTourText(3), "in tour 3");
  EXPECT_TRUE(player.GUIDAssigned());
  EXPECT_EQ(player.GUID(), "0123456789abcdef0123456789ABCDEF");
  EXPECT_EQ(player.Birthday(), platform::DateSerial(1970, 5, 17));
  EXPECT_NE(player.BirthdayString().find("1970"), std::string::npos);

  player.SaveRecord();
  // Some getters write repaired values back into the buffer, so saving after all these reads also
  // proves that valid values are left alone. The reserved bytes must survive the trip too.
  EXPECT_EQ(readFile(folder / "krgolfer.k9d"), before);
}

TEST_F(PlayerClassTest, TournamentPlayerRecordWrittenByTheOriginalProgramReadsAndSavesByteForByte) {
  writeGolfers({golferWithId(1), sampleGolfer()});
  writePlayers({samplePlayer(2)});
  const auto golfersBefore = readFile(folder / "krgolfer.k9d");
  const auto playersBefore = readFile(folder / "X0042.K9G");

  // Player record 1 points at golfer record 2, so this one call fills both buffers. RecordNumber
  // then gives the golfer's number, "002", not the player's.
  ASSERT_TRUE(player.GetRecord(1, true));
  EXPECT_EQ(player.TourRosterRecordPointer(), 2);
  EXPECT_TRUE(player.TourPlayerExists());
  EXPECT_EQ(player.NameLast(), "Müller");  // the golfer record came along
  EXPECT_EQ(player.RecordNumber(), "002");
  EXPECT_EQ(player.TourTeamOn(1), 5);
  EXPECT_EQ(player.TourTeamOn(2), 6);
  EXPECT_EQ(player.TourTeamPositionIn(2), 2);
  EXPECT_EQ(player.TourLockFlag(1), 1);
  EXPECT_TRUE(player.TourScoreTransferredtoAV(1));
  EXPECT_FALSE(player.TourScoreTransferredtoAV(2));
  EXPECT_EQ(player.TourIndex(1), "10.4");
  EXPECT_EQ(player.TourIndex(2), "+1.2");
  EXPECT_EQ(player.TourIndexValue(2), "-1.2");
  EXPECT_EQ(player.TourFlight(1), "B");
  EXPECT_EQ(player.TourGroupTee(1), 2);
  EXPECT_EQ(player.TourPreferredTime(1), "Late");
  EXPECT_EQ(player.TourPreferredTimeNumber(1), 3);
  EXPECT_EQ(player.TourCart(1), 1);
  EXPECT_EQ(player.TourCartString(2), " ");
  // The tournament flags come back padded to their 12 characters, unlike ReportFlags of the
  // golfer, which returned "XY" without the padding.
  EXPECT_EQ(player.TourReportFlags(1), "RF          ");
  EXPECT_EQ(player.TourGroupText(1), "Group A");
  EXPECT_EQ(player.TourPutts(1), 30);
  EXPECT_EQ(player.TourFairways(1), 7);
  EXPECT_EQ(player.TourGreens(1), 9);
  EXPECT_EQ(player.TourEarnings(1), "25.50");
  EXPECT_EQ(player.TourTeamOnInTrial(1), 3);
  EXPECT_EQ(player.TourTeamOnInTrial(24), 12);
  EXPECT_EQ(player.TourMiscInTourText(5), "note 5");

  player.SaveRecord();  // the mode of the last GetRecord: only the player file is written
  EXPECT_EQ(readFile(folder / "X0042.K9G"), playersBefore);
  EXPECT_EQ(readFile(folder / "krgolfer.k9d"), golfersBefore);
}

TEST_F(PlayerClassTest, MissingRoundMeansTheActiveRound) {
  writeGolfers({golferWithId(1), sampleGolfer()});
  writePlayers({samplePlayer(2)});
  player.GetRecord(1, true);
  // Getters and setters called without a round use the tournament's active round at the time of
  // the call, so the same call now reads round 2, team 6 instead of 5.
  context.tournament().SetActiveRound(2);
  EXPECT_EQ(player.TourTeamOn(), 6);
  // Putts are capped at 200 when set. Round 1 must keep its 30, which shows that the value went to
  // the active round.
  player.SetTourPutts(250);
  EXPECT_EQ(player.TourPutts(2), 200);
  EXPECT_EQ(player.TourPutts(1), 30);
}

TEST_F(PlayerClassTest, RoundsAndHolesOutsideTheArraysAreSkipped) {
  writeGolfers({golferWithId(1), sampleGolfer()});
  writePlayers({samplePlayer(2)});
  const auto before = readFile(folder / "X0042.K9G");
  player.GetRecord(1, true);
  // Rounds run from 1 to 7, so 0 and 8 are the nearest values outside. Setters must leave the
  // buffer alone, and getters answer 0 or an empty text.
  for (int round : {0, 8, -1}) {
    player.SetTourTeamOn(9, round);
    player.SetTourFlight("Z", round);
    player.SetTourScoreGross(1, 4, round);
    EXPECT_EQ(player.TourTeamOn(round), 0);
    EXPECT_EQ(player.TourFlight(round), "");
    EXPECT_EQ(player.TourGroupTee(round), 0);
    EXPECT_EQ(player.TourCourseTeePlayedNumber(round), 0);
  }
  player.SetTourScoreGross(19, 7, 1);  // would land on round 2 hole 1 without the check
  // Hole 0 of round 2 would fall on round 1 hole 18, at byte 477, if it were not refused.
  player.SetTourScoreGross(0, 7, 2);
  // Slot 25 would start at 821 + 48 = 869, the first note, and note 6 at 869 + 150 = 1019, the
  // reserved bytes. The comparison of the whole file catches either.
  player.SetTourTeamOnInTrial(25, 4);
  player.SetTourMiscInTourText(6, "x");
  player.SaveRecord();
  EXPECT_EQ(readFile(folder / "X0042.K9G"), before);
}

TEST_F(PlayerClassTest, ScoreSettersStoreHoleTotalAndCappedAdjusted) {
  writeGolfers({golferWithId(1), sampleGolfer()});
  writePlayers({samplePlayer(2)});
  player.GetRecord(1, true);
  player.SetTourScoreGross(18, 6, 2);
  // Hole number 21 stands for the round's gross total, which is kept in its own array: round 2 is
  // at 695 + 2 = 697.
  player.SetTourScoreGross(21, 92, 2);
  // An adjusted score is capped at 250, so 300 is stored as 250 for round 2 at 711, while 81 goes
  // unchanged to round 3 at 713.
  player.SetTourScoreAdjusted(300, 2);
  player.SetTourScoreAdjusted(81, 3);
  player.SaveRecord();
  RawRecord expected = samplePlayer(2);
  expected.i16(443 + 2 * (18 + 17), 6).i16(697, 92).i16(711, 250).i16(713, 81);
  EXPECT_EQ(readFile(folder / "X0042.K9G"), expected.bytes);
}

TEST_F(PlayerClassTest, GettersRepairStoredValuesInTheBuffer) {
  RawRecord g = golferWithId(20);
  // All three are outside what the getters accept: a lowercase flight letter, a tee group above 5
  // and a sex code other than 0 or 1.
  g.text(424, 1, "q").i16(425, 7).u8(43, 5);
  writeGolfers({golferWithId(1), g});
  player.GetRecord(2, false);
  EXPECT_EQ(player.Flight(), "A");
  EXPECT_EQ(player.GroupTee(), 1);
  EXPECT_EQ(player.SexIndice(), 0);
  // No setter has been called before this save. The file changes only because the getters above
  // put "A", 1 and 0 into the buffer, so a getter call here is not free of side effects.
  player.SaveRecord();
  const auto bytes = readFile(folder / "krgolfer.k9d");
  EXPECT_EQ(bytes[kGolferSize + 424], 'A');
  EXPECT_EQ(bytes[kGolferSize + 425], 1);
  EXPECT_EQ(bytes[kGolferSize + 43], 0);

  player.SetFlight("b");  // stored as typed, read as repaired
  EXPECT_EQ(player.Flight(), "A");
  player.SetFlight(" ");
  EXPECT_EQ(player.Flight(), "A");
  player.SetGroupTee(6);
  EXPECT_EQ(player.GroupTee(), 1);
  player.SetGroupTee(5);
  EXPECT_EQ(player.GroupTee(), 5);
}

TEST_F(PlayerClassTest, TournamentGettersRepairFlightAndTeeGroupByTheTournament) {
  RawRecord p = samplePlayer(2);
  // With four flights "E" is one too far, "D" is the last valid letter, and "d" is replaced by "A"
  // rather than changed to a capital. Tee groups 4 and 0 lie on either side of the ladies' range
  // of 1 to 3.
  p.text(142, 1, "E").text(143, 1, "D").text(144, 1, "d").i16(149, 4).i16(151, 0).i16(153, 3);
  writeGolfers({golferWithId(1), sampleGolfer()});  // a lady: three tee groups
  writePlayers({p});
  player.GetRecord(1, true);
  EXPECT_EQ(player.TourFlight(1), "A");
  EXPECT_EQ(player.TourFlight(2), "D");
  EXPECT_EQ(player.TourFlight(3), "A");
  EXPECT_EQ(player.TourGroupTee(1), 1);
  EXPECT_EQ(player.TourGroupTee(2), 1);
  EXPECT_EQ(player.TourGroupTee(3), 3);
  // The tee limit is taken from the golfer's sex at each read, so the stored 3 that was valid a
  // moment ago now reads as 1.
  player.SetSex("M");  // men play two tee groups
  EXPECT_EQ(player.TourGroupTee(3), 1);
}

TEST_F(PlayerClassTest, FlagWordsKeepTheirOtherBits) {
  RawRecord g = golferWithId(20);
  // Bit 0 is the flag itself and the rest are filler: 0x7FFE starts with printing off, 0x7FFF with
  // the cart on.
  g.i16(0, 0x7FFE).i16(2, 0x7FFF);
  RawRecord p = samplePlayer(2);
  p.i16(30, 0x7FFC);
  writeGolfers({golferWithId(1), g});
  writePlayers({p});
  player.GetRecord(2, false);
  EXPECT_FALSE(player.PrintPlayer());
  player.SetPrintPlayer("y");
  EXPECT_TRUE(player.PrintPlayer());
  player.SetPrintPlayer("N");
  EXPECT_FALSE(player.PrintPlayer());
  player.SetCart(false);
  player.SaveRecord();
  auto bytes = readFile(folder / "krgolfer.k9d");
  // Setting "y" turned 0x7FFE into 0x7FFF, and "N" then left 0x7FFF AND 510 = 510. The word is put
  // together from two bytes, low byte first.
  EXPECT_EQ(bytes[kGolferSize + 0] | bytes[kGolferSize + 1] << 8, 510);  // AND 510 clears bit 0 and the high bits
  EXPECT_EQ(bytes[kGolferSize + 2] | bytes[kGolferSize + 3] << 8, 510);

  // Loading a player also moves the save mode, so the next SaveRecord goes to the player file.
  player.GetRecord(1, true);
  player.SetTourLockFlag("Y", 1);
  EXPECT_EQ(player.TourLockFlag(1), 1);
  player.SetTourScoreTransferredtoAV(1, true);
  EXPECT_TRUE(player.TourScoreTransferredtoAV(1));
  player.SetTourLockFlag("0", 2);
  player.SetTourScoreTransferredtoAV(2, false);
  player.SaveRecord();
  bytes = readFile(folder / "X0042.K9G");
  // Setting bits 0 and 1 in 0x7FFC gives 0x7FFF, with the other bits kept. Round 2 held 1, so
  // clearing its lock leaves 0.
  EXPECT_EQ(bytes[30] | bytes[31] << 8, 0x7FFF);
  EXPECT_EQ(bytes[32] | bytes[33] << 8, 0);
}

TEST_F(PlayerClassTest, TextSettersTrimAndCutToTheField) {
  writeGolfers({golferWithId(1)});
  player.GetRecord(1, false);
  // Spaces are trimmed before the text is cut to 11 characters, which leaves exactly
  // "Bartholomew". Cutting first would use up two places for the leading spaces and give
  // "Bartholom".
  player.SetNameFirst("  Bartholomew-James  ");
  EXPECT_EQ(player.NameFirst(), "Bartholomew");
  // Without a last name NameLF is empty even though a first name is set, while NameFL keeps the
  // first name and its joining space.
  player.SetNameLast("");
  EXPECT_EQ(player.NameLF(), "");
  EXPECT_EQ(player.NameFL(), "Bartholomew ");
  // A GUID reads back at its full width of 32, here 3 letters and 29 spaces, so a caller comparing
  // it must allow for the padding.
  player.SetGUID("abc");
  EXPECT_EQ(player.GUID(), "abc" + std::string(29, ' '));
  player.SetTourReportFlags("  X  ", 1);
  EXPECT_EQ(player.TourReportFlags(1), "X" + std::string(11, ' '));
}

TEST_F(PlayerClassTest, AddressesJoinTheirLines) {
  writeGolfers({golferWithId(1)});
  player.GetRecord(1, false);
  EXPECT_EQ(player.AddressHomeFull(), "");
  EXPECT_EQ(player.AddressWorkFull(), "");
  player.SetAddressHomeLine(1, "12 Elm St");
  player.SetAddressHomeLine(3, "Springfield");
  EXPECT_EQ(player.AddressHomeFull(), "12 Elm St; Springfield");
  player.SetAddressHomeLine(2, "Apt 3");
  EXPECT_EQ(player.AddressHomeFull(), "12 Elm St; Apt 3; Springfield");
  // The work address keeps the places of empty lines, so a lone third line is preceded by two
  // separators. The home address above closes such gaps.
  player.SetAddressWorkLine(3, "Shelbyville");
  EXPECT_EQ(player.AddressWorkFull(), "; ; Shelbyville");
}

TEST_F(PlayerClassTest, RostersStandInOneSlotAndFilledSlotsComeFirst) {
  struct Case {
    std::array<int, 3> before;
    int slot;
    int roster;
    std::array<int, 3> after;
  };
  // In the fourth case slot 3 of {5, 7, 9} is set to 5: the 9 is replaced, the 5 in slot 1 goes
  // because a roster may stand only once, and the rest closes up to {7, 5, 0}. In the first, 5
  // already stands in slot 1, so setting slot 2 changes nothing.
  const Case cases[] = {
      {{5, 0, 0}, 2, 5, {5, 0, 0}}, {{5, 0, 0}, 3, 7, {5, 7, 0}}, {{5, 7, 9}, 1, 0, {7, 9, 0}},
      {{5, 7, 9}, 3, 5, {7, 5, 0}}, {{5, 7, 0}, 2, 0, {5, 0, 0}},
  };
  writeGolfers({golferWithId(1)});
  player.GetRecord(1, false);
  for (const Case& c : cases) {
    // Clearing runs from the last slot down because an emptied slot is filled from the ones after
    // it. Going upward, {5, 7, 9} would become {7, 9, 0}, then {7, 0, 0}, and the 7 would remain.
    for (int k = 3; k >= 1; --k) player.SetRosters(k, 0);
    for (int k = 1; k <= 3; ++k) player.SetRosters(k, c.before[k - 1]);
    player.SetRosters(c.slot, c.roster);
    EXPECT_EQ((std::array<int, 3>{player.Rosters(1), player.Rosters(2), player.Rosters(3)}), c.after)
        << "slot " << c.slot << " = " << c.roster;
  }
}

TEST_F(PlayerClassTest, RosterNamesComeFromTheRosterList) {
  ProgramClass& program = context.program();
  program.OpenRosterListFile();
  for (const char* club : {"Pine Valley", "Oak Hill"}) {
    program.blankRosterRecord();
    program.SetIsRosterActive(true);
    program.SetClubName(club);
    // Saving at length + 1 appends, so Pine Valley becomes roster 1 and Oak Hill roster 2.
    program.SaveRosterRecord(program.RosterListFileLength() + 1);
  }
  writeGolfers({golferWithId(1)});
  player.GetRecord(1, false);
  player.SetRosters(1, 2);
  // The entry ends in the three-digit roster number, set off from the name by a run of spaces. An
  // empty slot gives a fixed text and 000, worded differently for slot 1 and for the later slots.
  EXPECT_EQ(player.RosterNames(1), "Oak Hill" + std::string(50, ' ') + "002");
  EXPECT_EQ(player.RosterNames(2), "(Not in another roster)" + std::string(30, ' ') + "000");
  player.SetRosters(2, 1);
  // Slot 0 asks for the names of the filled slots, joined in slot order.
  EXPECT_EQ(player.RosterNames(0), "Oak Hill;  Pine Valley");
  player.SetRosters(3, 9);  // beyond the roster list: no name, not the roster read before
  EXPECT_EQ(player.RosterNames(3), std::string(50, ' ') + "009");
  // Each call empties slot 1 and moves the others up: {2, 1, 9}, {1, 9, 0}, {9, 0, 0}, then all
  // zero. One call would leave roster 1 in the slot.
  player.SetRosters(1, 0);
  player.SetRosters(1, 0);
  player.SetRosters(1, 0);
  EXPECT_EQ(player.RosterNames(1), "(Not in a roster)" + std::string(30, ' ') + "000");
}

TEST_F(PlayerClassTest, FindAvailableRecordInRosterFileSkipsTakenAndRetiredRecords) {
  std::vector<RawRecord> golfers;
  // Records 1 to 9 look free because their ID is 0, yet they must not be handed out: the search
  // starts at record 10 and reports that by raising start.
  for (int n = 1; n <= 9; ++n) golfers.push_back(golferWithId(0));
  golfers.push_back(golferWithId(10));
  golfers.push_back(golferWithId(11));
  golfers.push_back(golferWithId(-1));
  writeGolfers(golfers);
  long start = 1;
  // Records 10 and 11 are taken and 12 is retired with ID -1, so the answer is 13, one past the
  // end, where a save would append.
  EXPECT_EQ(player.FindAvailableRecordInRosterFile(start), 13);
  EXPECT_EQ(start, 10);
  EXPECT_EQ(player.IDNum(), "-1");  // the buffer holds the last record read

  golfers[10] = golferWithId(0);
  writeGolfers(golfers);
  // The earlier call changed start through its reference, so it is set back before the next
  // search.
  start = 1;
  EXPECT_EQ(player.FindAvailableRecordInRosterFile(start), 11);
}

TEST_F(PlayerClassTest, TournamentFileWalks) {
  writeGolfers({golferWithId(1), golferWithId(2)});
  // An empty player file still has an answer: record 1, the place where the first player would be
  // saved.
  writePlayers({});
  EXPECT_EQ(player.TourFindAvailableRecordInFile(1), 1);
  EXPECT_EQ(player.TourNumberofPlayersInTournament(), 0);

  // A player record is in use when its pointer names an existing golfer. With two golfers, pointer
  // 0 and pointer 3 both count as free.
  writePlayers({samplePlayer(1), samplePlayer(2), samplePlayer(0), samplePlayer(3), samplePlayer(2)});
  EXPECT_EQ(player.TourFileLength(), 5);
  EXPECT_EQ(player.TourFindAvailableRecordInFile(1), 3);
  EXPECT_EQ(player.TourFindAvailableRecordInFile(0), 3);  // a start below 1 counts from record 1
  EXPECT_EQ(player.TourFindAvailableRecordInFile(4), 4);  // pointer beyond the golfer file
  // Records 1, 2 and 5 count. Golfer 2 appears twice and is counted twice, since no check for
  // duplicates is made.
  EXPECT_EQ(player.TourNumberofPlayersInTournament(), 3);
  EXPECT_EQ(player.TourRosterRecordPointer(), 2);  // the buffer holds the last record read
}

TEST_F(PlayerClassTest, GetRecordEdges) {
  writeGolfers({golferWithId(1), sampleGolfer()});
  writePlayers({samplePlayer(0)});
  EXPECT_FALSE(player.GetRecord(0, false));
  EXPECT_FALSE(player.GetRecord(-3, true));

  // Fills the golfer buffer first, so that the next read can show it is left untouched.
  player.GetRecord(2, false);
  ASSERT_TRUE(player.GetRecord(1, true));  // pointer 0: the golfer buffer stays
  EXPECT_EQ(player.NameLast(), "Müller");
  EXPECT_FALSE(player.TourPlayerExists());

  EXPECT_FALSE(player.GetRecord(7, false));  // past the end: a blank record
  EXPECT_FALSE(player.PlayerExists());
  EXPECT_EQ(player.NameLast(), "");
  // The failed read still moves the current record number, so a plain save after it would aim at
  // record 7.
  EXPECT_EQ(player.RecordNumber(), "007");
}

TEST_F(PlayerClassTest, SaveRecordFollowsTheGivenNumberAndMode) {
  writeGolfers({golferWithId(1)});
  writePlayers({samplePlayer(1)});
  player.GetRecord(1, true);
  // The player file holds one record, so saving to record 3 stretches it to three. The golfer file
  // must stay at one.
  player.SaveRecord(3);  // tournament mode kept: player record 3
  EXPECT_EQ(player.TourFileLength(), 3);
  EXPECT_EQ(player.RosterFileLength(), 1);

  player.SetNameFirst("Zed");
  // Naming the mode overrides the one kept from GetRecord, so the golfer buffer goes to the golfer
  // file. RecordNumber follows to "002".
  player.SaveRecord(2, false);
  EXPECT_EQ(player.RosterFileLength(), 2);
  EXPECT_EQ(player.RecordNumber(), "002");
  player.GetRecord(2, false);
  EXPECT_EQ(player.NameFirst(), "Zed");
}

TEST_F(PlayerClassTest, BlankRecordsCarryNoIdentifier) {
  writeGolfers({golferWithId(1), sampleGolfer()});
  // A filled record is loaded first, so the empty values below come from the blanking and not from
  // a fresh buffer.
  player.GetRecord(2, false);
  player.BlankPlayerRecord();
  EXPECT_FALSE(player.GUIDAssigned());
  EXPECT_EQ(player.GUID(), std::string(32, ' '));
  EXPECT_FALSE(player.PlayerExists());
  EXPECT_EQ(player.IDNum(), "");
  EXPECT_EQ(player.Flight(), "A");
  EXPECT_EQ(player.Rosters(1), 0);
  EXPECT_EQ(player.NameLast(), "");
  // Blank dates are set to today rather than to no date, which is why the age is 0.
  EXPECT_EQ(player.Birthday(), platform::Today());
  EXPECT_EQ(player.MiscDate(2), platform::Today());
  EXPECT_EQ(player.Age(), 0);
  player.SetGUIDAssigned(true);
  player.SetGUIDAssigned(false);  // False changes nothing
  EXPECT_TRUE(player.GUIDAssigned());
}

TEST_F(PlayerClassTest, BlankTournamentPlayerKeepsOnlyTheReservedBytesAtOffset44) {
  writeGolfers({golferWithId(1)});
  writePlayers({samplePlayer(1)});
  player.GetRecord(1, true);
  player.TourBlankPlayerRecord();
  player.SaveRecord();
  RawRecord expected(kPlayerSize);
  // The expected record is built from RawRecord's own fill, with the numeric ranges zeroed on top.
  // The sample's pattern from 1019 on is not repeated here, so blanking must clear it, while the
  // 14 bytes at 44 must stay.
  expected.put<std::int16_t>(0, 0);
  for (std::size_t o = 2; o < 44; ++o) expected.bytes[o] = 0;
  expected.pattern(44, 14);
  for (std::size_t o = 58; o < 142; ++o) expected.bytes[o] = 0;
  for (std::size_t o = 149; o < 191; ++o) expected.bytes[o] = 0;
  for (std::size_t o = 415; o < 869; ++o) expected.bytes[o] = 0;
  // This has to follow the zeroing of 149 to 190, because the tee groups of the seven rounds lie
  // in that range and start at 1, not 0.
  for (int r = 0; r < 7; ++r) expected.text(142 + r, 1, "A").i16(149 + 2 * r, 1).text(191 + 12 * r, 12, "0");
  EXPECT_EQ(readFile(folder / "X0042.K9G"), expected.bytes);
}

TEST_F(PlayerClassTest, PropertySettersAndTheirReadings) {
  writeGolfers({golferWithId(1)});
  player.GetRecord(1, false);
  player.SetIDNum(-1);
  EXPECT_EQ(player.IDNum(), "-1");
  player.SetSex("f");
  EXPECT_EQ(player.SexIndice(), 1);
  player.SetSex("x");
  EXPECT_EQ(player.Sex(), "M");
  // The words are matched without regard to case, and an unknown word is stored as no preference.
  for (const auto& [text, reading] : std::vector<std::pair<std::string, std::string>>{
           {"early", "Early"}, {"MIDDLE", "Middle"}, {"Late", "Late"}, {"soon", "None"}}) {
    player.SetPreferredTime(text);
    EXPECT_EQ(player.PreferredTime(), reading);
  }
  // -3.5 is shown as "+3" and 2.5 as "3": in both a half goes up toward the larger number.
  player.SetHandicap(-3.5);
  EXPECT_EQ(player.Handicap(0), "+3");
  EXPECT_EQ(player.HandicapValue(2), "-3.50");
  player.SetHandicap(2.5);
  EXPECT_EQ(player.Handicap(0), "3");  // exactly halfway rounds up
  player.SetMiscCurrency(2, 12.345);
  EXPECT_EQ(player.MiscCurrency(2), "12.35");
  player.SetDueAmount(-4);
  EXPECT_EQ(player.DueAmount(), "-4.00");
  // NaN serves as a missing date, giving an empty text and age 0.
  player.SetBirthday(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(player.BirthdayString(), "");
  EXPECT_EQ(player.Age(), 0);
  // The record has two misc dates, so asking for a third gives an empty text.
  EXPECT_EQ(player.MiscDateString(3), "");
}

// The typed companions give the number that the text shows: no ID where the text is empty,
// the amounts in whole cents with halves away from zero.
TEST_F(PlayerClassTest, TypedGettersReadWhatTheirTextsShow) {
  struct Case {
    long id;
    double amount;
    const char* idText;
    // A small negative amount keeps its sign when it rounds to nothing, so -0.004 shows as
    // "-0.00".
    const char* amountText;
  } cases[] = {
      {4321, 12.345, "4321", "12.35"},      {0, 0, "", "0.00"},
      {-1, -0.004, "-1", "-0.00"},          {2147483647, -12.345, "2147483647", "-12.35"},
      {7, 1234567.8951, "7", "1234567.90"}, {-2147483647, 0.005, "-2147483647", "0.01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idText);
    // No file is open in this test: the setters and getters work on the buffer alone.
    player.SetIDNum(c.id);
    player.SetMiscCurrency(3, c.amount);
    player.SetDueAmount(c.amount);
    EXPECT_EQ(player.IDNum(), c.idText);
    EXPECT_EQ(player.idNumber(), platform::Val(player.IDNum()));
    EXPECT_EQ(player.MiscCurrency(3), c.amountText);
    EXPECT_EQ(player.miscCurrencyAmount(3), platform::Currency::fromDouble(platform::Val(player.MiscCurrency(3))));
    EXPECT_EQ(player.DueAmount(), c.amountText);
    EXPECT_EQ(player.dueAmountCurrency(), platform::Currency::fromDouble(platform::Val(player.DueAmount())));
  }
}

TEST_F(PlayerClassTest, AgeCountsYearsWithEveryFourthYearLong) {
  writeGolfers({golferWithId(1)});
  player.GetRecord(1, false);
  // The first two years end at days 365 and 730, the third takes 366 days, so 1095 is still 2 and
  // 1096 is 3. A birthday 365 days ahead reads as 1, not as a negative age.
  for (const auto& [daysAgo, age] : std::vector<std::pair<int, int>>{
           {0, 0}, {364, 0}, {365, 1}, {366, 1}, {729, 1}, {730, 2}, {1095, 2}, {1096, 3}, {-365, 1}}) {
    player.SetBirthday(platform::Today() - daysAgo);
    EXPECT_EQ(player.Age(), age) << daysAgo << " days ago";
  }
}

TEST_F(PlayerClassTest, TeeTimeAndStartHoleComeFromTheSecondTeamObject) {
  writeGolfers({golferWithId(1), sampleGolfer()});
  writePlayers({samplePlayer(2)});
  TeamClass& team = context.team();
  team.OpenTeamFile(42);
  team.BlankTeamRecord();
  team.SetTeeTimeValue("8:30 AM", 1);
  team.SetTeeStartHole("10A", 1);
  // Record 5 is the team the sample player is on in round 1. The team is written through one team
  // object and read through the other, which is opened after the save.
  team.SaveRecord(5);
  context.team2().OpenTeamFile(42);

  player.GetRecord(1, true);
  // The time is returned in a fixed form, with a two-digit hour and small letters, not as typed.
  EXPECT_EQ(player.TourTeeTime(1), "08:30 am");
  EXPECT_EQ(player.TourTeeStartHole(1), "10A");
  // Team 0 means no team, so there is no team record to read and both texts become "None".
  player.SetTourTeamOn(0, 1);
  EXPECT_EQ(player.TourTeeTime(1), "None");
  EXPECT_EQ(player.TourTeeStartHole(1), "None");
  EXPECT_FALSE(player.GetTeamForRound(1));
}

TEST_F(PlayerClassTest, RoundWithoutCourseOrTeeReadsTheAwayCourseWithoutRating) {
  writeGolfers({golferWithId(1), sampleGolfer()});
  writePlayers({samplePlayer(2)});
  player.GetRecord(1, true);
  // SetUp gives the round no course or tee, so number 0 is expected, and the rating and slope come
  // back as empty texts rather than zeros.
  EXPECT_EQ(player.TourCoursePlayedNumber(1), 0);
  EXPECT_EQ(player.TourCoursePlayedName(1), "(Away course)");
  EXPECT_EQ(player.TourCourseTeePlayedNumber(1), 0);
  EXPECT_EQ(player.TourCourseTeePlayedRating(1), "");
  EXPECT_EQ(player.TourCourseTeePlayedSlope(1), "");
}

TEST_F(PlayerClassTest, DeletingTheTournamentFileClosesAndRemovesIt) {
  // The player file is left open by this helper, so deletion has to deal with an open file;
  // afterwards its length reads as 0.
  writePlayers({samplePlayer(1)});
  player.TourDeleteTournamentFile(42);
  EXPECT_FALSE(std::filesystem::exists(folder / "X0042.K9G"));
  EXPECT_EQ(player.TourFileLength(), 0);
  player.TourDeleteTournamentFile(42);  // a missing file is no error
}

// A tournament player's golfer is read from the golfer file once and then kept; a save of that
// golfer through the class shows at the player's next read.
TEST(PlayerClassGolferOfPlayer, ASavedGolferShowsAtThePlayersNextRead) {
  kr::model::testing::ScoringFixture f;
  // The value returned here is the player's record number in the tournament. The golfer's own
  // record number differs in meaning and is taken from the pointer below.
  const long j = f.addPlayer("Before");
  PlayerClass& p = f.player();
  ASSERT_TRUE(p.GetRecord(j, true));
  EXPECT_EQ(p.NameLast(), "Before");
  const long golfer = p.TourRosterRecordPointer();
  // Reading in golfer mode makes the following SaveRecord write the golfer file, which is the
  // change the kept copy must notice.
  ASSERT_TRUE(p.GetRecord(golfer, false));
  p.SetNameLast("After");
  p.SaveRecord();
  ASSERT_TRUE(p.GetRecord(j, true));
  EXPECT_EQ(p.NameLast(), "After");
}

// Tournament players read once are kept, but never outlive a change of the file: unsaved edits
// are dropped by the next read, a save shows at once, another tournament's file never shows the
// first one's players, and a write by another program shows within a second or so.
TEST_F(PlayerClassTest, KeptPlayersFollowEveryChangeOfTheFile) {
  writeGolfers({golferWithId(1), golferWithId(2), golferWithId(3)});
  writePlayers({samplePlayer(1), samplePlayer(2)});
  ASSERT_TRUE(player.GetRecord(1, true));
  player.SetTourRosterRecordPointer(3);
  ASSERT_TRUE(player.GetRecord(1, true));
  EXPECT_EQ(player.TourRosterRecordPointer(), 1);

  player.SetTourRosterRecordPointer(3);
  player.SaveRecord();
  // Reading another player in between moves the buffer off record 1, so the next read has to bring
  // back the saved pointer 3.
  player.GetRecord(2, true);
  ASSERT_TRUE(player.GetRecord(1, true));
  EXPECT_EQ(player.TourRosterRecordPointer(), 3);

  // Record 1 of this tournament points to golfer 2, while record 1 of tournament 42 now points to
  // 3, so a player kept from the wrong file would show.
  writeFile(folder / "X0043.K9G", concat({samplePlayer(2)}));
  player.TourOpenTournamentFile(43);
  ASSERT_TRUE(player.GetRecord(1, true));
  EXPECT_EQ(player.TourRosterRecordPointer(), 2);

  // A second context on the same folder has its own PlayerClass, so its saves reach the first one
  // only through the file.
  DataContext otherProgram{folder.path()};
  otherProgram.player().TourOpenTournamentFile(43);
  otherProgram.player().GetRecord(1, true);
  otherProgram.player().SetTourRosterRecordPointer(1);
  otherProgram.player().SaveRecord();
  otherProgram.player().SaveRecord(2, true);  // the file grows, so its stamp differs however coarse its clock
  const auto changed = std::chrono::steady_clock::now();
  bool seen = false;
  // The change may be noticed late, so the read is repeated every 50 ms for up to 1.5 seconds and
  // stops as soon as the new pointer appears. The steady clock keeps a change of system time from
  // altering the wait.
  while (!seen && std::chrono::steady_clock::now() - changed < std::chrono::milliseconds(1500)) {
    player.GetRecord(1, true);
    seen = player.TourRosterRecordPointer() == 1;
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace kr::model
