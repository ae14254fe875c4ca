/*
 * Makes a small set of league and handicap files once, holds them in memory and runs the transfers
 * over a fresh copy in which one file is the fuzzer's. Both run functions first call layDown,
 * which empties the folder, writes the set and puts the input over the chosen file. The transfers
 * then follow one another in that same folder, so a later one meets what an earlier one wrote.
 * Each gets a program object of its own, made from start-up values for the folder.
 */
#include "TransferFolder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "FuzzInput.h"
#include "LeagueFixture.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "transfer/AVtoKRTransfer.h"
#include "transfer/AVtoPNTransfer.h"
#include "transfer/LeagueFiles.h"
#include "transfer/PNtoAVTransfer.h"
#include "transfer/PNtoKRTransfer.h"

namespace kr::fuzz {

namespace fs = std::filesystem;
using namespace transfer::testing;

// The order counts: the first input byte modulo 5 is the index, so byte 7 picks 0012.PS8. Moving
// or adding names changes what stored inputs stand for.
const std::vector<std::string> TransferFolder::kLeagueFiles{"pndata/00121.PL8", "pndata/00121.PP8", "pndata/0012.PS8",
                                                            "pndata/00121.PT8", "pndata/00121.PE8"};
// Here the index is the first byte modulo 3, so byte 7 picks CLUB.avg.
const std::vector<std::string> TransferFolder::kHandicapFiles{"avdata/CLUB.av5", "avdata/CLUB.avg", "avdata/CLUB.avs"};

namespace {

// The name takes 15 characters and the blanks 60, so the division number starts at character 76.
// It must be the number in the league file names above.
const std::string kLeagueEntry = "DIV1 Monday Men" + std::string(60, ' ') + "00121";
const std::string kTournamentRoster = "Members" + std::string(25, ' ') + "003";

// Division 00121 at event 2 of three, one team of two players, two substitutes; the handicap
// roster holds the players and a golfer of its own.
void buildFolder(ProgramFolder& folder) {
  // The counts here must fit the files below: two substitute records, one team of two, and three
  // events.
  writeFile(folder.pndata() / "00121.PL8",
            leagueHeader({.lastSubstitute = 2, .teams = 1, .perTeam = 2, .events = 3, .current = 2}).bytes);
  std::vector<RawRecord> players{leaguePlayer({.id = 1, .first = "Ann", .last = "Alder", .sex = 1}),
                                 leaguePlayer({.id = 2, .first = "Bob", .last = "Birch"})};
  for (RawRecord& player : players) {
    eventPlay(player, 1, 1, 41);
    eventPlay(player, 2, 1, 39);
  }
  writeFile(folder.pndata() / "00121.PP8", joined(players));
  // The substitutes' file has the division number without its last digit. Its second record is
  // given no id, so that case is in the set too.
  writeFile(folder.pndata() / "0012.PS8", joined({leaguePlayer({.id = 3, .first = "Cy", .last = "Cedar"}),
                                                  leaguePlayer({.first = "No", .last = "Id"})}));
  writeFile(folder.pndata() / "00121.PT8", leagueTeam(1, 1, 1, 2).bytes);
  writeFile(folder.pndata() / "00121.PE8", joined({leagueEvent(46146), leagueEvent(46153), leagueEvent(46160)}));
  // Ids 1 and 2 are the league's players, while 7 is found only here and the substitute's 3 only
  // in the league. The transfers thus meet golfers on both sides and on one side alone.
  folder.roster({{.id = 1, .first = "Ann", .last = "Alder", .handicap = 12.5F, .sex = 1},
                 {.id = 2, .first = "Bob", .last = "Birch", .handicap = 8},
                 {.id = 7, .first = "Dee", .last = "Dogwood", .handicap = 20}});
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TransferFolder::TransferFolder() {
  ProgramFolder folder;
  buildFolder(folder);
  // The files lie in sub-folders, so the walk is recursive and the key is the path below the root.
  // generic_string writes it with forward slashes, as the two name lists do.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.folder.path()))
    if (entry.is_regular_file())
      files_[entry.path().lexically_relative(folder.folder.path()).generic_string()] = readBytes(entry.path());
  root_ = fs::temp_directory_path() / ("kr-fuzz-transfer-" + std::to_string(::getpid()));
}

TransferFolder::~TransferFolder() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void TransferFolder::layDown(const std::vector<std::string>& files, const std::uint8_t* data, std::size_t size) {
  emptyFolder(root_);
  // Opening a file for writing does not create its folder, so all three are made first, even one
  // for which the set holds no file.
  for (const char* sub : {"krdata", "avdata", "pndata"}) fs::create_directories(root_ / sub);
  for (const auto& [name, bytes] : files_) writeBytes(root_ / name, bytes);
  // An empty input gives choice 0 with no content, which leaves the first file of the list empty.
  const ChosenInput input = chooseInput(data, size, files.size());
  writeBytes(root_ / files[input.choice], input.content);
}

void TransferFolder::runLeague(const std::uint8_t* data, std::size_t size) {
  layDown(kLeagueFiles, data, size);
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  (void)transfer::leagueListEntries(root_ / "pndata");
  {
    // The braces end this program before the next transfer makes its own, so the two never have
    // the folder's files open together.
    transfer::TransferProgram program(transfer::startUpValues(root_, "PN", "mm/dd/yy"));
    (void)transfer::PNtoKRTransfer(program).run({kLeagueEntry, kTournamentRoster, false, true});
  }
  {
    transfer::TransferProgram program(transfer::startUpValues(root_, "PN", "mm/dd/yy"));
    transfer::PNtoAVTransfer toHandicap(program);
    // The event to transfer comes from the files just opened. A damaged file may give no events,
    // and front() on an empty list is undefined, so an empty text is passed then.
    const std::vector<std::string> events = toHandicap.OpenLeagueFiles(kLeagueEntry);
    (void)toHandicap.run({kLeagueEntry, "CLUB", events.empty() ? std::string() : events.front()});
  }
  transfer::TransferProgram program(transfer::startUpValues(root_, "PN", "mm/dd/yy"));
  (void)transfer::AVtoPNTransfer(program).run({"CLUB", kLeagueEntry, false, "80"});
}

void TransferFolder::runHandicap(const std::uint8_t* data, std::size_t size) {
  layDown(kHandicapFiles, data, size);
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  {
    transfer::TransferProgram program(transfer::startUpValues(root_, "AV", "mm/dd/yy"));
    transfer::AVtoKRChoices choices{"CLUB", kTournamentRoster};
    // Every item is switched on, so that one run goes through the copying of all of them.
    choices.copyItem.fill(true);
    (void)transfer::AVtoKRTransfer(program).run(choices);
  }
  // The handicap files also feed the transfer to the league, this time started with "AV" where
  // runLeague uses "PN".
  transfer::TransferProgram program(transfer::startUpValues(root_, "AV", "mm/dd/yy"));
  (void)transfer::AVtoPNTransfer(program).run({"CLUB", kLeagueEntry, false, "80"});
}

}  // namespace kr::fuzz
