/*
 * Holds the filter choices as plain values and turns them into a list of player record numbers on
 * request. The numbered setters change filter_, while GetFilteredPlayers fills passing_, which the
 * count and the lookup read. A changed setting therefore has no effect on the list until
 * GetFilteredPlayers runs again.
 */
#include "reports/standard/viewer/RecordPlayerFilter.h"

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "reports/filter/FilteredPlayers.h"

namespace kr::reports {

void RecordPlayerFilter::SetUpForm(const std::string& reportType) { filter_.rosterMode = reportType == "Players"; }

std::int16_t RecordPlayerFilter::SetupFilter(int i) const {
  switch (i) {
    case 1: return static_cast<std::int16_t>(filter_.sex);
    case 4: return filter_.playedRound ? 1 : 0;
    case 5: return static_cast<std::int16_t>(filter_.rosterNumber);
    case 6: return filter_.markedToPrint ? 1 : 0;
    default: return 0;
  }
}

void RecordPlayerFilter::SetSetupFilter(int i, std::int16_t value) {
  switch (i) {
    case 1:
      // A value outside the range leaves the earlier choice in place.
      if (value >= PlayerFilter::Both && value <= PlayerFilter::LadiesOnly) filter_.sex = value;
      break;
    case 4: filter_.playedRound = value != 0; break;
    case 5: {
      // Starts from all rosters, so a number that matches no entry falls back to that choice and
      // number and name stay in step.
      filter_.rosterNumber = 0;
      filter_.rosterName = kAllRostersEntry;
      for (const RosterEntry& entry : rosterEntries(context_.program())) {
        if (entry.number == value) {
          filter_.rosterNumber = entry.number;
          filter_.rosterName = entry.name;
        }
      }
      break;
    }
    case 6: filter_.markedToPrint = value != 0; break;
    default: break;
  }
}

std::string RecordPlayerFilter::SetupFilterStr(int i) const {
  if (i == 2) return filter_.flights;
  if (i == 3) return filter_.reportFlags;
  return {};
}

void RecordPlayerFilter::SetSetupFilterStr(int i, const std::string& value) {
  // Empty text means all flights, not none.
  if (i == 2) filter_.flights = value.empty() ? std::string(kAllFlights) : value;
  if (i == 3) filter_.reportFlags = withoutBlanks(value);
}

bool RecordPlayerFilter::GetFilteredPlayers() {
  // The new result replaces the old list even when nobody passes; the user is then told and the
  // caller gets false.
  passing_ = filteredPlayers(filter_, context_.player(), context_.tournament().ActiveRound());
  if (!passing_.empty()) return true;
  platform::showMessage(kNoPlayersFound, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
  return false;
}

long RecordPlayerFilter::IncludePlayerRecordNumber(long i) const {
  // Positions count from 1, so 1 reads element 0; a position outside the list gives 0.
  return i >= 1 && i <= IncludeTotalNumberOfPlayers() ? passing_[static_cast<std::size_t>(i - 1)] : 0;
}

std::string RecordPlayerFilter::rosterChoice() const { return filter_.rosterName; }

}  // namespace kr::reports
