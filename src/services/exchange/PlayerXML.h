#pragma once
// A player file "<DataPath><GUID>.ply": the root `player` with `id` and `ia`, the golfer's
// values as children of the root, and the round containers `rc9` (combined nines), `r9` and
// `r18`, each holding `rnd` elements with a numeric `id` unique in its container. A value
// edited outside the exporters carries the attribute x="Y" until it is taken back. One open
// file at a time; everything beyond the typed operations is the path-and-node access of
// XMLClass.
#include <string>
#include <string_view>

#include "services/exchange/ExchangeFileXML.h"

namespace kr::services {

class PlayerXML : public ExchangeFileXML {
 public:
  PlayerXML() : ExchangeFileXML(".ply") {}

  // Starts the file anew: the root with its id, an empty `ia` and the three empty round
  // containers. The file is written by SaveOpenedFile.
  bool NewFile(std::string_view guid);
  using XMLClass::SaveFileCANCELAutoSave;

  using XMLClass::dataDeleteNodeAttribute;
  using XMLClass::NodeName;
  using XMLClass::NumberOfNodes;
  using XMLClass::Setdata;
  using XMLClass::SetdataAttribute;
  using XMLClass::SetdataDate;
  using XMLClass::SetdataXML;
  using XMLClass::SortNodes;

  // The stored text; when it is empty, the values worked out from others: namelf, namefl,
  // indexscreen, handicapscreen and age ("0").
  std::string data(std::string_view xmlPath, std::string_view xmlNode);

  // 1 for a woman ("F"), else 0.
  int SexIndice();
  // holes is "c9", "9" or "18" (the container r<holes>).
  long ScoreNumberTotal(std::string_view holes);
  // Rounds of the container whose `date` stamp is at least the given one (as numbers).
  long ScoreNumberSinceDate(std::string_view holes, std::string_view stamp);
  bool ScoreDeleteFromPlayer(std::string_view holes, long n);
  // Appends an empty `rnd` to the container and hands its id back through the argument: a
  // given id is raised by one, an empty one becomes the stamp of now, and either is raised
  // again while a round of the container holds it. childrenXml, when given, is the round's
  // content as XML text (its elements already escaped).
  void ScoreAddToPlayer(std::string_view holes, std::string& id, std::string_view childrenXml = {});
};

}  // namespace kr::services
