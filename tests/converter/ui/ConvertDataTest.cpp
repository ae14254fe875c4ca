// The converter's window end to end, off-screen: a temporary program folder with version-8
// data, a launcher that records how the main program is started, and a short restart delay.
#include "converter/ui/ConvertData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "converter/Version8Fixtures.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"

namespace kr::converter {
namespace {

namespace fs = std::filesystem;
using namespace converter::testing;

// Runs the Qt event loop in short steps until the condition holds or the time is up, which lets
// timers and signals of the window work inside a test. The condition is asked once more at the
// end, so one met during the last step still counts. With a condition that is never true it simply
// lets events run for the given time.
bool waitFor(const std::function<bool()>& done, int milliseconds = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Replaces the program folder, the launcher and the message boxes for each test, so that nothing
// is really started and every message can be inspected.
class ConvertDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(data_);
    platform::setProgramFolder(home_.path());
    // Returning true reports a successful start to the window. The function keeps a pointer to
    // this fixture, which is why TearDown has to remove it.
    platform::setProgramLauncher([this](const platform::ProgramStart& start) {
      started_.push_back(start);
      return true;
    });
  }
  void TearDown() override {
    platform::setProgramLauncher({});
    platform::setProgramFolder({});
  }

  // Writes six files, the number the tests expect in the folder of moved files. The golfers are
  // Smith as record 1 and Zimmer as record 2, and the one tournament player is golfer 1.
  void writeOldData() {
    OldGolfer golfer;
    golfer.last = "Zimmer";
    writeRecords(data_ / "krgolfer.dat", {oldGolfer(OldGolfer{}), oldGolfer(golfer)});
    writeRecords(data_ / "KRROSTER.DAT", {oldRoster("All"), oldRoster("Men's Club")});
    writeRecords(data_ / "KRSETUP.DAT", {oldSetup()});
    OldControl control;
    control.players = 1;
    writeRecords(data_ / "X0004.KRC", {oldControl(control)});
    writeRecords(data_ / "X0004.KRG", {oldPlayer(OldPlayer{})});
    writeRecords(data_ / "X0004.KRT", {oldTeam(0.375F, 1, 'A', "cart")});
  }

  // Shows the window and waits until it has started the main program and closed.
  void run(ConvertData& window) {
    bool unloaded = false;
    // Connected before the window is shown, so the signal cannot be missed.
    QObject::connect(&window, &ConvertData::unloaded, [&] { unloaded = true; });
    window.show();
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(waitFor([&] { return unloaded; }));
    EXPECT_FALSE(window.isVisible());
  }
  // The main program, started once without argument.
  bool krStarted() const { return started_ == std::vector<platform::ProgramStart>{{"KR.EXE", ""}}; }
  // The last value is the delay in milliseconds before the window unloads, short here so that
  // run() ends quickly.
  ConvertData::Settings settings() const { return {home_.path(), home_ / "bin" / "kr8to9", 20}; }
  // Looks into every folder directly below the data folder, because the name of the folder with
  // the moved files contains a time stamp that the test does not know.
  std::vector<std::string> asideFiles() const {
    std::vector<std::string> names;
    for (const auto& folder : fs::directory_iterator(data_))
      if (folder.is_directory())
        for (const auto& file : fs::directory_iterator(folder.path())) names.push_back(file.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  kr::testing::TempFolder home_;
  fs::path data_ = home_.path() / "krdata";
  std::vector<platform::ProgramStart> started_;
  platform::ScriptedPrompter prompter_;
  // Must be declared after prompter_, which it refers to; members are destroyed in reverse order,
  // so the scope ends before the prompter does.
  platform::ScriptedPrompter::Scope scope_{prompter_};
};

TEST_F(ConvertDataTest, OldDataAreConvertedMovedAsideAndTheMainProgramStartedWithoutArgument) {
  writeOldData();
  ConvertData window(settings());
  EXPECT_EQ(window.windowTitle(), "Convert Data");
  run(window);

  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_TRUE(krStarted());
  // The label still shows the last tournament name at its stored width of 50: 11 characters and 39
  // spaces.
  EXPECT_EQ(window.WorkingLabel()->text().toStdString(), "Spring Open" + std::string(39, ' '));
  EXPECT_EQ(asideFiles(), (std::vector<std::string>{"KRROSTER.DAT", "KRSETUP.DAT", "X0004.KRC", "X0004.KRG",
                                                    "X0004.KRT", "krgolfer.dat"}));
  EXPECT_TRUE(fs::exists(data_ / "KR9Converted.K9D"));

  model::DataContext current(data_);
  current.program().OpenRosterListFile();
  current.program().GetRosterRecord(1);
  // The second old roster, whose code is 'A', is now the first record and has its code in front of
  // the name.
  EXPECT_EQ(current.program().ClubName(), "A-Men's Club");
  model::PlayerClass& player = current.player();
  player.OpenRosterFile();
  // Golfers move up by 10, so old record 2 is now roster record 12; false reads from the roster,
  // not from a tournament.
  player.GetRecord(12, false);
  EXPECT_EQ(player.NameLast(), "Zimmer");
  // Old tournament X0004 is the only one and therefore becomes number 1.
  current.tournament().OpenTournamentControlFile(1);
  current.tournament().GetRecord();
  EXPECT_EQ(current.tournament().Name(), "Spring Open");
  EXPECT_EQ(current.tournament().TeamNamesMat(), "Team #");
  player.TourOpenTournamentFile(1);
  player.GetRecord(1, true);
  EXPECT_EQ(player.TourRosterRecordPointer(), 11);
  // The name is reached through pointer 11, so this also shows that the player points to the right
  // golfer after the shift.
  EXPECT_EQ(player.NameLast(), "Smith");
}

TEST_F(ConvertDataTest, AMarkerRefusesTheConversionButTheOldFilesStillMoveAside) {
  writeOldData();
  // The file's existence is what refuses the conversion; its content here is arbitrary.
  std::ofstream(data_ / "KR9Converted.K9D") << "marker";
  ConvertData window(settings());
  run(window);

  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Files have already been converted...and can not be converted again");
  EXPECT_EQ(prompter_.messages[0].title, "Notice");
  EXPECT_EQ(prompter_.messages[0].icon, platform::MessageIcon::Critical);
  // No new golfer file means the conversion did not begin, yet all six old files are moved and the
  // main program starts.
  EXPECT_FALSE(fs::exists(data_ / "KRGOLFER.K9D"));
  EXPECT_FALSE(fs::exists(data_ / "KRROSTER.DAT"));
  EXPECT_EQ(asideFiles().size(), 6u);
  EXPECT_TRUE(krStarted());
}

// A data folder the conversion cannot write into (a folder stands where the golfer file
// belongs): the files are named, the old files stay for the next try and the main program,
// which would start the converter again, is not started.
TEST_F(ConvertDataTest, FilesThatCannotBeWrittenAreNamedAndTheMainProgramIsNotStarted) {
  writeOldData();
  fs::create_directory(data_ / "KRGOLFER.K9D");
  ConvertData window(settings());
  run(window);

  EXPECT_TRUE(started_.empty());
  ASSERT_EQ(prompter_.messages.size(), 1u);
  const std::string& text = prompter_.messages[0].text;
  // The message must give the full path together with the system's reason.
  EXPECT_NE(text.find((data_ / "KRGOLFER.K9D").string() + " (Is a directory)"), std::string::npos) << text;
  EXPECT_NE(text.find("Kestrun is not started"), std::string::npos) << text;
  EXPECT_EQ(prompter_.messages[0].icon, platform::MessageIcon::Critical);
  EXPECT_TRUE(fs::exists(data_ / "KRROSTER.DAT"));
  // The folder KRGOLFER.K9D is searched here as well, but it is empty, so an empty list means that
  // nothing was moved.
  EXPECT_EQ(asideFiles(), std::vector<std::string>{});
}

TEST_F(ConvertDataTest, AMissingGolferFileIsNamedBeforeTheConversion) {
  writeOldData();
  fs::remove(data_ / "krgolfer.dat");
  ConvertData window(settings());
  run(window);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  const std::string& notice = prompter_.messages[0].text;
  EXPECT_NE(notice.find("krgolfer.dat is missing"), std::string::npos);
  // The notice names the folder the old files went into.
  std::vector<fs::path> folders;
  // The folder is found by looking, since its time stamp is set while the window works; exactly
  // one may exist.
  for (const auto& entry : fs::directory_iterator(data_))
    if (entry.is_directory()) folders.push_back(entry.path());
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_TRUE(folders[0].filename().string().starts_with("version8-")) << folders[0];
  EXPECT_NE(notice.find("moved aside into " + folders[0].string() + ";"), std::string::npos) << notice;
  // Without a marker a later attempt is not refused. Unlike the case where files cannot be
  // written, the main program is started here.
  EXPECT_FALSE(fs::exists(data_ / "KR9Converted.K9D"));
  EXPECT_TRUE(krStarted());
}

TEST_F(ConvertDataTest, WithoutOldDataNothingIsShownAndTheMainProgramStillStarts) {
  ConvertData window(settings());
  run(window);
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(asideFiles(), std::vector<std::string>{});
  EXPECT_TRUE(krStarted());
}

TEST_F(ConvertDataTest, TheWindowCannotBeClosedWhileTheWorkRunsButCanDuringTheWait) {
  writeOldData();
  ConvertData::Settings slow = settings();
  // A minute is long enough for the test to catch the window while it waits to unload.
  slow.unloadDelayMs = 60000;
  ConvertData window(slow);
  window.show();
  ASSERT_TRUE(waitFor([&] { return window.working(); }));
  // close() returns false when the window refuses, and the window must stay visible.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  ASSERT_TRUE(waitFor([&] { return window.TimerUnload().isActive(); }));
  EXPECT_TRUE(window.close());  // closed while waiting: the main program is not started
  // Lets events left over from the closing run for 100 ms before checking that nothing was
  // started.
  waitFor([] { return false; }, 100);
  EXPECT_TRUE(started_.empty());
  // The marker shows that the conversion itself had finished before the window was closed.
  EXPECT_TRUE(fs::exists(data_ / "KR9Converted.K9D"));
}

TEST_F(ConvertDataTest, TheWorkWaitsUntilTheWindowIsShown) {
  writeOldData();
  ConvertData window(settings());
  // The window exists but is not shown; even with events running, the old files must be untouched
  // and no marker written.
  waitFor([] { return false; }, 100);
  EXPECT_TRUE(fs::exists(data_ / "KRROSTER.DAT"));
  EXPECT_FALSE(fs::exists(data_ / "KR9Converted.K9D"));
}

}  // namespace
}  // namespace kr::converter
