// The page types plugged into the designer window: pages open in their editors and the site
// builds and goes to publishing through the window's commands.
#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "designer/startup/DesignerCommandLine.h"
#include "designer/ui/InfoForm.h"
#include "designer/ui/PageGrid.h"
#include "designer/ui/SitePages.h"
#include "designer/ui/WebDesign.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"
#include "support/WhenShown.h"

namespace kr::designer::ui {
namespace {

namespace fs = std::filesystem;

class SitePagesTest : public ::testing::Test {
 protected:
  SitePagesTest() {
    platform::setProgramFolder(home.path());
    std::ofstream(home / "GlobalMachineConfig.xml") << "<globalmachineconfig/>";
    platform::setProgramLauncher([this](const platform::ProgramStart& start) {
      starts.push_back(start);
      return startWorks;
    });
    window = std::make_unique<WebDesign>();
    window->setEndProgram([] {});
    window->setCommandLine(*readDesignerCommandLine("KR:1234:"));
    window->SetDataPath(home.path());
    plugSitePages(*window);
    bool noticeShown = false;
    testing::whenShown<InfoForm>([&](InfoForm& notice) {
      noticeShown = true;
      notice.reject();
    });
    window->loadWindow();
    EXPECT_TRUE(testing::waitFor([&] { return noticeShown; }));
  }
  ~SitePagesTest() override {
    window.reset();
    platform::setProgramLauncher({});
    platform::setProgramFolder({});
  }
  std::string website(const std::string& name) const { return testing::TempFolder::read(home / "VNData/website" / name); }

  testing::TempFolder home;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  std::vector<platform::ProgramStart> starts;
  bool startWorks = true;
  std::unique_ptr<WebDesign> window;
};

TEST_F(SitePagesTest, TheHomePageOpensInThePageGrid) {
  auto* grid = window->findChild<PageGrid*>("Grid1");
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isVisibleTo(window.get()));
  EXPECT_EQ(grid->kind(), PageGrid::Kind::Announcement);
  EXPECT_EQ(grid->pageId(), window->currentPage());
  EXPECT_EQ(grid->grid().Text(1, 1), "Page title goes here");
}

TEST_F(SitePagesTest, PublishBuildsTheSiteAndHandsItOver) {
  window->runCommand(DesignerCommand::Publish);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].windowsName, "VELMORATOWEB.EXE");
  EXPECT_TRUE(starts[0].arguments.ends_with(":vntotz")) << starts[0].arguments;
  EXPECT_TRUE(window->isEnabled());

  const std::string menu = website("menu.htm");
  const std::regex href("href= ?\"([^\"]+)\"");
  int links = 0;
  for (auto it = std::sregex_iterator(menu.begin(), menu.end(), href); it != std::sregex_iterator(); ++it, ++links)
    EXPECT_TRUE(fs::exists(home / "VNData/website" / (*it)[1].str())) << (*it)[1].str();
  EXPECT_GE(links, 3);
  EXPECT_NE(website("index.html").find(window->site().MenuFile(1) + ".htm"), std::string::npos);
  EXPECT_TRUE(fs::exists(home / "VNData/css/stylesheet.css"));

  startWorks = false;
  window->runCommand(DesignerCommand::Publish);
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.back().text, "VelmoraToWeb module is missing, reinstall software.");
}

}  // namespace
}  // namespace kr::designer::ui
