#include "main/SortWhatOutcome.h"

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

}  // namespace kr::main
