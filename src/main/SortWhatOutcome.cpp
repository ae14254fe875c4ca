/*
 * Turns the choice of what to sort into an action text plus two flags, then stores the sort keys
 * where those flags point. An empty action means the sort was cancelled and ends the store before
 * the record is touched.
 */
#include "main/SortWhatOutcome.h"

#include "model/TournamentClass.h"

namespace kr::main {

SortWhatOutcome sortWhatOutcome(SortChoice choice, std::string_view sortAction) {
  if (sortAction != "OK") return {};
  switch (choice) {
    case SortChoice::Teams: return {"OKT", true, false};
    case SortChoice::PlayersOnTeams: return {"OKPT", false, true};
    case SortChoice::PlayersOnly: return {"OKP", false, true};
  }
  return {};
}

void storeSortKeys(model::TournamentClass& tournament, const SortWhatOutcome& outcome, const SortKeys& keys) {
  if (outcome.action.empty()) return;
  // The setters count the keys from 1, the array from 0.
  for (int i = 1; i <= static_cast<int>(keys.size()); ++i) {
    const SortKey& key = keys[static_cast<std::size_t>(i - 1)];
    if (outcome.storeTeamKeys) {
      tournament.SetTeamSheetColumnSorted(i, key.column);
      tournament.SetTeamSheetColumnSortedHow(i, key.ascending);
    }
    if (outcome.storeSheetKeys) {
      tournament.SetSheetColumnSorted(i, key.column);
      tournament.SetSheetColumnSortedHow(i, key.ascending);
    }
  }
  tournament.SaveRecord();
}

}  // namespace kr::main
