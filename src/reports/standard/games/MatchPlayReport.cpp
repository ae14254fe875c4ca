/*
 * Writes one page per player in the sort grid: his card, then his individual and his team matches,
 * each scored hole by hole through compareHoles. MatchPlayReport sets the viewer up and hands over
 * to MatchPlayBuilder, which reads the match files once and then works downward row by row. All
 * writing goes to the current row row_. There is one player object for everybody, so a method that
 * loads an opponent or partner leaves him loaded, and whoever reads the player next must load the
 * wanted record first. Match handicaps are played by shifting the tournament's settings for a
 * moment and restoring them.
 */
#include "reports/standard/games/MatchPlayReport.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/MatchFiles.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TemporaryTournamentSettings.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"
#include "reports/standard/games/MatchHoles.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

namespace {

using platform::GridRange;

constexpr long kColumns = 24, kLastCardColumn = 23;
constexpr long kFrontColumn = 12, kBackColumn = 22, kTotalColumn = 23;
// Indexes past the 18 holes, under which the player's scores give the front, back and round
// totals.
constexpr int kFront = 19, kBack = 20, kRound = 21;
constexpr int kSilver = 2, kBlack = 4;
constexpr std::int16_t kTopLine = 4, kBottomLine = 8, kOutline = 16, kGreyBand = 32;
constexpr int kLeftEdge = 1, kBothEdges = 3;

// Text styles: alignment, emphasis and size as written.
constexpr int kTitle = 416, kName = 414, kBoldLeft = 411, kLabel = 1410, kCentredBold = 2410, kHoleValue = 1010,
              kTotal = 2010, kMatchValue = 1009, kMatchTotal = 2009, kMatchName = 9, kNoMatches = 11, kLegend = 109;

// Holes 1-9 stand in columns 3 to 11 and holes 10-18 in 13 to 21; the jump after hole 9 leaves
// column 12 for the front total.
long holeColumn(int hole) { return hole <= 9 ? hole + 2 : hole + 3; }

void setColumnWidths(platform::GridModel& body) {
  for (long col = 1; col <= kColumns; ++col) {
    long width = 350;
    if (col <= 2)
      width = 1300;
    else if (col == kFrontColumn || col == kBackColumn || col == kTotalColumn)
      width = 450;
    else if (col == kColumns)
      width = 100;
    body.SetColWidth(col, width);
  }
}

// A match line's places with the player's side first.
model::TeamMatch withSideOf(const model::TeamMatch& match, long record) {
  // Looking through the second side is enough: a player found there has the sides swapped,
  // otherwise the order stands. compareHoles marks from its first argument's view, so the swap
  // makes "+" a hole won by the page's player.
  for (const model::TeamMatchPlace& place : match.sides[1])
    if (place.player == record) return model::TeamMatch{{match.sides[1], match.sides[0]}};
  return match;
}

bool onMatch(const model::TeamMatch& match, long record) {
  for (const model::TeamMatchSide& side : match.sides)
    for (const model::TeamMatchPlace& place : side)
      if (place.player == record) return true;
  return false;
}

// What one player's round gives a match: gross and net per hole (none without a score) and
// the strokes received per hole.
struct MatchCard {
  // Gross and net are filled together or not at all, so a hole without a score drops out of either
  // comparison.
  HoleValues gross{}, net{};
  std::array<int, kMatchHoles> strokes{};
};

class MatchPlayBuilder {
 public:
  explicit MatchPlayBuilder(ReportRun& run)
      : run_(run),
        viewer_(run.viewer),
        body_(run.viewer.BodyGrid()),
        player_(run.context.player()),
        settings_(run.context) {
    const std::filesystem::path& folder = run.context.dataFolder();
    const long tournament = run.context.program().ActiveTournament();
    // Read once for the whole report; a missing file is told apart from an empty one.
    std::error_code error;
    // The error_code form of exists does not throw; a file that cannot be looked up counts as
    // missing and leaves the optional empty.
    if (std::filesystem::exists(model::individualMatchFile(folder, tournament), error))
      individual_ = model::readIndividualMatches(model::individualMatchFile(folder, tournament));
    if (std::filesystem::exists(model::teamMatchFile(folder, tournament), error))
      teams_ = model::readTeamMatches(model::teamMatchFile(folder, tournament));
  }

  // Goes through the sort grid from row 2 on, one block per player, with a page break before every
  // block but the first. The layout's font is laid over all written rows in one go at the end;
  // without players row_ is still 0 and there is no block to style.
  void build() {
    body_.SetReDraw(false);
    body_.SetMaxRows(ReportViewerCore::kClearedBodyRows);
    body_.SetMaxCols(kColumns);
    setColumnWidths(body_);
    const platform::GridModel& sort = viewer_.SortGrid();
    row_ = 0;
    viewer_.progress().showWorking("Building...");
    for (long sortRow = 2; sortRow <= sort.MaxRows(); ++sortRow) {
      viewer_.progress().showCount(sortRow - 1);
      playerBlock(static_cast<long>(platform::Val(sort.Text(0, sortRow))), sortRow > 2);
    }
    const std::string font = viewer_.layout()->ReportBodyFont();
    if (!font.empty() && row_ > 0)
      body_.applyStyle(GridRange::block(1, 1, kColumns, row_), [&font](platform::CellStyle& s) { s.font.name = font; });
  }

 private:
  // ---- Writing
  long nextRow(long step = 1) {
    // Keeps at least one grid row below the current one. Doubling the row count keeps resizes
    // rare: at 100 rows, reaching row 99 grows the grid to 200.
    row_ += step;
    if (row_ + 1 >= body_.MaxRows()) body_.SetMaxRows(std::max(row_ + 2, body_.MaxRows() * 2));
    return row_;
  }
  void put(long col, const std::string& text, int style) {
    body_.SetText(col, row_, text);
    styleBlock(GridRange::cell(col, row_), style);
  }
  void styleBlock(const GridRange& block, int style) {
    // The text style applies to the block set just before, so the three calls belong together.
    viewer_.SetBlockMode(block);
    viewer_.TextStyle(style);
    viewer_.EndBlockMode();
  }
  void rowStyle(int colour, std::int16_t code) {
    // SetRowStyle is given columns but no row; the active cell says which row is meant.
    body_.SetActiveCell(1, row_);
    viewer_.SetRowStyle(static_cast<std::int16_t>(colour), code, 1, kLastCardColumn);
  }
  // Texts of holes 1-18 in their columns, then the three totals.
  void holeRow(const std::array<std::string, kMatchHoles>& holes, int holeStyle,
               const std::array<std::string, 3>& totals, int totalStyle) {
    // The hole style is first laid over the whole stretch, total columns included. The totals must
    // follow, because put gives their cells their own style over it.
    styleBlock(GridRange::block(holeColumn(1), row_, kTotalColumn, row_), holeStyle);
    for (int h = 1; h <= kMatchHoles; ++h) body_.SetText(holeColumn(h), row_, holes[static_cast<std::size_t>(h - 1)]);
    const long totalColumns[] = {kFrontColumn, kBackColumn, kTotalColumn};
    for (std::size_t i = 0; i < 3; ++i) put(totalColumns[i], totals[i], totalStyle);
  }
  // Writes the marks with their front, back and total counts. When strokes are given, the stroke
  // marks follow the result in the same cell: a hole won with one stroke reads "+°".
  void marksRow(const MatchHoleMarks& marks, const std::array<int, kMatchHoles>* strokes) {
    std::array<std::string, kMatchHoles> texts = marks.marks;
    if (strokes != nullptr)
      for (std::size_t h = 0; h < kMatchHoles; ++h) texts[h] += strokeMarks((*strokes)[h]);
    holeRow(texts, kMatchValue, {matchCount(marks.front), matchCount(marks.back), matchCount(marks.total())},
            kMatchTotal);
  }
  // Takes the texts of whichever player is loaded now, so the caller must have loaded the right
  // one.
  std::array<std::string, kMatchHoles> playerHoles(bool gross, const std::array<int, kMatchHoles>* strokes = nullptr) {
    std::array<std::string, kMatchHoles> texts;
    for (int h = 1; h <= kMatchHoles; ++h) {
      std::string& text = texts[static_cast<std::size_t>(h - 1)];
      text = gross ? player_.TourScoreGross(h) : player_.TourScoreNet(h);
      if (strokes != nullptr) text += strokeMarks((*strokes)[static_cast<std::size_t>(h - 1)]);
    }
    return texts;
  }
  std::array<std::string, 3> playerTotals(bool gross) {
    auto value = [&](int index) { return gross ? player_.TourScoreGross(index) : player_.TourScoreNet(index); };
    return {value(kFront), value(kBack), value(kRound)};
  }

  // ---- Players
  bool validRecord(long record) {
    // The range is checked before the record is loaded. The answer is kept per record, so a player
    // met in several matches is looked up once. That also means the player object moves on the
    // first question about a record but not on later ones: callers must load the record themselves
    // before reading from it.
    if (record < 1 || record > player_.TourFileLength()) return false;
    auto [known, inserted] = valid_.try_emplace(record, false);
    if (inserted) known->second = player_.GetRecord(record, true) && player_.TourPlayerExists();
    return known->second;
  }

  MatchCard cardOf() {
    MatchCard card;
    for (int h = 1; h <= kMatchHoles; ++h) {
      const std::size_t i = static_cast<std::size_t>(h - 1);
      card.strokes[i] = player_.TourHoleStrokes(h);  // allocated on every hole, played or not
      const int gross = player_.TourScoreGrossValue(h);
      // No gross score leaves both values empty, and compareHoles then skips the hole for both
      // sides.
      if (gross <= 0) continue;
      card.gross[i] = gross;
      card.net[i] = static_cast<int>(platform::Val(player_.TourScoreNet(h)));
    }
    return card;
  }

  // The player's round played off the wanted handicap; the settings are back as saved after.
  MatchCard withMatchHandicap(long record, double handicap) {
    // Loaded once to learn his own handicap and again after the shift, so that his strokes and
    // nets are read under the changed settings.
    player_.GetRecord(record, true);
    const double own = platform::Val(player_.TourHandicapValue());
    // The shift is the wanted handicap less his own: a player with 12 who is to play off 4 gets
    // -8.
    model::shiftTeeHandicapAdjustments(run_.context.tournament(), -(own - handicap));
    player_.GetRecord(record, true);
    MatchCard card = cardOf();
    // Restored before returning, so the next player starts from the saved settings. The player
    // object was last loaded under the shift; a caller that wants his usual values must load him
    // again.
    settings_.restore();
    return card;
  }

  // ---- One player's page
  void playerBlock(long record, bool newPage) {
    // Order matters here: the card rows read the loaded player and course, and the player's own
    // card is taken before the match sections load other players. closeBlock comes last because
    // its column rules run down to the last match row.
    model::TournamentClass& tournament = run_.context.tournament();
    player_.GetRecord(record, true);
    nextRow();
    if (newPage) body_.SetRowPageBreak(row_, true);
    put(1, "m MATCH PLAY", kTitle);
    put(21, tournament.DateofRound(tournament.ActiveRound()), kBoldLeft);
    nextRow();
    put(1, player_.NameFL() + "  (Handicap " + player_.TourHandicap() + ")", kName);
    nextRow(2);
    model::CourseClass& course = run_.context.course();
    put(2, player_.TourCoursePlayedName() + " (" + player_.TourCourseTeePlayedName() + ")", kBoldLeft);
    put(kFrontColumn, tournament.Name(), kBoldLeft);
    const int tee = player_.TourCourseTeePlayedNumber();
    // The course object is shared too; it must stand on the course this player played before
    // cardRows reads labels, handicaps and pars.
    course.GetRecord(player_.TourCoursePlayedNumber());
    cardRows(course, tee);
    // cardRows has just written five rows, Hole, Handicap, Par, Net and Gross, and row_ stands on
    // the last; four rows up is the Hole row, where the column rules begin.
    const long top = row_ - 4;  // the hole row
    const MatchCard own = cardOf();
    individualMatches(record, own);
    teamMatches(record);
    closeBlock(record, top);
  }

  // Expects the course and the player to be loaded. The number of rows written here is relied on
  // by playerBlock to find the hole row again.
  void cardRows(model::CourseClass& course, int tee) {
    std::array<std::string, kMatchHoles> labels, handicaps, pars;
    for (int h = 1; h <= kMatchHoles; ++h) {
      const std::size_t i = static_cast<std::size_t>(h - 1);
      labels[i] = course.HoleNumber(tee, h);
      handicaps[i] = course.HoleHandicap(tee, h);
      pars[i] = course.HolePar(tee, h);
    }
    nextRow();
    put(2, "Hole ", kLabel);
    rowStyle(kSilver, kTopLine);
    holeRow(labels, kHoleValue, {"Out", "In", "Tot"}, kTotal);
    nextRow();
    put(2, "Handicap ", kLabel);
    // Hole handicaps have no totals; the empty texts still go through holeRow so the total columns
    // get their style.
    holeRow(handicaps, kHoleValue, {"", "", ""}, kTotal);
    nextRow();
    put(2, "Par ", kLabel);
    holeRow(
        pars, kHoleValue,
        {std::to_string(course.ParOut(tee)), std::to_string(course.ParIn(tee)), std::to_string(course.ParTotal(tee))},
        kTotal);
    nextRow();
    put(2, "Net ", kLabel);
    rowStyle(kSilver, kTopLine);
    holeRow(playerHoles(false), kHoleValue, playerTotals(false), kTotal);
    nextRow();
    put(2, "Gross ", kLabel);
    holeRow(playerHoles(true), kLabel, playerTotals(true), kCentredBold);
  }

  // The row gets two styles one after the other, an outline and a grey band, both across columns 1
  // to 23.
  void sectionRow(const char* caption) {
    nextRow();
    put(1, caption, kBoldLeft);
    rowStyle(kBlack, kOutline);
    rowStyle(kBlack, kGreyBand);
  }

  void noMatches() {
    nextRow();
    put(1, "  No matches", kNoMatches);
  }

  void individualMatches(long record, const MatchCard& own) {
    sectionRow("  Individual Matches");
    // Without a match file the section is its heading alone; "No matches" is kept for a file that
    // holds none for this player.
    if (!individual_) return;
    bool any = false;
    for (const model::IndividualMatch& line : *individual_) {
      if (line.player1 != record && line.player2 != record) continue;
      const bool first = line.player1 == record;
      const long opponent = first ? line.player2 : line.player1;
      // Lines that pair the player with himself or with an unusable record are passed over. They
      // do not set any, so a player with nothing but such lines still gets "No matches".
      if (opponent == record || !validRecord(opponent)) continue;
      any = true;
      // The handicaps are handed over in the player's order, his own first, whichever place he has
      // on the line.
      individualMatch(record, own, opponent, first ? line.handicap1 : line.handicap2,
                      first ? line.handicap2 : line.handicap1);
    }
    if (!any) noMatches();
  }

  // Writes three rows: the gross result, the opponent's gross scores, and the net result beside
  // the handicap label. a is the handicap of the page's player and b the opponent's.
  void individualMatch(long record, const MatchCard& own, long opponent, double a, double b) {
    player_.GetRecord(opponent, true);
    // Taken while the opponent is loaded under the normal settings; the net row below may load the
    // page's player instead.
    const MatchCard theirs = cardOf();
    nextRow();
    put(2, "Gross ", kMatchValue);
    marksRow(compareHoles(own.gross, theirs.gross), nullptr);

    nextRow();
    // The second part of the format is for negative numbers: 12 shows as "12" and -2 as "+2".
    put(1, player_.NameLF() + " (" + platform::Format(b, "0;+0") + ")", kMatchName);
    holeRow(playerHoles(true), kMatchValue, playerTotals(true), kMatchTotal);

    nextRow();
    // The label is wider than its column: it takes the empty name column beside it too.
    body_.addSpan(platform::CellSpan{1, row_, 2, 1});
    put(1, handicapDifferenceLabel(a, b), kMatchValue);
    const double d = a - b;
    // The side with the higher handicap plays off the difference and the other off its gross. With
    // a 5 and b 9, d is -4: the opponent's card is made with handicap 4 and his nets meet the
    // player's gross scores. With 9 and 5 it is the player who gets the 4 strokes. The marks row
    // shows the receiver's strokes in both cases.
    if (d < 0) {
      const MatchCard receiver = withMatchHandicap(opponent, -d);
      marksRow(compareHoles(own.gross, receiver.net), &receiver.strokes);
    } else if (d > 0) {
      const MatchCard receiver = withMatchHandicap(record, d);
      marksRow(compareHoles(receiver.net, theirs.gross), &receiver.strokes);
    } else {
      // With equal handicaps nobody has strokes, and the net row repeats the gross result.
      marksRow(compareHoles(own.gross, theirs.gross), nullptr);
    }
    rowStyle(kBlack, kBottomLine);
  }

  void teamMatches(long record) {
    sectionRow("  Team Matches");
    bool any = false;
    // Unlike the individual section, a missing team file also ends in "No matches", because any
    // stays false.
    if (teams_)
      for (const model::TeamMatch& line : *teams_) {
        if (!onMatch(line, record)) continue;
        any = true;
        teamMatch(withSideOf(line, record));
      }
    if (!any) noMatches();
  }

  // One row per place of the side holding a player; gives the side's best net per hole.
  HoleValues sideRows(const model::TeamMatchSide& side) {
    // Nets are gathered while the rows are written. A side without a usable player writes no rows
    // and returns empty values, so no hole of that match is scored.
    SideBestNet best;
    for (const model::TeamMatchPlace& place : side) {
      if (place.player == 0 || !validRecord(place.player)) continue;
      // Each player plays off his full stored match handicap here, not off a difference between
      // two players.
      const MatchCard card = withMatchHandicap(place.player, static_cast<double>(place.handicap));
      // withMatchHandicap left him loaded under the shifted settings; this load reads him again
      // with the settings restored, for the name and scores shown.
      player_.GetRecord(place.player, true);
      best.take(card.net);
      nextRow();
      put(1, player_.NameLF() + " (" + platform::Format(static_cast<double>(place.handicap), "0;+0") + ")", kMatchName);
      holeRow(playerHoles(true, &card.strokes), kMatchValue, playerTotals(true), kMatchTotal);
    }
    return best.values();
  }

  // The "---vs---" row stands between the sides, but its marks need the best nets of both. Its row
  // is remembered, the second side is written, and then row_ goes back to fill the marks in. row_
  // must return to the last row afterwards, or the next match would overwrite the second side.
  void teamMatch(const model::TeamMatch& match) {
    const HoleValues first = sideRows(match.sides[0]);
    const long versus = nextRow();
    put(1, "---vs---", kMatchName);
    const HoleValues second = sideRows(match.sides[1]);
    // Done while row_ is still on the match's last row, so the line closes the match.
    rowStyle(kBlack, kBottomLine);
    const long last = row_;
    row_ = versus;
    marksRow(compareHoles(first, second), nullptr);
    row_ = last;
  }

  void closeBlock(long record, long top) {
    // Taken before the legend row is added, so the column rules end above it.
    const long last = row_;
    auto rule = [&](long col, int sides) {
      body_.SetActiveCell(col, top);
      viewer_.SetColumnStyle(kSilver, static_cast<std::int16_t>(sides), top, last);
    };
    rule(holeColumn(1), kLeftEdge);
    for (long col : {kFrontColumn, kBackColumn, kTotalColumn}) rule(col, kBothEdges);
    // The match sections may have left another player loaded, and the legend names the player of
    // this page.
    player_.GetRecord(record, true);
    nextRow();
    put(holeColumn(1), "+ = " + player_.NameLast() + " win       -- = opponent win        \u00B0 = handicap stroke",
        kLegend);
  }

  ReportRun& run_;
  ReportViewerCore& viewer_;
  platform::GridModel& body_;
  model::PlayerClass& player_;
  // Holds the tournament settings as they were when the builder was made; withMatchHandicap
  // restores them after every shift.
  model::TemporaryTournamentSettings settings_;
  // Empty when the file is missing, as opposed to a list without lines.
  std::optional<std::vector<model::IndividualMatch>> individual_;
  std::optional<std::vector<model::TeamMatch>> teams_;
  // Answers of validRecord by record number, kept for the whole report.
  std::map<long, bool> valid_;
  // The row being written, 0 before the first; nextRow moves it on, and teamMatch sets it back for
  // a moment.
  long row_ = 0;
};

}  // namespace

// When the setup returns false the view is finished without a body. Otherwise the grid is cleared
// and filled by a builder whose scope ends, with the settings it holds, before the view is
// finished.
void MatchPlayReport(ReportRun& run) {
  ReportViewerCore& viewer = run.viewer;
  const std::string title = ")IMatch";
  viewer.fields().reportTitle = title;
  viewer.fields().layoutName = title;
  viewer.fields().layoutExtension = ".rt";
  viewer.dialogs().SetReportTabtoUse(16);
  viewer.ClearReport();
  if (!viewer.GetReportSetup(title, "Player", true)) {
    viewer.FinishReportView(false);
    return;
  }
  viewer.ClearReport();
  {
    MatchPlayBuilder builder(run);
    builder.build();
  }
  viewer.FinishReportView(false);
}

}  // namespace kr::reports
