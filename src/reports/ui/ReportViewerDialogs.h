#pragma once
// The report viewer's dialogs: the standard reports' options, the custom-report options and
// the player filter, made on first use and kept (they hold their values between reports).
#include <QPointer>
#include <memory>

#include "reports/options/XReportParameterValues.h"
#include "reports/standard/viewer/ReportViewerSeams.h"

class QWidget;

namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model
namespace kr::platform {
class GridModel;
}

namespace kr::model::teamresults {
class XBallEngine;
}

namespace kr::reports::ui {

class ReportCustParameters;
class ReportFilterPlayers;
class ReportParameters;
class XReportParameters;

class ReportViewerDialogs : public ReportDialogs {
 public:
  ReportViewerDialogs(model::DataContext& context, model::GridSort& sorter, QWidget* parent);
  ~ReportViewerDialogs() override;
  // The viewer's hidden grid that the dialogs' sort buttons sort; set before the first dialog.
  void setSortGrid(platform::GridModel& grid) { sortGrid_ = &grid; }

  void SetReportTabtoUse(int panel) override;
  void SetListEntries(std::string_view list, const std::vector<std::string>& entries) override;
  std::string showReportOptions(const ReportOptionsRequest& request) override;
  const OptionValues& reportOptionValues() override;
  void showCustomOptions(CustomOptionsRequest& request) override;
  ReportPlayerFilter& playerFilter() override;
  // Prepares the team work grids for every round, which its sort button sorts, and shows the
  // options of the team-results layout, read afresh from its options file.
  std::string showTeamResultsOptions(const std::string& layoutName) override;
  XReportParameterValues* teamResultsOptions() override;
  void saveTeamResultsOptions() override;

 private:
  class FilterAdapter;
  ReportParameters& parameters();
  ReportFilterPlayers& filterWindow();

  model::DataContext& context_;
  model::GridSort& sorter_;
  platform::GridModel* sortGrid_ = nullptr;
  QWidget* parent_;
  QPointer<ReportParameters> parameters_;
  QPointer<ReportCustParameters> custParameters_;
  QPointer<ReportFilterPlayers> filter_;
  std::unique_ptr<FilterAdapter> filterAdapter_;
  std::unique_ptr<model::teamresults::XBallEngine> teamEngine_;
  QPointer<XReportParameters> teamParameters_;
  XReportParameterValues teamValues_;
};

}  // namespace kr::reports::ui
