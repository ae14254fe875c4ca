/*
 * Checks how the two font entries of a settings record become the updater's list, label and
 * progress fonts. Pairs of entries are set in memory, then a record is read from a file of zeros,
 * and both go through updaterFonts, whose result holds no value when the form's own fonts are to
 * stay.
 */
#include "updater/UpdaterFonts.h"

#include <gtest/gtest.h>

#include "shared/AllProgramsClass.h"
#include "support/TempFolder.h"

namespace kr::updater {
namespace {

TEST(UpdaterFonts, BlankEntriesMeanTheDefaultAndInternalFontKeepsTheDesign) {
  const struct {
    const char* first;
    const char* second;
    bool applied;
    const char* listFont;
    const char* labelFont;
  } cases[] = {
      {"Arial", "Tahoma", true, "Arial", "Tahoma"},  {"", "Tahoma", true, "MS Sans Serif", "Tahoma"},
      {"Arial", "", true, "Arial", "MS Sans Serif"}, {"Internal Font", "Tahoma", false, "", ""},
      {"", "Internal Font", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.second);
    shared::AllProgramsClass record("/nonexistent");
    record.SetFontType(1, c.first);
    record.SetFontType(2, c.second);
    const auto fonts = updaterFonts(record);
    ASSERT_EQ(fonts.has_value(), c.applied);
    // "Internal Font" in either entry empties the result, even beside "Tahoma", so there is
    // nothing to dereference.
    if (!fonts) continue;
    EXPECT_EQ(fonts->listFont, c.listFont);
    EXPECT_EQ(fonts->labelFont, c.labelFont);
    EXPECT_EQ(fonts->progressFont, "MS Sans Serif");
  }
}

TEST(UpdaterFonts, ARecordOfZeroBytesGivesTheDefaultFonts) {
  const kr::testing::TempFolder folder;
  // The count constructor keeps all 540 NULs; a plain literal would end at the first.
  folder.write("allprograms.dat", std::string(540, '\0'));
  shared::AllProgramsClass record(folder.path());
  ASSERT_TRUE(record.GetMasterRecord());
  const auto fonts = updaterFonts(record);
  ASSERT_TRUE(fonts);
  EXPECT_EQ(fonts->listFont, "MS Sans Serif");
  EXPECT_EQ(fonts->labelFont, "MS Sans Serif");
}

}  // namespace
}  // namespace kr::updater
