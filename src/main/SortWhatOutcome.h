#pragma once
// What "Sort what?" reports after the grid sort: the text of its Action and which stored sort
// keys take the keys chosen. A cancelled sort reports nothing and stores no keys.
#include <array>
#include <string>
#include <string_view>

#include "model/GridSort.h"

namespace kr::model {
class TournamentClass;
}

namespace kr::main {

enum class SortChoice { Teams = 0, PlayersOnTeams = 1, PlayersOnly = 2 };

struct SortWhatOutcome {
  std::string action;           // "OKT", "OKPT", "OKP" or empty
  bool storeTeamKeys = false;   // TeamSheetColumnSorted and ...How
  bool storeSheetKeys = false;  // SheetColumnSorted and ...How
};

SortWhatOutcome sortWhatOutcome(SortChoice choice, std::string_view sortAction);

// The three keys the grid sort ended with.
struct SortKey {
  int column = 0;
  bool ascending = true;
};
using SortKeys = std::array<SortKey, model::GridSort::kKeys>;
// Stores the keys where the outcome says and saves the tournament record, unless the sort was
// cancelled.
void storeSortKeys(model::TournamentClass& tournament, const SortWhatOutcome& outcome, const SortKeys& keys);

}  // namespace kr::main
