/*
 * Checks that a file is replaced whole or not at all, through the one-call writeFileAtomically and
 * through AtomicFileWriter, which takes pieces and needs a commit. Each scenario works in a fresh
 * temporary folder and looks at the target afterwards; most also count the folder's entries, since
 * a leftover temporary would show up as an extra one. Permissions are checked apart, because a
 * replacement is a new file that does not inherit them by itself.
 */
#include "platform/runtime/AtomicFile.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::platform {
namespace {

using testing::TempFolder;

// After each write the folder holds the target and nothing else: no temporary is left behind.
TEST(AtomicFile, WritesNewAndReplacesWholeOrLeavesTheOldFileWhole) {
  struct Case {
    const char* what;
    const char* before;  // nullptr: no file yet
    const char* target;  // relative to the folder
    std::string_view bytes;
    bool written;
    const char* after;  // nullptr: still no file
  };
  // The explicit length keeps the zero byte; without it the string would end after "a". The table
  // holds a view of this string, so it must outlive the cases.
  const std::string binary("a\0b\r\n", 5);
  const Case cases[] = {
      {"new file", nullptr, "new.txt", "hello", true, "hello"},
      {"empty new file", nullptr, "empty.txt", "", true, ""},
      {"replace longer", "old content that is long", "file.txt", "short", true, "short"},
      {"replace shorter", "old", "file.txt", "a longer new content", true, "a longer new content"},
      {"binary bytes", "x", "file.bin", binary, true, binary.c_str()},
      {"missing folder", nullptr, "no/such/folder/file.txt", "lost", false, nullptr},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const auto target = folder / c.target;
    if (c.before) folder.write(c.target, c.before);
    EXPECT_EQ(writeFileAtomically(target, c.bytes), c.written) << c.what;
    if (c.after) {
      // A written file is compared with bytes, not after: for the binary row, after is a C string
      // that stops at the zero byte.
      EXPECT_EQ(TempFolder::read(target), c.written ? std::string(c.bytes) : std::string(c.after)) << c.what;
    } else {
      EXPECT_FALSE(std::filesystem::exists(target)) << c.what;
    }
    long entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
    // The missing-folder row expects 0 entries, which also proves that the writer does not create
    // the target's parent folders.
    EXPECT_EQ(entries, c.after || c.before ? 1 : 0) << c.what;
  }
}

TEST(AtomicFile, AFailedRenameLeavesTheOldFileWholeAndNoTemporary) {
  TempFolder folder;
  // A folder in the target's place cannot be replaced by a file.
  std::filesystem::create_directories(folder / "taken" / "inside");
  folder.write("taken/inside/keep.txt", "kept");
  EXPECT_FALSE(writeFileAtomically(folder / "taken", "new"));
  EXPECT_EQ(TempFolder::read(folder / "taken" / "inside" / "keep.txt"), "kept");
  long entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
  // The count is not recursive, so the one entry is "taken" itself.
  EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, AReplacedFileKeepsItsPermissions) {
  TempFolder folder;
  const auto target = folder.write("settings.xml", "old");
  // Owner-only differs from the usual default for new files (0644 under a umask of 022), so a
  // writer that forgot to carry the old mode over would be noticed.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_TRUE(writeFileAtomically(target, "new"));
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(TempFolder::read(target), "new");
}

TEST(AtomicFile, AnOwnerOnlyFileIsReadableByItsOwnerAloneWhetherNewOrReplaced) {
  namespace fs = std::filesystem;
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  TempFolder folder;
  const auto replaced = folder.write("replaced.ply", "old");
  // The old file starts out readable by group and others. With the third argument true that mode
  // must be narrowed, not kept as in the test above.
  fs::permissions(replaced, ownerOnly | fs::perms::group_read | fs::perms::others_read);
  for (const fs::path& target : {folder / "new.ply", replaced}) {
    ASSERT_TRUE(writeFileAtomically(target, "password", true)) << target;
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, ownerOnly) << target;
    EXPECT_EQ(TempFolder::read(target), "password") << target;
  }
}

// A download arrives in pieces: the target changes only on commit, and an abandoned or failed
// write leaves the old file whole with no temporary beside it.
TEST(AtomicFile, PiecesReachTheTargetOnlyOnCommit) {
  for (const bool committed : {true, false}) {
    TempFolder folder;
    const auto target = folder.write("catalogue.xml", "old");
    {
      // The inner block ends the writer's life before the checks. In the second round it is
      // destroyed without a commit, which must discard the pieces and their temporary.
      AtomicFileWriter writer(target);
      ASSERT_TRUE(writer.write("first "));
      EXPECT_EQ(TempFolder::read(target), "old");
      ASSERT_TRUE(writer.write("second"));
      if (committed) EXPECT_TRUE(writer.commit());
    }
    EXPECT_EQ(TempFolder::read(target), committed ? "first second" : "old") << committed;
    long entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1) << committed;
  }
  TempFolder folder;
  // With no folder to write in, the writer is already bad after construction, and later calls must
  // report failure rather than throw or crash.
  AtomicFileWriter nowhere(folder / "no" / "folder" / "file.txt");
  EXPECT_FALSE(nowhere.good());
  EXPECT_FALSE(nowhere.write("lost"));
  EXPECT_FALSE(nowhere.commit());
}

}  // namespace
}  // namespace kr::platform
