#pragma once
// A page grid's ".ssp" file in the data folder: the whole grid in the grid's own format.
#include <filesystem>
#include <string_view>

#include "platform/grid/GridModel.h"

namespace kr::designer {

std::filesystem::path pageGridPath(const std::filesystem::path& dataFolder, std::string_view pageId);

// Empties the grid and loads the page's ".ssp" into it; false when there is none or it does
// not read (the page then starts new). A file that is there but does not read is first kept
// aside as "<id>.ssp.damaged-<stamp>", with a notice, so the next save does not write over it.
bool loadPageGrid(platform::GridModel& grid, const std::filesystem::path& dataFolder, std::string_view pageId);
// Saves the whole grid; false, after a notice, when it could not be written.
bool savePageGrid(const platform::GridModel& grid, const std::filesystem::path& dataFolder, std::string_view pageId);

}  // namespace kr::designer
