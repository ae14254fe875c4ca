/*
 * Opens the Fonts dialog on a settings file in a temporary folder and checks its two rows: row 1
 * belongs to fontsheet and row 2 to fontlabel. Each test calls open() before it creates the
 * dialog, so that the rows have stored names to show. The font choice itself is answered by the
 * ScriptedPrompter.
 */
#include "platform/prompt/ScriptedPrompter.h"
#include "shared/Settings.h"
#include "support/TempFolder.h"
#include "shared/ui/Fonts.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using kr::platform::FontChoice;
using kr::platform::ScriptedPrompter;
using kr::shared::Fonts;
using kr::shared::globalMachineConfig;
using kr::testing::TempFolder;

class FontsTest : public ::testing::Test {
 protected:
  void open(const std::string& settings) {
    const auto file = folder.write("GlobalMachineConfig.xml", settings);
    kr::shared::openSettingsDocument(globalMachineConfig(), file, "globalmachineconfig");
    // Sharing makes a changed setting reach the file at once, which the test of picked fonts
    // relies on when it rereads the file.
    globalMachineConfig().SetFileSharing(true);
  }
  // The settings document outlives the test, so it is saved here, while the temporary folder still
  // exists.
  void TearDown() override { globalMachineConfig().SaveFile(); }

  TempFolder folder;
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope{prompter};
};

TEST_F(FontsTest, RowsShowTheStoredFonts) {
  open(
      "<?xml version=\"1.0\"?><globalmachineconfig><fontsheet>Liberation Serif</fontsheet>"
      "<fontlabel>DejaVu Sans Mono</fontlabel></globalmachineconfig>");
  Fonts dialog;
  EXPECT_EQ(dialog.windowTitle(), "Font Setup");
  EXPECT_EQ(dialog.fontLabel(1)->text(), "Liberation Serif");
  EXPECT_EQ(dialog.fontLabel(1)->font().family(), "Liberation Serif");
  EXPECT_EQ(dialog.fontLabel(2)->text(), "DejaVu Sans Mono");
}

TEST_F(FontsTest, MissingOrUnknownFontKeepsTheWindowFont) {
  open("<?xml version=\"1.0\"?><globalmachineconfig><fontsheet>No Such Font</fontsheet></globalmachineconfig>");
  Fonts dialog;
  // An unknown name and a missing entry end the same way: the row shows the family of the dialog's
  // own font.
  EXPECT_EQ(dialog.fontLabel(1)->text(), dialog.font().family());
  EXPECT_EQ(dialog.fontLabel(2)->text(), dialog.font().family());
}

TEST_F(FontsTest, WindowsFontNamesShowInTheirFreeStandIns) {
  open(
      "<?xml version=\"1.0\"?><globalmachineconfig><fontsheet>MS Sans Serif</fontsheet>"
      "<fontlabel>Courier New</fontlabel></globalmachineconfig>");
  Fonts dialog;
  EXPECT_EQ(dialog.fontLabel(1)->text(), "MS Sans Serif");
  // font() holds the requested name, while QFontInfo tells which installed font is really used.
  // The row keeps the stored name as its text and only the drawing changes.
  EXPECT_EQ(QFontInfo(dialog.fontLabel(1)->font()).family(), "Liberation Sans");
  EXPECT_EQ(dialog.fontLabel(2)->text(), "Courier New");
  EXPECT_EQ(QFontInfo(dialog.fontLabel(2)->font()).family(), "Liberation Mono");
}

TEST_F(FontsTest, PickedFontIsStoredAtOnce) {
  open("<?xml version=\"1.0\"?><globalmachineconfig><fontsheet>DejaVu Sans</fontsheet></globalmachineconfig>");
  Fonts dialog;
  // The answer has to be queued before the click, because the choice is made during it. The digit
  // in the button's name is the row number.
  prompter.fontAnswers.push_back(FontChoice{"Liberation Sans", 12, true, false});
  dialog.findChild<QPushButton*>("FontButton2")->click();
  EXPECT_EQ(dialog.fontLabel(2)->text(), "Liberation Sans");
  EXPECT_EQ(kr::shared::storedSetting(kr::shared::settings::fontlabel), "Liberation Sans");
  EXPECT_EQ(kr::shared::storedSetting(kr::shared::settings::fontsheet), "DejaVu Sans");

  // A cancelled choice stores the shown name again.
  prompter.fontAnswers.push_back(std::nullopt);
  dialog.pickFont(1);
  EXPECT_EQ(prompter.fontRequests, 2);
  EXPECT_EQ(kr::shared::storedSetting(kr::shared::settings::fontsheet), "DejaVu Sans");
  // A second object reads the file while the dialog is still open, which proves that the choice
  // did not wait for closing.
  kr::shared::XMLClass reread;
  ASSERT_TRUE(reread.OpenFile(folder / "GlobalMachineConfig.xml"));
  EXPECT_EQ(reread.data("*", "fontlabel"), "Liberation Sans");
}

}  // namespace
