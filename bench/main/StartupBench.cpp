// Start-up of the main program with a 5,000-golfer roster: from Main to the shown window
// whose roster grid holds every golfer (the deferred load done).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "main/ui/KRMain.h"
#include "main/ui/Kestrun.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "support/QtBenchMain.h"

namespace {

namespace fs = std::filesystem;
// Writes a program folder with a roster and a saved sort order, then times creating the program
// object, running its Main and processing events until the main window reports that loading is
// done. The folder is written once, and the iterations all start from it. Closing the window is
// left out of the timing, but the program object is destroyed at the end of the loop body, after
// the timing has resumed. A failed start or a wrong row count ends the run with an error.
constexpr long kGolfers = 5000;

fs::path makeProgramFolder() {
  const fs::path home = fs::temp_directory_path() / ("kr-startup-bench-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left, so the roster starts empty.
  fs::remove_all(home);
  fs::create_directories(home / "krdata");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the data context is created.
  std::ofstream(home / "GlobalMachineConfig.xml") << "<globalmachineconfig/>";
  std::ofstream(home / "KRMachineConfig.xml") << "<memachineconfig/>";
  std::ofstream(home / "krdata" / "KRDataConfig.xml") << "<medataconfig/>";
  kr::model::DataContext context(home / "krdata");
  kr::model::PlayerClass& player = context.player();
  player.OpenRosterFile();
  const char* first[] = {"Sam", "Mary", "Al", "Bo", "Chris", "Dana", "Eli", "Fran"};
  const char* last[] = {"Smith", "Adams", "Brown", "Clark", "Davis", "Evans", "Foster", "Grant", "Hill"};
  // The number appended to the last name makes each golfer's name unique, although the name pairs
  // repeat every 72 golfers. Golfer 1 is Mary Adams1 with ID 101.
  for (long n = 1; n <= kGolfers; ++n) {
    player.BlankPlayerRecord();
    player.SetIDNum(n + 100);
    player.SetNameFirst(first[n % 8]);
    player.SetNameLast(std::string(last[n % 9]) + std::to_string(n));
    player.SetSex(n % 3 == 0 ? "F" : "M");
    player.SetRosters(1, 1);
    player.SetIndex(static_cast<double>(n % 360) / 10.0);
    player.SetHandicap(static_cast<double>(n % 36));
    player.SetPhoneHome("555-0100");
    player.SetEmail("golfer" + std::to_string(n) + "@example.com");
    player.SaveRecord(n, false);
  }
  player.CloseRosterFile();
  kr::model::ProgramClass& program = context.program();
  program.OpenMasterFile();
  program.GetMasterRecord();
  program.SetActiveRoster(-1);
  for (int i = 1; i <= 3; ++i) {  // by golfer name, then ID#, then print mark
    // 5 - i gives 4, 3 and 2 for sort keys 1, 2 and 3.
    program.SetRosterColumnSorted(i, 5 - i);
    program.SetRosterColumnSortedHow(i, true);
  }
  program.SaveMasterRecord();
  program.CloseMasterFile();
  return home;
}

void BM_StartupWithRoster(benchmark::State& state) {
  const fs::path home = makeProgramFolder();
  kr::platform::setProgramFolder(home);
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  for (auto _ : state) {
    kr::main::Kestrun kestrun;
    if (!kestrun.Main("")) {
      state.SkipWithError("start-up ended");
      break;
    }
    while (kestrun.mainWindow()->isLoading()) QApplication::processEvents();
    // The row count shows that the deferred load brought in the whole roster, which the end of
    // loading alone would not prove.
    if (kestrun.mainWindow()->rosterGrid().MaxRows() != kGolfers) {
      state.SkipWithError("roster not loaded");
      break;
    }
    state.PauseTiming();
    kestrun.mainWindow()->close();
    // Handles the events that closing the window leaves in the queue while the program object
    // still exists.
    QApplication::processEvents();
    state.ResumeTiming();
  }
  // The setting is process-wide, so it is cleared before the folder it names is deleted.
  kr::platform::setProgramFolder({});
  fs::remove_all(home);
}
BENCHMARK(BM_StartupWithRoster)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // Set before any program code runs, so whatever reads USER gets a name of this process alone.
  // The final 1 replaces a value that is already there.
  setenv("USER", ("kr-startup-bench-" + std::to_string(::getpid())).c_str(), 1);
  return kr::bench::runQtBenchmarks(argc, argv);
}
