#pragma once
// The options of the standard reports: one panel per report kind (ReportTabtoUse chooses
// it), the sort summary with its button, the players-to-include summary, and OK. Hidden, not
// closed, after OK, so the values stay for the report viewer; they are written to
// "Report.06D" in the data folder when the window is destroyed and read when it is made.
#include <QDialog>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "reports/options/OptionValues.h"
#include "reports/ui/OptionControls.h"
#include "reports/ui/SortIncludePanel.h"

class QGridLayout;
class QPushButton;
class QStackedWidget;

namespace kr::model {
class GridSort;
}

namespace kr::reports::ui {

class ReportParameters : public QDialog {
  Q_OBJECT
 public:
  static constexpr long kFormHeight = 6600;

  ReportParameters(const std::filesystem::path& dataFolder, model::GridSort& sorter, QWidget* parent = nullptr);
  ~ReportParameters() override;

  void SetReportTabtoUse(int panel);
  // The best-ball panel's ball-count list with its caption "Use".
  void SetBallCountShown(bool shown);
  int ReportTabtoUse() const { return panel_; }
  void SetReportType(std::string type) { reportType_ = std::move(type); }
  void SetFileExtension(std::string extension) { fileExtension_ = std::move(extension); }
  void SetReportFileName(std::string name) { reportFileName_ = std::move(name); }
  // The names of the five custom tournament text fields, for the check-box captions.
  void SetCustomFieldNames(const std::array<std::string, 5>& names) { customFieldNames_ = names; }
  // The report viewer's hidden grid that the sort button sorts.
  void SetSortGrid(platform::GridModel* grid);
  // The player filter the include button opens.
  void SetPlayerFilter(ReportFilterPlayers* filter) { SortSelectFrame->SetPlayerFilter(filter); }
  // "OK" after OK, "Cancel" after Escape or the close box; empty until then.
  const std::string& Action() const { return action_; }

  // The values as the window shows them (read after OK).
  const OptionValues& values();
  OptionControls& controls() { return controls_; }
  SortIncludePanel* sortIncludeArea() const { return SortSelectFrame; }

  void OKButton_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void applyCustomFieldCaptions();
  void fitToPanel();

  std::filesystem::path dataFolder_;
  std::filesystem::path file_;
  OptionValues values_;
  OptionControls controls_;
  int panel_ = -1;
  std::string reportType_, fileExtension_, reportFileName_, action_;
  std::array<std::string, 5> customFieldNames_;

  QStackedWidget* ReportTabs = nullptr;
  QGridLayout* layout_ = nullptr;
  SortIncludePanel* SortSelectFrame = nullptr;
  QPushButton* ReportHeader = nullptr;
  QPushButton* OKButton = nullptr;
};

}  // namespace kr::reports::ui
