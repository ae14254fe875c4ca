/*
 * Runs ProgramClass against real files in a temporary folder, covering its two record files: the
 * single master record and the numbered roster list. Opening comes first, then a Get call fills
 * the object's record buffer, setters change only that buffer, and a Save call puts it on disk.
 * The tests either start from bytes laid out by hand and expect them back unchanged, or call
 * setters and compare the resulting file. Both directions fix the byte offsets, the space padding
 * and the stored form of flags, so a layout change in ProgramClass shows up here.
 */
#include "model/ProgramClass.h"

#include "model/DataContext.h"
#include "model/RawRecord.h"

#include <gtest/gtest.h>

namespace kr::model {
namespace {

using testing::RawRecord;
using testing::TempFolder;

// The offsets tile all 1042 bytes. Sort columns 1 to 3 sit at 66, 68 and 70, and their flags at
// 72, 74 and 76, with -1 for true and 0 for false. Caption n of a group starts at its base plus (n
// - 1) * 12, so the tenth tournament text is at 682 + 108 = 790 and ends where the next group
// begins, at 802.
RawRecord originalMasterRecord() {
  RawRecord r(1042);
  r.pattern(0, 4);
  r.i16(4, -1);
  r.text(6, 60, "Members by name");
  r.i16(66, 3).i16(68, 1).i16(70, 7);
  r.i16(72, -1).i16(74, 0).i16(76, -1);
  // None of the getters used here returns these 540 bytes, so only the final byte comparison would
  // reveal that a save had blanked them.
  r.pattern(78, 540);
  r.i32(618, 42);
  r.text(622, 60, "Sheet view");
  r.text(682, 12, "Caddie");
  r.text(682 + 9 * 12, 12, "Tenth");
  r.text(802, 12, "Locker");
  r.text(922, 12, "Joined");
  r.text(922 + 4 * 12, 12, "Fifth date");
  r.text(982, 12, "Balance");
  return r;
}

// A 413-byte roster record. The three address lines start at 107, 137 and 167, 30 bytes apart, and
// the reserved tail from 243 runs to the end.
RawRecord originalRosterRecord(std::string_view club, bool active, std::string_view guid) {
  RawRecord r(413);
  r.i16(0, active ? -1 : 0);
  r.pattern(2, 60);
  r.pattern(62, 5);
  r.text(67, 40, club);
  r.text(107, 30, "1 Fairway Road");
  r.text(137, 30, "");
  r.text(167, 30, "Greenville");
  r.text(197, 12, "555-0101");
  // Without an identifier the marker keeps the record's space fill, which reads as 0x2020 = 8224.
  // GUIDAssigned must still answer false for it, so a plain non-zero test would not do.
  if (!guid.empty()) r.i16(209, 11111);
  r.text(211, 32, guid);
  r.pattern(243, 170);
  return r;
}

TEST(ProgramClassTest, MasterRecordWrittenByTheOriginalReadsAndWritesBackByteForByte) {
  TempFolder folder;
  const RawRecord original = originalMasterRecord();
  testing::writeFile(folder / "krmaster.k9d", original.bytes);  // found without regard to case

  DataContext context(folder.path());
  ProgramClass& program = context.program();
  ASSERT_TRUE(program.OpenMasterFile());
  program.GetMasterRecord();
  EXPECT_EQ(program.ActiveRoster(), -1);
  EXPECT_EQ(program.LastRosterViewLoaded(), "Members by name");
  EXPECT_EQ(program.RosterColumnSorted(1), 3);
  EXPECT_EQ(program.RosterColumnSorted(3), 7);
  EXPECT_TRUE(program.RosterColumnSortedHow(1));
  EXPECT_FALSE(program.RosterColumnSortedHow(2));
  EXPECT_TRUE(program.RosterColumnSortedHow(3));
  EXPECT_EQ(program.ActiveTournament(), 42);
  EXPECT_EQ(program.LastTournamentViewLoaded(), "Sheet view");
  EXPECT_EQ(program.MiscTourTextFieldName(1), "Caddie");
  EXPECT_EQ(program.MiscTourTextFieldName(10), "Tenth");
  EXPECT_EQ(program.MiscTextFieldName(1), "Locker");
  EXPECT_EQ(program.MiscDateFieldName(1), "Joined");
  EXPECT_EQ(program.MiscDateFieldName(5), "Fifth date");
  EXPECT_EQ(program.MiscCurrFieldName(1), "Balance");
  EXPECT_EQ(program.MiscCurrFieldName(2), "");

  // Saved with no setter called, so a difference in the file can only come from how the record is
  // decoded and encoded.
  program.SaveMasterRecord();
  program.CloseMasterFile();
  EXPECT_EQ(testing::readFile(folder / "krmaster.k9d"), original.bytes);
}

// Starts from a missing file, so the expected bytes show what a new master record holds besides
// the fields set here.
TEST(ProgramClassTest, MasterSettersStoreEachFieldAtItsPlace) {
  TempFolder folder;
  DataContext context(folder.path());
  ProgramClass& program = context.program();
  ASSERT_TRUE(program.OpenMasterFile());
  program.GetMasterRecord();
  program.SetActiveRoster(-1);
  program.SetLastRosterViewLoaded("..Default View..");
  program.SetRosterColumnSorted(2, 5);
  program.SetRosterColumnSortedHow(2, true);
  program.SetActiveTournament(123456);
  program.SetMiscCurrFieldName(5, "A caption longer than twelve");
  program.SaveMasterRecord();
  program.CloseMasterFile();

  const std::vector<std::uint8_t> bytes = testing::readFile(folder / "KRMASTER.K9D");
  RawRecord expected(1042);
  // Numbers that were never set are stored as binary 0, while untouched text and reserved bytes
  // stay spaces. Column 2 lands at 68 and its flag at 74 as -1. Caption 5 starts at 982 + 48 =
  // 1030 and keeps its first 12 characters, filling the record exactly to its end.
  expected.i16(4, -1).text(6, 60, "..Default View..").i16(66, 0).i16(68, 5).i16(70, 0);
  expected.i16(72, 0).i16(74, -1).i16(76, 0).i32(618, 123456).text(982 + 4 * 12, 12, "A caption lo");
  EXPECT_EQ(bytes, expected.bytes);
}

// With no stored record the numbers must read as 0, not as the 8224 that two blank bytes would
// give.
TEST(ProgramClassTest, EmptyMasterFileReadsNoActiveRosterOrTournamentAndEmptyTexts) {
  TempFolder folder;
  DataContext context(folder.path());
  ProgramClass& program = context.program();
  ASSERT_TRUE(program.OpenMasterFile());
  program.GetMasterRecord();
  EXPECT_EQ(program.ActiveRoster(), 0);
  EXPECT_EQ(program.ActiveTournament(), 0);
  EXPECT_EQ(program.LastRosterViewLoaded(), "");
  EXPECT_EQ(program.MiscTextFieldName(3), "");
}

TEST(ProgramClassTest, OpeningTheMasterFileAgainWritesTheBufferFirst) {
  TempFolder folder;
  DataContext context(folder.path());
  ProgramClass& program = context.program();
  ASSERT_TRUE(program.OpenMasterFile());
  program.GetMasterRecord();
  program.SetActiveTournament(7);
  // No save was called, so the 7 can reach the disk only through this second open. The buffer is
  // then set to 0 so that the following read proves the value came from the file.
  ASSERT_TRUE(program.OpenMasterFile());
  program.SetActiveTournament(0);
  program.GetMasterRecord();
  EXPECT_EQ(program.ActiveTournament(), 7);

  program.SetActiveTournament(9);
  program.CloseMasterFile();  // does not write
  // The file is closed at this point, so this open must not write the buffer. If it did, the 9
  // would replace the stored 7.
  ASSERT_TRUE(program.OpenMasterFile());
  program.GetMasterRecord();
  EXPECT_EQ(program.ActiveTournament(), 7);
}

TEST(ProgramClassTest, OpenMasterFileFailsWhenTheDataFolderIsUnusable) {
  TempFolder folder;
  DataContext context(folder.path());
  std::filesystem::create_directory(folder / "KRMASTER.K9D");  // a folder where the file should be
  EXPECT_FALSE(context.program().OpenMasterFile());
}

// Two records back to back make 826 bytes, which the list length must report as 826 / 413 = 2.
// Record numbers start at 1.
TEST(ProgramClassTest, RosterRecordsWrittenByTheOriginalReadAndWriteBackByteForByte) {
  TempFolder folder;
  const RawRecord first = originalRosterRecord("Pine Valley Club", true, "0123456789ABCDEF0123456789ABCDEF");
  const RawRecord second = originalRosterRecord("Old Roster", false, "");
  std::vector<std::uint8_t> file = first.bytes;
  file.insert(file.end(), second.bytes.begin(), second.bytes.end());
  testing::writeFile(folder / "KRROSTER.K9D", file);

  DataContext context(folder.path());
  ProgramClass& program = context.program();
  program.OpenRosterListFile();
  ASSERT_EQ(program.RosterListFileLength(), 2);
  program.GetRosterRecord(1);
  EXPECT_TRUE(program.IsRosterActive());
  EXPECT_EQ(program.ClubName(), "Pine Valley Club");
  EXPECT_EQ(program.ClubAddress(1), "1 Fairway Road");
  EXPECT_EQ(program.ClubAddress(2), "");
  EXPECT_EQ(program.ClubAddress(3), "Greenville");
  EXPECT_EQ(program.ClubPhone(), "555-0101");
  EXPECT_TRUE(program.GUIDAssigned());
  EXPECT_EQ(program.GUID(), "0123456789ABCDEF0123456789ABCDEF");
  program.SaveRosterRecord(1);
  program.GetRosterRecord(2);
  EXPECT_FALSE(program.IsRosterActive());
  EXPECT_FALSE(program.GUIDAssigned());
  // An unassigned identifier comes back at its full width of 32 spaces, unlike the club texts,
  // which are trimmed. Code that checks for an empty string would not recognise it.
  EXPECT_EQ(program.GUID(), std::string(32, ' '));
  program.SaveRosterRecord(2);
  program.CloseRosterListFile();
  EXPECT_EQ(testing::readFile(folder / "KRROSTER.K9D"), file);
}

// Saving at length + 1 extends the list by one record. Deleting clears the active flag but leaves
// the name and the list length, so the numbers of later records do not shift.
TEST(ProgramClassTest, RosterListGrowsByAppendingAndDeletingKeepsTheRecord) {
  TempFolder folder;
  DataContext context(folder.path());
  ProgramClass& program = context.program();
  program.OpenRosterListFile();
  EXPECT_EQ(program.RosterListFileLength(), 0);
  for (const char* name : {"One", "Two", "Three"}) {
    // Clears what the previous pass left in the shared buffer before the next roster is filled in.
    program.blankRosterRecord();
    program.SetIsRosterActive(true);
    program.SetClubName(name);
    program.SaveRosterRecord(program.RosterListFileLength() + 1);
  }
  EXPECT_EQ(program.RosterListFileLength(), 3);

  program.DeleteRosterRecord(2);
  program.GetRosterRecord(2);
  EXPECT_FALSE(program.IsRosterActive());
  EXPECT_EQ(program.ClubName(), "Two");
  EXPECT_EQ(program.RosterListFileLength(), 3);
}

TEST(ProgramClassTest, ReadingOutsideTheRosterListKeepsTheBuffer) {
  TempFolder folder;
  DataContext context(folder.path());
  ProgramClass& program = context.program();
  program.OpenRosterListFile();
  program.SetClubName("Kept");
  program.SaveRosterRecord(1);
  program.SetClubName("In memory");
  // With one record stored, 2 is the first number past the end. A refused read must leave unsaved
  // changes in the buffer alone.
  for (long n : {0L, -3L, 2L}) {
    program.GetRosterRecord(n);
    EXPECT_EQ(program.ClubName(), "In memory") << n;
  }
}

// No file is opened: setters and getters work on the buffer alone. Long values are cut from the
// right, for example 45 characters to the 40 of the club name, and surrounding spaces are dropped
// on reading.
TEST(ProgramClassTest, RosterTextsAreCutToTheirFieldsAndTrimmedWhenRead) {
  TempFolder folder;
  DataContext context(folder.path());
  ProgramClass& program = context.program();
  program.SetClubName(std::string(45, 'x'));
  EXPECT_EQ(program.ClubName(), std::string(40, 'x'));
  program.SetClubAddress(3, "  Suite 4  ");
  EXPECT_EQ(program.ClubAddress(3), "Suite 4");
  program.SetClubPhone("0123456789ABCDEF");
  EXPECT_EQ(program.ClubPhone(), "0123456789AB");
  program.SetGUID(std::string(40, 'F'));
  EXPECT_EQ(program.GUID(), std::string(32, 'F'));
}

// Passing false does nothing, so a caller cannot use this setter to remove the marker; blanking
// the whole roster record does that.
TEST(ProgramClassTest, IdentifierMarkerIsOnlyEverSet) {
  TempFolder folder;
  DataContext context(folder.path());
  ProgramClass& program = context.program();
  EXPECT_FALSE(program.GUIDAssigned());
  program.SetGUIDAssigned(true);
  program.SetGUIDAssigned(false);
  EXPECT_TRUE(program.GUIDAssigned());
}

TEST(ProgramClassTest, NewRosterInheritsNoIdentifierFromTheRosterReadBefore) {
  TempFolder folder;
  testing::writeFile(folder / "KRROSTER.K9D",
                     originalRosterRecord("Deleted Club", false, "FEDCBA9876543210FEDCBA9876543210").bytes);
  DataContext context(folder.path());
  ProgramClass& program = context.program();
  program.OpenRosterListFile();
  program.GetRosterRecord(1);  // the free slot a new roster takes
  // The read above put the old club's identifier and marker into the buffer. Without this step
  // they would be saved under the new club, since the setters below touch only the flag and the
  // name.
  program.blankRosterRecord();
  program.SetIsRosterActive(true);
  program.SetClubName("New Club");
  program.SaveRosterRecord(1);

  program.GetRosterRecord(1);
  EXPECT_EQ(program.ClubName(), "New Club");
  EXPECT_EQ(program.ClubAddress(1), "");
  EXPECT_FALSE(program.GUIDAssigned());
  EXPECT_EQ(program.GUID(), std::string(32, ' '));
}

}  // namespace
}  // namespace kr::model
