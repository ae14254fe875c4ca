#pragma once
// The old hand-over header "working.web": five lines (on web, program, name, type,
// comments) in Windows-1252. The editor turns it into the record "working.webs" when it
// opens "working"; the editor program converts old pages with the same routine.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kr::sheeteditor {

// The page type of an old header as a record stores it: "FILE" and "SHEET" are
// "SPREADSHEET", "ANNOUNCE" is "ANNOUNCEMENT", "REPORT" and "VIEW" are "REPORT/VIEW"
// (any letter case); other types stay as they are.
std::string recordTypeOfOldPage(std::string_view type);

// The five lines of an old header (on web, program, name, type mapped, comments) as UTF-8;
// a short file gives empty lines for the rest. Nothing when the file cannot be read.
using OldPageHeader = std::array<std::string, 5>;
std::optional<OldPageHeader> readOldPageHeader(const std::filesystem::path& file);
// Writes the record anew (file = stem, then the header's five values). False when it could
// not be written.
bool writeRecordOfOldHeader(const std::filesystem::path& record, std::string_view stem, const OldPageHeader& header);

// When <folder>working.web exists: writes <folder>working.webs anew from it (file
// "working", the five lines in their elements, the type mapped) and deletes the old file.
// False when there was nothing to convert or the record could not be written (the old file
// is then kept).
bool convertOldHandOverHeader(const std::filesystem::path& folder);

}  // namespace kr::sheeteditor
