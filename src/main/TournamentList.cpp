/*
 * Builds the tournament list from the control files on disk and creates, clones, activates and
 * deletes tournaments through the model objects. The functions share the tournament, player and
 * team objects of the DataContext, so the files left open and the record left in memory carry over
 * from one call to the next. Rows come from tournamentListRows; createTournament relies on them to
 * find a free number, so they should be current when it is called. Cloning and activating go
 * through closeTournamentFiles, so neither leaves the previous tournament's files open.
 */
#include "main/TournamentList.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "main/TournamentListRules.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "model/records/TournamentRecord.h"
#include "model/MatchFiles.h"

namespace kr::main {
namespace {

// Case is ignored, so "x0012.k9c" passes. Six characters are the X, at least one more and the four
// of the extension. What stands between is not checked here; a name without digits there gets
// number 0, which deleteTournament refuses.
bool isControlFileName(const std::string& name) {
  if (name.size() < 6 || std::toupper(static_cast<unsigned char>(name.front())) != 'X') return false;
  std::string extension = name.substr(name.size() - 4);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == ".K9C";
}

}  // namespace

std::vector<TournamentRow> tournamentListRows(model::DataContext& context) {
  std::vector<TournamentRow> rows;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an end iterator and so an empty list
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(context.dataFolder(), error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && isControlFileName(name))
      rows.push_back({name, tournamentNumberFromFileName(name), 0, {}, {}});
  }
  // Directory order is unspecified. Sorting by name first gives tournaments with the same first
  // date a fixed order, which the stable sort below keeps.
  std::sort(rows.begin(), rows.end(),
            [](const TournamentRow& a, const TournamentRow& b) { return a.fileName < b.fileName; });
  model::TournamentClass& tournament = context.tournament();
  for (TournamentRow& row : rows) {
    // One shared tournament object is loaded for each row in turn, so its values must be copied
    // into the row before the next file is opened. The loop runs in file-name order: the record
    // left in memory belongs to the last name, which need not be the last row returned.
    tournament.OpenTournamentControlFile(row.number);
    tournament.GetRecord();
    // The record counts rounds from 0, DateofRound from 1; both lines read round 1.
    row.firstRound = tournament.record().date(model::records::TournamentRecord::DateofRound, 0);
    row.firstRoundText = tournament.DateofRound(1);
    row.name = tournament.Name();
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TournamentRow& a, const TournamentRow& b) { return a.firstRound > b.firstRound; });
  return rows;
}

std::vector<std::string> fileNamesOf(const std::vector<TournamentRow>& rows) {
  std::vector<std::string> names;
  for (const TournamentRow& row : rows) names.push_back(row.fileName);
  return names;
}

std::optional<long> createTournament(model::DataContext& context, const std::vector<TournamentRow>& rows,
                                     const std::string& name, platform::Date first) {
  // The number is settled before the shared tournament object is touched, so running out of
  // numbers leaves it as it was.
  const std::optional<long> number = newTournamentNumber(fileNamesOf(rows));
  if (!number) return std::nullopt;
  model::TournamentClass& tournament = context.tournament();
  tournament.CreateBlankTournament(*number);
  tournament.SetName(name);
  const auto dates = roundDatesFrom(first);
  for (int r = 1; r <= 7; ++r) tournament.SetDateofRound(r, dates[static_cast<std::size_t>(r - 1)]);
  tournament.SaveRecord();
  return number;
}

bool cloneTournament(model::DataContext& context, long source, long clone, const std::string& name) {
  closeTournamentFiles(context);
  // A tournament never opened has no player file yet: an empty one is copied instead.
  std::error_code error;
  // The test is on the source's control file: without one, its player file is not opened, and
  // CloneTournament alone decides the result.
  if (std::filesystem::exists(context.dataFolder() / tournamentFileName(source), error)) {
    context.player().TourOpenTournamentFile(source);
    context.player().TourCloseTournamentFile();
  }
  model::TournamentClass& tournament = context.tournament();
  if (!tournament.CloneTournament(source, clone)) return false;
  // The clone is reopened so that the new name goes into its own control record and not into the
  // source's.
  tournament.OpenTournamentControlFile(clone);
  tournament.GetRecord();
  tournament.SetName(name);
  tournament.SaveRecord();
  tournament.CloseTournamentControlFile();
  return true;
}

void closeTournamentFiles(model::DataContext& context) {
  context.tournament().CloseTournamentControlFile();
  context.player().TourCloseTournamentFile();
  // The two team objects are closed separately, as each is opened on its own.
  context.team().CloseTeamFile();
  context.team2().CloseTeamFile();
}

void makeTournamentActive(model::DataContext& context, long number) {
  context.program().SetActiveTournament(number);
  context.program().SaveMasterRecord();
  closeTournamentFiles(context);
}

bool tournamentListed(const std::vector<TournamentRow>& rows, long number) {
  return std::any_of(rows.begin(), rows.end(), [number](const TournamentRow& row) { return row.number == number; });
}

std::vector<long> tournamentNumbersOf(const std::vector<TournamentRow>& rows) {
  std::vector<long> numbers;
  for (const TournamentRow& row : rows) numbers.push_back(row.number);
  return numbers;
}

bool deleteTournament(model::DataContext& context, long number) {
  if (number <= 0) return false;
  context.tournament().DeleteTournamentControlFile(number);
  context.player().TourDeleteTournamentFile(number);
  context.team().DeleteTeamFile(number);
  context.team2().DeleteTeamFile(number);
  model::deleteMatchFiles(context.dataFolder(), number);
  return true;
}

}  // namespace kr::main
