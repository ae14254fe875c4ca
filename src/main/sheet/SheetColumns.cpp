/*
 * Reads meaning out of the text keys of the sheet view's columns. Scanning the view gives the
 * column numbers the sheet must reach directly, and two tests on a key decide whether a column is
 * hidden or left to team rows. For a team header cell, the key is split into a name and a round,
 * the name is looked up in a table of reader functions, and the reader asks the loaded team for
 * its text.
 */
#include "main/sheet/SheetColumns.h"

#include <functional>
#include <map>

#include "main/RosterGrid.h"
#include "model/TeamClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/GridClass.h"

namespace kr::main {

namespace {

std::string upper(std::string_view text) { return platform::UCase(text); }

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && upper(text.substr(0, prefix.size())) == upper(prefix);
}

using TeamReader = std::function<std::string(model::TeamClass&, int round)>;

// The table is built on the first call and kept for later ones. Its readers hold copies of number,
// of the getter and of the hole argument, because those locals are gone when a reader runs. Names
// are stored in capitals and without a round digit, so a lookup must bring its key into that form
// first.
const std::map<std::string, TeamReader>& teamReaders() {
  using model::TeamClass;
  const auto number = [](auto value) { return platform::CStr(static_cast<double>(value)); };
  // One getter serves three columns through its first argument: 19 for the front key, 20 for the
  // back key and 21 for the total.
  const auto score = [number](long (TeamClass::*read)(int, model::OptionalRound), int hole) {
    return [=](TeamClass& t, int r) { return number((t.*read)(hole, r)); };
  };
  const auto net = [number](int hole) { return [=](TeamClass& t, int r) { return number(t.ScoreNet(hole, r)); }; };
  static const std::map<std::string, TeamReader> readers = {
      {"TFLIGHT", [](TeamClass& t, int r) { return t.Flight(r); }},
      {"TCOURSE", [](TeamClass& t, int r) { return t.CourseNamePlayed(r); }},
      {"TQUOTARESULTSFRONT", [](TeamClass& t, int r) { return t.QuotaResults(1, r); }},
      {"TQUOTARESULTSBACK", [](TeamClass& t, int r) { return t.QuotaResults(2, r); }},
      {"TQUOTARESULTS", [](TeamClass& t, int r) { return t.QuotaResults(3, r); }},
      {"TPOINTSFRONT", score(&TeamClass::PointsGross, 19)},
      {"TPOINTSBACK", score(&TeamClass::PointsGross, 20)},
      {"TPOINTSTOTAL", score(&TeamClass::PointsGross, 21)},
      {"TPOINTSFRONTNET", score(&TeamClass::PointsNet, 19)},
      {"TPOINTSBACKNET", score(&TeamClass::PointsNet, 20)},
      {"TPOINTSTOTALNET", score(&TeamClass::PointsNet, 21)},
      {"TQUOTA", [](TeamClass& t, int r) { return t.Quota(r); }},
      {"TTEETIME", [](TeamClass& t, int r) { return t.TeeTimeHHMMAMPM(r); }},
      {"TSTARTHOLE", [](TeamClass& t, int r) { return t.TeeStartHole(r); }},
      {"TTOURHANDICAP", [](TeamClass& t, int r) { return t.Handicap(r); }},
      {"TGROSSFRONTTOTAL", score(&TeamClass::ScoreGross, 19)},
      {"TGROSSBACKTOTAL", score(&TeamClass::ScoreGross, 20)},
      {"TGROSSTOTAL", score(&TeamClass::ScoreGross, 21)},
      {"XTOTALGROSS", [](TeamClass& t, int) { return t.TotalGross(); }},
      {"TNETFRONTTOTAL", net(19)},
      {"TNETBACKTOTAL", net(20)},
      {"TNETTOTAL", net(21)},
      {"XTOTALNET", [](TeamClass& t, int) { return t.TotalNet(); }},
      {"TPUTTS", [number](TeamClass& t, int r) { return number(t.Putts(r)); }},
      {"TGREENS", [number](TeamClass& t, int r) { return number(t.Greens(r)); }},
      {"TFAIRWAYS", [number](TeamClass& t, int r) { return number(t.Fairways(r)); }},
      {"TEARNINGS", [](TeamClass& t, int r) { return t.Earnings(r).toText(); }},
  };
  return readers;
}

}  // namespace

SheetColumns findSheetColumns(const reports::GridClass& view, int lastColumn) {
  SheetColumns columns;
  for (int col = kFirstViewColumn; col <= lastColumn; ++col) {
    const std::string key = view.ColumnOrder(col);
    const std::string first8 = key.substr(0, 8);
    // The comparison is exact and case-sensitive. "Lastname" may be followed by more characters,
    // but the six-letter names match only as whole keys, since "LFName2" is still "LFName2" after
    // the cut. When several columns match, the last one wins.
    if (first8 == "LFName" || first8 == "FLName" || first8 == "Lastname") columns.name = col;
    if (key == "IDNum") columns.id = col;
    if (first8 == "TLockFla") columns.lock = col;
  }
  return columns;
}

bool isLaterRoundColumn(std::string_view key, int activeRound) {
  // Only the last character counts as the round: "TQuota3" is later when round 2 is active, but
  // not when round 3 is. A last character that is no digit gives 0 and is not later than any round
  // from 0 up.
  return !key.empty() && key.front() == 'T' && platform::Val(key.substr(key.size() - 1)) > activeRound;
}

bool isTeamRowOnlyColumn(std::string_view key) {
  return startsWith(key, "TCourse") || startsWith(key, "TTeeTim") || startsWith(key, "TStartH");
}

// "TQuota2" becomes "TQuota" with round 2, and "TQuota0" becomes "TQuota" with the active round.
// Keys without a leading T, such as "XTotalNet", stay whole and take the active round.
TeamColumnKey teamColumnKey(std::string_view key, int activeRound) {
  if (key.empty() || key.front() != 'T') return {std::string(key), activeRound};
  const int round = static_cast<int>(platform::Val(key.substr(key.size() - 1)));
  return {std::string(key.substr(0, key.size() - 1)), round == 0 ? activeRound : round};
}

std::string teamColumnValue(model::TeamClass& team, std::string_view key, int activeRound) {
  const TeamColumnKey column = teamColumnKey(key, activeRound);
  const auto found = teamReaders().find(upper(column.key));
  return found == teamReaders().end() ? std::string() : found->second(team, column.round);
}

}  // namespace kr::main
