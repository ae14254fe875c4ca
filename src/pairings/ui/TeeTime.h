#pragma once
// The tee-time dialog "Tee Times": one row per team with its name, tee time, start hole,
// carts and flight of the active round, the start option with its increment, the automatic
// fill of the rows below the highlighted team, and the sort of the rows. The team grid comes
// from loadTeeTimeTeams; OK writes it back through storeTeeTimes. OK and Cancel hide the
// window; the caller saves the tournament record and makes a new window for the next use.
#include <QDialog>

#include "platform/grid/GridModel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model
namespace kr::platform {
class GridView;
}

namespace kr::pairings::ui {

class TeeTime : public QDialog {
  Q_OBJECT

 public:
  TeeTime(model::DataContext& data, model::GridSort& sort, QWidget* parent = nullptr);

  platform::GridModel& teamGrid() { return tGrid_; }
  // Loads the boxes and the team grid from the stored values.
  void Timer1_Timer();
  void StartOption_Click();
  void AutoAssign_Click();
  void SortButton_Click();
  void OKButton_Click();
  void CancelButton_Click();

  void reject() override { CancelButton_Click(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr int kHelpTopic = 1023;

  model::DataContext& data_;
  model::GridSort& sort_;
  platform::GridModel tGrid_;

  QRadioButton* StartOption[2] = {};
  QWidget* RegularStartFrame = nullptr;
  QLineEdit* TimeIncMinute = nullptr;
  QLineEdit* TimeIncSecond = nullptr;
  QLineEdit* TeamInc = nullptr;
  QLabel* IncLabel = nullptr;
  QPushButton* AutoAssign = nullptr;
  platform::GridView* TGrid = nullptr;
};

}  // namespace kr::pairings::ui
