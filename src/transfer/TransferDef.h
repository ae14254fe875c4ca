#pragma once
// The transfer program's start: its program-wide values, the date format it reads from the
// system, the folder check of the menu's buttons and the programs it starts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/process/ProgramNames.h"

namespace kr::transfer {

struct TransferValues {
  // The caller's product code as given: "KR", "AV", "PN", or anything else.
  std::string commandLine;
  std::filesystem::path programFolder;
  std::filesystem::path mainDataFolder;      // krdata
  std::filesystem::path handicapDataFolder;  // avdata
  std::filesystem::path leagueDataFolder;    // pndata
  // Where the course objects open their course library; starts as the handicap data folder.
  std::filesystem::path courseFolder;
  // Where the main program's data objects open their files and the windows keep their
  // settings files; empty until a window that needs them sets it.
  std::filesystem::path dataObjectsFolder;
  // Month, day and two-digit year in the system's order, joined by its date separator.
  std::string dateFormat;
  // The roster the roster chooser returned last; empty = none.
  std::string selectedHandicapRoster;
};

// The values at start: the data folders are the program folder's "krdata", "avdata" and
// "pndata", found without regard to case.
TransferValues startUpValues(const std::filesystem::path& programFolder, std::string commandLine,
                             std::string dateFormat);

// The date format from the system's short date of today (its first character that is no
// digit is the separator, "/" when there is none) and of 13 May 1999: day first when that
// begins with "13", year first when it begins with 19 or a number of 98 or more, else month.
std::string transferDateFormat(std::string_view shortDateOfToday, std::string_view shortDateOf13May1999);
// The same read from the system.
std::string systemTransferDateFormat();

// The program folder as the notices show it, ending in a separator.
std::string folderForNotice(const std::filesystem::path& folder);

// The notice of a data folder that cannot be listed, naming the product whose folder it is;
// empty when the folder is there.
std::optional<std::string> missingFolderNotice(const std::filesystem::path& folder, std::string_view productName,
                                               const std::filesystem::path& programFolder);

// The product Close starts again for the caller's code, compared exactly: "KR" the main
// program, "AV" the handicap product, "PN" the league product; none for any other code.
std::optional<std::string> callerToRestart(std::string_view commandLine);

// The older transfer program, given the command line unchanged.
platform::ProgramStart olderTransferProgram(const std::string& commandLine);
inline constexpr std::string_view kOlderTransferMissing = "Transfer program not available.";

}  // namespace kr::transfer
