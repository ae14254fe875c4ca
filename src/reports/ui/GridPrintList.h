#pragma once
// "Printing Options" of a list grid (the roster grid, the tournament sheet, the trials
// view): title lines, page number and date in the page header, the display boxes the caller
// asks for, style, margins and copies, kept in the list's setup file "<GridName><ext>2".
#include <array>

#include "reports/printing/DisplayOptions.h"
#include "reports/ui/GridPrintDialog.h"

class QCheckBox;

namespace kr::reports::ui {

class GridPrintList : public GridPrintDialog {
  Q_OBJECT

 public:
  explicit GridPrintList(std::filesystem::path dataFolder, QWidget* parent = nullptr);

  // Which display boxes are shown (DisplayOption bits); all unless set.
  int DisplayOptions() const { return displayOptions_; }
  void SetDisplayOptions(int mask);

  QCheckBox* titleBox() const { return titleBox_; }
  QLineEdit* titleLine(int line) const { return titles_[line - 1]; }
  QCheckBox* pageNumbersBox() const { return pageNumbers_; }
  QCheckBox* reportDateBox() const { return reportDate_; }
  QCheckBox* displayBox(DisplayOption option) const;

  // The controls' setup, and the controls set from one.
  ListPrintSetup setup() const;
  void showSetup(const ListPrintSetup& setup);

 protected:
  void loadSetup() override;
  bool saveAndApply(bool checkPageCount) override;
  bool printCopies(int copies) override;
  void closeClicked() override;
  const char* exportFileName() const override { return "GolfList"; }
  const char* exportTitle() const override { return "Print list to file"; }

 private:
  QCheckBox* titleBox_ = nullptr;
  std::array<QLineEdit*, 2> titles_{};
  QCheckBox* pageNumbers_ = nullptr;
  QCheckBox* reportDate_ = nullptr;
  QCheckBox* colHeaders_ = nullptr;
  QCheckBox* rowHeaders_ = nullptr;
  QCheckBox* shadows_ = nullptr;
  QCheckBox* gridLines_ = nullptr;
  QCheckBox* colour_ = nullptr;
  int displayOptions_ = kAllDisplayOptions;
};

}  // namespace kr::reports::ui
