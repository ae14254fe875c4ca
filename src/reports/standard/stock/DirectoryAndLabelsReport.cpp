/*
 * Builds a grid with three entries side by side: names with addresses and phones, or names with
 * addresses for label stock. The set-up runs first; the build then walks the sort grid from row 2,
 * loads the record numbered in column 0 into the context's shared player object and copies its
 * lines into the body grid. A constant shape for each report carries the differences in row
 * layout, so one loop serves both. Grid size, row heights and row tags are settled before that
 * loop, which retags the first row of the bands it fills.
 */
#include "reports/standard/stock/DirectoryAndLabelsReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/stock/StockPrintSetup.h"

namespace kr::reports {

namespace {

using platform::GridRange;

constexpr long kColumnWidths[] = {300, 3950, 3950, 2900};
constexpr long kFirstEntryColumn = 2, kLastEntryColumn = 4;
constexpr int kEntriesPerPage = 30;
constexpr long kLabelRowHeight = 230;

struct Shape {
  const char* title;
  const char* layout;
  long firstRow;  // of the first band
  long bandRows;  // rows a band takes
  long breakRow;  // row of the band, from its first, that starts the next page
  bool phones;
  bool rowMarks;
};

// An entry has at most six lines here and four on the labels, so both fit their bands. The
// directory breaks on the band's last row, offset 6. On the labels the break at offset 4 carries
// the band's two blank rows to the next page, so its first label has two rows above it, just as
// rows 1 and 2 stand above the first label of page one.
constexpr Shape kDirectoryShape{"Address and Phone Directory", ")AddressPhoneDirectory", 1, 7, 6, true, true};
constexpr Shape kLabelsShape{"Mailing Labels", ")MailingLabels", 3, 6, 4, false, false};

// The lines of one entry: name, home address with blank lines closed up, and for the
// directory the phones that are not blank.
std::vector<std::string> entryLines(model::PlayerClass& player, bool printId, bool phones) {
  std::vector<std::string> lines{player.NameFL() + (printId ? "     #" + player.IDNum() : "")};
  lines.push_back(player.AddressHomeLine(1));
  for (int line = 2; line <= 3; ++line)
    if (!platform::Trim(player.AddressHomeLine(line)).empty()) lines.push_back(player.AddressHomeLine(line));
  if (phones)
    for (const std::string& phone : {player.PhoneHome(), player.PhoneWork()})
      if (!platform::Trim(phone).empty()) lines.push_back(phone);
  return lines;
}

}  // namespace

void DirectoryAndLabelsReport(ReportRun& run, int kind, bool tournament) {
  ReportViewerCore& viewer = run.viewer;
  // Any kind other than kMailingLabels builds the directory.
  const Shape& shape = kind == kMailingLabels ? kLabelsShape : kDirectoryShape;
  ReportViewerFields& fields = viewer.fields();
  fields.reportTitle = shape.title;
  fields.layoutName = shape.layout;
  fields.layoutExtension = tournament ? ".rt" : ".rm";
  viewer.dialogs().SetReportTabtoUse(4);
  viewer.ClearReport();
  if (!viewer.GetReportSetup(shape.title, tournament ? "Player" : "Players", true)) {
    viewer.FinishReportView(false);
    return;
  }
  const OptionValues& options = viewer.dialogs().reportOptionValues();
  const bool printId = options.checked("T4Check(1)");
  const GridClass& layout = *viewer.layout();
  const std::string fontName = layout.ReportBodyFont();
  const int fontSize = layout.ReportBodyFontSize() > 0 ? layout.ReportBodyFontSize() : 10;
  viewer.ClearReport();
  if (kind == kMailingLabels)
    saveStockPrintSetup(run.context.dataFolder(), fields.layoutName, fields.layoutExtension,
                        StockAlignment{options.number("XScroll(2)"), options.number("YScroll(2)")});

  platform::GridModel& body = viewer.BodyGrid();
  platform::GridModel& sort = viewer.SortGrid();
  // Row 1 of the sort grid holds no entry, and the floor of 0 covers a grid without rows.
  const long entries = std::max(0L, sort.MaxRows() - 1);
  // Rounded up to whole bands: 31 entries give 33 / 3 = 11.
  const long bands = (entries + 2) / 3;
  body.SetMaxCols(static_cast<long>(std::size(kColumnWidths)));
  for (long col = 1; col <= body.MaxCols(); ++col) body.SetColWidth(col, kColumnWidths[col - 1]);
  body.SetRowsFrozen(0);
  body.SetMaxRows(std::max(ReportViewerCore::kClearedBodyRows, shape.firstRow + bands * shape.bandRows));
  for (long row = 1; row <= body.MaxRows(); ++row) {
    // Every row starts at -1; the loop below then sets 0 on the first row of each band it fills,
    // so this has to come first.
    if (shape.rowMarks)
      body.SetRowItemData(row, -1);
    else
      body.SetRowHeight(row, kLabelRowHeight);
  }
  if (kind == kMailingLabels)
    body.SetColHidden(0, true);
  else
    viewer.BuildReportHeader();

  model::PlayerClass& player = run.context.player();
  long bandRow = shape.firstRow, col = kFirstEntryColumn;
  int onPage = 0;
  for (long sortRow = 2; sortRow <= sort.MaxRows(); ++sortRow) {
    player.GetRecord(static_cast<long>(platform::Val(sort.Text(0, sortRow))), tournament);
    viewer.progress().showCount(sortRow - 1);
    const std::vector<std::string> lines = entryLines(player, printId, shape.phones);
    for (std::size_t i = 0; i < lines.size(); ++i) body.SetText(col, bandRow + static_cast<long>(i), lines[i]);
    body.applyStyle(GridRange::block(col, bandRow, col, bandRow + shape.bandRows - 1),
                    [&](platform::CellStyle& s) { s.font.name = fontName; });
    viewer.SetBlockMode(GridRange::block(col, bandRow, col, bandRow + shape.bandRows - 1));
    viewer.TextStyle(fontSize);
    viewer.EndBlockMode();
    if (shape.rowMarks) body.SetRowItemData(bandRow, 0);
    // Thirty entries are ten bands of three, so the count is reached in the last column. For the
    // labels the tenth band starts at row 3 + 9 * 6 = 57, the break falls on row 61 and the next
    // band starts at row 63.
    if (++onPage == kEntriesPerPage) {
      body.SetRowPageBreak(bandRow + shape.breakRow, true);
      onPage = 0;
    }
    if (++col > kLastEntryColumn) {
      col = kFirstEntryColumn;
      bandRow += shape.bandRows;
    }
  }
  viewer.FinishReportView(false);
}

}  // namespace kr::reports
