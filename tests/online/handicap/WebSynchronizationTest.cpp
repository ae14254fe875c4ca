// The handicap website synchronisation against the stand-in web services, with the test
// exporter in place of the handicap exporter: complete runs, runs that stop and resume, the
// site password, the transaction archives, the exporter's status and the files the run must
// leave alone.
#include "online/handicap/WebSynchronization.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "services/AccountPassword.h"
#include "online/OnlineSettings.h"
#include "online/handicap/HandicapFixture.h"
#include "online/handicap/SynchronizationRules.h"
#include "online/standin/OnlineFixture.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"
#include "support/ClaimingArchive.h"
#include "support/exporter/StartTestExporter.h"

namespace kr::online::testing {
namespace {

namespace fs = std::filesystem;
using Outcome = WebSynchronization::Outcome;
using kr::testing::TempFolder;

// Used both in the command line that starts a run and as the customer's folder below webdata on
// the test server, so the two must agree.
constexpr const char* kCustomer = "00123";

// An archive of web transactions holding one away score for the golfer.
void writeTransactionArchive(const fs::path& file, const std::string& golfer, const std::string& stamp) {
  // The element is one line of the transaction text. The stamp is the id of the action, and the
  // score is 80 adjusted and 84 gross on June 10, 2026.
  const std::string line = "<t id=\"" + golfer + "\"><a id=\"" + stamp +
                           "\">A</a><hcp>12</hcp><crs>0</crs><tee>1</tee><rtg>71.5</rtg><slp>130</slp>"
                           "<date>20260610000000</date><as>80</as><gs>84</gs></t>\r\n";
  writeZip(file, {{"AVTransactions.txt", line}});
}

// Runs the synchronisation on a program folder of its own, with two golfers, the test server and
// scripted answers. A test prepares the server, the settings and the answers, calls synchronize()
// and then looks at the boxes, the step, the files and the requests.
class WebSynchronizationTest : public HandicapFixture {
 protected:
  void SetUp() override {
    standin::clearProxyEnvironment();
    platform::setProgramFolder(folder.path());
    addGolfer();
    addGolfer();
    writeFiles();
    // The configuration files are created and opened before the settings are pointed at the test
    // server.
    shared::CreateEmptyConfigFiles("AV", avdata());
    shared::OpenConfigFiles("AV", avdata());
    standin::connectSettingsTo(server);
    services::setPasswordAsker([](const std::string&) { return std::string("club%20pass"); });
    // These two lie in the hand-over folder but do not belong to the run; tests check later that
    // they still hold "kept".
    for (const char* name : {"KRR.imp", "working.webs"}) folder.write(std::string("XML/") + name, "kept");
  }
  void TearDown() override {
    // The exporter is a child process working in the test folder, so it is waited for before the
    // configuration files close and the program folder is reset.
    exporter.waitForAll();
    services::setPasswordAsker({});
    shared::CloseConfigFiles();
    platform::setProgramFolder({});
  }

  // The functions capture this fixture, so they may only be used while it lives. They record what
  // the run does in starts, waits and ended.
  SynchronizationSeams seams() {
    SynchronizationSeams s;
    s.start = [this](const platform::ProgramStart& start) {
      starts.push_back(start);
      // Only the exporter really starts. Any other program is recorded and reported as not
      // started, and a run still completes after such an answer for ARV.EXE.
      return start.windowsName == "AVToXML.EXE" && exporter.start(start.arguments);
    };
    // Times are counted in days, so each look at the clock moves it on by one second.
    s.now = [this] { return now += 1.0 / 86400; };
    // The exporter is a child process: the ten reads between two heartbeat checks give it a
    // second to show it is alive, also on a loaded machine.
    s.waitBetweenReads = [this] {
      ++waits;
      // Called after waits has been raised, so a test's function sees 1 at the first wait.
      if (onWait) onWait();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    // With locked left empty no file name matches, so nothing is held unless a test names a file.
    s.isLocked = [this](const fs::path& file) { return file.filename() == locked; };
    s.endProgram = [this] { ended = true; };
    return s;
  }

  // Builds new service and run objects each time. What one call hands to the next therefore lies
  // in the settings, the files and the server, as it would between two starts of the program.
  Outcome synchronize() {
    services::HTTPServices http(folder.path());
    http.InitializeHTTP();
    http.servicePause = std::chrono::milliseconds(0);
    const StartUp start = readCommandLine(std::string("AV:") + kCustomer + ":synch", folder.path());
    WebSynchronization run(http, start.values, seams());
    const Outcome outcome = run.Synchronize(true, kDay);
    results = run.results();
    // A child still writing could otherwise change the folder while the test looks at it.
    exporter.waitForAll();
    return outcome;
  }

  // Transaction archives waiting on the server.
  void waitingArchives(const std::vector<std::string>& names) {
    // The digit completes the fourteen-digit stamp: the first archive gets 20260620101010, the
    // second 20260620101011. More than ten names would make the stamp too long.
    int stamp = 0;
    for (const std::string& name : names) {
      const fs::path file = services.root() / "webdata" / kCustomer / name;
      fs::create_directories(file.parent_path());
      writeTransactionArchive(file, guid(1), "2026062010101" + std::to_string(stamp++));
    }
    // The server's list of names is set apart from the files themselves, which lets a test
    // announce names that have no archive behind them.
    services.transactionFiles = names;
  }

  // The step is kept as a setting, so a run can be resumed from it and a test can set it to begin
  // in the middle.
  int step() const { return static_cast<int>(shared::readSetting(settings::processnumber)); }
  std::vector<std::string> boxes() const {
    std::vector<std::string> texts;
    for (const auto& message : prompter.messages) texts.push_back(message.text);
    return texts;
  }
  // Looks through all requests the server has recorded, not just those of the last run.
  bool requested(const std::string& action) const {
    for (const standin::Request& request : server.requests())
      if (request.field("action") == action) return true;
    return false;
  }

  // The order of the members matters: they are built from top to bottom and destroyed in reverse,
  // and the scope refers to the prompter as the services refer to the server.
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  standin::StandInServer server;
  standin::OnlineServices services{server, folder / "server"};
  // In this mode the tests expect the files of two players and a count of two uploaded.
  kr::testing::TestExporterStarter exporter{folder.path(), "web:2"};
  std::vector<platform::ProgramStart> starts;
  std::function<void()> onWait;
  int waits = 0;
  double now = kNow;
  std::string locked;
  bool ended = false;
  std::string results;
};

TEST_F(WebSynchronizationTest, AFirstCompleteRunSetsThePasswordAppliesTwoArchivesAndUploadsThePlayerFiles) {
  waitingArchives({"1AVTransactions.ZIP", "2AVTransactions.ZIP"});
  // The typed text has two blanks, which are dropped, and two unsafe characters, which become
  // stars.
  prompter.inputAnswers.push_back("my #pass/wo rd");
  const std::string scoresBefore = scoreFile();

  EXPECT_EQ(synchronize(), Outcome::Complete);

  // The site password: typed in a masked box, cleaned, kept on this computer and on the site.
  ASSERT_EQ(prompter.inputs.size(), 1u);
  EXPECT_TRUE(prompter.inputs[0].masked);
  EXPECT_EQ(shared::storedSetting(settings::avpassword), "my*pass*word");
  EXPECT_NE(services.customerFile.find("<password>my*pass*word</password>"), std::string::npos);
  const std::string key = shared::storedSetting(settings::avkey);
  EXPECT_EQ(key.size(), 32u);
  EXPECT_NE(services.customerFile.find("<key>" + key + "</key>"), std::string::npos);
  struct stat machine {};
  ASSERT_EQ(::stat((folder / "AVMachineConfig.xml").c_str(), &machine), 0);
  // The mask covers the rights of group and others. A mode of 0600 passes; 0640 would leave 040
  // and fail.
  EXPECT_EQ(machine.st_mode & 077, 0u);

  // Both archives fetched, applied to the roster and archived on the server.
  EXPECT_TRUE(requested("BackupArchiveTransactionFiles"));
  EXPECT_NE(scoreFile(), scoresBefore);
  EXPECT_TRUE(services.transactionFiles.empty());

  // The exporter's files went up in one archive, unpacked on the server, and the site unlocked.
  for (const char* name : {"R1.rst", "P1.ply", "P2.ply", "C1.crs", "courseindex.xml"})
    EXPECT_TRUE(fs::exists(services.root() / "webdata" / kCustomer / name)) << name;
  EXPECT_TRUE(requested("UnlockTransactionFile"));
  ASSERT_EQ(starts.size(), 2u);
  // This start was answered with a failure by seams(), yet the run went on to the exporter and
  // completed.
  EXPECT_EQ(starts[0], (platform::ProgramStart{"ARV.EXE", ""}));
  EXPECT_EQ(starts[1], (platform::ProgramStart{"AVToXML.EXE", "ExportWeb:2147483647"}));

  // Only the run's own files left the hand-over folder.
  for (const char* name : {"KRR.imp", "working.webs"}) EXPECT_EQ(TempFolder::read(xml() / name), "kept") << name;
  for (const char* name : {"AVDATA.ZIP", "R1.rst", "P1.ply", "1AVTransactions.ZIP", "AVTransactions.xml"})
    EXPECT_FALSE(fs::exists(xml() / name)) << name;

  // A complete run puts the step back to 1, so the next one starts from the beginning.
  EXPECT_EQ(step(), 1);
  EXPECT_EQ(shared::readSetting(settings::website), "127.0.0.1");
  EXPECT_EQ(shared::readSetting(settings::lastsynch), WebSynchronization::lastSynchText(now));
  EXPECT_NE(results.find("Number of transactions downloaded: 2\r\n"), std::string::npos) << results;
  EXPECT_NE(results.find("Number of players uploaded: 2\r\n"), std::string::npos) << results;
  EXPECT_TRUE(prompter.messages.empty()) << boxes().front();
}

TEST_F(WebSynchronizationTest, ASecondRunStartsAtStepOneAndSendsANewKeyWithoutAskingAgain) {
  prompter.inputAnswers.push_back("secret");
  ASSERT_EQ(synchronize(), Outcome::Complete);
  const std::string firstKey = shared::storedSetting(settings::avkey);
  // A player file left from earlier is of the run's own kind, so the next run must clear it away
  // rather than upload it with the new ones.
  folder.write("XML/stale.ply", "old");

  EXPECT_EQ(synchronize(), Outcome::Complete);
  EXPECT_EQ(prompter.inputs.size(), 1u);
  // The password stays and matches the site's, so nothing is asked, but the key is made anew in
  // each run that begins at step one.
  EXPECT_NE(shared::storedSetting(settings::avkey), firstKey);
  EXPECT_FALSE(fs::exists(xml() / "stale.ply"));
  EXPECT_EQ(TempFolder::read(xml() / "KRR.imp"), "kept");
}

TEST_F(WebSynchronizationTest, AFailedDownloadStopsAtStepFourAndTheNextRunResumesThereWithoutThePassword) {
  prompter.inputAnswers.push_back("secret");
  services.handicapServiceDown = true;
  EXPECT_EQ(synchronize(), Outcome::Stopped);
  // A stop keeps the step that failed. The exporter has not been started at this point.
  EXPECT_EQ(step(), 4);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Cannot connect to the Internet"});
  EXPECT_TRUE(starts.empty());

  services.handicapServiceDown = false;
  shared::writeSetting(settings::avpassword, "");  // a step 2 now would ask again
  EXPECT_EQ(synchronize(), Outcome::Complete);
  // The single input comes from the first run; the second went straight to step 4.
  EXPECT_EQ(prompter.inputs.size(), 1u);
}

TEST_F(WebSynchronizationTest, TheSitePasswordDecidesWhetherTheRunGoesOn) {
  struct Case {
    const char* name;
    std::string sitePassword;  // in the customer file
    bool localCopies;          // this computer holds the same password and key
    // No value means the box is cancelled. In the first case it is not used, because nothing is
    // asked.
    std::optional<std::string> typed;
    Outcome outcome;
    int asked;
    std::vector<std::string> boxes;
  };
  // A typed password is compared without its blanks and without regard to case, so "A B C" matches
  // "abc". A wrong password and a cancelled box end alike, while a blank entry for a site without
  // a password gets a message of its own.
  const std::vector<Case> cases = {
      {"same password and key", "abc", true, std::nullopt, Outcome::Complete, 0, {}},
      {"typed again, another case", "abc", false, "A B C", Outcome::Complete, 1, {}},
      {"wrong password",
       "abc",
       false,
       "abd",
       Outcome::Stopped,
       1,
       {"Incorrect password", "Cannot connect to your website."}},
      {"cancelled",
       "abc",
       false,
       std::nullopt,
       Outcome::Stopped,
       1,
       {"Incorrect password", "Cannot connect to your website."}},
      {"none set, none typed",
       "",
       false,
       "  ",
       Outcome::Stopped,
       1,
       {"You must enter a password to place info on the web.", "Cannot connect to your website."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for every case, since a run may have changed the password or key in it.
    services.customerFile = standin::OnlineServices::customerFileFor(services.servicePassword, "127.0.0.1");
    // The ten characters replaced are the tag "<password>" itself, so the effect is to insert the
    // password right behind it.
    services.customerFile.replace(services.customerFile.find("<password>"), 10, "<password>" + c.sitePassword);
    shared::writeSetting(settings::avpassword, c.localCopies ? c.sitePassword : "");
    shared::writeSetting(settings::avkey, c.localCopies ? "standin-key" : "");
    // A stopped case leaves the step at 2, so each case is put back to the start.
    shared::writeSetting(settings::processnumber, 1);
    prompter.inputs.clear();
    prompter.messages.clear();
    // Assigned rather than added, because a case that asks nothing leaves its answer unused for
    // the next one.
    prompter.inputAnswers = {c.typed};
    EXPECT_EQ(synchronize(), c.outcome);
    EXPECT_EQ(static_cast<int>(prompter.inputs.size()), c.asked);
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_EQ(step(), c.outcome == Outcome::Complete ? 1 : 2);
  }
}

TEST_F(WebSynchronizationTest, ArchiveNamesThatAreNotBareTransactionArchivesAreSkippedAndListed) {
  prompter.inputAnswers.push_back("secret");
  // Puts the real archive on the server; the list it sets is replaced in the next line by one with
  // two unsuitable names around it.
  waitingArchives({"1AVTransactions.ZIP"});
  services.transactionFiles = {"..\\x", "1AVTransactions.ZIP", "KR.EXE"};
  // Lies in the folder above the customer's, and must not turn up in the hand-over folder.
  folder.write("server/webdata/KR.EXE", "program");

  EXPECT_EQ(synchronize(), Outcome::Complete);
  // Only the accepted name counts as downloaded.
  EXPECT_NE(results.find("Number of transactions downloaded: 1\r\n"), std::string::npos) << results;
  EXPECT_NE(results.find("skipped (not transaction archives): ..\\x, KR.EXE"), std::string::npos) << results;
  EXPECT_FALSE(fs::exists(folder / "x"));
  EXPECT_FALSE(fs::exists(xml() / "KR.EXE"));
}

TEST_F(WebSynchronizationTest, ATransactionArchiveThatUnpacksPastAServiceFileWritesNothingOfIt) {
  // 80 MB of blanks packed into some 80 KB: told in the directory, or understated there.
  const std::string text(80u << 20, ' ');
  struct Case {
    const char* name;
    // The unpacked size the archive states for its entry. The true size of 83,886,080 bytes is
    // refused before anything is written; a stated 1000 is found out only while unpacking, hence
    // the different notices.
    std::uint32_t claimed;
    const char* notice;
  } cases[] = {
      {"told", static_cast<std::uint32_t>(text.size()),
       "The archive unpacks to more than this program accepts; nothing was written."},
      {"understated", 1000,
       "An entry of the archive unpacked to more than its listed size; the adding was stopped there."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.messages.clear();
    prompter.inputAnswers.push_back("secret");
    const fs::path archive = services.root() / "webdata" / kCustomer / "1AVTransactions.ZIP";
    fs::create_directories(archive.parent_path());
    kr::testing::writeClaimingArchive(archive, "AVTransactions.txt", text, c.claimed);
    services.transactionFiles = {"1AVTransactions.ZIP"};
    const std::string scoresBefore = scoreFile();

    synchronize();
    const auto shown = boxes();
    // The other boxes and the outcome are left open; what matters is that the notice appears and
    // that the scores and the folder stay as they were.
    EXPECT_NE(std::ranges::find(shown, c.notice), shown.end()) << ::testing::PrintToString(shown);
    EXPECT_EQ(scoreFile(), scoresBefore);
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(xml())) {
      // Searching backwards from position 0 tests only the start of the name, so a partly written
      // temporary file left behind would be found.
      EXPECT_EQ(entry.path().filename().string().rfind(".AVTransactions.txt", 0), std::string::npos);
      largest = std::max(largest, entry.is_regular_file() ? entry.file_size() : 0);
    }
    EXPECT_FALSE(fs::exists(xml() / "AVTransactions.txt"));
    // No file of a mebibyte or more may remain, under whatever name the unpacking wrote it.
    EXPECT_LT(largest, 1u << 20);
  }
}

TEST_F(WebSynchronizationTest, AnExporterThatNeverReportsIsGivenUpAfterTwentyReads) {
  exporter.setMode("silent");
  // Starting at step 7 goes straight to the exporter, so neither the password nor any archive is
  // needed.
  shared::writeSetting(settings::processnumber, 7);
  EXPECT_EQ(synchronize(), Outcome::Reset);
  // There is one wait for each read of the status, and the watch gives up at the twentieth because
  // the heartbeat has not moved.
  EXPECT_EQ(waits, 20);
  EXPECT_EQ(boxes(), std::vector<std::string>{"Cannot create XML data files"});
  // Unlike a stopped run, which keeps its step, a reset one starts over from 1.
  EXPECT_EQ(step(), 1);
  EXPECT_FALSE(requested("UnlockTransactionFile"));
}

TEST_F(WebSynchronizationTest, AStatusFileCaughtHalfWrittenIsReadAgainLaterAndNeverRebuilt) {
  exporter.setMode("silent");
  shared::writeSetting(settings::processnumber, 7);
  const fs::path status = folder / "GlobalMachineConfig.xml";
  std::string whole;
  onWait = [&] {
    // The first wait cuts the status file in half, as if it were read while being written. The
    // second checks that the half is still untouched and then completes the file.
    if (waits == 1) {
      whole = TempFolder::read(status);
      folder.write("GlobalMachineConfig.xml", whole.substr(0, whole.size() / 2));
    } else if (waits == 2) {
      EXPECT_EQ(TempFolder::read(status), whole.substr(0, whole.size() / 2));
      std::string done = whole;
      // The last "</" opens the closing tag of the root element, so the new elements land inside
      // it and the document stays well formed.
      done.insert(done.rfind("</"), "<avplayersconverted>5</avplayersconverted><avprocess>OK</avprocess>");
      folder.write("GlobalMachineConfig.xml", done);
      folder.write("XML/R1.rst", "<roster/>");
    }
  };
  EXPECT_EQ(synchronize(), Outcome::Complete);
  EXPECT_EQ(waits, 2);
  EXPECT_NE(results.find("Number of players uploaded: 5\r\n"), std::string::npos) << results;
  // A file taken for broken would have been put aside under a name with "damaged"; a half-written
  // one must not be treated that way.
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
}

TEST_F(WebSynchronizationTest, ARosterFileHeldByAnotherProgramEndsTheProgramAndKeepsTheStep) {
  // Only one of the roster's files is held, but the notice names the roster as CLUB without an
  // extension.
  locked = "Club.avg";
  shared::writeSetting(settings::processnumber, 5);
  const std::string scores = scoreFile();
  EXPECT_EQ(synchronize(), Outcome::Ended);
  EXPECT_TRUE(ended);
  // The step is kept, so the next start can take up the work once the file is free.
  EXPECT_EQ(step(), 5);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_NE(prompter.messages[0].text.find((avdata() / "CLUB").string()), std::string::npos);
  EXPECT_EQ(prompter.messages[1].text, "Remember a Synchronization was NOT made!");
  EXPECT_EQ(scoreFile(), scores);
}

TEST(SynchronizationFiles, OnlyTheRunsOwnFilesAreItsOwn) {
  // Names are matched without regard to case, and the transaction archives may have something in
  // front of their common ending.
  for (const char* name : {"a.ply", "B.RST", "c.Crs", "CourseIndex.xml", "avdata.zip", "1AVTransactions.ZIP",
                           "AVTransactions.xml", "AVTransactions.txt"})
    EXPECT_TRUE(isSynchronizationFile(name)) << name;
  // The whole extension must match: "ply" has no dot, "x.plyx" goes on after it, and
  // "AVDATA.ZIP.part" ends in something else.
  for (const char* name : {"KRR.imp", "working", "working.webs", "signup.txt", "ply", "AVDATA.ZIP.part", "x.plyx"})
    EXPECT_FALSE(isSynchronizationFile(name)) << name;
}

}  // namespace
}  // namespace kr::online::testing
