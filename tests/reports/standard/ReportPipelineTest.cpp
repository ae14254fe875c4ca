/*
 * Runs whole reports from layout to finished grid and reads the result back from the viewer. A
 * test sets up the tournament and players, writes a small layout to the data folder and displays
 * it, then checks the header grid, the body grid and the print settings kept with the body. Data
 * has to be in place before the display call, since that call selects, sorts and draws in one go.
 * The viewer is kept between calls within a test, so a second display also shows that nothing is
 * left over from the first.
 */
#include "ViewerFixture.h"
#include "platform/print/GridPageLayout.h"
#include "platform/print/PageHeader.h"
#include "platform/runtime/Format.h"
#include "reports/standard/viewer/ReportStyles.h"
#include "shared/DateStamps.h"

namespace kr::reports::testing {
namespace {

using platform::HeaderAlign;

class ReportPipeline : public ViewerFixture {
 protected:
  // Writes the layout under the given name, replacing an earlier one, and displays it with the
  // options dialog switched off by the last argument. FinishReportView runs even after a failed
  // display, and the result returned is that of the display itself.
  bool show(const std::string& name, const LayoutSpec& spec) {
    writeLayout(name, ".rt", spec);
    viewer.fields().reportTitle = name;
    const bool shown = viewer.DisplayCustomReport(name, ".rt", false);
    viewer.FinishReportView(true);
    return shown;
  }
  platform::GridModel& body() { return viewer.BodyGrid(); }
};

TEST_F(ReportPipeline, HeaderGridAndPrintedHeader) {
  data.tournament().SetName("Spring Cup");
  data.tournament().SetActiveRound(2);
  data.tournament().SetDateofRound(2, platform::DateSerial(2024, 5, 14));
  // The viewer takes the current date from this function, which pins the printed report date
  // whatever day the test runs.
  viewer.setToday([] { return platform::DateSerial(2024, 6, 1); });
  addPlayer("Ames", "A");
  LayoutSpec spec;
  spec.keys = {"LFName", "TGrossTotal0"};
  // A title in parentheses is replaced by the tournament's own data, and "(No line)" gives up its
  // line.
  spec.titles = {"(Tournament Name)", "(Current Round)", "(No line)"};
  spec.reportNumber = "7";
  spec.reportNumberOn = spec.pageNumber = spec.reportDate = true;
  spec.titleSize = 12;
  spec.titleStyle = 1;
  ASSERT_TRUE(show("Header", spec));

  const std::string today = platform::FormatDate(platform::DateSerial(2024, 6, 1), shared::LocalDateFormat2());
  const std::string round =
      "Round #2 on " + platform::FormatDate(platform::DateSerial(2024, 5, 14), shared::LocalDateFormat2());
  platform::GridModel& header = viewer.HeaderGrid();
  // The header grid keeps three rows although the third title is "(No line)"; the printed header
  // below has only two lines. Text takes the column first: columns 1, 2 and 3 are the left, centre
  // and right parts.
  EXPECT_EQ(header.MaxRows(), 3);
  EXPECT_EQ(header.Text(1, 1), "Rpt#7");
  EXPECT_EQ(header.Text(2, 1), "Spring Cup");
  EXPECT_EQ(header.Text(3, 1), today);
  // On screen the page number is a plain "#"; the printed header puts the real number in its
  // place, "Page: 4" when asked for page 4.
  EXPECT_EQ(header.Text(1, 2), "Page: #");
  EXPECT_EQ(header.Text(2, 2), round);
  EXPECT_EQ(header.Text(2, 3), "");
  EXPECT_EQ(header.style(3, 1).hAlign, platform::HAlign::Right);
  EXPECT_EQ(header.style(2, 2).hAlign, platform::HAlign::Centre);
  EXPECT_EQ(header.style(1, 2).font.size, 12);
  EXPECT_TRUE(header.style(1, 2).font.bold);
  EXPECT_EQ(header.ColWidth(2), 7920);

  const platform::PageHeader printed = platform::PageHeader::fromCodes(body().printSettings().header);
  ASSERT_EQ(printed.lines().size(), 2u);
  EXPECT_EQ(printed.lines()[0].part(HeaderAlign::Left)->textOnPage(4), "Rpt#7");
  EXPECT_EQ(printed.lines()[0].part(HeaderAlign::Right)->textOnPage(4), today);
  EXPECT_EQ(printed.lines()[0].part(HeaderAlign::Centre)->textOnPage(4), "Spring Cup");
  EXPECT_EQ(printed.lines()[1].part(HeaderAlign::Left)->textOnPage(4), "Page: 4");
  EXPECT_EQ(printed.lines()[1].part(HeaderAlign::Centre)->textOnPage(4), round);
  // The font needs its own parentheses, because the preprocessor would otherwise split the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ(printed.lines()[1].part(HeaderAlign::Centre)->runs[0].font, (platform::GridFont{"Arial", 12, true}));
}

// The printed header is stored as a string of codes, so a slash typed in a title has to come back
// as ordinary text. Asking for page 9 would expose a page number put in by mistake, as neither
// title contains a 9.
TEST_F(ReportPipeline, TypedTitleWithSlashesPrintsAsTyped) {
  addPlayer("Ames", "A");
  LayoutSpec spec;
  spec.keys = {"LFName"};
  spec.titles = {"Men/Ladies", "2/p", "(No line)"};
  ASSERT_TRUE(show("Slashes", spec));
  const platform::PageHeader printed = platform::PageHeader::fromCodes(body().printSettings().header);
  ASSERT_EQ(printed.lines().size(), 2u);
  EXPECT_EQ(printed.lines()[0].part(HeaderAlign::Centre)->textOnPage(9), "Men/Ladies");
  EXPECT_EQ(printed.lines()[1].part(HeaderAlign::Centre)->textOnPage(9), "2/p");
}

TEST_F(ReportPipeline, ColumnsOfLaterRoundsHideUntilTheirRound) {
  addPlayer("Ames", "A");
  LayoutSpec spec;
  // The last digit of a score key is its round, and 0 ties the column to no particular round. With
  // round 2 active only TGrossTotal3 in column 2 lies ahead and hides, while TGrossTotal2 in
  // column 5 shows.
  spec.keys = {"LFName", "TGrossTotal3", "TGrossTotal0", "TFlight0", "TGrossTotal2"};
  data.tournament().SetActiveRound(2);
  ASSERT_TRUE(show("Rounds", spec));
  EXPECT_TRUE(body().ColHidden(2));
  for (long col : {1, 3, 4, 5}) EXPECT_FALSE(body().ColHidden(col)) << col;
  // The same layout is displayed again once round 3 is active, so the column hidden by the first
  // run has to be shown again.
  data.tournament().SetActiveRound(3);
  ASSERT_TRUE(show("Rounds", spec));
  for (long col = 1; col <= 5; ++col) EXPECT_FALSE(body().ColHidden(col)) << col;
}

TEST_F(ReportPipeline, FirstRowOfEachFlightIsYellowWhenSortedByFlight) {
  addPlayer("Ames", "B");
  addPlayer("Baker", "A");
  addPlayer("Cole", "A");
  addPlayer("Dunn", "B");
  LayoutSpec byFlight;
  byFlight.keys = {"LFName", "TFlight0"};
  // Sorting by flight and then by name gives Baker and Cole in A, then Ames and Dunn in B. Row 1
  // holds the column headers, so the flights start in rows 2 and 4, and those two are yellow
  // across both columns.
  byFlight.sortColumn = 2;
  byFlight.sortColumn2 = 1;
  ASSERT_TRUE(show("Flights", byFlight));
  EXPECT_EQ(column(2), (std::vector<std::string>{"A", "A", "B", "B"}));
  const std::vector<platform::GridColour> yellowAt{kNewFlightColour, platform::kGridWhite, kNewFlightColour,
                                                   platform::kGridWhite};
  for (long row = 2; row <= 5; ++row) {
    EXPECT_EQ(body().style(1, row).backColour, yellowAt[static_cast<std::size_t>(row - 2)]) << row;
    EXPECT_EQ(body().style(2, row).backColour, yellowAt[static_cast<std::size_t>(row - 2)]) << row;
  }

  // By name the flights run B, A, A, B. The flight still changes from row to row, but no row is
  // coloured, because the colour depends on the first sort key being the flight.
  LayoutSpec byName = byFlight;
  byName.sortColumn = 1;
  byName.sortColumn2 = 0;
  ASSERT_TRUE(show("Flights", byName));
  for (long row = 2; row <= 5; ++row) EXPECT_EQ(body().style(1, row).backColour, platform::kGridWhite) << row;
}

// Gives the course a second tee whose pars and handicaps are easy to tell from those of the first,
// and a layout with two hole columns, a front total and a round total. Men and ladies start out on
// one tee each, the same one, with par rows on and handicap rows off.
class ParRows : public ReportPipeline {
 protected:
  ParRows() {
    data.editCourse([](model::CourseClass& course) {
      course.SetActiveTees(2, true);
      course.SetTeeName(1, "Blue");
      course.SetTeeName(2, "Red");
      for (int h = 1; h <= 18; ++h) {
        // Red plays holes 1 and 2 as par 5 and the rest as par 4. Its handicaps run backwards,
        // hole 1 having 19 - 1 = 18, so a value read from the wrong tee or hole stands out.
        course.SetHolePar(2, h, h <= 2 ? 5 : 4);
        course.SetHoleHandicap(2, h, 19 - h);
      }
    });
    model::TournamentClass& t = data.tournament();
    t.SetNumTeesMenPlay(1);
    t.SetNumTeesLadiesPlay(1);
    addPlayer("Ames", "A");
    // The three digits ending a hole key are two for the hole and one for the round: "010" is hole
    // 1 and "020" is hole 2, both with round 0.
    spec.keys = {"LFName", "THoleGrossScore010", "THoleGrossScore020", "TGrossFrontTotal0", "TGrossTotal0"};
    spec.printPars = 1;
  }
  std::vector<std::string> row(long r) {
    std::vector<std::string> texts;
    for (long col = 1; col <= 5; ++col) texts.push_back(body().Text(col, r));
    return texts;
  }
  LayoutSpec spec;
};

TEST_F(ParRows, OneRowForATeeSharedByMenAndLadies) {
  ASSERT_TRUE(show("Pars", spec));
  model::CourseClass& course = data.context.course();
  // The expected totals are read from the course object, so its record is loaded before they are
  // asked for.
  course.GetRecord(1);
  EXPECT_EQ(row(2), (std::vector<std::string>{"Blue Par ", "4", "4", std::to_string(course.ParOut(1)),
                                              std::to_string(course.ParTotal(1))}));
  // The header row and the one par row stay in place while the golfers scroll, so the first golfer
  // is in row 3.
  EXPECT_EQ(body().RowsFrozen(), 2);
  EXPECT_EQ(platform::Trim(body().Text(1, 3)), "Ames, Pat");
  EXPECT_EQ(body().style(1, 2).hAlign, platform::HAlign::Right);
  EXPECT_EQ(body().style(2, 2).hAlign, platform::HAlign::Centre);
  // The par colour and bold type cover the column header as well as the par row, and stop before
  // the first golfer.
  for (long r : {1, 2}) {
    EXPECT_EQ(body().style(3, r).backColour, kParRowColour) << r;
    EXPECT_TRUE(body().style(3, r).font.bold) << r;
  }
  EXPECT_EQ(body().style(3, 3).backColour, platform::kGridWhite);
  EXPECT_EQ(body().style(4, 2).bottom.style, platform::BorderStyle::Solid);
  EXPECT_EQ(body().Text(2, 1), course.HoleNumber(1, 1));
}

TEST_F(ParRows, MenAndLadiesOnDifferentTeesWithHandicaps) {
  spec.printHandicaps = 1;
  // Tee 2 for one of the two groups splits the shared row. Two tees with a par and a handicap row
  // each make four rows, which with the header gives five frozen rows and puts the first golfer in
  // row 6.
  for (int r = 1; r <= 5; ++r) data.tournament().SetTeeNumberPlayed(1, 1, r, 2);
  ASSERT_TRUE(show("Pars", spec));
  EXPECT_EQ(body().Text(1, 2), "Blue Par ");
  EXPECT_EQ(body().Text(1, 3), "Blue Hcp ");
  EXPECT_EQ(body().Text(1, 4), "Red Par ");
  EXPECT_EQ(body().Text(1, 5), "Red Hcp ");
  // The vector counts from 0, so [1] is grid column 2, the column of hole 1: par 5 and handicap 18
  // on the Red tee.
  EXPECT_EQ(row(4)[1], "5");
  EXPECT_EQ(row(5)[1], "18");
  EXPECT_EQ(row(3)[2], "2");
  EXPECT_EQ(row(3)[4], "") << "no total on a handicap row";
  EXPECT_EQ(body().RowsFrozen(), 5);
  EXPECT_EQ(platform::Trim(body().Text(1, 6)), "Ames, Pat");
}

TEST_F(ParRows, NoneWithoutHoleColumns) {
  // Pars are still switched on in the layout, but without a hole column there is nothing to print
  // them in, so the golfer follows the header directly.
  spec.keys = {"LFName", "TGrossTotal0"};
  ASSERT_TRUE(show("Pars", spec));
  EXPECT_EQ(platform::Trim(body().Text(1, 2)), "Ames, Pat");
  EXPECT_EQ(body().RowsFrozen(), 1);
}

TEST_F(ParRows, CustomOptionsShowTheBodyHeaderFrameForHoleColumns) {
  // The layout stores pars off and handicaps on, and the dialog answers the opposite. The request
  // must therefore carry the stored values, while the drawn report and the saved layout must carry
  // the answer.
  spec.printPars = 0;
  spec.printHandicaps = 1;
  writeLayout("Holes", ".rt", spec);
  dialogs.printPars = true;
  dialogs.printHoleHandicaps = false;
  viewer.fields().reportTitle = "Holes";
  ASSERT_TRUE(viewer.DisplayCustomReport("Holes", ".rt", true));
  ASSERT_EQ(dialogs.customRequests.size(), 1u);
  const CustomOptionsRequest& asked = dialogs.customRequests[0];
  EXPECT_TRUE(asked.headerFrameShown);
  EXPECT_FALSE(asked.printPars);
  EXPECT_TRUE(asked.printHoleHandicaps);
  EXPECT_EQ(asked.formStyle, 0);
  EXPECT_EQ(body().Text(1, 2), "Blue Par ") << "the answer builds the report";
  GridClass saved(data.context.dataFolder());
  ASSERT_GT(saved.LoadGridReport("Holes", ".rt"), 0);
  // The saved layout keeps the two switches as whole numbers, pars under 11 and handicaps under
  // 12.
  EXPECT_EQ(saved.FilteredHowInt(11), 1);
  EXPECT_EQ(saved.FilteredHowInt(12), 0);
}

TEST_F(ReportPipeline, TwoGolfersARowFillPagesBlockByBlock) {
  // The names run from P101 to P190, all of one length, so their order as text is also their order
  // as numbers.
  for (int i = 1; i <= 90; ++i) addPlayer("P" + std::to_string(100 + i), "A");
  LayoutSpec spec;
  spec.keys = {"LFName", "TGrossTotal0", "LFName", "TGrossTotal0"};
  spec.golfersPerRow = 2;
  spec.bodyRowHeight = 80;
  ASSERT_TRUE(show("Pairs", spec));
  EXPECT_TRUE(viewer.fields().rebuildBeforePrint);
  EXPECT_EQ(viewer.layout()->ReportGolferPerRow(), 2);

  // The first page break of 400 rows of 200 twips under the same page header and print setup.
  platform::GridModel probe(0, 400);
  for (long r = 1; r <= 400; ++r) probe.SetRowHeight(r, 200);
  probe.printSettings() = body().printSettings();
  const platform::GridPageLayout pages(probe, letterPaper(probe.printSettings()));
  ASSERT_FALSE(pages.pageBreakRows().empty());
  const long rowsPerPage = pages.pageBreakRows().front() - 3;
  EXPECT_EQ(viewer.layout()->NumberRowsPerPage(), rowsPerPage);
  // The bounds give the block test a meaning: with fewer than 90 rows to a page, the header and 90
  // golfers cannot fit in one block, so a second block has to begin.
  ASSERT_GT(rowsPerPage, 20);
  ASSERT_LT(rowsPerPage, 90);
  // The first block runs down the page (the column headers and rowsPerPage - 1 golfers), and
  // the next golfer starts the second block at the top.
  long lastInFirstBlock = 2;
  while (!body().Text(1, lastInFirstBlock + 1).empty()) ++lastInFirstBlock;
  EXPECT_EQ(lastInFirstBlock, rowsPerPage);
  EXPECT_EQ(platform::Trim(body().Text(1, 2)), "P101, Pat");
  // With 50 rows to a page, for example, rows 2 to 50 of the first block hold P101 to P149, and
  // the second block, starting at column 3, opens with P150.
  EXPECT_EQ(platform::Trim(body().Text(3, 2)), "P" + std::to_string(100 + rowsPerPage) + ", Pat");
}

TEST_F(ReportPipeline, TheBodyGrowsPastItsStartingSize) {
  for (int i = 1; i <= 6000; ++i) data.addPlayer("P" + std::to_string(10000 + i));
  LayoutSpec spec;
  spec.keys = {"LFName", "TGrossTotal0"};
  ASSERT_TRUE(show("Everyone", spec));
  // The 6000 golfers and the header row make 6001 rows of data, and the grid keeps ten more beyond
  // them. The last golfer, P16000, stands in row 6001, so none was lost while the grid grew.
  EXPECT_EQ(body().dataRowCount(), 6001);
  EXPECT_EQ(body().MaxRows(), 6011);
  EXPECT_EQ(platform::Trim(body().Text(1, 6001)), "P16000, Pat");
}

TEST_F(ReportPipeline, LayoutThatCannotBeLoaded) {
  // An old name is put in first to show that the failed load replaces it. It becomes a single
  // space, which counts as blank, and the options dialog is never reached although it was asked
  // for.
  viewer.fields().layoutName = "Old";
  EXPECT_FALSE(viewer.DisplayCustomReport("Gone", ".rt", true));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kReportCannotLoad);
  EXPECT_EQ(viewer.fields().layoutName, " ");
  EXPECT_TRUE(dialogs.customRequests.empty());
}

}  // namespace
}  // namespace kr::reports::testing
