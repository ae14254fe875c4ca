#include "online/update/UpdateFromWeb.h"

#include <gtest/gtest.h>

#include "services/OnlineSettings.h"
#include "online/standin/OnlineFixture.h"
#include "online/update/UpdateSettings.h"
#include "platform/runtime/Sha256.h"
#include "platform/zip/ZipArchive.h"
#include "shared/DateStamps.h"

#include <zip.h>

#include <chrono>

namespace kr::online {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;

class UpdateFromWebTest : public standin::OnlineFixture {
 protected:
  UpdateFromWeb update;
  std::string archive;  // the bytes of the archive on the site
  int windowsShown = 0;
  std::vector<platform::ProgramStart> started;
  // What the launch hook reports back. It starts as false, so a test has to set it to let the
  // installer start succeed.
  bool startsSucceed = false;

  // The configuration files are created and opened in this test's own folder before the site and
  // release are stored. The two hooks stand in for the window and the program start, so a test
  // counts windows and records starts without causing either.
  void SetUp() override {
    OnlineFixture::SetUp();
    shared::CloseConfigFiles();
    fs::create_directories(folder / "KRdata");
    shared::CreateEmptyConfigFiles("KR", folder / "KRdata");
    shared::OpenConfigFiles("KR", folder / "KRdata");
    setting(services::settings::informationsite, host);
    setting(settings::release, "4");
    update.SetProgramPath(folder.path());
    update.showWindow = [this] { ++windowsShown; };
    update.launch = [this](const platform::ProgramStart& start) {
      started.push_back(start);
      return startsSucceed;
    };
    TempFolder source;
    source.write("kr.bin", "new program");
    const fs::path zip = source / "archive.zip";
    EXPECT_EQ(platform::zipFiles({source / "kr.bin"}, zip), platform::ZipCode::Ok);
    // The bytes are kept in memory because tests publish them again, shortened or with another
    // catalogue, after the source folder has gone out of scope.
    archive = TempFolder::read(zip);
    publish(archive, catalogue("9", "5", archive.size(), platform::sha256Hex(archive)));
  }

  // An empty digest leaves the sha256 element out altogether, which is how the "no digest" case is
  // made. The values go in without escaping.
  static std::string catalogue(const std::string& version, const std::string& release, std::size_t size,
                               const std::string& digest, const std::string& password = "kavro") {
    std::string xml = "<update><password>" + password + "</password><version>" + version + "</version><release>" +
                      release + "</release><updatefilesize>" + std::to_string(size) + "</updatefilesize>";
    if (!digest.empty()) xml += "<sha256>" + digest + "</sha256>";
    return xml + "</update>";
  }
  // The names join the product kr and version 9, the ones a check with the default version asks
  // for. Opening the streams empties older files, and each stream closes at the end of its
  // statement, so both files are complete before a check reads them.
  void publish(const std::string& zip, const std::string& xml) {
    const fs::path site = services.root() / "infofromweb";
    fs::create_directories(site);
    std::ofstream(site / "kr9update.zip", std::ios::binary) << zip;
    std::ofstream(site / "kr9update.xml", std::ios::binary) << xml;
  }
  // CheckForUpdate changes the program name it is given: KR comes back as kr, whatever the outcome
  // of the check.
  std::string check(bool force, const std::string& version = "9") {
    std::string program = "KR";
    const std::string result = update.CheckForUpdate(program, version, force, *client());
    EXPECT_EQ(program, "kr");
    return result;
  }
  std::string stamp() const { return shared::storedSetting(settings::updatecheckeddate); }
  bool unpacked() const { return fs::exists(folder / "updates" / "kr" / "kr.bin"); }
};

TEST_F(UpdateFromWebTest, ASilentCheckWaitsThirtyDaysEitherWayAndShowsNothing) {
  // A negative daysAgo gives a date in the future. The distance counts in both directions, so a
  // stamp one day ahead holds the check back just as one from yesterday does.
  struct Case {
    const char* name;
    double daysAgo;
    bool checks;
  } cases[] = {{"a day ago", 1, false}, {"a day ahead", -1, false}, {"31 days ago", 31, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.clearRequests();
    setting(settings::updatecheckeddate, shared::DateToStamp(platform::Now() - c.daysAgo));
    // With the local release equal to the published one, a check that goes ahead ends at "up to
    // date" and downloads no archive.
    setting(settings::release, "5");
    EXPECT_EQ(check(false), c.checks ? "Program is up to date." : "Update checked less than 30 days ago.");
    // The request log shows whether the site was really asked; the answer text alone would not
    // prove that.
    EXPECT_EQ(server.requests().empty(), !c.checks);
  }
  EXPECT_EQ(windowsShown, 0);
  setting(settings::updatecheckeddate, shared::DateToStamp(platform::Now()));
  // A forced check passes over the stamp written just before, and it is the one that shows the
  // window.
  EXPECT_EQ(check(true), "Program is up to date.");
  EXPECT_EQ(windowsShown, 1);
}

TEST_F(UpdateFromWebTest, AGoodArchiveIsUnpackedForTheInstaller) {
  EXPECT_FALSE(fs::exists(folder / "updates"));
  EXPECT_EQ(check(true), "OK");
  EXPECT_TRUE(unpacked());
  // The catalogue has moved in beside the unpacked files under a new name, and the downloaded zip
  // is removed once it has been used.
  EXPECT_TRUE(fs::exists(folder / "updates" / "kr" / "update.xml"));
  EXPECT_FALSE(fs::exists(folder / "kr9update.xml"));
  EXPECT_FALSE(fs::exists(folder / "updates" / "kr9update.zip"));
  EXPECT_EQ(shared::storedSetting(settings::updatelocalfiles), "y");
  EXPECT_FALSE(stamp().empty());
}

TEST_F(UpdateFromWebTest, WhatTheCatalogueAndArchiveGive) {
  const std::string digest = platform::sha256Hex(archive);
  // The short archive is published with the digest of its own shortened bytes, so the size is all
  // that is wrong. The "other digest" row is the reverse: right size, wrong digest.
  const std::string shorter = archive.substr(0, archive.size() - 1);
  // stamped tells whether the outcome counts as a check. An up-to-date program or another version
  // stores the date, while a failed download or a bad file does not, so a failure does not begin
  // the thirty-day wait.
  struct Case {
    const char* name;
    std::string zip, xml;
    std::string version;
    const char* result;
    bool stamped;
  } cases[] = {
      {"same release", archive, catalogue("9", "4", archive.size(), digest), "9", "Program is up to date.", true},
      {"another version", archive, catalogue("10", "5", archive.size(), digest), "9", "", true},
      {"wrong password", archive, catalogue("9", "5", archive.size(), digest, "other"), "9", "Downloaded bad XML file",
       false},
      {"no catalogue", archive, "<html><body>Not found", "9", "Cannot connect to website.", false},
      {"one byte short", shorter, catalogue("9", "5", archive.size(), platform::sha256Hex(shorter)), "9",
       "Downloaded bad ZIP file", false},
      {"other digest", archive, catalogue("9", "5", archive.size(), platform::sha256Hex("other")), "9",
       "Downloaded bad ZIP file", false},
      {"no digest", archive, catalogue("9", "5", archive.size(), ""), "9", "Downloaded bad ZIP file", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the date stored by one row would still be there for the next, and a failed
    // check would look stamped.
    shared::removeSetting(settings::updatecheckeddate);
    publish(c.zip, c.xml);
    EXPECT_EQ(check(true, c.version), c.result);
    EXPECT_EQ(!stamp().empty(), c.stamped);
    EXPECT_FALSE(unpacked());
    EXPECT_EQ(shared::storedSetting(settings::updatelocalfiles), "");
    // A refused archive takes its downloaded catalogue with it.
    if (std::string_view(c.result) == "Downloaded bad ZIP file") {
      EXPECT_FALSE(fs::exists(folder / "kr9update.xml"));
    }
  }
}

TEST_F(UpdateFromWebTest, AnArchiveWithARefusedEntryIsRefusedAsSuchAndLeavesNothing) {
  const fs::path zip = folder / "hostile.zip";
  int error = 0;
  zip_t* hostile = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // The ordinary entry comes first to show that one refused name rejects the whole archive, not
  // just that entry.
  for (const char* name : {"kr.bin", "../evil.bin"}) {
    // Static because libzip reads the bytes at zip_close, after the loop body has ended; a plain
    // local would be destroyed by then.
    static const std::string bytes = "payload";
    zip_file_add(hostile, name, zip_source_buffer(hostile, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_RAW);
  }
  ASSERT_EQ(zip_close(hostile), 0);
  const std::string bytes = TempFolder::read(zip);
  fs::remove(zip);
  // Size and digest match the archive, so the entry names are the sole ground for refusing it.
  publish(bytes, catalogue("9", "5", bytes.size(), platform::sha256Hex(bytes)));
  const std::string result = check(true);
  EXPECT_EQ(result,
            "The update was refused: it holds entries that would be written outside its folder (\"..\", absolute, "
            "drive or link entries). Nothing of it was kept.");
  EXPECT_TRUE(prompter.messages.empty());  // the result says it all
  EXPECT_FALSE(fs::exists(folder / "updates" / "kr"));
  EXPECT_FALSE(fs::exists(folder / "updates" / "kr9update.zip"));
  EXPECT_FALSE(fs::exists(folder / "kr9update.xml"));
  // From updates/kr the entry name leads to updates/evil.bin. The next line looks one level higher
  // still.
  EXPECT_FALSE(fs::exists(folder / "updates" / "evil.bin"));
  EXPECT_FALSE(fs::exists(folder / "evil.bin"));
  EXPECT_EQ(shared::storedSetting(settings::updatelocalfiles), "");
}

TEST_F(UpdateFromWebTest, AnArchiveLongerThanItsListedSizeIsStoppedThere) {
  server.fallback([this](const standin::Request& request) {
    // substr(1) takes off the leading slash. With it the request path would be absolute, and
    // joining it would replace the root folder instead of extending it.
    standin::Reply reply = standin::Reply::text(200, TempFolder::read(services.root() / request.path.substr(1)));
    // The reply is padded with 4 * 2^30 = 4294967296 bytes, far past the size in the catalogue.
    // The ull suffix is needed, as the shift would overflow an int.
    if (request.path.ends_with(".zip")) reply.fillerBytes = 4ull << 30;
    return reply;
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(check(true), "Downloaded bad ZIP file");
  // The time limit shows that reading stops near the listed size instead of taking in the whole
  // filler.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(fs::exists(folder / "updates" / "kr9update.zip"));
  EXPECT_FALSE(unpacked());
}

// The version becomes part of the file names asked for, so one with slashes and dots ends the
// check before a request is made.
TEST_F(UpdateFromWebTest, AVersionThatIsAPathFetchesNothing) {
  EXPECT_EQ(check(true, "9/../../x"), "");
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(UpdateFromWebTest, TheInstallerStartsOnlyWhenAnUpdateWaits) {
  update.CompleteCopyingUpdateFiles("kr");
  EXPECT_TRUE(started.empty());
  // With the flag set the installer is started. The hook reports failure, which brings the
  // message; once starts succeed, the last call adds no second one.
  setting(settings::updatelocalfiles, "y");
  update.CompleteCopyingUpdateFiles("kr");
  EXPECT_EQ(started, (std::vector<platform::ProgramStart>{{"UPDATE.EXE", "kr"}}));
  // An assertion rather than an expectation, because the next line reads the first message.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Update is not available.");
  startsSucceed = true;
  update.CompleteCopyingUpdateFiles("kr");
  EXPECT_EQ(prompter.messages.size(), 1u);
}

}  // namespace
}  // namespace kr::online
