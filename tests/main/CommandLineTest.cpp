/*
 * Checks how the start text is taken apart at its colons, and which sheet names may be used as a
 * file name.
 */
#include "main/CommandLine.h"

#include <gtest/gtest.h>

namespace kr::main {
namespace {

TEST(CommandLineTest, NormalAndImportStarts) {
  struct Case {
    const char* text;
    bool importSheet;
    const char* sheet;
  } cases[] = {
      {"", false, ""},
      {"X", false, ""},
      {"ImportSheet:Spring League", true, "Spring League"},
      {"importsheet:spring:ignored", true, "spring"},
      {"IMPORTSHEET", true, ""},  // no ":" field: an empty sheet name
      {"ImportShee:x", false, ""},
  };
  // The keyword must match whole but in any case, and only the field after the first colon is the
  // sheet name.
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.text);
    EXPECT_EQ(line.importSheet, c.importSheet) << c.text;
    EXPECT_EQ(line.sheetName, c.sheet) << c.text;
  }
}

TEST(CommandLineTest, DownloadedSheetNamesMustBeSingleFileNames) {
  EXPECT_TRUE(isUsableSheetName(""));
  EXPECT_TRUE(isUsableSheetName("Spring League 2012"));
  // Separators of both kinds, a drive colon and the dot names are refused, since each could lead
  // out of the folder.
  for (const char* unsafe : {"..", "../krdata/KRMASTER.K9D", "a/b", "a\\b", "C:evil", "."})
    EXPECT_FALSE(isUsableSheetName(unsafe)) << unsafe;
}

}  // namespace
}  // namespace kr::main
