/*
 * Turns the settings of one import type into lines of text and back. Reading goes by line position
 * and is forgiving: it starts from the struct's defaults, and a number or qualifier that cannot be
 * used ends as its default. Writing lays the items in the same order, so the reader and the writer
 * must change together.
 */
#include "shared/ImportSettings.h"

#include <fstream>

#include "shared/ImportText.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::shared {

namespace {

// The size test keeps a line that is a single quote character from being taken as an opening and
// closing pair.
std::string withoutOuterQuotes(std::string line) {
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') return line.substr(1, line.size() - 2);
  return line;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::filesystem::path importSettingsFile(const std::filesystem::path& programFolder, const std::string& importType) {
  return platform::resolveInFolder(platform::resolveInFolder(programFolder, "XML"), importType + ".imp");
}

ImportSettings readImportSettings(const std::filesystem::path& file) {
  ImportSettings settings;
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Binary mode leaves the CR in the line; it must go first, or the closing quote would not be
    // the last character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(withoutOuterQuotes(importLineText(line)));
  }
  if (lines.size() > 0) settings.destination = lines[0];
  if (lines.size() > 1) settings.file = lines[1];
  if (lines.size() > 2) {
    const double row = platform::Val(lines[2]);
    // The range is tested on the double, before the conversion, so a huge number cannot overflow
    // the int; 0 and 20 both give 1.
    settings.startRow = row >= 1 && row <= kHighestStartRow ? static_cast<int>(platform::CInt(row)) : 1;
  }
  // 0 is a real choice (comma), so the line must be numeric before its value counts; 1.5 matches
  // none and leaves the default.
  if (lines.size() > 3 && platform::IsNumeric(lines[3])) {
    const double delimiter = platform::Val(lines[3]);
    if (delimiter == 0 || delimiter == 1 || delimiter == 2 || delimiter == 3)
      settings.delimiter = static_cast<int>(delimiter);
  }
  if (lines.size() > 4)
    for (int q = 0; q < 3; ++q)
      if (lines[4] == kQualifierTexts[q]) settings.qualifier = q;
  for (std::size_t j = 5; j < lines.size(); ++j) settings.fields.push_back(lines[j]);
  return settings;
}

std::string importSettingsText(const ImportSettings& settings) {
  std::string text = quoted(settings.destination) + "\r\n" + quoted(settings.file) + "\r\n";
  text += std::to_string(settings.startRow) + "\r\n" + std::to_string(settings.delimiter) + "\r\n";
  // The qualifier indexes the table directly and must be 0 to 2.
  text += quoted(kQualifierTexts[settings.qualifier]) + "\r\n";
  for (const std::string& field : settings.fields) text += quoted(field) + "\r\n";
  return text;
}

bool writeImportSettings(const std::filesystem::path& file, const ImportSettings& settings) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return platform::writeFileAtomically(file, importSettingsText(settings));
}

char qualifierCharacter(int qualifier) {
  if (qualifier == 1) return '\'';
  if (qualifier == kNoQualifier) return 0;
  return '"';
}

}  // namespace kr::shared
