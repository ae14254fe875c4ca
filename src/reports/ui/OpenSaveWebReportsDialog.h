#pragma once
// The list of saved reports, views, sheets and pages of one folder: open, save, delete or
// insert an item. The caller sets the store's DataPath, ReportType and, for saving, its
// fields and grids, then Action, shows this window modally and reads ReportDiskFile ("" after
// Cancel).
#include <QDialog>
#include <vector>

#include "platform/grid/GridModel.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "reports/savedreports/SavedReportList.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kr::platform {
class GridView;
}

namespace kr::reports::ui {

class OpenSaveWebReportsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit OpenSaveWebReportsDialog(OpenSaveWebReports& store, QWidget* parent = nullptr);
  ~OpenSaveWebReportsDialog() override;

  OpenSaveWebReports& store() { return store_; }
  platform::GridModel& list() { return list_; }
  // Lays out the window for the store's Action and lists the items again.
  void prepare();

  void OpenButton_Click();
  void SaveButton_Click();
  void DeleteButton_Click();
  void CancelButton_Click();
  void HelpButton_Click();
  void List_DblClick(long row);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillList();
  void sizeColumns();
  long activeRow() const;
  void selectRow(long row);
  void rowChosen();
  void finish(std::string base);

  OpenSaveWebReports& store_;
  platform::GridModel list_;
  std::vector<SavedReportItem> items_;
  platform::GridView* ListGrid = nullptr;
  QLabel* PathLabel = nullptr;
  QLabel* NameLabel = nullptr;
  QLineEdit* NameText = nullptr;
  QPushButton* OpenButton = nullptr;
  QPushButton* SaveButton = nullptr;
  QPushButton* DeleteButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* HelpButton = nullptr;
};

}  // namespace kr::reports::ui
