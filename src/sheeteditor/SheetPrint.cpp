/*
 * Prepares what goes to the printer: the title grid becomes the page header, and the body is
 * copied so that the print settings never touch the sheet being edited.
 */
#include "sheeteditor/SheetPrint.h"

#include <string>

#include "platform/grid/GridModel.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"

namespace kr::sheeteditor {

using platform::HeaderAlign;

platform::PageHeader printHeaderFromTitle(const platform::GridModel& title) {
  static constexpr HeaderAlign kAligns[] = {HeaderAlign::Left, HeaderAlign::Centre, HeaderAlign::Right};
  platform::PageHeader header;
  for (long row = 1; row <= title.MaxRows(); ++row) {
    bool taken = false;
    // Columns 1, 2 and 3 become the left, centre and right parts of a header line; further columns
    // are not printed.
    for (long col = 1; col <= 3 && col <= title.MaxCols(); ++col) {
      const std::string text = platform::Trim(title.Text(col, row));
      if (text.empty()) continue;
      const platform::GridFont& font = title.style(col, row).font;
      const HeaderAlign align = kAligns[col - 1];
      // The cell "Page: #" becomes the words "Page: " followed by the running page number.
      if (platform::EqualsText(text, "Page: #")) {
        header.addText(align, font, "Page: ");
        header.addPageNumber(align, font);
      } else {
        header.addText(align, font, text);
      }
      taken = true;
    }
    // A title row without text adds no line, so blank rows take no space.
    if (taken) header.newLine();
  }
  return header;
}

platform::GridModel bodyForPrinting(const platform::GridModel& body, const platform::GridModel& title) {
  platform::GridModel copy = body;
  // The copy is changed below without calling a listener.
  copy.setListener({});
  copy.printSettings().header = printHeaderFromTitle(title).codes();
  copy.SetDisplayColHeaders(false);
  copy.SetDisplayRowHeaders(false);
  copy.SetMaxRows(std::max(1L, copy.dataRowCount()));
  return copy;
}

bool writeTextForPrinting(const std::filesystem::path& file, std::string_view text) {
  return platform::writeFileAtomically(file, std::string(text) + "\r\n");
}

}  // namespace kr::sheeteditor
