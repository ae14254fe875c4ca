#pragma once
// Names of a tournament's files in the data folder: "X" + the number as "0000" + extension
// ("K9C" control, "K9G" players, "K9T" teams), found without regard to case.
#include <filesystem>
#include <string>
#include <string_view>

namespace kr::model {

std::string tournamentFileName(long tournamentNumber, std::string_view extension);
std::filesystem::path tournamentFilePath(const std::filesystem::path& dataFolder, long tournamentNumber,
                                         std::string_view extension);

}  // namespace kr::model
