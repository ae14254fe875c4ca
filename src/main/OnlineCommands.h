#pragma once
// The command lines with which the main program hands work to the online services program
// VelmoraToWeb: "KR:" & customer number & ":" & the action and its fields.
#include <string>

#include "platform/process/ProgramNames.h"

namespace kr::main {

inline constexpr const char* kOnlineServicesProgram = "VELMORATOWEB.EXE";
// The title by which a running copy of it is found and raised.
inline constexpr const char* kOnlineServicesTitle = "VelmoraToWeb";

// The suite's customer number at the maker's web services ("00000" when it has none).
std::string customerNumber();

platform::ProgramStart backupStart();
platform::ProgramStart importSignupsStart();
// To the selected players of the active roster, or to the one golfer with this GUID.
platform::ProgramStart emailStart(bool selectedPlayers, const std::string& golferGuid, long activeRoster);
// The upload of the hand-over item "XML\working", saved from the view of this name.
platform::ProgramStart uploadStart(const std::string& viewName);
// The upload of the hand-over item saved from the report viewer's report of this title.
platform::ProgramStart reportUploadStart(const std::string& reportTitle);

// A text as one field of the colon-separated command line: each ":" in it becomes "-", so
// the text cannot split the line.
std::string commandLineField(std::string text);

// A running copy takes no request from the command that raised it: the user is told.
inline constexpr const char* kRequestNotPassedOn =
    "VelmoraToWeb is already running and has been brought to the front, but this request could not be "
    "passed on to it. Finish your work there and close it, then choose the command again.";
inline constexpr const char* kOnlineServicesNotAvailable = "VelmoraToWeb (online services) is not available.";

// "roster" & the roster number, filled with "x" to 32 characters: roster 3 gives
// "roster3xxxxxxxxxxxxxxxxxxxxxxxxx".
std::string emailRosterKey(long activeRoster);

}  // namespace kr::main
