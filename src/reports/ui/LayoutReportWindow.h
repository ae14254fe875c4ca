#pragma once
// Shows a report built from a custom layout ("Custom Report - <name>") until the report
// viewer, with its printing, export and options, takes over this job.
#include <QDialog>
#include <string>

#include "platform/grid/GridModel.h"

namespace kr::platform {
class GridView;
}

namespace kr::reports::ui {

class LayoutReportWindow : public QDialog {
  Q_OBJECT
 public:
  // Takes over the built report grid.
  LayoutReportWindow(const std::string& layoutName, platform::GridModel&& report, QWidget* parent = nullptr);
  ~LayoutReportWindow() override;

  platform::GridModel& report() { return report_; }

 private:
  platform::GridModel report_;
  platform::GridView* ReportGrid = nullptr;
};

}  // namespace kr::reports::ui
