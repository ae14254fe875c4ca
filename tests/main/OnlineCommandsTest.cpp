/*
 * Checks the program name and argument text built for each online task. The test opens empty
 * settings in a temporary folder, changes the customer number between calls, and compares whole
 * command lines whose parts are joined by colons. The second test covers the fixed-width roster
 * key that ends the email command.
 */
#include "main/OnlineCommands.h"

#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/Settings.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

using platform::ProgramStart;

TEST(OnlineCommands, CommandLinesCarryTheCustomerNumber) {
  testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  platform::setProgramFolder(folder.path());
  shared::CreateEmptyConfigFiles("KR", folder / "krdata");
  shared::OpenConfigFiles("KR", folder / "krdata");
  // No customer number has been written yet, and the line then carries five zeros.
  EXPECT_EQ(backupStart(), (ProgramStart{"VELMORATOWEB.EXE", "KR:00000:backup"}));
  shared::writeSetting(shared::settings::customernumber, "01234");
  EXPECT_EQ(importSignupsStart(), (ProgramStart{"VELMORATOWEB.EXE", "KR:01234:importsignups"}));
  // With true the line says "selected" and the key argument is empty; with false, as in the next
  // check, the given 32-character key takes that place.
  EXPECT_EQ(emailStart(true, "", 3),
            (ProgramStart{"VELMORATOWEB.EXE", "KR:01234:email:selected:roster3xxxxxxxxxxxxxxxxxxxxxxxxx"}));
  EXPECT_EQ(emailStart(false, "0123456789ABCDEF0123456789ABCDEF", 12),
            (ProgramStart{"VELMORATOWEB.EXE",
                          "KR:01234:email:0123456789ABCDEF0123456789ABCDEF:roster12xxxxxxxxxxxxxxxxxxxxxxxx"}));
  EXPECT_EQ(uploadStart("Tee Sheet"), (ProgramStart{"VELMORATOWEB.EXE", "KR:01234:tarvishupload:View:Tee Sheet"}));
  // A colon in a view name cannot split the line.
  EXPECT_EQ(uploadStart("Round 2: scores").arguments, "KR:01234:tarvishupload:View:Round 2- scores");
  shared::writeSetting(shared::settings::customernumber, "00000");
  EXPECT_EQ(reportUploadStart("Gross Best Ball"),
            (ProgramStart{"VELMORATOWEB.EXE", "KR:00000:tarvishupload:Report:Gross Best Ball"}));
  // A custom layout's title carries its name, which may hold a colon.
  EXPECT_EQ(reportUploadStart("Custom Report - A:B").arguments, "KR:00000:tarvishupload:Report:Custom Report - A-B");
  // The settings files are closed while their temporary folder still exists, since the folder
  // object goes out of scope at the end of the test.
  shared::CloseConfigFiles();
  platform::setProgramFolder({});
}

TEST(OnlineCommands, TheRosterKeyIsThirtyTwoCharacters) {
  EXPECT_EQ(emailRosterKey(1), "roster1xxxxxxxxxxxxxxxxxxxxxxxxx");
  EXPECT_EQ(emailRosterKey(1234), "roster1234xxxxxxxxxxxxxxxxxxxxxx");
  // The minus sign counts towards the width: "roster-1" has 8 characters, so 24 fillers make 32.
  EXPECT_EQ(emailRosterKey(-1), "roster-1" + std::string(24, 'x'));
  EXPECT_EQ(emailRosterKey(1).size(), 32u);
}

}  // namespace
}  // namespace kr::main
