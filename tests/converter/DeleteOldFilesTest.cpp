/*
 * Checks that DeleteOldFiles moves old data files out of the home and data folders into a
 * "version8-" folder inside the data folder, without deleting them. Each test creates files in a
 * temporary folder, makes the call with a fixed time stamp so that the folder name is known, and
 * compares what is left and what was moved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "converter/DeleteOldFiles.h"
#include "support/TempFolder.h"

namespace kr::converter {
namespace {

namespace fs = std::filesystem;

// A directory iterator promises no order, so the names are sorted. The order is by character code,
// with capitals before small letters, and the expected lists must follow it. Subfolders are listed
// too.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class DeleteOldFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(data_); }
  fs::path home() const { return home_.path(); }

  // Must stay declared before data_, whose initialiser calls home_.path().
  kr::testing::TempFolder home_;
  fs::path data_ = home_.path() / "krdata";
};

TEST_F(DeleteOldFilesTest, OldFilesMoveAsideWithoutRegardToCaseAndCurrentFilesStay) {
  // Every file contains its own name, so reading one after the move shows whether the content came
  // along.
  for (const char* name : {"KRROSTER.DAT", "x0002.krg", "X0003.KRC", "krgolfer.inx", "KRSETUP.DAT", "X0001.K9C",
                           "KRMASTER.K9D", "KR9Converted.K9D", "kr7to8.dat"})
    std::ofstream(data_ / name) << name;
  std::ofstream(home() / "kr8notes.txt") << "old";
  std::ofstream(home() / "KRDATA.BAK") << "old";
  // A folder with an old-looking name stays where it is with its content, while the file
  // KRDATA.BAK beside it moves.
  fs::create_directory(home() / "krdata.old");
  std::ofstream(home() / "krdata.old" / "keep.txt") << "keep";
  std::ofstream(home() / "kr8to9.exe") << "the converter itself";  // matches "kr8*.*"

  // The third argument is the path of the running converter, which is left in place although it
  // matches a pattern.
  const OldFilesAside moved = DeleteOldFiles(home(), data_, home() / "kr8to9.exe", "20261217083000");
  const fs::path& aside = moved.folder;
  EXPECT_TRUE(moved.notMoved.empty());

  EXPECT_EQ(aside, data_ / "version8-20261217083000");
  EXPECT_EQ(namesIn(aside), (std::vector<std::string>{"KRDATA.BAK", "KRROSTER.DAT", "KRSETUP.DAT", "X0003.KRC",
                                                      "kr7to8.dat", "kr8notes.txt", "krgolfer.inx", "x0002.krg"}));
  EXPECT_EQ(namesIn(data_),
            (std::vector<std::string>{"KR9Converted.K9D", "KRMASTER.K9D", "X0001.K9C", "version8-20261217083000"}));
  EXPECT_EQ(kr::testing::TempFolder::read(aside / "X0003.KRC"), "X0003.KRC");  // moved whole
  EXPECT_TRUE(fs::exists(home() / "krdata.old" / "keep.txt"));
  EXPECT_TRUE(fs::exists(home() / "kr8to9.exe"));
}

TEST_F(DeleteOldFilesTest, NothingToMoveMakesNoFolderAndANameTakenGetsANumber) {
  DeleteOldFiles(home(), data_, {}, "20261217083000");
  EXPECT_EQ(namesIn(data_), std::vector<std::string>{});

  std::ofstream(data_ / "krgolfer.dat") << "second";
  std::ofstream(data_ / "x.kr1") << "x";
  // The target folder already exists with a file of the same name. The earlier file must keep its
  // content, and the newcomer becomes "krgolfer (2).dat".
  fs::create_directory(data_ / "version8-20261217083000");
  std::ofstream(data_ / "version8-20261217083000" / "krgolfer.dat") << "first";
  const fs::path aside = DeleteOldFiles(home(), data_, {}, "20261217083000").folder;
  EXPECT_EQ(kr::testing::TempFolder::read(aside / "krgolfer.dat"), "first");
  EXPECT_EQ(kr::testing::TempFolder::read(aside / "krgolfer (2).dat"), "second");
  EXPECT_TRUE(fs::exists(aside / "x.kr1"));
}

TEST_F(DeleteOldFilesTest, AFileThatCannotBeMovedIsNamedWithTheReason) {
  std::ofstream(data_ / "krroster.dat") << "old";
  // A plain file under the folder's name keeps the folder from being made, so the move fails and
  // the old file must stay where it was.
  std::ofstream(data_ / "version8-20261217083000") << "a file where the folder belongs";
  const OldFilesAside moved = DeleteOldFiles(home(), data_, {}, "20261217083000");
  ASSERT_EQ(moved.notMoved.size(), 1u);
  EXPECT_EQ(moved.notMoved[0].file, data_ / "krroster.dat");
  EXPECT_FALSE(moved.notMoved[0].reason.empty());
  EXPECT_TRUE(fs::exists(data_ / "krroster.dat"));
}

}  // namespace
}  // namespace kr::converter
