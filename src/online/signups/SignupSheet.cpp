/*
 * Turns the downloaded sheet list and sheet into tables in memory and writes the files the import
 * wizard starts from. ReadSignupSheet fixes the columns first and then looks up each player's
 * values by their keys; WriteSignupImport stores the rows as text and, where needed, a layout
 * naming one wizard field per column. The column order therefore ties the two files together: a
 * value and its field are matched by position alone.
 */
#include "online/signups/SignupSheet.h"

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>

#include "shared/ImportSettings.h"
#include "online/tarvish/PageNames.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"

namespace kr::online {

namespace {

struct KeyField {
  const char* key;
  const char* field;
};

// Several keys may share a field: "homephone", "phone" and "cellphone" all lead to "Home Phone".
// The field texts go into the layout file exactly as they stand here.
constexpr KeyField kImportFields[] = {
    {"idnum", "ID# - Player's ID number"},
    {"first_name", "First name"},
    {"last_name", "Last name"},
    {"sex", "Sex -- Male indicated by M or 0, Female indicated by F,W, or 1"},
    {"gender", "Sex -- Male indicated by M or 0, Female indicated by F,W, or 1"},
    {"index", "Index -- Handicap Index"},
    {"handicap", "Handicap"},
    {"address1", "Home Address line #1 (Max of 30 characters per line)"},
    {"address2", "Home Address line #2"},
    {"city", "City"},
    {"state", "State"},
    {"zipcode", "Zipcode (Postal code)"},
    {"homephone", "Home Phone"},
    {"phone", "Home Phone"},
    {"cellphone", "Home Phone"},
    {"birthday", "Birthday (Date MM/DD/YYYY)"},
    {"workphone", "Work Phone"},
    {"email", "Email"},
    {"comments", "Comments"},
    {"waddress1", "Work Address line #1 (Max of 30 characters per line)"},
    {"waddress2", "Work Address line #2"},
    {"waddress3", "Work Address line #3"},
};

// These must be upper case, because WriteSignupImport compares them exactly with upper-cased file
// names; an entry in lower case would not protect its file from removal.
constexpr const char* kStandardLayouts[] = {"KRR.IMP", "KRT.IMP", "AV.IMP", "PN.IMP"};

// Int drops the time of day, so two sheets created at 8:00 and 17:00 on one day have equal dates
// and are ordered by name in ReadSheetList.
platform::Date stampDate(std::string_view stamp, platform::Date today) {
  return platform::Int(shared::StampToDate(stamp, today));
}

// The value of the first child element of that name (case ignored).
std::string childValue(const pugi::xml_node& parent, std::string_view name) {
  // pugixml's own child lookup minds the case, while the column keys are lower-cased, hence the
  // loop. The first element of the name decides, even when it is empty; with no match the result
  // is an empty string.
  for (const pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && platform::EqualsText(child.name(), name)) return child.text().get();
  return {};
}

// A tab left in a value would shift the columns after it, and a line break would split the row in
// two.
std::string withoutBreaks(std::string value) {
  std::replace_if(
      value.begin(), value.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return value;
}

void notice(const std::string& text, const std::string& title, platform::MessageIcon icon) {
  platform::showMessage(text, title, platform::MessageButtons::Ok, icon);
}

}  // namespace

std::string signupDateText(platform::Date date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", platform::Month(date), platform::Day(date), platform::Year(date));
  return text;
}

std::optional<std::vector<SignupSheetEntry>> ReadSheetList(const std::filesystem::path& file, platform::Date today) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) return std::nullopt;
  std::vector<SignupSheetEntry> sheets;
  // A missing element gives a null node in pugixml, so a file that parses but lacks this path
  // yields an empty list, not nullopt.
  for (const pugi::xml_node node : document.document_element().child("signups").child("Tree").children("Node")) {
    // A name that GoodFileName would change is dropped, not corrected, since a corrected name
    // would no longer be that of the file on the host.
    const std::string value = node.attribute("Value").value();
    // The name becomes a file name and the main program's argument.
    if (value.empty() || GoodFileName(value) != value) continue;
    sheets.push_back({value, node.attribute("Text").value(), stampDate(node.attribute("datecreated").value(), today)});
  }
  // The stable sort leaves entries with equal date and equal text in the order of the file.
  std::stable_sort(sheets.begin(), sheets.end(), [](const SignupSheetEntry& a, const SignupSheetEntry& b) {
    if (a.created != b.created) return a.created > b.created;
    return platform::StrCompText(a.text, b.text) < 0;
  });
  return sheets;
}

std::optional<SignupTable> ReadSignupSheet(const std::filesystem::path& file, platform::Date today) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  SignupTable table;
  // These two values come from attributes of the player. An XML element name cannot begin with
  // "@", so the keys cannot collide with an item's key, and ImportFieldFor answers "(None)" for
  // both.
  table.columns = {{"@date", "Signup Date"}, {"@pay", "Payment Type"}};
  for (const pugi::xml_node item : root.child("items").child("Tree").children("Node")) {
    const std::string category = item.attribute("Category").value();
    if (!platform::EqualsText(item.attribute("Checked").value(), "True") || category == "SectionHeader" ||
        category == "Label")
      continue;
    table.columns.push_back({platform::LCase(item.attribute("XMLID").value()), item.attribute("Text").value()});
  }
  // Out-of-range sizes are pulled in: 0 becomes 1, which reads no further members, and 12 becomes
  // 9. The upper limit also keeps '0' + n below a single digit character.
  const int members = std::clamp(platform::CLng(platform::Val(root.child_value("xsomes"))), 1, kLargestGroup);
  for (const pugi::xml_node player : root.children("player")) {
    // Counts signups, not rows: one group of four adds one here but up to four rows.
    ++table.signups;
    std::vector<std::string> row;
    row.push_back(signupDateText(stampDate(player.attribute("date").value(), today)));
    row.push_back(player.attribute("pay").value());
    // Starts at 2 because the date and payment columns are already filled; an item without an
    // answer still adds an empty string, which keeps the row at full width.
    for (std::size_t c = 2; c < table.columns.size(); ++c) row.push_back(childValue(player, table.columns[c].key));
    table.rows.push_back(std::move(row));
    for (int n = 2; n <= members; ++n) {
      const char number = static_cast<char>('0' + n);
      std::vector<std::string> member;
      for (std::size_t c = 2; c < table.columns.size(); ++c) {
        // A member's element has the digit as its fourth character and the key after it; the three
        // characters before are not looked at. For n = 2 and key "email", "abc2Email" matches. The
        // size test must stay ahead of name[3], and it also makes sure that some key text follows
        // the digit. Empty elements are passed over, so a later one of the same name can still
        // supply the value.
        for (const pugi::xml_node child : player.children()) {
          const std::string_view name = child.name();
          if (child.type() != pugi::node_element || name.size() < 5 || name[3] != number ||
              !platform::EqualsText(name.substr(4), table.columns[c].key) || child.text().get()[0] == '\0')
            continue;
          // The row is made at the member's first value, at full width, so its date and payment
          // cells stay empty and the others keep their columns. Until then its emptiness means
          // that no value was found.
          if (member.empty()) member.assign(table.columns.size(), "");
          member[c] = child.text().get();
          break;
        }
      }
      if (!member.empty()) table.rows.push_back(std::move(member));
    }
  }
  return table;
}

std::string ImportFieldFor(std::string_view key) {
  for (const KeyField& entry : kImportFields)
    if (platform::EqualsText(entry.key, key)) return entry.field;
  return "(None)";
}

std::string SignupsText(const SignupTable& table) {
  std::string text;
  // No heading line is written, which is why the layout's startRow is 1. The last row ends with CR
  // LF like the others.
  for (const auto& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) text += '\t';
      text += withoutBreaks(row[c]);
    }
    text += "\r\n";
  }
  return text;
}

SignupImportResult WriteSignupImport(const std::filesystem::path& programFolder, const std::string& sheet,
                                     const SignupTable& table, const std::vector<std::string>& listedSheets) {
  // Leaves before anything is written or removed, so an empty sheet does not disturb the files of
  // an earlier import.
  if (table.rows.empty()) {
    notice("There are no players signuped.  Cannot import.", "", platform::MessageIcon::Information);
    return SignupImportResult::NoPlayers;
  }
  const std::filesystem::path xmlFolder = platform::resolveInFolder(programFolder, "XML");
  std::error_code ignored;
  std::filesystem::create_directories(xmlFolder, ignored);
  const std::filesystem::path signups = xmlFolder / kSignupsTextFile;
  // The text comes first: when it cannot be written, layouts are neither created nor removed.
  if (!platform::writeFileAtomically(signups, SignupsText(table))) {
    notice("Import NOT successful.", "Notice", platform::MessageIcon::Critical);
    return SignupImportResult::WriteFailed;
  }
  const std::filesystem::path layout = shared::importSettingsFile(programFolder, sheet);
  // A layout that exists is left alone, so field choices stored in it survive another import of
  // the same sheet.
  if (!std::filesystem::exists(layout, ignored)) {
    shared::ImportSettings settings;
    settings.file = signups.string();
    settings.startRow = 1;
    settings.delimiter = shared::kTabDelimiter;
    settings.qualifier = shared::kNoQualifier;
    // One field per column in column order, with "(None)" holding the place of a column that has
    // no wizard field.
    for (const SignupColumn& column : table.columns) settings.fields.push_back(ImportFieldFor(column.key));
    shared::writeImportSettings(layout, settings);
  }
  // Cleans up by name without regard to case: with "June" listed, "june.imp" stays and "May.imp"
  // goes. The sheet being imported gets no exemption, so the caller has to include it in
  // listedSheets or its new layout is removed again.
  for (const auto& entry : std::filesystem::directory_iterator(xmlFolder, ignored)) {
    const std::string name = platform::UCase(entry.path().filename().string());
    // Without the length test, size() - 4 would wrap around for a short name and substr would
    // throw.
    if (name.size() < 4 || name.substr(name.size() - 4) != ".IMP") continue;
    const bool kept = std::any_of(std::begin(kStandardLayouts), std::end(kStandardLayouts),
                                  [&name](const char* standard) { return name == standard; }) ||
                      std::any_of(listedSheets.begin(), listedSheets.end(), [&name](const std::string& listed) {
                        return name == platform::UCase(listed) + ".IMP";
                      });
    if (!kept) std::filesystem::remove(entry.path(), ignored);
  }
  return SignupImportResult::Imported;
}

}  // namespace kr::online
