#include "updater/ProductVersion.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::updater {
namespace {

// Built at run time, so that this program's own file holds no mark but its own.
std::string stamped(const std::string& version) {
  return std::string(
             "\x7f"
             "ELF\0\0junk",
             10) +
         "KRProduct" + "Version=" + version + std::string("\0tail", 5);
}

TEST(ProductVersionTest, ShowsTheMarkAsTheUpdaterComparesIt) {
  struct Case {
    std::string mark;
    std::string expected;
  };
  const Case cases[] = {
      {"2012.00.0005", " 2012.0.05"},
      {"2012.03.0105", " 2012.3.105"},
      {"2013.10.0000", " 2013.10.00"},
      {"", ""},
      {"2012.0.5", ""},  // not of the form dddd.dd.dddd
  };
  for (const Case& c : cases) EXPECT_EQ(installedVersionOf(c.mark), c.expected) << c.mark;
}

TEST(ProductVersionTest, AFileIsReadWithoutRunningIt) {
  kr::testing::TempFolder folder;
  EXPECT_EQ(GetInstalledVersion(folder.write("kr", stamped("2012.00.0005"))), " 2012.0.05");
  EXPECT_EQ(GetInstalledVersion(folder / "missing"), "");
}

}  // namespace
}  // namespace kr::updater
