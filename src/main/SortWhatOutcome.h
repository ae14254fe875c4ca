#pragma once
// What "Sort what?" reports after the grid sort: the text of its Action and which stored sort
// keys take the keys chosen. A cancelled sort reports nothing and stores no keys.
#include <string>
#include <string_view>

namespace kr::main {

enum class SortChoice { Teams = 0, PlayersOnTeams = 1, PlayersOnly = 2 };

struct SortWhatOutcome {
  std::string action;           // "OKT", "OKPT", "OKP" or empty
  bool storeTeamKeys = false;   // TeamSheetColumnSorted and ...How
  bool storeSheetKeys = false;  // SheetColumnSorted and ...How
};

SortWhatOutcome sortWhatOutcome(SortChoice choice, std::string_view sortAction);

}  // namespace kr::main
