/*
 * Exercises the editable grids behind the site's pages: their layouts, the rules for editing table
 * and list pages, saving and loading, and the page actions that join a grid to a web site. Rule
 * tests lay out a grid, set texts, call a command and then check cells, hidden rows or messages.
 * Questions are answered by a scripted prompter, whose scope must be alive and whose answers must
 * be queued before the command runs. In the page action tests, action 0 loads a page, 1 saves it
 * and 2 builds its HTML file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "designer/pages/GridPageActions.h"
#include "designer/pages/ListGridRules.h"
#include "designer/pages/PageGridFile.h"
#include "designer/pages/PageGridLooks.h"
#include "designer/pages/TableGridRules.h"
#include "designer/store/WebSiteXML.h"
#include "platform/grid/GridFile.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;
using platform::GridModel;
using platform::MessageResult;
using platform::ScriptedPrompter;
using testing::TempFolder;

namespace {

const std::string kPage = "{11111111-2222-3333-4444-555555555555}";

GridModel tableGrid() {
  GridModel grid;
  layoutTableGrid(grid);
  return grid;
}

void writeFile(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

std::vector<long> hiddenRows(const GridModel& grid, long from, long to) {
  std::vector<long> rows;
  for (long row = from; row <= to; ++row)
    if (grid.RowHidden(row)) rows.push_back(row);
  return rows;
}

}  // namespace

TEST(PageGridLooks, LayoutsHaveTheirRowsColumnsAndHeadings) {
  struct Case {
    void (*layout)(GridModel&);
    long cols, rows;
    std::vector<std::pair<long, std::string>> headings;
  };
  // The headings follow from the row pattern. Table item n is in row 2n+4, so item 100 is in row
  // 204. The 100 links of a list take three rows each from row 5, so the last group starts in row
  // 5 + 3 * 99 = 302. Announcement text n is in row 3n+5, which puts Text29 in row 92.
  const Case cases[] = {
      {layoutAnnouncementGrid,
       1,
       93,
       {{1, "PageTitle"},
        {2, "SubTitle"},
        {4, "Annoucement"},
        {5, "Text"},
        {7, "Headline1"},
        {8, "Text1"},
        {92, "Text29"}}},
      {layoutTableGrid,
       6,
       205,
       {{3, "Page Header"},
        {4, "Table Header"},
        {5, "Section header"},
        {6, "Table Item 1"},
        {204, "Table Item 100"},
        {205, "Footer text"}}},
      {layoutListGrid,
       6,
       305,
       {{3, "Header text"},
        {4, "Add new link"},
        {5, "Section header"},
        {6, "Page"},
        {302, "Section header"},
        {305, "Footer text"}}},
      {layoutLinkGrid, 3, 9, {{2, "Link to"}, {6, "Target link to"}, {9, "Comment"}}},
  };
  for (const Case& c : cases) {
    GridModel grid;
    c.layout(grid);
    EXPECT_EQ(grid.MaxCols(), c.cols);
    EXPECT_EQ(grid.MaxRows(), c.rows);
    for (const auto& [row, heading] : c.headings) EXPECT_EQ(grid.Text(0, row), heading) << row;
  }
}

TEST(PageGridLooks, ATableKeepsItsColumnsAndTheFirstItemCannotMoveUp) {
  // A page may already have more than the standard 6 columns, and the layout must not shrink it
  // and lose column 9. Column headings count from the first data column, column 3, so column 9 is
  // headed 9 - 2 = 7.
  GridModel grid(9, 205);
  grid.SetText(9, 6, "last column");
  layoutTableGrid(grid);
  EXPECT_EQ(grid.MaxCols(), 9);
  EXPECT_EQ(grid.Text(9, 0), "7");
  EXPECT_EQ(grid.Text(9, 6), "last column");
  // Column 2 moves a row up and column 1 moves it down. Row 6 is the first item with nothing above
  // it, so its up cell is locked while its down button stays.
  EXPECT_TRUE(grid.isLocked(2, 6));
  EXPECT_FALSE(grid.isLocked(2, 8));
  EXPECT_EQ(grid.cellType(1, 6), platform::CellType::Button);
}

TEST(PageGridLooks, SectionRowsLookFilledOrEmpty) {
  GridModel grid = tableGrid();
  grid.SetText(3, 7, "Flight A");
  styleSectionRow(grid, 7, false);
  styleSectionRow(grid, 9, false);
  EXPECT_EQ(grid.RowHeight(7), 400);
  EXPECT_EQ(grid.style(3, 7).backColour, kSectionGreen);
  EXPECT_EQ(grid.cellType(2, 7), platform::CellType::Button);
  EXPECT_EQ(grid.RowHeight(9), 200);
  EXPECT_TRUE(grid.isLocked(2, 9));
  EXPECT_NE(grid.cellType(2, 9), platform::CellType::Button);
}

TEST(PageGridLooks, LinkTipsNameThePartAfterAPageId) {
  EXPECT_EQ(linkTip(kPage + "Results"), " Press CTRL+K to change or remove link to --> Results\r");
  EXPECT_EQ(linkTip("http://club.org"), " Press CTRL+K to change or remove link to --> http://club.org\r");
  EXPECT_EQ(linkTip(""), "");
}

TEST(TableGrid, TidyShowsTwoRowsAfterTheLastUsedOne) {
  GridModel grid = tableGrid();
  // Row 10 is the last used item row, so rows 11 and 12 stay open for typing and 13 to 204 are
  // hidden. The footer in row 205 is shown whatever the items hold.
  grid.SetText(3, 10, "used");
  grid.SetText(4, 6, "linked");
  grid.setNote(4, 6, {"http://club.org", ""});
  grid.SetColWidth(5, 100);
  tidyTableGrid(grid, 0);
  EXPECT_TRUE(hiddenRows(grid, 5, 12).empty());
  EXPECT_EQ(hiddenRows(grid, 13, 204).size(), 192u);
  EXPECT_FALSE(grid.RowHidden(205));
  EXPECT_TRUE(grid.style(4, 6).font.underline);
  EXPECT_FALSE(grid.style(3, 6).font.underline);
  EXPECT_EQ(grid.ColWidth(5), 250);
  EXPECT_EQ(grid.ActiveCol(), 3);
  EXPECT_EQ(grid.ActiveRow(), 1);
}

TEST(TableGrid, RowCommandsAreRefusedAboveTheTableAndKeep205Rows) {
  struct Case {
    TableEdit (*command)(GridModel&);
    long row;
    MessageResult answer;
    TableEdit result;
    std::string message;
  };
  // Rows 3 and 4 lie above the items, so the refusal is the single message shown. Row 7 shows that
  // a section row is accepted too.
  const Case cases[] = {
      {insertTableRowAbove, 3, MessageResult::Yes, TableEdit::None,
       "Cannot insert a row here. Click on a 'Table Item' row"},
      {deleteTableRow, 4, MessageResult::Yes, TableEdit::None, "Cannot delete this row. Click on a 'Table Item' row"},
      {insertTableRowAbove, 7, MessageResult::Yes, TableEdit::SaveAndReload, "Insert a row ABOVE highlighted row?"},
      {insertTableRowAbove, 7, MessageResult::No, TableEdit::None, "Insert a row ABOVE highlighted row?"},
      {deleteTableRow, 8, MessageResult::Yes, TableEdit::SaveAndReload, "Delete the highlighted row?"},
  };
  for (const Case& c : cases) {
    GridModel grid = tableGrid();
    grid.SetText(3, 8, "item 2");
    grid.SetText(3, 10, "item 3");
    grid.SetText(3, 205, "footer");
    grid.SetActiveCell(3, c.row);
    ScriptedPrompter prompter;
    ScriptedPrompter::Scope scope(prompter);
    prompter.messageAnswers.push_back(c.answer);
    EXPECT_EQ(c.command(grid), c.result) << c.message;
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, c.message);
    EXPECT_EQ(grid.MaxRows(), 205);
    EXPECT_EQ(grid.Text(3, 205), "footer") << c.message;
  }
}

TEST(TableGrid, InsertingAndDeletingItemRowsMovesTheItemsBelow) {
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope(prompter);
  GridModel grid = tableGrid();
  grid.SetText(3, 8, "item 2");
  grid.SetActiveCell(3, 8);
  prompter.messageAnswers = {MessageResult::Yes, MessageResult::Yes};
  insertTableRowAbove(grid);
  // A section row and its item row move as a pair, hence 8 to 10; the cursor stays on row 8, which
  // is now empty.
  EXPECT_EQ(grid.Text(3, 10), "item 2");
  EXPECT_EQ(grid.ActiveRow(), 8);
  layoutTableGrid(grid);  // as the page is laid out again after the insert
  grid.SetActiveCell(3, 8);
  deleteTableRow(grid);
  EXPECT_EQ(grid.Text(3, 8), "item 2");
  EXPECT_EQ(grid.MaxRows(), 205);
}

TEST(TableGrid, DeletingTheFirstDataColumnKeepsTheSpanningTexts) {
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope(prompter);
  GridModel grid = tableGrid();
  // These rows keep their one text in column 3, the first data column. Deleting that column must
  // hold on to them, while item row 6 takes over the text of column 4.
  const std::vector<long> spanning{1, 2, 3, 5, 205};
  for (long row : spanning) grid.SetText(3, row, "text " + std::to_string(row));
  grid.SetText(3, 6, "first cell");
  grid.SetText(4, 6, "second cell");
  grid.SetActiveCell(3, 6);
  prompter.messageAnswers.push_back(MessageResult::Yes);
  EXPECT_EQ(deleteTableColumn(grid), TableEdit::SaveAndReload);
  EXPECT_EQ(prompter.messages[0].text, "Delete column #1?  All info in this column will be lost.");
  EXPECT_EQ(grid.MaxCols(), 5);
  for (long row : spanning) EXPECT_EQ(grid.Text(3, row), "text " + std::to_string(row));
  EXPECT_EQ(grid.Text(3, 6), "second cell");
}

TEST(TableGrid, ColumnInsertsAskAndRefuseOutsideTheData) {
  struct Case {
    long col;
    bool right;
    MessageResult answer;
    long cols;
    std::string message;
  };
  // Column 2 holds buttons and is refused. The message counts data columns, so column 3 is #1 and
  // column 4 is #2. After a left insert at column 3 the title must still be in column 3, although
  // the new column takes that place.
  const Case cases[] = {
      {2, false, MessageResult::Yes, 6, "Cannot insert a column here.  Select another column."},
      {3, false, MessageResult::Yes, 7, "Insert a column to the LEFT of column #1?"},
      {4, true, MessageResult::Yes, 7, "Insert a column to the RIGHT of column #2?"},
      {4, true, MessageResult::Cancel, 6, "Insert a column to the RIGHT of column #2?"},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    ScriptedPrompter::Scope scope(prompter);
    prompter.messageAnswers.push_back(c.answer);
    GridModel grid = tableGrid();
    grid.SetText(3, 1, "Title");
    grid.SetText(3, 6, "cell");
    grid.SetActiveCell(c.col, 6);
    insertTableColumn(grid, c.right);
    EXPECT_EQ(prompter.messages.at(0).text, c.message);
    EXPECT_EQ(grid.MaxCols(), c.cols) << c.message;
    EXPECT_EQ(grid.Text(3, 1), "Title") << c.message;
  }
}

TEST(TableGrid, MoveButtonsSwapRowsTwoApart) {
  GridModel grid = tableGrid();
  grid.SetText(3, 6, "first");
  grid.setNote(3, 6, {"http://a.org", ""});
  grid.SetText(3, 8, "second");
  // Column 2 means up, so row 8 changes places with row 6. Links travel with their texts: row 6
  // ends without one, as "second" had none.
  EXPECT_TRUE(moveTableRow(grid, 2, 8));
  EXPECT_EQ(grid.Text(3, 6), "second");
  EXPECT_EQ(grid.Text(3, 8), "first");
  EXPECT_EQ(grid.note(3, 8).tag, "http://a.org");
  EXPECT_TRUE(grid.note(3, 6).tag.empty());
  // The first item cannot go up, section row 5 has no section above it, and the last item cannot
  // go down into the footer.
  EXPECT_FALSE(moveTableRow(grid, 2, 6));
  EXPECT_FALSE(moveTableRow(grid, 2, 5));
  EXPECT_FALSE(moveTableRow(grid, 1, 204));
}

TEST(ListGrid, FollowsTheSubItemsAndRefusesThe101stLink) {
  SiteMenu menu;
  const long list = menu.add(0, SiteMenu::Place::Last, {"Results", kPage, true, {}});
  // One hundred links fill the grid: link n has its name in row 3n+3, so link 1 is in row 6 and
  // link 100 in row 303.
  for (int i = 1; i <= 100; ++i) menu.add(list, SiteMenu::Place::Child, {"Page " + std::to_string(i), "", true, {}});
  GridModel grid;
  layoutListGrid(grid);
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope(prompter);

  fillListGrid(grid, menu, list, 0);
  EXPECT_EQ(grid.Text(3, 6), "Page 1");
  EXPECT_EQ(grid.Text(3, 303), "Page 100");
  EXPECT_EQ(listSubItemOfRow(grid, 304), menu.subItems(list).back());
  EXPECT_FALSE(checkRoomForListLink(grid));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Maximum number of report links allowed is 100.");
  EXPECT_EQ(prompter.messages[0].title, "Cannot add new link.");

  menu.remove(menu.subItems(list).back());
  // The room check is given the grid, not the menu, so the grid must be filled again after the
  // removal. With 99 links the group that starts in row 302 is hidden.
  fillListGrid(grid, menu, list, 0);
  EXPECT_TRUE(checkRoomForListLink(grid));
  EXPECT_TRUE(grid.RowHidden(302));
  EXPECT_FALSE(grid.RowHidden(305));
}

TEST(ListGrid, AListWithoutSubItemsShowsItsFixedRowsOnly) {
  SiteMenu menu;
  const long list = menu.add(0, SiteMenu::Place::Last, {"Results", kPage, true, {}});
  GridModel grid;
  layoutListGrid(grid);
  fillListGrid(grid, menu, list, 0);
  EXPECT_TRUE(hiddenRows(grid, 1, 4).empty());
  EXPECT_EQ(hiddenRows(grid, 5, 304).size(), 300u);
  EXPECT_FALSE(grid.RowHidden(305));
}

TEST(ListGrid, RenamesGoBackOnlyToTheListPagesOwnItem) {
  SiteMenu menu;
  const long list = menu.add(0, SiteMenu::Place::Last, {"Results", kPage, true, {}});
  menu.add(list, SiteMenu::Place::Child, {"Flight A", "", true, {}});
  const long other = menu.add(0, SiteMenu::Place::Last, {"Other list", "{other}", true, {}});
  menu.add(other, SiteMenu::Place::Child, {"Untouched", "", true, {}});
  GridModel grid;
  layoutListGrid(grid);
  fillListGrid(grid, menu, list, 0);
  grid.SetText(3, 6, "Flight A (men)");

  // The grid was filled from the first list and the call names that list's page, so an item with
  // another page is refused and its sub items keep their names.
  EXPECT_FALSE(applyListRenames(grid, menu, other, kPage));
  EXPECT_EQ(menu.item(menu.subItems(other)[0])->text, "Untouched");
  EXPECT_TRUE(applyListRenames(grid, menu, list, kPage));
  EXPECT_EQ(menu.item(menu.subItems(list)[0])->text, "Flight A (men)");
}

TEST(ListGrid, SectionHeadingsMoveAmongTheShownSubItems) {
  SiteMenu menu;
  const long list = menu.add(0, SiteMenu::Place::Last, {"Results", kPage, true, {}});
  menu.add(list, SiteMenu::Place::Child, {"A", "", true, {}});
  menu.add(list, SiteMenu::Place::Child, {"B", "", true, {}});
  GridModel grid;
  layoutListGrid(grid);
  grid.SetText(3, 5, "Men");
  fillListGrid(grid, menu, list, 0);
  // False moves down and true up, by one group of three rows: 5 to 8. The next stop would be row
  // 11, which two sub items do not reach, and nothing lies above row 5.
  EXPECT_TRUE(moveListSection(grid, 5, false));
  EXPECT_EQ(grid.Text(3, 8), "Men");
  EXPECT_FALSE(moveListSection(grid, 8, false));
  EXPECT_FALSE(moveListSection(grid, 5, true));
}

TEST(PageGridFile, TheLargestPagesLoadBack) {
  TempFolder data;
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope(prompter);
  // 250 columns is the widest sheet the loader takes, as 251 is refused in the next test. With 205
  // rows that makes 51250 cells.
  GridModel list, wideTable(250, 205), announcement;
  layoutListGrid(list);
  layoutTableGrid(wideTable);
  layoutAnnouncementGrid(announcement);
  for (const GridModel* page : {&list, &wideTable, &announcement}) {
    ASSERT_TRUE(savePageGrid(*page, data.path(), kPage));
    GridModel loaded;
    ASSERT_TRUE(loadPageGrid(loaded, data.path(), kPage));
    EXPECT_EQ(loaded.MaxCols(), page->MaxCols());
    EXPECT_EQ(loaded.MaxRows(), page->MaxRows());
  }
  EXPECT_TRUE(prompter.messages.empty());
}

TEST(PageGridFile, ASheetFarLargerThanAnyPageIsDamagedAtItsLine) {
  // Any grid file may ask for millions of cells; no page comes near them.
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"KRGRID\t1\nsheet\tcols=3\trows=999999\nend\n", "damaged at line 2"},
      {"KRGRID\t1\nsheet\tcols=300\trows=300\nend\n", "damaged at line 2"},
      {"KRGRID\t1\nstyle\t0\nsheet\tcols=251\trows=3\nend\n", "damaged at line 3"},
      {"KRGRID\t1\nsheet\tcols=6\trows=9000\nend\n", "damaged at line 2"},
  };
  for (const auto& c : cases) {
    TempFolder data;
    ScriptedPrompter prompter;
    ScriptedPrompter::Scope scope(prompter);
    writeFile(pageGridPath(data.path(), kPage), c.text);
    GridModel grid;
    EXPECT_FALSE(loadPageGrid(grid, data.path(), kPage)) << c.text;
    EXPECT_EQ(grid.MaxRows(), GridModel().MaxRows());
    ASSERT_EQ(prompter.messages.size(), 1u) << c.text;
    EXPECT_NE(prompter.messages[0].text.find(c.line), std::string::npos) << prompter.messages[0].text;
  }
}

// Gives its tests a site in a temporary folder with one table page already open. Member order
// matters: actions is built from grid and site, and scope from prompter, so those must be declared
// first. Members are destroyed in reverse, which leaves the folder until last.
class GridPageActionsTest : public ::testing::Test {
 protected:
  // The folders and the data path come before the site, and the site before its page. A failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    fs::create_directories(folder / "VNData/templates");
    fs::create_directories(folder / "VNData/website");
    site.SetDataPath(folder / "VNData");
    site.BlankWebSite("");
    id = site.NewPage("Results", "TABLE");
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(site.OpenPage(id));
  }
  TempFolder folder;
  WebSiteXML site;
  GridModel grid;
  GridPageActions actions{grid, site};
  std::string id;
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope{prompter};
};

TEST_F(GridPageActionsTest, AnUnreadablePageFileIsKeptAsideBeforeTheFirstSave) {
  const fs::path file = pageGridPath(site.DataPath(), id);
  writeFile(file, "not a grid");
  // Loading fails, so the page opens as a blank table with 6 columns and the old bytes are kept
  // under another name, found below by its start. The later save can then write a valid grid to
  // the original path.
  actions.TablePageAction(0, id);
  EXPECT_EQ(grid.MaxCols(), 6);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Damaged file");
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(site.DataPath()))
    if (entry.path().filename().string().starts_with(id + ".ssp.damaged-")) {
      ++kept;
      EXPECT_EQ(TempFolder::read(entry.path()), "not a grid");
    }
  EXPECT_EQ(kept, 1);
  actions.TablePageAction(1, id);
  GridModel saved;
  EXPECT_TRUE(platform::loadGridFile(saved, file).ok);
}

TEST_F(GridPageActionsTest, SavingMarksChangedAndBuildingMarksBuilt) {
  writeFile(site.DataPath() / "templates/table.wtp", "<!--TableText-->");
  actions.TablePageAction(0, id);
  grid.SetText(3, 6, "cell");
  actions.TablePageAction(1, id);
  EXPECT_TRUE(site.PageUploadNeeded());
  actions.TablePageAction(2, id);
  EXPECT_FALSE(site.PageUploadNeeded());
  EXPECT_NE(TempFolder::read(site.websiteFolder() / (id + ".htm")).find("<td class=d>cell"), std::string::npos);

  actions.TablePageAction(0, id);
  EXPECT_EQ(grid.Text(3, 6), "cell");
  // Item row 6 is the last used one, so the two rows after it are shown and row 9 is the first
  // hidden.
  EXPECT_FALSE(grid.RowHidden(8));
  EXPECT_TRUE(grid.RowHidden(9));
}

TEST_F(GridPageActionsTest, ANewAnnouncementStartsWithItsPlaceholders) {
  actions.AnnouncementPageAction(0, id);
  EXPECT_EQ(grid.Text(1, 1), "Page title goes here");
  EXPECT_EQ(grid.Text(1, 2), "Sub title here");
  EXPECT_GE(grid.RowHeight(5), 1000);
}

TEST_F(GridPageActionsTest, AListPageSavesRenamesIntoTheMenuAndThePagesRecords) {
  const std::string listId = site.NewPage("Teams", "LIST");
  site.NewMenuItem(0, SiteMenu::Place::Last, listId);
  const long list = site.menu().selected();
  const std::string subId = site.NewPage("Flight A", "TABLE");
  site.NewMenuItem(list, SiteMenu::Place::Child, subId);
  // A new menu item becomes the selected one, which the read of list above relies on, so the list
  // must be selected again and its page opened before the action.
  site.menu().select(list);
  ASSERT_TRUE(site.OpenPage(listId));
  actions.ListPageAction(0, listId, list);
  EXPECT_EQ(grid.Text(3, 6), "Flight A");
  grid.SetText(3, 6, "Flight A (men)");
  actions.ListPageAction(1, listId, list);
  EXPECT_EQ(site.menu().item(site.menu().subItems(list)[0])->text, "Flight A (men)");
  // The save also changes the sub page's own record, yet the list page must still be the open one
  // afterwards.
  EXPECT_EQ(site.PageFile(), listId);
  ASSERT_TRUE(site.OpenPage(subId));
  EXPECT_EQ(site.PageMenuname(), "Flight A (men)");
}

TEST_F(GridPageActionsTest, ALinkToASitePageForwardsToItsFile) {
  actions.LinkPageAction(0, id);
  EXPECT_EQ(grid.Text(1, 2), "Nothing.  Click button below to set link.");
  grid.SetText(1, 2, "Results");
  grid.setNote(1, 2, {id + "Results", ""});
  grid.SetText(2, 6, linkTargetChoice(2));
  // The page links to itself here, so the address and the written file share a name. The "Results"
  // after the id is cut from the address, and target choice 2 gives "_blank".
  const PageLink link = actions.LinkPageAction(2, id);
  EXPECT_EQ(link.address, id + ".htm");
  EXPECT_EQ(link.target, "_blank");
  EXPECT_NE(TempFolder::read(site.websiteFolder() / (id + ".htm")).find("URL=" + id + ".htm\""), std::string::npos);
}

}  // namespace kr::designer
