#include "online/backup/BackupAndRestore.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <random>

#include "services/AccountPassword.h"
#include "services/HTTPServices.h"
#include "online/OnlineSettings.h"
#include "services/OnlineSettings.h"
#include "online/standin/OnlineFixture.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/runtime/RecordFile.h"
#include "platform/zip/ZipArchive.h"
#include "online/backup/RestoreLimit.h"
#include "shared/DateStamps.h"
#include "support/ClaimingArchive.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;
using standin::OnlineFixture;

using Outcome = BackupAndRestore::Outcome;

// A program file carrying a version mark, as the suite's programs do.
void installProgram(const fs::path& folder, const std::string& name, const std::string& version) {
  fs::create_directories(folder);
  // The zero bytes are streamed as one-character strings, because a zero inside a literal would
  // end the text there.
  std::ofstream(folder / name, std::ios::binary) << "ELF" << std::string(1, '\0') << "KRProduct"
                                                 << "Version=" << version << std::string(1, '\0');
}

std::string bytesOf(const fs::path& file) { return TempFolder::read(file); }

// Sorted, so that comparisons don't depend on the order in which files were added to the archive.
std::vector<std::string> sortedEntries(const fs::path& archive) {
  auto names = platform::zipEntryNames(archive);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BackupProducts, ArchiveNamesCarryTheCodeVersionTimeAndCustomer) {
  const BackupProduct& kestrun = *backupProductFor("kr");
  struct Case {
    platform::Date opened;
    const char* name;
  } cases[] = {
      {platform::DateSerial(2012, 3, 9) + platform::TimeSerial(14, 15, 0),
       "KR2012  Backup on(03-09-2012  02-15PM) 00123.ZZP"},
      {platform::DateSerial(2012, 12, 31) + platform::TimeSerial(0, 5, 0),
       "KR2012  Backup on(12-31-2012  12-05AM) 00123.ZZP"},
      {platform::DateSerial(2012, 1, 1) + platform::TimeSerial(12, 0, 0),
       "KR2012  Backup on(01-01-2012  12-00PM) 00123.ZZP"},
  };
  // Hours become a twelve-hour clock: 14:15 is 02-15PM, 0:05 is 12-05AM and noon is 12-00PM. The
  // product was looked up as "kr", yet the name starts with the code in capitals.
  for (const Case& c : cases) EXPECT_EQ(archiveName(kestrun, 2012, archiveNameSuffix(c.opened, "00123")), c.name);
  EXPECT_EQ(archiveVersion("KR2012  Backup on(03-09-2012  02-15PM) 00123.ZZP"), 2012);
  // A name cut off inside the year gives 0, not the partial number 201.
  EXPECT_EQ(archiveVersion("KR201"), 0);
}

TEST(BackupProducts, AreOfferedFromTheirVersions) {
  struct Case {
    const char* code;
    long version;
    const char* websiteTool;
    bool offered;
  } cases[] = {
      {"PN", 2004, "", true},   {"AV", 2004, "", true}, {"KR", 2004, "", false},   {"KR", 2005, "", true},
      {"VN", 2004, "", false},  {"VN", 2012, "", true}, {"VN", 2012, "TZ", false}, {"VN", 2012, "tz", false},
      {"KR", 2012, "TZ", true}, {"PN", 0, "", false},   {"AV", 2003, "", false},
  };
  // The website tool matters to VN and not to KR: "TZ" in either case withdraws VN 2012, while KR
  // 2012 stays. The first versions also differ, since 2004 is enough for PN and AV but KR starts
  // at 2005.
  for (const Case& c : cases) {
    EXPECT_EQ(productOffered(*backupProductFor(c.code), c.version, c.websiteTool), c.offered)
        << c.code << " " << c.version << " " << c.websiteTool;
  }
}

TEST(BackupProducts, ALaterVersionsArchiveIsNotRestoredIntoAnEarlierOne) {
  const BackupProduct& kestrun = *backupProductFor("KR");
  const std::string name = "KR2013  Backup on(03-09-2013  02-15PM) 00123.ZZP";
  EXPECT_EQ(versionRefusal(kestrun, name, 2012),
            "Backup " + name +
                " cannot be restored.\r\n\r\nThis backup was made with kr version 2013, and CANNOT be restored to a "
                "PREVIOUS version 2012.");
  // The same version and a later one accept the archive, and so does 0, the version a product has
  // when its program is not installed.
  for (long installed : {2013L, 2014L, 0L}) EXPECT_FALSE(versionRefusal(kestrun, name, installed)) << installed;
}

TEST(BackupProducts, TheReminderComesAfterThirtyDays) {
  const platform::Date now = platform::DateSerial(2012, 4, 30) + platform::TimeSerial(10, 0, 0);
  struct Case {
    std::string stamp;
    bool reminds;
  } cases[] = {
      {"20120331100000", true}, {"20120401100000", false}, {"", false}, {"garbage", false}, {"20110101000000", true},
  };
  // From 31 March 10:00 to 30 April 10:00 is exactly 30 days, which already reminds; from 1 April
  // it is 29 days, which does not. An empty or unreadable stamp gives no reminder.
  for (const Case& c : cases) EXPECT_EQ(backupReminder(c.stamp, now).has_value(), c.reminds) << c.stamp;
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text and leaves the date after it unchecked.
  EXPECT_EQ(backupReminder("20120331100000", now)->rfind("Do you want to make a backup?\rYour last backup was on ", 0),
            0u);
}

TEST(BackupWebList, ListsTheProductsArchivesNewestDateFirst) {
  const std::string reply =
      "<backups><validate>kavro</validate>"
      "<file><name>KR2012 b.ZZP</name><size>20</size><date>20120302000000</date></file>"
      "<file><name>PN2012 a.ZZP</name><size>5</size><date>20120309000000</date></file>"
      "<file><name>kr2012 c.ZZP</name><size>30</size><date>20120305000000</date></file>"
      "<file><name>KR2012 a.ZZP</name><size>10</size><date>20120301000000</date></file>"
      "</backups>";
  // The code is matched without regard to case, so "kr2012 c" stays and the PN file drops out. The
  // dates 5, 2 and 1 March then decide the order, not the order in the reply.
  const auto entries = webBackupEntries(reply, "KR", "kavro");
  ASSERT_TRUE(entries);
  std::vector<std::string> names;
  for (const auto& entry : *entries) names.push_back(entry.name + ":" + std::to_string(entry.size));
  EXPECT_EQ(names, (std::vector<std::string>{"kr2012 c.ZZP:30", "KR2012 b.ZZP:20", "KR2012 a.ZZP:10"}));

  // A wrong validation word or a reply that is no list gives no value at all, which differs from
  // the valid but empty list below.
  EXPECT_FALSE(webBackupEntries(reply, "KR", "other"));
  EXPECT_FALSE(webBackupEntries("LOCAL ERROR", "KR", "kavro"));
  EXPECT_TRUE(webBackupEntries("<backups><validate>kavro</validate></backups>", "KR", "kavro")->empty());
  // A size beyond any number stops at the largest.
  const auto huge = webBackupEntries("<backups><validate>kavro</validate><file><name>KR a.ZZP</name><size>2" +
                                         std::string(70, '2') + "</size></file></backups>",
                                     "KR", "kavro");
  // Both conditions are needed before front() may be used. The entry has no date and is listed all
  // the same.
  ASSERT_TRUE(huge && huge->size() == 1);
  EXPECT_EQ(huge->front().size, std::numeric_limits<long long>::max());
}

// Sets up three programs, two data folders and a backup folder, with the service client and the
// means to open windows on them.
class BackupRestoreTest : public OnlineFixture {
 protected:
  fs::path programs() const { return folder / "bin"; }
  fs::path krdata() const { return folder / "KRdata"; }
  fs::path backups() const { return folder / "backups"; }
  std::unique_ptr<services::HTTPServices> http;
  // Titles and ranges in the order in which windows reported them.
  std::vector<std::pair<std::string, int>> progress;

  void SetUp() override {
    OnlineFixture::SetUp();
    setting(services::settings::accountserver, host);
    setting(services::settings::informationsite, host);
    // Answers the password question without a prompt. It is installed through a free function and
    // not in this object, so TearDown has to take it away before another test runs.
    services::setPasswordAsker([](const std::string&) { return std::string("club%20pass"); });
    installProgram(programs(), "kr", "2012.00.0000");
    installProgram(programs(), "vantor", "2012.00.0000");
    // Version 2003 is one below the first PN version offered, and no AV program is installed at
    // all, so the tests have both kinds of product that is not offered.
    installProgram(programs(), "pn", "2003.00.0000");
    fs::create_directories(backups());
    fs::create_directories(krdata());
    fs::create_directories(folder / "VNdata");
    // The first four match the patterns a KR backup collects; notes.tmp does not, and shows which
    // operations take the whole folder.
    for (const char* name : {"KRGOLFER.K9D", "KRT0001.K9P", "Master.dat", "roster.xml", "notes.tmp"}) {
      folder.write(std::string("KRdata/") + name, std::string(name) + " content");
    }
    folder.write("VNdata/site.web", "site");
    http = client();
  }
  void TearDown() override {
    services::setPasswordAsker({});
    OnlineFixture::TearDown();
  }

  // Opens at a fixed time, 9 March 2012 14:15, which with the default customer gives exactly the
  // name in kArchive. A new window has no finished products, whatever earlier windows did.
  std::unique_ptr<BackupAndRestore> window(const std::string& customer = "00123") {
    auto work = std::make_unique<BackupAndRestore>(BackupAndRestore::Context{folder.path(), programs(), customer},
                                                   platform::DateSerial(2012, 3, 9) + platform::TimeSerial(14, 15, 0));
    // The callback writes into this fixture, so the window must not outlive it.
    work->progress = [this](const std::string& title, int range) { progress.emplace_back(title, range); };
    return work;
  }
  BackupOptions diskBackupOf(std::initializer_list<std::size_t> products) const {
    BackupOptions options;
    options.to = "disk";
    // The closing slash is required: Backup takes a location without one as not chosen.
    options.location = backups().string() + "/";
    for (std::size_t product : products) options.checked[product] = true;
    return options;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& message : prompter.messages) texts.push_back(message.text);
    return texts;
  }
  // Positions in products(), where 0 is PN and 1 is AV.
  static constexpr std::size_t kKestrun = 2, kVantor = 3;
  const std::string kArchive = "KR2012  Backup on(03-09-2012  02-15PM) 00123.ZZP";
};

TEST_F(BackupRestoreTest, TheInstalledProductsAreFoundByTheirProgramsVersions) {
  auto work = window();
  EXPECT_FALSE(work->products()[0].offered);  // Pennick 2003
  EXPECT_FALSE(work->products()[1].offered);  // Ardvale not installed
  EXPECT_EQ(work->products()[1].version, 0);
  EXPECT_TRUE(work->products()[kKestrun].offered);
  EXPECT_EQ(work->products()[kKestrun].archiveName, kArchive);
  EXPECT_TRUE(work->products()[kVantor].offered);

  // The setting is read by a window built after the change, hence a new one here.
  setting(settings::websitetool, "TZ");
  EXPECT_FALSE(window()->products()[kVantor].offered);
}

TEST_F(BackupRestoreTest, ADiskBackupHoldsTheProductsFilesAndIsRecorded) {
  auto work = window();
  EXPECT_EQ(work->Backup(diskBackupOf({kKestrun}), *http), Outcome::Finished);
  const fs::path archive = backups() / kArchive;
  EXPECT_EQ(sortedEntries(archive),
            (std::vector<std::string>{"KRGOLFER.K9D", "KRT0001.K9P", "Master.dat", "roster.xml"}));
  EXPECT_EQ(messages(), std::vector<std::string>{"Finished. Click CLOSE to exit."});
  EXPECT_EQ(work->backupState(kKestrun), ProductState::Done);
  EXPECT_EQ(work->backupResult(kKestrun), " Disk Backup Complete");
  // The stamp is the real time of the backup, not the window's opening time in 2012. Dates count
  // in days, so the tolerance of 1/24/60 is one minute.
  EXPECT_NEAR(shared::StampToDate(shared::storedSetting(settings::lastbackup), 0), platform::Now(), 1.0 / 24 / 60);
  EXPECT_EQ(progress.front(), (std::pair<std::string, int>{"KR Backup...", 60}));
  EXPECT_EQ(progress.back().second, 0);

  // A second click does not back the product up again.
  fs::remove(archive);
  // With the archive gone, a second backup would show up as a new file.
  EXPECT_EQ(work->Backup(diskBackupOf({kKestrun}), *http), Outcome::Finished);
  EXPECT_FALSE(fs::exists(archive));
}

TEST_F(BackupRestoreTest, ARunInWhichEveryProductFailedIsNoBackup) {
  // An earlier stamp is put in place so that the test can tell "left alone" from "cleared".
  setting(settings::lastbackup, "20120101000000");
  platform::RecordFile held;  // the main program still has a file open
  // held stays in scope to the end of the test, so the file is still open while Backup runs.
  ASSERT_TRUE(held.open(krdata() / "Master.dat", 1));
  auto work = window();
  // The outcome is Finished although nothing was saved: it says that the run reached its end.
  // Failure shows in the product's result text and in the unchanged stamp.
  EXPECT_EQ(work->Backup(diskBackupOf({kKestrun}), *http), Outcome::Finished);
  const auto texts = messages();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].rfind("The following file: Master.dat  is opened by another program", 0), 0u);
  EXPECT_EQ(texts[1], "BACKUP of Kestrun was NOT made!");
  EXPECT_EQ(prompter.messages[1].title, "NO Kestrun backup");
  EXPECT_EQ(texts[2], "Finished. Click CLOSE to exit.");
  EXPECT_EQ(work->backupResult(kKestrun), "  No Backup was made!!!");
  EXPECT_EQ(shared::storedSetting(settings::lastbackup), "20120101000000");
  // No partly written archive may stay behind, since it could later be picked for a restore.
  EXPECT_TRUE(fs::is_empty(backups()));
}

TEST_F(BackupRestoreTest, ABackupNeedsAFolderAndAProduct) {
  auto work = window();
  BackupOptions options = diskBackupOf({kKestrun});
  // The same folder without its closing slash.
  options.location = backups().string();
  EXPECT_EQ(work->Backup(options, *http), Outcome::NeedLocation);
  EXPECT_EQ(messages(), std::vector<std::string>{"Select the drive and folder you wish to backup to."});
  prompter.messages.clear();
  // Ticking a product that is not offered counts as ticking nothing. The run still ends as
  // Finished, but leaves no stamp.
  EXPECT_EQ(work->Backup(diskBackupOf({0}), *http), Outcome::Finished);  // Pennick is not offered
  EXPECT_EQ(messages(), std::vector<std::string>{"Check at least one program to backup."});
  EXPECT_EQ(shared::storedSetting(settings::lastbackup), "");
}

TEST_F(BackupRestoreTest, AnOnlineBackupUploadsEachArchiveInPiecesAndDeletesIt) {
  // The setting counts in thousands of bytes: 450,000 bytes in pieces of about 200,000 make two
  // full pieces and a rest.
  setting(shared::settings::uploadchunk, "200");
  std::string noise(450000, '\0');  // does not compress: the archive takes three pieces
  // The fixed seed gives the same bytes on every run, so the archive's size does not vary.
  std::mt19937 random(3);
  for (char& byte : noise) byte = static_cast<char>(random());
  folder.write("KRdata/big.dat", noise);
  auto work = window();
  BackupOptions options = diskBackupOf({kKestrun, kVantor});
  options.to = "internet";
  EXPECT_EQ(work->Backup(options, *http), Outcome::Finished);
  EXPECT_EQ(messages(), std::vector<std::string>{"Finished. Click CLOSE to exit."});
  EXPECT_EQ(work->backupResult(kKestrun), " Internet Backup Complete");
  const fs::path stored = services.root() / "webdata" / "00123" / "backup";
  EXPECT_EQ(sortedEntries(stored / kArchive),
            (std::vector<std::string>{"KRGOLFER.K9D", "KRT0001.K9P", "Master.dat", "big.dat", "roster.xml"}));
  // Both archives share the time and the customer; the code in front keeps them apart.
  EXPECT_EQ(sortedEntries(stored / "VN2012  Backup on(03-09-2012  02-15PM) 00123.ZZP"),
            std::vector<std::string>{"site.web"});
  // The archive is built in the program's own folder before the upload and must not stay there.
  EXPECT_FALSE(fs::exists(folder / kArchive));
  int pieces = 0;
  for (const auto& request : server.requests()) pieces += request.path == "/WebServices/UploadZippedFile.aspx";
  // At least three, because the count covers the requests for both archives.
  EXPECT_GE(pieces, 3);
}

TEST_F(BackupRestoreTest, AFailedBackupLoginStopsTheRun) {
  services.wrongLoginPassword = true;
  auto work = window();
  BackupOptions options = diskBackupOf({kKestrun});
  options.to = "internet";
  // Unlike a product that fails, a refused login ends the whole run: the outcome is Stopped, and
  // the product counts as untouched, not as failed.
  EXPECT_EQ(work->Backup(options, *http), Outcome::Stopped);
  EXPECT_EQ(work->backupState(kKestrun), ProductState::Untouched);
  EXPECT_EQ(shared::storedSetting(settings::lastbackup), "");
}

// Starts from a finished disk backup and data that has since changed, so a restore has something
// to bring back.
class RestoreTest : public BackupRestoreTest {
 protected:
  // File names and bytes of the data folder as they were before the backup.
  std::map<std::string, std::string> original;

  void SetUp() override {
    BackupRestoreTest::SetUp();
    // Taken before the backup and over the whole folder, so it includes notes.tmp, which the
    // archive will not hold.
    for (const auto& entry : fs::directory_iterator(krdata()))
      original[entry.path().filename()] = bytesOf(entry.path());
    ASSERT_EQ(window()->Backup(diskBackupOf({kKestrun}), *http), Outcome::Finished);
    // Drops the backup's closing message, so that tests compare the restore's messages alone.
    prompter.messages.clear();
    // The data changes after the backup.
    folder.write("KRdata/KRGOLFER.K9D", "changed");
    folder.write("KRdata/Master.dat", "changed too");
  }
  // Reads the whole folder, so a comparison also catches files that were added or lost, not just
  // changed bytes.
  std::map<std::string, std::string> dataNow() const {
    std::map<std::string, std::string> now;
    for (const auto& entry : fs::directory_iterator(krdata())) now[entry.path().filename()] = bytesOf(entry.path());
    return now;
  }
  BackupOptions restoreOptions(const std::string& from = "disk") const {
    BackupOptions options;
    options.restoreto = "kr";
    options.from = from;
    return options;
  }
};

TEST_F(RestoreTest, ADiskRestoreBringsTheBackedUpBytesBack) {
  prompter.fileAnswers.push_back((backups() / kArchive).string());
  // The typed answer is accepted in small letters here and in capitals in other tests.
  prompter.inputAnswers.push_back("yes");
  auto work = window();
  BackupOptions options = restoreOptions();
  EXPECT_EQ(work->Restore(options, *http), Outcome::Finished);
  // notes.tmp is in the comparison but not in the archive, so this also shows that a restore keeps
  // files the archive does not mention.
  EXPECT_EQ(dataNow(), original);
  // Restore writes back into the options: the chosen file's folder, with the closing slash that
  // Backup requires.
  EXPECT_EQ(options.restorelocation, backups().string() + "/");
  EXPECT_EQ(work->restoredArchive(kKestrun), kArchive);
  EXPECT_EQ(messages(), std::vector<std::string>{"Finished. Click CLOSE to exit."});
  ASSERT_EQ(prompter.inputs.size(), 1u);
  EXPECT_EQ(prompter.inputs[0].title, "Restore?");
  // The default is NO, so a user who just confirms the prompt restores nothing.
  EXPECT_EQ(prompter.inputs[0].defaultText, "NO");
  ASSERT_EQ(prompter.files.size(), 1u);
  EXPECT_EQ(prompter.files[0].title, "Select file to restore");
  EXPECT_NEAR(shared::StampToDate(shared::storedSetting(services::settings::krrestoredate), 0), platform::Now(),
              1.0 / 24 / 60);
  // The data as it was before the restore is kept in the safety archive.
  EXPECT_EQ(sortedEntries(folder / "KRBackup.zzp").size(), original.size());

  // Once restored, the product is not restored again in this window.
  prompter.messages.clear();
  // The options are the same as before, so it is the window that remembers the finished product.
  EXPECT_EQ(work->Restore(options, *http), Outcome::Stopped);
  EXPECT_EQ(messages(), std::vector<std::string>{"Select a program to restore."});
}

TEST_F(RestoreTest, NothingIsReplacedWithoutYesOrFromALaterVersion) {
  const auto before = dataNow();
  prompter.fileAnswers.push_back((backups() / kArchive).string());
  prompter.inputAnswers.push_back("NO");
  BackupOptions options = restoreOptions();
  EXPECT_EQ(window()->Restore(options, *http), Outcome::Stopped);
  EXPECT_EQ(messages(), std::vector<std::string>{"Backup NOT Restored"});

  prompter.messages.clear();
  const std::string later = "KR2013  Backup on(03-09-2013  02-15PM) 00123.ZZP";
  // The bytes are those of the good 2012 archive, so the refusal can come only from the year in
  // the name.
  fs::copy_file(backups() / kArchive, backups() / later);
  prompter.fileAnswers.push_back((backups() / later).string());
  // No typed answer is queued for this call: the version is refused before the user is asked to
  // confirm, and just one message is shown.
  EXPECT_EQ(window()->Restore(options, *http), Outcome::Stopped);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Cannot Restore");
  EXPECT_EQ(dataNow(), before);
  // Neither attempt got as far as replacing data, so no safety archive was made.
  EXPECT_FALSE(fs::exists(folder / "KRBackup.zzp"));
}

TEST_F(RestoreTest, AFailedRestoreChangesNothing) {
  // A safety archive left by an earlier restore, holding a file the data no longer has.
  folder.write("stale.dat", "stale");
  // If the safety archive were added to and not replaced, this entry would make it six entries
  // instead of five.
  ASSERT_EQ(platform::zipFiles({folder / "stale.dat"}, folder / "KRBackup.zzp"), platform::ZipCode::Ok);
  const auto before = dataNow();

  // An archive whose first entry is sound and whose second is damaged.
  const fs::path broken = backups() / "KR2012 broken.ZZP";
  {
    int error = 0;
    zip_t* archive = zip_open(broken.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    const std::string sound = "restored golfers", damaged(400, 'B');
    // libzip does not copy these buffers when the last argument is 0, and reads them in zip_close,
    // so both strings must live until then.
    zip_file_add(archive, "KRGOLFER.K9D", zip_source_buffer(archive, sound.data(), sound.size(), 0), 0);
    const auto index =
        zip_file_add(archive, "Master.dat", zip_source_buffer(archive, damaged.data(), damaged.size(), 0), 0);
    // Stored without compression, so that the run of 400 letters appears unchanged in the file and
    // can be found below.
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    ASSERT_EQ(zip_close(archive), 0);
    std::string bytes = bytesOf(broken);
    // One changed byte leaves the sizes and the directory right but breaks the entry's checksum,
    // so the damage shows only when the entry is read.
    bytes[bytes.find(std::string(400, 'B')) + 10] = 'C';
    std::ofstream(broken, std::ios::binary) << bytes;
  }
  prompter.fileAnswers.push_back(broken.string());
  prompter.inputAnswers.push_back("YES");
  BackupOptions options = restoreOptions();
  EXPECT_EQ(window()->Restore(options, *http), Outcome::Stopped);
  // The sound first entry would turn "changed" into "restored golfers" if entries went straight
  // into the data folder. Equality here means the whole archive was unpacked successfully before
  // any file was replaced.
  EXPECT_EQ(dataNow(), before);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Backup KR2012 broken.ZZP cannot be restored: it is damaged. Nothing was changed.",
                            "Backup NOT Restored"}));
  // The safety archive is made afresh and nothing is left beside the data folder.
  EXPECT_EQ(sortedEntries(folder / "KRBackup.zzp").size(), before.size());
  // The dot matters: the data folder itself is KRdata and does not match, while a working folder
  // beside it named KRdata. with an ending would.
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find("KRdata."), std::string::npos) << entry.path();
}

// Adds the fixture's archive to the service's storage for customer 00123, where the list and the
// downloads find it.
class OnlineRestoreTest : public RestoreTest {
 protected:
  void SetUp() override {
    RestoreTest::SetUp();
    const fs::path stored = services.root() / "webdata" / "00123" / "backup";
    fs::create_directories(stored);
    fs::copy_file(backups() / kArchive, stored / kArchive);
  }
  // Takes the first archive the list offers, as the list window does when Open is clicked.
  std::unique_ptr<BackupAndRestore> listingWindow(std::vector<std::string>& listed) {
    auto work = window();
    // Stands in for the list window. The callback keeps a reference to the caller's vector, so
    // tests declare that vector before the window and it outlives it.
    work->chooseWebBackup = [&listed](const std::string& reply, const std::string& code) {
      const auto entries = webBackupEntries(reply, code, "kavro");
      for (const auto& entry : *entries) listed.push_back(entry.name);
      // An empty list gives a default choice, the same as choosing nothing. Otherwise the listed
      // size goes along with the name, and the download is held against it.
      return entries->empty() ? WebBackupChoice{} : WebBackupChoice{entries->front().name, entries->front().size};
    };
    return work;
  }
};

TEST_F(OnlineRestoreTest, AnArchiveFromTheServiceIsDownloadedAndRestored) {
  std::vector<std::string> listed;
  prompter.inputAnswers.push_back("YES");
  auto work = listingWindow(listed);
  BackupOptions options = restoreOptions("internet");
  EXPECT_EQ(work->Restore(options, *http), Outcome::Finished);
  EXPECT_EQ(listed, std::vector<std::string>{kArchive});
  EXPECT_EQ(dataNow(), original);
  // After a successful restore the downloaded copy stays in the folder, byte for byte the stored
  // archive.
  EXPECT_EQ(bytesOf(folder / "WebRestore.zzp"), bytesOf(backups() / kArchive));
}

TEST_F(OnlineRestoreTest, AShortDownloadRestoresNothing) {
  const auto before = dataNow();
  std::vector<std::string> listed;
  prompter.inputAnswers.push_back("YES");
  auto work = listingWindow(listed);
  BackupOptions options = restoreOptions("internet");
  // Downloads come through whole but for their second half.
  int requests = 0;
  // Serves the stored file directly, cut to half its length. The path loses its leading slash so
  // that it maps to a place under the service's root.
  server.fallback([this, &requests](const standin::Request& request) {
    standin::Reply reply =
        standin::Reply::text(200, bytesOf(platform::mapWindowsPath(services.root(), request.path.substr(1))));
    reply.body.resize(reply.body.size() / 2);
    ++requests;
    return reply;
  });
  EXPECT_EQ(work->Restore(options, *http), Outcome::Stopped);
  // One request: a short download is reported to the user and not repeated by itself.
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Bad download, try again: " + kArchive, "Backup NOT Restored"}));
  EXPECT_EQ(dataNow(), before);
}

TEST_F(OnlineRestoreTest, ADownloadLongerThanItsListedSizeIsStoppedAndRestoresNothing) {
  const auto before = dataNow();
  std::vector<std::string> listed;
  prompter.inputAnswers.push_back("YES");
  auto work = listingWindow(listed);
  BackupOptions options = restoreOptions("internet");
  server.fallback([this](const standin::Request& request) {
    standin::Reply reply =
        standin::Reply::text(200, bytesOf(platform::mapWindowsPath(services.root(), request.path.substr(1))));
    // Four gigabytes follow the genuine bytes, so the reply starts well and then runs far past the
    // listed size.
    reply.fillerBytes = 4ull << 30;
    return reply;
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(work->Restore(options, *http), Outcome::Stopped);
  // The time limit shows that the transfer is cut off once it is too long, not read to its end and
  // then refused.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(messages(), (std::vector<std::string>{"Cannot download restore file: " + kArchive, "Backup NOT Restored"}));
  EXPECT_EQ(dataNow(), before);
  // The part already received is removed as well.
  EXPECT_FALSE(fs::exists(folder / "WebRestore.zzp"));
}

TEST_F(OnlineRestoreTest, AnArchiveWhoseEntryPassesItsListedSizeLeavesTheDataFolderAsItWas) {
  // The archive plants a tournament file the data has not got, then understates an entry.
  const std::string name = "KR2012  Backup on(05-09-2012  02-15PM) 00123.ZZP";
  const std::string golfers(5000, 'G');
  // The number after the content is the size the archive lists. The first entry is honest, 18
  // letters listed as 18; the second holds 5,000 bytes but lists 1,000.
  kr::testing::writeClaimingArchive(services.root() / "webdata" / "00123" / "backup" / name,
                                    {{"KRT0099.K9P", "planted tournament", 18}, {"KRGOLFER.K9D", golfers, 1000}});
  // Leaves the new archive as the only one in the list, so that it is the one taken.
  fs::remove(services.root() / "webdata" / "00123" / "backup" / kArchive);
  const auto before = dataNow();
  std::vector<std::string> listed;
  prompter.inputAnswers.push_back("YES");
  auto work = listingWindow(listed);
  BackupOptions options = restoreOptions("internet");
  EXPECT_EQ(work->Restore(options, *http), Outcome::Stopped);
  EXPECT_EQ(listed, std::vector<std::string>{name});
  // Comparing the whole folder also proves that KRT0099.K9P, which unpacks without trouble before
  // the bad entry, was not left behind.
  EXPECT_EQ(dataNow(), before);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Backup " + name +
                                                      " cannot be restored: an entry unpacked to more than its "
                                                      "listed size. Nothing was changed.",
                                                  "Backup NOT Restored"}));
  // A failed restore removes the download, whereas a successful one keeps it.
  EXPECT_FALSE(fs::exists(folder / "WebRestore.zzp"));
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find("KRdata."), std::string::npos) << entry.path();
}

TEST_F(RestoreTest, ABackupFarLargerThanTheDataIsRestoredOnlyWhenTheUserSaysSo) {
  std::error_code error;
  // With too little room the restore would be refused for lack of space and the question under
  // test would never come.
  if (fs::space(folder.path(), error).available < (1ull << 30)) GTEST_SKIP() << "less than 1 GB free";
  // A directory claiming 600 MB over 100 KB: the question comes from the directory's figure.
  const std::string name = "KR2012  Backup on(04-09-2012  02-15PM) 00123.ZZP";
  const std::string golfers(100000, ' ');
  kr::testing::writeClaimingArchive(backups() / name, "KRGOLFER.K9D", golfers, 600u << 20);
  const auto before = dataNow();
  // No has to come first: Yes replaces the data, after which the comparison with before would
  // fail.
  for (const platform::MessageResult answer : {platform::MessageResult::No, platform::MessageResult::Yes}) {
    prompter.messages.clear();
    prompter.fileAnswers.push_back((backups() / name).string());
    prompter.inputAnswers.push_back("YES");
    prompter.messageAnswers.push_back(answer);
    BackupOptions options = restoreOptions();
    auto work = window();
    const Outcome outcome = work->Restore(options, *http);
    // Fatal, because the checks below index the first two messages.
    ASSERT_GE(prompter.messages.size(), 2u);
    // Sizes are rounded up to whole megabytes, so a folder with a few dozen bytes reads as 1 MB.
    EXPECT_EQ(prompter.messages[0].text, "This backup unpacks to 600 MB; the data folder holds 1 MB now. Restore it?");
    EXPECT_EQ(prompter.messages[0].title, "Restore?");
    if (answer == platform::MessageResult::No) {
      EXPECT_EQ(outcome, Outcome::Stopped);
      EXPECT_EQ(prompter.messages[1].text, "Backup NOT Restored");
      EXPECT_EQ(dataNow(), before);
    } else {
      EXPECT_EQ(outcome, Outcome::Finished);
      // The entry holds fewer bytes than listed and is still restored; only unpacking to more than
      // the listed size is refused.
      EXPECT_EQ(bytesOf(krdata() / "KRGOLFER.K9D"), golfers);
    }
  }
}

TEST_F(RestoreTest, AGenuineBackupLargerThanAnEmptyDataFolderRestores) {
  std::error_code error;
  if (fs::space(folder.path(), error).available < (3ull << 30)) GTEST_SKIP() << "less than 3 GB free";
  // A club's data of 520 MB, backed up by the window itself, restored into an empty folder.
  constexpr std::uintmax_t kLarge = 520ull << 20;
  // Taken before the large file is added, so that its 520 MB never have to be held in the map;
  // that file is checked by itself further down.
  auto expected = dataNow();
  expected.erase("notes.tmp");  // not one of the backed-up patterns
  // Growing the file fills it with zero bytes after the word, so it is large on restore but
  // compresses well.
  fs::resize_file(folder.write("KRdata/KRT0002.K9P", "tournament"), kLarge);
  // One minute later than the fixture's window, so the name does not collide with the archive made
  // in SetUp.
  const std::string name = "KR2012  Backup on(03-09-2012  02-16PM) 00123.ZZP";
  {
    auto maker = std::make_unique<BackupAndRestore>(BackupAndRestore::Context{folder.path(), programs(), "00123"},
                                                    platform::DateSerial(2012, 3, 9) + platform::TimeSerial(14, 16, 0));
    ASSERT_EQ(maker->Backup(diskBackupOf({kKestrun}), *http), Outcome::Finished);
  }
  // The folder itself goes, not just its files, so the restore has to create it again.
  fs::remove_all(krdata());
  prompter.messages.clear();
  prompter.fileAnswers.push_back((backups() / name).string());
  prompter.inputAnswers.push_back("YES");
  prompter.messageAnswers.push_back(platform::MessageResult::Yes);
  BackupOptions options = restoreOptions();
  EXPECT_EQ(window()->Restore(options, *http), Outcome::Finished);
  // 520 MB and a few small files round up to 521 MB, while a folder that is not there counts as 0.
  EXPECT_EQ(messages(), (std::vector<std::string>{"This backup unpacks to 521 MB; the data folder holds 0 MB now. "
                                                  "Restore it?",
                                                  "Finished. Click CLOSE to exit."}));
  ASSERT_EQ(fs::file_size(krdata() / "KRT0002.K9P"), kLarge);
  std::ifstream large(krdata() / "KRT0002.K9P", std::ios::binary);
  std::string head(10, '\0');
  large.read(head.data(), 10);
  EXPECT_EQ(head, "tournament");
  // Closed before the removal, because Windows does not delete a file that is still open.
  large.close();
  fs::remove(krdata() / "KRT0002.K9P");
  // With the large file gone, the rest must match exactly what the backup collected.
  EXPECT_EQ(dataNow(), expected);
}

TEST(RestoreLimitTest, OnlyWhatDoesNotFitIsRefusedAndFarMoreThanTheDataIsAsked) {
  constexpr std::uint64_t MB = 1ull << 20;
  struct Refusal {
    std::uint64_t entries, unpacked, free;
    const char* text;  // empty: restored
  } refusals[] = {
      {3, 100 * MB, 1ull << 40, ""},
      {3, 1216 * MB, 2000 * MB, ""},
      {3, 100 * MB, 10 * MB,
       "Backup a.zzp cannot be restored: its 3 files unpack to 100 MB, more than the 10 MB free on the disk. Nothing "
       "was changed."},
      {20000, MB, 1ull << 40, ""},
      {20001, MB, 1ull << 40,
       "Backup a.zzp cannot be restored: it holds more than 20,000 entries. Nothing was changed."},
  };
  for (const Refusal& c : refusals) {
    const platform::ZipTotals totals{platform::ZipCode::Ok, c.entries, c.unpacked, MB};
    // No refusal is read as an empty text. 1,216 MB fits into 2,000 MB free and passes, 100 MB
    // against 10 MB free does not, and exactly 20,000 entries are still accepted while 20,001 are
    // not.
    EXPECT_EQ(restoreSizeRefusal("a.zzp", totals, c.free).value_or(""), c.text) << c.entries << " " << c.unpacked;
  }
  struct Question {
    std::uint64_t unpacked, data;
    const char* text;  // empty: no question
  } questions[] = {
      {1216 * MB, 2 * MB, "This backup unpacks to 1,216 MB; the data folder holds 2 MB now. Restore it?"},
      {600 * MB, 0, "This backup unpacks to 600 MB; the data folder holds 0 MB now. Restore it?"},
      {500 * MB, 0, ""},          // no more than any club's data
      {1216 * MB, 100 * MB, ""},  // not far more than the folder holds
      {3000 * MB, 100 * MB, "This backup unpacks to 3,000 MB; the data folder holds 100 MB now. Restore it?"},
  };
  // Both the size and the proportion count. Over an empty folder 500 MB passes silently and 600 MB
  // asks; over 100 MB of data 1,216 MB, about twelve times as much, passes and 3,000 MB, thirty
  // times as much, asks.
  for (const Question& c : questions)
    EXPECT_EQ(restoreSizeQuestion(c.unpacked, c.data).value_or(""), c.text) << c.unpacked << " " << c.data;
}

TEST_F(OnlineRestoreTest, AnEmptyListOrACancelStopsQuietly) {
  // Without the storage folder the service has no archives to list, so the callback returns its
  // default choice.
  fs::remove_all(services.root() / "webdata");
  std::vector<std::string> listed;
  auto work = listingWindow(listed);
  BackupOptions options = restoreOptions("internet");
  EXPECT_EQ(work->Restore(options, *http), Outcome::Stopped);
  EXPECT_TRUE(listed.empty());
  // Choosing nothing shows no message, unlike answering NO to the question, which reports that the
  // backup was not restored.
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace kr::online
