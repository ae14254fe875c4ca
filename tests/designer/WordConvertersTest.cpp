/*
 * Checks Word import and export by putting small shell scripts in place of the converter programs.
 * Each script is written to a temporary folder and named in a WordConverters value, which is then
 * passed to wordToRtf or rtfToWord. Import returns its text or error in one result, while export
 * returns a flag and fills a separate error string. The last test uses the default programs and is
 * skipped unless both are found.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "designer/document/WordConverters.h"
#include "support/TempFolder.h"

namespace kr::designer {
namespace {

class WordConvertersTest : public ::testing::Test {
 protected:
  // Returns the full path, so the script is found without a search path. The owner's execute bit
  // has to be set before it can be started as a program.
  std::string script(const std::string& name, const std::string& body) {
    const auto file = folder_.write(name, "#!/bin/sh\n" + body);
    ::chmod(file.c_str(), 0700);
    return file.string();
  }
  kr::testing::TempFolder folder_;
};

TEST_F(WordConvertersTest, ADocIsReadThroughTheConverterInItsOwnFolder) {
  WordConverters converters;
  // The script succeeds only if document.doc is in its working folder, although the source is
  // called letter.doc. Backslashes are doubled twice, once for C++ and once for printf, so that
  // one reaches the output.
  converters.importProgram =
      script("to-rtf", "test -f document.doc && printf '{\\\\rtf1 %s\\\\par}' \"$(cat \"$1\")\"\n");
  const auto doc = folder_.write("letter.doc", "hello");
  const WordImport read = wordToRtf(doc, converters);
  ASSERT_TRUE(read.rtf) << read.error;
  EXPECT_EQ(*read.rtf, "{\\rtf1 hello\\par}");
}

TEST_F(WordConvertersTest, FailuresSayWhatWentWrong) {
  const auto doc = folder_.write("letter.doc", "hello");
  WordConverters converters;
  converters.importProgram = "no-such-converter-here";
  // A program that cannot be found gives an error naming the package to install, not an exit code.
  EXPECT_NE(wordToRtf(doc, converters).error.find("\"wv\""), std::string::npos);
  converters.importProgram = script("fails", "exit 3\n");
  EXPECT_NE(wordToRtf(doc, converters).error.find("exit code 3"), std::string::npos);
  converters.importProgram = script("slow", "sleep 5\n");
  // The script sleeps for five seconds, so a limit of 200 milliseconds ends it early and keeps the
  // test short.
  converters.timeout = std::chrono::milliseconds(200);
  EXPECT_NE(wordToRtf(doc, converters).error.find("took too long"), std::string::npos);
  converters.exportProgram = "no-such-office-here";
  std::string error;
  EXPECT_FALSE(rtfToWord("{\\rtf1 x}", folder_ / "out.doc", converters, error));
  EXPECT_NE(error.find("libreoffice-writer-nogui"), std::string::npos);
}

TEST_F(WordConvertersTest, SavingAsDocWritesWhatTheConverterMade) {
  WordConverters converters;
  // Stands in for the office suite: the last word is the input, "--outdir" names the folder.
  converters.exportProgram = script("office", "mkdir -p out && cp document.rtf out/document.doc\n");
  std::string error;
  ASSERT_TRUE(rtfToWord("{\\rtf1 x}", folder_ / "out.doc", converters, error)) << error;
  // The script merely copies its input, so equal text proves that the RTF went in and the finished
  // file was moved to the requested path.
  EXPECT_EQ(kr::testing::TempFolder::read(folder_ / "out.doc"), "{\\rtf1 x}");
}

// The real converters, only where both are installed: RTF -> .doc -> RTF keeps the text.
TEST_F(WordConvertersTest, RealConvertersKeepTheText) {
  const WordConverters converters;
  if (findProgram(converters.importProgram).empty() || findProgram(converters.exportProgram).empty())
    GTEST_SKIP() << "wvRTF and soffice are not both installed";
  std::string error;
  ASSERT_TRUE(rtfToWord("{\\rtf1\\ansi Hello from the club\\par}", folder_ / "trip.doc", converters, error)) << error;
  const WordImport back = wordToRtf(folder_ / "trip.doc", converters);
  ASSERT_TRUE(back.rtf) << back.error;
  // Looks for the sentence only, since the RTF around it may differ after a round trip.
  EXPECT_NE(back.rtf->find("Hello from the club"), std::string::npos);
}

}  // namespace
}  // namespace kr::designer
