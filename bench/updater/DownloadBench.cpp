// GetFileAndSaveToDisk_50MB: a 50 MB update file from the stand-in (in a child process, so
// the memory figures are the updater's alone) to disk through InternetClass: time of the
// download, how far the peak memory grew, and how many progress events were raised.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "support/StandInChild.h"
#include "updater/InternetClass.h"

namespace {

namespace fs = std::filesystem;
using namespace kr;

constexpr std::size_t kFileBytes = 50u * 1000 * 1000;

void GetFileAndSaveToDisk_50MB(benchmark::State& state) {
  standin::clearProxyEnvironment();
  const fs::path folder = fs::temp_directory_path() / ("kr-bench-updater-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const bench::StandInChild standIn([](standin::StandInServer& server) {
    server.route("/updates/KR.EXE", standin::Reply::text(200, std::string(kFileBytes, 'u')));
  });
  const std::uint16_t port = standIn.port();
  updater::InternetClass internet;
  std::string error;
  internet.InitializeInternetTransfer(updater::InternetClass::kProtocolHttp, "http://127.0.0.1", "", "", 120, port, 1,
                                      "", error);
  long events = 0;
  internet.FileDownLoadSize = [&](std::int64_t) { ++events; };
  const long before = bench::peakKilobytes();
  for (auto _ : state) {
    events = 0;
    const std::int64_t bytes =
        internet.GetFileAndSaveToDiskHTTP("127.0.0.1/updates/KR.EXE", folder / "KR.EXE", error, kFileBytes);
    if (bytes != static_cast<std::int64_t>(kFileBytes)) state.SkipWithError(error.c_str());
  }
  state.counters["peak_growth_MB"] = (bench::peakKilobytes() - before) / 1000.0;
  state.counters["progress_events"] = static_cast<double>(events);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
  fs::remove_all(folder);
}
BENCHMARK(GetFileAndSaveToDisk_50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
