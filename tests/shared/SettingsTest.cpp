/*
 * Checks typed settings on top of the XML settings documents. A setting is a constant that names
 * its document, the path and element in it, and a fallback; readSetting and writeSetting turn the
 * element's text into the type and back. The tests also look into the documents directly, to see
 * the text that is really stored.
 */
#include "shared/Settings.h"

#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "support/TempFolder.h"

namespace kr::shared {
namespace {

using testing::TempFolder;

// One setting of each type, each in a different document, so a value written to the wrong document
// is noticed.
constexpr TextSetting kText{SettingsDocument::Machine, "memachineconfig/import", "delimiter", ","};
constexpr NumberSetting kNumber{SettingsDocument::Data, "*", "rounds", 4};
constexpr FlagSetting kFlag{SettingsDocument::GlobalMachine, "*/options", "showtips", true};

class Settings : public ::testing::Test {
 protected:
  TempFolder programFolder;
  platform::ScriptedPrompter prompts;
  platform::ScriptedPrompter::Scope scope{prompts};

  void SetUp() override {
    platform::setProgramFolder(programFolder.path());
    // The empty files have to be there before the open, which would otherwise find them missing
    // and show notices.
    CreateEmptyConfigFiles("KR", programFolder / "krdata");
    OpenConfigFiles("KR", programFolder / "krdata");
  }
  void TearDown() override {
    CloseConfigFiles();
    // The program folder is kept for the whole process, so it is reset before the temporary folder
    // goes away, and only after the documents are closed.
    platform::setProgramFolder({});
  }
};

TEST_F(Settings, MissingOrBlankElementsReadAsTheirFallback) {
  EXPECT_EQ(readSetting(kText), ",");
  // storedSetting leaves the fallback out, so a missing element can be told from one that holds
  // the same text.
  EXPECT_EQ(storedSetting(kText), "");
  EXPECT_EQ(readSetting(kNumber), 4);
  EXPECT_TRUE(readSetting(kFlag));
  EXPECT_EQ(readSetting(settings::fontsheet), "MS Sans Serif");

  // Blanks alone count as no value, just like the empty text below.
  settingsDocument(SettingsDocument::Machine).Setdata("memachineconfig/import", "delimiter", 0, "   ");
  settingsDocument(SettingsDocument::Data).Setdata("*", "rounds", 1, "");
  EXPECT_EQ(readSetting(kText), ",");
  EXPECT_EQ(readSetting(kNumber), 4);
}

TEST_F(Settings, EachTypeIsWrittenIntoItsOwnDocumentAndReadBack) {
  // The blanks around the text are dropped; the document itself holds just the semicolon.
  EXPECT_TRUE(writeSetting(kText, " ; "));
  EXPECT_TRUE(writeSetting(kNumber, 2.5));
  EXPECT_TRUE(writeSetting(kFlag, false));
  EXPECT_EQ(readSetting(kText), ";");
  EXPECT_EQ(readSetting(kNumber), 2.5);
  EXPECT_FALSE(readSetting(kFlag));

  EXPECT_EQ(machineConfig().data("memachineconfig/import", "delimiter"), ";");
  EXPECT_EQ(dataConfig().data("*", "rounds"), "2.5");
  EXPECT_EQ(globalMachineConfig().data("*/options", "showtips"), "n");
  writeSetting(kFlag, true);
  EXPECT_EQ(globalMachineConfig().data("*/options", "showtips"), "y");

  // Written values are on disk at once, for the next start and the other programs.
  CloseConfigFiles();
  OpenConfigFiles("KR", programFolder / "krdata");
  EXPECT_EQ(readSetting(kText), ";");
  EXPECT_EQ(readSetting(kNumber), 2.5);
}

TEST_F(Settings, RemovingDeletesTheElementOnDisk) {
  writeSetting(kText, ";");
  EXPECT_TRUE(removeSetting(kText));
  // The element is already gone, so there is nothing left to remove and the answer is false.
  EXPECT_FALSE(removeSetting(kText));
  CloseConfigFiles();
  OpenConfigFiles("KR", programFolder / "krdata");
  EXPECT_EQ(storedSetting(kText), "");
}

TEST_F(Settings, NumbersReadTheNumberAtTheStartOfTheText) {
  dataConfig().Setdata("*", "rounds", 0, "3 rounds");
  EXPECT_EQ(readSetting(kNumber), 3);
  dataConfig().Setdata("*", "rounds", 0, "none");
  // The fallback of 4 is for blank elements only: a text that does not start with a number reads
  // as 0.
  EXPECT_EQ(readSetting(kNumber), 0);
}

}  // namespace
}  // namespace kr::shared
