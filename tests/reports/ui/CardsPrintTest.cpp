// Score cards printed to a Letter PDF: two cards a page where the card's twips put them,
// moved by the alignment, with the stroke pictures drawn.
#include <QPrinter>
#include <gtest/gtest.h>

#include "platform/ui/GridPrinter.h"
#include "reports/standard/cards/ScoreCards.h"
#include "reports/standard/TeamReportFixture.h"
#include "reports/ui/PrintLayoutToPdf.h"
#include "support/PdfWords.h"

namespace kr::reports::testing {
namespace {

using kr::testing::PdfWord;

constexpr double kTolerance = 72.0 / 50;  // points
constexpr double kPage = 792, kPageWidth = 612;
constexpr double kCardHeight = 6850 / 20.0;  // the 42 rows of an 18-hole card
// The team line's cell: row 37, column 6.
constexpr double kTeamLineLeft = (0 + 1500 + 465 + 405 + 415) / 20.0;
constexpr double kTeamLineTop = 5375 / 20.0, kTeamLineBottom = 5600 / 20.0;
// Player 1's marks: row 14, hole 1 in column 4 and hole 18 in column 22.
constexpr double kMarksTop = (175 + 450 + 75 + 175 * 7 + 75 * 3) / 20.0, kMarksBottom = kMarksTop + 175 / 20.0;
constexpr double kHole1Left = (1500 + 465) / 20.0, kHole1Right = kHole1Left + 405 / 20.0;
constexpr double kHole18Left = (1500 + 465 + 3685 + 500 + 415 * 4 + 405 * 4) / 20.0,
                 kHole18Right = kHole18Left + 415 / 20.0;

class CardsPrint : public TeamReportFixture {
 protected:
  CardsPrint() {
    data.editCourse([](model::CourseClass& course) { course.SetTeeName(1, "Blue"); });
    for (int t = 1; t <= 3; ++t) addCardTeam(t);
    option("T0Check(13)", 1);
    option("T0Check(1)", 1);
    option("T0List(0)", 2);
  }

  // Team t with its one player Pl<t> on the fixture's course.
  void addCardTeam(int t) {
    const int number = addTeam("Team" + std::to_string(t), "A", {{"Pl" + std::to_string(t), 0, 10.0}});
    model::TeamClass& team = data.context.team();
    team.GetRecord(static_cast<double>(number));
    team.SetCourseNumberPlayed(1, 1);
    team.SaveRecord(number);
  }

  std::filesystem::path printCards(int alignLeft, int alignTop) {
    option("XScroll(0)", alignLeft);
    option("YScroll(0)", alignTop);
    EXPECT_TRUE(BuildScoreCards18Hole(run, false));
    const std::filesystem::path pdf = data.context.dataFolder() / "cards.pdf";
    platform::GridModel& body = viewer.BodyGrid();
    body.SetMaxRows(body.dataRowCount());
    printLayoutToPdf(body, data.context.dataFolder(), ")ScoreCards", pdf);
    edge_ = platform::paperFor(platform::sharedPrinter(), body.printSettings()).minimumMargin / 20.0;
    return pdf;
  }

  static const PdfWord* find(const std::vector<PdfWord>& words, const std::string& text) {
    for (const PdfWord& word : words)
      if (word.text == text) return &word;
    return nullptr;
  }

  // A margin of the alignment, in points: never nearer the edge than the printer prints.
  double margin(int alignment) const { return std::max(alignment * 72 / 100.0, edge_); }

  // Each card's team line within its cell, cards 0 and 1 on page 1 and card 2 on page 2.
  void expectTeamLines(const std::vector<PdfWord>& words, int alignLeft, int alignTop) {
    const double dx = margin(alignLeft), dy = margin(alignTop);
    for (int card = 0; card < 3; ++card) {
      const PdfWord* word = find(words, "Team" + std::to_string(card + 1));
      ASSERT_NE(word, nullptr) << card;
      EXPECT_EQ(word->page, card / 2 + 1) << card;
      const double top = (card % 2) * kCardHeight + dy;
      EXPECT_GE(word->xMin, kTeamLineLeft + dx - kTolerance) << card;
      EXPECT_LE(word->xMin, kTeamLineLeft + dx + 72.0 / 8) << card;
      EXPECT_GE(word->yMin, top + kTeamLineTop - kTolerance) << card;
      EXPECT_LE(word->yMax, top + kTeamLineBottom + kTolerance) << card;
    }
  }

  double edge_ = 0;  // the printer's smallest margin, points
};

TEST_F(CardsPrint, TwoCardsAPageWhereTheirTwipsPutThem) {
  int pages = 0;
  const std::vector<PdfWord> words = kr::testing::pdfWords(printCards(0, 0), &pages);
  EXPECT_EQ(pages, 2);
  EXPECT_GT(edge_, 0);
  expectTeamLines(words, 0, 0);
  for (const PdfWord& word : words) {
    EXPECT_LE(word.xMax, kPageWidth) << word.text;
    EXPECT_LE(word.yMax, kPage) << word.text;
  }
  // The second card of a page starts below everything of the first.
  const PdfWord* first = find(words, "Pl1");
  const PdfWord* second = find(words, "Pl2");
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_EQ(second->page, 1);
  EXPECT_LT(first->yMax, edge_ + kCardHeight);
  EXPECT_GT(second->yMin, edge_ + kCardHeight);
}

// An alignment moves the cards from the paper's edge; nearer the edge than the printer
// prints (a negative one too) they print at the printer's smallest margin.
TEST_F(CardsPrint, AlignmentMovesTheCardsFromThePapersEdge) {
  for (const auto& [left, top] : {std::pair{25, -25}, {50, 50}}) {
    expectTeamLines(kr::testing::pdfWords(printCards(left, top)), left, top);
    if (HasFailure()) return;
  }
}

TEST_F(CardsPrint, StrokePicturesPrintInTheirCells) {
  const std::filesystem::path pdf = printCards(0, 0);
  const kr::testing::GreyPage page = kr::testing::renderPdfPage(pdf, 1, 144);
  ASSERT_GT(page.width, 0);
  // A handicap of 10 gives a stroke on hole 1 and none on hole 18; the cells' insides, clear
  // of the grid lines.
  const double top = edge_ + kMarksTop + 1, bottom = edge_ + kMarksBottom - 0.5;
  const auto hole1 = page.darkBox(edge_ + kHole1Left + 1, top, edge_ + kHole1Right - 1, bottom);
  ASSERT_FALSE(hole1.empty);
  EXPECT_NEAR((hole1.left + hole1.right) / 2, edge_ + (kHole1Left + kHole1Right) / 2, kTolerance) << "centred";
  EXPECT_GT(hole1.bottom, bottom - 2) << "at the bottom";
  EXPECT_TRUE(page.darkBox(edge_ + kHole18Left + 1, top, edge_ + kHole18Right - 1, bottom).empty);
}

// Two landscape cards a page on A4 and on Letter, the first at the page's printable top;
// only the empty foot of the second may run to the paper's edge.
TEST_F(CardsPrint, TwoLandscapeCardsAPageOnA4AndLetter) {
  for (int t = 4; t <= 6; ++t) addCardTeam(t);
  for (const auto& [paper, name] : {std::pair{QPageSize::A4, "A4"}, {QPageSize::Letter, "Letter"}}) {
    SCOPED_TRACE(name);
    BuildScoreCardsLandscape(run, false);
    platform::GridModel& body = viewer.BodyGrid();
    body.SetMaxRows(body.dataRowCount());
    const std::filesystem::path pdf = data.context.dataFolder() / (std::string(name) + ".pdf");
    printLayoutToPdf(body, data.context.dataFolder(), ")ScoreCards", pdf, paper);
    const QSizeF size = QPageSize(paper).size(QPageSize::Point);
    const double edge = platform::paperFor(platform::sharedPrinter(), body.printSettings()).minimumMargin / 20.0;
    int pages = 0;
    const std::vector<PdfWord> words = kr::testing::pdfWords(pdf, &pages);
    EXPECT_EQ(pages, 3);
    for (int team = 1; team <= 6; ++team) {
      const PdfWord* word = find(words, "Team" + std::to_string(team));
      ASSERT_NE(word, nullptr) << team;
      EXPECT_EQ(word->page, (team + 1) / 2) << team;
      if (team % 2 == 1) {
        EXPECT_NEAR(word->yMin, edge + 225 / 20.0, 225 / 20.0) << "at the printable top";
      }
    }
    for (const PdfWord& word : words) EXPECT_LE(word.yMax, size.width() - edge) << word.text;  // landscape
    // Each rendered page holds two cards: ink in its upper and its lower half.
    for (int page = 1; page <= pages; ++page) {
      const kr::testing::GreyPage grey = kr::testing::renderPdfPage(pdf, page, 72);
      const double half = size.width() / 2;
      EXPECT_FALSE(grey.darkBox(0, 0, size.height(), half).empty) << page;
      EXPECT_FALSE(grey.darkBox(0, half, size.height(), size.width()).empty) << page;
    }
  }
}

}  // namespace
}  // namespace kr::reports::testing
