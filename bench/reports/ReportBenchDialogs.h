#pragma once
// The report viewer's dialogs for the benchmarks: options taken as they are, every player
// through the filter as the records say.
#include <string>

#include "reports/options/ReportParameterValues.h"
#include "reports/standard/RecordPlayerFilter.h"
#include "reports/standard/ReportViewerSeams.h"

namespace kr::bench {

class NoDialogs : public reports::ReportDialogs {
 public:
  explicit NoDialogs(model::DataContext& context) : filter_(context) {}
  std::string showReportOptions(const reports::ReportOptionsRequest&) override { return "OK"; }
  const reports::OptionValues& reportOptionValues() override { return options; }
  void showCustomOptions(reports::CustomOptionsRequest&) override {}
  reports::ReportPlayerFilter& playerFilter() override { return filter_; }
  reports::XReportParameterValues* teamResultsOptions() override { return nullptr; }
  void saveTeamResultsOptions() override {}

  reports::OptionValues options = reports::newReportParameterValues();

 private:
  reports::RecordPlayerFilter filter_;
};

}  // namespace kr::bench
