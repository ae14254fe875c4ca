// GetFileAndSaveToDisk_50MB: a 50 MB update file from the stand-in (in a child process, so
// the memory figures are the updater's alone) to disk through InternetClass: time of the
// download, how far the peak memory grew, and how many progress events were raised.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/standin/StandInServer.h"
#include "updater/InternetClass.h"

namespace {

namespace fs = std::filesystem;
using namespace kr;

constexpr std::size_t kFileBytes = 50u * 1000 * 1000;

// Starts the stand-in serving the file in a child process; its port, or 0.
std::uint16_t startStandIn(pid_t& child) {
  int channel[2];
  if (::pipe(channel) != 0) return 0;
  child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    standin::StandInServer server;
    server.route("/updates/KR.EXE", standin::Reply::text(200, std::string(kFileBytes, 'u')));
    const std::uint16_t port = server.port();
    [[maybe_unused]] const auto written = ::write(channel[1], &port, sizeof port);
    ::close(channel[1]);
    while (true) ::pause();
  }
  ::close(channel[1]);
  std::uint16_t port = 0;
  [[maybe_unused]] const auto got = ::read(channel[0], &port, sizeof port);
  ::close(channel[0]);
  return port;
}

long peakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void GetFileAndSaveToDisk_50MB(benchmark::State& state) {
  standin::clearProxyEnvironment();
  const fs::path folder = fs::temp_directory_path() / ("kr-bench-updater-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  pid_t child = 0;
  const std::uint16_t port = startStandIn(child);
  updater::InternetClass internet;
  std::string error;
  internet.InitializeInternetTransfer(updater::InternetClass::kProtocolHttp, "http://127.0.0.1", "", "", 120, port, 1,
                                      "", error);
  long events = 0;
  internet.FileDownLoadSize = [&](std::int64_t) { ++events; };
  const long before = peakKilobytes();
  for (auto _ : state) {
    events = 0;
    const std::int64_t bytes = internet.GetFileAndSaveToDiskHTTP("127.0.0.1/updates/KR.EXE", folder / "KR.EXE", error);
    if (bytes != static_cast<std::int64_t>(kFileBytes)) state.SkipWithError(error.c_str());
  }
  state.counters["peak_growth_MB"] = (peakKilobytes() - before) / 1000.0;
  state.counters["progress_events"] = static_cast<double>(events);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  fs::remove_all(folder);
}
BENCHMARK(GetFileAndSaveToDisk_50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
