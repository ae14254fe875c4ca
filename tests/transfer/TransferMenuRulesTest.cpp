// The menu's folder checks, Close and the older transfer program.
#include "transfer/TransferMenuRules.h"

#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <fstream>

namespace kr::transfer {
namespace {

using kr::testing::TempFolder;
using platform::ProgramStart;
using platform::ScriptedPrompter;

// The tests run the menu's rules without a window and without starting a program. MenuFixture
// creates the chosen data folders, builds the transfer program over them and gives the rules a
// launcher that notes each start and answers with `installed`. What the user would be told
// collects in the scripted prompter, so a test compares starts and messages after each call.
struct MenuFixture {
  explicit MenuFixture(std::string commandLine, std::vector<std::string> folders = {"krdata", "avdata", "pndata"}) {
    for (const std::string& f : folders) std::filesystem::create_directories(program / f);
    transfer = std::make_unique<TransferProgram>(startUpValues(program.path(), std::move(commandLine), "mm/dd/yy"));
    // The launcher holds `this`, so a fixture must stay where it was built. It reads `installed`
    // at each call, which lets a test change the answer after construction.
    rules = std::make_unique<TransferMenuRules>(*transfer, [this](const ProgramStart& start) {
      starts.push_back(start);
      return installed;
    });
  }

  // Members are destroyed in reverse order: the rules go before the transfer program they refer
  // to, and the prompter's scope before the prompter.
  TempFolder program;
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope{prompter};
  std::vector<ProgramStart> starts;
  bool installed = true;
  std::unique_ptr<TransferProgram> transfer;
  std::unique_ptr<TransferMenuRules> rules;
};

TEST(TransferMenuRulesTest, CloseStartsTheCallerOnceAndNothingForAnyOtherCode) {
  const struct {
    const char* commandLine;
    std::vector<ProgramStart> starts;
  } cases[] = {
      {"KR", {{"KR.EXE", ""}}}, {"AV", {{"ARV.EXE", ""}}}, {"PN", {{"PN.EXE", ""}}}, {"kr", {}}, {"", {}}, {"XX", {}},
  };
  for (const auto& c : cases) {
    MenuFixture f(c.commandLine);
    f.rules->close();
    EXPECT_EQ(f.starts, c.starts) << c.commandLine;
  }
  MenuFixture missing("AV");
  missing.installed = false;
  missing.rules->close();
  // The start was tried once and failed; close() neither repeats it nor reports it.
  EXPECT_EQ(missing.starts.size(), 1u);
  EXPECT_TRUE(missing.prompter.messages.empty());  // a sibling that is not installed: nothing shown
}

TEST(TransferMenuRulesTest, OnlyTheLeagueFolderMissingStopsEachLeagueButtonWithOnePennickNotice) {
  MenuFixture f("KR", {"krdata", "avdata"});
  for (const MenuButton& button : menuButtons()) {
    // Messages pile up in the prompter, so they are cleared to count those of one button.
    f.prompter.messages.clear();
    const bool league = button.name == "AVtoPNButton" || button.name == "PNtoKRButton" || button.name == "PNtoAVButton";
    EXPECT_EQ(f.rules->foldersReady(button), !league) << button.name;
    ASSERT_EQ(f.prompter.messages.size(), league ? 1u : 0u) << button.name;
    if (league) {
      EXPECT_NE(f.prompter.messages[0].text.find("the Pennick program"), std::string::npos);
    }
  }
}

TEST(TransferMenuRulesTest, BothFoldersOfAButtonAreCheckedEachWithItsNotice) {
  MenuFixture f("KR", {});
  EXPECT_FALSE(f.rules->foldersReady(menuButtons()[0]));
  // The first missing folder does not end the check: both notices come, Ardvale before Kestrun.
  ASSERT_EQ(f.prompter.messages.size(), 2u);
  EXPECT_NE(f.prompter.messages[0].text.find("the Ardvale program"), std::string::npos);
  EXPECT_NE(f.prompter.messages[1].text.find("the Kestrun program"), std::string::npos);
  EXPECT_EQ(f.prompter.messages[1].title, "Notice");
}

TEST(TransferMenuRulesTest, TheOlderTransferProgramMissingIsSaidAndTheMenuStays) {
  MenuFixture f("PN");
  f.installed = false;
  EXPECT_FALSE(f.rules->startOlderTransfer());
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "Transfer program not available.");
  // The start is noted even though it failed, with the menu's own command line "PN" handed on.
  EXPECT_EQ(f.starts, (std::vector<ProgramStart>{{"BRENLOW.EXE", "PN"}}));

  MenuFixture started("PN");
  EXPECT_TRUE(started.rules->startOlderTransfer());
  EXPECT_TRUE(started.prompter.messages.empty());
}

TEST(TransferMenuRulesTest, ResetDataObjectsClosesTheRosterAndMakesTheObjectsAnewOverTheFoldersOfTheValues) {
  MenuFixture f("KR");
  TransferProgram& program = *f.transfer;
  std::ofstream(program.values.handicapDataFolder / "CLUB.av5") << std::string(781, ' ');
  // The 2804 bytes count as one golfer below. Each stream is a temporary that closes at the end of
  // its statement, so the files are complete before the roster is opened.
  std::ofstream(program.values.handicapDataFolder / "CLUB.avg") << std::string(2804, ' ');
  ASSERT_TRUE(program.rosterFiles.OpenRosterFiles("CLUB"));
  ASSERT_EQ(program.rosterFiles.GolferFileLength(), 1);
  // Must be set before the reset, which builds the new data objects over this folder.
  program.values.dataObjectsFolder = program.values.mainDataFolder;
  program.ResetDataObjects();
  EXPECT_EQ(program.rosterFiles.GolferFileLength(), 0);
  EXPECT_EQ(program.objects.data().dataFolder(), program.values.mainDataFolder);
  EXPECT_EQ(program.objects.course1().CourseFolder(), program.values.handicapDataFolder);
  // Changing the course folder reaches the second course object and the stored values together.
  program.objects.setCourseFolder(program.values.mainDataFolder);
  EXPECT_EQ(program.objects.course2().CourseFolder(), program.values.mainDataFolder);
  EXPECT_EQ(program.values.courseFolder, program.values.mainDataFolder);
}

}  // namespace
}  // namespace kr::transfer
