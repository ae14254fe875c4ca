#pragma once
// The File menu's imports: a spreadsheet file (.xls) into the body grid, or a text file as
// the text body. Both offer to save a changed sheet first, ask for the file through the
// prompter and tell the user why an import did not happen.
#include <cstdint>
#include <filesystem>
#include <functional>

namespace kr::sheeteditor {

class SheetDocument;

// Files this long or longer are refused as a text body.
inline constexpr std::uintmax_t kLargestTextBody = 500000;

// The workbook is read by the helper program in `readerFolder` (empty: the folder of the
// running program), with `whileWaiting` called often meanwhile; when it cannot be read the
// sheet stays as it was. The sheet names go to
// <program folder>ILOGFILE.TXT (replaced). Stand-alone the import starts from a new blank
// sheet; hosted it records "Import" first. On success the body holds the first worksheet
// with the texts and the looks its cells show (bold, italic, underlined, struck out,
// colours, alignment), cut to its last row and column with data, headers shown, and the
// sheet is a changed grid sheet. True when the body was filled.
bool importSpreadsheet(SheetDocument& document, const std::filesystem::path& programFolder,
                       const std::filesystem::path& readerFolder = {}, const std::function<bool()>& whileWaiting = {});
// Makes the file the text body (FileTypeIsWhat 1); the grids stay as they were. True when
// the text was taken.
bool importTextFile(SheetDocument& document);

}  // namespace kr::sheeteditor
