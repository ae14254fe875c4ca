/*
 * Runs whole updates against a loopback server and a temporary install folder: read the catalogue,
 * fetch the file list, download into updates, verify, and put the files in place. CheckForUpdates
 * has to come before DownloadUpdates, since it finds the file lists to fetch; a successful
 * download goes on to install by itself. The tests judge a run by the requests the server saw, the
 * files on disk and the messages the scripted prompter recorded. The list in updates/update.log
 * connects downloading with installing. The updater's own file is held back and put in place by a
 * separate call.
 */
#include "updater/UpdateSteps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/net/HttpClient.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "support/standin/StandInServer.h"
#include "updater/ProductVersion.h"
#include "platform/runtime/Sha256.h"
#include "updater/UpdateHost.h"

// POSIX leaves this declaration to the program. posix_spawn takes it below to give the child this
// process's environment.
extern char** environ;

namespace kr::updater {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;
using platform::MessageResult;
using standin::Reply;

// Records what the steps show; keeps "update.log" as it was when the first file was copied.
struct RecordingView : UpdateView {
  fs::path updates;
  std::string installationList;
  int pauses = 0;
  void statusText(const std::string& text) override {
    // The log is gone once a run has succeeded, so it is captured at the first copy message. The
    // check for an empty list keeps later copies from replacing it.
    if (text.rfind("Copy file... ", 0) == 0 && installationList.empty())
      installationList = TempFolder::read(updates / "update.log");
  }
  void pause(std::chrono::seconds length) override {
    // The pause is counted and not slept, so the retry tests do not take its real length.
    EXPECT_EQ(length, std::chrono::seconds(5));
    ++pauses;
  }
};

const std::string kNewKr = "new kr " + std::string(992, 'k');  // 1000 bytes

// Built at run time, so that this program's own file holds no mark but its own.
std::string stamped(const std::string& version) {
  return "program " + std::string("KRProduct") + "Version=" + version + std::string(1, '\0');
}

// The update host on the stand-in: Kestrun 2012 build 5 is installed in <home>/bin, the
// catalogue offers build 6 whose file list the test writes.
class UpdateStepsTest : public ::testing::Test {
 protected:
  standin::StandInServer server;
  TempFolder home;
  fs::path bin = home / "bin";
  RecordingView view;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to. Members are destroyed in reverse order, so the scope
  // ends while the prompter still exists.
  platform::ScriptedPrompter::Scope scope{prompter};
  // Made in SetUp because it needs the folders and the server's address. As the last member it is
  // destroyed first, before the view it was given.
  std::unique_ptr<UpdateSteps> steps;

  void SetUp() override {
    standin::clearProxyEnvironment();
    fs::create_directories(bin);
    home.write("bin/kr", stamped("2012.00.0005"));
    home.write("bin/quorrel", stamped("2012.00.0005"));
    view.updates = home / "updates";
    steps = std::make_unique<UpdateSteps>(UpdateFolders{home.path(), bin, bin / "quorrel"}, server.url(), view);
    // The file list address in the third field has no scheme, as in a real version line; the
    // scheme comes from the host the steps were given.
    server.route("/infofromweb/updates.txt", Reply::text(200, "PROGRAM\r\nKR.EXE\r\nKestrun\r\nd\r\n2012.06|May 2012|" +
                                                                  server.address() + "/kr/files.txt|w|i\r\n\r\n"));
    server.route("/files/kr", Reply::text(200, kNewKr));
  }

  // A file-list line for a file the stand-in serves at /files/<source>.
  std::string line(const std::string& bytes, const std::string& source, const std::string& name,
                   const std::string& destination, const std::string& build = "6") {
    // Registers the route as a side effect, so a test that wants other bytes at this address has
    // to set its route after calling line().
    server.route("/files/" + source, Reply::text(200, bytes));
    // Digest and size are computed from the bytes served, so a line is valid unless a test alters
    // it. The fields are digest, address, name, destination, size and build; the default build 6
    // is newer than the installed 5.
    return platform::sha256Hex(bytes) + "|" + server.address() + "/files/" + source + "|" + name + "|" + destination +
           "|" + std::to_string(bytes.size()) + "|" + build + "\r\n";
  }
  void serveFileList(const std::string& lines) { server.route("/kr/files.txt", Reply::text(200, lines)); }
  std::string krLine() { return line(kNewKr, "kr", "KR.EXE", ""); }

  // The stand-in speaks plain http, which the user has allowed.
  bool check() { return steps->CheckForUpdates({10, server.port(), 1, "", true, ""}); }
  bool checkAndDownload() {
    // An EXPECT, because ASSERT can only be used in functions returning void.
    EXPECT_TRUE(check());
    // Drops the catalogue request, so that paths() shows just what the download asked for.
    server.clearRequests();
    return steps->DownloadUpdates();
  }
  std::vector<std::string> paths() {
    std::vector<std::string> found;
    for (const auto& request : server.requests()) found.push_back(request.path);
    return found;
  }
  // Gives an empty text when nothing was shown, so it can also be printed when an assertion fails
  // without a message.
  std::string lastMessage() { return prompter.messages.empty() ? "" : prompter.messages.back().text; }
  std::string kr() { return TempFolder::read(bin / "kr"); }
};

TEST_F(UpdateStepsTest, OnlyNewerFilesAreFetchedListedAndInstalled) {
  // The page has build 3, below the installed 5, and is skipped. The last line has three fields
  // where six are needed and is passed over without failing the update.
  serveFileList(krLine() + line("old page", "page", "page.wtp", "templates\\", "3") + "too|few|fields\r\n");
  fs::permissions(bin / "kr", fs::perms::owner_all);
  ASSERT_TRUE(checkAndDownload()) << lastMessage();
  EXPECT_EQ(paths(), (std::vector<std::string>{"/kr/files.txt", "/files/kr"}));
  // Only the fetched file is listed, as its name in updates, a bar and its destination; an empty
  // line ends the list.
  EXPECT_EQ(view.installationList, "KR.EXE|KR.EXE\r\n\r\n");
  EXPECT_EQ(kr(), kNewKr);
  EXPECT_EQ(fs::status(bin / "kr").permissions(), fs::perms::owner_all);  // the old file's mode
  // A skipped file must not leave even its folder behind.
  EXPECT_FALSE(fs::exists(home / "templates"));
  EXPECT_TRUE(fs::is_empty(home / "updates"));  // created, then emptied
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(UpdateStepsTest, NewProgramFilesAreExecutableAndOtherFilesNot) {
  // Neither file exists yet, so there is no old mode to take over. The program name decides:
  // PN.EXE becomes bin/pn with execute permission, the page gets none.
  serveFileList(line("#!/bin/sh\n", "pn", "PN.EXE", "") + line("<html/>", "page", "page.wtp", "templates\\"));
  ASSERT_TRUE(checkAndDownload()) << lastMessage();
  EXPECT_EQ(TempFolder::read(bin / "pn"), "#!/bin/sh\n");
  EXPECT_NE(fs::status(bin / "pn").permissions() & fs::perms::owner_exec, fs::perms::none);
  EXPECT_EQ(TempFolder::read(home / "templates" / "page.wtp"), "<html/>");
  EXPECT_EQ(fs::status(home / "templates" / "page.wtp").permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(UpdateStepsTest, AFileAlreadyDownloadedIsFetchedAgainOnlyWhenItsDigestIsWrong) {
  struct Case {
    std::string present;
    std::vector<std::string> requests;
  };
  // The second file has the right length but other content, so a check of the size alone would
  // accept it; the digest is what causes the new fetch.
  const Case cases[] = {
      {kNewKr, {"/kr/files.txt"}},
      {std::string(kNewKr.size(), 'x'), {"/kr/files.txt", "/files/kr"}},
  };
  for (const Case& c : cases) {
    serveFileList(krLine());
    // The previous case installed the new program, so build 5 is put back for the next check.
    home.write("bin/kr", stamped("2012.00.0005"));
    fs::create_directories(home / "updates");
    // Downloads keep the server's name in updates; KR.EXE becomes kr only when it is installed.
    home.write("updates/KR.EXE", c.present);
    ASSERT_TRUE(checkAndDownload()) << lastMessage();
    EXPECT_EQ(paths(), c.requests);
    EXPECT_EQ(kr(), kNewKr);
  }
}

TEST_F(UpdateStepsTest, AWrongSizeIsTriedFourTimesAndTheThirdFailedPassGivesUp) {
  serveFileList(krLine());
  // One byte shorter than listed. This has to follow krLine(), which registers the full bytes for
  // the same path.
  server.route("/files/kr", Reply::text(200, kNewKr.substr(1)));  // 999 of 1,000 bytes
  ASSERT_TRUE(check());
  // One check serves all three passes. A pass fetches the list again and tries the file four times
  // with three pauses between, so the count stands at 3, 6 and 9.
  for (int pass = 1; pass <= 3; ++pass) {
    server.clearRequests();
    EXPECT_FALSE(steps->DownloadUpdates());
    EXPECT_EQ(paths(), (std::vector<std::string>{"/kr/files.txt", "/files/kr", "/files/kr", "/files/kr", "/files/kr"}));
    EXPECT_EQ(view.pauses, 3 * pass);
    EXPECT_EQ(steps->failures(), pass);
    // Without a list, nothing from the failed pass can be installed later.
    EXPECT_FALSE(fs::exists(home / "updates" / "update.log"));
  }
  ASSERT_EQ(prompter.messages.size(), 3u);
  // The first two failures invite another try; the third names the file and the cause and ends it.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(prompter.messages[pass].text,
              "Quorrel is having difficultly connecting and downloading updates.  Click the NEXT button to try again.");
    EXPECT_EQ(prompter.messages[pass].title, "Notice");
  }
  EXPECT_EQ(prompter.messages[2].text,
            "Error downloading - file (KR.EXE). Downloaded file size is incorrect.  Sorry but download cannot "
            "continue.  Try again later.");
  EXPECT_EQ(prompter.messages[2].title, "Error");
  EXPECT_EQ(kr(), stamped("2012.00.0005"));
}

TEST_F(UpdateStepsTest, AFileWhoseDigestDoesNotMatchIsNeverInstalled) {
  std::string wrong = krLine();
  // A SHA-256 digest in hex is 64 characters long. The first line gets the digest of other bytes,
  // the second keeps its bar but has nothing before it.
  wrong.replace(0, 64, platform::sha256Hex("something else"));
  std::string missing = krLine();
  missing.erase(0, 64);
  struct Case {
    std::string fileList;
    // A wrong digest is not tried again, unlike a wrong size, so one request is made. Without a
    // digest the file is not requested at all.
    long fileRequests;
    std::string message;
  };
  const Case cases[] = {
      {wrong, 1, "Error downloading - file (KR.EXE). Downloaded file does not match its SHA-256 digest"},
      {missing, 0, "The update file list gives no SHA-256 digest for KR.EXE"},
  };
  for (const Case& c : cases) {
    serveFileList(c.fileList);
    EXPECT_FALSE(checkAndDownload());
    const auto requests = paths();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/files/kr"), c.fileRequests);
    EXPECT_EQ(lastMessage().rfind(c.message, 0), 0u) << lastMessage();
    EXPECT_EQ(kr(), stamped("2012.00.0005"));
  }
}

TEST_F(UpdateStepsTest, AFileLongerThanItsListedSizeIsStoppedAtOnceAndRemoved) {
  server.route("/files/twelve", [](const standin::Request&) {
    Reply reply = Reply::text(200, "twelve bytes");
    // 4 GiB follow the twelve listed bytes. The ull suffix keeps the shift from overflowing an
    // int.
    reply.fillerBytes = 4ull << 30;
    return reply;
  });
  // Written out by hand, because line() would replace the route above with an ordinary reply.
  serveFileList(platform::sha256Hex("twelve bytes") + "|" + server.address() + "/files/twelve|PN.EXE||12|6\r\n");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(checkAndDownload());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  const auto requests = paths();
  // One request and the short time together show that the transfer was stopped at the limit,
  // neither read to its end nor repeated.
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "/files/twelve"), 1);
  EXPECT_EQ(lastMessage(),
            "Error downloading - file (PN.EXE). The server sent more than its listed size of 12 bytes; "
            "the download was stopped and the file removed.");
  EXPECT_FALSE(fs::exists(home / "updates" / "PN.EXE"));
  EXPECT_FALSE(fs::exists(bin / "pn"));
}

TEST_F(UpdateStepsTest, AnEndlessCatalogueFailsTheCheckWithItsMessage) {
  server.route("/infofromweb/updates.txt", [](const standin::Request&) {
    Reply reply = Reply::text(200, "PROGRAM\r\n");
    // A catalogue has no listed size to compare with, so a fixed limit of 1048576 bytes has to end
    // it.
    reply.fillerBytes = 4ull << 30;
    return reply;
  });
  EXPECT_FALSE(check());
  EXPECT_NE(lastMessage().find("The server sent more than the 1048576 bytes"), std::string::npos) << lastMessage();
}

TEST_F(UpdateStepsTest, AnUpdateWritesNoDataSettingsOrCustomerFile) {
  fs::create_directories(home / "krdata");
  home.write("krdata/KRGOLFER.K9D", "the club's golfers");
  home.write("customer.xml", "<customer/>");
  struct Case {
    const char* name;
    const char* destination;
  };
  for (const Case& c :
       {Case{"KRGOLFER.K9D", "krdata\\"}, Case{"KRGOLFER.K9D", "KRDATA\\"}, Case{"a.AV5", "avdata\\"},
        Case{"b.dat", "pndata\\"}, Case{"c.webs", "VNData\\"}, Case{"signups.txt", "XML\\"}, Case{"customer.xml", ""},
        Case{"GlobalMachineConfig.xml", ""}, Case{"Internet.fil", ""}, Case{"x.zip", "updates\\"},
        Case{"LASTBACK.TXT", ""}, Case{"ILOGFILE.TXT", ""}, Case{"Published.htm", ""}}) {
    SCOPED_TRACE(std::string(c.destination) + c.name);
    prompter.messages.clear();
    // The bad line has a matching digest and size, so it can be refused for its path alone. The
    // good program line before it must not be installed either, which is checked after the loop.
    serveFileList(krLine() + line("replaced", "bad", c.name, c.destination));
    EXPECT_FALSE(checkAndDownload());
    const auto requests = paths();
    // The refusal comes before the file is requested, so its bytes do not reach the disk.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/files/bad"), 0);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(lastMessage().find("never data, settings or customer files"), std::string::npos) << lastMessage();
  }
  EXPECT_EQ(TempFolder::read(home / "krdata" / "KRGOLFER.K9D"), "the club's golfers");
  EXPECT_EQ(TempFolder::read(home / "customer.xml"), "<customer/>");
  EXPECT_EQ(kr(), stamped("2012.00.0005"));
  // The shipped places stay open to updates.
  serveFileList(krLine() + line("<html/>", "page", "start.htm", "navigator\\") + line("help", "help", "kr.chm", ""));
  // The same kind of list succeeds when its paths are allowed, and the missing navigator folder is
  // created.
  ASSERT_TRUE(checkAndDownload()) << lastMessage();
  EXPECT_EQ(TempFolder::read(home / "navigator" / "start.htm"), "<html/>");
  EXPECT_EQ(TempFolder::read(home / "kr.chm"), "help");
}

// Ends the requests for a path once they have waited the given time, as Cancel in the
// waiting window does.
class CancellingWatcher : public platform::WaitWatcher {
 public:
  CancellingWatcher(std::string path, double afterSeconds) : path_(std::move(path)), after_(afterSeconds) {
    // There is one watcher for the process, so the object has to live as long as the transfers it
    // watches; the destructor takes it out again.
    platform::setWaitWatcher(this);
  }
  ~CancellingWatcher() override { platform::setWaitWatcher(nullptr); }
  void started(platform::HttpClient& client, const std::string& url) override {
    // Remembers the client only when the address ends with the wanted path, so other transfers run
    // on undisturbed.
    watched_ = url.ends_with(path_) ? &client : nullptr;
  }
  void waiting(platform::HttpClient& client, double elapsedSeconds) override {
    // Compares the client by its address, because the callback is not told which request is
    // waiting.
    if (&client == watched_ && elapsedSeconds >= after_) client.cancel();
  }
  // Forgets the client when its request ends, so that a later wait is not cancelled by mistake.
  void ended(platform::HttpClient&) override { watched_ = nullptr; }

 private:
  std::string path_;
  double after_;
  platform::HttpClient* watched_ = nullptr;
};

TEST_F(UpdateStepsTest, ARefusedOrCancelledUpdateLeavesNothingInUpdatesAndAnEndlessListIsSaidAtOnce) {
  // Counts regular files only: the updates folder itself may stay, its files may not.
  const auto filesIn = [](const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    return names;
  };
  const std::string slowBytes(200000, 's');
  Reply slow = Reply::text(200, slowBytes);
  // 200000 bytes in pieces of 2000, one every 50 ms, take about 5 seconds, so the cancel after
  // half a second falls in the middle of the transfer.
  slow.paceBytes = 2000;
  slow.pace = std::chrono::milliseconds(50);
  struct Case {
    const char* name;
    // A function and not a ready text, because the cases use the same addresses and their routes
    // may only be set when their turn comes.
    std::function<void()> serve;
    const char* message;  // the start of the one message; none for a cancel
  };
  const Case cases[] = {
      {"a refused line after a verified file",
       [&] { serveFileList(line("help", "help", "kr.chm", "") + line("date", "date", "LASTBACK.TXT", "")); },
       "The path \"LASTBACK.TXT\" is refused"},
      {"a cancel during a download",
       [&] {
         // The slow file's line is written out because line() would serve the bytes at full speed.
         serveFileList(line("help", "help", "kr.chm", "") + platform::sha256Hex(slowBytes) + "|" + server.address() +
                       "/files/slow|KR.EXE||" + std::to_string(slowBytes.size()) + "|6\r\n");
         server.route("/files/slow", slow);
       },
       nullptr},
      {"an endless file list",
       [&] {
         server.route("/kr/files.txt", [&](const standin::Request&) {
           Reply reply = Reply::text(200, line("help", "help", "kr.chm", ""));
           reply.fillerBytes = 4ull << 30;
           return reply;
         });
       },
       "Error Msg: The server sent more than the 1048576 bytes"},
  };
  // Stays in place for all cases but acts only on /files/slow, which one of them requests.
  const CancellingWatcher cancelling("/files/slow", 0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.messages.clear();
    c.serve();
    EXPECT_FALSE(checkAndDownload());
    if (c.message) {
      ASSERT_EQ(prompter.messages.size(), 1u);
      EXPECT_EQ(lastMessage().rfind(c.message, 0), 0u) << lastMessage();
    } else {
      // A cancel is the user's own choice, so it ends the update without a message.
      EXPECT_TRUE(prompter.messages.empty()) << lastMessage();
    }
    // All three lists begin with a valid help file. It must not stay in updates or be installed
    // when something after it fails.
    EXPECT_EQ(filesIn(home / "updates"), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(home / "kr.chm"));
    EXPECT_EQ(kr(), stamped("2012.00.0005"));
  }
}

TEST_F(UpdateStepsTest, PlainHttpIsRefusedUnlessAllowed) {
  // Differs from check() in the fifth value, which allows plain http.
  EXPECT_FALSE(steps->CheckForUpdates({10, server.port(), 1, "", false, ""}));
  EXPECT_EQ(lastMessage(), PlainHttpRefusedText(server.url()));
  EXPECT_EQ(prompter.messages.back().title, "Error");
  // The refusal has to come before anything is sent.
  EXPECT_TRUE(server.requests().empty());
  // A refused check leaves the steps usable: the same object succeeds once http is allowed.
  EXPECT_TRUE(check());
}

TEST_F(UpdateStepsTest, FileListLinesThatCouldLeaveTheProgramFolderAreRefused) {
  TempFolder outside;
  fs::create_directory_symlink(outside.path(), home / "elsewhere");
  struct Case {
    const char* name;
    const char* destination;
  };
  for (const Case& c : {Case{"../x", ""}, Case{"a/b", ""}, Case{"..", ""}, Case{"x", "..\\"}, Case{"x", "/etc/"},
                        Case{"x", "C:\\"}, Case{"x", "elsewhere\\"}}) {
    SCOPED_TRACE(std::string(c.name) + "|" + c.destination);
    prompter.messages.clear();
    // The valid line comes first, so the test also shows that one refused line keeps the rest of
    // the list from being installed.
    serveFileList(krLine() + line("bad", "bad", c.name, c.destination));
    EXPECT_FALSE(checkAndDownload());
    const auto requests = paths();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/files/bad"), 0);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].title, "Error");
    EXPECT_NE(lastMessage().find(std::string("\"") + c.name + "|" + c.destination + c.name + "\""), std::string::npos)
        << lastMessage();
    EXPECT_EQ(kr(), stamped("2012.00.0005"));
    // The last case leads through the link, so a file written there would appear in this folder.
    EXPECT_TRUE(fs::is_empty(outside.path()));
  }
}

TEST_F(UpdateStepsTest, ATamperedInstallationListIsRefused) {
  // Only the check runs and no download, so the steps have no digest for the file placed in
  // updates by hand.
  ASSERT_TRUE(check());
  fs::create_directories(home / "updates");
  home.write("updates/x", "bytes");
  // The last text names a folder that updates may write to, so what stops it is the missing
  // digest; this is the message compared after the loop.
  for (const char* text : {"x|..\\x\r\n\r\n", "x|/etc/x\r\n", "x|krdata\\x\r\n", "x|templates\\x\r\n"}) {
    home.write("updates/update.log", text);
    EXPECT_FALSE(steps->InstallDownloadedFiles());
    EXPECT_EQ(prompter.messages.back().title, "Error");
  }
  EXPECT_EQ(lastMessage(), "No SHA-256 digest is known for the file x; it is not installed.");
  EXPECT_FALSE(fs::exists(home / "x"));
  EXPECT_FALSE(fs::exists(home / "krdata"));
  EXPECT_FALSE(fs::exists(home / "templates" / "x"));
}

TEST_F(UpdateStepsTest, ARunningProgramKeepsRunningWhileItsFileIsReplaced) {
  // Linux refuses to write into a program file while it runs. The new file therefore has to take
  // the old one's name, and the process keeps the old content.
  fs::copy_file("/bin/sleep", bin / "pn");
  pid_t pid = 0;
  const std::string program = (bin / "pn").string();
  // The argument array is declared with non-const pointers, although posix_spawn does not change
  // the strings. The null pointer ends it.
  char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("30"), nullptr};
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments, environ), 0);
  serveFileList(line("#!/bin/sh\necho new\n", "pn", "PN.EXE", ""));
  // Kept in a variable and checked last, so the child is killed and collected even when the update
  // fails.
  const bool installed = checkAndDownload();
  // Signal 0 delivers nothing and only asks whether the process exists.
  EXPECT_EQ(::kill(pid, 0), 0);  // still running
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_TRUE(installed) << lastMessage();
  EXPECT_EQ(TempFolder::read(bin / "pn"), "#!/bin/sh\necho new\n");
}

TEST_F(UpdateStepsTest, AnUpdaterOutsideTheInstallFolderInstallsNothing) {
  TempFolder buildTree;
  buildTree.write("kr", stamped("2012.00.0005"));
  // Moves the updater to a folder that is not bin under home, as when it is started from a build
  // tree.
  steps->setFolders({home.path(), buildTree.path(), buildTree / "quorrel"});
  serveFileList(krLine());
  ASSERT_TRUE(check());
  EXPECT_EQ(steps->grid().Text(4, 2), " 2012.0.05");  // the versions are shown
  server.clearRequests();
  EXPECT_FALSE(steps->DownloadUpdates());
  // The check works from such a folder, but the download stops before its first request and is not
  // counted as a failed pass.
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(lastMessage(), steps->folders().cannotInstallText());
  EXPECT_EQ(steps->failures(), 0);
}

TEST_F(UpdateStepsTest, TheUpdatersOwnFileWaitsForTheEndOfTheRun) {
  // The updater's own file is recognised both by its program name and by a path into bin.
  for (const std::string destination : {"QUORREL.EXE", "bin\\quorrel"}) {
    SCOPED_TRACE(destination);
    // The round before has replaced the updater, so the old one is put back.
    home.write("bin/quorrel", stamped("2012.00.0005"));
    const std::string name = destination == "QUORREL.EXE" ? "QUORREL.EXE" : "quorrel";
    const std::string folder = destination == "QUORREL.EXE" ? "" : "bin\\";
    serveFileList(krLine() + line("new updater", "q", name, folder));
    ASSERT_TRUE(checkAndDownload()) << lastMessage();
    EXPECT_TRUE(steps->selfUpdate());
    EXPECT_EQ(kr(), kNewKr);
    // The other file is already installed, while the running updater is unchanged and its
    // successor waits in updates.
    EXPECT_EQ(TempFolder::read(bin / "quorrel"), stamped("2012.00.0005"));
    EXPECT_EQ(TempFolder::read(home / "updates" / name), "new updater");  // kept

    // The second step, meant for the end of the run: it moves the waiting file into place and
    // leaves updates empty.
    ASSERT_TRUE(steps->installOwnFile());
    EXPECT_EQ(TempFolder::read(bin / "quorrel"), "new updater");
    EXPECT_TRUE(fs::is_empty(home / "updates"));
    // Build 5 has to be installed again, or the next round would find the program already
    // replaced.
    home.write("bin/kr", stamped("2012.00.0005"));
  }
}

TEST_F(UpdateStepsTest, AFileThatCannotBeReplacedIsTriedAgainWhileTheAnswerIsYes) {
  // A file cannot take the place of a folder, whatever rights the test runs with, so the copy
  // fails on each try.
  fs::create_directories(home / "templates" / "page.wtp");  // a folder in the file's place
  serveFileList(line("<html/>", "page", "page.wtp", "templates\\"));
  // Yes causes a second try, which fails as well, and No ends it. That makes two questions and the
  // closing message, three in all.
  prompter.messageAnswers = {MessageResult::Yes, MessageResult::No};
  EXPECT_FALSE(checkAndDownload());
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[0].title, "Can not update a file");
  EXPECT_EQ(prompter.messages[0].text.rfind("Cannot copy file (" + (home / "templates" / "page.wtp").string() + ")", 0),
            0u);
  EXPECT_EQ(prompter.messages[1].title, "Can not update a file");
  EXPECT_EQ(prompter.messages[2].text, "Quorrel cannot contine the update and will stop");
  EXPECT_EQ(prompter.messages[2].icon, platform::MessageIcon::Critical);
  EXPECT_TRUE(fs::is_directory(home / "templates" / "page.wtp"));
}

TEST_F(UpdateStepsTest, ACheckThatFailsShowsItsError) {
  // The text ends with the description, so there is no version line and the check fails although
  // the server answered with 200.
  server.route("/infofromweb/updates.txt", Reply::text(200, "PROGRAM\r\nKR.EXE\r\nKestrun\r\nd"));
  EXPECT_FALSE(check());
  EXPECT_EQ(lastMessage(), "Cannot find a valid update file");

  // A second object with an empty host; the settings can stay at their defaults, since the message
  // is about the missing host.
  UpdateSteps noHost({home.path(), bin, bin / "quorrel"}, "", view);
  EXPECT_FALSE(noHost.CheckForUpdates({}));
  EXPECT_EQ(lastMessage(), NoUpdateHostText());
  EXPECT_EQ(prompter.messages.back().title, "Error");
}

TEST(ShowErrorTest, TheTextThenTheRunTimeError) {
  // A blank line parts the text from the run-time error, whose number follows in brackets. Without
  // a text the error stands alone, and without an error the text is left as it is.
  EXPECT_EQ(errorBoxText("X", {53, "File not found"}), "X\n\nFile not found (53)");
  EXPECT_EQ(errorBoxText("", {53, "File not found"}), "File not found (53)");
  EXPECT_EQ(errorBoxText("X"), "X");
}

}  // namespace
}  // namespace kr::updater
