#pragma once
// "Printing Options" of a report grid: shading and border, style, margins, all pages or page
// 1 only, copies, kept in the layout's setup file "<GridName><ext>3". Page breaks keep the
// report's row groups together, and when asked the dialog watches the page count and has
// the report rebuilt when it changes. The outcome goes into the grid's Tag: "PRINTED",
// "SAVED", "CLOSE" or "REBUILD".
#include "reports/ui/GridPrintDialog.h"

class QCheckBox;

namespace kr::shared {
class Working;
}

namespace kr::reports::ui {

class GridPrintReport : public GridPrintDialog {
  Q_OBJECT

 public:
  explicit GridPrintReport(std::filesystem::path dataFolder, QWidget* parent = nullptr);
  ~GridPrintReport() override;

  bool NotifyIfReformatChangesPageCount() const { return notify_; }
  void SetNotifyIfReformatChangesPageCount(bool on) { notify_ = on; }
  // Passed on to the preview; every caller passes False and 0.
  bool CanidateForNoHeaderOnLastPage() const { return noHeaderOnLastPage_; }
  void SetCanidateForNoHeaderOnLastPage(bool on) { noHeaderOnLastPage_ = on; }
  long StartRowForLastPage() const { return startRowForLastPage_; }
  void SetStartRowForLastPage(long row) { startRowForLastPage_ = row; }

  // Used without showing the dialog too: the setup file into the controls, the controls
  // into the file, and the controls' setup applied to the grid (with the group page breaks
  // when asked).
  void LoadReportSetup();
  void SaveReportSetup();
  void ApplyPrintSetupToGrid(bool pageBreaks);

  QCheckBox* shadingBox() const { return shading_; }
  QCheckBox* borderBox() const { return border_; }
  QRadioButton* allPagesOption() const { return allPages_; }
  QRadioButton* firstPageOption() const { return firstPage_; }
  QPushButton* rangeButton() const { return range_; }
  ReportPrintSetup setup() const;
  void showSetup(const ReportPrintSetup& setup);

 protected:
  void loadSetup() override;
  bool saveAndApply(bool checkPageCount) override;
  bool printCopies(int copies) override;
  void closeClicked() override;
  void markPrinted() override;
  void markSaved() override;
  const char* exportFileName() const override { return "GolfReport"; }
  const char* exportTitle() const override { return "Print report to file"; }
  void hideEvent(QHideEvent* event) override;

 private:
  // False (and the dialog closed with "REBUILD") when the page count differs from the one
  // remembered when the dialog was first shown.
  bool CheckPageCountChanged();
  long pageCount() const;

  QCheckBox* shading_ = nullptr;
  QCheckBox* border_ = nullptr;
  QRadioButton* allPages_ = nullptr;
  QRadioButton* firstPage_ = nullptr;
  QPushButton* range_ = nullptr;
  shared::Working* progress_ = nullptr;
  bool notify_ = false;
  bool noHeaderOnLastPage_ = false;
  long startRowForLastPage_ = 0;
  long rememberedPages_ = 0;  // 0: not remembered
};

}  // namespace kr::reports::ui
