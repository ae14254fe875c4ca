// A long left-aligned text runs on over the empty cells to its right, on screen and on
// paper, and is cut at the first cell that holds something; a centred one keeps to its cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>

#include "platform/ui/GridPrinter.h"
#include "platform/ui/GridView.h"
#include "support/PdfWords.h"

using namespace kr::platform;

namespace {

const std::string kSkinLine = "Gray, Brian (Hole: 1  Score:  3)";

// Row 1: the line with empty cells after it; row 2: the same line before a cell with text;
// row 3: the line centred.
GridModel skinLines() {
  GridModel grid(4, 3);
  for (long col = 1; col <= 4; ++col) grid.SetColWidth(col, 900);
  for (long row = 1; row <= 3; ++row) grid.SetText(1, row, kSkinLine);
  grid.SetText(2, 2, "x");
  grid.applyStyle(GridRange::cell(1, 3), [](CellStyle& s) { s.hAlign = HAlign::Centre; });
  grid.SetGridShowHoriz(false);
  grid.SetGridShowVert(false);
  return grid;
}

// Dark pixels inside a cell of the view, its edges left out.
int inkIn(const QImage& image, const QRect& cell) {
  int ink = 0;
  const QRect inside = cell.adjusted(2, 2, -2, -2);
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  return ink;
}

TEST(GridTextRunPaint, OnScreenTheTextRunsOverTheEmptyNeighbourOnly) {
  GridModel grid = skinLines();
  GridView view(grid);
  view.resize(600, 200);
  view.show();
  QApplication::processEvents();
  const QImage shown = view.viewport()->grab().toImage();
  auto cell = [&](long col, long row) {
    return view.visualRect(view.model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1)));
  };
  EXPECT_GT(inkIn(shown, cell(2, 1)), 20) << "the text goes on over the empty cell";
  EXPECT_EQ(inkIn(shown, cell(4, 1)), 0) << "and ends once it is written out";
  const int ownX = inkIn(shown, cell(2, 2));
  EXPECT_GT(ownX, 0);
  EXPECT_LT(ownX, inkIn(shown, cell(2, 1))) << "the neighbour with text shows only its own x";
  EXPECT_EQ(inkIn(shown, cell(2, 3)), 0) << "a centred text keeps to its cell";
}

TEST(GridTextRunPaint, OnPaperTheLineEndsInInkOnlyWhereItMayRunOn) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath("runs.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  GridModel grid = skinLines();
  std::string error;
  ASSERT_TRUE(printGridPages(grid, printer, 1, 1, 1, error)) << error;
  // A cut text keeps its letters in the file under a clip: the words say where each line's
  // end stands, the rendered page whether it shows.
  std::vector<kr::testing::PdfWord> ends = kr::testing::readPdfWords(pdf.toStdString()).all("3)");
  ASSERT_EQ(ends.size(), 3u);
  std::sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.yMin < b.yMin; });
  const kr::testing::GreyPage page = kr::testing::renderPdfPage(pdf.toStdString(), 1, 150);
  auto shows = [&](const kr::testing::PdfWord& w) { return !page.darkBox(w.xMin, w.yMin, w.xMax, w.yMax).empty; };
  EXPECT_TRUE(shows(ends[0])) << "runs on over the empty cells";
  EXPECT_FALSE(shows(ends[1])) << "cut at the cell with text";
  EXPECT_FALSE(shows(ends[2])) << "a centred text keeps to its cell";
}

}  // namespace
