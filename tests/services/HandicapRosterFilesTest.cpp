// The handicap product's roster files: the size of each record table, the roster names found
// without regard to case, the upgrade of an old roster, and the bytes the suite does not
// interpret kept through a read and write.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "services/handicap/AV5DataFileFormat.h"
#include "services/handicap/HandicapRecords.h"
#include "platform/runtime/RecordFile.h"
#include "support/TempFolder.h"

namespace kr::services {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;
using platform::RecordBuffer;

TEST(HandicapRecords, EachTableFillsItsRecordWithoutGaps) {
  // The sizes fit together: 300 score entries of 49 bytes make the 14700 bytes of a score list.
  const std::pair<const platform::RecordLayout*, int> tables[] = {{&AVRosterHeaderRecord::layout(), 967},
                                                                  {&AVGolferRecord::layout(), 2804},
                                                                  {&AVScoreEntry::layout(), 49},
                                                                  {&AVScoreListRecord::layout(), 14700}};
  for (const auto& [layout, size] : tables) {
    EXPECT_EQ(layout->recordSize(), size) << layout->name();
    // The total alone would not show a gap that an overlap elsewhere makes up for.
    EXPECT_EQ(layout->checkContiguous(), "") << layout->name();
  }
}

// Record numbers start at 1. The ASSERT macros need a function returning void and leave only this
// helper, so the calling test runs on after a failure.
void writeRecord(const fs::path& file, long n, const RecordBuffer& record) {
  platform::RecordFile records;
  ASSERT_TRUE(records.open(file, static_cast<std::size_t>(record.layout().recordSize())));
  ASSERT_TRUE(records.write(n, record.bytes()));
}

// A record whose every byte is set, so that a byte lost or moved shows.
RecordBuffer patterned(const platform::RecordLayout& layout, int seed) {
  // Byte i is i * 7 + seed, cut to 8 bits: with seed 5, byte 40 is 285 - 256 = 29. As 7 is odd,
  // the values repeat only after 256 bytes, so a shift by less than that shows, and different
  // seeds keep records apart.
  RecordBuffer record(layout);
  for (std::size_t i = 0; i < record.bytes().size(); ++i) record.bytes()[i] = static_cast<std::uint8_t>(i * 7 + seed);
  return record;
}

TEST(AV5DataFileFormat, RosterNamesAndTheirFilesAreFoundWithoutRegardToCase) {
  TempFolder data;
  // Only the .av5 file makes a roster, in any case of its extension, and its spelling gives the
  // name. The three north files are therefore one roster, North, and West.av5x is none.
  for (const char* name : {"North.AV5", "north.AVG", "NORTH.avs", "South.av5", "notes.txt", "West.av5x"})
    data.write(name, "");
  std::vector<std::string> names = handicapRosterNames(data.path());
  // The order in which a directory is listed is not defined, so the names are sorted before
  // comparing.
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"North", "South"}));

  writeRecord(data / "north.AVG", 2, patterned(AVGolferRecord::layout(), 1));
  AV5DataFileFormat rosters(data.path());
  ASSERT_TRUE(rosters.OpenRosterFiles("NORTH"));
  // The length is counted in records. Writing only record 2 makes the file 2 * 2804 bytes long,
  // which gives 2.
  EXPECT_EQ(rosters.GolferFileLength(), 2);
  EXPECT_FALSE(rosters.OpenRosterFiles("East"));
  EXPECT_FALSE(rosters.OpenRosterFiles("../North"));
  // Trying to open a roster that does not exist must not create its files.
  EXPECT_FALSE(fs::exists(data / "East.avg"));
}

TEST(AV5DataFileFormat, TheUpgradeGivesNewIdentifiersAndLastNamePasswordsAndKeepsTheOtherBytes) {
  TempFolder data;
  RecordBuffer header = patterned(AVRosterHeaderRecord::layout(), 3);
  header.setInteger(AVRosterHeaderRecord::Version, 20050);
  writeRecord(data / "Club.av5", 1, header);
  RecordBuffer golfer = patterned(AVGolferRecord::layout(), 5);
  golfer.setText(AVGolferRecord::LastName, "Abercrombie-Fitch");
  // The fields to be upgraded get known old values after the pattern is laid down, so that the
  // change to 1 can be seen.
  golfer.setInteger(AVGolferRecord::OnInternet, 0);
  writeRecord(data / "Club.avg", 1, golfer);
  RecordBuffer unused = patterned(AVGolferRecord::layout(), 9);
  unused.setInteger(AVGolferRecord::InUse, 0);
  writeRecord(data / "Club.avg", 2, unused);

  AV5DataFileFormat rosters(data.path());
  ASSERT_TRUE(rosters.OpenRosterFiles("Club"));
  rosters.GetHeader();
  rosters.UpgradeRosterFiles();

  // A second object reads the files again, so the checks see what reached the disk and not what
  // the first object holds in memory.
  AV5DataFileFormat reread(data.path());
  ASSERT_TRUE(reread.OpenRosterFiles("club"));
  reread.GetHeader();
  const RecordBuffer& upgraded = reread.header();
  EXPECT_EQ(upgraded.integer(AVRosterHeaderRecord::Version), 20070);
  const std::string rosterGuid = upgraded.text(AVRosterHeaderRecord::RosterGUID);
  EXPECT_EQ(rosterGuid.find_first_not_of("0123456789abcdef"), std::string::npos) << rosterGuid;
  EXPECT_NE(rosterGuid, header.text(AVRosterHeaderRecord::RosterGUID));
  for (const platform::FieldDef& field : AVRosterHeaderRecord::layout().fields()) {
    if (field.name == "Version" || field.name == "RosterGUID") continue;
    // Compared as raw bytes, because the pattern in these fields need not be valid text or
    // numbers.
    EXPECT_TRUE(std::equal(upgraded.bytes().begin() + field.offset, upgraded.bytes().begin() + field.end(),
                           header.bytes().begin() + field.offset))
        << field.name;
  }
  // Holds the identifier of the golfer before, so that the second pass can show that the two
  // golfers did not get the same one.
  std::string guids;
  for (long n : {1L, 2L}) {
    reread.GetGolfer(n);
    const RecordBuffer& after = reread.golfer();
    const RecordBuffer& before = n == 1 ? golfer : unused;
    // Every record is upgraded, in use or not.
    EXPECT_EQ(after.integer(AVGolferRecord::OnInternet), 1);
    // The password is a byte copy of the start of the last name, as long as the password field.
    // This also holds for the unused record, whose name is only pattern.
    EXPECT_TRUE(std::equal(after.bytes().begin() + AVGolferRecord::WebPassword.offset,
                           after.bytes().begin() + AVGolferRecord::WebPassword.end(),
                           before.bytes().begin() + AVGolferRecord::LastName.offset));
    EXPECT_NE(after.text(AVGolferRecord::GolferGUID), before.text(AVGolferRecord::GolferGUID));
    EXPECT_NE(after.text(AVGolferRecord::GolferGUID), guids);
    guids = after.text(AVGolferRecord::GolferGUID);
    for (const platform::FieldDef& field : AVGolferRecord::layout().fields()) {
      if (field.name == "OnInternet" || field.name == "WebPassword" || field.name == "GolferGUID") continue;
      EXPECT_TRUE(std::equal(after.bytes().begin() + field.offset, after.bytes().begin() + field.end(),
                             before.bytes().begin() + field.offset))
          << field.name;
    }
  }
  reread.GetGolfer(1);
  // The password field holds 12 characters, so the 17 of "Abercrombie-Fitch" are cut after the
  // hyphen.
  EXPECT_EQ(reread.golfer().text(AVGolferRecord::WebPassword), "Abercrombie-");
}

TEST(AV5DataFileFormat, ScoreEntriesAreReadFromTheListOfTheirGolfer) {
  TempFolder data;
  // An empty header file is enough for the roster to be found and opened.
  data.write("Club.av5", "");
  RecordBuffer list = patterned(AVScoreListRecord::layout(), 11);
  writeRecord(data / "Club.avs", 2, list);
  AV5DataFileFormat rosters(data.path());
  ASSERT_TRUE(rosters.OpenRosterFiles("Club"));
  rosters.GetScoreList(2);
  // Entry k starts at byte (k - 1) * 49: entry 1 at 0, entry 2 at 49 and entry 300 at 14651,
  // ending exactly at 14700.
  for (int k : {1, 2, 300}) {
    const RecordBuffer entry = rosters.scoreEntry(k);
    EXPECT_TRUE(std::equal(entry.bytes().begin(), entry.bytes().end(), list.bytes().begin() + (k - 1) * 49)) << k;
  }
  // An entry number past the end gives a Gross of 0 instead of bytes from beyond the record.
  EXPECT_EQ(rosters.scoreEntry(301).byte(AVScoreEntry::Gross), 0);
}

}  // namespace
}  // namespace kr::services
