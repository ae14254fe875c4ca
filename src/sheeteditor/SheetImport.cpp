/*
 * Brings outside files into the sheet. Both imports first let the document save, then ask for a
 * file, and return false at once when none is chosen. The spreadsheet import reads the whole
 * workbook before it touches the document, so a failed read costs the user nothing; only then does
 * it record or reload, clear the body, fill it cell by cell and cut it to size. The text import
 * hands the file's content over as one string. The file type set last tells the document which
 * kind of body it now has: 0 for grids, 1 for text.
 */
#include "sheeteditor/SheetImport.h"

#include <optional>
#include <string>
#include <system_error>

#include "platform/grid/GridModel.h"
#include "platform/process/ChildProgram.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "shared/FileRoutines.h"
#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/XlsImport.h"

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

// The title serves twice, as the dialog's caption and as the filter's label, as in "Import Text
// File|*.txt". A cancelled dialog and an empty answer both come back as nothing.
std::optional<fs::path> chooseImport(SheetDocument& document, const std::string& title, const std::string& pattern) {
  platform::FileDialogRequest request;
  request.title = title;
  request.folder = document.dataFolder().string();
  request.filter = title + "|" + pattern;
  const std::optional<std::string> answer = document.prompter().chooseFile(request);
  if (!answer || answer->empty()) return std::nullopt;
  return fs::path(*answer);
}

// Each name ends in CR LF, the last one too. The result of the write is not looked at, so the
// import goes on without the log.
void writeSheetLog(const fs::path& log, const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\r\n";
  platform::writeFileAtomically(log, text);
}

// Cuts the grid first, so the loop visits only the rows and columns that are left; an empty sheet
// keeps one cell. A cell whose text contains ".00000", such as "12.00000", is set to show no
// decimals; this changes its style, not its text.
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

// Turns the reader's failure into one message. None shares the general message, since this is
// called only when there is no sheet, and the user must then be told something.
void tellFailure(SheetDocument& document, XlsFailure failure, const fs::path& readerFolder) {
  switch (failure) {
    case XlsFailure::Cancelled: return;  // the user ended the wait: the sheet is as it was
    case XlsFailure::NotAWorkbook:
      return tell(document, "File is not a spreadsheet file (.xls) or is locked and cannot be imported.",
                  "Invalid File Type or Locked", MessageIcon::Information);
    case XlsFailure::NoSheetNames:
      return tell(document, "Cannot return information for spreadsheet file (.xls).", "Result", MessageIcon::None);
    case XlsFailure::SheetUnreadable:
      return tell(document, "Import did not succeed.  Reason unknown.", "Result", MessageIcon::None);
    case XlsFailure::ReaderMissing:
      return tell(document,
                  std::string("Spreadsheet files (.xls) are read by the program ") + kXlsReaderProgram +
                      ", which is not installed in " + readerFolder.string() + ".",
                  "Notice", MessageIcon::Warning);
    case XlsFailure::Stopped:
    case XlsFailure::None:
      return tell(document,
                  "The spreadsheet file (.xls) cannot be read: it is damaged, or reading it took too long or too "
                  "much memory. The sheet is unchanged.",
                  "Result", MessageIcon::Warning);
  }
}

// Grid colours hold red in the low byte.
platform::GridColour gridColour(std::uint32_t rgb) { return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF); }

void applyLook(platform::GridModel& grid, const XlsCell& cell, const XlsCellLook& look) {
  grid.applyStyle(platform::GridRange::cell(cell.col, cell.row), [&look](platform::CellStyle& style) {
    style.font.bold = look.bold;
    style.font.italic = look.italic;
    style.font.underline = look.underline;
    style.font.strikeout = look.strikeout;
    // A colour the workbook does not give leaves the cell's own in place. The bytes for red and
    // blue change places: 0xFF8000 becomes 0x0080FF.
    if (look.colour) style.foreColour = gridColour(*look.colour);
    if (look.background) style.backColour = gridColour(*look.background);
    // Zero means no alignment was given and keeps the cell's own; any other letter than C or R
    // counts as left.
    if (look.align)
      style.hAlign = look.align == 'C'   ? platform::HAlign::Centre
                     : look.align == 'R' ? platform::HAlign::Right
                                         : platform::HAlign::Left;
  });
}

}  // namespace

bool importSpreadsheet(SheetDocument& document, const fs::path& programFolder, const fs::path& readerFolder,
                       const std::function<bool()>& whileWaiting) {
  document.SaveSheet(false);
  const std::optional<fs::path> file = chooseImport(document, "Import Spreadsheet File", "*.xls");
  if (!file) return false;
  const fs::path helperFolder = readerFolder.empty() ? platform::runningExecutableFolder() : readerFolder;
  // Must stay ahead of the undo step, the reload and the clearing below: until it has delivered a
  // sheet, the body is untouched.
  const XlsImport workbook = readXlsWorkbook(*file, helperFolder, {}, whileWaiting);
  if (!workbook.sheet) {
    tellFailure(document, workbook.failure, helperFolder);
    return false;
  }
  const XlsSheet& sheet = *workbook.sheet;
  writeSheetLog(programFolder / "ILOGFILE.TXT", sheet.sheetNames);

  // Has to come before the body is cleared, so that the hosted undo step is recorded while the old
  // content is still there.
  if (document.hosted())
    document.UndoStep(SheetUndo::kRecord, "Import");
  else
    document.LoadSpreadSheet(document.dataFolder(), "");
  platform::GridModel& body = document.grid(kBody);
  body.ClearRange(platform::GridRange::all(), false);
  // The grid gets the worksheet's size before the cells are written; a worksheet without rows or
  // columns still gets one of each.
  body.SetMaxRows(std::max(1L, sheet.rows));
  body.SetMaxCols(std::max(1L, sheet.cols));
  for (const XlsCell& cell : sheet.cells) {
    // Text and look are handled apart, because a cell without text can still have a background.
    // Look 0 stands for no special look and is skipped.
    if (!cell.text.empty()) body.SetText(cell.col, cell.row, cell.text);
    if (cell.look != 0) applyLook(body, cell, sheet.looks[cell.look]);
  }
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
  // When the size cannot be found the file is not read at all, and the missing text leads to the
  // "Can't open file" message. That test has to stay ahead of the size test, because the size is
  // not valid after an error.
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
