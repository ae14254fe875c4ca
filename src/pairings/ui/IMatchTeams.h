#pragma once
// "Team Matches": 100 matches of two sides of two to four players, filled by Sign Up or drag
// and drop, with the match handicaps set by the chosen rule, kept in the tournament's team
// match file.
#include <memory>

#include "pairings/ui/MatchDialog.h"

class QRadioButton;

namespace kr::model {
class DataContext;
}
namespace kr::pairings {
class TeamMatchGrid;
}

namespace kr::pairings::ui {

class IMatchTeams : public MatchDialog {
  Q_OBJECT

 public:
  IMatchTeams(model::DataContext& data, long tournamentNumber, QWidget* parent = nullptr);
  ~IMatchTeams() override;

  TeamMatchGrid& grid() { return grid_; }

 protected:
  bool writeMatches(const std::filesystem::path& file) override;

 private:
  IMatchTeams(std::unique_ptr<TeamMatchGrid> grid, std::filesystem::path file, QWidget* parent);

  TeamMatchGrid& grid_;  // the dialog's own grid
  QRadioButton* HandicapStyleOption[2] = {};
};

}  // namespace kr::pairings::ui
