// S10: a sign a cart with the tournament's name, the tee time and start hole, a table of up to
// four players and a free line at the bottom; one sign a page, or two with a cutting rule
// between them.
#include <algorithm>
#include <string>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "reports/options/OptionValues.h"
#include "reports/options/ReportParameterValues.h"
#include "reports/standard/stock/CartSigns.h"
#include "reports/standard/stock/PairingBlocks.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

namespace {

constexpr int kPanel = 1;
// Signs start every 13 rows: 3, 16, 29. The fullest sign, with four players, ends its text at
// offset 9, so the spacer row at offset 11 stays clear of it.
constexpr long kFirstSignRow = 3, kSignRows = 13, kSpacerRow = 11;
constexpr long kTwoSignsPitch = 7250;  // from the top of a page's first sign to the cutting line
constexpr long kFlightWidth = 550, kNameLimit = 6000, kSignWidth = 10500;
constexpr std::int16_t kBlack = 4;
constexpr std::int16_t kBottomLine = 8;

// Lays the signs out one under another in a single grid. build counts the signs to reserve their
// rows, then sign writes each, fits its row heights and hands over to pageLayout, which measures
// those heights; finishColumns sets the widths once the text is in place. made_ is both the count
// and the zero-based index of the sign being written, so it rises only after pageLayout has used
// it.
class TableSigns {
 public:
  // Members initialise in declaration order, so viewer_ and options_ have to stay ahead of the
  // values read through them. The layout is dereferenced here, so startCartSigns must have
  // succeeded first.
  explicit TableSigns(ReportRun& run)
      : run_(run),
        viewer_(run.viewer),
        body_(run.viewer.BodyGrid()),
        options_(run.viewer.dialogs().reportOptionValues()),
        perSign_(static_cast<std::size_t>(selectedListValue(options_, "T1List"))),
        twoAPage_(options_.selected("T1Option2(2)")),
        titleSize_(viewer_.layout()->ReportTitleFontSize() % 100),
        headingSize_(viewer_.layout()->ReportColumnHeaderFontSize() % 100),
        bodySize_(viewer_.layout()->ReportBodyFontSize() % 100) {}

  // The number of signs made.
  long build() {
    const std::vector<StockTeam> teams = cartSignTeams(run_, "T1");
    long signs = 0;
    // Rounds up: 5 players at 4 a sign need (5 + 3) / 4 = 2 signs, and an empty team needs none.
    // perSign_ has to be at least 1.
    for (const StockTeam& team : teams) signs += static_cast<long>((team.players.size() + perSign_ - 1) / perSign_);
    body_.SetMaxCols(kBlockColumns);
    reserveRows(viewer_, kFirstSignRow + kSignRows * signs);
    long count = 0;
    for (const StockTeam& team : teams) {
      viewer_.progress().showCount(++count);
      // Runs on across the signs of one team: at four a sign, the first player of the second sign
      // is number 5, not 1, when the cart is looked up.
      int k = 0;
      for (std::size_t first = 0; first < team.players.size(); first += perSign_)
        sign(team, first, std::min(team.players.size(), first + perSign_), k);
    }
    finishColumns();
    return made_;
  }

 private:
  bool on(long box) const { return options_.checked("T1Check(" + std::to_string(box) + ")"); }

  // A line of its own over the sign's whole width.
  void line(long row, const std::string& text, int style) {
    writeStockCell(viewer_, 1, row, text + " ", style);
    // Merges the row so that long text is not held to the width of column 1.
    body_.addSpan({1, row, kBlockColumns, 1});
  }

  void sign(const StockTeam& team, std::size_t first, std::size_t end, int& k) {
    const long start = kFirstSignRow + kSignRows * made_;
    long row = start;
    line(row, run_.context.tournament().Name(), 400 + titleSize_);
    if (on(15)) line(++row, "Time: " + team.teeTime + "   Hole: " + team.startHole, 400 + bodySize_);
    // The heading row is used up even when headings are off, while the time line takes no row when
    // its option is off.
    ++row;
    if (on(3)) headings(row, team.name);
    const int decimals = run_.context.tournament().HandicapDecimalPlaces();
    for (std::size_t i = first; i < end; ++i) {
      run_.context.player().GetRecord(team.players[i], true);
      ++row;
      const auto texts = playerColumnTexts(run_.context.player(), decimals);
      for (long col = kFlightCol; col <= kTeeCol; ++col) {
        if (!shown(col)) continue;
        const bool left = col == kNameCol || col == 6;
        writeStockCell(viewer_, col, row, texts[static_cast<std::size_t>(col - 1)] + " ",
                       (left ? 0 : 2000) + bodySize_);
      }
      const std::string cart = cartBeside(++k, team.cart1, team.cart2);
      if (on(kCartCol)) writeStockCell(viewer_, kCartCol, row, cart + " ", 2000 + bodySize_);
    }
    ++row;
    if (on(0)) line(row, "Team flight: " + team.flight, 400 + bodySize_);
    line(row + 2, options_.text("T1Text"), bodySize_);
    // Rows as tall as their print, before the cutting line is measured from them.
    for (long r = start; r <= row + 2; ++r) viewer_.layout()->SetRowHeight(body_, r);
    pageLayout(start);
    ++made_;
  }

  // The options that show a column of the table; the name always.
  bool shown(long col) const {
    if (col == kNameCol) return true;
    if (col == kFlightCol) return on(1);
    // Tee time and start hole get no column, as the line above the table carries them.
    return col != kTeeTimeCol && col != kStartHoleCol && columnOptionOn(options_, "T1", col);
  }

  void headings(long row, const std::string& teamName) {
    const model::ProgramClass& program = run_.context.program();
    for (long col = kFlightCol; col <= kCartCol; ++col) {
      if (!shown(col)) continue;
      writeStockCell(viewer_, col, row, columnHeading(col, HeadingStyle::Blocks, program, teamName) + " ",
                     (col == kNameCol ? 400 : 2400) + headingSize_);
    }
    body_.SetActiveCell(1, row);
    viewer_.SetRowStyle(kBlack, 16, 1, kBlockColumns);
    viewer_.SetRowStyle(kBlack, 32, 1, kBlockColumns);
  }

  void pageLayout(long start) {
    const long spacer = start + kSpacerRow;
    // made_ is still 0 for the first sign, so odd means the second of a page, and the break goes
    // on its spacer row.
    if (!twoAPage_ || made_ % 2 == 1) {
      body_.SetRowPageBreak(spacer, true);
      return;
    }
    long above = 0;
    for (long row = start; row < spacer; ++row) above += body_.RowHeight(row);
    // If the rows above add up to 5000, the spacer becomes 2250 high and its bottom line falls
    // 7250 below the sign's top. Signs already that tall keep the spacer's own height.
    if (kTwoSignsPitch - above > 0) body_.SetRowHeight(spacer, kTwoSignsPitch - above);
    body_.SetActiveCell(1, spacer);
    viewer_.SetRowStyle(kBlack, kBottomLine, 1, kBlockColumns);
  }

  void finishColumns() {
    const GridClass& layout = *viewer_.layout();
    for (long col = 1; col <= kBlockColumns; ++col) layout.SetColWidth(body_, col);
    body_.SetColWidth(kFlightCol, kFlightWidth);
    body_.SetColWidth(kNameCol, std::min(body_.ColWidth(kNameCol), kNameLimit));
    long used = 0;
    for (long col = 1; col <= kCartCol; ++col) {
      // The flight column stays visible with its option off, left blank at its fixed width.
      const bool hidden = col != kFlightCol && !shown(col);
      body_.SetColHidden(col, hidden);
      if (!hidden) used += body_.ColWidth(col);
    }
    // Takes up what is left: 9000 used gives 1500, and anything over 10500 gives 0 and the notice.
    body_.SetColWidth(kFillerCol, std::max(0L, kSignWidth - used));
    if (used > kSignWidth)
      platform::showMessage(kCartSignNotFitted, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::None);
  }

  ReportRun& run_;
  ReportViewerCore& viewer_;
  platform::GridModel& body_;
  const OptionValues& options_;
  std::size_t perSign_;
  bool twoAPage_;
  int titleSize_, headingSize_, bodySize_;
  long made_ = 0;
};

}  // namespace

void BuildCartSigns(ReportRun& run) {
  if (!startCartSigns(run, kPanel, false)) return;
  const long signs = TableSigns(run).build();
  run.viewer.FinishReportView(false);
  if (signs == 0)
    platform::showMessage(kNoCartSignPlayers, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::None);
}

}  // namespace kr::reports
