// The transfer program's start: date format, folders, and the programs it starts.
#include "transfer/TransferDef.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::transfer {
namespace {

using kr::testing::TempFolder;

// These tests call the start-up functions directly and compare what they return: a date format, a
// program to start, its arguments, and the data folders with their notices. No program is started;
// only the folder test touches the disk, in a temporary folder.
TEST(TransferDefTest, TheDateFormatFollowsTheSystemsShortDateOf13May1999) {
  const struct {
    const char* shortDate;
    const char* format;
  } cases[] = {
      {"13.05.1999", "dd.mm.yy"}, {"1999-05-13", "yy-mm-dd"}, {"5/13/1999", "mm/dd/yy"}, {"99/05/13", "yy/mm/dd"},
      {"05/13/99", "mm/dd/yy"},   {"13/05/99", "dd/mm/yy"},   {"19990513", "yy/mm/dd"},  // no separator: "/"
  };
  for (const auto& c : cases) EXPECT_EQ(transferDateFormat(c.shortDate, c.shortDate), c.format) << c.shortDate;
  // The order of the parts comes from the second date, where 13 can only be the day and 99 the
  // year. The first date gives just the "-".
  EXPECT_EQ(transferDateFormat("2026-12-17", "05/13/99"), "mm-dd-yy");  // the separator is today's
}

TEST(TransferDefTest, CloseStartsTheCallerOnlyForItsExactCode) {
  const struct {
    const char* commandLine;
    std::optional<std::string> program;
  } cases[] = {
      {"KR", "KR.EXE"},   {"AV", "ARV.EXE"},    {"PN", "PN.EXE"},      {"kr", std::nullopt},
      {"", std::nullopt}, {"XX", std::nullopt}, {"KR ", std::nullopt}, {"KR X", std::nullopt},
  };
  // Lower case, a trailing blank or further text gives no program at all.
  for (const auto& c : cases) EXPECT_EQ(callerToRestart(c.commandLine), c.program) << '"' << c.commandLine << '"';
}

TEST(TransferDefTest, TheOlderTransferProgramGetsTheCommandLineAsOneArgument) {
  const platform::ProgramStart start = olderTransferProgram("KR; rm -rf x");
  EXPECT_EQ(start.windowsName, "BRENLOW.EXE");
  EXPECT_EQ(platform::argumentListFor(start.arguments), std::vector<std::string>{"KR; rm -rf x"});
  // An empty command line gives no argument, not one empty argument.
  EXPECT_TRUE(platform::argumentListFor(olderTransferProgram("").arguments).empty());
}

TEST(TransferDefTest, DataFoldersAreFoundWithoutRegardToCaseAndAMissingOneIsNamed) {
  TempFolder program;
  std::filesystem::create_directories(program / "AVDATA");
  // The two folders differ in case and pndata is left out, so one set-up covers both the search
  // and the notice.
  std::filesystem::create_directories(program / "krdata");
  const TransferValues values = startUpValues(program.path(), "KR", "mm/dd/yy");
  EXPECT_EQ(values.handicapDataFolder, program / "AVDATA");
  EXPECT_EQ(values.courseFolder, program / "AVDATA");
  // The folder of the data objects is still empty after start-up, whereas the course folder
  // already points at the handicap data.
  EXPECT_TRUE(values.dataObjectsFolder.empty());
  EXPECT_EQ(missingFolderNotice(values.handicapDataFolder, "Ardvale", program.path()), std::nullopt);
  EXPECT_EQ(missingFolderNotice(values.mainDataFolder, "Kestrun", program.path()), std::nullopt);
  EXPECT_EQ(missingFolderNotice(values.leagueDataFolder, "Pennick", program.path()),
            "Cannot transfer data because the Pennick program is not installed in the '" + program.path().string() +
                "/' folder");
}

}  // namespace
}  // namespace kr::transfer
