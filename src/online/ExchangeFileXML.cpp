/*
 * Deletes an exchange file, reporting success only if it existed before and is gone afterwards,
 * and escapes text for XML attributes.
 */
#include "online/ExchangeFileXML.h"

namespace kr::online {

bool ExchangeFileXML::DeleteFile() {
  const bool existed = std::filesystem::exists(FullPathAndFileName());
  SaveFileCANCELAutoSave();
  XMLClass::DeleteFile();
  return existed && !std::filesystem::exists(FullPathAndFileName());
}

std::string xmlAttributeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // One pass over the input, so the ampersands of entities already written are not escaped
      // again.
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace kr::online
