// The web page conversion and the publishing of a designer site.
//   ConvertAndCompress_5000x20: a body sheet of 5,000 rows and 20 columns in 50 looks turned
//     into compact HTML; counters: the HTML's size and the growth of the peak memory as a
//     multiple of it.
//   SqueezeSpaces / LinkEmailAddresses: a page of 5 MB and one of 10 MB (for linearity),
//     1,000 addresses in 5 MB.
//   Publish_750Pages: a designer site of 750 linked pages of 20 kB and 500 pictures sent to
//     the stand-in web services (in a child process) on a first run.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "services/OnlineSettings.h"
#include "services/htmlpage/SqueezeSpaces.h"
#include "services/htmlpage/HTMLCompress.h"
#include "online/standin/OnlineServices.h"
#include "services/htmlpage/LinkEmailAddresses.h"
#include "online/tarvish/TarvishSettings.h"
#include "online/tarvish/VNtoTZRules.h"
#include "platform/grid/GridFile.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "support/StandInChild.h"

namespace {

namespace fs = std::filesystem;
using namespace kr;

// Fixed at the first call, so every benchmark of this process works under the same folder, and
// another process gets its own.
fs::path benchFolder() {
  static const fs::path folder = fs::temp_directory_path() / ("kr-bench-webpage-" + std::to_string(::getpid()));
  return folder;
}

long peakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void ConvertAndCompress_5000x20(benchmark::State& state) {
  constexpr long kRows = 5000, kCols = 20, kLooks = 50;
  // Columns come before rows, here and in SetText, and both count from 1.
  platform::GridModel grid(kCols, kRows);
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  for (long r = 1; r <= kRows; ++r) {
    for (long c = 1; c <= kCols; ++c) grid.SetText(c, r, "Cell " + std::to_string(r) + "-" + std::to_string(c));
    // The 50 looks are all different: the last digit sets the font size and the tens digit the
    // colour. Look 37 has size 15, colour 0xC0C0C3 and right alignment.
    const long look = r % kLooks;
    grid.applyStyle(platform::GridRange::rows(r, r), [look](platform::CellStyle& s) {
      s.font.size = 8 + look % 10;
      s.backColour = 0xC0C0C0 + static_cast<platform::GridColour>(look / 10);
      s.hAlign = look % 2 ? platform::HAlign::Right : platform::HAlign::Left;
    });
  }
  fs::create_directories(benchFolder());
  // The conversion starts from this file and not from the grid in memory. The grid stays alive
  // through the loop and so belongs to the starting peak.
  platform::saveGridFile(grid, benchFolder() / "working.ssb");
  const long before = peakKilobytes();
  std::uintmax_t htmlBytes = 0;
  for (auto _ : state) {
    services::HTMLCompress compress;
    long classes = 0, pictures = 0;
    // CompressHTMLFile is given no path, so the conversion has to run first on the same object.
    const fs::path html = compress.FileConvertSStoHTM(benchFolder(), "working", ".ssb", pictures);
    // Measured before the compression, so both counters refer to the HTML as converted.
    htmlBytes = fs::file_size(html);
    compress.StandardCompressionCheck = true;
    compress.CompressHTMLFile(classes);
    benchmark::DoNotOptimize(classes);
  }
  state.counters["html_MB"] = static_cast<double>(htmlBytes) / 1e6;
  // Times 1024 turns the kilobytes into bytes; a result of 2 means the peak grew by twice the
  // HTML's size.
  state.counters["peak_growth_x_html"] =
      static_cast<double>(peakKilobytes() - before) * 1024 / static_cast<double>(htmlBytes);
}
BENCHMARK(ConvertAndCompress_5000x20)->Unit(benchmark::kMillisecond)->Iterations(3);

// Repeats a filler line until the size is reached and adds an address each time another stretch is
// full. For 1,000 addresses in 5 MB a stretch is 5,000 bytes, so a page of 10 MB holds about
// 2,000. The address count must be above zero, as it is a divisor.
std::string pageWithAddresses(std::size_t megabytes, int addressesPer5MB) {
  const std::size_t size = megabytes * 1000 * 1000;
  const std::size_t every = 5 * 1000 * 1000 / static_cast<std::size_t>(addressesPer5MB);
  const std::string filler = "<TD class=a>Tee   times  are posted  at 7:00;  see the board.\r\n";
  std::string page;
  // The spare 128 bytes take the last lines, which may run past the size, without a reallocation.
  page.reserve(size + 128);
  std::size_t next = every;
  for (int n = 0; page.size() < size; ++n) {
    page += filler;
    if (page.size() >= next) {
      page += "<TD>member" + std::to_string(n) + "@club.org\r\n";
      // Counted from the previous mark, not from the page's present length, so the spacing does
      // not drift.
      next += every;
    }
  }
  return page;
}

void SqueezeSpaces(benchmark::State& state) {
  const std::string page = pageWithAddresses(static_cast<std::size_t>(state.range(0)), 1000);
  for (auto _ : state) {
    // Each pass needs a page that still has its repeated blanks. Making the copy is part of the
    // measured time.
    std::string text = page;
    benchmark::DoNotOptimize(services::SqueezeSpaces(text));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(SqueezeSpaces)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void LinkEmailAddresses(benchmark::State& state) {
  const std::string page = pageWithAddresses(static_cast<std::size_t>(state.range(0)), 1000);
  // The same page serves every pass, so no copy enters the time here.
  for (auto _ : state) benchmark::DoNotOptimize(services::LinkEmailAddresses(page));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(LinkEmailAddresses)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

// Creates missing parent folders, so callers can write in any order. The temporary stream closes
// at the end of its statement, leaving the file complete on return.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Sets up server, settings and site once; the loop then times the publishing alone.
void Publish_750Pages(benchmark::State& state) {
  constexpr int kPages = 750, kPictures = 500;
  const fs::path root = benchFolder() / "publish";
  const fs::path server = root / "server";
  // The server path is captured by value, so the child has its own copy.
  const bench::StandInChild standIn([server](standin::StandInServer& s) {
    new standin::OnlineServices(s, server);  // serves until the child is killed
  });
  platform::setProgramFolder(root);
  fs::create_directories(root / "XML");
  shared::CreateEmptyConfigFiles("", {});
  shared::OpenConfigFiles("", {});
  // Takes only the path and element of a setting and writes to the machine's configuration
  // whatever document the setting names, so pass it settings of that document only.
  auto set = [](const shared::TextSetting& setting, const std::string& value) {
    shared::globalMachineConfig().Setdata(setting.path, setting.element, 0, value);
  };
  set({shared::SettingsDocument::GlobalMachine, "*", "internetconnection", ""}, "1");
  set({shared::SettingsDocument::GlobalMachine, "*", "httpport", ""}, std::to_string(standIn.port()));
  set(services::settings::lasttimecustomerfiledownloaded, shared::DateToStamp(platform::Now()));
  set(online::settings::secondsite, "127.0.0.1");
  // Put in place by hand, to go with the download stamp set to the present time above.
  write(root / "customer.xml", standin::OnlineServices::customerFileFor("kavro", "127.0.0.1"));
  write(server / "webdata" / "123" / "~index.xml", "<root><Tree/></root>");
  write(server / "webdata" / "123" / "~menu.xml", "<root><Tree/></root>");

  const fs::path data = root / "VNData";
  const std::string filler(20000, 'x');
  std::string menu = "<html>";
  for (int p = 0; p < kPages; ++p) {
    const std::string record = "{page-" + std::to_string(p) + "}";
    write(data / (record + ".webs"), "<webpage><name>Page " + std::to_string(p) + "</name><menuname>P" +
                                         std::to_string(p) + "</menuname><type>PAGE</type></webpage>");
    // 750 pages share 500 pictures: page 500 shows picture 0 again, and each picture is used at
    // least once.
    write(data / "website" / (record + ".htm"), "<img src=\"pic" + std::to_string(p % kPictures) + ".jpg\">" + filler);
    // The menu links every page and the index frames the menu, so the whole site can be reached
    // from index.html.
    menu += "<a href=\"" + record + ".htm\">P</a>";
  }
  write(data / "website" / "menu.htm", menu);
  write(data / "website" / "index.html", "<frame src=\"menu.htm\">");
  for (int i = 0; i < kPictures; ++i) write(data / "website" / ("pic" + std::to_string(i) + ".jpg"), "JPEG");
  write(data / "websitestucture.xml", "<site><logo></logo><menu/></site>");

  for (auto _ : state) {
    state.PauseTiming();
    // Both removals take the data folder back to its state before any publishing; the server's
    // folder is not touched.
    fs::remove(data / "Published.txt");
    fs::remove_all(data / "tzwebsite");
    services::HTTPServices http(root);
    http.InitializeHTTP();
    // Without the pause the time shows the work and not the waiting.
    http.servicePause = std::chrono::milliseconds(0);
    online::VNtoTZRules run({root, data, "00123"});
    // Load comes before Publish on the same object and stays outside the measured time.
    run.Load(http);
    state.ResumeTiming();
    run.Publish("Bench Club", http);
  }
  shared::CloseConfigFiles();
}
// One iteration, because the server keeps what it was sent and a second would no longer be a first
// run.
BENCHMARK(Publish_750Pages)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
