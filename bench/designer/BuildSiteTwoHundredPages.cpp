// BuildSite(2, all) on a site of 200 pages, 20 of them sheet pages whose body has 1,000 rows;
// the counters give the seconds spent per page type in one build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>

#include "designer/pages/GridPageActions.h"
#include "designer/pages/SheetPage.h"
#include "designer/pages/DocumentPage.h"
#include "designer/site/SiteBuild.h"
#include "designer/store/SiteFolders.h"
#include "designer/store/WebSiteXML.h"
#include "platform/grid/GridFile.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace {

namespace fs = std::filesystem;
using namespace kr::designer;

// Takes the place of the designer's window for SiteBuilder. The callbacks for display and user
// interaction do nothing, while those that show or build a page go through run() to the page
// actions, and the building is timed.
class Host : public SiteBuildHost {
 public:
  Host(WebSiteXML& site, GridPageActions& actions) : site_(site), actions_(actions) {}
  // Build time by page type, summed over all iterations; the benchmark divides it by the iteration
  // count at the end.
  std::map<std::string, double> seconds;

  std::string pageOnShow() override { return {}; }
  void saveCurrentPage() override {}
  void setWindowEnabled(bool) override {}
  void progress(long, long, const std::string&) override {}
  void showPage(std::string_view id, long item, bool) override {
    // A page that can't be opened is skipped, because PageType() is asked of the page just opened.
    if (site_.OpenPage(id)) run(site_.PageType(), 0, id, item);
  }
  void status(const std::string&) override {}
  PageLink buildShownPage(std::string_view type, std::string_view id, long item) override {
    const auto start = std::chrono::steady_clock::now();
    const PageLink link = run(type, 2, id, item);
    // The first page of a type creates its entry with 0, so no set-up of the map is needed.
    seconds[std::string(type)] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return link;
  }
  void processEvents() override {}
  std::optional<LogoSize> pictureSize(const fs::path&) override { return std::nullopt; }
  bool copyWebsiteLogo() override { return false; }
  void hideTipBox() override {}
  void openInBrowser(const fs::path&) override {}

 private:
  // Sends an action to the code for the page type: showPage passes 0 and buildShownPage passes 2.
  // Spreadsheet and HTML pages have work for action 2 alone. Link pages return the link of their
  // action; other types, known or not, return an empty one.
  PageLink run(std::string_view type, int action, std::string_view id, long item) {
    if (type == "ANNOUNCEMENT")
      actions_.AnnouncementPageAction(action, id);
    else if (type == "TABLE")
      actions_.TablePageAction(action, id);
    else if (type == "LIST")
      actions_.ListPageAction(action, id, item);
    else if (type == "LINK")
      return actions_.LinkPageAction(action, id);
    else if (type == "SPREADSHEET" && action == 2)
      buildSheetPageOfRecord(site_, id, SheetBody::Grid);
    else if (type == "HTML" && action == 2)
      copyHtmlPageFiles(siteFoldersOfDataFolder(site_.DataPath()), id);
    return {};
  }
  WebSiteXML& site_;
  GridPageActions& actions_;
};

kr::platform::GridModel sheetBody(long rows) {
  kr::platform::GridModel grid(6, rows);
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  // Columns and rows count from 1 and the column comes first in SetText, so the cell in column 2
  // of row 3 reads R3C2.
  for (long row = 1; row <= rows; ++row)
    for (long col = 1; col <= 6; ++col) grid.SetText(col, row, "R" + std::to_string(row) + "C" + std::to_string(col));
  return grid;
}

void BM_BuildSiteTwoHundredPages(benchmark::State& state) {
  const fs::path program = fs::temp_directory_path() / "kr-bench-buildsite";
  // The folder name is the same in every run, so what an interrupted run left behind has to go
  // before the site is set up.
  fs::remove_all(program);
  const SiteFolders folders = siteFolders(program);
  fs::create_directories(folders.templates);
  // The templates are found relative to this source file, so the benchmark needs the source tree
  // at run time, and a relative __FILE__ must resolve from the working directory.
  for (const auto& entry : fs::directory_iterator(fs::path(__FILE__).parent_path() / "../../src/designer/templates"))
    fs::copy_file(entry.path(), folders.templates / entry.path().filename());
  WebSiteXML site;
  site.SetDataPath(folders.data);
  site.BlankWebSite("");
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  kr::platform::GridModel grid;
  // The actions work on this grid, which is why the loop below can edit a page by setting cells in
  // `grid` between two actions.
  GridPageActions actions(grid, site);
  const kr::platform::GridModel body = sheetBody(1000);

  const char* types[] = {"ANNOUNCEMENT", "TABLE", "LIST", "LINK", "HTML"};
  for (int i = 0; i < 200; ++i) {
    // Every tenth page is a sheet page and takes the place of an announcement, as i % 5 is 0 there
    // too. That gives 20 sheets, 20 announcements and 40 pages of each other type, 200 in all.
    const bool sheet = i % 10 == 0;
    const std::string type = sheet ? "SPREADSHEET" : types[i % 5];
    const std::string id = site.NewPage("Page " + std::to_string(i), type);
    site.NewMenuItem(0, SiteMenu::Place::Last, id);
    // The body is stored under the page's id, so this has to follow NewPage.
    if (sheet) kr::platform::saveGridFile(body, folders.data / (id + ".ssb"));
    if (type == "HTML") std::ofstream(folders.data / (id + ".htm")) << "<p>page " << i << "</p>";
    if (type == "TABLE" || type == "ANNOUNCEMENT") {
      // The order matters: the page is opened, action 0 runs on it, the cells are changed, and
      // then action 1 runs with the changed grid. Setting the cells before action 0 would risk
      // losing them.
      site.OpenPage(id);
      if (type == "TABLE")
        actions.TablePageAction(0, id);
      else
        actions.AnnouncementPageAction(0, id);
      // Fills column 3 in the even rows from 6 to 40, which makes 18 cells.
      for (long row = 6; row <= 40; row += 2) grid.SetText(3, row, "cell " + std::to_string(row));
      grid.SetText(1, 5, "text");
      if (type == "TABLE")
        actions.TablePageAction(1, id);
      else
        actions.AnnouncementPageAction(1, id);
    }
  }
  site.SaveWebSiteFile();

  Host host(site, actions);
  SiteBuilder builder(site, host);
  for (auto _ : state) builder.BuildSite(BuildMode::Publish, true);
  // The sums cover all iterations, so dividing by their number gives the seconds of one build.
  for (const auto& [type, total] : host.seconds)
    state.counters[type + " s"] = benchmark::Counter(total / static_cast<double>(state.iterations()));
  fs::remove_all(program);
}
BENCHMARK(BM_BuildSiteTwoHundredPages)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
