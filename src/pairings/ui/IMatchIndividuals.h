#pragma once
// "Individual Matches": every possible pair of the tournament's players as a match block,
// filled by Sign Up, drag and drop or "Build all possible matches", kept in the tournament's
// individual match file.
#include <memory>

#include "pairings/ui/MatchDialog.h"

namespace kr::model {
class DataContext;
}
namespace kr::pairings {
class IndividualMatchGrid;
}

namespace kr::pairings::ui {

class IMatchIndividuals : public MatchDialog {
  Q_OBJECT

 public:
  IMatchIndividuals(model::DataContext& data, long tournamentNumber, QWidget* parent = nullptr);
  ~IMatchIndividuals() override;

  IndividualMatchGrid& grid() { return grid_; }
  void BuildAllMatches_Click();

 protected:
  bool writeMatches(const std::filesystem::path& file) override;

 private:
  // Built before the window's grids, which show it.
  IMatchIndividuals(std::unique_ptr<IndividualMatchGrid> grid, std::filesystem::path file, QWidget* parent);

  IndividualMatchGrid& grid_;  // the dialog's own grid
};

}  // namespace kr::pairings::ui
