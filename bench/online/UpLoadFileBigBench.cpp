// Chunked upload to the stand-in web services, which run in a child process so that the
// memory figures are the client's alone.
//   UpLoadFileBig_300MB: time of the whole upload, and how far the client's peak memory
//     grew, in pieces of the piece size (500 kB).
//   FilePieces_ZeroRun: cutting a file whose first piece is followed by 10 MB of zeros.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <thread>

#include "services/FilePieces.h"
#include "services/HTTPServices.h"
#include "online/standin/OnlineServices.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "support/StandInChild.h"

namespace {

namespace fs = std::filesystem;
using namespace kr;

// Must agree with the uploadchunk setting of 500 below, since the growth in pieces is worked out
// from this constant.
constexpr std::size_t kPieceBytes = 500 * 1000;

// The path is fixed at the first call. That call comes before the child is started, so parent and
// child share the folder named after the parent's process id.
fs::path benchFolder() {
  static const fs::path folder = fs::temp_directory_path() / ("kr-bench-online-" + std::to_string(::getpid()));
  return folder;
}

// Writes the file in blocks of 1 MiB, the last one cut to fit: 300 MB takes 287 blocks, the last
// of 107,264 bytes. The default arguments mean no zero run.
void writeFile(const fs::path& file, std::size_t size, std::size_t zeroRunAt = 0, std::size_t zeroRun = 0) {
  std::ofstream out(file, std::ios::binary);
  std::string block(1 << 20, '\0');
  // The pattern runs from 1 to 251 and holds no zero byte, so the only zeros in a file are those
  // of the requested run.
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(1 + i % 251);
  for (std::size_t at = 0; at < size; at += block.size()) {
    std::string part = block.substr(0, std::min(block.size(), size - at));
    for (std::size_t i = 0; i < part.size(); ++i) {
      // Positions are compared as offsets in the whole file, so a run may cross block borders.
      if (at + i >= zeroRunAt && at + i < zeroRunAt + zeroRun) part[i] = '\0';
    }
    out << part;
  }
}

void UpLoadFileBig_300MB(benchmark::State& state) {
  const std::size_t size = 300u * 1000 * 1000;
  fs::create_directories(benchFolder() / "send");
  const fs::path file = benchFolder() / "send" / "KRDATA.ZIP";
  writeFile(file, size);
  const bench::StandInChild standIn([](standin::StandInServer& server) {
    new standin::OnlineServices(server, benchFolder() / "server");  // serves until the child is killed
  });
  // The port is known only once the child is running, hence the settings are filled in afterwards.
  const std::uint16_t port = standIn.port();
  platform::setProgramFolder(benchFolder());
  shared::CreateEmptyConfigFiles("", {});
  shared::OpenConfigFiles("", {});
  shared::globalMachineConfig().Setdata("*", "internetconnection", 0, "1");
  shared::globalMachineConfig().Setdata("*", "httpport", 0, std::to_string(port));
  shared::globalMachineConfig().Setdata("*", "uploadchunk", 0, "500");
  services::HTTPServices http(benchFolder());
  http.InitializeHTTP();
  // Taken after the file and the settings are made. A peak does not fall, so only memory beyond
  // what the setup reached shows as growth.
  const long before = bench::peakKilobytes();
  for (auto _ : state) {
    const std::string result = http.UpLoadFileBig("127.0.0.1", "/WebServices/UploadZippedFile.aspx", "00123\\backup",
                                                  "KRDATA.ZIP", file, "Upload");
    if (result != "OK") state.SkipWithError("upload failed");
  }
  const long grown = bench::peakKilobytes() - before;
  state.counters["peak_growth_MB"] = grown / 1000.0;
  // Kilobytes to bytes, then to pieces: a growth of 5,000 kB is 10 pieces.
  state.counters["peak_growth_pieces"] = grown * 1000.0 / kPieceBytes;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  shared::CloseConfigFiles();
  fs::remove_all(benchFolder());
}
BENCHMARK(UpLoadFileBig_300MB)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void FilePieces_ZeroRun(benchmark::State& state) {
  fs::create_directories(benchFolder());
  const fs::path file = benchFolder() / "zeros.bin";
  // 500,000 patterned bytes, 10,000,000 zeros and 500,000 patterned bytes again, so the zeros
  // begin exactly where the second piece does.
  writeFile(file, kPieceBytes + 10u * 1000 * 1000 + kPieceBytes, kPieceBytes, 10u * 1000 * 1000);
  std::size_t pieces = 0;
  for (auto _ : state) {
    services::FilePieces cutter(file, kPieceBytes);
    std::string piece;
    // Reset in each pass, so the counter reports the pieces of one file and not a sum.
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
