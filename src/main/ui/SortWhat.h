#pragma once
// "Sort what?": asks whether the teams, the players on their teams or the players alone are to
// be sorted, opens "Sort by..." on the teams' grid or the sheet with the stored keys, stores
// the keys chosen in the tournament control record in memory and reports through Action.
// Escape acts as OK.
#include <QDialog>
#include <memory>
#include <string>

#include "main/SortWhatOutcome.h"

class QRadioButton;

namespace kr::model {
class GridSort;
class TournamentClass;
namespace ui {
class GridSortWindow;
}
}  // namespace kr::model
namespace kr::platform {
class GridModel;
}

namespace kr::main {

class SortWhat : public QDialog {
  Q_OBJECT

 public:
  SortWhat(model::TournamentClass& tournament, model::GridSort& sort, QWidget* parent = nullptr);
  ~SortWhat() override;

  void SetTeamGrid(platform::GridModel* grid) { teamGrid_ = grid; }
  void SetSheetGrid(platform::GridModel* grid) { sheetGrid_ = grid; }
  const std::string& Action() const { return action_; }
  SortChoice choice() const;

  void reject() override { OKButton_Click(); }

 private:
  void OKButton_Click();

  model::TournamentClass& tournament_;
  model::GridSort& sort_;
  std::unique_ptr<model::ui::GridSortWindow> sortWindow_;
  platform::GridModel* teamGrid_ = nullptr;
  platform::GridModel* sheetGrid_ = nullptr;
  QRadioButton* SortOption[3] = {};
  std::string action_;
};

}  // namespace kr::main
