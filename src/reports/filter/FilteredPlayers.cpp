/*
 * Walks a record file by number, copies what the filter reads of the current record into a
 * FilteredRecord and lets passesPlayerFilter decide. The model objects hold one current record, so
 * each fetch must come before the reads that depend on it, and both functions move the caller's
 * object to other records.
 */
#include "reports/filter/FilteredPlayers.h"

#include <algorithm>

#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"

namespace kr::reports {

std::string RosterEntry::text() const { return name + platform::Space(50) + platform::Format(number, "000"); }

std::vector<RosterEntry> rosterEntries(model::ProgramClass& program) {
  std::vector<RosterEntry> entries{{kAllRostersEntry, 0}};
  for (long n = 1; n <= program.RosterListFileLength(); ++n) {
    program.GetRosterRecord(n);
    if (program.IsRosterActive()) entries.push_back({program.ClubName(), static_cast<int>(n)});
  }
  // The padded number in the text puts rosters of the same name in number order: 7 reads "007" and
  // comes before "012".
  std::stable_sort(entries.begin(), entries.end(), [](const RosterEntry& a, const RosterEntry& b) {
    return platform::StrCompText(a.text(), b.text()) < 0;
  });
  return entries;
}

std::vector<long> filteredPlayers(const PlayerFilter& filter, model::PlayerClass& player, int activeRound) {
  std::vector<long> passing;
  const bool tournament = !filter.rosterMode;
  const long length = tournament ? player.TourFileLength() : player.RosterFileLength();
  for (long n = 1; n <= length; ++n) {
    if (!player.GetRecord(n, tournament)) continue;
    FilteredRecord record;
    record.exists = tournament ? player.TourPlayerExists() : player.PlayerExists();
    if (!record.exists) continue;
    if (tournament) {
      record.flight = player.TourFlight();
      record.reportFlags = player.TourReportFlags();
      // Unless playedRound is set the total stays 0, and the filter then does not look at it.
      if (filter.playedRound) record.grossTotal = player.TourScoreGrossValue(21, activeRound);
    } else {
      for (int i = 1; i <= 3; ++i) record.rosters[static_cast<std::size_t>(i - 1)] = player.Rosters(i);
      record.printPlayer = player.PrintPlayer();
    }
    record.sex = player.Sex();
    if (passesPlayerFilter(filter, record)) passing.push_back(n);
  }
  return passing;
}

}  // namespace kr::reports
