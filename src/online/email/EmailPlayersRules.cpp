/*
 * Gives the recipient picker its rows and writes its choices back at once. Each change opens the
 * player file, sets the value and saves, so no edit is held in memory between calls. The flag
 * stored here is the one the e-mail build checks for a roster send.
 */
#include "online/email/EmailPlayersRules.h"

#include <algorithm>

#include "services/exchange/PlayerXML.h"
#include "services/exchange/RosterXML.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/TextRoutines.h"

namespace kr::online {

namespace {

constexpr std::string_view kRoot = "*";

// Opens the player file of a GUID that can name a file of the folder.
bool openPlayer(services::PlayerXML& file, const std::filesystem::path& xmlFolder, const std::string& guid) {
  // The check comes first because the GUID becomes part of a file path.
  if (!platform::isSafeFileName(guid + ".ply")) return false;
  file.SetDataPath(xmlFolder);
  return file.OpenFile(guid);
}

}  // namespace

std::optional<std::vector<RecipientRow>> LoadRecipients(const std::filesystem::path& xmlFolder,
                                                        const std::string& rosterGuid, FlagMode mode) {
  services::RosterXML roster;
  roster.SetDataPath(xmlFolder);
  // No value means that the roster did not open, whereas a roster without players gives an empty
  // list.
  if (!roster.OpenFile(rosterGuid)) return std::nullopt;
  std::vector<RecipientRow> rows;
  const long players = roster.PlayersNumberInRosterIncludingInActive();
  for (long i = 1; i <= players; ++i) {
    RecipientRow row;
    row.guid = roster.PlayerGUID(i);
    services::PlayerXML file;
    if (openPlayer(file, xmlFolder, row.guid)) {
      // Keep only reads; the other modes rewrite each player file that opens, before the row is
      // filled, so the row shows the new flag.
      if (mode != FlagMode::Keep) {
        file.Setdata(kRoot, "emailflag", 0, mode == FlagMode::SelectAll ? "Y" : "N");
        file.SaveOpenedFile();
      }
      row.send = platform::EqualsText(file.data(kRoot, "emailflag"), "Y");
      row.player = file.data(kRoot, "lastname") + ", " + file.data(kRoot, "firstname");
      row.email = file.data(kRoot, "email");
    }
    // A player whose file does not open still gets a row, with only the GUID set. Its empty name
    // sorts it ahead of the named players.
    rows.push_back(std::move(row));
  }
  // Stable, so players with equal names keep their roster order.
  std::stable_sort(rows.begin(), rows.end(), [](const RecipientRow& a, const RecipientRow& b) {
    return platform::StrCompText(a.player, b.player) < 0;
  });
  return rows;
}

bool StoreSendFlag(const std::filesystem::path& xmlFolder, const std::string& guid, bool send) {
  services::PlayerXML file;
  if (!openPlayer(file, xmlFolder, guid)) return false;
  // Clearing stores an empty flag where UnselectAll stores "N"; both read as not selected, since
  // only "Y" counts.
  file.Setdata(kRoot, "emailflag", 0, send ? "Y" : "");
  file.SaveOpenedFile();
  return true;
}

std::string StoreEmailAddress(const std::filesystem::path& xmlFolder, const std::string& guid, std::string address) {
  if (!shared::EmailAddressValid(address)) {
    platform::showMessage(address + " is not a valid email", "Invalid Email", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    // The cleared text is still written below, so an invalid entry also erases the address the
    // player had.
    address.clear();
  }
  services::PlayerXML file;
  if (!openPlayer(file, xmlFolder, guid)) return address;
  file.Setdata(kRoot, "email", 0, address);
  file.SetdataAttribute("*/email", "@x", "Y");
  file.SaveOpenedFile();
  return address;
}

bool ConfirmsDeleteAll(const std::string& answer) {
  const std::string trimmed = platform::Trim(answer);
  // The empty test must come first, as it guards the access to the first letter. " yes" confirms;
  // "ok" and a blank answer do not.
  return !trimmed.empty() && (trimmed[0] == 'Y' || trimmed[0] == 'y');
}

}  // namespace kr::online
