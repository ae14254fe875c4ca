#pragma once
// The settings file "XML\<type>.imp" of an import type: the user's choices of the last
// finished import. Plain text, one item a line, lines ended by CR LF; a text item in double
// quotes, a number bare:
//   1 destination (text)   2 file (text)   3 start row (1..19)
//   4 delimiter (0 comma, 1 tab, 2 space, 3 semicolon)
//   5 text qualifier ("''" double quote, "'" apostrophe, "(None)")
//   6.. the field chosen for each column in order, "(None)" for a column not imported.
// A line is read whole and only its outer quotes are stripped, so a text that holds a quote
// reads back as it was written.
#include <filesystem>
#include <string>
#include <vector>

namespace kr::shared {

inline constexpr int kHighestStartRow = 19;
inline constexpr const char* kQualifierTexts[] = {"''", "'", "(None)"};
inline constexpr int kNoQualifier = 2;
inline constexpr const char* kDelimiterNames[] = {"Comma", "Tab", "Space", "Semicolon"};
inline constexpr char kDelimiterCharacters[] = {',', '\t', ' ', ';'};
inline constexpr int kTabDelimiter = 1;

struct ImportSettings {
  std::string destination;
  std::string file;
  int startRow = 1;
  int delimiter = kTabDelimiter;    // index of kDelimiterNames
  int qualifier = kNoQualifier;     // index of kQualifierTexts
  std::vector<std::string> fields;  // per column
};

// The file of an import type in the program folder's "XML" folder.
std::filesystem::path importSettingsFile(const std::filesystem::path& programFolder, const std::string& importType);

// A missing or unreadable file, and each item that does not read, leave the defaults above.
ImportSettings readImportSettings(const std::filesystem::path& file);
// The lines as written (CR LF after each).
std::string importSettingsText(const ImportSettings& settings);
bool writeImportSettings(const std::filesystem::path& file, const ImportSettings& settings);

// The character a qualifier item stands for: 39 for "'", none for "(None)", 34 otherwise.
char qualifierCharacter(int qualifier);

}  // namespace kr::shared
