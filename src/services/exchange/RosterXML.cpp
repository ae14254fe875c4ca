/*
 * Keeps a list of players as attributes of player elements under one root, each found by its id.
 * The getters and setters build their path with rosterPlayerPath, and deletion uses the same
 * playerStep, so one quoting rule covers them. activePlayer_ is shared state: PlayerGUID and
 * SetPlayerPrint set it, and data reads it when asked for "print", so a caller picks the player
 * with one of them first.
 */
#include "services/exchange/RosterXML.h"

#include "shared/Guid.h"

namespace kr::services {

namespace {

constexpr std::string_view kRoot = "*";

// The player element with that id as a step below the root: player[@id = "ab12.."]. An id
// holding a quote could end the quoted text and become part of the expression; no player is
// found by it.
std::string playerStep(std::string_view guid) {
  if (guid.find_first_of("\"'") != std::string_view::npos) return "player[false()]";
  return "player[@id = \"" + std::string(guid) + "\"]";
}

}  // namespace

std::string rosterPlayerPath(std::string_view guid) { return "/roster/" + playerStep(guid); }

bool RosterXML::NewFile(std::string& guid) {
  // An id made here reaches the caller through the argument, and it also names the file.
  if (guid.empty()) guid = shared::NewGuidHex();
  return newFile(guid, "<roster id=\"" + xmlAttributeText(guid) + "\"/>");
}

std::string RosterXML::data(std::string_view xmlPath, std::string_view xmlNode) {
  std::string value = XMLClass::data(xmlPath, xmlNode);
  // The path plays no part in this fallback: the answer is the flag of the player last picked.
  if (value.empty() && xmlNode == "print") return PlayerPrint(activePlayer_) ? "True" : "False";
  return value;
}

std::string RosterXML::PlayerGUID(long z) {
  // Positions count from 1, as in XPath, so a loop runs from 1 up to and including
  // PlayersNumberInRosterIncludingInActive().
  activePlayer_ = XMLClass::data("/roster/player[" + std::to_string(z) + "]", "@id");
  return activePlayer_;
}

std::string RosterXML::PlayerIDNumber(std::string_view guid) { return XMLClass::data(rosterPlayerPath(guid), "@idn"); }
void RosterXML::SetPlayerIDNumber(std::string_view guid, std::string_view idNumber) {
  SetdataAttribute(rosterPlayerPath(guid), "@idn", idNumber);
}

std::string RosterXML::PlayerNameLF(std::string_view guid) { return XMLClass::data(rosterPlayerPath(guid), "@lfname"); }
void RosterXML::SetPlayerNameLF(std::string_view guid, std::string_view nameLF) {
  SetdataAttribute(rosterPlayerPath(guid), "@lfname", nameLF);
}

// Only "y" means inactive, so a player without the attribute is active; for @prt, a missing
// attribute means not printed.
bool RosterXML::PlayerIsActive(std::string_view guid) { return XMLClass::data(rosterPlayerPath(guid), "@ia") != "y"; }
void RosterXML::SetPlayerIsActive(std::string_view guid, bool active) {
  SetdataAttribute(rosterPlayerPath(guid), "@ia", active ? "" : "y");
}

bool RosterXML::PlayerPrint(std::string_view guid) { return XMLClass::data(rosterPlayerPath(guid), "@prt") == "y"; }
void RosterXML::SetPlayerPrint(std::string_view guid, bool print) {
  activePlayer_ = guid;
  SetdataAttribute(rosterPlayerPath(guid), "@prt", print ? "y" : "");
}

// An empty number or name leaves its attribute out. An id already in the roster is not looked for,
// so adding it again gives a second element.
void RosterXML::PlayerAddToRoster(std::string_view guid, std::string_view idNumber, std::string_view nameLF) {
  std::string element = "<player id=\"" + xmlAttributeText(guid) + '"';
  if (!idNumber.empty()) element += " idn=\"" + xmlAttributeText(idNumber) + '"';
  if (!nameLF.empty()) element += " lfname=\"" + xmlAttributeText(nameLF) + '"';
  element += "/>";
  SetdataXML(kRoot, 2, element);
}

// An id with a quote matches no player, so nothing is deleted by it.
bool RosterXML::PlayerDeleteFromRoster(std::string_view guid) { return dataDeleteNode("/roster", playerStep(guid)); }

long RosterXML::PlayersNumberInRosterIncludingInActive() { return NumberOfNodes("/roster", "player"); }

}  // namespace kr::services
