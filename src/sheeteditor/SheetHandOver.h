#pragma once
// The old hand-over header "working.web": five lines (on web, program, name, type,
// comments) in Windows-1252. The editor turns it into the record "working.webs" when it
// opens "working"; the editor program converts old pages with the same routine.
#include <filesystem>
#include <string>
#include <string_view>

namespace kr::sheeteditor {

// The page type of an old header as a record stores it: "FILE" and "SHEET" are
// "SPREADSHEET", "ANNOUNCE" is "ANNOUNCEMENT", "REPORT" and "VIEW" are "REPORT/VIEW"
// (any letter case); other types stay as they are.
std::string recordTypeOfOldPage(std::string_view type);

// When <folder>working.web exists: writes <folder>working.webs anew from it (file
// "working", the five lines in their elements, the type mapped) and deletes the old file.
// False when there was nothing to convert or the record could not be written (the old file
// is then kept).
bool convertOldHandOverHeader(const std::filesystem::path& folder);

}  // namespace kr::sheeteditor
