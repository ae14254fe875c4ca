/*
 * Reads and edits one golfer's file: values below the root, and rounds in a container for each
 * kind of round. containerPath turns the holes text into the container's path, so "c9" leads to
 * /player/rc9, and the methods that count, add and delete rounds work below it. data adds values
 * worked out from stored ones.
 */
#include "services/exchange/PlayerXML.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "shared/DateStamps.h"

namespace kr::services {

namespace {

constexpr std::string_view kRoot = "*";

std::string containerPath(std::string_view holes) { return "/player/r" + std::string(holes); }

std::string withId(long long id) { return "rnd[@id = \"" + std::to_string(id) + "\"]"; }

}  // namespace

bool PlayerXML::NewFile(std::string_view guid) {
  return newFile(guid, "<player id=\"" + xmlAttributeText(guid) + "\" ia=\"\"><rc9/><r9/><r18/></player>");
}

std::string PlayerXML::data(std::string_view xmlPath, std::string_view xmlNode) {
  std::string value = XMLClass::data(xmlPath, xmlNode);
  // A stored value wins over a derived one. With "Lee" and "Ann" stored as last and first name and
  // no namelf, namelf gives "Lee, Ann".
  if (!value.empty()) return value;
  const std::string path = xmlPath.empty() ? std::string(kRoot) : std::string(xmlPath);
  auto stored = [this, &path](std::string_view node) { return XMLClass::data(path, node); };
  if (xmlNode == "namelf") return stored("lastname") + ", " + stored("firstname");
  if (xmlNode == "namefl") return stored("firstname") + " " + stored("lastname");
  if (xmlNode == "indexscreen") return stored("index") + stored("indextype");
  if (xmlNode == "handicapscreen") return stored("handicap") + stored("indextype");
  if (xmlNode == "age") return "0";
  return value;
}

int PlayerXML::SexIndice() { return XMLClass::data(kRoot, "sex") == "F" ? 1 : 0; }

long PlayerXML::ScoreNumberTotal(std::string_view holes) { return NumberOfNodes(containerPath(holes), "rnd"); }

long PlayerXML::ScoreNumberSinceDate(std::string_view holes, std::string_view stamp) {
  // Both stamps need the same number of digits: an eight-digit one is below any fourteen-digit
  // date, so all rounds with such dates would count.
  const double since = platform::Val(stamp);
  const std::string path = containerPath(holes);
  const long rounds = NumberOfNodes(path, "rnd");
  long count = 0;
  for (long n = 1; n <= rounds; ++n)
    if (platform::Val(XMLClass::data(path + "/rnd[" + std::to_string(n) + "]", "date")) >= since) ++count;
  return count;
}

// n is a position counted from 1, not an id. Later rounds move down by one after a deletion, so
// delete several from the highest position down.
bool PlayerXML::ScoreDeleteFromPlayer(std::string_view holes, long n) {
  return dataDeleteNode(containerPath(holes), "rnd[" + std::to_string(n) + "]");
}

void PlayerXML::ScoreAddToPlayer(std::string_view holes, std::string& id, std::string_view childrenXml) {
  const std::string path = containerPath(holes);
  // With "7" given, the search starts at 8; if the container already holds 8 and 9, the round gets
  // 10.
  long long next = id.empty() ? static_cast<long long>(platform::Val(shared::DateToStamp(platform::Now())))
                              : static_cast<long long>(platform::Val(id)) + 1;
  while (NumberOfNodes(path, withId(next)) > 0) ++next;
  id = std::to_string(next);
  SetdataXML(path, 2, "<rnd id=\"" + id + "\">" + std::string(childrenXml) + "</rnd>");
}

}  // namespace kr::services
