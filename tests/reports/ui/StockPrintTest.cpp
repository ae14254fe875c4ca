// Pairing labels and cart signs printed to Letter PDF files and read back: every label and sign
// where its stock has it, page after page, moved by the alignment, and the cutting rule between
// two signs of a page where it belongs.
#include <QPrinter>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/Format.h"
#include "platform/ui/GridPrinter.h"
#include "reports/printing/PrintSetup.h"
#include "reports/standard/stock/CartSigns.h"
#include "reports/standard/stock/PairingBlocks.h"
#include "reports/standard/StockFixture.h"
#include "reports/standard/stock/TeamPairingReports.h"
#include "reports/ui/PrintLayoutToPdf.h"
#include "support/PdfWords.h"

namespace kr::reports::testing {
namespace {

constexpr double kTwipsAPoint = 20;
constexpr double kTolerance = 72.0 / 50;  // points

using kr::testing::PdfRead;
using kr::testing::PdfWord;

class StockPrint : public StockFixture {
 protected:
  // Prints the report on screen with its layout's print setup to a Letter PDF.
  std::filesystem::path print(const std::string& layout, const std::string& name) {
    const std::filesystem::path pdf = data.context.dataFolder() / (name + ".pdf");
    printLayoutToPdf(body(), data.context.dataFolder(), layout, pdf);
    return pdf;
  }
  platform::GridPageLayout pageLayout() {
    return platform::GridPageLayout(body(), platform::paperFor(platform::sharedPrinter(), body().printSettings()));
  }
  long rowsHeight(long first, long last) {
    long sum = 0;
    for (long row = first; row <= last; ++row) sum += body().RowHeight(row);
    return sum;
  }
  static void expectOnPaper(const PdfRead& read) {
    EXPECT_NEAR(read.width, 612, 1);
    EXPECT_NEAR(read.height, 792, 1);
    for (const PdfWord& w : read.words) {
      EXPECT_GE(w.xMin, 0) << w.text;
      EXPECT_GE(w.yMin, 0) << w.text;
      EXPECT_LE(w.xMax, read.width) << w.text;
      EXPECT_LE(w.yMax, read.height) << w.text;
    }
  }
};

// A margin below the printer's smallest (a PDF's is a quarter inch) prints at the smallest.
struct Alignment {
  int horizontal, vertical;
  double left, top;  // inches the grid stands from the paper's edges
};
const Alignment kAlignments[] = {{0, 0, 0.25, 0.25}, {25, -25, 0.25, 0.25}, {50, 50, 0.5, 0.5}};

TEST_F(StockPrint, PairingLabelsLandOnTheirStockPageAfterPage) {
  for (int t = 1; t <= 12; ++t) stockTeam({"L" + platform::Format(t, "00"), 2});
  option("T3List", 5);
  for (const Alignment& a : kAlignments) {
    SCOPED_TRACE(std::to_string(a.horizontal) + ", " + std::to_string(a.vertical));
    option("XScroll(1)", a.horizontal);
    option("YScroll(1)", a.vertical);
    BuildTeamPairingLabels(run);
    const PdfRead read = kr::testing::readPdfWords(print(")TeamPairingLabels", "labels"));
    EXPECT_EQ(read.pages, 2);
    if (a.horizontal == 0) expectOnPaper(read);
    for (int label = 0; label < 12; ++label) {
      // The team's name heads its label and begins its players' names below.
      const auto found = read.all("L" + platform::Format(label + 1, "00"));
      ASSERT_EQ(found.size(), 3u) << label + 1;
      const PdfWord& w = *std::min_element(found.begin(), found.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::pair(a.page, a.yMin) < std::pair(b.page, b.yMin);
      });
      const int onPage = label % 10;
      // The heading row of the label: 5,200 twips wide, 5,750 apart across, 2,765 down.
      const double left = a.left * 72 + (onPage % 2) * (kBlockRoom + kBlockGapWidth) / kTwipsAPoint;
      const double top = a.top * 72 + (335 + (onPage / 2) * 2765) / kTwipsAPoint;
      EXPECT_EQ(w.page, label / 10 + 1) << label + 1;
      EXPECT_GE(w.xMin, left - kTolerance) << label + 1;
      EXPECT_LE(w.xMax, left + kBlockRoom / kTwipsAPoint + kTolerance) << label + 1;
      EXPECT_GE(w.yMin, top - kTolerance) << label + 1;
      EXPECT_LE(w.yMax, top + 270 / kTwipsAPoint + kTolerance) << label + 1;
    }
  }
}

TEST_F(StockPrint, CartSignsTwoAPageAreCutApartSevenThousandTwoHundredFiftyTwipsDown) {
  stockTeams(3, 2);
  option("T1List", 1);
  choose("T1Option1(2)", "T1Option1(1)");
  choose("T1Option2(2)", "T1Option2(1)");
  BuildCartSigns(run);
  const std::filesystem::path pdf = print(")CartSigns", "signs");
  const PdfRead read = kr::testing::readPdfWords(pdf);
  EXPECT_EQ(read.pages, 2);
  expectOnPaper(read);
  const platform::GridPageLayout layout = pageLayout();
  const double signTop = (layout.gridTop() + rowsHeight(1, 2)) / kTwipsAPoint;
  const double secondTop = signTop + rowsHeight(3, 15) / kTwipsAPoint;
  const auto names = read.all("Spring");
  ASSERT_EQ(names.size(), 3u);
  const double expected[][2] = {{1, signTop}, {1, secondTop}, {2, signTop}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i].page, expected[i][0]) << i;
    EXPECT_NEAR(names[i].yMin, expected[i][1], body().RowHeight(3) / kTwipsAPoint) << i;
    EXPECT_NEAR(names[i].xMin, layout.gridLeft() / kTwipsAPoint, 72.0 / 8) << i;
  }

  // The rule: a dark line across the sign, 7,250 twips below the top of the page's first sign.
  constexpr int kDpi = 144;
  const kr::testing::GreyPage image = kr::testing::renderPdfPage(pdf, 1, kDpi, false);
  ASSERT_GT(image.width, 0);
  const auto pixels = [&](double twips) { return static_cast<long>(twips * kDpi / 1440.0); };
  const long ruleY = pixels(layout.gridTop() + rowsHeight(1, 2) + 7250);
  const long x1 = pixels(layout.gridLeft()), x2 = pixels(layout.gridLeft() + 10500);
  auto darkRow = [&](long y) {
    long dark = 0;
    for (long x = x1; x < x2; ++x) dark += image.dark(x, y) ? 1 : 0;
    return dark > (x2 - x1) * 9 / 10;
  };
  long found = -1;
  for (long y = 0; y < image.height && found < 0; ++y)
    if (darkRow(y)) found = y;
  EXPECT_NEAR(found, ruleY, pixels(1440.0 / 50) + 1);
}

TEST_F(StockPrint, LargeCartSignsMoveWithTheAlignment) {
  stockTeams(3, 2);
  choose("T15Option1(2)", "T15Option1(1)");
  for (const Alignment& a : kAlignments) {
    SCOPED_TRACE(std::to_string(a.horizontal) + ", " + std::to_string(a.vertical));
    option("XScroll(3)", a.horizontal);
    option("YScroll(3)", a.vertical);
    BuildCartSignsLayout2(run);
    const PdfRead read = kr::testing::readPdfWords(print(")CartSigns", "large"));
    EXPECT_EQ(read.pages, 2);
    if (a.horizontal == 0) expectOnPaper(read);
    const auto names = read.all("Spring");
    ASSERT_EQ(names.size(), 3u);
    for (std::size_t sign = 0; sign < names.size(); ++sign) {
      // The tournament's name stands in column 2 (after 600 twips) of the sign's row 2.
      const double left = a.left * 72 + 600 / kTwipsAPoint;
      const double top = a.top * 72 + (500 + (sign % 2) * 7800) / kTwipsAPoint;
      EXPECT_EQ(names[sign].page, static_cast<int>(sign / 2 + 1)) << sign;
      EXPECT_NEAR(names[sign].xMin, left, 72.0 / 8) << sign;
      EXPECT_GE(names[sign].yMin, top - kTolerance) << sign;
      EXPECT_LE(names[sign].yMax, top + 800 / kTwipsAPoint + kTolerance) << sign;
    }
  }
}

}  // namespace
}  // namespace kr::reports::testing
