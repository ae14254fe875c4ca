#pragma once
// The tournaments of the data folder as the "Tournaments" window lists and changes them:
// one row per control file "X<nnnn>.K9C", the latest first round first; new tournaments
// and deleting one with its files.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/BasicDate.h"

namespace kr::model {
class DataContext;
}

namespace kr::main {

struct TournamentRow {
  std::string fileName;  // as listed
  long number = 0;       // the whole number after "X"
  platform::Date firstRound = 0;
  std::string firstRoundText;
  std::string name;
};

// The rows sorted by the date of round 1, latest first. The control file of the last one
// listed stays open with its record in memory.
std::vector<TournamentRow> tournamentListRows(model::DataContext& context);

std::vector<std::string> fileNamesOf(const std::vector<TournamentRow>& rows);

// A new tournament from the template (or the defaults), its rounds dated day by day from
// `first`; none when no number is left.
std::optional<long> createTournament(model::DataContext& context, const std::vector<TournamentRow>& rows,
                                     const std::string& name, platform::Date first);

// Removes the tournament's control, player, team and match files; a number of 0 or less is
// refused (false), so neither "X0000" files nor the template are ever deleted.
bool deleteTournament(model::DataContext& context, long number);

}  // namespace kr::main
