#pragma once
// The report viewer's dialogs: the standard reports' options, the custom-report options and
// the player filter, made on first use and kept (they hold their values between reports).
#include <QPointer>
#include <memory>

#include "reports/standard/ReportViewerSeams.h"

class QWidget;

namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model
namespace kr::platform {
class GridModel;
}

namespace kr::reports::ui {

class ReportCustParameters;
class ReportFilterPlayers;
class ReportParameters;

class ReportViewerDialogs : public ReportDialogs {
 public:
  ReportViewerDialogs(model::DataContext& context, model::GridSort& sorter, QWidget* parent);
  ~ReportViewerDialogs() override;
  // The viewer's hidden grid that the dialogs' sort buttons sort; set before the first dialog.
  void setSortGrid(platform::GridModel& grid) { sortGrid_ = &grid; }

  void SetReportTabtoUse(int panel) override;
  std::string showReportOptions(const ReportOptionsRequest& request) override;
  const OptionValues& reportOptionValues() override;
  void showCustomOptions(CustomOptionsRequest& request) override;
  ReportPlayerFilter& playerFilter() override;
  XReportParameterValues* teamResultsOptions() override { return nullptr; }
  void saveTeamResultsOptions() override {}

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
};

}  // namespace kr::reports::ui
