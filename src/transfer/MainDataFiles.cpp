/*
 * Turns the list of data files that could not be opened for writing into one notice, and opens a
 * tournament's three files. Call openTournamentFiles() before asking for the notice, as the notice
 * reports what the data objects noted while opening.
 */
#include "transfer/MainDataFiles.h"

#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"

namespace kr::transfer {

std::string mainFilesNotice(const std::vector<model::DataContext::FileProblem>& problems, std::string_view notDone) {
  // The empty text is the signal to go on, so callers test the result instead of the list.
  if (problems.empty()) return {};
  std::string notice = "Kestrun's data files cannot be opened for writing, so " + std::string(notDone) + ":\r\n";
  for (const model::DataContext::FileProblem& p : problems) notice += "\r\n" + p.file.string() + " (" + p.reason + ")";
  notice += "\r\n\r\nMake the data folder and its files writable for your account and transfer again.";
  return notice;
}

std::string mainFilesNotice(const model::DataContext& data, std::string_view notDone) {
  return mainFilesNotice(data.unwritableFiles(), notDone);
}

void openTournamentFiles(model::DataContext& data, long tournament) {
  data.tournament().OpenTournamentControlFile(tournament);
  data.player().TourOpenTournamentFile(tournament);
  data.team().OpenTeamFile(tournament);
}

}  // namespace kr::transfer
