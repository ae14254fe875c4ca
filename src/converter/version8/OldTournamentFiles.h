#pragma once
// The version-8 tournaments of a data folder: their control files "X<nnnn>.KRC", and the
// number text that leads to their player and team files.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kr::converter::version8 {

// Names of the files matching "X*.KRC" (without regard to case), in ascending order of their
// upper-cased names.
std::vector<std::string> oldTournamentControlFiles(const std::filesystem::path& dataFolder);
// Characters 2 to 5 of a listed name: "X0012.KRC" gives "0012".
std::string oldNumberText(std::string_view listedName);

}  // namespace kr::converter::version8
