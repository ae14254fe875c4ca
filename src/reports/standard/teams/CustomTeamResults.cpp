/*
 * Scores the teams over a range of rounds under a saved layout and prints them in one wide grid
 * with a block of columns for each of up to five rounds. readChoices turns the option controls
 * into flags, the engine fills and sorts its work grids, and the writers copy those into the body.
 * Headings and teams are written first, then par rows are inserted between them and the winners
 * are added below; only then are columns hidden and fitted. Later steps read heading texts and row
 * positions left by earlier ones, so the order in build() matters.
 */
#include "reports/standard/teams/CustomTeamResults.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "model/teamresults/TeamResultsLayout.h"
#include "model/teamresults/TeamResultsLayoutFile.h"
#include "model/teamresults/XBallEngine.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/options/XReportParameterValues.h"
#include "reports/standard/viewer/ReportStyles.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/teams/TeamResultsFrame.h"

namespace kr::reports {

namespace {

using model::teamresults::LayoutFont;
using model::teamresults::XBallEngine;
using platform::GridRange;

constexpr int kRounds = 5;
// A block is 50 columns wide, of which 24 are used: 1 flight, 2 name, 3 to 11 the first nine
// holes, 12 out, 13 to 21 the other nine, 22 in, 23 round, 24 rounds so far. The literal column
// numbers further down refer to this plan.
constexpr long kBlockCols = 50, kUsedCols = 24, kBodyCols = kRounds * kBlockCols;
constexpr int kValues = 22;  // holes 1..9, front, holes 10..18, back, round, rounds so far
constexpr int kPlayersShown = 10;
constexpr long kSpacerHeight = 100;
constexpr long kNarrowName = 1000;
// Colours hold blue in the high byte and red in the low byte.
constexpr platform::GridColour kHighlight = 0x80FFFF;     // yellow
constexpr platform::GridColour kGrossCounted = 0xFF0000;  // blue
constexpr platform::GridColour kNetCounted = 0x0000FF;    // red
constexpr platform::GridColour kSilver = 0xC0C0C0, kLightGrey = 0xE0E0E0;
// Text style prefixes: alignment and emphasis.
constexpr int kCentredBold = 24, kLeftBold = 4, kRightBold = 14, kCentred = 20, kLeft = 0, kRight = 10;

// Rounds and block columns both count from 1: round 2, column 3 is 50 + 3 = 53.
long blockCol(int round, long k) { return kBlockCols * (round - 1) + k; }
// Block column k of value v (1..22).
long valueCol(int v) { return v + 2; }
bool isHoleValue(int v) { return v != 10 && v != 20 && v <= 19; }
// Value 10 is the front total, so the holes after it sit one place higher: value 9 is hole 9,
// value 11 is hole 10. Meaningful for hole values only.
int holeOfValue(int v) { return v < 10 ? v : v - 1; }

struct Choices {
  int from = 1, to = 1;
  bool pars = false, handicaps = false, players = false, playerScores = false, playerHandicap = false;
  bool totalsOnly = true, playerPoints = false, flights = false, namesEachRound = false, lastNames = false;
  bool highlight = false;
  bool grossTotals = true, netTotals = false, handicapForm = false;
  bool strokes = true, holeGross = true, holeNet = false;
  bool netPoints = false;
  bool teamScores = true, teamPoints = false;
};

// List controls give entries counted from 0. The range is held within the tournament's rounds, at
// most five, and its end cannot fall before its start: with 3 rounds, entries 1 and 0 give from 2
// and to 2. The inner max keeps the bounds of the second clamp in order.
Choices readChoices(const XReportParameterValues& values, int numRounds) {
  const OptionValues& o = values.controls;
  Choices c;
  c.from = std::clamp(o.number("T1List(0)") + 1, 1, std::clamp(numRounds, 1, kRounds));
  c.to = std::clamp(o.number("T1List(1)") + 1, c.from, std::max(c.from, std::clamp(numRounds, 1, kRounds)));
  c.pars = o.checked("T1Check(0)");
  c.handicaps = o.checked("T1Check(1)");
  c.players = o.checked("T1Check(2)");
  c.playerScores = o.checked("T1Check(3)");
  // Entry 0 prints gross totals, 1 net and 2 both; a negative entry acts like 0, so at least one
  // of the two flags is set.
  const int totals = o.number("T1List(3)");
  c.grossTotals = totals != 1;
  c.netTotals = totals >= 1;
  c.playerHandicap = o.checked("T1Check(8)");
  c.handicapForm = (c.playerHandicap && c.playerScores) || (c.grossTotals && c.netTotals);
  c.totalsOnly = o.selected("T1Option1(0)");
  // Entry 0 prints gross hole scores with stroke marks, 1 gross alone, 2 net.
  const int holes = o.number("T1List(4)");
  c.strokes = holes <= 0;
  c.holeGross = holes <= 1;
  c.holeNet = holes == 2;
  c.playerPoints = o.checked("T1Check(4)");
  c.netPoints = o.number("T1List(5)") == 1;
  const int team = o.number("T1List(2)");
  c.teamScores = team == 0 || team == 2;
  c.teamPoints = team == 1 || team == 2;
  c.flights = o.checked("T1Check(5)");
  c.namesEachRound = o.checked("T1Check(6)");
  c.lastNames = o.checked("T1Check(7)");
  c.highlight = o.checked("T1Check(9)");
  return c;
}

// One mark for each stroke between gross and net, at most four: 6 and 5 give "+", 4 and 5 give
// "-", and equal scores give an empty string.
std::string strokeMarks(double gross, double net) {
  const int strokes = static_cast<int>(gross - net);
  const int count = std::min(std::abs(strokes), 4);
  return std::string(static_cast<std::size_t>(count), strokes > 0 ? '+' : '-');
}

class CustomTeamResults {
 public:
  CustomTeamResults(ReportRun& run, const XReportParameterValues& options)
      : run_(run),
        viewer_(run.viewer),
        body_(run.viewer.BodyGrid()),
        options_(options),
        engine_(run.context, run.viewer.gridSort()) {}

  bool build() {
    ReportViewerFields& fields = viewer_.fields();
    const std::string name = fields.layoutName;
    fields.reportTitle = name;
    viewer_.ClearReport();
    model::TournamentClass& tournament = run_.context.tournament();
    c_ = readChoices(options_, tournament.NumRounds());
    const std::filesystem::path folder = run_.context.dataFolder();
    // The name is tested before it is used to look in the data folder; the short circuit keeps a
    // rejected name from reaching layoutExists.
    if (!model::teamresults::isSafeLayoutName(name) ||
        !model::teamresults::layoutExists(folder, name, model::teamresults::kLayoutExtension)) {
      platform::showMessage(kReportCannotLoad, "Notice", platform::MessageButtons::Ok,
                            platform::MessageIcon::Information);
      viewer_.FinishReportView(false);
      return false;
    }
    // The layout has to be loaded before score(), which uses its rule, and before the first
    // write(), which takes its fonts.
    model::teamresults::loadLayout(folder, name, model::teamresults::kLayoutExtension, layout_);
    score();
    prepareBody();
    writeHeadings();
    writeTeams();
    AddTeamResultsParRows(c_.pars, c_.handicaps);
    // Shows all columns once, because the steps that follow only hide. Placed after writeWinners,
    // this would bring back the column hidden there for a single round.
    for (long col = 1; col <= body_.MaxCols(); ++col) body_.SetColHidden(col, false);
    writeWinners();
    hideColumns();
    fitWidths();
    // Wrapping and height of the top row come after fitWidths, so that the text is measured at its
    // final column widths.
    body_.applyStyle(GridRange::block(1, 1, body_.MaxCols(), 1), [](platform::CellStyle& s) { s.multiLine = true; });
    body_.SetRowHeight(1, std::max(body_.RowHeight(1), body_.tallestText(1)));
    viewer_.FinishReportView(false);
    return true;
  }

 private:
  // The engine carries its state from call to call, so the grids must be set up and filled before
  // scoring, and the team scores computed before the standings are sorted, here by three columns
  // from the options. layout_ is declared before engine_ and so outlives it, which keeps the
  // address given to the engine valid.
  void score() {
    engine_.setLayout(&layout_);
    engine_.XBallInitializeTeamGrid();
    engine_.PopulateTeamGrid(c_.from, c_.to);
    engine_.XBallConsiderWhichScores(false, c_.from, c_.to);
    engine_.XBallCalculateTeamScore(layout_.rule(), false, c_.from, c_.to);
    engine_.XBallConsiderWhichScores(true, c_.from, c_.to);
    engine_.XBallSortTeamStandings(options_.ColumnSorted(1), options_.ColumnSortedHow(1) != 0, options_.ColumnSorted(2),
                                   options_.ColumnSortedHow(2) != 0, options_.ColumnSorted(3),
                                   options_.ColumnSortedHow(3) != 0, 1);
  }

  void prepareBody() {
    body_.SetReDraw(false);
    body_.SetMaxRows(0);
    body_.SetMaxRows(ReportViewerCore::kClearedBodyRows);
    body_.SetMaxCols(kBodyCols);
    body_.SetRowsFrozen(0);
    viewer_.fields().rowMark = 0;
    viewer_.BuildTeamResultsHeader(layout_);
  }

  // Writes a cell in the heading font (field 2) or the body font (field 3) with the row mark.
  void write(long col, long row, const std::string& text, int prefix, bool headingFont = false) {
    // Adds a whole batch of rows beyond the one needed, so the grid is not resized for each new
    // row.
    if (row > body_.MaxRows()) body_.SetMaxRows(row + ReportViewerCore::kClearedBodyRows);
    const LayoutFont& font = layout_.fonts[headingFont ? 1 : 2];
    body_.SetActiveCell(col, row);
    body_.applyStyle(GridRange::cell(col, row), [&font](platform::CellStyle& s) { s.font.name = font.name; });
    // TextStyle takes no cell and depends on the active cell set above. Prefix 24 with font size
    // 10 makes 2410.
    viewer_.TextStyle(prefix * 100 + font.size % 100);
    body_.SetText(col, row, text);
    body_.SetRowItemData(row, viewer_.fields().rowMark);
  }

  std::string totalHeading() const {
    return c_.players && c_.playerScores && c_.handicapForm ? "Grs-Hcp=(Net)" : "Total";
  }

  void writeHeadings() {
    for (int r = c_.from; r <= c_.to; ++r) {
      write(blockCol(r, 1), 1, "Flt", kCentredBold, true);
      for (int v = 1; v <= kValues; ++v) {
        // These texts are read back when the par rows are added: digits mark a hole column, and
        // "Out" and "In" mark where the par of each nine goes. Changing the wording here changes
        // what is printed there.
        std::string text = v == 10   ? "Out"
                           : v == 20 ? "In"
                           : v == 21 ? totalHeading()
                           : v == 22 ? "#" + std::to_string(c_.from) + "-" + std::to_string(r)
                                     : std::to_string(holeOfValue(v));
        write(blockCol(r, valueCol(v)), 1, text, kCentredBold, true);
      }
      const std::pair<long, std::int16_t> rules[] = {
          {12, kSilverLine}, {22, kSilverLine}, {23, kGreyLine}, {24, kGreyLine}};
      for (const auto& [k, colour] : rules) {
        body_.SetActiveCell(blockCol(r, k), 1);
        viewer_.SetColumnStyle(colour, kBothEdges);
      }
    }
  }

  // The readable players 1..10 of a team in the work grids.
  std::vector<long> teamPlayers(int team) {
    // Holds rows of the work grid, not record numbers; callers read the record number from column
    // 0 again. A row without a number or with an unreadable record is left out, so the list may be
    // empty.
    std::vector<long> records;
    model::PlayerClass& player = run_.context.player();
    for (int k = 1; k <= kPlayersShown; ++k) {
      const long row = model::teamresults::teamBlockRow(team) + k;
      const auto record = static_cast<long>(platform::Val(engine_.ptgrid(0).Text(0, row)));
      if (record > 0 && player.GetRecord(record, true)) records.push_back(row);
    }
    return records;
  }

  void writeTeams() {
    viewer_.fields().rowMark = -1;
    viewer_.progress().showWorking("Building...");
    long row = 1;
    const platform::GridModel& teams = engine_.tgrid();
    long count = 0;
    for (long t = 1; t <= teams.MaxRows(); ++t) {
      const int team = static_cast<int>(platform::Val(teams.Text(0, t)));
      if (team < 1) continue;
      viewer_.progress().showCount(++count);
      // The headings occupy row 1, so the first team starts on row 2. Each block is followed by a
      // low spacer row of its own.
      row = writeTeam(team, t, row + 1);
      body_.SetRowHeight(++row, kSpacerHeight);
    }
    viewer_.fields().rowMark = 0;
  }

  // The team's block from `row`; returns its last row.
  long writeTeam(int team, long teamGridRow, long row) {
    model::TeamClass& teamRecord = run_.context.team();
    model::PlayerClass& player = run_.context.player();
    teamRecord.GetRecord(team);
    const std::vector<long> playerRows = teamPlayers(team);
    std::string name = teamRecord.TeamName();
    if (c_.lastNames) {
      name.clear();
      for (const long pr : playerRows) {
        player.GetRecord(static_cast<long>(platform::Val(engine_.ptgrid(0).Text(0, pr))), true);
        if (!name.empty()) name += ", ";
        name += player.NameLast();
      }
    }
    for (int r = c_.from; r <= c_.to; ++r) {
      write(blockCol(r, 1), row, teamRecord.Flight(r), kCentredBold);
      write(blockCol(r, 2), row, name, kLeftBold);
      // Items 1 to 4 are the standings for front, back, round and rounds so far, each shown in the
      // column of its total. A position of 0 or less prints as blank.
      const long positionCols[4] = {12, 22, 23, 24};
      for (int item = 1; item <= 4; ++item) {
        const long position = engine_.position(r, item, team);
        write(blockCol(r, positionCols[item - 1]), row, position > 0 ? std::to_string(position) : "", kCentredBold);
      }
    }
    body_.SetActiveCell(1, row);
    viewer_.SetRowStyle(kBlackLine, kOutlineCells);
    viewer_.SetRowStyle(kBlackLine, 64);

    if (c_.players) {
      for (const long pr : playerRows) row = writePlayer(pr, row);
    }
    if (c_.teamScores || c_.teamPoints) {
      // At this point row is the last player row, or the team row when no players are printed, so
      // the line separates it from the team lines below.
      body_.SetActiveCell(1, row);
      viewer_.SetRowStyle(kSilverLine, kBottomEdge);
    }
    if (c_.teamScores) row = writeTeamLine(teamGridRow, ++row, "Score> ", model::teamresults::kTeamScoreOffset);
    if (c_.teamPoints) row = writeTeamLine(teamGridRow, ++row, " Points> ", model::teamresults::kTeamPointsOffset);
    return row;
  }

  long writeTeamLine(long teamGridRow, long row, const std::string& label, long offset) {
    const platform::GridModel& teams = engine_.tgrid();
    for (int r = c_.from; r <= c_.to; ++r) {
      write(blockCol(r, 2), row, label, kRightBold);
      for (int v = 1; v <= kValues; ++v) {
        // The work grid gives each round 22 columns, and the offset picks scores or points: round
        // 2, value 3 is 22 + 3 = 25 plus the offset. The row is the team's place in the grid,
        // which need not be its number.
        const long c = kValues * (r - 1) + v + offset;
        write(blockCol(r, valueCol(v)), row, teams.Text(c, teamGridRow) + " ", kCentredBold);
      }
    }
    return row;
  }

  long writePlayer(long gridRow, long row) {
    model::PlayerClass& player = run_.context.player();
    // teamPlayers leaves the last player it read as the current record, so the right one is loaded
    // again here.
    player.GetRecord(static_cast<long>(platform::Val(engine_.ptgrid(0).Text(0, gridRow))), true);
    const long nameRow = ++row;
    for (int r = c_.from; r <= c_.to; ++r) {
      write(blockCol(r, 2), nameRow, player.NameLF(), kLeft);
      if (!c_.playerScores) continue;
      for (int v = 1; v <= kValues; ++v) writePlayerScore(r, v, gridRow, nameRow, player);
    }
    if (c_.playerPoints) {
      // Points share the name row unless scores already fill it; then they get a row of their own
      // below.
      long pointsRow = nameRow;
      if (c_.playerScores) {
        pointsRow = ++row;
        for (int r = c_.from; r <= c_.to; ++r) write(blockCol(r, 2), pointsRow, "Points> ", kRight);
        body_.SetActiveCell(1, pointsRow);
        viewer_.SetRowStyle(kSilverLine, kBottomEdge);
      }
      // Work grids 0 and 1 hold gross and net scores, 2 and 3 gross and net points.
      const int grid = c_.netPoints ? 3 : 2;
      for (int r = c_.from; r <= c_.to; ++r) {
        for (int v = 1; v <= kValues; ++v) {
          const long c = kValues * (r - 1) + v;
          const long col = blockCol(r, valueCol(v));
          write(col, pointsRow, engine_.ptgrid(grid).hasValue(c, gridRow) ? engine_.ptgrid(grid).Text(c, gridRow) : "",
                kCentred);
          highlight(col, pointsRow, grid, c, gridRow, c_.netPoints ? kNetCounted : kGrossCounted);
        }
      }
    }
    return row;
  }

  void writePlayerScore(int r, int v, long gridRow, long row, model::PlayerClass& player) {
    const long c = kValues * (r - 1) + v;
    const auto& grossGrid = engine_.ptgrid(0);
    const auto& netGrid = engine_.ptgrid(1);
    const bool hasGross = grossGrid.hasValue(c, gridRow), hasNet = netGrid.hasValue(c, gridRow);
    const std::string gross = hasGross ? grossGrid.Text(c, gridRow) : "";
    const std::string net = hasNet ? netGrid.Text(c, gridRow) : "";
    std::string text;
    if (isHoleValue(v)) {
      // Skips the highlighting as well; hideColumns hides the hole columns in this case.
      if (c_.totalsOnly) return;
      if (c_.holeNet) {
        text = net;
      } else if (hasGross) {
        text =
            gross + (c_.strokes && hasNet ? strokeMarks(grossGrid.Value(c, gridRow), netGrid.Value(c, gridRow)) : "");
      }
    } else if (!c_.handicapForm) {
      text = c_.grossTotals ? gross : net;
    } else if (hasNet && v == 21) {
      // The round total spells out the sum, for example "85 - 12 = (73)".
      text = gross + " - " + player.TourHandicap(r) + " = (" + net + ")";
    } else if (hasNet) {
      // The other totals show one figure or, with both kinds chosen, a pair such as "42 (36)".
      text = !c_.netTotals ? gross : !c_.grossTotals ? net : gross + " (" + net + ")";
    }
    const long col = blockCol(r, valueCol(v));
    write(col, row, text, kCentred);
    // Gross is marked first and net second, so a score that counts both ways ends up in the net
    // colour.
    highlight(col, row, 0, c, gridRow, kGrossCounted);
    highlight(col, row, 1, c, gridRow, kNetCounted);
  }

  void highlight(long col, long row, int grid, long c, long gridRow, platform::GridColour text) {
    if (!c_.highlight || !engine_.ptgrid(grid).counted(c, gridRow)) return;
    body_.applyStyle(GridRange::cell(col, row), [text](platform::CellStyle& s) {
      s.backColour = kHighlight;
      s.foreColour = text;
    });
  }

 public:
  void AddTeamResultsParRows(bool printPars, bool printHandicaps) {
    // Moves the headings to row 2 and the teams one row down. Row 1 is then free for the round
    // titles, and the code below looks for headings in row 2.
    body_.InsertRows(1, 1);
    applyBorder(body_, GridRange::block(1, 2, body_.MaxCols(), 2), kOutlineCells, platform::kGridBlack);
    model::TournamentClass& tournament = run_.context.tournament();
    model::CourseClass& course = run_.context.course();
    long parRows = 2;  // the last row of the heading rows
    const int rounds = std::clamp(tournament.NumRounds(), 1, kRounds);
    for (int r = 1; r <= rounds; ++r) {
      course.GetRecord(tournament.CourseNumberPlayed(r));
      const int sex = tournament.NumTeesMenPlay() > 0 ? 0 : 1;
      const int labelTee = tournament.TeeNumberPlayed(sex, 1, r);
      write(blockCol(r, 2), 2, tournament.CourseNamePlayed(r), kLeftBold, true);
      for (long k = 3; k <= kUsedCols; ++k) {
        // Rounds outside the chosen range have empty headings here, which fail the digit test and
        // stay blank.
        const std::string heading = body_.Text(blockCol(r, k), 2);
        if (isHoleHeading(heading)) {
          write(blockCol(r, k), 2, course.HoleNumber(labelTee, static_cast<int>(platform::Val(heading))), kCentredBold,
                true);
        }
      }
      long row = 2;
      // Groups playing the same tee in a round share one set of rows.
      std::vector<int> visited;
      const int groups[2] = {tournament.NumTeesMenPlay(), tournament.NumTeesLadiesPlay()};
      for (int s = 0; s <= 1; ++s) {
        for (int group = 1; group <= groups[s]; ++group) {
          const int tee = tournament.TeeNumberPlayed(s, group, r);
          if (std::find(visited.begin(), visited.end(), tee) != visited.end()) continue;
          visited.push_back(tee);
          const std::string teeName = tournament.TeeNamePlayed(s, group, r);
          if (printPars) parRow(r, ++row, parRows, tee, teeName, false);
          if (printHandicaps) parRow(r, ++row, parRows, tee, teeName, true);
        }
      }
      const platform::GridColour shade = r % 2 == 1 ? kSilver : kLightGrey;
      body_.applyStyle(GridRange::block(blockCol(r, 1), 1, blockCol(r, kBlockCols), row),
                       [shade](platform::CellStyle& s) {
                         s.backColour = shade;
                         s.foreColour = platform::kGridBlack;
                       });
      // Outlining the top row in the block's own shade makes its cell lines disappear into the
      // background.
      applyBorder(body_, GridRange::block(blockCol(r, 1), 1, blockCol(r, kBlockCols), 1), kOutlineCells, shade);
    }
    // Freezes the headings together with the deepest set of par rows; the row inserted next
    // separates them from the first team.
    body_.SetRowsFrozen(parRows);
    body_.InsertRows(parRows + 1, 1);
  }

 private:
  static bool isHoleHeading(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  }

  // A par (or hole-handicap) row of round r at `row`, inserted when no earlier round made it.
  void parRow(int r, long row, long& parRows, int tee, const std::string& teeName, bool handicaps) {
    // Rounds share these rows. If round 1 fills rows 3 to 6, a round with one tee reuses 3 and 4,
    // while a third tee in another round inserts row 7 and pushes the teams down.
    if (row > parRows) {
      body_.InsertRows(row, 1);
      body_.SetRowItemData(row, 0);
      parRows = row;
    }
    model::CourseClass& course = run_.context.course();
    write(blockCol(r, 2), row, teeName + (handicaps ? " Hcp " : " Par "), kRightBold, true);
    bool out = false, in = false, total = false;
    for (long k = 3; k <= kUsedCols; ++k) {
      const long col = blockCol(r, k);
      const std::string heading = body_.Text(col, 2);
      std::string text;
      // The hole comes from the column position, not from the heading, which may by now show the
      // course's own hole number: column 13 is value 11, hole 10.
      if (k != 12 && k != 22 && k <= 21) {
        const int hole = holeOfValue(static_cast<int>(k - 2));
        text = handicaps ? course.HoleHandicap(tee, hole) : course.HolePar(tee, hole);
      } else if (handicaps) {
        continue;
      } else if (!out && heading == "Out") {
        out = true;
        text = std::to_string(course.ParOut(tee));
      } else if (!in && heading == "In") {
        in = true;
        text = std::to_string(course.ParIn(tee));
      } else if (!total && heading.rfind("Total", 0) == 0) {
        total = true;
        text = std::to_string(course.ParTotal(tee));
      } else {
        continue;
      }
      write(col, row, text, kCentredBold, true);
    }
    applyBorder(body_, GridRange::block(blockCol(r, 1), row, blockCol(r, kUsedCols), row), kOutlineCells,
                platform::kGridBlack);
  }

  void writeWinners() {
    long row = body_.dataRowCount() + 1;
    // The row is passed by reference, so the lists stack up. All go in the name column of the
    // first printed round, since the name columns of later rounds may be hidden.
    for (int r = c_.from; r <= c_.to; ++r) TeamResultsWinnersBlock(blockCol(c_.from, 2), row, r);
    // A single round needs no title row, so row 1 goes and the frozen part shrinks with it. The
    // rounds-so-far column is hidden too, as there is no range to add up.
    if (c_.from == c_.to) {
      body_.DeleteRows(1, 1);
      body_.SetRowsFrozen(std::max(0L, body_.RowsFrozen() - 1));
      body_.SetColHidden(blockCol(c_.from, 24), true);
    }
  }

  // The winners of round r from two rows below `row`; row ends on the last line written.
  void TeamResultsWinnersBlock(long col, long& row, int round) {
    row += 2;
    write(col, row, "===Team Winners (Rnd #" + std::to_string(round) + ")===", kLeft);
    std::vector<std::pair<const char*, int>> lines;
    // The two nines have winners of their own only in 18-hole rounds; otherwise the total stands
    // alone.
    if (run_.context.tournament().RoundType() == 18) lines = {{"Front: ", 1}, {"Back: ", 2}};
    lines.push_back({"Total: ", 3});
    model::TeamClass& team = run_.context.team();
    const platform::GridModel& teams = engine_.tgrid();
    for (const auto& [label, item] : lines) {
      std::string names;
      for (long t = 1; t <= teams.MaxRows(); ++t) {
        const int number = static_cast<int>(platform::Val(teams.Text(0, t)));
        // Every team in first position is named, so a tie gives several names parted by "; ".
        if (number < 1 || engine_.position(round, item, number) != 1 || !team.GetRecord(number)) continue;
        if (!names.empty()) names += "; ";
        names += team.TeamName();
      }
      write(col, ++row, label + names, kLeft);
    }
  }

  // Only ever hides, counting on build() having shown all columns before. Totals-only drops the
  // hole columns, and a nine-hole round drops columns 12 to 22, leaving the first nine holes and
  // the last two totals. Names appear in the first printed round alone unless asked for in each.
  void hideColumns() {
    const bool nineHoles = run_.context.tournament().RoundType() == 9;
    for (int r = 1; r <= kRounds; ++r) {
      const bool shown = r >= c_.from && r <= c_.to;
      for (long k = 1; k <= kBlockCols; ++k) {
        const long col = blockCol(r, k);
        bool hide = !shown;
        if (shown) {
          hide = k > kUsedCols || (k == 1 && !c_.flights) || (k == 2 && r > c_.from && !c_.namesEachRound) ||
                 (c_.totalsOnly && ((k >= 3 && k <= 11) || (k >= 13 && k <= 21))) || (nineHoles && k >= 12 && k <= 22);
        }
        if (col == 1) hide = false;
        if (hide) body_.SetColHidden(col, true);
      }
      // Written for several rounds only: with one round the title row is gone, and this would
      // overwrite the "Total" heading now in row 1.
      if (shown && c_.to > c_.from) write(blockCol(r, 23), 1, "Round #" + std::to_string(r), kCentredBold, true);
    }
    // On paper each round after the first starts a new page across.
    for (int r = c_.from + 1; r <= c_.to; ++r) {
      for (long col = blockCol(r, 1); col <= blockCol(r, kUsedCols); ++col) {
        // The break belongs on the first column of the block still visible, which depends on the
        // options: flight, name, or a later column when both are hidden.
        if (body_.ColHidden(col)) continue;
        body_.SetColPageBreak(col, true);
        break;
      }
    }
  }

  void fitWidths() {
    for (int r = 1; r <= kRounds; ++r) {
      for (long k = 1; k <= kUsedCols; ++k) {
        const long col = blockCol(r, k);
        body_.SetColWidth(col, options_.columnwidth(static_cast<int>(col)));
        const long widest = body_.widestText(col) + 2 * platform::kCellPaddingTwips;
        // The name column may be set narrower than its text, but not below 1000 or wider than
        // needed: with text of 2600, a width of 1500 stays, while 800 and 3000 both become 2600.
        // Other columns are only widened to fit their text.
        if (k == 2) {
          if (body_.ColWidth(col) < kNarrowName || body_.ColWidth(col) > widest) body_.SetColWidth(col, widest);
        } else if (body_.ColWidth(col) < widest) {
          body_.SetColWidth(col, widest);
        }
      }
    }
  }

  ReportRun& run_;
  ReportViewerCore& viewer_;
  platform::GridModel& body_;
  const XReportParameterValues& options_;
  model::teamresults::TeamResultsLayout layout_ = model::teamresults::TeamResultsLayout::newLayout();
  XBallEngine engine_;
  Choices c_;
};

}  // namespace

// Returns false when the layout named in the viewer's fields cannot be used; that name must be set
// before the call.
bool DisplayTeamResultsReport(ReportRun& run, const XReportParameterValues& options) {
  return CustomTeamResults(run, options).build();
}

void TeamResultsLayoutReport(ReportRun& run, const std::string& layoutName) {
  ReportDialogs& dialogs = run.viewer.dialogs();
  if (dialogs.showTeamResultsOptions(layoutName) != "OK") return;
  const XReportParameterValues* options = dialogs.teamResultsOptions();
  if (options == nullptr) return;
  // build() takes the layout name from these fields, so it is stored only once the dialog has been
  // accepted and before the report starts.
  run.viewer.fields().layoutName = layoutName;
  run.viewer.fields().layoutExtension = ".rr";
  DisplayTeamResultsReport(run, *options);
}

}  // namespace kr::reports
