/*
 * Builds one report header in two forms: texts for the cells of the on-screen header grid and the
 * parts of the printed page header. The title lines are resolved first and packed upward into the
 * centre column, then the report number, page and date take the outer columns. The print header is
 * put together last, from the finished cells, so both forms carry the same texts.
 */
#include "reports/standard/viewer/ReportHeaderLines.h"

#include <algorithm>

#include "platform/runtime/BasicText.h"

namespace kr::reports {

using platform::HeaderAlign;

namespace {
constexpr int kLeft = 0, kCentre = 1, kRight = 2;
// Lines are compared on their first 14 characters, so the longer placeholders match by their
// beginning. "(Roster Name)" has 13, so it matches only when nothing, not even a blank, follows
// it.
constexpr long kPlaceholderLength = 14;
constexpr long kRosterChoiceLength = 50;
}  // namespace

std::string resolvedTitleLine(const std::string& line, const HeaderFacts& facts) {
  const std::string start = platform::Left(line, kPlaceholderLength);
  if (start == "(Roster Name)") return platform::Trim(platform::Left(facts.rosterChoice, kRosterChoiceLength));
  if (start == "(Tournament Na") return platform::Trim(facts.tournamentName);
  if (start == "(Course Name P") return platform::Trim(facts.courseName);
  if (start == "(Date - <Round") return platform::Trim(facts.roundDate);
  if (start == "(Current Round") return "Round #" + std::to_string(facts.activeRound) + " on " + facts.roundDate;
  return platform::Trim(line);
}

ReportHeaderTexts buildReportHeaderTexts(const HeaderSettings& settings, const HeaderFacts& facts) {
  ReportHeaderTexts texts;
  int kept = 0;
  for (int i = 0; i < 3; ++i) {
    const std::string& line = settings.titles[static_cast<std::size_t>(i)];
    if (line == kNoLine) continue;
    if (i < 2 && platform::Trim(line).empty()) continue;
    texts.cells[static_cast<std::size_t>(kept)][kCentre] = resolvedTitleLine(line, facts);
    texts.linesWritten[static_cast<std::size_t>(kept)] = true;
    ++kept;
  }
  int pageRow = 0;
  if (settings.reportNumberOn) texts.cells[0][kLeft] = "Rpt#" + settings.reportNumber;
  if (settings.pageNumber) {
    // pageRow counts from 1, and 0 means no page line. The page goes below the report number when
    // both are on, so row 3 never has a left text.
    pageRow = settings.reportNumberOn ? 2 : 1;
    texts.cells[static_cast<std::size_t>(pageRow - 1)][kLeft] = kPageText;
  }
  if (settings.reportDate) texts.cells[0][kRight] = facts.today;
  texts.rowsInUse = std::max(kept, pageRow);

  // The printed header: the page number as the header's page-number run.
  platform::PageHeader& header = texts.printHeader;
  const platform::GridFont& font = settings.titleFont;
  auto addLeft = [&](int row) {
    const std::string& left = texts.cells[static_cast<std::size_t>(row)][kLeft];
    if (left == kPageText) {
      header.addText(HeaderAlign::Left, font, "Page: ");
      header.addPageNumber(HeaderAlign::Left, font);
    } else if (!left.empty()) {
      header.addText(HeaderAlign::Left, font, left);
    }
  };
  addLeft(0);
  if (!texts.cells[0][kRight].empty()) header.addText(HeaderAlign::Right, font, texts.cells[0][kRight]);
  header.addText(HeaderAlign::Centre, font, texts.cells[0][kCentre]);
  if (texts.rowsInUse >= 2) {
    header.newLine();
    addLeft(1);
    header.addText(HeaderAlign::Centre, font, texts.cells[1][kCentre]);
  }
  if (texts.rowsInUse >= 3) {
    header.newLine();
    header.addText(HeaderAlign::Centre, font, texts.cells[2][kCentre]);
  }
  return texts;
}

}  // namespace kr::reports
