/*
 * Tests the layer that reads version-8 files before anything is converted: the record layouts, the
 * roster codes, the file reader and the search for tournaments. Fixture bytes are written to a
 * temporary folder, a Version8File opens them with a layout, and a RecordBuffer of the same layout
 * receives one record at a time, counted from 1. The fields are then read through the layout's own
 * names.
 */
#include <gtest/gtest.h>

#include "converter/Version8Fixtures.h"
#include "converter/version8/GolferRecord8.h"
#include "converter/version8/OldTournamentFiles.h"
#include "converter/version8/RosterCodes.h"
#include "converter/version8/RosterListRecord8.h"
#include "converter/version8/SetupRecord8.h"
#include "converter/version8/TeamRecord8.h"
#include "converter/version8/TournamentControlRecord8.h"
#include "converter/version8/TournamentPlayerRecord8.h"
#include "converter/version8/Version8File.h"

namespace kr::converter::version8 {
namespace {

using converter::testing::RawRecord;
using kr::testing::TempFolder;
namespace fs = std::filesystem;

TEST(Version8Records, EachLayoutFillsItsRecordWithoutGapOrOverlap) {
  const struct {
    const platform::RecordLayout& layout;
    int size;
  } cases[] = {{RosterListRecord8::layout(), 413},
               {GolferRecord8::layout(), 1283},
               {SetupRecord8::layout(), 461},
               {TournamentControlRecord8::layout(), 453},
               {TournamentPlayerRecord8::layout(), 2141},
               {TeamRecord8::layout(), 1076}};
  for (const auto& c : cases) {
    // Both checks are needed: a gap and an overlap of equal length would leave the total size
    // right, and a missing last field would leave no gap.
    EXPECT_EQ(c.layout.recordSize(), c.size) << c.layout.name();
    EXPECT_EQ(c.layout.checkContiguous(), "") << c.layout.name();
  }
}

// The codes run '0' for 1, 'A' to 'Z' for 2 to 27, '1' to '9' for 28 to 36, and then punctuation
// up to 59. Small letters, blanks and zero bytes give 0, which means no roster.
TEST(Version8Records, RosterCodesNameRostersOneTo59AndNothingElse) {
  const struct {
    char code;
    int roster;
  } cases[] = {{'0', 1},  {'A', 2}, {'Z', 27}, {'1', 28}, {'9', 36}, {'<', 37},
               {'.', 59}, {'a', 0}, {' ', 0},  {'\0', 0}, {'\\', 58}};
  for (const auto& c : cases) EXPECT_EQ(rosterOfCode(static_cast<std::uint8_t>(c.code)), c.roster) << c.code;
}

TEST(Version8Records, FieldsReadFromTheirOffsetsLittleEndian) {
  TempFolder folder;
  RawRecord golfer(converter::testing::kOldGolferSize, 0);
  // 12345 is 0x3039, so its low byte 39 comes first at offset 8. The Single 12.25 is 0x41440000,
  // so its two zero bytes come first at offset 40.
  for (auto [offset, byte] : {std::pair{8, 0x39}, {9, 0x30}, {40, 0x00}, {41, 0x00}, {42, 0x44}, {43, 0x41}})
    golfer.bytes.at(static_cast<std::size_t>(offset)) = static_cast<std::uint8_t>(byte);
  converter::testing::writeRecords(folder / "KRGOLFER.DAT", {golfer});

  const Version8File file(folder.path(), "krgolfer.dat", GolferRecord8::layout());  // found without regard to case
  platform::RecordBuffer record(GolferRecord8::layout());
  file.read(1, record);
  EXPECT_EQ(record.longValue(GolferRecord8::IDNumber), 12345);   // 39 30 00 00
  EXPECT_FLOAT_EQ(record.single(GolferRecord8::Index), 12.25F);  // 00 00 44 41
}

TEST(Version8Records, BytesPastTheEndReadAsZerosAndAMissingFileIsNotCreated) {
  TempFolder folder;
  RawRecord team = converter::testing::oldTeam(0.5F, 1, 'A', "cart");
  std::vector<std::uint8_t> bytes = converter::testing::joined({team, team});
  // Two full records of 1076 bytes and 100 bytes more; the part does not count as a whole record
  // but can still be read as record 3.
  bytes.resize(bytes.size() + 100, 0x7F);  // part of a third record
  model::testing::writeFile(folder / "X0001.KRT", bytes);

  const Version8File file(folder.path(), "X0001.KRT", TeamRecord8::layout());
  EXPECT_EQ(file.wholeRecords(), 2);
  platform::RecordBuffer record(TeamRecord8::layout());
  file.read(3, record);
  // Byte 99 is the last one in the file; everything from 100 on must be filled with zeros.
  EXPECT_EQ(record.bytes()[99], 0x7F);
  EXPECT_EQ(record.bytes()[100], 0);
  EXPECT_EQ(record.bytes()[1075], 0);
  // Record 4 lies wholly past the end. The buffer still holds the 0x7F bytes of record 3, so the
  // read has to overwrite them.
  file.read(4, record);
  EXPECT_TRUE(std::all_of(record.bytes().begin(), record.bytes().end(), [](std::uint8_t b) { return b == 0; }));

  const Version8File missing(folder.path(), "X0002.KRT", TeamRecord8::layout());
  EXPECT_EQ(missing.wholeRecords(), 0);
  // Reading from a missing file is allowed and gives zeros, so a caller need not test for the file
  // first.
  missing.read(1, record);
  EXPECT_EQ(record.bytes()[0], 0);
  EXPECT_FALSE(fs::exists(folder / "X0002.KRT"));
}

TEST(Version8Records, TournamentsAreListedByUpperCasedNameWithTheirNumberText) {
  TempFolder folder;
  // X0005.KRG has the wrong extension and Y0001.KRC the wrong first letter, so both are left out.
  // Names in small letters are sorted by their upper-cased form.
  for (const char* name : {"x0012.krc", "X0003.KRC", "X0007.krc", "X0005.KRG", "Y0001.KRC"}) folder.write(name, "");
  fs::create_directory(folder / "X0009.KRC");  // a folder is no tournament
  EXPECT_EQ(oldTournamentControlFiles(folder.path()),
            (std::vector<std::string>{"X0003.KRC", "X0007.KRC", "X0012.KRC"}));
  // The leading zeros stay, since the number is text taken from the file name.
  EXPECT_EQ(oldNumberText("X0012.KRC"), "0012");
}

}  // namespace
}  // namespace kr::converter::version8
