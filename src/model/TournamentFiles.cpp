/*
 * Turns a tournament number and an extension into a file name, and that name into a path in the
 * data folder.
 */
#include "model/TournamentFiles.h"

#include <cstdlib>

#include "platform/runtime/ProgramFolder.h"

namespace kr::model {

std::string tournamentFileName(long tournamentNumber, std::string_view extension) {
  std::string digits = std::to_string(std::labs(tournamentNumber));
  // The sign stays outside the padding: 7 gives X0007, -1 gives X-0001, and 12345 keeps its five
  // digits.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return std::string("X") + (tournamentNumber < 0 ? "-" : "") + digits + "." + std::string(extension);
}

std::filesystem::path tournamentFilePath(const std::filesystem::path& dataFolder, long tournamentNumber,
                                         std::string_view extension) {
  return platform::resolveInFolder(dataFolder, tournamentFileName(tournamentNumber, extension));
}

}  // namespace kr::model
