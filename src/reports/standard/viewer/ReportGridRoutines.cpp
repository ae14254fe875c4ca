// The report look on the body grid: text and row styles, column lines, widths and heights.
#include <algorithm>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/standard/viewer/LayoutKeys.h"
#include "reports/standard/viewer/ReportStyles.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

using platform::GridRange;

namespace {
constexpr long kNarrowColumn = 1000;
constexpr long kBodyRowMaxHeight = 1500;

// A column that exists just for its lines: the field name begins with "Verticallines" and the
// heading is blank.
bool isBlankSpacer(const GridColumnClass& definition) {
  return platform::EqualsText(platform::Left(definition.DataFieldName, 13), "Verticallines") &&
         platform::Trim(definition.ColumnHeaderName).empty();
}
}  // namespace

// Remembers the last colour found. An index that has no colour returns the remembered one, so the
// result can depend on earlier calls.
std::optional<platform::GridColour> ReportViewerCore::borderColour(int index) {
  if (const auto colour = borderColourOfIndex(index)) borderColour_ = *colour;
  return borderColour_;
}

void ReportViewerCore::TextStyle(std::int32_t style) {
  // Styles the selected block if one is set, otherwise the active cell alone.
  const GridRange target = block_.value_or(GridRange::cell(body_.ActiveCol(), body_.ActiveRow()));
  applyTextLook(body_, target, decodeTextStyle(style));
}

void ReportViewerCore::SetRowStyle(std::int16_t colourIndex, std::int16_t code, std::optional<long> firstCol,
                                   std::optional<long> lastCol) {
  const long row = body_.ActiveRow();
  const GridRange block = GridRange::block(firstCol.value_or(1), row, lastCol.value_or(body_.MaxCols()), row);
  // Bounds left out mean column 1 to the last column. A range that ends before it starts, as in a
  // grid without columns, is left alone.
  if (block.col2 < block.col1) return;
  applyRowLook(body_, block, decodeRowStyle(code), *borderColour(colourIndex));
}

void ReportViewerCore::SetColumnStyle(std::int16_t colourIndex, std::int16_t sides, std::optional<long> firstRow,
                                      std::optional<long> lastRow) {
  const long col = body_.ActiveCol();
  const GridRange block = GridRange::block(col, firstRow.value_or(1), col, lastRow.value_or(body_.MaxRows()));
  if (block.row2 < block.row1) return;
  // Index 0 passes no colour and leaves the remembered one as it was, unlike SetRowStyle, which
  // looks up 0 like any other index.
  applyBorder(body_, block, sides, colourIndex == 0 ? std::nullopt : borderColour(colourIndex));
}

void ReportViewerCore::AutoFitNarrowColumns() {
  body_.SetReDraw(false);
  if (!layout_) return;
  for (long col = 1; col <= body_.MaxCols(); ++col) {
    const long width = body_.ColWidth(col);
    // Only columns under the narrow limit whose widest text, with padding on both sides, does not
    // fit go on to be refitted.
    if (width >= kNarrowColumn || width >= body_.widestText(col) + 2 * platform::kCellPaddingTwips) continue;
    const GridColumnClass* definition =
        layout_->GridColProp().GridColumns.Find(layout_->ColumnOrder(static_cast<int>(col)));
    // Spacer columns are meant to be narrow, so they keep their width.
    if (definition != nullptr && isBlankSpacer(*definition)) continue;
    layout_->SetColWidth(body_, col);
  }
}

// Takes the round from the first hole or front column in layout order: "THoleGrossScore072" gives
// 2, a final 0 gives the active round. Returns 0 without a layout or such a column.
std::int16_t ReportViewerCore::HoleColumnsRound() {
  if (!layout_) return 0;
  for (long col = 1; col <= sort_.MaxCols(); ++col) {
    const std::string key = layout_->ColumnOrder(static_cast<int>(col));
    if (!isHoleKey(key) && !isFrontKey(key)) continue;
    const int round = roundDigitOfKey(key);
    return static_cast<std::int16_t>(round == 0 ? context_.tournament().ActiveRound() : round);
  }
  return 0;
}

void ReportViewerCore::SetBodyRowHeight(long row) {
  body_.SetReDraw(false);
  // The row grows to its tallest text but not past the limit: a height of 300 with text of 450
  // gives 450, and text of 1800 gives 1500.
  const long height = std::min(std::max(body_.RowHeight(row), body_.tallestText(row)), kBodyRowMaxHeight);
  // Row 1 holds the headings, so the loop starts at 2 and a change to row 1 is not spread to the
  // body rows.
  if (row > 1) {
    for (long r = 2; r <= body_.MaxRows(); ++r) body_.SetRowHeight(r, height);
  }
  if (layout_) layout_->SetReportBodyRowHeight(height);
  body_.SetReDraw(true);
}

void ReportViewerCore::ResetColumnWidths() {
  body_.SetReDraw(false);
  const long lastCol = body_.MaxCols();
  if (lastCol >= 1 && layout_) {
    const GridRange headerRow = GridRange::block(1, 1, lastCol, 1);
    // Wrapping is off while the widths are set, so headings stand on one line, and is turned on
    // again afterwards.
    body_.applyStyle(headerRow, [](platform::CellStyle& s) { s.multiLine = false; });
    for (long col = 1; col <= lastCol; ++col) layout_->SetColWidth(body_, col);
    body_.applyStyle(headerRow, [](platform::CellStyle& s) { s.multiLine = true; });
  }
  body_.SetReDraw(true);
}

void ReportViewerCore::BodyColumnWidthChanged(long col) {
  body_.SetReDraw(false);
  if (fields_.linkedColumnWidths) {
    // Columns are linked by the number in their row 0 text: widening one numbered 4 widens the
    // others numbered 4.
    const double number = platform::Val(body_.Text(col, 0));
    const long width = body_.ColWidth(col);
    for (long c = 1; c <= body_.MaxCols(); ++c) {
      if (c != col && platform::Val(body_.Text(c, 0)) == number) body_.SetColWidth(c, width);
    }
  }
  // A new width can change how the headings wrap, so the height of row 1 is set again.
  if (layout_) layout_->SetRowHeight(body_, 1);
  body_.SetReDraw(true);
}

void ReportViewerCore::BodyRowHeightChanged(long row) {
  const platform::MessageResult answer =
      platform::showMessage("Change all rows to this height?", "Change all rows?", platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question);
  if (answer == platform::MessageResult::Yes) SetBodyRowHeight(row);
  // With several golfers to a row the report is marked for rebuilding before printing, whichever
  // answer was given.
  if (layout_ && layout_->ReportGolferPerRow() > 1) fields_.rebuildBeforePrint = true;
}

}  // namespace kr::reports
