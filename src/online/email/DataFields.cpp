/*
 * Reads, searches and creates the catalogue of merge fields. The built-in table is turned into XML
 * text by shippedDataFieldsText, and installDataFields writes that text only where a folder has no
 * catalogue yet. From then on readDataFields takes the fields from the file alone, so a changed
 * table does not reach folders that already have one.
 */
#include "online/email/DataFields.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::online {

namespace {

// One row of the built-in table; its four members become the four child elements of a field
// element, in this order.
struct ShippedField {
  const char* name;
  const char* description;
  const char* xmlname;
  const char* type;
};

// The order here is the order in the written file and so the order readDataFields returns. Names
// must stay distinct even when case is ignored, because findDataField stops at the first match.
// The xmlname need not resemble the name: HOMEADDRESS1 reads homead1.
constexpr ShippedField kShippedFields[] = {
    {"FIRSTNAME", "First name", "firstname", ""},
    {"LASTNAME", "Last name", "lastname", ""},
    {"IDNUM", "ID number", "idnum", ""},
    {"SEX", "Sex (M or F)", "sex", ""},
    {"EMAIL", "E-mail address", "email", ""},
    {"HOMEADDRESS1", "Home address line 1", "homead1", ""},
    {"HOMEADDRESS2", "Home address line 2", "homead2", ""},
    {"HOMEADDRESS3", "Home address line 3", "homead3", ""},
    {"WORKADDRESS1", "Work address line 1", "workad1", ""},
    {"WORKADDRESS2", "Work address line 2", "workad2", ""},
    {"WORKADDRESS3", "Work address line 3", "workad3", ""},
    {"HOMEPHONE", "Home phone", "homephone", ""},
    {"WORKPHONE", "Work phone", "workphone", ""},
    {"FAXPHONE", "Fax phone", "faxphone", ""},
    {"INDEX", "Handicap index", "index", ""},
    {"HANDICAP", "Course handicap", "handicap", ""},
    {"FLIGHT", "Flight", "flight", ""},
    {"GROUP", "Group", "group", ""},
    {"DUEDATE", "Date dues are due", "duedate", "D"},
    {"DUEAMOUNT", "Amount due", "dueamount", ""},
    {"DUENOTES", "Notes about dues", "duenotes", ""},
    {"MISCDATE1", "Miscellaneous date 1", "miscdate1", "D"},
    {"MISCDATE2", "Miscellaneous date 2", "miscdate2", "D"},
    {"MISCTEXT1", "Miscellaneous text 1", "misctext1", ""},
    {"MISCTEXT2", "Miscellaneous text 2", "misctext2", ""},
    {"MISCTEXT3", "Miscellaneous text 3", "misctext3", ""},
    {"MISCTEXT4", "Miscellaneous text 4", "misctext4", ""},
    {"MISCTEXT5", "Miscellaneous text 5", "misctext5", ""},
    {"MISCNUMBER1", "Miscellaneous number 1", "miscnumber1", ""},
    {"MISCNUMBER2", "Miscellaneous number 2", "miscnumber2", ""},
    {"MISCNUMBER3", "Miscellaneous number 3", "miscnumber3", ""},
    {"MISCNUMBER4", "Miscellaneous number 4", "miscnumber4", ""},
    {"MISCNUMBER5", "Miscellaneous number 5", "miscnumber5", ""},
    {"COMMENTS", "Comments", "comments", ""},
};

}  // namespace

std::vector<DataField> readDataFields(const std::filesystem::path& xmlFolder) {
  std::vector<DataField> fields;
  pugi::xml_document document;
  // A missing or malformed file ends here with an empty list, so callers cannot tell it from a
  // catalogue without fields.
  if (!document.load_file(platform::resolveInFolder(xmlFolder, kDataFieldsFile).c_str())) return fields;
  // A missing fields root gives a null node, over which the loop runs zero times. A missing child
  // element reads as the empty text, so an incomplete field is still listed.
  for (const pugi::xml_node field : document.child("fields").children("field")) {
    fields.push_back({field.child_value("name"), field.child_value("description"), field.child_value("xmlname"),
                      field.child_value("type")});
  }
  return fields;
}

// The pointer refers into the given vector and holds only while that vector lives unchanged; null
// means that no field has the name.
const DataField* findDataField(const std::vector<DataField>& fields, std::string_view name) {
  for (const DataField& field : fields)
    if (platform::EqualsText(field.name, name)) return &field;
  return nullptr;
}

std::string shippedDataFieldsText() {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("fields");
  for (const ShippedField& shipped : kShippedFields) {
    pugi::xml_node field = root.append_child("field");
    // Text set through pugixml is escaped on saving, so a description may hold characters such as
    // "&" or "<".
    field.append_child("name").text().set(shipped.name);
    field.append_child("description").text().set(shipped.description);
    field.append_child("xmlname").text().set(shipped.xmlname);
    field.append_child("type").text().set(shipped.type);
  }
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

bool installDataFields(const std::filesystem::path& xmlFolder) {
  std::error_code ignored;
  const std::filesystem::path file = platform::resolveInFolder(xmlFolder, kDataFieldsFile);
  // An existing catalogue counts as success and is left untouched, whatever it contains.
  if (std::filesystem::exists(file, ignored)) return true;
  // The folder must exist before the write. An error here is not reported by itself; the result is
  // that of the write.
  std::filesystem::create_directories(xmlFolder, ignored);
  return platform::writeFileAtomically(file, shippedDataFieldsText());
}

}  // namespace kr::online
