/*
 * Carries chosen player and team items from one tournament round to the next and keeps the user's
 * choice of items in a small text file. The tick array ties the parts together: a position means
 * the same item in the file, in the Item list and in the copy. The functions that walk the records
 * load each one into the shared player or team object, so a caller cannot count on the record it
 * had loaded before.
 */
#include "main/RoundCopy.h"

#include <fstream>
#include <string>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"

namespace kr::main {

namespace {

// The order is that of kRoundCopyItems and of the lines in the file; moving one entry alone would
// make stored ticks apply to another item.
enum Item {
  kTeamOn,
  kIndexHandicap,
  kPlayerFlight,
  kTeeGroup,
  kGroupText,
  kCart,
  kReportFlags,
  kPreferredTime,
  kTeamFlight
};

}  // namespace

RoundCopyTicks readRoundCopyTicks(const std::filesystem::path& file) {
  RoundCopyTicks ticks;
  ticks.fill(true);
  std::ifstream in(file, std::ios::binary);
  std::string line;
  for (bool& tick : ticks) {
    if (!std::getline(in, line)) break;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // Only a quoted 0 clears a tick; an empty line uses up its position and leaves that item
    // ticked.
    if (line == "\"0\"") tick = false;
  }
  return ticks;
}

bool writeRoundCopyTicks(const std::filesystem::path& file, const RoundCopyTicks& ticks) {
  std::string text;
  for (bool tick : ticks) text += tick ? "\"1\"\r\n" : "\"0\"\r\n";
  return platform::writeFileAtomically(file, text);
}

bool roundHoldsScores(model::DataContext& data, int round) {
  constexpr int kTypedTotal = 21;
  model::PlayerClass& player = data.player();
  const long records = player.TourFileLength();
  for (long record = 1; record <= records; ++record) {
    player.GetRecord(record, true);
    // Records without a roster pointer are passed over, so scores left in them do not count.
    if (player.TourRosterRecordPointer() <= 0) continue;
    // Hole scores, or the typed total when the tournament takes totals.
    for (int hole = 1; hole <= 18; ++hole)
      if (player.TourScoreGrossValue(hole, round) != 0) return true;
    if (player.TourScoreGrossValue(kTypedTotal, round) != 0) return true;
  }
  return false;
}

void copyRoundItems(model::DataContext& data, const RoundCopyTicks& ticks) {
  model::PlayerClass& player = data.player();
  const int to = data.tournament().ActiveRound();
  const int from = to - 1;
  // With round 1 active there is no earlier round, so nothing is read or saved.
  if (from < 1) return;
  const long records = player.TourFileLength();
  for (long record = 1; record <= records; ++record) {
    player.GetRecord(record, true);
    if (ticks[kTeamOn]) {
      player.SetTourTeamOn(player.TourTeamOn(from), to);
      // The flag is read as a number but set as text, hence the translation to Y or N.
      player.SetTourLockFlag(player.TourLockFlag(from) != 0 ? "Y" : "N", to);
      player.SetTourTeamPositionIn(player.TourTeamPositionIn(from), to);
    }
    if (ticks[kIndexHandicap]) {
      player.SetTourIndex(platform::Val(player.TourIndexValue(from)), to);
      player.SetTourGrossHandicap(platform::Val(player.TourGrossHandicapValue(2, from)), to);
    }
    if (ticks[kPlayerFlight]) player.SetTourFlight(player.TourFlight(from), to);
    if (ticks[kTeeGroup]) player.SetTourGroupTee(player.TourGroupTee(from), to);
    if (ticks[kGroupText]) player.SetTourGroupText(player.TourGroupText(from), to);
    if (ticks[kCart]) player.SetTourCart(player.TourCart(from), to);
    if (ticks[kReportFlags]) player.SetTourReportFlags(player.TourReportFlags(from), to);
    if (ticks[kPreferredTime]) player.SetTourPreferredTime(player.TourPreferredTime(from), to);
    player.SaveRecord(record, true);
  }
  model::TeamClass& team = data.team();
  const int teams = data.tournament().NumTeams();
  for (int t = 1; t <= teams; ++t) {
    team.GetRecord(t);
    if (ticks[kTeamFlight]) team.SetFlight(team.Flight(from), to);
    team.SaveRecord(t);
  }
}

}  // namespace kr::main
