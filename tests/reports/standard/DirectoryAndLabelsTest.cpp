/*
 * Builds the address directory and the mailing labels from golfers written to a test data folder,
 * then reads the texts, row marks and page breaks back from the viewer's grids. The fixture
 * installs the shipped layouts first; golfer() adds one player with an address, and band() reads a
 * run of rows in one column. Golfers fill columns 2 to 4 from left to right before the next band
 * of rows starts. Print options have to be in the dialogs before the report is run, because the
 * tests look at the grid right after that call.
 */
#include "reports/standard/stock/DirectoryAndLabelsReport.h"

#include "ViewerFixture.h"
#include "reports/standard/ShippedLayouts.h"
#include "platform/runtime/Format.h"
#include "reports/printing/PrintSetup.h"

namespace kr::reports::testing {
namespace {

struct Address {
  std::string line1, line2, line3, home, work;
};

class DirectoryAndLabels : public ViewerFixture {
 protected:
  DirectoryAndLabels() { installShippedLayouts(data.context.dataFolder()); }
  // Names sort as added: "Golfer 0001", "Golfer 0002", ...
  long golfer(const Address& a) {
    // The number is padded to four digits so that name order equals the order of adding: unpadded,
    // "Golfer 10" would sort before "Golfer 2".
    const long record = data.addPlayer("Golfer " + platform::Format(static_cast<double>(++added_), "0000"));
    model::PlayerClass& p = data.player();
    const long golferRecord = record + 9;
    p.GetRecord(golferRecord, false);
    p.SetAddressHomeLine(1, a.line1);
    p.SetAddressHomeLine(2, a.line2);
    p.SetAddressHomeLine(3, a.line3);
    p.SetPhoneHome(a.home);
    p.SetPhoneWork(a.work);
    p.SaveRecord(golferRecord, false);
    // Callers get the record addPlayer returned, not the one the address was saved to.
    return record;
  }
  std::vector<std::string> band(long col, long firstRow, long rows) {
    std::vector<std::string> texts;
    for (long row = firstRow; row < firstRow + rows; ++row) texts.push_back(viewer.BodyGrid().Text(col, row));
    return texts;
  }
  platform::GridModel& body() { return viewer.BodyGrid(); }
  int added_ = 0;
};

TEST_F(DirectoryAndLabels, DirectoryClosesUpBlankLinesInBandsOfSevenRows) {
  golfer({"1 Main St", "", "", "555-0101", ""});
  golfer({"2 Oak Ave", "", "Springfield", "", "555-0202"});
  golfer({"3 Elm Rd", "Apt 4", "Shelbyville", "555-0303", "555-0304"});
  golfer({"4 Pine Ln", "", "", "", ""});
  DirectoryAndLabelsReport(run, kDirectory, true);
  EXPECT_EQ(band(2, 1, 7), (std::vector<std::string>{"Pat Golfer 0001", "1 Main St", "555-0101", "", "", "", ""}));
  EXPECT_EQ(band(3, 1, 7),
            (std::vector<std::string>{"Pat Golfer 0002", "2 Oak Ave", "Springfield", "555-0202", "", "", ""}));
  EXPECT_EQ(band(4, 1, 7), (std::vector<std::string>{"Pat Golfer 0003", "3 Elm Rd", "Apt 4", "Shelbyville", "555-0303",
                                                     "555-0304", ""}));
  // Three golfers fill the first band, rows 1 to 7, so the fourth starts again in column 2 at row
  // 8.
  EXPECT_EQ(band(2, 8, 2), (std::vector<std::string>{"Pat Golfer 0004", "4 Pine Ln"}));
  // The first row of a band carries 0 and the rows under it carry -1, down to row 9, the last one
  // checked.
  for (long row = 1; row <= 9; ++row) EXPECT_EQ(body().RowItemData(row), row == 1 || row == 8 ? 0 : -1) << row;
  EXPECT_EQ(body().ColWidth(2), 3950);
  EXPECT_EQ(viewer.HeaderGrid().Text(2, 1), "Address and Phone Directory");
  EXPECT_EQ(dialogs.panel, 4);
  EXPECT_EQ(dialogs.optionRequests.at(0).reportType, "Player");
}

TEST_F(DirectoryAndLabels, PrintIdFollowsTheNameAfterFiveBlanks) {
  const long record = golfer({"1 Main St", "", "", "", ""});
  dialogs.options.setNumber("T4Check(1)", 1);
  DirectoryAndLabelsReport(run, kMailingLabels, true);
  EXPECT_EQ(body().Text(2, 3), "Pat Golfer 0001     #" + std::to_string(100 + record));
}

TEST_F(DirectoryAndLabels, LabelsBreakThePageAfterEachThirtiethWithTwoBlankRowsOnTop) {
  for (int i = 0; i < 31; ++i) golfer({"Street " + std::to_string(i + 1), "", "", "555", ""});
  // These scroll values are hundredths: 25 and -10 come back below as margins of 0.25 and -0.1 in
  // the saved setup.
  dialogs.options.setNumber("XScroll(2)", 25);
  dialogs.options.setNumber("YScroll(2)", -10);
  DirectoryAndLabelsReport(run, kMailingLabels, true);
  EXPECT_TRUE(body().ColHidden(0));
  EXPECT_EQ(body().Text(2, 3), "Pat Golfer 0001");
  EXPECT_EQ(body().Text(3, 3), "Pat Golfer 0002");
  // A label band takes six rows with the name on the third, so the fourth label has its name on
  // row 3 + 6 = 9.
  EXPECT_EQ(body().Text(2, 9), "Pat Golfer 0004");
  EXPECT_EQ(band(2, 3, 3), (std::vector<std::string>{"Pat Golfer 0001", "Street 1", ""})) << "labels carry no phone";
  // Label 30 stands in band 10 (row 57); the page breaks before its row 61.
  EXPECT_EQ(body().Text(4, 57), "Pat Golfer 0030");
  for (long row = 1; row <= body().MaxRows(); ++row) EXPECT_EQ(body().RowPageBreak(row), row == 61) << row;
  // Ten bands of six rows fill rows 1 to 60. Label 31 opens the next page at row 61, and its name
  // follows two blank rows, on row 63.
  EXPECT_EQ(band(2, 61, 3), (std::vector<std::string>{"", "", "Pat Golfer 0031"}));
  EXPECT_EQ(body().RowHeight(40), 230);
  EXPECT_EQ(body().RowItemData(63), 0);

  ReportPrintSetup setup;
  // The margins are read from the setup file on disk, so this also shows that running the labels
  // saved them.
  ASSERT_TRUE(loadReportSetup(reportSetupFile(data.context.dataFolder(), ")MailingLabels", ".rt"), setup));
  EXPECT_EQ(setup.style, PrintStyle::Portrait);
  EXPECT_EQ(setup.margins.left, platform::Currency::fromDouble(0.25));
  EXPECT_EQ(setup.margins.top, platform::Currency::fromDouble(-0.1));
  EXPECT_EQ(setup.margins.right, platform::Currency::fromDouble(-2));
  EXPECT_EQ(setup.margins.bottom, platform::Currency::fromDouble(-2));
}

TEST_F(DirectoryAndLabels, RosterDirectoryReadsTheGolfersOfTheRoster) {
  golfer({"1 Main St", "", "", "555-0101", ""});
  golfer({"2 Oak Ave", "", "", "", ""});
  DirectoryAndLabelsReport(run, kDirectory, false);
  // With false as the last argument the options are asked for "Players" instead of "Player", while
  // the golfers fill the grid in the same way.
  EXPECT_EQ(dialogs.optionRequests.at(0).reportType, "Players");
  EXPECT_EQ(dialogs.optionRequests.at(0).extension, ".rm");
  EXPECT_EQ(band(2, 1, 3), (std::vector<std::string>{"Pat Golfer 0001", "1 Main St", "555-0101"}));
  EXPECT_EQ(body().Text(3, 1), "Pat Golfer 0002");
}

TEST_F(DirectoryAndLabels, ALargeRosterGrowsTheGridPastItsFirstRows) {
  for (int i = 0; i < 2200; ++i) golfer({"Street", "", "", "", ""});
  DirectoryAndLabelsReport(run, kDirectory, true);
  // Golfer 2200 has 2199 before him, which is exactly 733 full bands of three. His band therefore
  // starts at row 1 + 733 * 7 = 5132, in column 2.
  const long lastBand = 1 + (2200 / 3) * 7;
  EXPECT_EQ(body().Text(2, lastBand), "Pat Golfer 2200");
  EXPECT_EQ(body().RowItemData(lastBand + 1), -1);
}

}  // namespace
}  // namespace kr::reports::testing
