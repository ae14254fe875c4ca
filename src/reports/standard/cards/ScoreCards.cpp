/*
 * Builds the printed score cards of a round in the viewer's body grid. buildScoreCards runs the
 * job: it fills the options panel, asks for the setup, saves the print setup, gathers the panel's
 * values in CardChoices and lets a CardWriter write the teams in sort-grid order. The three kinds
 * of card share that code and differ in their CardFrame, a table of cell positions, and in the
 * shape and spacing the plan gives them. The writer takes each team's cards from planTeamCards and
 * keeps one running card number, from which the grid rows are reckoned.
 */
#include "reports/standard/cards/ScoreCards.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/options/OptionValues.h"
#include "reports/options/ReportParameterValues.h"
#include "reports/printing/PrintSetup.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportStyles.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/cards/ScoreCardPlan.h"
#include "reports/standard/ShippedLayouts.h"
#include "reports/standard/stock/StockPrintSetup.h"
#include "shared/Settings.h"

namespace kr::reports {

namespace {

using platform::GridModel;
using platform::GridRange;

constexpr const char* kLayout = ")ScoreCards";
constexpr const char* kExtension = ".rt";
constexpr long kFrameRows = 10000;
constexpr int kScoreCardPanel = 0;
// Style codes for decodeTextStyle. The writer makes its others the same way, by adding 1000 or
// 2000 to the chosen text size: size 10 gives 2010 for the hole values.
constexpr int kCentre9 = 2009, kCentre6 = 2006, kLeft9 = 9;

// Where a card item goes on the card (row 0: the card has no such item); a long line is one
// cell joined over the columns to lastCol, so that it prints whole.
struct Spot {
  // lastCol stays 0 for a single cell; put joins cells only when lastCol is greater than col.
  long row = 0, col = 0, lastCol = 0;
};

// One constant table per kind of card. frameOf fills it by position, so a field added or moved
// here must be added or moved in all three initialisers too. A 0 in outCol, inCol, topLineCol or
// flightCol means that the card lacks the item, as row 0 does in a Spot.
struct CardFrame {
  CardKind kind;
  const char* title;
  PrintStyle style;
  std::vector<long> widths;  // columns 1 ..
  // Team block.
  Spot extraLine, teamHandicap, teamName, roundDate, teeTimeAndHole, startHole, webLine, teamLine, courseLine, cardText;
  long cardTextBlankRow;  // a blank cell below the card text in its column (0: none)
  const char* teamFlightLabel;
  bool courseLineCartOnly;
  // Tee blocks: the three rows of each block, the tee name's columns, the totals' columns.
  std::vector<std::array<long, 3>> teeBlockRows;
  bool holeNumberRow;
  long teeNameCol, teeNameLastCol, outCol, inCol, totalCol;
  int lastHole;
  // Player lines: the top line's column (ID, or the first name), the flight's, and the
  // name line's row offset, columns and the handicap's column. The landscape card's narrow
  // first columns are joined with the empty ones beside them for the names and tee names.
  long topLineCol;
  bool firstNameOnTop;
  long flightCol, nameRowOffset, nameCol, nameLastCol, handicapCol;
};

// Index 0 is the width of column 1, which is 0 here. Holes 1 to 9 fall in columns 4 to 12, out in
// 13, holes 10 to 18 in 14 to 22, in and total in 23 and 24; holeColumn and the frame's column
// numbers must keep to this count.
std::vector<long> widths18() {
  std::vector<long> w{0, 1500, 465};
  for (int h = 1; h <= 9; ++h) w.push_back(h % 2 == 1 ? 405 : 415);
  w.push_back(500);
  for (int h = 10; h <= 18; ++h) w.push_back(h % 2 == 0 ? 415 : 405);
  w.insert(w.end(), {525, 600});
  return w;
}

// Four leading columns put holes 1 to 9 in columns 5 to 13 and the total in 14; there is no out or
// in column.
std::vector<long> widths9() {
  std::vector<long> w{0, 2125, 800, 700};
  w.insert(w.end(), 9, 580);
  w.push_back(825);
  return w;
}

// Column 14 is an extra one between out (13) and hole 10 (15), so the back nine stands one column
// further right than on the 18-hole card.
std::vector<long> widthsLandscape() {
  std::vector<long> w{650, 925, 490};
  w.insert(w.end(), 9, 460);
  w.insert(w.end(), {725, 625});
  w.insert(w.end(), 9, 460);
  w.insert(w.end(), {700, 800});
  return w;
}

// The frames are function statics, built on the first call and alive until the program ends, so
// CardWriter can hold a reference to one.
const CardFrame& frameOf(CardKind kind) {
  // The empty spots are items this card lacks, such as team name, date and web address; put drops
  // them, so the writer needs no test by kind. A player takes two lines here, the first name on
  // the planned row and the last name one row below.
  static const CardFrame k18{CardKind::Hole18,
                             "Score Cards 18-hole",
                             PrintStyle::Portrait,
                             widths18(),
                             {35, 2},
                             {35, 3},
                             {},
                             {},
                             {},
                             {},
                             {},
                             {37, 6, 24},
                             {38, 6, 24},
                             {39, 6, 24},
                             0,
                             "   Team Flight: ",
                             false,
                             {{4, 7, 10}, {5, 8, 11}, {13, 14, 16}},
                             true,
                             2,
                             0,
                             13,
                             23,
                             24,
                             18,
                             2,
                             true,
                             3,
                             1,
                             2,
                             0,
                             3};
  // Only this card has spots for the team name, round date and web address, in column 2 beside the
  // holes.
  static const CardFrame k9{CardKind::Hole9,
                            "Score Cards 9-hole",
                            PrintStyle::Portrait,
                            widths9(),
                            {35, 2},
                            {35, 4},
                            {2, 2},
                            {4, 2},
                            {5, 2},
                            {},
                            {11, 2},
                            {37, 4, 14},
                            {38, 4, 14},
                            {39, 4, 14},
                            0,
                            "    Team Flight: ",
                            false,
                            {{4, 7, 10}, {5, 8, 11}, {13, 14, 16}},
                            true,
                            3,
                            0,
                            0,
                            0,
                            14,
                            9,
                            2,
                            false,
                            4,
                            1,
                            2,
                            0,
                            4};
  // There is one tee block, in rows 6 to 8, and a player takes a single row: nameRowOffset is 0,
  // and with topLineCol and flightCol at 0 neither ID nor flight is printed.
  static const CardFrame kLandscape{CardKind::Landscape,
                                    "Score Cards 18hole",
                                    PrintStyle::Landscape,
                                    widthsLandscape(),
                                    {13, 1, 2},
                                    {13, 3},
                                    {},
                                    {},
                                    {1, 2},
                                    {1, 6, 9},
                                    {},
                                    {2, 1, 9},
                                    {3, 1, 9},
                                    {1, 10, 25},
                                    16,
                                    "   Team Flight: ",
                                    true,
                                    {{6, 7, 8}},
                                    false,
                                    2,
                                    3,
                                    13,
                                    24,
                                    25,
                                    18,
                                    0,
                                    false,
                                    0,
                                    0,
                                    1,
                                    2,
                                    3};
  switch (kind) {
    case CardKind::Hole18: return k18;
    case CardKind::Hole9: return k9;
    case CardKind::Landscape: break;
  }
  return kLandscape;
}

// The jump after hole 9 leaves room for the out total: hole 9 is in column 12, hole 10 in 14, or
// in 15 on the landscape card.
long holeColumn(CardKind kind, int hole) {
  switch (kind) {
    case CardKind::Hole18: return hole <= 9 ? hole + 3 : hole + 4;
    case CardKind::Hole9: return hole + 4;
    case CardKind::Landscape: break;
  }
  return hole <= 9 ? hole + 3 : hole + 5;
}

// The card options of the score-card panel.
struct CardChoices {
  bool blank, strokes, caps, id, playerFlight, teeBeforeHandicap;
  bool teamName, teamFlight, teamHandicap, teeTime, startHole, carts, extraLine;
  int handicapKind;  // 0 handicap, 1 whole number, 2 quota, 3 nothing
  std::string extraText;
  std::array<std::string, 3> cardText;
  CardOptions plan;

  // Reads the panel's values once, so the writer never goes back to the dialog. The quoted control
  // names are the link to the panel. T0List(2) counts its entries from 0, so entry n means n
  // players per card.
  CardChoices(const OptionValues& o, CardKind kind, model::TournamentClass& tournament, int round)
      : blank(o.checked("T0Check(0)")),
        strokes(o.checked("T0Check(1)")),
        caps(o.checked("T0Check(11)")),
        id(o.checked("T0Check(2)")),
        playerFlight(o.checked("T0Check(3)")),
        teeBeforeHandicap(o.checked("T0Check(12)")),
        teamName(o.checked("T0Check(13)")),
        teamFlight(o.checked("T0Check(14)")),
        teamHandicap(o.checked("T0Check(15)")),
        teeTime(o.checked("T0Check(8)")),
        startHole(o.checked("T0Check(5)")),
        carts(o.checked("T0Check(9)")),
        extraLine(o.checked("T0Check(10)")),
        handicapKind(o.number("T0List(1)")),
        extraText(o.text("T0Text(0)")) {
    for (int line = 1; line <= 3; ++line) cardText[static_cast<std::size_t>(line - 1)] = o.gridLine("SCTextGrid", line);
    plan.blank = blank;
    // A negative number becomes 0, which puts no chosen limit on a card's players.
    plan.playersPerCard = std::max(0, o.number("T0List(2)"));
    plan.singleSpace = o.checked("T0Check(4)");
    // A tee is set only when its box is ticked and the tournament counts at least one tee for that
    // group. Landscape cards leave both unset, as their single block comes from the tees the
    // players play.
    if (kind != CardKind::Landscape) {
      if (o.checked("T0Check(6)") && tournament.NumTeesMenPlay() > 0)
        plan.mensTee = tournament.TeeNumberPlayed(0, 1, round);
      if (o.checked("T0Check(7)") && tournament.NumTeesLadiesPlay() > 0)
        plan.ladiesTee = tournament.TeeNumberPlayed(1, 1, round);
    }
  }
};

// The maker's web address as the 9-hole card prints it, without its scheme.
std::string printedWebAddress() {
  std::string address = platform::Trim(shared::readSetting(shared::settings::makersite));
  // At most one scheme is cut off; an address with neither is printed as stored, apart from outer
  // blanks.
  for (std::string_view scheme : {"https://", "http://"})
    if (platform::EqualsText(platform::Left(address, static_cast<long>(scheme.size())), scheme))
      return address.substr(scheme.size());
  return address;
}

// Writes the cards of a build into the body grid.
class CardWriter {
 public:
  // The writer keeps references to the run, the frame and the choices, so all three must outlive
  // it. layout() is dereferenced here, so the viewer must have its layout by now.
  CardWriter(ReportRun& run, const CardFrame& frame, const CardChoices& choices, int size, bool noPictures)
      : run_(run),
        body_(run.viewer.BodyGrid()),
        frame_(frame),
        shape_(cardShape(frame.kind)),
        choices_(choices),
        round_(run.context.tournament().ActiveRound()),
        s_(size),
        noPictures_(noPictures),
        font_(run.viewer.layout()->ReportBodyFont()) {
    // The paths are worked out once, before any card, and index n - 1 holds the picture for n
    // strokes. A build without pictures skips this and so writes no picture files.
    if (!noPictures_)
      for (int n = 1; n <= 4; ++n)
        pictures_[static_cast<std::size_t>(n - 1)] = strokePictureFile(run.context.dataFolder(), n).string();
  }

  // Must run before the first writeTeam, because the spots rely on the column count and widths set
  // here. The count is set before the widths, as MaxCols bounds that loop.
  void setUpFrame() {
    body_.SetMaxCols(static_cast<long>(frame_.widths.size()));
    for (long col = 1; col <= body_.MaxCols(); ++col)
      body_.SetColWidth(col, frame_.widths[static_cast<std::size_t>(col - 1)]);
    growTo(kFrameRows);
    body_.applyStyle(GridRange::all(), [](platform::CellStyle& s) { s.vAlign = platform::VAlign::Centre; });
    body_.SetColHidden(0, true);
  }

  // Writes all cards of one team. card_ runs on from team to team, so a team may start on the
  // second card of a page that another team began.
  void writeTeam(long teamRecord) {
    model::TeamClass& team = run_.context.team();
    team.GetRecord(static_cast<double>(teamRecord));
    std::vector<long> players;
    std::vector<int> tees;
    // players and tees are filled side by side, so the plan's teamIndex is a position in both. A
    // blank build leaves them empty, and the plan then returns one card without players.
    if (!choices_.blank) {
      team.forEachPlayerOnTeam(round_, [&](model::PlayerClass& player) {
        players.push_back(player.tourRecordNumber());
        tees.push_back(player.TourCourseTeePlayedNumber(round_));
      });
    }
    const std::string teamName = team.TeamName();
    run_.viewer.progress().showWorking("Building... " + teamName);
    for (const PlannedCard& planned : planTeamCards(frame_.kind, tees, choices_.plan)) {
      // The extra row is the first one of the next card, where a page break may go. The frame's
      // 10000 rows hold 238 portrait cards (9996 rows); the card after them asks for row 10039 and
      // makes the grid grow.
      growTo(cardGridRow(frame_.kind, card_, shape_.rowsPerCard) + 1);
      writeTeamBlock(team, teamName);
      // In a portrait build, card 1 puts the break on row 2 * 42 + 1 = 85, so cards 0 and 1 stay
      // on one page.
      if (const long breakRow = pageBreakRowAfter(frame_.kind, card_)) {
        growTo(breakRow);
        body_.SetRowPageBreak(breakRow, true);
      }
      writeTeeBlocks(planned.teeBlocks);
      model::PlayerClass& player = run_.context.player();
      for (const PlacedPlayer& placed : planned.players) {
        // The one player object is loaded anew for each placed player, so all cells of a player
        // are written before the next is read.
        player.GetRecord(players[static_cast<std::size_t>(placed.teamIndex)], true);
        writePlayer(player, placed.row);
      }
      ++card_;
    }
  }

 private:
  // Makes the grid at least rows long (the frame's rows at first), every card's rows at their
  // heights.
  void growTo(long rows) {
    if (rows <= sizedRows_) return;
    // Doubling keeps resizes rare in a long build: 10000 rows become 20000, then 40000, unless a
    // single request needs more.
    body_.SetMaxRows(std::max(rows, sizedRows_ < kFrameRows ? kFrameRows : sizedRows_ * 2));
    // Only the new rows get a height. Portrait grid row 43 gives 42 % 42 + 1 = 1, the first row of
    // the second card.
    for (long row = sizedRows_ + 1; row <= body_.MaxRows(); ++row)
      body_.SetRowHeight(row, cardRowHeight(frame_.kind, (row - 1) % shape_.rowsPerCard + 1));
    sizedRows_ = body_.MaxRows();
  }

  // Each style code is decoded once and then kept. The returned reference stays valid when more
  // styles are added, because std::map does not move its elements.
  const TextLook& look(std::int32_t style) {
    auto found = looks_.find(style);
    if (found == looks_.end()) found = looks_.emplace(style, decodeTextStyle(style)).first;
    return found->second;
  }

  // The cell of the current card in the body grid: in the card font, in the style, with a
  // blank either side of the value.
  void put(Spot spot, const std::string& value, std::int32_t style) {
    // Items that a frame lacks drop out here, so callers can pass its spots untested.
    if (spot.row == 0) return;
    const long row = cardGridRow(frame_.kind, card_, spot.row);
    const TextLook& text = look(style);
    body_.applyStyle(GridRange::cell(spot.col, row), [&](platform::CellStyle& s) {
      s.font.name = font_;
      s.font.size = text.size;
      // Alignment, bold, underline and italic change only when the style gives them; otherwise the
      // cell keeps what it has. Font name and size are set every time.
      if (text.align) s.hAlign = *text.align;
      s.font.bold = text.bold.value_or(s.font.bold);
      s.font.underline = text.underline.value_or(s.font.underline);
      s.font.italic = text.italic.value_or(s.font.italic);
    });
    body_.SetText(spot.col, row, " " + value + " ");
    // The spot {37, 6, 24} becomes a span 19 columns wide and one row high.
    if (spot.lastCol > spot.col) body_.addSpan({spot.col, row, spot.lastCol - spot.col + 1, 1});
  }

  std::string caps(const std::string& name) const { return choices_.caps ? platform::UCase(name) : name; }

  // Repeated on each card of the team. A blank card loses the team handicap and the team line, but
  // keeps team name, date, tee time, course and card text as far as the frame and the choices
  // allow.
  void writeTeamBlock(model::TeamClass& team, const std::string& teamName) {
    const CardChoices& c = choices_;
    model::TournamentClass& tournament = run_.context.tournament();
    if (c.extraLine) put(frame_.extraLine, c.extraText, s_);
    if (!c.blank && c.teamHandicap) put(frame_.teamHandicap, team.Handicap(round_), 2000 + s_);
    if (c.teamName) put(frame_.teamName, teamName, kCentre9);
    put(frame_.roundDate, tournament.DateofRound(round_), kCentre9);
    // Frames without a start-hole spot print time and hole in one cell. When only the hole is
    // ticked the text begins with a blank, which Trim removes: " Hole #5" becomes "Hole #5".
    if (frame_.startHole.row == 0) {
      std::string when = c.teeTime ? team.TeeTimeHHMMAMPM(round_) : "";
      if (c.startHole) when += " Hole #" + team.TeeStartHole(round_);
      if (c.teeTime || c.startHole) put(frame_.teeTimeAndHole, platform::Trim(when), kCentre9);
    } else {
      if (c.teeTime) put(frame_.teeTimeAndHole, team.TeeTimeHHMMAMPM(round_), kLeft9);
      if (c.startHole) put(frame_.startHole, "Hole #" + team.TeeStartHole(round_), kLeft9);
    }
    put(frame_.webLine, printedWebAddress(), kCentre6);
    if (!c.blank) {
      std::string line = c.teamName ? teamName : "";
      // The label brings its own leading blanks to part it from the team name; when no name
      // precedes it, Trim takes them off again.
      if (c.teamFlight) line += frame_.teamFlightLabel + team.Flight(round_);
      if (c.teamHandicap) line += "    Team Hcp: " + team.Handicap(round_);
      put(frame_.teamLine, platform::Trim(line), kLeft9);
    }
    const std::string course = "Course: " + team.CourseNamePlayed(round_);
    const std::string carts = c.carts ? "  Cart: " + team.Cart1(round_) + "  " + team.Cart2(round_) : "";
    // The landscape card has only the carts on this line, since time and hole have spots of their
    // own there. The other cards join course, time, hole and carts in that order.
    if (frame_.courseLineCartOnly) {
      put(frame_.courseLine, platform::Trim(carts), kLeft9);
    } else {
      std::string line = course;
      if (c.teeTime) line += "  Time: " + team.TeeTimeHHMMAMPM(round_);
      if (c.startHole) line += "  Hole: " + team.TeeStartHole(round_);
      put(frame_.courseLine, line + carts, kLeft9);
    }
    // The lines take consecutive rows from the spot's own row: 39, 40 and 41 on the portrait
    // cards, 1, 2 and 3 on the landscape one.
    for (long line = 0; line < 3; ++line)
      put({frame_.cardText.row + line, frame_.cardText.col, frame_.cardText.lastCol},
          c.cardText[static_cast<std::size_t>(line)], kLeft9);
    if (frame_.cardTextBlankRow != 0) put({frame_.cardTextBlankRow, frame_.cardText.col}, "", kLeft9);
  }

  // teeBlockRows must have at least as many entries as cardShape's mostTeeBlocks, three for
  // portrait and one for landscape. The plan cuts its list to that number, and raising it without
  // adding rows to the frame would read past the end here.
  void writeTeeBlocks(const std::vector<int>& tees) {
    model::CourseClass& course = run_.context.course();
    for (std::size_t block = 0; block < tees.size(); ++block) {
      const int tee = tees[block];
      // The hole numbers are taken from the first block's tee and written once per card, so a card
      // without any tee block shows none.
      if (block == 0 && frame_.holeNumberRow) {
        for (int h = 1; h <= frame_.lastHole; ++h)
          put({2, holeColumn(frame_.kind, h)}, course.HoleNumber(tee, h), kCentre9);
        if (frame_.outCol != 0) put({2, frame_.outCol}, "Out", kCentre9);
        if (frame_.inCol != 0) put({2, frame_.inCol}, " In", kCentre9);
      }
      const auto& rows = frame_.teeBlockRows[block];
      const std::string name = course.TeeName(tee) + "  ";
      // The lambdas capture tee by reference, which holds because writeTeeRow calls them before it
      // returns.
      writeTeeRow(
          rows[0], name, [&](int h) { return course.HoleYard(tee, h); },
          std::array<int, 3>{course.YardOut(tee), course.YardIn(tee), course.YardTotal(tee)});
      writeTeeRow(
          rows[1], name, [&](int h) { return course.HolePar(tee, h); },
          std::array<int, 3>{course.ParOut(tee), course.ParIn(tee), course.ParTotal(tee)});
      // Hole handicaps rank the holes and have no meaningful sum, so this row goes without totals.
      writeTeeRow(
          rows[2], name, [&](int h) { return course.HoleHandicap(tee, h); }, std::nullopt);
    }
  }

  // A tee block's row: the tee name, the hole values and, when given, out, in and total.
  void writeTeeRow(long row, const std::string& teeName, const std::function<std::string(int)>& hole,
                   std::optional<std::array<int, 3>> totals) {
    put({row, frame_.teeNameCol, frame_.teeNameLastCol}, teeName, 1000 + s_);
    for (int h = 1; h <= frame_.lastHole; ++h) put({row, holeColumn(frame_.kind, h)}, hole(h), 2000 + s_);
    if (!totals) return;
    const auto& [out, in, total] = *totals;
    // The 9-hole frame has 0 for both columns, so only the total follows its hole values.
    if (frame_.outCol != 0) put({row, frame_.outCol}, std::to_string(out), 2000 + s_);
    if (frame_.inCol != 0) put({row, frame_.inCol}, std::to_string(in), 2000 + s_);
    put({row, frame_.totalCol}, std::to_string(total), 2000 + s_);
  }

  std::string handicapText(model::PlayerClass& player) {
    std::string handicap;
    switch (choices_.handicapKind) {
      case 0: handicap = player.TourHandicap(round_); break;
      case 1: handicap = player.TourHandicapWholeNumber(round_); break;
      case 2: handicap = player.TourQuota(run_.context.tournament().HandicapDecimalPlaces(), round_); break;
      // Kind 3 leaves the text empty. If the tee is asked for as well, Trim cuts the blank after
      // it and the cell shows the tee alone.
      default: break;
    }
    if (!choices_.teeBeforeHandicap) return handicap;
    return platform::Trim(player.TourCourseTeePlayedAbrv(round_) + " " + handicap);
  }

  // Works down from the planned row: ID or first name and the flight on that row, then name,
  // handicap and stroke marks nameRowOffset rows below. The portrait spacing of at least three
  // rows leaves room for both lines.
  void writePlayer(model::PlayerClass& player, long row) {
    const CardChoices& c = choices_;
    if (frame_.topLineCol != 0) {
      if (c.id)
        put({row, frame_.topLineCol}, "#" + player.IDNum(), s_);
      else if (frame_.firstNameOnTop)
        put({row, frame_.topLineCol}, caps(player.NameFirst()), s_);
    }
    if (c.playerFlight && frame_.flightCol != 0) put({row, frame_.flightCol}, player.TourFlight(round_), 2000 + s_);
    const long nameRow = row + frame_.nameRowOffset;
    // On the 18-hole card the ID takes the place of the first name, so the name line must then
    // carry NameLF instead of the last name alone.
    const bool lastNameOnly = frame_.firstNameOnTop && !c.id;
    put({nameRow, frame_.nameCol, frame_.nameLastCol}, caps(lastNameOnly ? player.NameLast() : player.NameLF()), s_);
    put({nameRow, frame_.handicapCol}, handicapText(player), 2000 + s_);
    if (!c.strokes) return;
    for (int h = 1; h <= frame_.lastHole; ++h)
      writeMark({nameRow, holeColumn(frame_.kind, h)}, player.TourHoleStrokes(h, round_));
  }

  void writeMark(Spot spot, int strokes) {
    if (noPictures_) {
      put(spot, strokeMarkText(strokes), 2000 + s_);
      return;
    }
    const long row = cardGridRow(frame_.kind, card_, spot.row);
    const int picture = strokePictureNumber(strokes);
    // No picture stands for zero, for strokes given back or for more than four, so these are
    // written as text: 5 gives "oooo", -1 gives "+" and 0 leaves only blanks.
    if (picture == 0) put(spot, strokeMarkText(strokes), 2000 + s_);
    // Has to follow put, which may set the horizontal alignment from its style. The mark ends up
    // centred at the bottom of its cell, in place of the vertical centring from setUpFrame.
    body_.applyStyle(GridRange::cell(spot.col, row), [&](platform::CellStyle& s) {
      s.hAlign = platform::HAlign::Centre;
      s.vAlign = platform::VAlign::Bottom;
      if (picture == 0) return;
      s.type = platform::CellType::Picture;
      s.picture = pictures_[static_cast<std::size_t>(picture - 1)];
    });
  }

  ReportRun& run_;
  GridModel& body_;
  const CardFrame& frame_;
  const CardShape& shape_;
  const CardChoices& choices_;
  int round_;
  int s_;
  bool noPictures_;
  std::string font_;
  std::array<std::string, 4> pictures_;
  std::map<std::int32_t, TextLook> looks_;
  long card_ = 0;
  long sizedRows_ = 0;
};

// The print setup of printed stock, turned for the landscape card.
void saveCardsPrintSetup(const std::filesystem::path& dataFolder, PrintStyle style, StockAlignment alignment) {
  saveStockPrintSetup(dataFolder, kLayout, kExtension, alignment);
  if (style == PrintStyle::Portrait) return;
  const std::filesystem::path file = reportSetupFile(dataFolder, kLayout, kExtension);
  ReportPrintSetup setup;
  loadReportSetup(file, setup);
  setup.style = style;
  saveReportSetup(file, setup);
}

// The players-per-card list: everybody, or 1 .. the tournament's players per team.
void fillPlayersPerCard(ReportRun& run) {
  const int perTeam = run.context.tournament().NumPlayersPerTeam();
  std::vector<std::string> entries{"Print ALL players per card"};
  for (int n = 1; n <= perTeam; ++n) entries.push_back("Print " + std::to_string(n) + " players per card");
  run.viewer.dialogs().SetListEntries("T0List(2)", entries);
}

bool buildScoreCards(ReportRun& run, CardKind kind, bool noPictures) {
  ReportViewerCore& viewer = run.viewer;
  const CardFrame& frame = frameOf(kind);
  ReportViewerFields& fields = viewer.fields();
  fields.reportTitle = frame.title;
  fields.layoutName = kLayout;
  fields.layoutExtension = kExtension;
  fields.includeAllTeams = true;
  viewer.dialogs().SetReportTabtoUse(kScoreCardPanel);
  fillPlayersPerCard(run);
  // Fields, panel and list entries are set before this call so that the setup can use them, and
  // the options are read only after it. On false the view is finished before ClearReport or any
  // saving is reached.
  if (!viewer.GetReportSetup(frame.title, "Team", true)) {
    viewer.FinishReportView(false);
    return false;
  }
  viewer.ClearReport();
  const OptionValues& options = viewer.dialogs().reportOptionValues();
  saveCardsPrintSetup(run.context.dataFolder(), frame.style,
                      StockAlignment{options.number("XScroll(0)"), options.number("YScroll(0)")});
  model::TournamentClass& tournament = run.context.tournament();
  const CardChoices choices(options, kind, tournament, tournament.ActiveRound());
  const int size = selectedListValue(options, "T0List(0)");
  CardWriter writer(run, frame, choices, size, noPictures);
  writer.setUpFrame();
  GridModel& sort = viewer.SortGrid();
  // The loop starts at row 2, so row 1 is not read as a team. Column 0 holds the team's record
  // number as text, and the order of the rows becomes the order of the cards.
  for (long row = 2; row <= sort.MaxRows(); ++row)
    writer.writeTeam(static_cast<long>(platform::Val(sort.Text(0, row))));
  viewer.FinishReportView(false);
  return true;
}

}  // namespace

bool BuildScoreCards18Hole(ReportRun& run, bool noPictures) {
  return buildScoreCards(run, CardKind::Hole18, noPictures);
}
bool BuildScoreCards9Hole(ReportRun& run, bool noPictures) { return buildScoreCards(run, CardKind::Hole9, noPictures); }
// The result is dropped here, so unlike with the two portrait builders a caller cannot tell
// whether cards were built.
void BuildScoreCardsLandscape(ReportRun& run, bool noPictures) {
  buildScoreCards(run, CardKind::Landscape, noPictures);
}

// A round type of 9 gives the 9-hole cards; any other value gives the 18-hole ones.
bool BuildScoreCardsByRoundType(ReportRun& run, bool noPictures) {
  return run.context.tournament().RoundType() == 9 ? BuildScoreCards9Hole(run, noPictures)
                                                   : BuildScoreCards18Hole(run, noPictures);
}

// "Score Cards" is 11 characters long and begins all three frame titles. A new frame's title must
// begin the same way to be recognised.
bool isScoreCardReport(std::string_view reportTitle) { return platform::Left(reportTitle, 11) == "Score Cards"; }

// False stands both for an answer other than Yes and for a setup that was not completed. The true
// passed on as noPictures makes writeMark print its marks as text instead of picture cells.
bool RebuildScoreCardsForExport(ReportRun& run) {
  const platform::MessageResult answer = platform::showMessage(
      kRebuildCardsQuestion, kRebuildCardsTitle, platform::MessageButtons::YesNo, platform::MessageIcon::Question);
  if (answer != platform::MessageResult::Yes) return false;
  return BuildScoreCardsByRoundType(run, true);
}

// Puts a shipped picture into the data folder when it is first needed. A file already there under
// that name is left as it is, whatever it contains.
std::filesystem::path strokePictureFile(const std::filesystem::path& dataFolder, int n) {
  const std::string name = "StrokeMark" + std::to_string(n) + ".png";
  const std::filesystem::path file = dataFolder / name;
  std::error_code error;
  // This form of exists reports errors through the code instead of throwing; on an error it
  // returns false and the picture is written.
  if (std::filesystem::exists(file, error)) return file;
  for (const ShippedFile& shipped : shippedPictureFiles())
    if (shipped.name == name) platform::writeFileAtomically(file, shipped.bytes);
  // The path is returned even when no shipped picture has this name, so the result does not prove
  // that the file exists.
  return file;
}

}  // namespace kr::reports
