// CheckDownloadInstall_50Products_20Files: a catalogue of 50 products with 12 version lines
// each is read, then the 20 files (50 MB) of the one newer build are fetched from the
// stand-in, verified and installed. The window's events run through the event pump and at
// each step the updater shows, as in the wizard; timer_max_wait_ms is the longest a 100 ms
// timer served there waited between two ticks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/net/HttpClient.h"
#include "support/StandInChild.h"
#include "updater/ProductVersion.h"
#include "platform/runtime/Sha256.h"
#include "updater/UpdateSteps.h"

namespace {

namespace fs = std::filesystem;
using namespace kr;
using Clock = std::chrono::steady_clock;

// Only KR.EXE gets a build above the installed one, so of these 50 products exactly one must end
// up in the download list; the loop below checks for that.
constexpr int kProducts = 50;
constexpr int kVersionLines = 12;
// Ten programs lie in bin: p1 to p9, written once, and kr, written anew before each pass.
constexpr int kInstalledProducts = 10;
constexpr int kFiles = 20;
// 50,000,000 / 20 gives 2,500,000 bytes for each file.
constexpr std::size_t kFileBytes = 50u * 1000 * 1000 / kFiles;

// Files 0 to 19 are filled with 'a' to 't', so each has a digest of its own. The digests and the
// served bytes both come from here and therefore agree.
std::string fileBytes(int file) { return std::string(kFileBytes, static_cast<char>('a' + file)); }

std::string catalogue(const std::string& host) {
  std::string text;
  for (int product = 0; product < kProducts; ++product) {
    const std::string name = product == 0 ? "KR.EXE" : "P" + std::to_string(product) + ".EXE";
    text += "PROGRAM\r\n" + name + "\r\nProduct " + std::to_string(product) + "\r\nWhat it does.\r\n";
    for (int line = 0; line < kVersionLines; ++line) {
      const int build = product == 0 && line == kVersionLines - 1 ? 6 : 5 - line % 5;
      text += "2012.0" + std::to_string(build) + "|May 2012|" + host + "/p" + std::to_string(product) +
              "/files.txt|w|i\r\n";
    }
  }
  return text + "\r\n";
}

std::string fileList(const std::string& host, const std::vector<std::string>& digests) {
  std::string text;
  for (int file = 0; file < kFiles; ++file)
    text += digests[file] + "|" + host + "/files/" + std::to_string(file) + "|f" + std::to_string(file) +
            ".dat|templates\\|" + std::to_string(kFileBytes) + "|6\r\n";
  return text;
}

// A 100 ms timer served wherever the window's events run.
struct TickTimer {
  Clock::time_point last = Clock::now();
  Clock::duration longest{};
  void serve() {
    const auto now = Clock::now();
    // A call that comes too early changes nothing, so the wait goes on from the last tick: calls
    // at 60 ms and 130 ms give one tick with a wait of 130 ms. The longest wait is therefore
    // either zero or at least 100 ms.
    if (now - last < std::chrono::milliseconds(100)) return;
    longest = std::max(longest, now - last);
    last = now;
  }
};

// Each callback of the updater counts as a chance for the timer to tick. The view holds only a
// reference, so the timer must outlive it.
struct PumpingView : updater::UpdateView {
  TickTimer& timer;
  explicit PumpingView(TickTimer& t) : timer(t) {}
  void overallProgress(double, double, const std::string&) override { timer.serve(); }
  void fileProgress(double, double, const std::string&) override { timer.serve(); }
  void statusText(const std::string&) override { timer.serve(); }
  void letEventsRun() override { timer.serve(); }
};

void CheckDownloadInstall_50Products_20Files(benchmark::State& state) {
  standin::clearProxyEnvironment();
  std::vector<std::string> digests;
  for (int file = 0; file < kFiles; ++file) digests.push_back(platform::sha256Hex(fileBytes(file)));
  const bench::StandInChild standIn([&digests](standin::StandInServer& server) {
    server.route("/infofromweb/updates.txt",
                 [](const standin::Request& request) { return standin::Reply::text(200, catalogue(request.host)); });
    server.route("/p0/files.txt", [&digests](const standin::Request& request) {
      return standin::Reply::text(200, fileList(request.host, digests));
    });
    for (int file = 0; file < kFiles; ++file)
      server.route("/files/" + std::to_string(file), standin::Reply::text(200, fileBytes(file)));
  });
  const fs::path home = fs::temp_directory_path() / ("kr-bench-update-run-" + std::to_string(::getpid()));
  const fs::path bin = home / "bin";
  fs::create_directories(bin);
  // The closing zero byte is added as a string of length one, since a "\0" literal would end at
  // once and add nothing.
  const std::string stamp = "program " + std::string("KRProduct") + "Version=2012.00.0005" + std::string(1, '\0');
  for (int product = 1; product < kInstalledProducts; ++product)
    std::ofstream(bin / ("p" + std::to_string(product)), std::ios::binary) << stamp;

  TickTimer timer;
  platform::setEventPump([&timer] { timer.serve(); });
  PumpingView view(timer);
  updater::UpdateSteps steps({home, bin, bin / "quorrel"}, "http://127.0.0.1:" + std::to_string(standIn.port()), view);
  for (auto _ : state) {
    // Outside the timing, kr gets its old stamp back and the templates folder goes, so that no
    // pass starts from what the last one installed. The timer restarts too, or this preparation
    // would count as a wait.
    state.PauseTiming();
    std::ofstream(bin / "kr", std::ios::binary) << stamp;
    fs::remove_all(home / "templates");
    timer.last = Clock::now();
    state.ResumeTiming();
    if (!steps.CheckForUpdates({120, 0, 1, "", true, ""}) || steps.downloadList().size() != 1 ||
        !steps.DownloadUpdates())
      state.SkipWithError("the update did not run through");
    // A last call takes in the stretch since the last event, which would otherwise be missing from
    // the longest wait.
    timer.serve();
  }
  // The pump refers to the local timer, so it is taken out before the timer goes.
  platform::setEventPump({});
  state.counters["timer_max_wait_ms"] = std::chrono::duration<double, std::milli>(timer.longest).count();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFiles * kFileBytes));
  fs::remove_all(home);
}
BENCHMARK(CheckDownloadInstall_50Products_20Files)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
