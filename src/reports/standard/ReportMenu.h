#pragma once
// What the viewer's Reports menu does with the report finder's answer: "None" or nothing
// chosen does nothing; a code runs its standard report; a layout file name (".rt1", ".rm1",
// ".rr1") runs that custom layout. Without an active tournament only the roster reports run.
#include <string_view>

#include "reports/standard/ReportRun.h"

namespace kr::reports {

inline constexpr const char* kNoActiveTournament = "You must have an 'active' tournament to access this report";
inline constexpr const char* kNoHoleByHoleScores =
    "You must enter scores hole-by-hole for these reports to work correctly.";
inline constexpr const char* kCustomReportTitle = "Custom Report - ";

enum class ReportMenuOutcome {
  Nothing,  // nothing chosen
  Refused,  // a notice said why the choice cannot run; the report on screen stays
  Ran,      // the report's routine ran (it may still have been cancelled)
};

ReportMenuOutcome runReportChoice(ReportRun& run, std::string_view finderResult);

}  // namespace kr::reports
