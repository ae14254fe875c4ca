// The exporters' command line: mode word and argument.
#include <gtest/gtest.h>

#include "exporters/ExporterCommandLine.h"

namespace kr::exporters {
namespace {

// The mode keeps the case it was typed in, so lowering is left to isMode(). The argument ends at a
// second colon: "ImportEmail:0123abcd:extra" gives "0123abcd" and drops "extra". A lone blank
// still yields a command, with both parts empty.
TEST(ExporterCommandLine, SplitsModeAndArgumentAtColons) {
  const struct {
    const char* text;
    const char* mode;
    const char* argument;
  } cases[] = {
      {"ExportEmail:1", "ExportEmail", "1"},
      {"exportemail:1", "exportemail", "1"},
      {"I:1", "I", "1"},
      {"ExportWeb:", "ExportWeb", ""},
      {"ExportAll", "ExportAll", ""},
      {"ImportEmail:0123abcd:extra", "ImportEmail", "0123abcd"},
      {"ExportEmail:a b", "ExportEmail", "a b"},
      {" ", "", ""},
  };
  for (const auto& c : cases) {
    const auto command = parseExporterCommandLine(c.text);
    ASSERT_TRUE(command) << c.text;
    EXPECT_EQ(command->mode, c.mode) << c.text;
    EXPECT_EQ(command->argument, c.argument) << c.text;
  }
  // Stands outside the table because the loop asserts a command, and empty text gives none.
  EXPECT_FALSE(parseExporterCommandLine(""));
}

// The longer word "ExportAllx" proves that the whole word is compared and not just a prefix.
TEST(ExporterCommandLine, ModeWordsCompareWithoutCase) {
  EXPECT_TRUE(parseExporterCommandLine("EXPORTALL")->isMode("ExportAll"));
  EXPECT_FALSE(parseExporterCommandLine("ExportAllx")->isMode("ExportAll"));
}

}  // namespace
}  // namespace kr::exporters
