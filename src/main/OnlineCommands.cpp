/*
 * Builds the start requests for the online services program. Each public start function supplies
 * its action and fields, and one helper puts the program code and customer number in front.
 * Nothing is started here; the caller gets a ProgramStart to run.
 */
#include "main/OnlineCommands.h"

#include "shared/Settings.h"

namespace kr::main {

namespace {

platform::ProgramStart onlineServices(const std::string& actionAndFields) {
  return {kOnlineServicesProgram, "KR:" + customerNumber() + ":" + actionAndFields};
}

}  // namespace

std::string customerNumber() { return shared::readSetting(shared::settings::customernumber); }

platform::ProgramStart backupStart() { return onlineServices("backup"); }

platform::ProgramStart importSignupsStart() { return onlineServices("importsignups"); }

platform::ProgramStart emailStart(bool selectedPlayers, const std::string& golferGuid, long activeRoster) {
  const std::string rosterKey = emailRosterKey(activeRoster);
  // With selected players the GUID is ignored: roster 3 gives "email:selected:" and the padded
  // key.
  return onlineServices(selectedPlayers ? "email:selected:" + rosterKey : "email:" + golferGuid + ":" + rosterKey);
}

platform::ProgramStart uploadStart(const std::string& viewName) {
  return onlineServices("tarvishupload:View:" + commandLineField(viewName));
}

platform::ProgramStart reportUploadStart(const std::string& reportTitle) {
  return onlineServices("tarvishupload:Report:" + commandLineField(reportTitle));
}

std::string commandLineField(std::string text) {
  for (char& c : text)
    if (c == ':') c = '-';
  return text;
}

std::string emailRosterKey(long activeRoster) {
  // Appending 32 fillers before the cut gives exactly 32 characters whatever the number's length.
  return ("roster" + std::to_string(activeRoster) + std::string(32, 'x')).substr(0, 32);
}

}  // namespace kr::main
