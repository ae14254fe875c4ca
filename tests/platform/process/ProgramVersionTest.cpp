/*
 * Writes small files holding a version mark and reads them back as text and as a major number,
 * then checks the two written forms of a version. The last test reads the running test program
 * itself, which ties the mark in the file to what the program reports about itself.
 */
#include "platform/process/ProgramVersion.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::platform {
namespace {

using kr::testing::TempFolder;

TEST(ProgramVersion, IsReadFromTheMarkInAProgramFile) {
  TempFolder folder;
  const std::string filler(70000, 'x');  // puts a mark across the reader's first block end
  // Built at run time, so that this program's own file holds no mark but its own.
  const std::string key = std::string("KRProduct") + "Version=";
  const std::string zero(1, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
    // The 17-byte key in "across" starts at offset 65530 and so runs over 65536. In "reader only"
    // the key is followed at once by the zero, as in a program that merely searches for it, and
    // that counts as no version.
    long major;
  } cases[] = {
      {"marked", "ELF" + zero + key + "2013.01.0005" + zero + "tail", "2013.01.0005", 2013},
      {"across", filler.substr(0, 65530) + key + "2004.00.0001" + zero, "2004.00.0001", 2004},
      {"reader only", key + zero + "x", "", 0},
      {"no mark", "just bytes", "", 0},
      {"no dot", key + "2012" + zero, "2012", 2012},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = folder.write(c.name, c.bytes);
    EXPECT_EQ(programVersionText(file), c.text);
    EXPECT_EQ(programMajorVersion(file), c.major);
  }
  EXPECT_EQ(programMajorVersion(folder / "missing"), 0);
}

TEST(ProgramVersion, IsWrittenInTheProductAndTheDisplayForm) {
  struct Case {
    VersionNumbers version;
    const char* product;
    const char* display;
  } cases[] = {
      {{12, 0, 0}, "2012.00.0000", "12.0.0"},
      {{12, 6, 5}, "2012.06.0005", "12.6.5"},
      {{13, 10, 123}, "2013.10.0123", "13.10.123"},
      {{9, 0, 1}, "2009.00.0001", "9.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    // The whole range is compared, so a terminating zero inside it would make the texts differ.
    const auto product = productVersionText(c.version);
    EXPECT_EQ(std::string(product.begin(), product.end()), c.product);
    EXPECT_EQ(displayVersionText(c.version), c.display);
  }
}

TEST(ProgramVersion, EveryProgramCarriesItsOwnMark) {
  EXPECT_EQ(programVersionText("/proc/self/exe"), thisProgramVersion());
  EXPECT_GT(programMajorVersion("/proc/self/exe"), 2004);
  // Both forms come from the one project version.
  const std::string display = thisProgramDisplayVersion();
  // The product form adds 2000 to the major number: 13 is written as 2013, so subtracting 2000
  // must give the display form's first part.
  EXPECT_EQ(std::to_string(programMajorVersion("/proc/self/exe") - 2000), display.substr(0, display.find('.')));
}

}  // namespace
}  // namespace kr::platform
