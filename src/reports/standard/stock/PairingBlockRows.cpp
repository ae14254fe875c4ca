/*
 * Writes the rows of a team's block into the body grid at a column offset, then sizes and hides
 * the columns of both blocks. Heading, player and summary rows go through one cell writer, which
 * also tags the row when asked. An option filters the text itself where the column may stay
 * visible for another reason; the text of other switched-off columns is written all the same, and
 * finishColumns hides the column. Player rows read whichever player the caller has loaded into the
 * context.
 */
#include "reports/standard/stock/PairingBlockRows.h"

#include <algorithm>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/stock/StockCells.h"

namespace kr::reports {

namespace {

constexpr int kHeadingStyle = 2410, kTeamNameStyle = 410, kCentredStyle = 2010, kLeftStyle = 10;
constexpr std::int16_t kBlack = 4;
constexpr long kNameLimit = 1800;
// Two boxes share the flight column: box 0 for the team's flight on the summary row, box 1 for the
// flight on the player rows. The start hole answers to box 3, not to its column number 16.
constexpr long kTeamFlightBox = 0, kPlayerFlightBox = 1, kStartHoleBox = 3;

}  // namespace

PairingBlockRows::PairingBlockRows(ReportRun& run, std::string_view panel, bool tagRows)
    : run_(run),
      options_(run.viewer.dialogs().reportOptionValues()),
      panel_(panel),
      tagRows_(tagRows),
      quotaDecimals_(run.context.tournament().HandicapDecimalPlaces()) {}

bool PairingBlockRows::on(long box) const { return options_.checked(panel_ + "Check(" + std::to_string(box) + ")"); }

bool PairingBlockRows::summaryShown() const {
  return on(kTeamFlightBox) || on(4) || on(kStartHoleBox) || on(kTeeTimeCol);
}

// Takes row before column, while writeStockCell takes column before row.
void PairingBlockRows::cell(long row, long col, const std::string& value, int style) {
  writeStockCell(run_.viewer, col, row, " " + value + " ", style);
  if (tagRows_) run_.viewer.BodyGrid().SetRowItemData(row, -1);
}

void PairingBlockRows::heading(long row, long offset, const std::string& teamName) {
  const model::ProgramClass& program = run_.context.program();
  for (long col = kFlightCol; col <= kCartCol; ++col) {
    // The blocks have no time columns; the summary row prints the tee time and start hole instead.
    if (col == kTeeTimeCol || col == kStartHoleCol) continue;
    cell(row, offset + col, columnHeading(col, HeadingStyle::Blocks, program, teamName),
         col == kNameCol ? kTeamNameStyle : kHeadingStyle);
  }
  ReportViewerCore& viewer = run_.viewer;
  // SetRowStyle is given columns but no row, so the active cell is first put on the heading row of
  // this block.
  viewer.BodyGrid().SetActiveCell(offset + 1, row);
  viewer.SetRowStyle(kBlack, 16, offset + 1, offset + kBlockColumns);
  viewer.SetRowStyle(kBlack, 32, offset + 1, offset + kBlockColumns);
  // Has to follow the cells, since each of them tags the row -1.
  if (tagRows_) viewer.BodyGrid().SetRowItemData(row, 0);
}

void PairingBlockRows::player(long row, long offset, const std::string& cart) {
  const auto texts = playerColumnTexts(run_.context.player(), quotaDecimals_);
  for (long col = kFlightCol; col <= kTeeCol; ++col) {
    // The column may be visible for the team's flight alone, so the player's flight needs its own
    // check.
    if (col == kFlightCol && !on(kPlayerFlightBox)) continue;
    const bool left = col == kNameCol || col == 6;
    cell(row, offset + col, texts[static_cast<std::size_t>(col - 1)], left ? kLeftStyle : kCentredStyle);
  }
  cell(row, offset + kCartCol, cart, kCentredStyle);
}

void PairingBlockRows::summary(long row, long offset, const StockTeam& team, bool withHandicap) {
  if (on(kTeamFlightBox)) cell(row, offset + kFlightCol, team.flight, kHeadingStyle);
  const std::string time = timeAndHoleText(on(kTeeTimeCol), on(kStartHoleBox), team.teeTime, team.startHole);
  // Placed in the name column, which is shown whatever the options say.
  if (!time.empty()) cell(row, offset + kNameCol, time, kTeamNameStyle);
  if (withHandicap) cell(row, offset + 4, team.handicap, kHeadingStyle);
}

bool PairingBlockRows::finishColumns() {
  platform::GridModel& body = run_.viewer.BodyGrid();
  const GridClass& layout = *run_.viewer.layout();
  // Columns 1 to 18 are the left block, 19 the gap and 20 to 37 the right block. The gap's own
  // width is set after the loop, replacing the one from the layout.
  for (long col = 1; col <= 2 * kBlockColumns + 1; ++col) layout.SetColWidth(body, col);
  body.SetColWidth(kRightBlockOffset, kBlockGapWidth);
  const auto shown = pairingColumnsShown(options_, panel_, false);
  bool fitted = true;
  for (const long offset : {0L, kRightBlockOffset}) {
    std::array<long, kCartCol> widths{};
    std::array<bool, kCartCol> hidden{};
    for (long col = 1; col <= kCartCol; ++col) {
      const auto i = static_cast<std::size_t>(col - 1);
      // The name is capped before fitting, so a wide name column leaves more of the room to the
      // columns after it.
      widths[i] = col == kNameCol ? std::min(body.ColWidth(offset + col), kNameLimit) : body.ColWidth(offset + col);
      hidden[i] = !shown[i];
    }
    const FittedBlock block = fitBlock(widths, hidden);
    for (long col = 1; col <= kCartCol; ++col) {
      const auto i = static_cast<std::size_t>(col - 1);
      body.SetColWidth(offset + col, block.widths[i]);
      body.SetColHidden(offset + col, block.hidden[i]);
    }
    body.SetColWidth(offset + kFillerCol, block.filler);
    fitted = block.fitted;
  }
  return fitted;
}

// An item that is on but blank still prints its label, so the result is empty only when both are
// off.
std::string timeAndHoleText(bool teeTime, bool startHole, const std::string& time, const std::string& hole) {
  if (teeTime && startHole) return time + "  #" + hole;
  if (startHole) return "Hole: " + hole;
  if (teeTime) return "Time: " + time;
  return {};
}

}  // namespace kr::reports
