#pragma once
// "Xsomes for All Trials": the teams of every stored trial side by side, with boxes that hide ID
// numbers, names or handicaps, printing, and the hand-over of the sheet to the editor program or
// to the online services program for the website.
#include <QDialog>
#include <QTimer>
#include <filesystem>
#include <string>

#include "platform/grid/GridModel.h"

class QCheckBox;
class QGroupBox;
class QMenuBar;
class QPushButton;

namespace kr::model {
class DataContext;
}
namespace kr::platform {
class GridView;
}
namespace kr::shared {
class Working;
}

namespace kr::pairings::ui {

class ViewTrials : public QDialog {
  Q_OBJECT

 public:
  ViewTrials(model::DataContext& data, std::filesystem::path programFolder, std::string customerNumber,
             QWidget* parent = nullptr);
  ~ViewTrials() override;

  platform::GridModel& sheet() { return grid_; }
  QCheckBox* hideCheck(int index) const { return HideCheck[index]; }
  // Builds the sheet (the window does so itself 1 ms after it opens).
  void Timer1_Timer();
  void PrintButton_Click();
  void SendToEditor_Click();
  void SaveForWebsite_Click();

 private:
  static constexpr int kHelpTopic = 1022;

  void buildControls();
  void HideCheck_Click(int index);
  bool saveWorking(const std::filesystem::path& folder);

  model::DataContext& data_;
  std::filesystem::path programFolder_;
  std::string customerNumber_;
  platform::GridModel grid_;
  bool built_ = false;
  QTimer Timer1;
  platform::GridView* Grid1 = nullptr;
  shared::Working* Working1 = nullptr;
  QGroupBox* CheckFrame = nullptr;
  QCheckBox* HideCheck[3] = {};
};

}  // namespace kr::pairings::ui
