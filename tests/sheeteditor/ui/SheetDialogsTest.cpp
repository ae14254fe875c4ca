/*
 * Exercises the link, format, grid style and picture-size parts of the sheet editor by setting
 * their widgets and calling their slots directly. The fixture supplies a fixed font list and a
 * scripted prompter, so messages end up in a list that the tests read back. Page records are real
 * files in a temporary folder, and the link tests read a record again from disk to see whether the
 * dialog marked it. The format and style dialogs are given a GridModel first, then shown, changed
 * and confirmed with okClicked, after which the grid or the dialog's values are checked.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "platform/grid/GridModel.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "shared/XMLClass.h"
#include "sheeteditor/PictureLoadSize.h"
#include "sheeteditor/ui/ColourPalette.h"
#include "sheeteditor/ui/FontNameModel.h"
#include "sheeteditor/ui/PictureSize.h"
#include "sheeteditor/ui/SpreadSheetEditorDialog.h"
#include "sheeteditor/ui/SpreadSheetEditorFormatCells.h"
#include "sheeteditor/ui/WebLink.h"
#include "support/TempFolder.h"

namespace kr::sheeteditor::ui {

namespace fs = std::filesystem;
using platform::CellStyle;
using platform::GridModel;
using platform::GridRange;

namespace {

// Serves both as the record's file name and as the start of a linked address, so expected
// addresses are built from it.
constexpr std::string_view kNewsId = "{0f8c1a2b-1111-2222-3333-444455556666}";

class SheetDialogsTest : public ::testing::Test {
 protected:
  SheetDialogsTest() : scope(prompter) {
    // The names are deliberately out of alphabetical order, which lets the format test see that
    // the font model sorts them. The setting lives outside the fixture, so the destructor has to
    // put it back.
    setFontNameSource([] { return QStringList{"Serif", "Sans", "Monospace"}; });
  }
  ~SheetDialogsTest() override { setFontNameSource({}); }

  // Writes a page record with onweb "N", so that a later "Y" can come only from the dialog. The
  // name and menu name give the caption the dialog shows: "News" and "Home" become "News (Home)".
  fs::path page(std::string_view id, const std::string& name = "News") {
    const fs::path file = folder / (std::string(id) + ".webs");
    shared::XMLClass record;
    record.NewFile(file, "<webpage></webpage>");
    record.Setdata("*", "onweb", 0, "N");
    record.Setdata("*", "type", 0, "ANNOUNCEMENT");
    record.Setdata("*", "name", 0, name);
    record.Setdata("*", "menuname", 0, "Home");
    record.SaveFile();
    return file;
  }
  // Opens the file with a new XMLClass, so the answer is what was saved on disk and not what an
  // earlier object held in memory.
  std::string onweb(const fs::path& file) {
    shared::XMLClass record;
    record.OpenFile(file);
    return record.data("*", "onweb");
  }

  testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after prompter because it is built from it; members are destroyed in reverse, so the
  // scope ends while the prompter still exists.
  platform::ScriptedPrompter::Scope scope;
};

}  // namespace

TEST_F(SheetDialogsTest, WebLinkPageRowMarksItsRecordAndATypedAddressTouchesNone) {
  const fs::path record = page(kNewsId);
  WebLink dialog;
  dialog.SetDataPath(folder.path());
  dialog.setLinkText("Latest");
  dialog.SetLinkedAddress(std::string(kNewsId) + " - News (Home)");
  dialog.show();
  // Row 0 stands for a typed address and the one record adds row 1, which the linked address
  // selects through its id.
  ASSERT_EQ(dialog.pageList()->rowCount(), 2);
  EXPECT_EQ(dialog.pageList()->currentRow(), 1);
  EXPECT_TRUE(dialog.pageBox()->isVisible());
  EXPECT_EQ(dialog.pageBox()->text(), "News (Home)");

  // Typing a page's file name as an address links to the internet and marks nothing.
  dialog.pageBox()->click();
  // Clicking the page box drops the page link: the selection returns to row 0 and the address
  // starts out empty.
  EXPECT_EQ(dialog.pageList()->currentRow(), 0);
  EXPECT_EQ(dialog.addressBox()->text(), "");
  dialog.addressBox()->setText(QString::fromStdString(std::string(kNewsId)));
  dialog.okClicked();
  EXPECT_EQ(dialog.Action(), "OK");
  // The typed text equals the record's id, yet the record stays "N", because marking depends on
  // the selected row and not on the text.
  EXPECT_EQ(onweb(record), "N");

  // The same dialog is shown again, this time with the page row picked, so the difference in onweb
  // comes from the row alone.
  dialog.show();
  dialog.pageList()->setCurrentCell(1, 0);
  dialog.okClicked();
  EXPECT_EQ(dialog.LinkedAddress(), std::string(kNewsId) + " - News (Home)");
  EXPECT_EQ(onweb(record), "Y");
}

TEST_F(SheetDialogsTest, WebLinkShowsAnAmpersandOfAPageNameAsItIs) {
  page(kNewsId, "Fees & Dues");
  WebLink dialog;
  dialog.SetDataPath(folder.path());
  dialog.SetLinkedAddress(std::string(kNewsId) + " - Fees & Dues (Home)");
  dialog.show();
  // Qt takes a single & in a button's text as the mark of a shortcut letter and doesn't draw it,
  // so the dialog doubles it for display. The linked address keeps the single one.
  EXPECT_EQ(dialog.pageBox()->text(), "Fees && Dues (Home)");  // shown as "Fees & Dues (Home)"
  dialog.setLinkText("Fees");
  dialog.okClicked();
  EXPECT_EQ(dialog.LinkedAddress(), std::string(kNewsId) + " - Fees & Dues (Home)");
}

// The first OK fails on the missing text and the second, with text set, on the missing address.
// Each refusal gives one message and leaves the dialog open, so the order of the two messages
// shows which check comes first.
TEST_F(SheetDialogsTest, WebLinkStaysOpenWithoutTextOrAddress) {
  WebLink dialog;
  dialog.SetDataPath(folder.path());
  dialog.show();
  dialog.okClicked();
  dialog.setLinkText("Club");
  dialog.okClicked();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, "You must display some text for your link.");
  EXPECT_EQ(prompter.messages[1].title, "No 'Web Address'");
  dialog.addressBox()->setText("  www.club.org ");
  dialog.okClicked();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.LinkedAddress(), "http://www.club.org");
}

TEST_F(SheetDialogsTest, FormatCellsLeavesDifferingFontsAndAppliesTheRest) {
  GridModel grid(3, 3);
  grid.applyStyle(GridRange::cell(1, 1), [](CellStyle& s) { s.font.name = "Sans"; });
  grid.applyStyle(GridRange::cell(2, 1), [](CellStyle& s) { s.font.name = "Serif"; });
  grid.selectBlock(GridRange::block(1, 1, 2, 1));
  SpreadSheetEditorFormatCells dialog;
  EXPECT_EQ(dialog.fontModel()->rowCount(), 3);
  EXPECT_EQ(dialog.fontModel()->names().front(), "Monospace");  // sorted
  dialog.InitilizeForm(grid);
  dialog.show();
  // The two selected cells have different fonts, so the name is blank and no list row is current.
  // A blank name on OK means that each cell keeps its own font, while the alignment still goes to
  // both.
  EXPECT_EQ(dialog.fontNameBox()->text(), "");
  EXPECT_FALSE(dialog.fontList()->currentIndex().isValid());
  dialog.horizontalBox()->setCurrentIndex(2);
  dialog.okClicked();
  EXPECT_EQ(dialog.Action(), 1);
  EXPECT_EQ(grid.style(1, 1).font.name, "Sans");
  EXPECT_EQ(grid.style(2, 1).font.name, "Serif");
  EXPECT_EQ(grid.style(2, 1).hAlign, platform::HAlign::Right);
}

TEST_F(SheetDialogsTest, FormatCellsSizeAndColourRefusals) {
  GridModel grid(2, 2);
  SpreadSheetEditorFormatCells dialog;
  dialog.InitilizeForm(grid);
  dialog.show();
  // One above the upper limit of 144: leaving the box gives a warning and brings back 12.
  dialog.sizeBox()->setText("145");
  dialog.sizeBoxLeft();
  EXPECT_EQ(dialog.sizeBox()->text(), "12");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Fontsize must be between 5 and 144 points.");
  EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);

  ColourPalette* fill = dialog.palette(1);
  const QRect first = fill->swatchRect(0), second = fill->swatchRect(1);
  // Picks a point in the gap. With a right edge at 15 and the next left edge at 20, x is 35 / 2 +
  // 1 = 18, which belongs to neither swatch.
  EXPECT_FALSE(fill->colourAt({(first.right() + second.left()) / 2 + 1, first.center().y()}));  // between swatches
  dialog.paletteClicked(1, std::nullopt);
  EXPECT_EQ(dialog.values().back.chosen, platform::kGridWhite);
  // Black is refused as a fill because the text already has it; the earlier white must survive the
  // refusal.
  dialog.paletteClicked(1, platform::kGridBlack);  // the text's colour
  EXPECT_EQ(prompter.messages.back().text, "The font and fill color cannot be the same.");
  EXPECT_EQ(dialog.values().back.chosen, platform::kGridWhite);
  dialog.paletteClicked(1, 0x00FFFF);
  dialog.revertClicked(1);
  EXPECT_EQ(dialog.values().back.chosen, platform::kGridWhite);
}

TEST_F(SheetDialogsTest, StyleDialogHidesTheColourListButKeepsItsChoice) {
  GridModel grid(2, 2);
  SpreadSheetEditorDialog dialog;
  dialog.SetworkingGrid(grid);
  dialog.show();
  EXPECT_TRUE(dialog.colourList()->isVisible());
  // The choice is made before both line boxes are unchecked, which hides the list. OK must still
  // apply it, so the grid colour turns black although the list can't be seen.
  dialog.colourList()->setCurrentIndex(1);
  dialog.verticalBox()->setChecked(false);
  dialog.horizontalBox()->setChecked(false);
  EXPECT_FALSE(dialog.colourList()->isVisible());
  dialog.okClicked();
  EXPECT_EQ(dialog.Action(), 1);
  EXPECT_EQ(grid.GridColor(), platform::kGridBlack);
  EXPECT_FALSE(grid.GridShowVert());
}

TEST_F(SheetDialogsTest, PictureSizeInPixelsAndKilobytes) {
  QImage image(640, 480, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  const fs::path jpeg = folder / "green.jpg";
  ASSERT_TRUE(image.save(QString::fromStdString(jpeg.string()), "JPG"));
  // Starting at -1, which no picture can have, shows that the call really fills in all three
  // values.
  long x = -1, y = -1, kilobytes = -1;
  ASSERT_TRUE(PictureGetXYSize(jpeg, x, y, kilobytes));
  EXPECT_EQ(x, 640);
  EXPECT_EQ(y, 480);
  // The JPEG's size depends on the encoder, so the expected value is worked out from the file
  // itself.
  EXPECT_EQ(kilobytes, pictureKilobytes(fs::file_size(jpeg)));
  // The name ends in .jpg but the content is text: the call fails and sets x to 0 instead of
  // leaving the 640 from before.
  EXPECT_FALSE(PictureGetXYSize(folder.write("not.jpg", "text"), x, y, kilobytes));
  EXPECT_EQ(x, 0);
}

}  // namespace kr::sheeteditor::ui
