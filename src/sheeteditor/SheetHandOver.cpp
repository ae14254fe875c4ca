/*
 * Converts a hand-over header from plain text lines into an XML record. The lines are read in a
 * fixed order, the type is translated to its newer name, and the values are written as elements in
 * that same order. The text file is removed last.
 */
#include "sheeteditor/SheetHandOver.h"

#include <array>
#include <fstream>
#include <system_error>

#include "platform/runtime/BasicText.h"
#include "platform/runtime/Cp1252.h"
#include "shared/XMLClass.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;

std::string recordTypeOfOldPage(std::string_view type) {
  struct Mapping {
    std::string_view old, record;
  };
  static constexpr std::array<Mapping, 5> kMappings{{{"FILE", "SPREADSHEET"},
                                                     {"SHEET", "SPREADSHEET"},
                                                     {"ANNOUNCE", "ANNOUNCEMENT"},
                                                     {"REPORT", "REPORT/VIEW"},
                                                     {"VIEW", "REPORT/VIEW"}}};
  for (const Mapping& m : kMappings)
    if (platform::EqualsText(type, m.old)) return std::string(m.record);
  // A type without a mapping passes through unchanged.
  return std::string(type);
}

std::optional<OldPageHeader> readOldPageHeader(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  OldPageHeader values;
  for (std::string& value : values) {
    std::string line;
    // A file with too few lines is still accepted; the remaining values stay empty.
    if (!std::getline(in, line)) break;
    // Binary reading keeps the carriage return of a CR LF line end, which would otherwise become
    // part of the value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    value = platform::Cp1252ToUtf8(line);
  }
  values[3] = recordTypeOfOldPage(platform::Trim(values[3]));
  return values;
}

bool writeRecordOfOldHeader(const fs::path& record, std::string_view stem, const OldPageHeader& header) {
  // The order must match the header's lines: index 3 is the type in both places.
  static constexpr std::array<std::string_view, 5> kElements{"onweb", "fromprogram", "name", "type", "comments"};
  std::error_code ignored;
  fs::remove(record, ignored);
  shared::XMLClass document;
  document.NewFile(record, "<webpage></webpage>");
  document.Setdata("*", "file", 0, stem);
  for (std::size_t i = 0; i < kElements.size(); ++i) document.Setdata("*", kElements[i], 0, header[i]);
  return document.SaveFile();
}

bool convertOldHandOverHeader(const fs::path& folder) {
  const fs::path oldFile = folder / "working.web";
  const std::optional<OldPageHeader> header = readOldPageHeader(oldFile);
  // The text file is deleted only after the record was saved, so a failed conversion leaves it in
  // place.
  if (!header || !writeRecordOfOldHeader(folder / "working.webs", "working", *header)) return false;
  std::error_code ignored;
  fs::remove(oldFile, ignored);
  return true;
}

}  // namespace kr::sheeteditor
