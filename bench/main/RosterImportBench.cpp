// The roster import without its window: rows of a file against a 30,000-member golfer file,
// matched by an ID column or, without one, by name. Three rows in four match a member, the
// fourth adds one. Each run starts from the same golfer file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "main/import/DelimitedFile.h"
#include "main/import/RosterImport.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "main/BenchFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace kr::main::import;

constexpr long kMembers = 30000;
constexpr const char* kGolferFile = "KRGOLFER.K9D";

std::string firstName(long n) { return "First" + std::to_string(n); }
std::string lastName(long n) { return "Last" + std::to_string(n); }

// The golfer file every run starts from, made once.
const fs::path& pristineGolferFile() {
  static kr::bench::BenchFolder folder;
  static const fs::path file = [] {
    kr::model::DataContext data(folder.path());
    kr::model::PlayerClass& player = data.player();
    player.OpenRosterFile();
    for (long n = 1; n <= kMembers; ++n) {
      player.BlankPlayerRecord();
      player.SetIDNum(n);
      player.SetNameFirst(firstName(n));
      player.SetNameLast(lastName(n));
      player.SetRosters(1, 1);
      player.SaveRecord(n + 9, false);
    }
    player.CloseRosterFile();
    return folder.path() / kGolferFile;
  }();
  return file;
}

ParsedTable rows(long count, bool withId) {
  ParsedTable table;
  for (long k = 0; k < count; ++k) {
    // Every fourth row names someone the roster does not have.
    const long member = k % 4 == 3 ? kMembers + k + 1 : (k * 7) % kMembers + 1;
    std::string line = firstName(member) + "," + lastName(member) + ",12.5,F,Springfield";
    if (withId) line = std::to_string(member) + "," + line;
    appendDelimitedLine(table, line, ',', 0);
  }
  return table;
}

void BM_RosterImport(benchmark::State& state) {
  const long count = state.range(0);
  const bool withId = state.range(1) != 0;
  std::vector<std::string> fields = {"First name", "Last name", "Index -- Handicap Index",
                                     "Sex -- Male indicated by M or 0, Female indicated by F,W, or 1", "City"};
  if (withId) fields.insert(fields.begin(), "ID# - Player's ID number");
  const ParsedTable table = rows(count, withId);
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  kr::bench::BenchFolder folder;
  kr::model::DataContext data(folder.path());
  data.program().OpenMasterFile();
  data.program().GetMasterRecord();
  RosterImport destination(data);
  destination.SetDestination(rosterItem("Members", 1));
  std::string summary;
  for (auto _ : state) {
    state.PauseTiming();
    data.player().CloseRosterFile();
    fs::copy_file(pristineGolferFile(), folder / kGolferFile, fs::copy_options::overwrite_existing);
    data.player().OpenRosterFile();
    ImportReport report;
    state.ResumeTiming();
    destination.TransferRecords({table, fields}, report);
    summary = report.text();
  }
  state.counters["rows"] = static_cast<double>(count);
  state.SetLabel(summary.substr(0, summary.find('\n')));
}
BENCHMARK(BM_RosterImport)
    ->ArgNames({"rows", "id"})
    ->Args({5000, 1})
    ->Args({20000, 1})
    ->Args({5000, 0})
    ->Args({20000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
