#pragma once
// "Custom Reports": the options of a report built from a layout: how to sort, which players
// to include, and the body-header options the report viewer shows for layouts with hole
// columns. Hidden, not closed, after OK.
#include <QDialog>
#include <filesystem>
#include <string>

#include "reports/options/OptionValues.h"
#include "reports/ui/OptionControls.h"
#include "reports/ui/SortIncludePanel.h"

class QPushButton;

namespace kr::reports::ui {

class ReportCustParameters : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 9030;
  static constexpr long kFormWidth = 7950;

  ReportCustParameters(model::GridSort& sorter, QWidget* parent = nullptr);
  ~ReportCustParameters() override;

  // 0 shows the players-to-include part, 1 hides it.
  void SetupFormStyle(int style);
  void SetReportType(std::string type) { reportType_ = std::move(type); }
  void SetFileExtension(std::string extension) { fileExtension_ = std::move(extension); }
  void SetReportFileName(std::string name) { reportFileName_ = std::move(name); }
  // Where the layout lives, for the header button.
  void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
  // The player filter the include button opens.
  void SetPlayerFilter(ReportFilterPlayers* filter) { SortSelectFrame->SetPlayerFilter(filter); }
  void SetSortGrid(platform::GridModel* grid) { SortSelectFrame->SetSortGrid(grid); }
  // "OK" after OK.
  const std::string& ReturnResult() const { return returnResult_; }
  QWidget* HeaderOptionsFrame() const { return controls_.frame("HeaderOptionsFrame"); }
  const OptionValues& values();
  OptionControls& controls() { return controls_; }

  void OKButton_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  OptionValues values_;
  OptionControls controls_;
  std::string reportType_, fileExtension_, reportFileName_, returnResult_;
  std::filesystem::path dataFolder_;
  SortIncludePanel* SortSelectFrame = nullptr;
  QPushButton* ReportHeader = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
};

}  // namespace kr::reports::ui
