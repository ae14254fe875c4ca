#pragma once
// The report viewer's dialogs for benchmarks: every options dialog is left with OK at the
// values set here, and the player filter runs over the records.
#include <string>

#include "model/DataContext.h"
#include "reports/options/OptionValues.h"
#include "reports/options/ReportParameterValues.h"
#include "reports/options/XReportParameterValues.h"
#include "reports/standard/viewer/RecordPlayerFilter.h"
#include "reports/standard/viewer/ReportViewerSeams.h"

namespace kr::bench {

class NoReportDialogs : public kr::reports::ReportDialogs {
 public:
  explicit NoReportDialogs(kr::model::DataContext& context) : filter_(context) {}
  void SetReportTabtoUse(int) override {}
  std::string showReportOptions(const kr::reports::ReportOptionsRequest&) override { return "OK"; }
  const kr::reports::OptionValues& reportOptionValues() override { return options; }
  void showCustomOptions(kr::reports::CustomOptionsRequest&) override {}
  kr::reports::ReportPlayerFilter& playerFilter() override { return filter_; }
  std::string showTeamResultsOptions(const std::string&) override { return "OK"; }
  kr::reports::XReportParameterValues* teamResultsOptions() override { return &teamOptions; }
  void saveTeamResultsOptions() override {}

  kr::reports::OptionValues options = kr::reports::newReportParameterValues();
  kr::reports::XReportParameterValues teamOptions{5};

 private:
  kr::reports::RecordPlayerFilter filter_;
};

}  // namespace kr::bench
