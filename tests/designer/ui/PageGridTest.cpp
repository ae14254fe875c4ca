/*
 * Checks the grid that edits table and list pages: commands and button clicks change the grid's
 * model, and the outcome is read from that model, the site's menu, the view or the saved page
 * file. The fixture builds a blank site in a temporary folder, and tests add pages to it as
 * needed. Grid cells count from 1 and are addressed column first. pageAction with 0 shows a page
 * and with 1 saves the one shown, so the second must come before a test reads the file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <functional>
#include <vector>

#include "designer/pages/PageGridFile.h"
#include "designer/pages/PageGridLooks.h"
#include "designer/store/WebSiteXML.h"
#include "designer/ui/PageGrid.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/GridView.h"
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
  // Creates a page, gives it a menu item and opens it. Parent 0 puts the item last in the menu;
  // any other value makes it a child of that item. The page id is returned, while the item's
  // number has to be read from the menu's selection.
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

// Searches the whole grid for an exact match, because the commands under test move cells about.
bool holdsText(const platform::GridModel& g, const std::string& text) {
  for (long row = 1; row <= g.MaxRows(); ++row)
    for (long col = 1; col <= g.MaxCols(); ++col)
      if (g.Text(col, row) == text) return true;
  return false;
}

TEST_F(PageGridTest, TableCommandsKeepThePageThroughAPageSwitch) {
  const std::vector<std::pair<const char*, std::function<void(PageGrid&)>>> commands = {
      {"column left", [](PageGrid& p) { p.insertColumn(false); }},
      {"column right", [](PageGrid& p) { p.insertColumn(true); }},
      {"row above", [](PageGrid& p) { p.insertRowAbove(); }},
      {"delete row", [](PageGrid& p) { p.deleteRow(); }},
      {"delete column", [](PageGrid& p) { p.deleteColumn(); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    const std::string id = page("TABLE");
    grid.pageAction("TABLE", 0, id);
    platform::GridModel& g = grid.grid();
    // The title and the footer stand in column 3, where the active cell will be, and must outlive
    // even the deletion of that column. The item at column 4, row 8 lies outside both the active
    // column and the active row 6.
    g.SetText(3, 3, "Club results");
    g.SetText(4, 8, "kept item");
    g.SetText(3, g.MaxRows(), "table footer");
    grid.pageAction("TABLE", 1, id);
    g.SetActiveCell(3, 6);
    prompter.messageAnswers.push_back(platform::MessageResult::Yes);
    command(grid);
    EXPECT_TRUE(holdsText(g, "Club results"));
    grid.pageAction("TABLE", 1, grid.pageId());  // the page switch saves what is shown
    // Reads the page into a fresh model, so the check covers what was written to disk and not what
    // the grid still holds.
    platform::GridModel file;
    ASSERT_TRUE(loadPageGrid(file, site.DataPath(), id));
    for (const char* text : {"Club results", "kept item", "table footer"}) EXPECT_TRUE(holdsText(file, text)) << text;
  }
}

// A command of the Table menu, or of its submenu (an empty submenu: the menu itself).
QAction* tableCommand(PageGrid& grid, const QString& submenu, const QString& text) {
  // An empty submenu name limits the search to the top level; otherwise only the submenu with that
  // title is looked through. Texts are compared with their & marks, and a null result means no
  // match.
  for (QAction* action : grid.tableMenu()->actions())
    if (submenu.isEmpty() && action->text() == text) return action;
  for (QAction* action : grid.tableMenu()->actions())
    if (action->menu() && action->text() == submenu)
      for (QAction* sub : action->menu()->actions())
        if (sub->text() == text) return sub;
  return nullptr;
}

TEST_F(PageGridTest, DeletingAnyDataColumnThroughTheTableMenuKeepsThePageAndItsSpans) {
  const std::string first = page("TABLE");
  grid.pageAction("TABLE", 0, first);
  const long columns = grid.grid().MaxCols();
  for (long col = kTableFirstDataCol; col <= columns; ++col) {
    SCOPED_TRACE(col);
    const std::string id = page("TABLE");
    grid.pageAction("TABLE", 0, id);
    platform::GridModel& g = grid.grid();
    g.SetText(3, 1, "Club results");
    // Keeps the item out of the column about to go: column 4 when the first data column is
    // deleted, column 3 otherwise.
    g.SetText(col == kTableFirstDataCol ? 4 : 3, 6, "kept item");
    g.SetText(3, g.MaxRows(), "table footer");
    g.SetActiveCell(col, 6);
    prompter.messageAnswers.push_back(platform::MessageResult::Yes);
    QAction* deleteColumn = tableCommand(grid, "&Delete", "&Column");
    ASSERT_NE(deleteColumn, nullptr);
    deleteColumn->trigger();
    ASSERT_EQ(g.MaxCols(), columns - 1);
    // A span's last column is col + cols - 1: one that starts at 3 and covers 5 columns ends at 7.
    // No span may reach past the column that is now last.
    for (const platform::CellSpan& span : g.spans()) EXPECT_LE(span.col + span.cols - 1, g.MaxCols());

    grid.pageAction("TABLE", 1, id);  // a page switch saves the page
    platform::GridModel file;
    ASSERT_TRUE(loadPageGrid(file, site.DataPath(), id));
    EXPECT_EQ(file.MaxCols(), columns - 1);
    for (const char* text : {"Club results", "kept item", "table footer"}) EXPECT_TRUE(holdsText(file, text)) << text;
    const platform::CellSpan* title = file.spanAt(3, 1);
    ASSERT_NE(title, nullptr);
    // The title's span must have shrunk with the table and still end at its last column.
    EXPECT_EQ(title->col + title->cols - 1, file.MaxCols());
    grid.pageAction("TABLE", 0, id);  // and back: no notice of a damaged file
    EXPECT_TRUE(holdsText(grid.grid(), "Club results"));
  }
}

TEST_F(PageGridTest, AutoSetColumnWidthsShowsEveryTextWhole) {
  const std::string id = page("TABLE");
  grid.resize(1200, 700);
  grid.show();
  grid.pageAction("TABLE", 0, id);
  platform::GridModel& g = grid.grid();
  const char* texts[] = {"WWWWWWWWWWWWWWWWWW", "Tournament Fees", "MMMM", "iiiiiiiiiiii"};
  for (long col = kTableFirstDataCol; col <= g.MaxCols(); ++col)
    g.SetText(col, 6, texts[(col - kTableFirstDataCol) % 4]);
  tableCommand(grid, "", "&Auto set Column Widths")->trigger();
  QApplication::processEvents();
  platform::GridView* view = grid.view();
  for (long col = kTableFirstDataCol; col <= g.MaxCols(); ++col) {
    // The view's model counts from 0, so row 6 is index 5 and column col is col - 1. The text is
    // measured in the cell's own font, and the column must leave 3 pixels to spare.
    const QModelIndex index = view->model()->index(5, static_cast<int>(col - 1));
    const QFont font = view->model()->data(index, Qt::FontRole).value<QFont>();
    const int needed = QFontMetrics(font).horizontalAdvance(QString::fromStdString(g.Text(col, 6)));
    EXPECT_GE(view->columnWidth(static_cast<int>(col - 1)), needed + 3) << g.Text(col, 6);
  }
}

TEST_F(PageGridTest, MoveButtonsMoveATableRowAndTheActiveCellFollows) {
  const std::string id = page("TABLE");
  grid.pageAction("TABLE", 0, id);
  platform::GridModel& g = grid.grid();
  g.SetText(3, 6, "first");
  g.SetText(3, 8, "second");
  // The button in column 1 moves the item down by two rows, from 6 to 8, and the active cell goes
  // with it. Afterwards row 10 must be visible and row 11 hidden.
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
  // Adding the two sub-pages opened them in turn, so the list's item and page are made current
  // again before the grid shows it.
  site.menu().select(listItem);
  site.OpenPage(list);
  grid.pageAction("LIST", 0, list, listItem);
  std::vector<long> added, opened;
  QObject::connect(&grid, &PageGrid::addListSubItem, [&](long item) { added.push_back(item); });
  QObject::connect(&grid, &PageGrid::openSubItem, [&](long item) { opened.push_back(item); });
  grid.buttonClicked(2, 4);
  EXPECT_EQ(added, std::vector<long>{listItem});
  // Sub-items are four rows apart, the first at row 6 and the second at row 10, hence index 1 in
  // the expected value.
  grid.buttonClicked(3, 10);
  EXPECT_EQ(opened, std::vector<long>{site.menu().subItems(listItem)[1]});

  // Noted before the move, since afterwards this sub-item is found at index 0.
  const std::string second = site.menu().item(site.menu().subItems(listItem)[1])->pageId;
  grid.buttonClicked(2, 10);  // the second sub-item moves up
  EXPECT_EQ(site.menu().item(site.menu().subItems(listItem)[0])->pageId, second);
  EXPECT_EQ(grid.grid().RowItemData(6), site.menu().subItems(listItem)[0]);
  EXPECT_EQ(grid.grid().ActiveRow(), 6);
}

}  // namespace
}  // namespace kr::designer::ui
