#pragma once
// The match files of a tournament in the data folder: "X" + the number as "0000" + ".K9I" for
// individual matches (four numbers a line: player 1, his match handicap, player 2, his match
// handicap) and ".K9M" for team matches (sixteen whole numbers a line: record and match
// handicap of places 1 to 4 of side 1, then of side 2). Numbers are written in their shortest
// form with "." as the decimal point and no leading zero (".5", "-.5"), lines end in CR LF.
// Reading stops at the first line that does not hold the right count of numbers; a missing
// file holds no matches. Files are replaced whole, so a failed write leaves the old one.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Basic.h"

namespace kr::model {

struct IndividualMatch {
  long player1 = 0;
  platform::Single handicap1 = 0;
  long player2 = 0;
  platform::Single handicap2 = 0;
  bool operator==(const IndividualMatch&) const = default;
};

inline constexpr int kTeamMatchPlaces = 4;
struct TeamMatchPlace {
  long player = 0;  // 0 for an empty place
  long handicap = 0;
  bool operator==(const TeamMatchPlace&) const = default;
};
using TeamMatchSide = std::array<TeamMatchPlace, kTeamMatchPlaces>;
struct TeamMatch {
  std::array<TeamMatchSide, 2> sides{};
  bool operator==(const TeamMatch&) const = default;
};

std::filesystem::path individualMatchFile(const std::filesystem::path& dataFolder, long tournamentNumber);
std::filesystem::path teamMatchFile(const std::filesystem::path& dataFolder, long tournamentNumber);
// True when either match file of the tournament exists.
bool matchFilesExist(const std::filesystem::path& dataFolder, long tournamentNumber);
// Deletes both match files of the tournament; a missing file is no error.
void deleteMatchFiles(const std::filesystem::path& dataFolder, long tournamentNumber);

// A number as a list line holds it: "3", "10.4", ".5", "-.5", "0".
std::string listNumber(double value);
std::string listNumber(platform::Single value);
// A match handicap as the team file keeps it: the nearest whole number, halves to even.
long wholeMatchHandicap(double value);

std::vector<IndividualMatch> readIndividualMatches(const std::filesystem::path& file);
// False when the file could not be written; the old file is then kept as it was.
bool writeIndividualMatches(const std::filesystem::path& file, const std::vector<IndividualMatch>& matches);
std::vector<TeamMatch> readTeamMatches(const std::filesystem::path& file);
bool writeTeamMatches(const std::filesystem::path& file, const std::vector<TeamMatch>& matches);

}  // namespace kr::model
