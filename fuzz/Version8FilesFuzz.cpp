// The fuzzer's bytes as one file of a version-8 data folder (the first byte picks which), which
// the converter then converts; the converted roster and tournament are read back.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>

#include "FuzzInput.h"
#include "converter/Convert80to90Format.h"
#include "converter/Version8Fixtures.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace {

using namespace kr::converter::testing;

// Building the string from an iterator pair keeps zero bytes inside the records, which a string
// made from a plain character pointer would end at.
std::string textOf(const std::vector<RawRecord>& records) {
  const std::vector<std::uint8_t> bytes = joined(records);
  return {bytes.begin(), bytes.end()};
}

// Two golfers, five rosters, the set-up record and tournament 1 with two players and a team.
const std::map<std::string, std::string>& oldFolder() {
  // Built on the first call and shared by later runs. Callers get a reference to this one map, so
  // an iterator from one call can be compared or advanced against another call's result.
  static const std::map<std::string, std::string> files{
      {"krgolfer.dat", textOf({oldGolfer({}), oldGolfer({.last = "Jones", .codes = "AB ", .id = 101, .sex = 1})})},
      {"KRROSTER.DAT", textOf({oldRoster("All"), oldRoster("Men's Club"), oldRoster("Unused"), oldRoster("Juniors"),
                               oldRoster("Ladies")})},
      {"KRSETUP.DAT", textOf({oldSetup()})},
      {"X0001.KRC", textOf({oldControl({.players = 2})})},
      {"X0001.KRG", textOf({oldPlayer({}), oldPlayer({.golfer = 2, .team = 1})})},
      {"X0001.KRT", textOf({oldTeam(8.5F, 1, 'A', "C1")})},
  };
  return files;
}

// Opens the folder through a new DataContext, so what is read comes from the files the conversion
// left there and not from the converter's own objects. Record numbers start at 1, and each list is
// opened before its length is asked for.
void readConverted(const std::filesystem::path& folder) {
  kr::model::DataContext data(folder);
  kr::model::ProgramClass& program = data.program();
  program.OpenRosterListFile();
  for (long r = 1; r <= program.RosterListFileLength(); ++r) program.GetRosterRecord(r);
  kr::model::PlayerClass& player = data.player();
  player.OpenRosterFile();
  for (long r = 1; r <= player.RosterFileLength(); ++r) player.GetRecord(r, false);
  kr::model::TournamentClass& tournament = data.tournament();
  tournament.OpenTournamentControlFile(1);
  tournament.GetRecord();
  player.TourOpenTournamentFile(1);
  for (long r = 1; r <= player.TourFileLength(); ++r) player.GetRecord(r, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kr::testing::TempFolder temp;
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  const std::filesystem::path folder = temp / "krdata";
  kr::fuzz::emptyFolder(folder);
  const kr::fuzz::ChosenInput input = kr::fuzz::chooseInput(data, size, oldFolder().size());
  // The map is sorted by byte value, capitals before small letters: choice 0 is KRROSTER.DAT, 1 is
  // KRSETUP.DAT and 5 is krgolfer.dat. The choice must stay below the map's size, or the iterator
  // could not be dereferenced below.
  auto chosen = oldFolder().begin();
  std::advance(chosen, static_cast<std::ptrdiff_t>(input.choice));
  for (const auto& [name, bytes] : oldFolder())
    kr::fuzz::writeBytes(folder / name, name == chosen->first ? input.content : bytes);
  // The converter is a temporary, destroyed at the end of this statement, so its data objects are
  // gone before readConverted opens the same folder.
  kr::converter::Convert80to90Format(folder, [](const std::string&) {}).run();
  readConverted(folder);
  return 0;
}
