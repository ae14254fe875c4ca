#pragma once
// The grid on screen saved as the hand-over item "working" through the saved-report store,
// for the editor program ("VNData\working") or the online upload ("XML\working"). The drag
// column 1 is left out of the item and the grid is given back as it was.
#include <filesystem>
#include <string>

namespace kr::platform {
class GridModel;
}

namespace kr::main {

enum class HandOverTarget { Editor, Upload };

struct HandOverView {
  bool rosterShown = false;  // the roster grid; else the tournament sheet
  bool teamsShown = false;   // the sheet shows teams (its column 1 then holds the drag icons)
  std::string description;   // what the item's record names
};

// "<club>   Roster: <view>" and "<tournament>   Tournament: <view>".
std::string rosterHandOverDescription(const std::string& clubName, const std::string& viewName);
std::string sheetHandOverDescription(const std::string& tournamentName, const std::string& viewName);

// The item's base path in the program folder for the target.
std::filesystem::path handOverBase(const std::filesystem::path& programFolder, HandOverTarget target);

// Saves the grid as the item; false when it could not be written (the caller tells the user
// and starts nothing). The upload's item always carries column and row headers.
bool saveHandOverView(const std::filesystem::path& programFolder, HandOverTarget target, platform::GridModel& grid,
                      const HandOverView& view);

}  // namespace kr::main
