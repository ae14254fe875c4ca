#pragma once
// The display options of a custom team-results report: the round range, the header and body
// choices, which player results to show, and the team-standings sort. Its values are kept per
// layout in "<layout>.rr4" (read when the window is made, written by SaveData).
#include <QDialog>
#include <filesystem>
#include <string>

#include "reports/options/XReportParameterValues.h"
#include "reports/ui/OptionControls.h"
#include "reports/ui/SortIncludePanel.h"

class QPushButton;

namespace kr::model {
class DataContext;
}

namespace kr::reports::ui {

class XReportParameters : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpTopic = 1038;

  // Reads the options of the layout reportFileName for a tournament of numRounds rounds.
  // teamGrid is the team grid of the team results (none: the sort button stays disabled);
  // it is sorted by the stored keys.
  XReportParameters(model::DataContext& context, model::GridSort& sorter, std::string reportFileName, int numRounds,
                    platform::GridModel* teamGrid, QWidget* parent = nullptr);
  ~XReportParameters() override;

  const std::string& ReportFileName() const { return reportFileName_; }
  void SetReportType(std::string type) { reportType_ = std::move(type); }
  void SetFileExtension(std::string extension) { fileExtension_ = std::move(extension); }
  std::int16_t ColumnSorted(int k) const { return values_.ColumnSorted(k); }
  std::int16_t ColumnSortedHow(int k) const { return values_.ColumnSortedHow(k); }
  std::int32_t columnwidth(int i) const { return values_.columnwidth(i); }
  void Setcolumnwidth(int i, std::int32_t twips) { values_.Setcolumnwidth(i, twips); }
  // Writes "<layout>.rr4"; false when it could not be written.
  bool SaveData();
  // "OK" or "Cancel".
  const std::string& Action() const { return action_; }
  const XReportParameterValues& values();
  OptionControls& controls() { return controls_; }

  void OKButton_Click();
  void ReportHeader_Click();

 protected:
  void reject() override;

 private:
  void applyVisibility();
  void takeSortKeys();

  model::DataContext& context_;
  model::GridSort& sorter_;
  std::string reportFileName_, reportType_, fileExtension_, action_;
  XReportParameterValues values_;
  OptionControls controls_;
  SortIncludePanel* SortSelectFrame = nullptr;
};

}  // namespace kr::reports::ui
