#pragma once
// The individual stroke and points reports (S14 to S21): a built-in layout through the custom
// report pipeline with its options dialog, then the layout columns the report does not show
// hidden, always or when the tournament plays nine-hole rounds.
#include <span>
#include <string_view>

#include "reports/standard/ReportRun.h"

namespace kr::reports {

struct ColumnRange {
  long first;
  long last;  // 0: to the last column
};

struct IndividualReport {
  int code;                 // 14 .. 21
  std::string_view layout;  // also the report title
  std::span<const ColumnRange> alwaysHidden;
  std::span<const ColumnRange> hiddenInNineHoles;
  bool widenBeforeHiding;  // narrow columns widened before the columns are hidden, else after
};

std::span<const IndividualReport> individualReports();

// code 14 .. 21; any other does nothing.
void IndividualResultsReport(ReportRun& run, int code);

}  // namespace kr::reports
