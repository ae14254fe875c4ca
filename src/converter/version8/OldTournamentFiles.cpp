/*
 * Lists the old tournaments by their control files and cuts from each name the number text that
 * its other files share.
 */
#include "converter/version8/OldTournamentFiles.h"

#include <algorithm>

#include "platform/runtime/BasicText.h"
#include "shared/FileRoutines.h"

namespace kr::converter::version8 {

std::vector<std::string> oldTournamentControlFiles(const std::filesystem::path& dataFolder) {
  std::vector<std::string> names;
  for (const std::filesystem::path& file : shared::matchingFiles(dataFolder / "X*.KRC"))
    names.push_back(platform::UCase(file.filename().string()));
  // With four-digit numbers, text order is also number order: "X0002.KRC" comes before
  // "X0010.KRC".
  std::sort(names.begin(), names.end());
  return names;
}

std::string oldNumberText(std::string_view listedName) { return platform::Mid(listedName, 2, 4); }

}  // namespace kr::converter::version8
