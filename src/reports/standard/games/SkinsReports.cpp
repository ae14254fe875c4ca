/*
 * Lists the players with their hole scores and highlights the skins, for the gross game (with
 * deuces) and the net game alike. skinsReport runs the setup, reads the options and, for the net
 * game, puts the handicap basis on the tournament while SkinsListing builds. The listing goes over
 * the players twice: settleSkins first collects all scores into SkinsGames, then listPlayers
 * writes the rows, since a skin is not known before the last player is counted. Both passes take
 * scores through the same functions, so what is shown is what was played for.
 */
#include "reports/standard/games/SkinsReports.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/PlayerClass.h"
#include "model/TemporaryTournamentSettings.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/games/NetSkinsBasis.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportStyles.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/games/SkinsGame.h"

namespace kr::reports {

namespace {

using platform::GridRange;

constexpr int kFrontColumn = 13, kBackColumn = 23, kTotalColumn = 24, kHandicapColumn = 25, kGrossColumn = 26;
constexpr int kGrossColumns = 24, kNetColumns = 26;
constexpr int kFront = 19, kBack = 20, kRound = 21;
constexpr int kSilver = 2, kGrey = 3, kBlack = 4;
constexpr int kBothEdges = 3;
constexpr std::int16_t kBrightGreen = 256, kRed = 8192, kLightGreen = 64;
constexpr platform::GridColour kRedColour = 0x0000FF;
// A prefix is joined to the body size in style(): 20 with size 10 gives 2010.
constexpr int kCentred = 20, kCentredBold = 24, kLeft = 0;  // style prefixes before the body size

// Holes 1-9 stand in columns 4 to 12 and holes 10-18 in 14 to 22, leaving column 13 for the front
// total.
int holeColumn(int hole) { return hole <= 9 ? hole + 3 : hole + 4; }

struct SkinsOptions {
  bool net = false;
  bool skins = true, deuces = false;  // highlights of the gross report
  bool pars = false, holeHandicaps = false;
  NetSkinsBasis basis;
};

SkinsOptions optionsOf(const OptionValues& values, bool net) {
  SkinsOptions o;
  o.net = net;
  // The two panels use the same control names after their prefix, so the shared options are read
  // by one piece of code.
  const char* panel = net ? "T7" : "T6";
  o.pars = values.checked(std::string(panel) + "Check1");
  o.holeHandicaps = values.checked(std::string(panel) + "Check2");
  if (net) {
    o.basis = netSkinsBasisOf(values);
  } else {
    o.skins = values.checked("T6Check3");
    o.deuces = values.checked("T6Check4");
  }
  return o;
}

class SkinsListing {
 public:
  SkinsListing(ReportRun& run, const SkinsOptions& options)
      : run_(run), viewer_(run.viewer), body_(run.viewer.BodyGrid()), player_(run.context.player()), options_(options) {
    const int size = viewer_.layout()->ReportBodyFontSize();
    // A layout without a usable size falls back to 10.
    bodySize_ = size > 0 ? size : 10;
  }

  // Players listed, in report order (sort grid rows 2 on).
  std::vector<long> listedRecords() {
    std::vector<long> records;
    platform::GridModel& sort = viewer_.SortGrid();
    for (long row = 2; row <= sort.MaxRows(); ++row)
      records.push_back(static_cast<long>(platform::Val(sort.Text(0, row))));
    return records;
  }

  // The steps depend on their order: listPlayers asks the games that settleSkins makes.
  void build() {
    const std::vector<long> records = listedRecords();
    layOutGrid();
    settleSkins(records);
    listPlayers(records);
  }

  // Called after the par rows have been added, so that the last row is asked for when the body is
  // complete.
  void finish() {
    const long lastRow = body_.dataRowCount();
    ruleColumn(kFrontColumn, kSilver, lastRow);
    ruleColumn(kBackColumn, kSilver, lastRow);
    ruleColumn(kTotalColumn, kGrey, lastRow);
    if (options_.net) ruleColumn(kGrossColumn, kGrey, lastRow);
  }

 private:
  int style(int prefix) const { return prefix * 100 + bodySize_; }

  // The net report has two more columns than the gross one, Hcp and Gross, which are headed here
  // and filled by writePlayer.
  void layOutGrid() {
    body_.SetMaxCols(options_.net ? kNetColumns : kGrossColumns);
    body_.SetMaxRows(ReportViewerCore::kClearedBodyRows);
    viewer_.BuildReportHeader();
    const char* headings[] = {"Pos", "Flt", ""};
    for (int col = 1; col <= 3; ++col) body_.SetText(col, 1, headings[col - 1]);
    for (int hole = 1; hole <= kSkinHoles; ++hole) body_.SetText(holeColumn(hole), 1, std::to_string(hole));
    body_.SetText(kFrontColumn, 1, "Out");
    body_.SetText(kBackColumn, 1, " In");
    body_.SetText(kTotalColumn, 1, "Total");
    if (options_.net) {
      body_.SetText(kHandicapColumn, 1, "Hcp");
      body_.SetText(kGrossColumn, 1, "Gross");
    }
    styleBlock(GridRange::block(1, 1, body_.MaxCols(), 1), style(kCentred));
  }

  void styleBlock(const GridRange& block, int textStyle) {
    viewer_.SetBlockMode(block);
    viewer_.TextStyle(textStyle);
    viewer_.EndBlockMode();
  }

  void ruleColumn(long col, int colour, long lastRow) {
    // SetColumnStyle is given rows but no column; the active cell names the column.
    body_.SetActiveCell(col, 1);
    viewer_.SetColumnStyle(static_cast<std::int16_t>(colour), kBothEdges, 1, lastRow);
  }

  // The score of each hole as the game counts it, for the player loaded: the stored gross
  // (a forfeit counts as its 99, not as the "F" it shows) or the net as the game plays it.
  std::optional<int> gameScore(int hole) {
    const int gross = player_.TourScoreGrossValue(hole);
    // No gross score means no part in the hole's skin, in the net game too.
    if (gross <= 0) return std::nullopt;
    if (!options_.net) return gross;
    return static_cast<int>(platform::Val(holeText(hole)));
  }

  // Text of a hole for the player loaded. The net game's limit on strokes per hole is applied
  // here, so the listing and the skins use the same score.
  std::string holeText(int hole) {
    if (!options_.net) return player_.TourScoreGross(hole);
    return NetSkinsHoleScore(player_.TourScoreNet(hole), player_.TourScoreGrossValue(hole), player_.TourHolePar(hole),
                             player_.TourHoleStrokes(hole), options_.basis.maxima);
  }

  void settleSkins(const std::vector<long>& records) {
    std::vector<SkinsPlayer> players;
    players.reserve(records.size());
    for (long record : records) {
      player_.GetRecord(record, true);
      SkinsPlayer p;
      p.record = record;
      // A player without a report flight gets an empty one, which groupsOf compares like any
      // other.
      p.flight = viewer_.reportFlight().value_or("");
      for (int hole = 1; hole <= kSkinHoles; ++hole) p.scores[static_cast<std::size_t>(hole - 1)] = gameScore(hole);
      // Names are kept because closeGroup writes the skin lines after the player object has moved
      // on from the holders.
      names_.emplace(record, player_.NameLF());
      players.push_back(std::move(p));
    }
    games_.emplace(players, viewer_.sortedByFlight());
  }

  void listPlayers(const std::vector<long>& records) {
    // last is the row of the player written most recently; starting on the heading row puts the
    // first player in row 2.
    long last = 1;  // the heading row
    int group = 0;
    std::string flight;
    const int positionOption = run_.context.tournament().PositionOption();
    for (std::size_t i = 0; i < records.size(); ++i) {
      viewer_.progress().showCount(static_cast<long>(i + 1));
      player_.GetRecord(records[i], true);
      long row = last + 1;
      // FlightChangeLine is given no row, so the active cell is set to the row in question first.
      body_.SetActiveCell(1, row);
      if (viewer_.FlightChangeLine(flight)) {
        // A change at the first player has no group before it to close.
        if (i > 0) row = closeGroup(group, last);
        // Counts as groupsOf does: group stays 0 without flights and goes up by one at each
        // change. The two must agree, since highlightHole and closeGroup look skins up by this
        // number.
        ++group;
      }
      writePlayer(row, viewer_.gridSort().position(static_cast<long>(i + 1), positionOption), group);
      last = row;
    }
    // Without players there is no last group to close.
    if (records.empty()) return;
    const long next = closeGroup(group, last);
    // The key explains the two colours of the gross report and is written when both highlights are
    // chosen.
    if (!options_.net && options_.skins && options_.deuces) writeKey(next);
  }

  void growTo(long row) {
    // Doubling the rows keeps resizes rare in a long list.
    if (row >= body_.MaxRows()) body_.SetMaxRows(std::max(row + 1, body_.MaxRows() * 2));
  }

  void writePlayer(long row, long position, int group) {
    growTo(row);
    const long lastCol = body_.MaxCols();
    // A position of 0 or less leaves the cell empty.
    if (position > 0) body_.SetText(1, row, std::to_string(position));
    body_.SetText(2, row, player_.TourFlight());
    body_.SetText(3, row, player_.NameLF());
    for (int hole = 1; hole <= kSkinHoles; ++hole) body_.SetText(holeColumn(hole), row, holeText(hole));
    auto total = [&](int index) { return options_.net ? player_.TourScoreNet(index) : player_.TourScoreGross(index); };
    body_.SetText(kFrontColumn, row, total(kFront));
    body_.SetText(kBackColumn, row, total(kBack));
    body_.SetText(kTotalColumn, row, total(kRound));
    if (options_.net) {
      body_.SetText(kHandicapColumn, row, player_.TourHandicap());
      body_.SetText(kGrossColumn, row, player_.TourScoreGross(kRound));
    }
    // The whole row is centred first and the name then set to the left; the other way round the
    // name would be centred again.
    styleBlock(GridRange::block(1, row, lastCol, row), style(kCentred));
    styleBlock(GridRange::cell(3, row), style(kLeft));
    // Comes after the texts and styles, because a highlight adds to the hole's text and replaces
    // its style.
    for (int hole = 1; hole <= kSkinHoles; ++hole) highlightHole(row, hole, group);
  }

  void highlightHole(long row, int hole, int group) {
    const long col = holeColumn(hole);
    // The holder is 0 for a tied or unplayed hole; the second test keeps a record number of 0 from
    // matching it.
    const bool skin = games_->holder(group, hole) == player_.tourRecordNumber() && player_.tourRecordNumber() > 0;
    body_.SetActiveCell(col, row);
    if (options_.net) {
      if (!skin) return;
      markSkin(col, row, kLightGreen);
      return;
    }
    // Goes by the stored gross value and not by the text, which may carry other signs.
    const bool deuce = options_.deuces && player_.TourScoreGrossValue(hole) == 2;
    if (deuce) {
      viewer_.SetRowStyle(kBlack, kRed, col, col);
      viewer_.SetRowStyle(kBlack, kOutlineCells, col, col);
    }
    if (!options_.skins || !skin) return;
    markSkin(col, row, kBrightGreen);
    viewer_.SetRowStyle(kBlack, kOutlineCells, col, col);
    if (!deuce) return;
    // From here the hole is both a skin and a deuce. The skin's shading was set after the deuce's,
    // and red text with a red border keeps the deuce visible.
    const GridRange cell = GridRange::cell(col, row);
    body_.applyStyle(cell, [](platform::CellStyle& s) { s.foreColour = kRedColour; });
    applyBorder(body_, cell, kOutlineCells, kRedColour);
    if (hole >= 10) viewer_.SetRowStyle(kBlack, kOutlineCells, col, col);
  }

  void markSkin(long col, long row, std::int16_t shading) {
    // Adds to the text already in the cell, so a 3 becomes "3*"; it must run once per cell.
    body_.SetText(col, row, body_.Text(col, row) + "*");
    styleBlock(GridRange::cell(col, row), style(kCentredBold));
    viewer_.SetRowStyle(kBlack, shading, col, col);
  }

  // Closes the group whose last player stands at lastPlayerRow; gives the row of the next
  // group's first player.
  long closeGroup(int group, long lastPlayerRow) {
    long at = lastPlayerRow + 1;
    body_.InsertRows(at, 1);
    if (!options_.net && !options_.skins) return at + 2;  // after the empty row and the yellow one
    // One line per skin in hole order, each inserted below the one before. Rows already standing
    // below the group are pushed down and not overwritten.
    for (int hole = 1; hole <= kSkinHoles; ++hole) {
      const long holder = games_->holder(group, hole);
      // Tied holes and holes nobody played get no line.
      if (holder <= 0) continue;
      body_.InsertRows(++at, 1);
      body_.SetText(3, at, skinLine(names_[holder], hole, games_->hole(group, hole).best));
      styleBlock(GridRange::cell(3, at), style(kLeft));
    }
    body_.InsertRows(++at, 1);
    return at + 1;
  }

  void writeKey(long row) {
    // Two rows are needed, row and the one after it.
    growTo(row + 1);
    const std::pair<const char*, std::int16_t> key[] = {{"Skins", kBrightGreen}, {"Deuces", kRed}};
    for (const auto& [text, shading] : key) {
      body_.SetText(3, row, text);
      styleBlock(GridRange::cell(3, row), style(kLeft));
      // The colour sample goes in column 2, beside its name in column 3.
      body_.SetActiveCell(2, row);
      viewer_.SetRowStyle(kBlack, shading, 2, 2);
      ++row;
    }
  }

  ReportRun& run_;
  ReportViewerCore& viewer_;
  platform::GridModel& body_;
  model::PlayerClass& player_;
  SkinsOptions options_;
  int bodySize_ = 10;
  // Empty until settleSkins has run; highlightHole and closeGroup use it without asking.
  std::optional<SkinsGames> games_;
  // Names by record for the skin lines, filled by settleSkins.
  std::map<long, std::string> names_;
};

// Runs either report; net picks the title, the option tab and the basis. If the setup returns
// false, the view is finished without a listing.
void skinsReport(ReportRun& run, bool net) {
  ReportViewerCore& viewer = run.viewer;
  const std::string title = net ? ")NetSkins" : ")GrossSkinsandDeuces";
  viewer.fields().reportTitle = title;
  viewer.fields().layoutName = title;
  viewer.fields().layoutExtension = ".rt";
  viewer.dialogs().SetReportTabtoUse(net ? 7 : 6);
  viewer.ClearReport();
  if (!viewer.GetReportSetup(title, "Player", true)) {
    viewer.FinishReportView(false);
    return;
  }
  // Read after the setup, so the choices made there are the ones used.
  const SkinsOptions options = optionsOf(viewer.dialogs().reportOptionValues(), net);
  SkinsListing listing(run, options);
  {
    // Lives around the build alone. Handicaps and nets are read during the build, so the basis has
    // to be in place before it and is given up right after; the gross report leaves the optional
    // empty.
    std::optional<model::TemporaryTournamentSettings> basis;
    if (net) {
      basis.emplace(run.context);
      // The listing is made before this because the lowest handicap is looked for among its
      // players.
      applyNetSkinsBasis(run.context, options.basis, listing.listedRecords());
    }
    listing.build();
  }
  viewer.AddHoleParRows(options.pars, options.holeHandicaps, kParRowColour);
  listing.finish();
  viewer.AutoFitNarrowColumns();
  // A nine-hole round hides columns 13 to 23, that is Out, holes 10-18 and In; the Total column
  // stays.
  if (run.context.tournament().RoundType() == 9)
    for (long col = kFrontColumn; col <= kBackColumn; ++col) viewer.BodyGrid().SetColHidden(col, true);
  viewer.FinishReportView(false);
}

}  // namespace

void GrossSkinsReport(ReportRun& run) { skinsReport(run, false); }
void NetSkinsReport(ReportRun& run) { skinsReport(run, true); }

}  // namespace kr::reports
