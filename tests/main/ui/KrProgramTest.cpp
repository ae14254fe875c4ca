// The program kr started as its own process against a temporary program folder, and the
// start-up run in this process where a question must be answered.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "main/import/RosterImport.h"
#include "main/ui/ImportLocalRoster.h"
#include "main/ui/KRMain.h"
#include "main/ui/Kestrun.h"
#include "main/ui/KrTestFolder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/Twips.h"
#include "reports/ScreenWidth.h"
#include "platform/ui/ProgramStarter.h"

namespace kr::main {
namespace {

namespace fs = std::filesystem;
using testing::KrTestFolder;

bool waitFor(const std::function<bool()>& condition, int ms = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms) return false;
    QApplication::processEvents();
    QThread::msleep(20);
  }
  return true;
}

// The second copy of the three-copy test below, run as its own process from this program: it
// is asked whether to use the running copy, answers No, opens its window, closes it and ends
// with kSecondCopyDone when all of that happened (before any test of that process runs).
constexpr const char* kSecondCopyRole = "KR_TEST_SECOND_COPY";
constexpr int kSecondCopyDone = 7;

class SecondCopyAnsweringNo : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet(kSecondCopyRole)) return;
    platform::ScriptedPrompter prompter;
    platform::ScriptedPrompter::Scope scope(prompter);
    prompter.messageAnswers.push_back(platform::MessageResult::No);
    int code = 1;
    {
      Kestrun second;
      if (second.Main("X") && second.mainWindow() && prompter.messages.size() == 1) {
        second.mainWindow()->close();
        code = kSecondCopyDone;
      }
    }
    QApplication::processEvents();
    std::exit(code);
  }
};
[[maybe_unused]] ::testing::Environment* const kSecondCopy =
    ::testing::AddGlobalTestEnvironment(new SecondCopyAnsweringNo);

class KrProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousUser_ = qgetenv("USER");
    qputenv("USER", folder_.instanceUser());
  }
  void TearDown() override {
    platform::setProgramLauncher({});
    qunsetenv(Kestrun::kConverterStarted);
    if (kr_.state() != QProcess::NotRunning) {
      kr_.kill();
      kr_.waitForFinished();
    }
    qputenv("USER", previousUser_);
  }

  void startKr() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KESTRUN_HOME", QString::fromStdString(folder_.home().string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("USER", QString::fromLatin1(folder_.instanceUser()));
    kr_.setProcessEnvironment(env);
    kr_.start(QApplication::applicationDirPath() + "/kr", {});
    ASSERT_TRUE(kr_.waitForStarted());
  }
  // Running: both markers laid and the deferred load has opened the roster list, which no
  // test writes beforehand.
  bool krRunning() {
    return waitFor([this] {
      return fs::exists(folder_.marker(true)) && fs::exists(folder_.marker(false)) &&
             fs::exists(folder_.data() / "KRROSTER.K9D");
    });
  }
  // The programs kr starts are recorded, not run; the launcher is put back at tear-down.
  std::vector<platform::ProgramStart>& recordProgramStarts() {
    platform::setProgramLauncher([this](const platform::ProgramStart& start) {
      started_.push_back(start);
      return true;
    });
    return started_;
  }
  void writeOldRoster() { std::ofstream(folder_.data() / "KRROSTER.DAT") << "old roster"; }
  void stopKr() {
    ::kill(static_cast<pid_t>(kr_.processId()), SIGTERM);
    ASSERT_TRUE(kr_.waitForFinished(10000));
    EXPECT_EQ(kr_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kr_.exitCode(), 0);
  }

  KrTestFolder folder_;
  QProcess kr_;
  std::vector<platform::ProgramStart> started_;
  QByteArray previousUser_;
};

TEST_F(KrProgramTest, FreshFolderStartCreatesTheDataFilesAndACleanExitLeavesNoMarkers) {
  startKr();
  ASSERT_TRUE(krRunning());
  // The start opens and lays them down one after the other: a busy machine may still be
  // between two.
  for (const char* file : {"KRMASTER.K9D", "KRROSTER.K9D", "KRGOLFER.K9D", "ReportFinder.dat"})
    EXPECT_TRUE(waitFor([&] { return fs::exists(folder_.data() / file); })) << file;
  stopKr();
  EXPECT_FALSE(fs::exists(folder_.marker(true)));
  EXPECT_FALSE(fs::exists(folder_.marker(false)));
}

TEST_F(KrProgramTest, MarkersLeftByAnUncleanExitRepairTheFilesAndClearTheActiveTournament) {
  folder_.changeMaster([](model::ProgramClass& program) { program.SetActiveTournament(7); });
  const fs::path readOnly = folder_.data() / "KRGOLFER.K9D";
  std::ofstream(readOnly).close();
  fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::remove);
  std::ofstream(folder_.marker(true)).close();
  std::ofstream(folder_.marker(false)).close();

  startKr();
  ASSERT_TRUE(krRunning());
  EXPECT_NE(fs::status(readOnly).permissions() & fs::perms::owner_write, fs::perms::none);
  stopKr();
  EXPECT_EQ(folder_.activeTournament(), 0);
  EXPECT_FALSE(fs::exists(folder_.marker(true)));
  EXPECT_FALSE(fs::exists(folder_.marker(false)));
}

TEST_F(KrProgramTest, ASecondCopyIsNoUncleanExitAndClearsNothing) {
  folder_.changeMaster([](model::ProgramClass& program) { program.SetActiveTournament(0); });
  startKr();
  ASSERT_TRUE(krRunning());

  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  {  // "Yes": the running copy is used and this one ends at once.
    prompter.messageAnswers.push_back(platform::MessageResult::Yes);
    Kestrun second;
    EXPECT_FALSE(second.Main(""));
    EXPECT_EQ(second.mainWindow(), nullptr);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "You are already running the Kestrun. Do you want to use the loaded program?");
  }
  {  // "No": a second copy runs and closes; the first copy's markers stay.
    prompter.messageAnswers.push_back(platform::MessageResult::No);
    Kestrun second;
    ASSERT_TRUE(second.Main("X"));
    ASSERT_NE(second.mainWindow(), nullptr);
    second.mainWindow()->close();
  }
  EXPECT_TRUE(fs::exists(folder_.marker(true)));
  EXPECT_TRUE(fs::exists(folder_.marker(false)));
  stopKr();
  EXPECT_FALSE(fs::exists(folder_.marker(false)));
}

// Copy A runs; copy B, its own process, answers No, opens its window and ends; copy C is still
// asked, because B neither took A's name nor removed it when it ended.
TEST_F(KrProgramTest, AnEndedSecondCopyLeavesTheFirstCopyFindable) {
  startKr();
  ASSERT_TRUE(krRunning());
  QProcess second;
  QProcessEnvironment env = kr_.processEnvironment();
  env.insert(kSecondCopyRole, "1");
  second.setProcessEnvironment(env);
  // Any one test to run, so that the process sets up its environment, where the copy acts.
  second.start(QApplication::applicationFilePath(), {"--gtest_filter=KrProgramTest.AnUnsafeSignupSheetNameIsRefused"});
  ASSERT_TRUE(second.waitForFinished(20000));
  ASSERT_EQ(second.exitCode(), kSecondCopyDone) << second.readAllStandardError().toStdString();

  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  prompter.messageAnswers.push_back(platform::MessageResult::Yes);
  Kestrun third;
  EXPECT_FALSE(third.Main(""));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "You are already running the Kestrun. Do you want to use the loaded program?");
  stopKr();
}

TEST_F(KrProgramTest, OldDataStartTheConverterWithoutArgumentAndKrEnds) {
  const auto& started = recordProgramStarts();
  writeOldRoster();

  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  Kestrun kestrun;
  EXPECT_FALSE(kestrun.Main(""));
  EXPECT_EQ(kestrun.mainWindow(), nullptr);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(started, (std::vector<platform::ProgramStart>{{"kr8to9.exe", ""}}));
  EXPECT_FALSE(fs::exists(folder_.marker(true)));
  EXPECT_FALSE(fs::exists(folder_.marker(false)));
}

TEST_F(KrProgramTest, OldDataStillThereAfterTheConverterRanDoNotStartItAgain) {
  const auto& started = recordProgramStarts();
  writeOldRoster();
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  {
    Kestrun first;
    EXPECT_FALSE(first.Main(""));
  }
  EXPECT_TRUE(qEnvironmentVariableIsSet(Kestrun::kConverterStarted));  // inherited by the converter
  {
    Kestrun startedByTheConverter;
    EXPECT_FALSE(startedByTheConverter.Main(""));
    EXPECT_EQ(startedByTheConverter.mainWindow(), nullptr);
  }
  EXPECT_EQ(started, (std::vector<platform::ProgramStart>{{"kr8to9.exe", ""}}));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].text.find("does not start the converter again"), std::string::npos);
  EXPECT_NE(prompter.messages[0].text.find(folder_.data().string()), std::string::npos);
}

TEST_F(KrProgramTest, OldDataWithoutAConverterAreKeptAndTheUserIsTold) {
  platform::setProgramLauncher([](const platform::ProgramStart&) { return false; });
  const fs::path oldRoster = folder_.data() / "krroster.dat";  // found without regard to case
  std::ofstream(oldRoster) << "old roster";

  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  Kestrun kestrun;
  EXPECT_FALSE(kestrun.Main(""));
  EXPECT_EQ(kestrun.mainWindow(), nullptr);
  ASSERT_EQ(prompter.messages.size(), 2u);  // the program is missing; the data were left as they are
  EXPECT_NE(prompter.messages[1].text.find("have not been changed"), std::string::npos);
  std::ifstream in(oldRoster);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "old roster");
  EXPECT_FALSE(fs::exists(folder_.marker(true)));
  EXPECT_FALSE(fs::exists(folder_.marker(false)));
}

TEST_F(KrProgramTest, AnUnsafeSignupSheetNameIsRefused) {
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  Kestrun kestrun;
  EXPECT_FALSE(kestrun.Main("ImportSheet:../../evil"));
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_NE(prompter.messages.back().text.find("cannot be used as a file name"), std::string::npos);
}

TEST_F(KrProgramTest, ASignupStartInLowerCaseOpensTheImportOnTheSheetsRosterAndEnds) {
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  std::string destination;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&destination] {
    if (auto* form = qobject_cast<ui::ImportLocalRoster*>(QApplication::activeModalWidget())) {
      destination = form->destinationBox()->text().toStdString();
      form->reject();
    }
  });
  closer.start(20);
  Kestrun kestrun;
  EXPECT_FALSE(kestrun.Main("importsheet:Spring Scramble:ignored"));
  EXPECT_EQ(destination, import::rosterItem("Spring Scramble", 1));
}

// The first start on folders where Kestrun was never installed (no folder yet, an empty one, or
// one holding only data) lays the settings documents down without a word; once installed, a
// document that goes missing or is damaged is reported.
TEST_F(KrProgramTest, ANewInstallationStartsQuietlyAndAMissingOrDamagedSettingsFileIsStillReported) {
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  const long defaultScreenWidth = reports::screenWidthTwips();
  const auto start = [] {
    Kestrun kestrun;
    ASSERT_TRUE(kestrun.Main(""));
    ASSERT_TRUE(waitFor([&kestrun] { return !kestrun.mainWindow()->isLoading(); }));
    kestrun.mainWindow()->close();
  };
  struct Fresh {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Fresh folders[] = {
      {"no folder yet", [](const fs::path&) {}},
      {"an empty folder", [](const fs::path& home) { fs::create_directories(home); }},
      {"a folder with data only",
       [](const fs::path& home) {
         fs::create_directories(home / "krdata");
         std::ofstream(home / "krdata" / "notes.txt") << "kept";
       }},
  };
  for (const Fresh& fresh : folders) {
    const fs::path home = folder_.home() / fresh.what;
    fresh.make(home);
    platform::setProgramFolder(home);
    prompter.messages.clear();
    start();
    for (const auto& message : prompter.messages) ADD_FAILURE() << fresh.what << ": " << message.text;
    const std::pair<fs::path, std::string> documents[] = {
        {home / "GlobalMachineConfig.xml", "<globalmachineconfig"},
        {home / "KRMachineConfig.xml", "<memachineconfig"},
        {home / "krdata" / "KRDataConfig.xml", "<medataconfig"},
    };
    for (const auto& [path, root] : documents) {
      std::ifstream in(path);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_NE(text.find(root), std::string::npos) << fresh.what << ": " << path;
    }
  }
  // The list engine works with the width of the screen the program runs on.
  EXPECT_EQ(reports::screenWidthTwips(),
            std::lround(platform::pixelsToTwips(QApplication::primaryScreen()->geometry().width())));
  reports::setScreenWidthTwips(defaultScreenWidth);

  // Once installed, a settings document that has gone missing or is damaged is rebuilt with the
  // notice, a damaged one kept aside.
  const fs::path home = folder_.home() / "no folder yet";
  platform::setProgramFolder(home);
  const std::pair<const char*, std::function<void()>> later[] = {
      {"KRMachineConfig.xml", [&home] { fs::remove(home / "KRMachineConfig.xml"); }},
      {"KRDataConfig.xml", [&home] { std::ofstream(home / "krdata" / "KRDataConfig.xml") << "<medataconfig><cut"; }},
  };
  for (const auto& [name, spoil] : later) {
    spoil();
    prompter.messages.clear();
    start();
    ASSERT_EQ(prompter.messages.size(), 1u) << name;
    EXPECT_NE(prompter.messages[0].text.find(std::string(name) + ") is missing or corrupt!"), std::string::npos)
        << prompter.messages[0].text;
  }
  EXPECT_TRUE(fs::exists(home / "KRMachineConfig.xml"));
  bool keptAside = false;
  for (const auto& entry : fs::directory_iterator(home / "krdata"))
    keptAside |= entry.path().filename().string().rfind("KRDataConfig.xml.damaged", 0) == 0;
  EXPECT_TRUE(keptAside);
}

}  // namespace
}  // namespace kr::main
