#include "sheeteditor/SheetImport.h"

#include <optional>
#include <string>
#include <system_error>

#include "platform/grid/GridModel.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "shared/FileRoutines.h"
#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/XlsWorkbook.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;
using platform::MessageIcon;

namespace {

void tell(SheetDocument& document, std::string text, std::string title, MessageIcon icon) {
  platform::MessageRequest request;
  request.text = std::move(text);
  request.title = std::move(title);
  request.icon = icon;
  document.prompter().message(request);
}

std::optional<fs::path> chooseImport(SheetDocument& document, const std::string& title, const std::string& pattern) {
  platform::FileDialogRequest request;
  request.title = title;
  request.folder = document.dataFolder().string();
  request.filter = title + "|" + pattern;
  const std::optional<std::string> answer = document.prompter().chooseFile(request);
  if (!answer || answer->empty()) return std::nullopt;
  return fs::path(*answer);
}

void writeSheetLog(const fs::path& log, const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\r\n";
  platform::writeFileAtomically(log, text);
}

void fitToData(platform::GridModel& grid) {
  grid.SetMaxRows(std::max(1L, grid.dataRowCount()));
  grid.SetMaxCols(std::max(1L, grid.dataColCount()));
  for (long row = 1; row <= grid.MaxRows(); ++row)
    for (long col = 1; col <= grid.MaxCols(); ++col)
      if (grid.Text(col, row).find(".00000") != std::string::npos)
        grid.applyStyle(platform::GridRange::cell(col, row), [](platform::CellStyle& s) { s.decimals = 0; });
  grid.SetDisplayColHeaders(true);
  grid.SetDisplayRowHeaders(true);
}

}  // namespace

bool importSpreadsheet(SheetDocument& document, const fs::path& programFolder) {
  document.SaveSheet(false);
  const std::optional<fs::path> file = chooseImport(document, "Import Spreadsheet File", "*.xls");
  if (!file) return false;
  XlsWorkbook workbook(*file);
  if (!workbook.ok()) {
    tell(document, "File is not a spreadsheet file (.xls) or is locked and cannot be imported.",
         "Invalid File Type or Locked", MessageIcon::Information);
    return false;
  }
  const std::optional<std::vector<std::string>> names = workbook.sheetNames();
  if (!names || names->empty()) {
    tell(document, "Cannot return information for spreadsheet file (.xls).", "Result", MessageIcon::None);
    return false;
  }
  writeSheetLog(programFolder / "ILOGFILE.TXT", *names);

  if (document.hosted())
    document.UndoStep(SheetUndo::kRecord, "Import");
  else
    document.LoadSpreadSheet(document.dataFolder(), "");
  platform::GridModel imported;
  if (!workbook.readSheet(0, imported)) {
    tell(document, "Import did not succeed.  Reason unknown.", "Result", MessageIcon::None);
    return false;
  }
  platform::GridModel& body = document.grid(kBody);
  body.ClearRange(platform::GridRange::all(), false);
  body.SetMaxRows(imported.MaxRows());
  body.SetMaxCols(imported.MaxCols());
  for (long row = 1; row <= imported.MaxRows(); ++row)
    for (long col = 1; col <= imported.MaxCols(); ++col)
      if (!imported.Text(col, row).empty()) body.SetText(col, row, imported.Text(col, row));
  fitToData(body);
  document.SetChanged(true);
  document.SetFileTypeIsWhat(0);
  return true;
}

bool importTextFile(SheetDocument& document) {
  document.SaveSheet(false);
  const std::optional<fs::path> file = chooseImport(document, "Import Text File", "*.txt");
  if (!file) return false;
  if (document.hosted()) document.UndoStep(SheetUndo::kRecord, "Import");
  std::error_code error;
  const std::uintmax_t size = fs::file_size(*file, error);
  std::optional<std::string> text = error ? std::nullopt : shared::ReadWholeFile(*file);
  if (!text) {
    tell(document, "Can't open file: " + file->string(), "Notice", MessageIcon::None);
    return false;
  }
  if (size > kLargestTextBody) {
    tell(document, "The file is too large to open in the editor. ", "Sorry", MessageIcon::Information);
    return false;
  }
  document.setText(std::move(*text));
  document.SetFileTypeIsWhat(1);
  return true;
}

}  // namespace kr::sheeteditor
