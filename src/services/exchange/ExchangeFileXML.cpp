/*
 * Deletes the open exchange file and builds escaped XML text for the classes that write such
 * files.
 */
#include "services/exchange/ExchangeFileXML.h"

#include "platform/runtime/BasicText.h"

namespace kr::services {

bool ExchangeFileXML::DeleteFile() {
  const bool existed = std::filesystem::exists(FullPathAndFileName());
  // A pending automatic save must be dropped first, or it could write the file back.
  SaveFileCANCELAutoSave();
  XMLClass::DeleteFile();
  return existed && !std::filesystem::exists(FullPathAndFileName());
}

std::string xmlAttributeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // Each source character is looked at once, so the "&" of an entity is not escaped again.
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

void appendXmlElement(std::string& xml, std::string_view name, std::string_view value) {
  const std::string text = platform::Trim(value);
  if (text.empty()) return;
  xml += '<';
  xml += name;
  xml += '>';
  xml += xmlAttributeText(text);
  xml += "</";
  xml += name;
  xml += '>';
}

}  // namespace kr::services
