#pragma once
// A roster file "<DataPath><GUID>.rst": the root `roster` with its `id`, the roster's values
// as children of the root, and one `player` element per golfer with the attributes `id`
// (player GUID), `idn` (ID number), `lfname` ("Last, First"), `ia` ("y" = inactive) and `prt`
// ("y" = marked to print). One open file at a time; everything beyond the typed operations
// is the path-and-node access of XMLClass.
#include <string>
#include <string_view>

#include "services/exchange/ExchangeFileXML.h"

namespace kr::services {

class RosterXML : public ExchangeFileXML {
 public:
  RosterXML() : ExchangeFileXML(".rst") {}

  // Starts the file anew with only its root; an empty GUID is first replaced by a new one,
  // handed back through the argument. The file is written by SaveOpenedFile.
  bool NewFile(std::string& guid);

  using XMLClass::NumberOfNodes;
  using XMLClass::Setdata;
  using XMLClass::SetdataAttribute;
  using XMLClass::SetdataXML;
  using XMLClass::SortNodes;

  // The stored text; an empty "print" reads as the active player's print mark ("True" or
  // "False").
  std::string data(std::string_view xmlPath, std::string_view xmlNode);

  // The `id` of the z-th player (from 1, file order), which becomes the active player.
  std::string PlayerGUID(long z);
  void SetActivePlayerGUID(std::string_view guid) { activePlayer_ = guid; }
  std::string PlayerIDNumber(std::string_view guid);
  void SetPlayerIDNumber(std::string_view guid, std::string_view idNumber);
  std::string PlayerNameLF(std::string_view guid);
  void SetPlayerNameLF(std::string_view guid, std::string_view nameLF);
  bool PlayerIsActive(std::string_view guid);
  void SetPlayerIsActive(std::string_view guid, bool active);
  bool PlayerPrint(std::string_view guid);
  void SetPlayerPrint(std::string_view guid, bool print);

  // Appends `<player id=".." idn=".." lfname=".."/>` as the last child of the root; empty
  // values leave their attribute out.
  void PlayerAddToRoster(std::string_view guid, std::string_view idNumber = {}, std::string_view nameLF = {});
  bool PlayerDeleteFromRoster(std::string_view guid);
  long PlayersNumberInRosterIncludingInActive();

 private:
  std::string activePlayer_;
};

// The path of the `player` element with that id, e.g. /roster/player[@id = "ab12.."].
std::string rosterPlayerPath(std::string_view guid);

}  // namespace kr::services
