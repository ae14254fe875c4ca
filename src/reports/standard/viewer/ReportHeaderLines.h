#pragma once
// The report's header from a layout's header settings: the texts of the viewer's three by
// three header grid (left: report number and page, centre: the title lines, right: the date)
// and the same texts as the printed page header, part by part in the title font. Typed title
// lines travel as texts, never as header codes, so "2/p" prints as typed.
#include <array>
#include <string>

#include "platform/grid/GridTypes.h"
#include "platform/print/PageHeader.h"

namespace kr::reports {

inline constexpr const char* kNoLine = "(No line)";
inline constexpr const char* kPageText = "Page: #";

// What the title placeholders stand for in the report being built.
struct HeaderFacts {
  std::string rosterChoice;  // the player filter's roster choice
  std::string tournamentName;
  std::string courseName;  // course of the active round
  std::string roundDate;   // date of the active round
  int activeRound = 0;
  std::string today;  // the report date as shown
};

struct HeaderSettings {
  std::array<std::string, 3> titles;
  std::string reportNumber;
  bool pageNumber = false;
  bool reportDate = false;
  bool reportNumberOn = false;
  platform::GridFont titleFont;
};

struct ReportHeaderTexts {
  // [row][column], rows 1..3 and columns left, centre, right at 0..2.
  std::array<std::array<std::string, 3>, 3> cells;
  std::array<bool, 3> linesWritten{};  // centre texts written (a blank line 3 counts)
  int rowsInUse = 0;
  platform::PageHeader printHeader;
};

// A title line as it shows: placeholders replaced, trimmed.
std::string resolvedTitleLine(const std::string& line, const HeaderFacts& facts);
ReportHeaderTexts buildReportHeaderTexts(const HeaderSettings& settings, const HeaderFacts& facts);

}  // namespace kr::reports
