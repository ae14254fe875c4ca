/*
 * Writes the files that the e-mail code reads: a roster naming the given players and, for each of
 * them, a player file named by the same guid. Both go into one folder through the application's
 * own XML classes, and the roster is saved last, once it lists everyone.
 */
#pragma once
// Roster and player files as an exporter leaves them, for the e-mail tests.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "services/exchange/PlayerXML.h"
#include "services/exchange/RosterXML.h"

namespace kr::online::testing {

struct TestPlayer {
  std::string guid;
  std::vector<std::pair<std::string, std::string>> values;  // element, text
};

inline void writeEmailFiles(const std::filesystem::path& folder, std::string rosterGuid,
                            const std::vector<TestPlayer>& players, const std::string& currentEvent = "") {
  services::RosterXML roster;
  roster.SetDataPath(folder);
  roster.NewFile(rosterGuid);
  if (!currentEvent.empty()) roster.Setdata("*", "currentevent", 0, currentEvent);
  for (const TestPlayer& player : players) {
    roster.PlayerAddToRoster(player.guid);
    services::PlayerXML file;
    file.SetDataPath(folder);
    file.NewFile(player.guid);
    // The text goes in as markup, so an ampersand or angle bracket in a value must already be
    // escaped by the caller.
    for (const auto& [element, text] : player.values)
      file.SetdataXML("*", 2, "<" + element + ">" + text + "</" + element + ">");
    file.SaveOpenedFile();
  }
  roster.SaveOpenedFile();
}

}  // namespace kr::online::testing
