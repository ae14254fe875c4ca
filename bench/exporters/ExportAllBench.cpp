// The tournament exporter's ExportAll over 5,000 golfers in 20 rosters: the time of one
// export into an empty output folder and of one repeated over its own output (nothing
// changed, so nothing is written), the process's peak memory, and the bytes the process read
// meanwhile (about the golfer file's size when it is read in one pass).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>

#include "exporters/krtoxml/KRtoXMLMod.h"
#include "model/DataContext.h"
#include "model/records/GolferRecord.h"
#include "model/records/MasterRecord.h"
#include "model/records/RosterListRecord.h"
#include "support/ProcessIo.h"

namespace {

using kr::model::records::GolferRecord;
using kr::model::records::RosterListRecord;
namespace fs = std::filesystem;

constexpr long kGolfers = 5000;
constexpr long kRosters = 20;

// Writes `count` records of one type to a new file. `fill` gets the record number, counted from 1,
// and sets just the fields it needs.
template <class Record>
void writeRecords(const fs::path& file, long count,
                  const std::function<void(kr::platform::RecordBuffer&, long)>& fill) {
  std::ofstream out(file, std::ios::binary);
  kr::platform::RecordBuffer record(Record::layout());
  for (long n = 1; n <= count; ++n) {
    // The buffer is reused, so without this a golfer without a second roster would keep the one of
    // an earlier golfer.
    record.blank();
    fill(record, n);
    out.write(reinterpret_cast<const char*>(record.bytes().data()), Record::kSize);
  }
}

// Owns a temporary folder with the input in krdata and the output beside it, so the output can be
// deleted without touching the input.
class Data {
 public:
  Data() : folder_(fs::temp_directory_path() / ("kr-bench-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder_ / "krdata");
    writeRecords<GolferRecord>(golferFile(), kGolfers, [](kr::platform::RecordBuffer& golfer, long n) {
      golfer.setLong(GolferRecord::IDNum, static_cast<std::int32_t>(n));
      golfer.setText(GolferRecord::NameFirst, "First" + std::to_string(n % 97));
      // Scrambles the names so the file isn't in name order: golfer 1 gets 2919 and golfer 2 gets
      // 838. As 7919 and 5000 share no factor, each number from 0 to 4999 occurs once.
      golfer.setText(GolferRecord::NameLast, "Golfer " + std::to_string(n * 7919 % kGolfers));
      golfer.setText(GolferRecord::Email, "golfer" + std::to_string(n) + "@example.org");
      golfer.setInteger(GolferRecord::Rosters, static_cast<std::int16_t>(n % kRosters + 1), 0);
      // Every fifth golfer joins a second roster, which always differs from the first because the
      // shift of 7 is less than 20. Golfer 5 is in rosters 6 and 13. This makes 5000 + 1000 = 6000
      // memberships.
      if (n % 5 == 0) golfer.setInteger(GolferRecord::Rosters, static_cast<std::int16_t>((n + 7) % kRosters + 1), 1);
    });
    writeRecords<RosterListRecord>(folder_ / "krdata" / "KRROSTER.K9D", kRosters,
                                   [](kr::platform::RecordBuffer& roster, long n) {
                                     roster.setBoolean(RosterListRecord::IsRosterActive, true);
                                     roster.setText(RosterListRecord::ClubName, "Club " + std::to_string(n));
                                   });
  }
  ~Data() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path data() const { return folder_ / "krdata"; }
  fs::path golferFile() const { return data() / "KRGOLFER.K9D"; }
  fs::path output() const { return folder_ / "KRDATAXML"; }

 private:
  fs::path folder_;
};

// Opens a new context for each export, so none starts with records held by the context of the one
// before. The progress callback does nothing.
long exportAll(const Data& data) {
  kr::model::DataContext context(data.data());
  return kr::exporters::ExportPlayers(context, kr::exporters::ExportMode::ExportAll, data.output(), [] {});
}

// Called after the loop. `converted` and `bytesRead` are those of the last iteration, not sums.
void reportCounters(benchmark::State& state, const Data& data, long converted, double bytesRead) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["memberships"] = static_cast<double>(converted);
  state.counters["bytesRead"] = bytesRead;
  state.counters["golferFileBytes"] = static_cast<double>(fs::file_size(data.golferFile()));
  // Linux gives ru_maxrss in kilobytes. It is the peak since the process started, so a benchmark
  // that runs later also shows the peak of those before it.
  state.counters["peakMemoryMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ExportAll5000GolfersIn20Rosters(benchmark::State& state) {
  Data data;
  double bytesRead = 0;
  long converted = 0;
  for (auto _ : state) {
    // Emptying the output folder and taking the first byte count are kept out of the time; each
    // iteration has to start with an empty folder to measure a full write.
    state.PauseTiming();
    fs::remove_all(data.output());
    fs::create_directories(data.output());
    const double before = bytesReadSoFar();
    state.ResumeTiming();
    converted = exportAll(data);
    bytesRead = bytesReadSoFar() - before;
  }
  reportCounters(state, data, converted, bytesRead);
}
BENCHMARK(BM_ExportAll5000GolfersIn20Rosters)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportAllAgainOverItsOwnOutput(benchmark::State& state) {
  Data data;
  fs::create_directories(data.output());
  // This first export fills the folder outside the timing, so even the first measured one finds
  // its complete output in place.
  exportAll(data);
  double bytesRead = 0;
  long converted = 0;
  // Nothing is deleted between iterations, unlike in the benchmark above.
  for (auto _ : state) {
    const double before = bytesReadSoFar();
    converted = exportAll(data);
    bytesRead = bytesReadSoFar() - before;
  }
  reportCounters(state, data, converted, bytesRead);
}
BENCHMARK(BM_ExportAllAgainOverItsOwnOutput)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
