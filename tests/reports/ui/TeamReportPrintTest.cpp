// A long-form team report on paper: pages break only between teams.
#include <QPrinter>
#include <gtest/gtest.h>

#include <set>

#include "../standard/TeamReportFixture.h"
#include "platform/ui/GridPrinter.h"
#include "reports/printing/GroupPageBreaks.h"
#include "reports/standard/teams/TeamResultsReports.h"
#include "support/PdfText.h"

namespace kr::reports::testing {
namespace {

// Adds nothing to the fixture; the derived name only gives these tests a suite of their own.
class TeamReportPrint : public TeamReportFixture {};

// True when a line of the text, its leading blanks left out, begins with `start`.
bool startsALine(const std::string& text, const std::string& start) {
  // Each pass starts at a line's first character. On a blank line the search for a non-blank stops
  // at the newline itself, which matches no name, so the scan moves on. The last line has no
  // newline and ends the loop.
  std::size_t line = 0;
  while (line < text.size()) {
    const std::size_t first = text.find_first_not_of(' ', line);
    if (first != std::string::npos && text.compare(first, start.size(), start) == 0) return true;
    const std::size_t end = text.find('\n', line);
    if (end == std::string::npos) break;
    line = end + 1;
  }
  return false;
}

TEST_F(TeamReportPrint, NoTeamsPlayersArePrintedApartFromItsTeamRow) {
  constexpr int kTeams = 16;
  for (int t = 1; t <= kTeams; ++t) {
    std::vector<TeamPlayer> players;
    for (int k = 1; k <= 4; ++k)
      players.push_back({"Member" + std::to_string(t) + "x" + std::to_string(k), 3 + (t + k) % 3});
    // The closing "z" keeps "Team1z" from matching the start of "Team10z". The "x" does the same
    // for players: "Member1x1" is not found inside "Member11x1".
    addTeam("Team" + std::to_string(t) + "z", "A", players);
  }
  choose("T10Option3(0)", "T10Option3(1)");  // long form
  TeamResultsReport(run, 0, true);

  const std::filesystem::path pdf = data.context.dataFolder() / "teams.pdf";
  QPrinter& printer = platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Portrait);
  platform::GridModel& body = viewer.BodyGrid();
  const platform::PaperSize paper = platform::paperFor(printer, body.printSettings());
  // The breaks have to be in the grid before the page layout is built from it, and both must use
  // the same paper, or the pages counted would differ from those printed.
  ASSERT_TRUE(SetPageBreaks(body, paper));
  const platform::GridPageLayout pages(body, paper);
  // More than one page is needed for a break to be tested at all, and the loop below reads exactly
  // these three.
  ASSERT_EQ(pages.PageCount(), 3);
  std::string error;
  ASSERT_TRUE(platform::printGridPages(body, printer, 1, pages.PageCount(), 1, error)) << error;

  std::set<int> teamsSeen;
  for (int page = 1; page <= 3; ++page) {
    const std::string text = kr::testing::pdfPageText(pdf, page);
    for (int t = 1; t <= kTeams; ++t) {
      // A team row begins its line; the winners lines at the end name teams too.
      const bool team = startsALine(text, "Team" + std::to_string(t) + "z");
      if (team) teamsSeen.insert(t);
      for (int k = 1; k <= 4; ++k) {
        const bool member = text.find("Member" + std::to_string(t) + "x" + std::to_string(k)) != std::string::npos;
        // Equality fails both ways: for a player on a page without the team row, and for a team
        // row whose player went to another page.
        EXPECT_EQ(member, team) << "page " << page << ", team " << t << ", player " << k;
      }
    }
  }
  // Without this count, pages with no readable text would pass, since every comparison above would
  // be false against false.
  EXPECT_EQ(teamsSeen.size(), static_cast<std::size_t>(kTeams));
}

}  // namespace
}  // namespace kr::reports::testing
