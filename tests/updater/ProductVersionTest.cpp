#include "updater/ProductVersion.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::updater {
namespace {

std::string stamped(const std::string& version) {
  return std::string("\x7f" "ELF\0\0junk", 10) + std::string(versionMarker()) + version + std::string("\0tail", 5);
}

TEST(ProductVersionTest, ReadsTheVersionBehindTheMarker) {
  struct Case {
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {stamped("2012.00.0005"), " 2012.0.05"},
      {stamped("2012.03.0105"), " 2012.3.105"},
      {stamped("2013.10.0000"), " 2013.10.00"},
      {"no marker at all", ""},
      {stamped("2012.0.5"), ""},  // not of the form dddd.dd.dddd
      // The reader's own marker, followed by no version, is passed over.
      {std::string(versionMarker()) + std::string("\0", 1) + stamped("2012.00.0007"), " 2012.0.07"},
  };
  for (const Case& c : cases) EXPECT_EQ(installedVersionOf(c.bytes), c.expected) << c.bytes;
}

TEST(ProductVersionTest, AFileIsReadWithoutRunningIt) {
  kr::testing::TempFolder folder;
  EXPECT_EQ(GetInstalledVersion(folder.write("kr", stamped("2012.00.0005"))), " 2012.0.05");
  EXPECT_EQ(GetInstalledVersion(folder / "missing"), "");
}

}  // namespace
}  // namespace kr::updater
