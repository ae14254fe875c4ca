#pragma once
// The standard reports of the viewer by code ("S1" .. "S42"): the report, the routine that
// builds it, the options panel it shows (-1: the custom-report dialog) and the built-in
// layout it stands on.
#include <span>
#include <string>
#include <string_view>

#include "reports/standard/ReportRun.h"

namespace kr::reports {

using ReportRoutine = void (*)(ReportRun&);

struct StandardReport {
  std::string_view code;
  std::string_view title;
  ReportRoutine routine;
  int panel;
  std::string_view layout;
  std::string_view extension;
};

inline constexpr int kCustomDialogPanel = -1;

std::span<const StandardReport> standardReports();
// The report of a code, matched without regard to case; null for any other text.
const StandardReport* standardReport(std::string_view code);

}  // namespace kr::reports
