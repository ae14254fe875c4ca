#include <gtest/gtest.h>

#include <QMenu>
#include <vector>

#include "designer/store/WebSiteXML.h"
#include "designer/ui/PageGrid.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::designer::ui {
namespace {

namespace fs = std::filesystem;

class PageGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder / "VNData/website");
    site.SetDataPath(folder / "VNData");
    site.BlankWebSite("");
  }
  std::string page(const std::string& type, long parent = 0) {
    const std::string id = site.NewPage(type + " page", type);
    site.NewMenuItem(parent, parent ? SiteMenu::Place::Child : SiteMenu::Place::Last, id);
    site.OpenPage(id);
    return id;
  }
  testing::TempFolder folder;
  WebSiteXML site;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  PageGrid grid{site};
};

TEST_F(PageGridTest, TheTableMenuOffersTheTableCommands) {
  QStringList texts;
  for (QAction* action : grid.tableMenu()->actions()) {
    texts << action->text();
    if (action->menu())
      for (QAction* sub : action->menu()->actions()) texts << sub->text();
  }
  for (const char* text : {"&Auto set Column Widths", "Column to the &Left", "Column to the &Right", "Row &Above",
                           "&Column", "&Row", "&HyperLink"})
    EXPECT_TRUE(texts.contains(text)) << text;
}

TEST_F(PageGridTest, MoveButtonsMoveATableRowAndTheActiveCellFollows) {
  const std::string id = page("TABLE");
  grid.pageAction("TABLE", 0, id);
  platform::GridModel& g = grid.grid();
  g.SetText(3, 6, "first");
  g.SetText(3, 8, "second");
  grid.buttonClicked(1, 6);
  EXPECT_EQ(g.Text(3, 8), "first");
  EXPECT_EQ(g.ActiveRow(), 8);
  EXPECT_FALSE(g.RowHidden(10));
  EXPECT_TRUE(g.RowHidden(11));
}

TEST_F(PageGridTest, ListButtonsAskTheWindowAndMoveSubItems) {
  const std::string list = page("LIST");
  const long listItem = site.menu().selected();
  page("TABLE", listItem);
  page("TABLE", listItem);
  site.menu().select(listItem);
  site.OpenPage(list);
  grid.pageAction("LIST", 0, list, listItem);
  std::vector<long> added, opened;
  QObject::connect(&grid, &PageGrid::addListSubItem, [&](long item) { added.push_back(item); });
  QObject::connect(&grid, &PageGrid::openSubItem, [&](long item) { opened.push_back(item); });
  grid.buttonClicked(2, 4);
  EXPECT_EQ(added, std::vector<long>{listItem});
  grid.buttonClicked(3, 10);
  EXPECT_EQ(opened, std::vector<long>{site.menu().subItems(listItem)[1]});

  const std::string second = site.menu().item(site.menu().subItems(listItem)[1])->pageId;
  grid.buttonClicked(2, 10);  // the second sub-item moves up
  EXPECT_EQ(site.menu().item(site.menu().subItems(listItem)[0])->pageId, second);
  EXPECT_EQ(grid.grid().RowItemData(6), site.menu().subItems(listItem)[0]);
  EXPECT_EQ(grid.grid().ActiveRow(), 6);
}

}  // namespace
}  // namespace kr::designer::ui
