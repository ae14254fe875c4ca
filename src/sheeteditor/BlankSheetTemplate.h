#pragma once
// The blank sheet "BlankSS" in the data folder's templates/, from which a new sheet starts:
// a record of type "SPREADSHEET" and the four parts as a new sheet shows them, so that a new
// sheet is saved as a sheet.
#include <filesystem>
#include <string_view>

namespace kr::sheeteditor {

inline constexpr std::string_view kBlankSheetTemplate = "BlankSS";

// Writes the files of the template that are missing (names found without regard to case); a
// file that is there stays as it is. False when one could not be written.
bool layBlankSheetTemplate(const std::filesystem::path& templatesFolder);

}  // namespace kr::sheeteditor
