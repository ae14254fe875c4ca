// A site of 1,000 pages on the menu (100 top-level items with 9 sub-items each): reading every
// page record, LoadMenu and SaveMenu of the unchanged menu (which writes no record).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "designer/store/WebSiteXML.h"

namespace {

namespace fs = std::filesystem;
using kr::designer::SiteMenu;
using kr::designer::WebSiteXML;

class ThousandPageSite {
 public:
  ThousandPageSite() : folder_(fs::temp_directory_path() / ("kr-bench-site-" + std::to_string(::getpid()))) {
    // Process ids are reused, so a folder of the same name may be left from an earlier run.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "website");
    WebSiteXML site;
    site.SetDataPath(folder_);
    site.BlankWebSite("");
    SiteMenu& menu = site.menu();
    for (int top = 0; top < 100; ++top) {
      const long parent = menu.add(0, SiteMenu::Place::Last, item(site, top * 10));
      // The value returned by adding the top-level item is the parent for its nine sub-items.
      // Pages are numbered top * 10 + sub, so item 3 under top 12 is page 123, and the numbers
      // cover 0 to 999 once each.
      for (int sub = 1; sub < 10; ++sub) menu.add(parent, SiteMenu::Place::Child, item(site, top * 10 + sub));
    }
    site.SaveWebSiteFile();
  }
  ~ThousandPageSite() { fs::remove_all(folder_); }
  const fs::path& folder() const { return folder_; }

 private:
  // Creates the page before the menu item that refers to its id. The two setters name no page, so
  // they rely on NewPage leaving the new one current.
  static SiteMenu::Item item(WebSiteXML& site, int n) {
    const std::string id = site.NewPage("Page " + std::to_string(n), "TABLE");
    site.SetPageMenuname("Menu " + std::to_string(n));
    site.SetPageOnweb("Y");
    // The third member is false for every seventh page (0, 7, 14 and so on), so the menu holds
    // both values.
    return SiteMenu::Item{"Menu " + std::to_string(n), id, n % 7 != 0, {}};
  }

  fs::path folder_;
};

ThousandPageSite& sharedSite() {
  // Built on the first call, which comes from the untimed set-up of whichever benchmark runs
  // first, and removed at program exit. The benchmarks share it, so none may change its pages or
  // menu.
  static ThousandPageSite site;
  return site;
}

void BM_ReadEveryPageRecord(benchmark::State& state) {
  WebSiteXML site;
  site.SetDataPath(sharedSite().folder());
  for (auto _ : state) {
    long pages = 0;
    for (const auto& entry : fs::directory_iterator(sharedSite().folder()))
      if (entry.path().extension() == ".webs" && site.OpenPage(entry.path().filename().string()) &&
          !site.PageName().empty())
        ++pages;
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(BM_ReadEveryPageRecord)->Unit(benchmark::kMillisecond);

void BM_LoadMenu(benchmark::State& state) {
  WebSiteXML site;
  site.SetDataPath(sharedSite().folder());
  site.OpenWebsiteFile();
  for (auto _ : state) {
    site.LoadMenu();
    benchmark::DoNotOptimize(site.menu().count());
  }
  state.counters["items"] = static_cast<double>(site.menu().count());
}
BENCHMARK(BM_LoadMenu)->Unit(benchmark::kMillisecond);

void BM_SaveMenu(benchmark::State& state) {
  WebSiteXML site;
  site.SetDataPath(sharedSite().folder());
  site.OpenWebsiteFile();
  // Loaded outside the timing and not touched afterwards, so every save meets an unchanged menu.
  site.LoadMenu();
  for (auto _ : state) site.SaveWebSiteFile();
  state.counters["items"] = static_cast<double>(site.menu().count());
}
BENCHMARK(BM_SaveMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
