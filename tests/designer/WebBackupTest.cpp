/*
 * Runs the website backup on temporary folders and checks the archives, the marker file and the
 * outcome it leaves behind. The plain tests call the name and notice functions directly, while the
 * fixture tests build a plan from two folders, call backupWebsite and then look at the disk. The
 * main archive lands in the target folder; the safety archive and LASTBACK.TXT land in the program
 * folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "designer/backup/WebBackup.h"
#include "platform/zip/ZipArchive.h"
#include "support/TempFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(WebBackup, TheSafetyArchiveIsNamedByTheHalvedMonth) {
  // Halves round to the nearest even number: month 3 gives 1.5 and so 02, month 5 gives 2.5 and
  // also 02, month 7 gives 3.5 and so 04. Plain integer division would fail here.
  const char* endings[] = {"00", "01", "02", "02", "02", "03", "04", "04", "04", "05", "06", "06"};
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(temporaryArchiveName("TZ", month), std::string("TZDATA.B") + endings[month - 1]) << month;
}

TEST(WebBackup, OnlyTheArchiveNameIsAccepted) {
  EXPECT_EQ(backupArchiveName("TZ"), "TZDATA.ZZP");
  EXPECT_TRUE(isBackupArchiveName("/media/stick/tzdata.zzp", "TZ"));
  EXPECT_TRUE(isBackupArchiveName("TZData.zzp", "TZ"));
  EXPECT_FALSE(isBackupArchiveName("/media/stick/backup.zzp", "TZ"));
  // Only the last path component counts, so a folder carrying the archive name does not qualify.
  EXPECT_FALSE(isBackupArchiveName("/media/tzdata.zzp/other", "TZ"));
}

TEST(WebBackup, ZipResultsGiveTheirNotices) {
  const struct {
    int code;
    std::string text;
    bool warning;
  } cases[] = {
      {40, "Some files were skipped while adding.", true},
      {150, "Disk full while adding.", false},
      {10, "", false},
      {0, "", false},
      {999, "An error occured while adding the specified files.", false},
  };
  for (const auto& c : cases) {
    const BackupNotice notice = backupNoticeFor(c.code, "adding");
    EXPECT_EQ(notice.text, c.text) << c.code;
    // Codes 0 and 10 give no text, and their warning flag is deliberately left unchecked.
    if (!c.text.empty()) {
      EXPECT_EQ(notice.warning, c.warning) << c.code;
    }
  }
}

class WebBackupRunTest : public ::testing::Test {
 protected:
  WebBackupRunTest() {
    fs::create_directories(program / "VNData/website");
    fs::create_directories(target.path());
  }
  WebBackupPlan plan() const {
    return {program.path(), program / "VNData/website", target / "TZDATA.ZZP", "TZ", 3, "03/14/2026"};
  }
  TempFolder program;
  TempFolder target;
};

TEST_F(WebBackupRunTest, TheArchiveHoldsEveryFileWithoutFolderNames) {
  program.write("VNData/website/index.html", "<html>");
  program.write("VNData/website/menu.htm", "<menu>");
  fs::create_directories(program / "VNData/website/sub");
  program.write("VNData/website/sub/ignored.htm", "not in the flat archive");

  const WebBackupResult result = backupWebsite(plan());
  EXPECT_EQ(result.outcome, WebBackupResult::Outcome::Done);
  std::vector<std::string> names = platform::zipEntryNames(target / "TZDATA.ZZP");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"index.html", "menu.htm"}));
  // The plan's month is 3, hence B02. Both top-level pages are in it, and the page in the
  // subfolder is not.
  EXPECT_EQ(platform::zipEntryNames(program / "TZDATA.B02").size(), 2u);
  EXPECT_EQ(TempFolder::read(program / "LASTBACK.TXT"), "03/14/2026\r\n");
}

TEST_F(WebBackupRunTest, AnEmptySiteHasNothingToBackUp) {
  EXPECT_EQ(backupWebsite(plan()).outcome, WebBackupResult::Outcome::NoFiles);
  EXPECT_FALSE(fs::exists(target / "TZDATA.ZZP"));
  EXPECT_FALSE(fs::exists(program / "LASTBACK.TXT"));
}

TEST_F(WebBackupRunTest, AFileInUseStopsTheBackupBeforeAnyArchive) {
  program.write("VNData/website/index.html", "<html>");
  const fs::path busy = program.write("VNData/website/menu.htm", "<menu>");
  const int holder = ::open(busy.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  // flock locks belong to the open file, so this one conflicts even with a second open in the same
  // process. Being shared, it blocks only a request for an exclusive lock.
  ASSERT_EQ(::flock(holder, LOCK_SH), 0);
  const WebBackupResult result = backupWebsite(plan());
  ::close(holder);
  EXPECT_EQ(result.outcome, WebBackupResult::Outcome::FileInUse);
  EXPECT_EQ(result.busyFile, busy);
  EXPECT_FALSE(fs::exists(target / "TZDATA.ZZP"));
  EXPECT_FALSE(fs::exists(program / "TZDATA.B02"));
}

}  // namespace kr::designer
