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

// A copy of tournament `source` (control, player and team files) as tournament `clone`,
// named `name`; false when a copy failed (the copies made are left).
bool cloneTournament(model::DataContext& context, long source, long clone, const std::string& name);

// Closes the open tournament's control, player and team files.
void closeTournamentFiles(model::DataContext& context);

// The tournament becomes the active one in the master record, which is written; its files
// are closed for the main window to open them anew.
void makeTournamentActive(model::DataContext& context, long number);

// Whether a row lists the tournament.
bool tournamentListed(const std::vector<TournamentRow>& rows, long number);

// The tournament numbers of the rows, in list order.
std::vector<long> tournamentNumbersOf(const std::vector<TournamentRow>& rows);

// Removes the tournament's control, player, team and match files; a number of 0 or less is
// refused (false), so neither "X0000" files nor the template are ever deleted.
bool deleteTournament(model::DataContext& context, long number);

}  // namespace kr::main
