/*
 * Checks the file helpers against real files in a temporary folder, apart from the path splitting,
 * which works on text alone. Failures come back as false or 0 instead of exceptions, and removing
 * a missing file is ignored. FileExists can also show a message, which a scripted prompter
 * collects for the test.
 */
#include "shared/FileRoutines.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::shared {
namespace {

using testing::TempFolder;

// One path with the three parts expected from it; the folder keeps its closing backslash.
struct PathCase {
  const char* path;
  const char* folder;
  const char* name;
  const char* base;
};

TEST(FileRoutines, SplitsWindowsPaths) {
  // The last backslash ends the folder and the last dot ends the base name, so the dot in
  // My.Folder does not count. A path without a backslash comes back whole as its own folder.
  const PathCase cases[] = {
      {"C:\\KR\\krdata\\KRGOLFER.K9D", "C:\\KR\\krdata\\", "KRGOLFER.K9D", "KRGOLFER"},
      {"C:\\KR\\krdata\\", "C:\\KR\\krdata\\", "", ""},
      {"KRGOLFER.K9D", "KRGOLFER.K9D", "KRGOLFER.K9D", "KRGOLFER"},
      {"C:\\My.Folder\\readme", "C:\\My.Folder\\", "readme", "readme"},
      {"C:\\a\\archive.tar.gz", "C:\\a\\", "archive.tar.gz", "archive.tar"},
      {"", "", "", ""},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(GetFilePath(c.path), c.folder);
    EXPECT_EQ(GetFileName(c.path), c.name);
    EXPECT_EQ(GetFileBaseName(c.path), c.base);
  }
}

TEST(FileRoutines, FileExistsFindsFilesAndPatternsAndWarnsOnRequest) {
  TempFolder folder;
  folder.write("X0001.K9G", "data");
  std::filesystem::create_directory(folder / "sub");
  platform::ScriptedPrompter prompts;
  // While the scope lives, messages from FileExists land in prompts, where they can be counted.
  platform::ScriptedPrompter::Scope scope(prompts);

  EXPECT_TRUE(FileExists(folder / "X0001.K9G", 1));
  // Patterns ignore case, as on Windows: x*.k9g finds X0001.K9G.
  EXPECT_TRUE(FileExists(folder / "x*.k9g"));
  EXPECT_TRUE(FileExists(folder / "X000?.K9G"));
  // A folder does not count as a file, even when the name fits exactly.
  EXPECT_FALSE(FileExists(folder / "sub"));
  EXPECT_FALSE(FileExists(folder / "Y*.K9G"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_TRUE(prompts.messages.empty());

  EXPECT_FALSE(FileExists(folder / "missing.dat", 1));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            "Important program file is missing!  You must re-install software to be able to run this program "
            "correctly.");
  EXPECT_EQ(prompts.messages[0].title, "Notice");
  EXPECT_EQ(prompts.messages[0].icon, platform::MessageIcon::Critical);
}

TEST(FileRoutines, CopyRenameLengthAndFolderRemoval) {
  TempFolder folder;
  // The length 6 is given because the text holds a zero byte; without it the string would end
  // after the first letter.
  const std::string bytes("a\0b\r\nc", 6);
  const auto source = folder.write("source.bin", bytes);
  // The old content is longer than the new, so a copy that did not cut the target would leave a
  // tail behind.
  folder.write("target.bin", "much longer old content");

  EXPECT_TRUE(CopyFile(source, folder / "target.bin"));
  EXPECT_EQ(TempFolder::read(folder / "target.bin"), bytes);
  EXPECT_TRUE(CopyFileBinary(source, folder / "binary.bin"));
  EXPECT_EQ(TempFolder::read(folder / "binary.bin"), bytes);
  EXPECT_FALSE(CopyFile(folder / "missing", folder / "x"));
  EXPECT_FALSE(CopyFileBinary(folder / "missing", folder / "x"));

  EXPECT_EQ(FileLength(source), 6u);
  // A missing file has length 0, the same answer as an empty one.
  EXPECT_EQ(FileLength(folder / "missing"), 0u);

  EXPECT_TRUE(RenameFile(folder / "binary.bin", folder / "renamed.bin"));
  EXPECT_FALSE(std::filesystem::exists(folder / "binary.bin"));
  EXPECT_FALSE(RenameFile(folder / "binary.bin", folder / "again.bin"));

  std::filesystem::create_directory(folder / "empty");
  std::filesystem::create_directory(folder / "full");
  folder.write("full/file", "x");
  EXPECT_TRUE(RemoveDirectory(folder / "empty"));
  EXPECT_FALSE(RemoveDirectory(folder / "full"));
  EXPECT_FALSE(RemoveDirectory(folder / "missing"));
}

TEST(FileRoutines, RemoveFileWithModeOneNeverDeletesMoreThanOneFile) {
  TempFolder folder;
  folder.write("a.txt", "1");
  folder.write("ab.txt", "2");
  folder.write("ac.txt", "3");

  // The pattern fits all three files, but mode 1 removes just a.txt; without the mode, the next
  // pattern removes both files it fits.
  RemoveFile(folder / "a*.txt", 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "a.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ab.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ac.txt"));

  RemoveFile(folder / "a?.txt");
  EXPECT_FALSE(std::filesystem::exists(folder / "ab.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder / "ac.txt"));

  RemoveFile(folder / "missing.txt");  // ignored
}

TEST(FileRoutines, FileIsLockedOnlyWhileAnotherHolderHasTheLock) {
  TempFolder folder;
  const auto path = folder / "KRMASTER.K9D";
  // The check itself creates the file when it is missing, so asking has a side effect on the
  // folder.
  EXPECT_FALSE(FileIsLocked(path));
  EXPECT_TRUE(std::filesystem::exists(path));  // created empty

  const int holder = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(holder, 0);
  // An flock lock belongs to the open file, not to the process, so a second open of the same path
  // in this process meets it. Closing the descriptor releases it.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  EXPECT_TRUE(FileIsLocked(path));
  ::close(holder);
  EXPECT_FALSE(FileIsLocked(path));
}

}  // namespace
}  // namespace kr::shared
