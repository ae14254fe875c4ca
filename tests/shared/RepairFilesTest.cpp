#include "shared/RepairFiles.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using kr::shared::RepairFiles;

class RepairFilesTest : public ::testing::Test {
 protected:
  void TearDown() override { RepairFiles::RepairNOTNeeded("KR", folder); }

  fs::path readOnlyFile(const std::string& name) {
    const fs::path file = folder / name;
    std::ofstream(file) << "data";
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    return file;
  }
  static bool writable(const fs::path& file) {
    return (fs::status(file).permissions() & fs::perms::owner_write) != fs::perms::none;
  }
  // A marker left by a run that ended without closing its files.
  void leaveCrashMarker() { std::ofstream(RepairFiles::markerPath("KR", folder)); }

  kr::testing::TempFolder temp;
  const fs::path folder = temp.path();
};

TEST_F(RepairFilesTest, CleanStartLaysTheMarker) {
  const fs::path file = readOnlyFile("KRGOLFER.K9D");
  EXPECT_FALSE(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder));
  EXPECT_TRUE(fs::exists(folder / "KRrepair.dat"));
  EXPECT_FALSE(writable(file));
}

TEST_F(RepairFilesTest, MarkerLeftBehindRepairsTheFolder) {
  const fs::path file = readOnlyFile("KRGOLFER.K9D");
  const fs::path hidden = readOnlyFile(".hidden");
  leaveCrashMarker();
  std::vector<fs::path> shown;
  EXPECT_TRUE(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder, [&](const fs::path& p) { shown.push_back(p); }));
  EXPECT_TRUE(writable(file));
  EXPECT_FALSE(writable(hidden));
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<fs::path>{file, RepairFiles::markerPath("KR", folder)}));
  // The repairing run holds the marker until it ends normally; the next run starts clean.
  EXPECT_TRUE(fs::exists(RepairFiles::markerPath("KR", folder)));
  RepairFiles::RepairNOTNeeded("KR", folder);
  EXPECT_FALSE(fs::exists(RepairFiles::markerPath("KR", folder)));
  EXPECT_FALSE(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder));
}

TEST_F(RepairFilesTest, CrashOfTheRunAfterARepairIsFound) {
  leaveCrashMarker();
  // A child stands in for the run that repairs and then crashes without ending normally.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder) ? 0 : 1);
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  const fs::path file = readOnlyFile("KRGOLFER.K9D");
  EXPECT_TRUE(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder));
  EXPECT_TRUE(writable(file));
}

TEST_F(RepairFilesTest, SecondCheckInTheSameRunRepairs) {
  const fs::path file = readOnlyFile("X0001.K9G");
  ASSERT_FALSE(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder));
  EXPECT_TRUE(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder));
  EXPECT_TRUE(writable(file));
}

TEST_F(RepairFilesTest, NormalEndRemovesTheMarker) {
  ASSERT_FALSE(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder));
  RepairFiles::RepairNOTNeeded("KR", folder);
  EXPECT_FALSE(fs::exists(RepairFiles::markerPath("KR", folder)));
  RepairFiles::RepairNOTNeeded("KR", folder);  // a missing marker is ignored
}

TEST_F(RepairFilesTest, ProgramCodesHaveTheirOwnMarkers) {
  leaveCrashMarker();
  EXPECT_FALSE(RepairFiles::RepairCheckToSeeIfNeeded("VN", folder));
  EXPECT_TRUE(fs::exists(RepairFiles::markerPath("KR", folder)));
  RepairFiles::RepairNOTNeeded("VN", folder);
}

TEST_F(RepairFilesTest, RunningCopyIsNoUncleanExit) {
  const fs::path file = readOnlyFile("KRGOLFER.K9D");
  const fs::path marker = RepairFiles::markerPath("KR", folder);
  leaveCrashMarker();

  // A child stands in for a copy of the program that is still running: it holds the lock
  // until the parent closes the pipe.
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    const int fd = ::open(marker.c_str(), O_RDWR);
    const char ok = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? '1' : '0';
    (void)!::write(ready[1], &ok, 1);
    char byte;
    (void)!::read(release[0], &byte, 1);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  char ok = '0';
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, '1');

  EXPECT_FALSE(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder));
  EXPECT_FALSE(writable(file));
  EXPECT_TRUE(fs::exists(marker));
  // Ending normally beside the running copy leaves its marker in place.
  RepairFiles::RepairNOTNeeded("KR", folder);
  EXPECT_TRUE(fs::exists(marker));

  ::close(release[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(ready[0]);

  // The copy is gone without removing its marker: that is a crash.
  EXPECT_TRUE(RepairFiles::RepairCheckToSeeIfNeeded("KR", folder));
  EXPECT_TRUE(writable(file));
}

}  // namespace
