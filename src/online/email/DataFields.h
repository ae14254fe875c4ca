#pragma once
// The merge-field catalogue "DataFields.xml" of a product's XML folder: root `fields` with
// `field` elements, each with name (written between "<<" and ">>"), description, xmlname (a
// path below the root of a player file, in which "@id=x" stands for the roster's current
// event) and type ("D": the value is a date stamp).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::online {

struct DataField {
  std::string name;
  std::string description;
  std::string xmlname;
  std::string type;
};

inline constexpr const char* kDataFieldsFile = "DataFields.xml";

// The fields in file order; empty when the file does not open.
std::vector<DataField> readDataFields(const std::filesystem::path& xmlFolder);

// The first field of that name, case ignored.
const DataField* findDataField(const std::vector<DataField>& fields, std::string_view name);

// The catalogue installed with the suite: the values the exporters write into a player file.
std::string shippedDataFieldsText();
// Writes the shipped catalogue into the folder unless a catalogue is there already.
bool installDataFields(const std::filesystem::path& xmlFolder);

}  // namespace kr::online
