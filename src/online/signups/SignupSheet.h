#pragma once
// The files of the online signup import: the club's sheet list "~signup.xml", one sheet
// "signups.xml" with its players, and what the import writes for the main program's import
// wizard: "signups.txt" (the players table, tab-delimited) and the sheet's layout
// "<sheet>.imp" in the program folder's "XML" folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/BasicDate.h"

namespace kr::online {

inline constexpr const char* kSheetListFile = "~signup.xml";
inline constexpr const char* kSheetFile = "signups.xml";
inline constexpr const char* kSignupsTextFile = "signups.txt";
// A group signup names each further member by one digit, so groups are read up to this size.
inline constexpr int kLargestGroup = 9;

struct SignupSheetEntry {
  std::string value;  // the sheet's file name without ".signup"
  std::string text;   // the shown name
  platform::Date created = 0;
};

// "MM/DD/YYYY"
std::string signupDateText(platform::Date date);

// The sheets of the list, newest first and then by name; a sheet whose file name is not a
// plain file name of the suite's rule is left out. None when the file does not open.
std::optional<std::vector<SignupSheetEntry>> ReadSheetList(const std::filesystem::path& file, platform::Date today);

struct SignupColumn {
  std::string key;  // "@date", "@pay" or the item's key in lower case
  std::string heading;
};

struct SignupTable {
  std::vector<SignupColumn> columns;
  std::vector<std::vector<std::string>> rows;  // one value per column
  long signups = 0;                            // player elements
};

// The players of a sheet: "Signup Date", "Payment Type", then each asked-for item; a row per
// signup and one per further group member who has a value. None when the file does not open.
std::optional<SignupTable> ReadSignupSheet(const std::filesystem::path& file, platform::Date today);

// The import wizard's field for a column key (compared without case); "(None)" for others.
std::string ImportFieldFor(std::string_view key);

// The table as tab-delimited lines; a tab, CR or LF inside a value becomes a blank.
std::string SignupsText(const SignupTable& table);

enum class SignupImportResult { Imported, NoPlayers, WriteFailed };

// Writes "signups.txt" and, when missing, the sheet's layout, then removes every layout of
// the folder that belongs neither to a standard import type nor to a listed sheet.
SignupImportResult WriteSignupImport(const std::filesystem::path& programFolder, const std::string& sheet,
                                     const SignupTable& table, const std::vector<std::string>& listedSheets);

}  // namespace kr::online
