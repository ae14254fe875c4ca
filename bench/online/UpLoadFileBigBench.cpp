// Chunked upload to the stand-in web services, which run in a child process so that the
// memory figures are the client's alone.
//   UpLoadFileBig_300MB: time of the whole upload, and how far the client's peak memory
//     grew, in pieces of the piece size (500 kB).
//   FilePieces_ZeroRun: cutting a file whose first piece is followed by 10 MB of zeros.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "online/FilePieces.h"
#include "online/HTTPServices.h"
#include "online/standin/OnlineServices.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/GlobalXMLFileRoutines.h"

namespace {

namespace fs = std::filesystem;
using namespace kr;

constexpr std::size_t kPieceBytes = 500 * 1000;

fs::path benchFolder() {
  static const fs::path folder = fs::temp_directory_path() / ("kr-bench-online-" + std::to_string(::getpid()));
  return folder;
}

// Starts the stand-in in a child process; its port, or 0.
std::uint16_t startStandIn(pid_t& child) {
  int channel[2];
  if (::pipe(channel) != 0) return 0;
  child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    standin::StandInServer server;
    standin::OnlineServices services(server, benchFolder() / "server");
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

void writeFile(const fs::path& file, std::size_t size, std::size_t zeroRunAt = 0, std::size_t zeroRun = 0) {
  std::ofstream out(file, std::ios::binary);
  std::string block(1 << 20, '\0');
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(1 + i % 251);
  for (std::size_t at = 0; at < size; at += block.size()) {
    std::string part = block.substr(0, std::min(block.size(), size - at));
    for (std::size_t i = 0; i < part.size(); ++i) {
      if (at + i >= zeroRunAt && at + i < zeroRunAt + zeroRun) part[i] = '\0';
    }
    out << part;
  }
}

long peakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void UpLoadFileBig_300MB(benchmark::State& state) {
  const std::size_t size = 300u * 1000 * 1000;
  fs::create_directories(benchFolder() / "send");
  const fs::path file = benchFolder() / "send" / "KRDATA.ZIP";
  writeFile(file, size);
  pid_t child = 0;
  const std::uint16_t port = startStandIn(child);
  platform::setProgramFolder(benchFolder());
  shared::CreateEmptyConfigFiles("", {});
  shared::OpenConfigFiles("", {});
  shared::globalMachineConfig().Setdata("*", "internetconnection", 0, "1");
  shared::globalMachineConfig().Setdata("*", "httpport", 0, std::to_string(port));
  shared::globalMachineConfig().Setdata("*", "uploadchunk", 0, "500");
  online::HTTPServices http(benchFolder());
  http.InitializeHTTP();
  const long before = peakKilobytes();
  for (auto _ : state) {
    const std::string result =
        http.UpLoadFileBig("127.0.0.1", "/WebServices/UploadZippedFile.aspx", "00123\\backup", "KRDATA.ZIP", file, "Upload");
    if (result != "OK") state.SkipWithError("upload failed");
  }
  const long grown = peakKilobytes() - before;
  state.counters["peak_growth_MB"] = grown / 1000.0;
  state.counters["peak_growth_pieces"] = grown * 1000.0 / kPieceBytes;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  shared::CloseConfigFiles();
  fs::remove_all(benchFolder());
}
BENCHMARK(UpLoadFileBig_300MB)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void FilePieces_ZeroRun(benchmark::State& state) {
  fs::create_directories(benchFolder());
  const fs::path file = benchFolder() / "zeros.bin";
  writeFile(file, kPieceBytes + 10u * 1000 * 1000 + kPieceBytes, kPieceBytes, 10u * 1000 * 1000);
  std::size_t pieces = 0;
  for (auto _ : state) {
    online::FilePieces cutter(file, kPieceBytes);
    std::string piece;
    pieces = 0;
    while (cutter.next(piece)) ++pieces;
    benchmark::DoNotOptimize(piece.data());
  }
  state.counters["pieces"] = static_cast<double>(pieces);
  fs::remove_all(benchFolder());
}
BENCHMARK(FilePieces_ZeroRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
