/*
 * Checks how print settings for lists and reports are stored, turned into a page header and
 * applied to a grid. Each setup is written as a short comma-separated text file and read back over
 * a setup that already holds defaults, so items a file doesn't supply keep their values. Saving
 * also corrects the setup it is given, which is why later comparisons use the changed object.
 * Applying a setup overwrites the grid's earlier print settings, and the last test runs a list
 * setup and then a report setup on the same settings to show it.
 */
#include "reports/printing/PrintSetup.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

using namespace kr::reports;
using kr::platform::Currency;
using kr::platform::HeaderAlign;
using kr::platform::PageHeader;

namespace {
Currency inches(double value) { return Currency::fromDouble(value); }
}  // namespace

TEST(PrintSetupTest, FileNamesAndDefaults) {
  // The digit is added to the extension, 2 for lists and 3 for reports, which keeps the two setups
  // of one name apart. It is added even when the extension is empty.
  EXPECT_EQ(listSetupFile("/d", "Membership", ".lt"), std::filesystem::path("/d/Membership.lt2"));
  EXPECT_EQ(listSetupFile("/d", "All Trials", ""), std::filesystem::path("/d/All Trials2"));
  EXPECT_EQ(reportSetupFile("/d", ")Directory", ".rt"), std::filesystem::path("/d/)Directory.rt3"));

  const ListPrintSetup list = ListPrintSetup::defaults("Membership");
  EXPECT_TRUE(list.titleOn);
  EXPECT_EQ(list.title1, "Membership");
  EXPECT_EQ(list.title2, "");
  EXPECT_TRUE(list.pageNumbers && list.reportDate && list.colHeaders && list.shadows && list.gridLines && list.colour);
  EXPECT_FALSE(list.rowHeaders);
  EXPECT_EQ(list.style, PrintStyle::Smart);
  EXPECT_EQ(list.margins, PrintMargins{});
  const ReportPrintSetup report;
  EXPECT_TRUE(report.shading);
  EXPECT_FALSE(report.border);
}

TEST(PrintSetupTest, ListSetupRoundTripsAndDropsMarginsOverThreeInches) {
  kr::testing::TempFolder folder;
  ListPrintSetup setup = ListPrintSetup::defaults("Tournament");
  setup.title1 = "  Spring Open  ";
  setup.title2 = "Men/Ladies \"A\"";
  setup.pageNumbers = false;
  setup.rowHeaders = true;
  setup.colour = false;
  setup.style = PrintStyle::Landscape;
  // The order is left, right, top, bottom.
  setup.margins = {inches(0.5), inches(3.5), inches(3), inches(0.25)};
  const auto file = listSetupFile(folder.path(), "Tournament", ".lt");
  // The setup is passed as a changeable object: saving sets a margin over 3 inches to 0 in memory
  // as well as in the file.
  ASSERT_TRUE(saveListSetup(file, setup));
  EXPECT_EQ(setup.margins.right, Currency{});  // the dialog shows the dropped margin as 0
  EXPECT_EQ(setup.margins.top, inches(3));     // 3 inches is kept
  // Titles are trimmed and quoted, with inner quotes doubled. In the second line the first value
  // is the page number switch, the second the date, the seventh the colour and the last the style,
  // where Landscape is 2.
  EXPECT_EQ(kr::testing::TempFolder::read(file),
            "1,\"Spring Open\",\"Men/Ladies \"\"A\"\"\"\r\n0,1,1,1,1,1,0,2\r\n0.5,0,3,0.25\r\n");

  ListPrintSetup back = ListPrintSetup::defaults("Tournament");
  ASSERT_TRUE(loadListSetup(file, back));
  // Only the file got the trimmed title; the object still holds the blanks, so it is brought in
  // line before the comparison.
  setup.title1 = "Spring Open";
  EXPECT_EQ(back, setup);
}

TEST(PrintSetupTest, ReportSetupRoundTripsAndAShortFileKeepsWhatWasRead) {
  kr::testing::TempFolder folder;
  ReportPrintSetup setup;
  setup.style = PrintStyle::Portrait;
  setup.margins = {inches(1), inches(1.25), inches(4), inches(0)};
  setup.shading = false;
  setup.border = true;
  const auto file = reportSetupFile(folder.path(), "Cards", ".rm");
  ASSERT_TRUE(saveReportSetup(file, setup));
  // Style, margins, then shading and border, one line each. The top margin of 4 inches has become
  // 0 by the same limit as for lists.
  EXPECT_EQ(kr::testing::TempFolder::read(file), "1\r\n1,1.25,0,0\r\n0,1\r\n");
  ReportPrintSetup back;
  ASSERT_TRUE(loadReportSetup(file, back));
  EXPECT_EQ(back, setup);

  // Missing file: defaults stay. A file cut short: the items before the cut are taken.
  ReportPrintSetup missing;
  EXPECT_FALSE(loadReportSetup(folder / "none.rm3", missing));
  EXPECT_EQ(missing, ReportPrintSetup{});
  ListPrintSetup partial = ListPrintSetup::defaults("X");
  // The text ends after the second switch. Loading reports failure, yet the title switch, both
  // titles, page number and date have already been taken over.
  EXPECT_FALSE(loadListSetup(folder.write("short.lt2", "0,\"Club\",\"\"\r\n1,0,"), partial));
  EXPECT_FALSE(partial.titleOn);
  EXPECT_EQ(partial.title1, "Club");
  EXPECT_TRUE(partial.pageNumbers);
  EXPECT_FALSE(partial.reportDate);
  EXPECT_TRUE(partial.colHeaders);  // not reached: the default
}

TEST(PrintSetupTest, ListPageHeaderIsBuiltFromPartsInTheTwoFonts) {
  const kr::platform::GridFont title{"Arial", 14, true}, item{"Arial", 12, true};
  struct Case {
    const char* name;
    bool titleOn, pageNumbers, reportDate;
    const char* title1;
    const char* title2;
    const char* left;  // nullptr: no such part
    const char* centre;
    const char* right;
    const char* second;  // line 2, centred
  };
  // A null text means that the part must not exist at all, which differs from a part with empty
  // text. The title "2/p" has to stay literal text, on the page and after the round trip through
  // the codes.
  const Case cases[] = {
      {"everything", true, true, true, " Membership ", "Men/Ladies", "Page: 4", "Membership", "12/17/26", "Men/Ladies"},
      {"title off", false, true, true, "Membership", "Two", nullptr, nullptr, nullptr, nullptr},
      {"blank line 2", true, true, true, "Membership", "   ", "Page: 4", "Membership", "12/17/26", nullptr},
      {"no page number", true, false, true, "2/p", "", nullptr, "2/p", "12/17/26", nullptr},
      {"no date", true, true, false, "Roster", "", "Page: 4", "Roster", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListPrintSetup setup = ListPrintSetup::defaults("x");
    setup.titleOn = c.titleOn;
    setup.pageNumbers = c.pageNumbers;
    setup.reportDate = c.reportDate;
    setup.title1 = c.title1;
    setup.title2 = c.title2;
    const PageHeader header = listPageHeader(setup, "12/17/26");
    // Switching the title off empties the whole header, the page number and date included, even
    // though their own switches are on.
    if (!c.titleOn) {
      EXPECT_TRUE(header.empty());
      continue;
    }
    ASSERT_EQ(header.lines().size(), c.second ? 2u : 1u);
    const auto& line = header.lines()[0];
    auto expectPart = [&](HeaderAlign align, const char* text, const kr::platform::GridFont& font) {
      const auto* part = line.part(align);
      if (!text) {
        EXPECT_EQ(part, nullptr);
        return;
      }
      ASSERT_NE(part, nullptr);
      // The page number is filled in when the text is asked for, so page 4 gives "Page: 4".
      EXPECT_EQ(part->textOnPage(4), text);
      for (const auto& run : part->runs) EXPECT_EQ(run.font, font);
    };
    expectPart(HeaderAlign::Left, c.left, item);
    expectPart(HeaderAlign::Centre, c.centre, title);
    expectPart(HeaderAlign::Right, c.right, item);
    if (c.left) {
      // The number must be a run of its own kind; fixed text would show the same figure on each
      // page.
      EXPECT_TRUE(line.part(HeaderAlign::Left)->runs.back().pageNumber);
    }
    if (c.second) {
      EXPECT_EQ(header.lines()[1].part(HeaderAlign::Centre)->textOnPage(1), c.second);
    }
    // What the grid keeps reads back as the same parts.
    EXPECT_EQ(PageHeader::fromCodes(header.codes()), header);
  }
}

TEST(PrintSetupTest, ApplyingSetupsToTheGridsPrintSettings) {
  ListPrintSetup list = ListPrintSetup::defaults("Membership");
  list.style = PrintStyle::Portrait;
  list.margins = {inches(0.5), inches(1), inches(0.25), inches(0)};
  list.shadows = false;
  list.titleOn = false;
  kr::platform::GridPrintSettings print;
  // A header left over from earlier printing must be cleared, because the title is off in this
  // setup.
  print.header = "old";
  applyListSetup(list, "12/17/26", print);
  EXPECT_EQ(print.orientation, 1);
  EXPECT_FALSE(print.smartPrint);
  // Margins are converted from inches to twips, 1440 to the inch: 0.5 gives 720 and 0.25 gives
  // 360.
  EXPECT_EQ(print.marginLeft, 720);
  EXPECT_EQ(print.marginRight, 1440);
  EXPECT_EQ(print.marginTop, 360);
  EXPECT_EQ(print.jobName, "Ostrelle");
  EXPECT_FALSE(print.shadows);
  EXPECT_FALSE(print.border);  // follows the shadow box
  EXPECT_EQ(print.header, "");
  EXPECT_TRUE(print.useDataMax);

  ReportPrintSetup report;
  report.shading = false;
  report.border = true;
  // Uses the settings the list setup has just filled, so the switches it turned on, such as column
  // headers and colour, have to be turned off here and not merely left alone.
  applyReportSetup(report, print);
  EXPECT_EQ(print.orientation, 0);
  EXPECT_TRUE(print.smartPrint);
  EXPECT_FALSE(print.colHeaders || print.rowHeaders || print.shadows || print.colour || print.useDataMax);
  EXPECT_TRUE(print.gridLines && print.border);
}
