// Backup of a data folder to disk and its restore, through the backup window's work
// (BackupAndRestore) with every question answered.
//   BackupToDisk/<MB>: time to back up a Kestrun data folder of that size into its archive.
//   RestoreFromDisk/<MB>: time to restore it (the safety archive of the current data, then
//     the extraction).
// peak_growth_MB is how far the process's peak memory grew during the run; the smaller
// folder runs first, so a growth near 0 for the larger one means memory does not follow the
// folder's size.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>

#include "main/BenchFolder.h"
#include "services/HTTPServices.h"
#include "online/backup/BackupAndRestore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "support/StandInChild.h"

namespace {

namespace fs = std::filesystem;
using namespace kr;

// Record files as the data folder holds them: fixed-length records of names padded with
// blanks, numbers and scores; 40 files of equal size.
void writeDataFolder(const fs::path& folder, std::size_t megabytes) {
  fs::create_directories(folder);
  std::mt19937 random(7);
  const char* names[] = {"SMITH", "JONES", "BROWN", "TAYLOR", "WILSON", "DAVIES", "EVANS", "THOMAS"};
  const std::size_t perFile = megabytes * 1000 * 1000 / 40;
  for (int n = 0; n < 40; ++n) {
    std::ofstream out(folder / ("KRT" + std::to_string(1000 + n) + ".K9P"), std::ios::binary);
    std::string record(3052, ' ');
    for (std::size_t written = 0; written < perFile; written += record.size()) {
      std::fill(record.begin(), record.end(), ' ');
      for (std::size_t at = 0; at + 80 < record.size(); at += 200) {
        const std::string name = names[random() % 8];
        record.replace(at, name.size(), name);
        for (int i = 0; i < 18; ++i) record[at + 60 + i] = static_cast<char>(random() % 9 + 1);
      }
      out.write(record.data(), static_cast<std::streamsize>(std::min(record.size(), perFile - written)));
    }
  }
}

struct Setup {
  bench::BenchFolder folder;
  platform::ScriptedPrompter prompter;
  std::unique_ptr<platform::ScriptedPrompter::Scope> scope;
  std::unique_ptr<services::HTTPServices> http;

  explicit Setup(std::size_t megabytes) {
    scope = std::make_unique<platform::ScriptedPrompter::Scope>(prompter);
    platform::setProgramFolder(folder.path());
    shared::CreateEmptyConfigFiles("", {});
    shared::OpenConfigFiles("", {});
    writeDataFolder(folder / "KRdata", megabytes);
    fs::create_directories(folder / "bin");
    std::ofstream(folder / "bin" / "kr", std::ios::binary) << "KRProduct"
                                                           << "Version=2012.00.0000" << '\0';
    fs::create_directories(folder / "backups");
    http = std::make_unique<services::HTTPServices>(folder.path());
  }
  ~Setup() {
    shared::CloseConfigFiles();
    platform::setProgramFolder({});
  }
  online::BackupAndRestore work() const {
    return online::BackupAndRestore({folder.path(), folder / "bin", "00123"}, platform::Now());
  }
  online::BackupOptions options() const {
    online::BackupOptions options;
    options.to = "disk";
    options.location = (folder / "backups").string() + "/";
    options.checked[2] = true;
    options.restoreto = "kr";
    options.from = "disk";
    return options;
  }
  fs::path archive() const { return fs::directory_iterator(folder / "backups")->path(); }
};

void BackupToDisk(benchmark::State& state) {
  const std::size_t megabytes = static_cast<std::size_t>(state.range(0));
  Setup setup(megabytes);
  const long before = bench::peakKilobytes();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(setup.folder / "backups");
    fs::create_directories(setup.folder / "backups");
    online::BackupAndRestore work = setup.work();
    state.ResumeTiming();
    if (work.Backup(setup.options(), *setup.http) != online::BackupAndRestore::Outcome::Finished ||
        work.backupState(2) != online::ProductState::Done) {
      state.SkipWithError("backup failed");
    }
  }
  state.counters["peak_growth_MB"] = (bench::peakKilobytes() - before) / 1000.0;
  state.counters["archive_MB"] = static_cast<double>(fs::file_size(setup.archive())) / 1e6;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * megabytes * 1000 * 1000));
}
BENCHMARK(BackupToDisk)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void RestoreFromDisk(benchmark::State& state) {
  const std::size_t megabytes = static_cast<std::size_t>(state.range(0));
  Setup setup(megabytes);
  {
    online::BackupAndRestore work = setup.work();
    work.Backup(setup.options(), *setup.http);
  }
  const long before = bench::peakKilobytes();
  for (auto _ : state) {
    online::BackupAndRestore work = setup.work();
    setup.prompter.fileAnswers.push_back(setup.archive().string());
    setup.prompter.inputAnswers.push_back("YES");
    online::BackupOptions options = setup.options();
    if (work.Restore(options, *setup.http) != online::BackupAndRestore::Outcome::Finished) {
      const std::string said = setup.prompter.messages.empty() ? "" : setup.prompter.messages.back().text;
      state.SkipWithError(("restore failed: " + said).c_str());
    }
  }
  state.counters["peak_growth_MB"] = (bench::peakKilobytes() - before) / 1000.0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * megabytes * 1000 * 1000));
}
BENCHMARK(RestoreFromDisk)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
