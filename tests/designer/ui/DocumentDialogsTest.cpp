/*
 * Drives the page, frame, table and print-preview windows directly: a test fills the boxes or
 * clicks the buttons, then reads the result back from the same window. Page sizes and line widths
 * go in as twips, 1440 to the inch and 20 to the point, while the boxes show inches or points. The
 * preview tests first lay out a QTextDocument as DocumentPages and hand those pages to the window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include "designer/ui/DocumentPages.h"
#include "designer/ui/frmFramesDlg.h"
#include "designer/ui/frmPageDlg.h"
#include "designer/ui/frmPrintPreview.h"
#include "designer/ui/frmTableDlg.h"

namespace kr::designer::ui {
namespace {

// A height of 15845 is 5 twips off Letter's 15840 and still counts as Letter; 15850, 10 off, does
// not. Boxes show twips over 1440: 12240 gives 8.50 and 1800 gives 1.25.
TEST(frmPageDlgTest, ShowsThePageInInchesAndNamesThePaper) {
  frmPageDlg dialog;
  dialog.setPage({12240, 15845, 1440, 1800, 1440, 1440});
  EXPECT_EQ(dialog.paperList()->currentText(), "Letter");
  EXPECT_EQ(dialog.box(0)->text(), "8.50");
  EXPECT_EQ(dialog.box(3)->text(), "1.25");
  dialog.setPage({12240, 15850, 1440, 1440, 1440, 1440});
  EXPECT_EQ(dialog.paperList()->currentText(), "User Defined");
  dialog.paperList()->setCurrentText("A4");
  EXPECT_EQ(dialog.box(0)->text(), "8.27");
}

TEST(frmPageDlgTest, OkNeedsMarginsInsideThePage) {
  frmPageDlg dialog;
  dialog.setPage({});
  EXPECT_TRUE(dialog.okButton()->isEnabled());
  dialog.box(2)->setText("0");
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  dialog.box(2)->setText("9");
  EXPECT_FALSE(dialog.okButton()->isEnabled());
  // Puts the margin back in order first, so that only the unreadable width can switch OK off.
  dialog.box(2)->setText("1");
  dialog.box(0)->setText("abc");
  EXPECT_FALSE(dialog.okButton()->isEnabled());
}

TEST(frmFramesDlgTest, WritesTheChosenLinesAndKeepsWidthsInRange) {
  frmFramesDlg dialog;
  dialog.setFrame(223, 40, std::nullopt);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(dialog.part(i)->isChecked()) << i;
  EXPECT_EQ(dialog.widthBox()->currentText(), "2 pt");
  EXPECT_EQ(dialog.distanceBox()->currentText(), "");
  EXPECT_EQ(dialog.style(), 223);
  EXPECT_EQ(dialog.distance(), std::nullopt);
  for (int i = 1; i < 7; ++i) dialog.part(i)->setChecked(false);
  EXPECT_EQ(dialog.style(), 7713);
  // 20 pt would be 400 twips but is held at 240, which is 12 pt. A distance below zero becomes 0,
  // whereas the empty box above gives no value.
  dialog.widthBox()->setCurrentText("20");
  dialog.distanceBox()->setCurrentText("-3");
  EXPECT_EQ(dialog.lineWidth(), 240);
  EXPECT_EQ(dialog.distance(), 0);
}

TEST(frmTableDlgTest, OffersTwoByTwoAndKeepsToTheLimits) {
  frmTableDlg dialog;
  EXPECT_EQ(dialog.rows(), 2);
  EXPECT_EQ(dialog.columns(), 2);
  // Typed values beyond the limits are pulled back to 100 rows and 12 columns, not refused.
  dialog.rowsBox()->setCurrentText("500");
  dialog.columnsBox()->setCurrentText("13");
  EXPECT_EQ(dialog.rows(), 100);
  EXPECT_EQ(dialog.columns(), 12);
}

TEST(frmPrintPreviewTest, OnePageOffersNoPagingAndClicksZoom) {
  QTextDocument document;
  QTextCursor(&document).insertText("one page");
  const DocumentPages pages(document, {});
  frmPrintPreview preview(pages, "job");
  for (const char* name : {"TwoPages", "Next", "Previous", "ZoomOut"})
    EXPECT_FALSE(preview.button(name)->isEnabled()) << name;
  EXPECT_EQ(preview.pageLabel()->text(), "Page 1 of 1");
  preview.button("ZoomIn")->click();
  EXPECT_EQ(preview.state().zoomLevel, 1);
  EXPECT_TRUE(preview.button("ZoomOut")->isEnabled());
}

TEST(frmPrintPreviewTest, TwoPagesAndPaging) {
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText("first");
  for (int page = 2; page <= 3; ++page) {
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(format);
    cursor.insertText("next");
  }
  const DocumentPages pages(document, {});
  ASSERT_EQ(pages.pageCount(), 3);
  frmPrintPreview preview(pages, "job");
  preview.button("TwoPages")->click();
  EXPECT_TRUE(preview.state().twoPages);
  EXPECT_EQ(preview.button("TwoPages")->text(), "One Page");
  // With two of the three pages in view, one step reaches the end, so Next goes off and Previous
  // comes on.
  preview.button("Next")->click();
  EXPECT_EQ(preview.state().page, 2);
  EXPECT_FALSE(preview.button("Next")->isEnabled());
  EXPECT_TRUE(preview.button("Previous")->isEnabled());
}

}  // namespace
}  // namespace kr::designer::ui
