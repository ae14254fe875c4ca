/*
 * Saves a grid as a hand-over item for the editor or for upload. The grid on screen is itself
 * reshaped for the save and put back afterwards, so the caller finds its column and headers as
 * they were.
 */
#include "main/HandOverView.h"

#include "platform/grid/GridModel.h"
#include "reports/savedreports/OpenSaveWebReports.h"

namespace kr::main {

namespace fs = std::filesystem;

namespace {

constexpr long kDragColumn = 1;

// Puts the grid into its hand-over shape and back again when it goes out of scope.
class HandOverShape {
 public:
  // The initializers note the grid's state before the body changes it.
  HandOverShape(platform::GridModel& grid, HandOverTarget target, const HandOverView& view)
      : grid_(grid),
        width_(grid.ColWidth(kDragColumn)),
        hidden_(grid.ColHidden(kDragColumn)),
        colHeaders_(grid.DisplayColHeaders()),
        rowHeaders_(grid.DisplayRowHeaders()) {
    if (view.rosterShown) grid.SetColWidth(kDragColumn, 0);
    if (view.rosterShown || view.teamsShown) grid.SetColHidden(kDragColumn, true);
    // For the editor the headers stay as the user has them.
    if (target == HandOverTarget::Upload) {
      grid.SetDisplayColHeaders(true);
      grid.SetDisplayRowHeaders(true);
    }
  }
  // Runs on every way out of the scope, an exception included.
  ~HandOverShape() {
    grid_.SetColHidden(kDragColumn, hidden_);
    grid_.SetColWidth(kDragColumn, width_);
    grid_.SetDisplayColHeaders(colHeaders_);
    grid_.SetDisplayRowHeaders(rowHeaders_);
  }
  // A copy would put the grid back a second time.
  HandOverShape(const HandOverShape&) = delete;
  HandOverShape& operator=(const HandOverShape&) = delete;

 private:
  platform::GridModel& grid_;
  long width_;
  bool hidden_;
  bool colHeaders_;
  bool rowHeaders_;
};

}  // namespace

std::string rosterHandOverDescription(const std::string& clubName, const std::string& viewName) {
  return clubName + "   Roster: " + viewName;
}

std::string sheetHandOverDescription(const std::string& tournamentName, const std::string& viewName) {
  return tournamentName + "   Tournament: " + viewName;
}

fs::path handOverBase(const fs::path& programFolder, HandOverTarget target) {
  return reports::handOverItemBase(programFolder, target == HandOverTarget::Editor);
}

bool saveHandOverView(const fs::path& programFolder, HandOverTarget target, platform::GridModel& grid,
                      const HandOverView& view) {
  const fs::path base = handOverBase(programFolder, target);
  std::error_code error;
  // A folder that already exists is no error; a real failure returns before the grid is touched.
  fs::create_directories(base.parent_path(), error);
  if (error) return false;
  // Needs a name: an unnamed object would be destroyed at the end of this line, and the save would
  // see the grid in its old shape.
  const HandOverShape shape(grid, target, view);
  return reports::saveHandOverItem(base, view.description, grid);
}

}  // namespace kr::main
