/*
 * Checks how a saved report is stored on disk, listed, found by name and deleted. An item is a
 * group of files sharing one base name: a .webs XML record with its descriptive fields, the .ssh,
 * .sst and .ssf sheets, and a body that is either an .ssb grid or a .txt text. The store collects
 * the fields and the working grid or text through its setters, then FileSave writes the group; the
 * listing reads the records back and filters and sorts them by dialog mode. The tests work in
 * temporary folders and mostly reopen the written files, so they judge what reached the disk. Much
 * of the attention goes to what must stay unchanged: the caller's grid, fields of an existing
 * record, neighbouring items, and the whole item when a save fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "reports/savedreports/SavedReportList.h"
#include "reports/savedreports/SavedReportSheets.h"
#include "shared/XMLClass.h"
#include "support/TempFolder.h"

namespace kr::reports {
namespace {

namespace fs = std::filesystem;
using platform::GridModel;

// Base names in the form the listing accepts, a complete GUID in braces. Records called "working"
// or "{short}" are passed over by it.
constexpr const char* kGuidA = "{0a3e2b7c-1111-4a2b-8c3d-000000000001}";
constexpr const char* kGuidB = "{0a3e2b7c-2222-4a2b-8c3d-000000000002}";
constexpr const char* kGuidC = "{0a3e2b7c-3333-4a2b-8c3d-000000000003}";

// A four-column body: column 2 hidden, column 3 zero wide, headers shown.
GridModel sampleBody() {
  GridModel grid(4, 2);
  const char* headers[] = {"Name", "Secret", "Empty", "Net"};
  // Columns count from 1 and row 0 is the header row, hence headers[col - 1]. Each cell text names
  // its own row and column, which shows where a cell ended up after columns were dropped.
  for (long col = 1; col <= 4; ++col) {
    grid.SetText(col, 0, headers[col - 1]);
    grid.SetText(col, 1, "r1c" + std::to_string(col));
    grid.SetText(col, 2, "r2c" + std::to_string(col));
  }
  grid.applyStyle(platform::GridRange::cell(4, 0), [](platform::CellStyle& s) { s.hAlign = platform::HAlign::Right; });
  // Hiding a column and giving it zero width are separate settings, and the stored body has to
  // leave out both kinds.
  grid.SetColHidden(2, true);
  grid.SetColWidth(3, 0);
  grid.SetRowHeight(0, 400);
  return grid;
}

// Opens the record from disk on each call, so it reports what was written and not what a store
// still holds in memory. A failed open is recorded with the path, but the helper carries on and
// returns whatever the document gives.
std::string recordValue(const fs::path& record, const char* element) {
  shared::XMLClass document;
  EXPECT_TRUE(document.OpenFile(record)) << record;
  return document.data("*", element);
}

// A load failure does not stop the calling test. A caller that goes on to read cells should first
// assert the size, as the hand-over test does.
GridModel loadSheet(const fs::path& file) {
  GridModel sheet;
  EXPECT_TRUE(platform::loadGridFile(sheet, file).ok) << file;
  return sheet;
}

// Builds a store filled the way a report hands over its grid. The two initialising calls come
// first and the setters after them; the caller then chooses the path and saves.
OpenSaveWebReports handOverStore(const GridModel& body) {
  OpenSaveWebReports store;
  store.Initialize();
  store.FileInitilize();
  store.SetReportFromProgram("KR");
  store.SetReportType("REPORT/VIEW");
  store.SetReportName("  working ");
  store.SetReportTypeDetail("Membership roster view");
  store.SetWorkingBodyGrid(body);
  return store;
}

TEST(SavedReportStore, HandOverSaveWritesTheRecordAndFourSheetsAndLeavesTheGridAlone) {
  testing::TempFolder folder;
  const GridModel body = sampleBody();
  // A text image of the whole grid is taken first, so that any change the save makes to the
  // caller's grid is noticed, not just changes to selected cells.
  const std::string before = platform::gridToText(body);
  ASSERT_TRUE(saveHandOverItem(folder / "working", "Membership roster view", body));

  const fs::path record = folder / "working.webs";
  // A record made for the first time starts with onweb at "N".
  EXPECT_EQ(recordValue(record, "onweb"), "N");
  EXPECT_EQ(recordValue(record, "file"), "working");
  EXPECT_EQ(recordValue(record, "fromprogram"), "KR");
  EXPECT_EQ(recordValue(record, "name"), "working");
  EXPECT_EQ(recordValue(record, "type"), "REPORT/VIEW");
  EXPECT_EQ(recordValue(record, "comments"), "Membership roster view");
  for (const char* ext : {".ssh", ".sst", ".ssb", ".ssf"})
    EXPECT_TRUE(fs::exists(folder / ("working" + std::string(ext)))) << ext;
  // The body is a grid, so there is no text body beside it.
  EXPECT_FALSE(fs::exists(folder / "working.txt"));
  EXPECT_EQ(platform::gridToText(body), before);

  const GridModel stored = loadSheet(folder / "working.ssb");
  // Four columns less the hidden one and the zero-width one leave 2, and two data rows plus the
  // header row give 3. Source column 4 thus becomes column 2 and source row 2 becomes row 3, which
  // is where "r2c4" is expected below.
  ASSERT_EQ(stored.MaxCols(), 2);
  ASSERT_EQ(stored.MaxRows(), 3);
  EXPECT_EQ(stored.Text(1, 1), "Name");
  EXPECT_EQ(stored.Text(2, 1), "Net");
  EXPECT_TRUE(stored.style(1, 1).font.bold);
  // The alignment set on source header cell 4 must move with its column, and so must the header
  // row's height of 400.
  EXPECT_EQ(stored.style(2, 1).hAlign, platform::HAlign::Right);
  EXPECT_EQ(stored.style(1, 1).backColour, kHeaderBackColour);
  EXPECT_EQ(stored.RowHeight(1), 400);
  // The header is now an ordinary first row, so it is frozen to stay in view and the grid's own
  // headers are switched off.
  EXPECT_EQ(stored.RowsFrozen(), 1);
  EXPECT_EQ(stored.Text(2, 3), "r2c4");
  EXPECT_FALSE(stored.style(1, 2).font.bold);
  EXPECT_FALSE(stored.DisplayColHeaders());
  EXPECT_FALSE(stored.DisplayRowHeaders());
}

// With the column headers off, no header row is inserted, so the 3 by 5 size stays and nothing is
// frozen. The only text is in the first cell; the single space in cell (3, 5) gives the far corner
// some content too.
TEST(SavedReportStore, BodyWithoutHeadersKeepsItsSizeWithABlankInTheLastCell) {
  GridModel body(3, 5);
  body.SetDisplayColHeaders(false);
  body.SetText(1, 1, "only");
  const std::optional<GridModel> prepared = preparedBodySheet(body);
  // The result is optional and has to be checked before it is dereferenced.
  ASSERT_TRUE(prepared);
  const GridModel& stored = *prepared;
  EXPECT_EQ(stored.MaxCols(), 3);
  EXPECT_EQ(stored.MaxRows(), 5);
  EXPECT_EQ(stored.Text(1, 1), "only");
  EXPECT_EQ(stored.Text(3, 5), " ");
  EXPECT_EQ(stored.RowsFrozen(), 0);
}

TEST(SavedReportStore, SecondSaveUpdatesTheRecordAndKeepsOnwebAndForeignElements) {
  testing::TempFolder folder;
  const GridModel body = sampleBody();
  OpenSaveWebReports store = handOverStore(body);
  ASSERT_TRUE(store.FileSave(folder / "working"));
  {
    // Changes the record on disk between two saves: one value that the store itself writes for new
    // records, and one element that the store does not know. The block ends before the second
    // save, so the document object is gone by then.
    shared::XMLClass document;
    ASSERT_TRUE(document.OpenFile(folder / "working.webs"));
    document.Setdata("*", "onweb", 0, "Y");
    document.Setdata("*", "pagestyle", 0, "blue");
    ASSERT_TRUE(document.SaveFile());
  }
  store.SetReportTypeDetail("Tournament sheet view");
  ASSERT_TRUE(store.FileSave(folder / "working"));
  // "Y" shows that the second save updated the existing record, because a new record would hold
  // "N" again.
  EXPECT_EQ(recordValue(folder / "working.webs", "onweb"), "Y");
  EXPECT_EQ(recordValue(folder / "working.webs", "pagestyle"), "blue");
  EXPECT_EQ(recordValue(folder / "working.webs", "comments"), "Tournament sheet view");
  int records = 0;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    records += entry.path().extension() == ".webs" ? 1 : 0;
  // The second save must reuse the record and not add another one.
  EXPECT_EQ(records, 1);
}

TEST(SavedReportStore, TextItemGetsATextBodyAndLosesAnEarlierBodySheet) {
  testing::TempFolder folder;
  const GridModel body = sampleBody();
  OpenSaveWebReports store = handOverStore(body);
  ASSERT_TRUE(store.FileSave(folder / kGuidA));
  ASSERT_TRUE(fs::exists(folder / (std::string(kGuidA) + ".ssb")));

  // The same store and the same base name are used again, now for a text item. The grid body of
  // the first save has to go, or the item would be left with two bodies.
  store.Initialize();
  store.SetReportType("Text");
  store.SetWorkingText("Club news\r\nsecond line");
  ASSERT_TRUE(store.FileSave(folder / kGuidA));
  // The text is stored as given and closed with one more line ending.
  EXPECT_EQ(testing::TempFolder::read(folder / (std::string(kGuidA) + ".txt")), "Club news\r\nsecond line\r\n");
  EXPECT_FALSE(fs::exists(folder / (std::string(kGuidA) + ".ssb")));
  for (const char* ext : {".ssh", ".sst", ".ssf"}) EXPECT_TRUE(fs::exists(folder / (kGuidA + std::string(ext)))) << ext;
}

// Saving without any grid still produces the header, title and footer sheets from built-in
// defaults, but no body file. The numbers below fix those defaults: a header of one wide
// multi-line cell, and a title sheet of 3 columns by 4 rows.
TEST(SavedReportStore, NoGridsGiveTheDefaultSheetsAndNoBody) {
  testing::TempFolder folder;
  OpenSaveWebReports store;
  store.SetReportType("SPREADSHEET");
  ASSERT_TRUE(store.FileSave(folder / "plain"));
  EXPECT_FALSE(fs::exists(folder / "plain.ssb"));

  const GridModel header = loadSheet(folder / "plain.ssh");
  EXPECT_EQ(header.MaxCols(), 1);
  EXPECT_EQ(header.ColWidth(1), 8000);
  EXPECT_EQ(header.RowHeight(1), 1000);
  EXPECT_EQ(header.style(1, 1).backColour, 0xCCFFCCu);
  EXPECT_EQ(header.style(1, 1).maxEditLen, 32767);
  EXPECT_TRUE(header.style(1, 1).multiLine);
  EXPECT_FALSE(header.GridShowHoriz());

  const GridModel title = loadSheet(folder / "plain.sst");
  EXPECT_EQ(title.MaxCols(), 3);
  EXPECT_EQ(title.MaxRows(), 4);
  EXPECT_EQ(title.ColWidth(2), 6000);
  EXPECT_EQ(title.style(2, 1).backColour, 0x006600u);
  EXPECT_EQ(title.style(2, 1).foreColour, platform::kGridWhite);
  EXPECT_EQ(title.style(2, 3).backColour, platform::kGridWhite);
  EXPECT_EQ(title.style(3, 4).hAlign, platform::HAlign::Centre);
  EXPECT_TRUE(title.style(1, 2).font.bold);
  EXPECT_EQ(title.style(1, 2).font.size, 15);
  EXPECT_TRUE(fs::exists(folder / "plain.ssf"));
}

TEST(SavedReportStore, UnreadableRecordIsKeptAsideBeforeANewOneIsMade) {
  testing::TempFolder folder;
  // A record cut off in the middle of an element, so it cannot be parsed as XML.
  folder.write("working.webs", "<webpage><name>half");
  OpenSaveWebReports store;
  store.SetReportName("working");
  // With both flags set, the save writes the record but none of the sheets, as the last check
  // confirms.
  ASSERT_TRUE(store.FileSave(folder / "working", true, true));
  EXPECT_EQ(recordValue(folder / "working.webs", "name"), "working");
  EXPECT_EQ(recordValue(folder / "working.webs", "onweb"), "N");
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.path().filename().string().starts_with("working.webs.damaged-")) {
      ++kept;
      EXPECT_EQ(testing::TempFolder::read(entry.path()), "<webpage><name>half");
    }
  EXPECT_EQ(kept, 1);
  EXPECT_FALSE(fs::exists(folder / "working.ssh")) << "record only";
}

TEST(SavedReportStore, BodyThatCannotBeCopiedLeavesTheSavedItemAsItWasAndSaysSo) {
  testing::TempFolder folder;
  const GridModel body = sampleBody();
  OpenSaveWebReports store = handOverStore(body);
  ASSERT_TRUE(store.FileSave(folder / kGuidA));
  EXPECT_TRUE(store.SaveProblem().empty());
  // Keeps each file's path and content from the successful save, to compare with the folder after
  // the failed one.
  std::vector<std::pair<fs::path, std::string>> before;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    before.emplace_back(entry.path(), testing::TempFolder::read(entry.path()));

  // 2000 columns by 2100 rows make 4,200,000 cells.
  const GridModel beyondAnyFile(2000, 2100);  // more cells than a grid file may hold
  store.SetWorkingBodyGrid(beyondAnyFile);
  // This new detail must not reach the record: when the body cannot be prepared, no part of the
  // item may be updated.
  store.SetReportTypeDetail("changed");
  EXPECT_FALSE(store.FileSave(folder / kGuidA));
  EXPECT_FALSE(store.SaveProblem().empty());
  // The loop finds added or altered files, since each file present must match one from before. The
  // count then finds files that have disappeared.
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    ++files;
    const auto kept =
        std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == entry.path(); });
    ASSERT_NE(kept, before.end()) << entry.path();
    EXPECT_EQ(testing::TempFolder::read(entry.path()), kept->second) << entry.path();
  }
  EXPECT_EQ(files, before.size());
}

// The parent folder does not exist. The save returns false instead of reporting success.
TEST(SavedReportStore, SaveThatCannotWriteReportsFailure) {
  testing::TempFolder folder;
  const GridModel body = sampleBody();
  EXPECT_FALSE(saveHandOverItem(folder / "missing-folder" / "working", "view", body));
}

TEST(SavedReportStore, FileLoadReadsTheFieldsOrLeavesThemOnFailure) {
  testing::TempFolder folder;
  folder.write("item.webs",
               "<webpage><fromprogram>VN</fromprogram><name> Home </name><type>Home Page</type>"
               "<comments>Front</comments></webpage>");
  OpenSaveWebReports store;
  store.SetReportName("before");
  // The path is given without its extension, and the failed load must leave the name set earlier
  // in place.
  EXPECT_FALSE(store.FileLoad(folder / "absent"));
  EXPECT_EQ(store.ReportName(), "before");
  ASSERT_TRUE(store.FileLoad(folder / "item"));
  EXPECT_EQ(store.ReportFromProgram(), "VN");
  // The record holds " Home " and the loaded name has lost its outer spaces.
  EXPECT_EQ(store.ReportName(), "Home");
  EXPECT_EQ(store.ReportType(), "Home Page");
  EXPECT_EQ(store.ReportTypeDetail(), "Front");
}

// Supplies a temporary folder, a writer for small records and a reader that reduces a listing to
// its names in order. The records have no sheets beside them, because the listing needs only the
// .webs files.
class SavedReportListing : public ::testing::Test {
 protected:
  // The values go into the XML unescaped, so arguments must not contain characters such as < or &.
  void record(const std::string& base, const std::string& program, const std::string& name, const std::string& type) {
    folder.write(base + ".webs", "<webpage><fromprogram>" + program + "</fromprogram><name>" + name + "</name><type>" +
                                     type + "</type><comments>c " + name + "</comments></webpage>");
  }
  std::vector<std::string> names(int mode, const char* type) const {
    std::vector<std::string> out;
    for (const SavedReportItem& item : listSavedReports(folder.path(), mode, type, "mm/dd/yy"))
      out.push_back(item.name);
    return out;
  }
  testing::TempFolder folder;
};

// Of the seven files, "working" and "{short}" fail on the base name and the last one is not XML.
// "Home" appears only in the insert-page mode. "Beta" has its type in lower case yet sorts beside
// "Zeta", so types are compared without regard to case.
TEST_F(SavedReportListing, ModesFilterAndSortTheItems) {
  record(kGuidA, "KR", "Zeta", "REPORT/VIEW");
  record(kGuidB, "KR", "alpha", "SPREADSHEET");
  record(kGuidC, "VN", "Home", "Home Page");
  record("{0a3e2b7c-4444-4a2b-8c3d-000000000004}", "KR", "Beta", "report/view");
  record("working", "KR", "working", "REPORT/VIEW");
  record("{short}", "KR", "Short", "REPORT/VIEW");
  folder.write("{0a3e2b7c-5555-4a2b-8c3d-000000000005}.webs", "not xml");

  // Types descending unless the dialog's type is REPORT/VIEW.
  EXPECT_EQ(names(kListOpen, "SPREADSHEET"), (std::vector<std::string>{"alpha", "Beta", "Zeta"}));
  EXPECT_EQ(names(kListSave, "REPORT/VIEW"), (std::vector<std::string>{"Beta", "Zeta", "alpha"}));
  EXPECT_EQ(names(kListSaveNoCancel, "TEXT"), (std::vector<std::string>{"alpha", "Beta", "Zeta"}));
  EXPECT_EQ(names(kListInsertPage, "Page"), (std::vector<std::string>{"Beta", "Zeta", "alpha", "Home"}));
  // A mode number that stands for no listing gives an empty result.
  EXPECT_TRUE(names(3, "REPORT/VIEW").empty());

  const auto items = listSavedReports(folder.path(), kListOpen, "REPORT/VIEW", "mm/dd/yy");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].base, "{0a3e2b7c-4444-4a2b-8c3d-000000000004}");
  EXPECT_EQ(items[0].comments, "c Beta");
  EXPECT_EQ(items[0].program, "KR");
  // The records hold no date, so only the length is checked: "mm/dd/yy" gives 8 characters.
  EXPECT_EQ(items[0].date.size(), 8u);
}

TEST_F(SavedReportListing, SavingUnderAnExistingNameFindsItsBase) {
  record(kGuidA, "KR", "Club Champions", "REPORT/VIEW");
  const auto items = listSavedReports(folder.path(), kListSave, "REPORT/VIEW", "mm/dd/yy");
  // The whole name has to match, though case does not matter: "club CHAMPIONS" finds the item and
  // "Club" does not. The result is a pointer, so the list is kept in a local variable while it is
  // used.
  const SavedReportItem* found = findSavedReportByName(items, "club CHAMPIONS");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->base, kGuidA);
  EXPECT_EQ(findSavedReportByName(items, "Club"), nullptr);
}

TEST_F(SavedReportListing, DeleteMatchesTheBaseLiterallyWithoutCaseAndRefusesAnEmptyOne) {
  const std::string upper = "{0A3E2B7C-1111-4A2B-8C3D-000000000001}";
  record(kGuidA, "KR", "Gone", "REPORT/VIEW");
  folder.write(std::string(kGuidA) + ".ssb", "x");
  // Two neighbours test the comparison from both sides: one base has an extra character after the
  // brace, the other is one digit short. A match by prefix or by pattern could take them along.
  folder.write(std::string(kGuidA) + "x.webs", "keep");
  folder.write("{0a3e2b7c-1111-4a2b-8c3d-00000000000}.webs", "keep");
  fs::create_directories(folder / "website");
  folder.write("website/" + std::string(kGuidA) + ".htm", "x");
  folder.write("website/other.htm", "keep");

  // An empty or blank base names no item, and "../x" leads out of the folder, so all three calls
  // are refused.
  EXPECT_FALSE(deleteSavedReport(folder.path(), ""));
  EXPECT_FALSE(deleteSavedReport(folder.path(), "  "));
  EXPECT_FALSE(deleteSavedReport(folder.path(), "../x"));
  // The base is passed in upper case while the files are in lower case. The item's page in the
  // website subfolder goes with it.
  ASSERT_TRUE(deleteSavedReport(folder.path(), upper));
  EXPECT_FALSE(fs::exists(folder / (std::string(kGuidA) + ".webs")));
  EXPECT_FALSE(fs::exists(folder / (std::string(kGuidA) + ".ssb")));
  EXPECT_FALSE(fs::exists(folder / "website" / (std::string(kGuidA) + ".htm")));
  EXPECT_TRUE(fs::exists(folder / (std::string(kGuidA) + "x.webs")));
  EXPECT_TRUE(fs::exists(folder / "{0a3e2b7c-1111-4a2b-8c3d-00000000000}.webs"));
  EXPECT_TRUE(fs::exists(folder / "website" / "other.htm"));
}

TEST(SavedReportListModes, CaptionsButtonsAndNotices) {
  const SavedReportListMode open = savedReportListMode(kListOpen, "REPORT/VIEW");
  EXPECT_EQ(open.caption, "Open report, view, or sheet");
  EXPECT_TRUE(open.openShown && open.cancelShown && open.selectFirstRow && !open.saveShown);
  EXPECT_EQ(open.typingNotice, "Select report, view, or sheet to open from list above");

  // The caption of the save mode is built from the report type. It has no typing notice, whereas
  // the open mode tells the user to pick from the list.
  const SavedReportListMode save = savedReportListMode(kListSave, "SPREADSHEET");
  EXPECT_EQ(save.caption, "Save SPREADSHEET");
  EXPECT_TRUE(save.saveShown && save.cancelShown && !save.typingNotice);
  EXPECT_FALSE(savedReportListMode(kListSaveNoCancel, "TEXT").cancelShown);

  const SavedReportListMode insert = savedReportListMode(kListInsertPage, "Page");
  EXPECT_EQ(insert.defaultButtonCaption, "Insert Page");
  EXPECT_EQ(insert.nameLabel, "Page name:");
  EXPECT_EQ(insert.pathLabel, "Pages in:");

  // Mode 7 is unknown: it gets no caption, no list and no other action, but Cancel stays so the
  // dialog can be left.
  const SavedReportListMode other = savedReportListMode(7, "TEXT");
  EXPECT_FALSE(other.caption || other.openShown || other.saveShown || other.listsItems);
  EXPECT_TRUE(other.cancelShown);
}

TEST(SavedReportListModes, HelpOpensOnlyWebAddresses) {
  const struct {
    const char* configured;
    std::optional<std::string> opened;
  } cases[] = {
      {"https://www.kestrun.example/help/saved.html", "https://www.kestrun.example/help/saved.html"},
      {"  HTTP://help.example/x ", "HTTP://help.example/x"},
      {"http://a", "http://a"},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"/usr/bin/xterm", std::nullopt},
      {"https://", std::nullopt},
      {"https://a b", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(savedReportsHelpAddress(c.configured), c.opened) << c.configured;
}

}  // namespace
}  // namespace kr::reports
