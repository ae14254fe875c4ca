/*
 * Checks a small file of font names kept as one fixed-length record. GetMasterRecord loads the
 * record, or creates an empty file if there is none, and has to come before entries are read or
 * set. SetFontType changes the copy in memory, which reaches the disk through SaveMasterRecord or
 * a further GetMasterRecord.
 */
#include "shared/AllProgramsClass.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::shared {
namespace {

using kr::testing::TempFolder;

TEST(AllProgramsClass, TheLayoutIsNineEntriesOfSixtyCharacters) {
  EXPECT_EQ(AllProgramsClass::layout().checkContiguous(), "");
  EXPECT_EQ(AllProgramsClass::layout().recordSize(), 540);
}

TEST(AllProgramsClass, AMissingFileIsCreatedEmptyWithBlankEntries) {
  const TempFolder folder;
  AllProgramsClass record(folder.path());
  EXPECT_TRUE(record.GetMasterRecord());
  EXPECT_TRUE(std::filesystem::exists(folder / "allprograms.dat"));
  EXPECT_EQ(std::filesystem::file_size(folder / "allprograms.dat"), 0u);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(record.FontType(i), "") << i;
}

TEST(AllProgramsClass, ReadsEntriesTrimmedAndAFolderItCannotWriteFails) {
  const TempFolder folder;
  std::string bytes(540, ' ');
  bytes.replace(0, 5, "Arial");
  // Entry n starts at byte (n - 1) x 60, so entry 2 is at 60 and entry 9 at 480. The single byte
  // E9 in the file comes back as a UTF-8 "é".
  bytes.replace(60, 13, "Internal Font");
  bytes.replace(480, 6, "Caf\xE9 X");
  folder.write("ALLPROGRAMS.DAT", bytes);
  AllProgramsClass record(folder.path());
  ASSERT_TRUE(record.GetMasterRecord());
  EXPECT_EQ(record.FontType(1), "Arial");
  EXPECT_EQ(record.FontType(2), "Internal Font");
  EXPECT_EQ(record.FontType(9), "Café X");
  // Numbers outside 1 to 9 give an empty text, not an error.
  EXPECT_EQ(record.FontType(0), "");
  EXPECT_EQ(record.FontType(10), "");

  AllProgramsClass nowhere(folder / "missing-folder");
  EXPECT_FALSE(nowhere.GetMasterRecord());
}

TEST(AllProgramsClass, SettingAnEntryCutsItAndWritesNothingUntilSaved) {
  const TempFolder folder;
  AllProgramsClass record(folder.path());
  ASSERT_TRUE(record.GetMasterRecord());
  const std::string longName(70, 'N');
  record.SetFontType(3, longName);
  record.SetFontType(1, "Verdana");
  EXPECT_EQ(record.FontType(3), longName.substr(0, 60));
  EXPECT_EQ(std::filesystem::file_size(folder / "allprograms.dat"), 0u);

  record.SaveMasterRecord();
  const std::string saved = TempFolder::read(folder / "allprograms.dat");
  ASSERT_EQ(saved.size(), 540u);
  // A short name is padded with blanks to 60 characters: 7 letters and 53 blanks.
  EXPECT_EQ(saved.substr(0, 60), "Verdana" + std::string(53, ' '));
  EXPECT_EQ(saved.substr(120, 60), longName.substr(0, 60));
  AllProgramsClass again(folder.path());
  ASSERT_TRUE(again.GetMasterRecord());
  EXPECT_EQ(again.FontType(1), "Verdana");
}

TEST(AllProgramsClass, ASecondReadWritesTheRecordInMemoryFirst) {
  const TempFolder folder;
  AllProgramsClass record(folder.path());
  ASSERT_TRUE(record.GetMasterRecord());
  record.SetFontType(2, "Tahoma");
  // Unsaved changes survive because the record is written before it is read again; the file grows
  // from 0 to 540 bytes.
  ASSERT_TRUE(record.GetMasterRecord());
  EXPECT_EQ(record.FontType(2), "Tahoma");
  EXPECT_EQ(std::filesystem::file_size(folder / "allprograms.dat"), 540u);
}

}  // namespace
}  // namespace kr::shared
