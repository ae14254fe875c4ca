#pragma once
// The window "Upload <type> for display on website": the product's pages on the customer's
// site at the site builder, each with Preview and Delete, and the name under which the
// hand-over item is saved there. Its rules are UploadToTarvishRules; closing it in any way
// ends the program.
#include <QWidget>
#include <functional>
#include <memory>

#include "services/HTTPServices.h"
#include "online/StartUp.h"
#include "online/tarvish/UploadToTarvishRules.h"
#include "platform/grid/GridModel.h"

class QLineEdit;
class QPushButton;

namespace kr::platform {
class GridView;
}

namespace kr::services {
class HTMLCompressWindow;
}

namespace kr::online {

class UploadToTarvish : public QWidget {
  Q_OBJECT

 public:
  // `end` ends the program (after Save and on Close).
  UploadToTarvish(const ProgramValues& values, std::function<void()> end, QWidget* parent = nullptr);
  ~UploadToTarvish() override;

  void SetReportType(const std::string& type);
  void SetWebPageFile(const std::string& name);
  // Logs in and fills the list; false (after its notice) when the window is not to be shown.
  bool Form_Load();

  void SaveButton_Click();
  void selectRow(long row);

  UploadToTarvishRules& rules() { return rules_; }
  platform::GridModel& pageGrid() { return grid_; }
  QLineEdit* nameBox() const { return nameBox_; }
  // Stands in for the network in tests.
  void setClient(std::unique_ptr<services::HTTPServices> http) { http_ = std::move(http); }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void fillGrid();
  void buttonClicked(long col, long row);

  UploadToTarvishRules rules_;
  std::function<void()> end_;
  std::unique_ptr<services::HTTPServices> http_;
  platform::GridModel grid_;
  long activeRow_ = -1;
  platform::GridView* view_;
  QLineEdit* nameBox_;
  QPushButton* saveButton_;
  services::HTMLCompressWindow* compressWindow_;
};

}  // namespace kr::online
