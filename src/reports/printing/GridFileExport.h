#pragma once
// "Export to --> ...": a grid written to a file in the format its name ends with. The export
// works on a copy, so the caller's grid keeps its cells, protection and columns.
#include <filesystem>

#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"

namespace kr::reports {

// The save dialog's choices.
inline constexpr const char* kExportFilter =
    "Microsoft Excel format (*.xlsx)|*.xlsx|HTML (Web format) (*.htm)|*.htm|Tab Delimited (*.txt)|*.txt";

enum class ExportFormat { None, Spreadsheet, Html, TabText };
// By the name's extension, without regard to case: ".xls" and ".xlsx" the spreadsheet
// (the workbook is always written in the xlsx format), ".htm" and ".html" a web page, ".txt" tab-delimited text.
ExportFormat exportFormatOf(const std::filesystem::path& file);

// What a cell shows on the web page: a check box as a pair of brackets, marked with "×"
// when checked, four non-breaking spaces inside when not; a text that is the single
// character 255 as nothing. The page escapes it when writing.
std::string htmlExportText(const platform::CellStyle& style, const std::string& text);

// Writes the grid with protection off and without the hidden columns at its end; for a web
// page also without columns narrower than 1 twip and with the cells as htmlExportText
// shows them (check boxes centred). A name of no known format writes nothing and fails.
platform::GridFileResult exportGridToFile(const platform::GridModel& grid, const std::filesystem::path& file);

}  // namespace kr::reports
