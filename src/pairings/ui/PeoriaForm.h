#pragma once
// "Modified Peoria System": the holes of the round's course with the men's and ladies' pars
// and stroke indexes, where the committee marks the holes the Peoria handicap counts, and
// Calculate, which keeps the marks in the tournament and gives the chosen flights their
// handicaps. It refuses totals-only and 9-hole tournaments when it is opened.
#include <QDialog>

#include "platform/grid/GridModel.h"

class QLabel;

namespace kr::model {
class DataContext;
}
namespace kr::platform {
class GridView;
}

namespace kr::pairings::ui {

class PeoriaForm : public QDialog {
  Q_OBJECT

 public:
  explicit PeoriaForm(model::DataContext& data, QWidget* parent = nullptr);

  platform::GridModel& holeGrid() { return grid_; }
  // Shows the notice and returns Rejected at once when the tournament does not suit.
  int exec() override;
  // Turns hole row's mark on or off.
  void toggleMark(long row);
  void CalculateButton_Click();

 private:
  static constexpr int kHelpTopic = 1027;

  model::DataContext& data_;
  platform::GridModel grid_;
  platform::GridView* Grid1 = nullptr;
};

}  // namespace kr::pairings::ui
