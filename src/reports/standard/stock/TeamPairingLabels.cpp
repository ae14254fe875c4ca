/*
 * Builds the pairing labels, two across, splitting a team over several labels when it has more
 * players than one label takes. After the set-up is accepted, the print setup is saved, the teams
 * are read and the grid is sized from the number of labels. Then each label writes its heading,
 * players and summary and moves the placement on. Column widths and hiding come last, for both
 * blocks at once.
 */
#include <algorithm>
#include <string>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "platform/prompt/Prompter.h"
#include "reports/options/OptionValues.h"
#include "reports/options/ReportParameterValues.h"
#include "reports/standard/stock/PairingBlockRows.h"
#include "reports/standard/stock/PairingBlocks.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/stock/StockCells.h"
#include "reports/standard/stock/StockPrintSetup.h"
#include "reports/standard/stock/TeamPairingReports.h"

namespace kr::reports {

namespace {

constexpr const char* kTitle = "Team Pairing Labels";
constexpr const char* kLayout = ")TeamPairingLabels";
constexpr int kPanel = 3;
// Ten rows hold a heading, up to eight players and a summary. Five label rows of two make ten
// labels a page.
constexpr long kLabelRows = 10, kLabelRowsAPage = 5;
constexpr long kRowHeight = 270, kLastRowHeight = 335;

// Carries the state of one build: the placement, which starts below row 1, and the count of label
// rows on the current page. Each build takes a new object.
class Labels {
 public:
  // The chosen number of players per label is read here, so the object must be made after the
  // set-up. It serves as divisor and loop step and must be at least 1.
  explicit Labels(ReportRun& run)
      : run_(run),
        viewer_(run.viewer),
        body_(run.viewer.BodyGrid()),
        rows_(run, "T3", false),
        perLabel_(static_cast<std::size_t>(selectedListValue(run.viewer.dialogs().reportOptionValues(), "T3List"))) {}

  void build() {
    const std::vector<StockTeam> teams = sortedStockTeams(run_);
    long labels = 0;
    // Rounded up for each team: five players at four per label give (5 + 3) / 4 = 2 labels, and no
    // players give 0.
    for (const StockTeam& team : teams) labels += static_cast<long>((team.players.size() + perLabel_ - 1) / perLabel_);
    body_.SetMaxCols(2 * kBlockColumns + 1);
    body_.SetRowsFrozen(1);
    body_.SetColHidden(0, true);
    for (long row = 1; row <= body_.MaxRows(); ++row) body_.SetRowHeight(row, kRowHeight);
    // Nine labels need five label rows, so 1 + 5 * 10 = 51 rows. The loop above has set the rows
    // already there, as reserveRows gives its height only to rows it adds.
    reserveRows(viewer_, 1 + (labels + 1) / 2 * kLabelRows, kRowHeight);
    // Row 1 plays the part of a previous label's last row, so it gets that row's height.
    body_.SetRowHeight(1, kLastRowHeight);
    for (const StockTeam& team : teams) {
      // The team handicap is printed only when the whole team fits on one label.
      const bool wholeTeam = team.players.size() <= perLabel_;
      // A team without players takes no label.
      for (std::size_t first = 0; first < team.players.size(); first += perLabel_)
        label(team, first, std::min(team.players.size(), first + perLabel_), wholeTeam && first == 0);
    }
    if (!rows_.finishColumns())
      platform::showMessage(kPairingLabelNotFitted, "Notice", platform::MessageButtons::Ok,
                            platform::MessageIcon::None);
  }

 private:
  void label(const StockTeam& team, std::size_t first, std::size_t end, bool withHandicap) {
    const long start = place_.row();
    long row = start + 1;
    rows_.heading(row, place_.offset(), team.name);
    int k = 0;
    for (std::size_t i = first; i < end; ++i) {
      // The player row takes its texts from the context's player object, so the record must be
      // loaded just before.
      run_.context.player().GetRecord(team.players[i], true);
      rows_.player(++row, place_.offset(), cartBeside(++k, team.cart1, team.cart2));
    }
    rows_.summary(++row, place_.offset(), team, withHandicap);
    body_.SetRowHeight(start + kLabelRows, kLastRowHeight);
    // A new page starts on the last row of the label row before, which stands in for the
    // sheet's top row: printed pages repeat no rows, and every page's labels fall alike.
    if (place_.place(start + kLabelRows) && ++labelRowsOnPage_ == kLabelRowsAPage) {
      // The first break comes after the tenth label, when the placement has moved from row 1 to
      // row 51; the next heading is on row 52.
      body_.SetRowPageBreak(place_.row(), true);
      labelRowsOnPage_ = 0;
    }
  }

  ReportRun& run_;
  ReportViewerCore& viewer_;
  platform::GridModel& body_;
  PairingBlockRows rows_;
  std::size_t perLabel_;
  TwoBlockPlacement place_{1};
  long labelRowsOnPage_ = 0;
};

}  // namespace

void BuildTeamPairingLabels(ReportRun& run) {
  ReportViewerCore& viewer = run.viewer;
  if (setUpTeamReport(run, kTitle, kLayout, kPanel)) {
    viewer.ClearReport();
    const OptionValues& options = viewer.dialogs().reportOptionValues();
    saveStockPrintSetup(run.context.dataFolder(), kLayout, ".rt",
                        StockAlignment{options.number("XScroll(1)"), options.number("YScroll(1)")});
    Labels(run).build();
  }
  // Reached whether the set-up succeeded or not, so the view is finished in both cases.
  viewer.FinishReportView(false);
}

}  // namespace kr::reports
