// A long left-aligned text runs on over the empty cells to its right, on screen and on
// paper, and is cut at the first cell that holds something; a centred one keeps to its cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/ui/GridPrinter.h"
#include "platform/ui/GridView.h"
#include "support/PdfText.h"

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
  auto cell = [&](long col, long row) { return view.visualRect(view.model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1))); };
  EXPECT_GT(inkIn(shown, cell(2, 1)), 20) << "the text goes on over the empty cell";
  EXPECT_EQ(inkIn(shown, cell(3, 1)), 0) << "and ends once it is written out";
  const int ownX = inkIn(shown, cell(2, 2));
  EXPECT_GT(ownX, 0);
  EXPECT_LT(ownX, inkIn(shown, cell(2, 1))) << "the neighbour with text shows only its own x";
  EXPECT_EQ(inkIn(shown, cell(2, 3)), 0) << "a centred text keeps to its cell";
}

TEST(GridTextRunPaint, OnPaperTheWholeLineIsPrintedWhereItMayRunOn) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath("runs.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  GridModel grid = skinLines();
  std::string error;
  ASSERT_TRUE(printGridPages(grid, printer, 1, 1, 1, error)) << error;
  const std::string text = kr::testing::pdfPageText(pdf.toStdString(), 1);
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find_first_not_of(" \f") != std::string::npos) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 3u) << text;
  EXPECT_NE(lines[0].find("Gray, Brian"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("3)"), std::string::npos) << "the whole line: " << lines[0];
  EXPECT_NE(lines[1].find("Gray"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[1].find("3)"), std::string::npos) << "cut at the cell with text: " << lines[1];
  EXPECT_NE(lines[1].find('x'), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2].find("3)"), std::string::npos) << "a centred text keeps to its cell: " << lines[2];
}

}  // namespace
