#pragma once
// What the roster and player files have in common: one XML document named
// "<DataPath><GUID><extension>", opened, started anew, written and deleted by its GUID.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/ProgramFolder.h"
#include "shared/XMLClass.h"

namespace kr::services {

class ExchangeFileXML : protected shared::XMLClass {
 public:
  void SetDataPath(const std::filesystem::path& folder) { dataPath_ = folder; }
  // GUIDs come in either case; the file is found whatever case its name was written in.
  bool OpenFile(std::string_view guid) {
    return XMLClass::OpenFile(platform::resolveInFolder(dataPath_, std::string(guid) + extension_));
  }
  void SaveOpenedFile() { SaveFile(); }
  using XMLClass::SetOwnerOnly;
  // False when there was no file to delete.
  bool DeleteFile();

 protected:
  explicit ExchangeFileXML(std::string_view extension) : extension_(extension) {}
  // Starts the file with the root element given as XML text; written by SaveOpenedFile.
  bool newFile(std::string_view guid, std::string_view rootXml) { return XMLClass::NewFile(fileOf(guid), rootXml); }

 private:
  std::filesystem::path fileOf(std::string_view guid) const { return dataPath_ / (std::string(guid) + extension_); }

  std::filesystem::path dataPath_;
  std::string extension_;
};

// The text with &, <, > and " written as XML entities, for an attribute value.
std::string xmlAttributeText(std::string_view text);
// Appends <name>value</name> to an XML text, by the rule of XMLClass::Setdata: the value is
// trimmed, and an empty value adds nothing.
void appendXmlElement(std::string& xml, std::string_view name, std::string_view value);

}  // namespace kr::services
