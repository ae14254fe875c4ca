/*
 * Writes a grid to a spreadsheet, web page or tab-delimited file. The extension picks the format
 * first, so an unknown name fails before the grid is copied. The copy is then unprotected and
 * trimmed at its right end, and for a web page its cells are rewritten before the platform's
 * writer gets it.
 */
#include "reports/printing/GridFileExport.h"

#include "platform/grid/GridExport.h"
#include "platform/runtime/BasicText.h"

namespace kr::reports {

namespace {
using platform::CellType;
using platform::GridModel;

const std::string kChr255 = "\xC3\xBF";        // the character 255 of the ANSI code page
const std::string kTimes = "\xC3\x97";         // the character 215, a multiplication sign
const std::string kNoBreakSpace = "\xC2\xA0";  // the character 160

void prepareForHtml(GridModel& grid) {
  for (long c = 1; c <= grid.MaxCols(); ++c)
    if (grid.ColWidth(c) < 1) grid.SetColHidden(c, true);
  for (long r = 1; r <= grid.MaxRows(); ++r)
    for (long c = 1; c <= grid.MaxCols(); ++c) {
      const platform::CellStyle& style = grid.style(c, r);
      const std::string& text = grid.Text(c, r);
      // Worked out before the style changes, because htmlExportText knows a check box by the type
      // that is replaced below.
      const std::string shown = htmlExportText(style, text);
      if (style.type == CellType::CheckBox)
        grid.applyStyle(platform::GridRange::cell(c, r), [](platform::CellStyle& s) {
          s.type = CellType::Edit;
          s.hAlign = platform::HAlign::Centre;
        });
      if (shown != text) grid.SetText(c, r, shown);
    }
}
}  // namespace

ExportFormat exportFormatOf(const std::filesystem::path& file) {
  // Only the last extension counts, so "list.xlsx.txt" is tab-delimited text.
  const std::string extension = platform::LCase(file.extension().string());
  if (extension == ".xls" || extension == ".xlsx") return ExportFormat::Spreadsheet;
  if (extension == ".htm" || extension == ".html") return ExportFormat::Html;
  if (extension == ".txt") return ExportFormat::TabText;
  return ExportFormat::None;
}

std::string htmlExportText(const platform::CellStyle& style, const std::string& text) {
  if (style.type == CellType::CheckBox) {
    // A text other than "" and "0" counts as checked, so "1" and "-1" both give the marked box.
    const bool checked = !text.empty() && text != "0";
    if (checked) return "[ " + kTimes + " ]";
    std::string box = "[";
    for (int i = 0; i < 4; ++i) box += kNoBreakSpace;
    return box + "]";
  }
  return text == kChr255 ? std::string() : text;
}

platform::GridFileResult exportGridToFile(const GridModel& grid, const std::filesystem::path& file) {
  const ExportFormat format = exportFormatOf(file);
  if (format == ExportFormat::None) return {false, "No export format ends the name " + file.string() + "."};
  GridModel copy = grid;
  copy.setListener({});
  copy.SetProtect(false);
  // With 10 columns of which 4, 9 and 10 are hidden, the copy keeps 8: column 4 stays, still
  // hidden, because the loop stops at the first shown column from the right.
  long lastShown = copy.MaxCols();
  while (lastShown > 0 && copy.ColHidden(lastShown)) --lastShown;
  copy.SetMaxCols(lastShown);
  switch (format) {
    case ExportFormat::Spreadsheet: return platform::exportXlsx(copy, file);
    case ExportFormat::Html: prepareForHtml(copy); return platform::exportHtml(copy, file);
    case ExportFormat::TabText: return platform::exportTabText(copy, file);
    case ExportFormat::None: break;
  }
  return {false, {}};
}

}  // namespace kr::reports
