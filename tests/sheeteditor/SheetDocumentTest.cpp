/*
 * Checks a sheet document against the records on disk: which record a name loads, what replaces
 * missing or unreadable parts, and how a save asks, writes and reports. The fixture stores a blank
 * template and a record named week in a temporary folder, and answers the document's questions
 * from a scripted prompter and a scripted list. A typical test loads a record, changes it, saves
 * it and reads the files back. Two flags are told apart throughout: Changed means there is
 * something unsaved, DidSheetChange that a save has stored the sheet since it was loaded.
 */
#include "sheeteditor/SheetDocument.h"

#include <gtest/gtest.h>

#include "platform/grid/GridFile.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "sheeteditor/SheetPartDefaults.h"
#include "support/TempFolder.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;
using platform::GridModel;
using platform::MessageResult;
using reports::OpenSaveWebReports;

namespace {

// Stores an item through the saved-report store, as the main program or the list does.
void storeItem(const fs::path& base, std::string_view name, std::string_view type, const GridModel& title,
               const GridModel& body, const std::string& text = {}) {
  // The base path has no extension: one item becomes several files side by side, such as week.webs
  // for the record, week.sst for the title grid and week.ssb for the body grid.
  OpenSaveWebReports store;
  store.Initialize();
  store.SetReportFromProgram("KR");
  store.SetReportName(name);
  store.SetReportType(type);
  store.SetWorkingTitleGrid(title);
  store.SetWorkingBodyGrid(body);
  store.SetWorkingText(text);
  ASSERT_TRUE(store.FileSave(base));
}

GridModel gridWith(std::string_view text) {
  GridModel grid(2, 2);
  // Stored with the column headers off, so that the load test can tell that the document turns
  // them on.
  grid.SetDisplayColHeaders(false);
  grid.SetText(1, 1, std::string(text));
  return grid;
}

class SheetDocumentTest : public ::testing::Test {
 protected:
  SheetDocumentTest() : document(prompter, [this](OpenSaveWebReports& store) { dialog(store); }) {
    fs::create_directories(folder / "templates");
    storeItem(folder / "templates" / "BlankSS", "Blank sheet", "SPREADSHEET", gridWith("blank title"),
              gridWith("blank body"));
    storeItem(folder / "week", "Week 1", "REPORT/VIEW", gridWith("Title 1"), gridWith("Body 1"));
  }

  // The store's list: answers with the next scripted name, saving under it when saving.
  void dialog(OpenSaveWebReports& store) {
    // Recorded before anything else, because the save below gives the store another name.
    dialogActions.push_back(store.Action());
    dialogNames.push_back(store.ReportName());
    std::string chosen;
    // With no answer scripted, the chosen name stays empty, as if the user had cancelled the list.
    if (!dialogAnswers.empty()) {
      chosen = dialogAnswers.front();
      dialogAnswers.erase(dialogAnswers.begin());
    }
    // Action 1 is a save, where the list itself stores the record before it hands the name back.
    // For an open, action 0, only the name is handed back.
    if (!chosen.empty() && store.Action() == 1) {
      store.SetReportName("Saved as " + chosen);
      ASSERT_TRUE(store.FileSave(folder / chosen));
    }
    store.SetReportDiskFile(chosen);
  }

  testing::TempFolder folder;
  // Members are built in the order they are declared, and the document is given the prompter when
  // it is built, so the prompter has to stand before it.
  platform::ScriptedPrompter prompter;
  SheetDocument document;
  std::vector<std::string> dialogAnswers;
  std::vector<int> dialogActions;
  std::vector<std::string> dialogNames;
};

}  // namespace

TEST_F(SheetDocumentTest, LoadsARecordOrFallsBackToTheBlankTemplate) {
  struct Case {
    std::string name;
    std::string noPath;
    std::string caption;
    std::string bodyText;
  };
  const Case cases[] = {
      {"week", "week", " Name: Week 1    File:week", "Body 1"},
      {"", "BlankSS", " Name: ???   File: BlankSS", "blank body"},
      {"missing", "BlankSS", " Name: ???   File: BlankSS", "blank body"},
      {"../week", "BlankSS", " Name: ???   File: BlankSS", "blank body"},
      {"sub/week", "BlankSS", " Name: ???   File: BlankSS", "blank body"},
  };
  for (const Case& c : cases) {
    // Set on purpose, so that the check below proves that loading clears it.
    document.SetChanged(true);
    document.LoadSpreadSheet(folder.path(), c.name);
    EXPECT_EQ(document.GetFileNameNoPath(), c.noPath) << c.name;
    EXPECT_EQ(document.titleCaption(), c.caption) << c.name;
    EXPECT_EQ(document.grid(kBody).Text(1, 1), c.bodyText) << c.name;
    EXPECT_FALSE(document.Changed());
    EXPECT_FALSE(document.DidSheetChange());
    EXPECT_EQ(document.activeGrid(), kTitle);
    EXPECT_EQ(document.tab(), SheetTab::TitleAndBody);
    EXPECT_TRUE(document.grid(kTitle).DisplayColHeaders());
  }
  EXPECT_EQ(document.GetFileNameWithPath(), folder / "templates" / "BlankSS");
}

TEST_F(SheetDocumentTest, ATemplateOfTheNameIsLoadedFromTheTemplates) {
  // The data folder itself has no record of this name, so it is found among the templates, and the
  // document keeps the name Blank instead of falling back to BlankSS.
  storeItem(folder / "templates" / "Blank", "Blank", "SPREADSHEET", gridWith("t"), gridWith("from Blank"));
  document.LoadSpreadSheet(folder.path(), "Blank");
  EXPECT_EQ(document.GetFileNameNoPath(), "Blank");
  EXPECT_EQ(document.grid(kBody).Text(1, 1), "from Blank");
}

TEST_F(SheetDocumentTest, MissingPartsGetTheirDefaults) {
  // The title part is missing and the body part cannot be read as a grid. Both cases have to give
  // a default grid, and neither may stop the load.
  fs::remove(folder / "week.sst");
  folder.write("week.ssb", "written by another grid control");
  document.LoadSpreadSheet(folder.path(), "week");
  const GridModel& title = document.grid(kTitle);
  ASSERT_EQ(title.MaxCols(), 3);
  ASSERT_EQ(title.MaxRows(), 4);
  EXPECT_EQ(title.ColWidth(1), 1000);
  EXPECT_EQ(title.ColWidth(2), 6000);
  EXPECT_EQ(title.ColWidth(3), 1000);
  for (long row = 1; row <= 4; ++row) EXPECT_EQ(title.RowHeight(row), 375);
  EXPECT_EQ(title.style(2, 1).foreColour, platform::kGridWhite);
  EXPECT_EQ(title.style(2, 1).backColour, 0x006600u);
  EXPECT_TRUE(title.style(2, 1).font.bold);
  EXPECT_EQ(title.style(2, 1).font.size, 15);
  EXPECT_EQ(title.style(2, 1).hAlign, platform::HAlign::Centre);
  EXPECT_EQ(title.Text(2, 1), "");
  const GridModel& body = document.grid(kBody);
  EXPECT_EQ(body.MaxCols(), 8);
  EXPECT_EQ(body.MaxRows(), 60);
  EXPECT_EQ(body.ColWidth(8), 985);
  EXPECT_EQ(body.RowHeight(60), 275);
  EXPECT_EQ(document.grid(kHead).ColWidth(1), 8000);
  EXPECT_EQ(document.grid(kFoot).RowHeight(1), 1000);
}

TEST_F(SheetDocumentTest, ATextRecordInAnyCaseGivesATextBody) {
  storeItem(folder / "notes", "Notes", "TEXT", gridWith("Notes title"), gridWith("unused"), "line one");
  // Loading week first puts "Body 1" into the body grid, which is how the check below can tell
  // that the text record did not touch it.
  document.LoadSpreadSheet(folder.path(), "week");
  document.LoadSpreadSheet(folder.path(), "notes");
  EXPECT_EQ(document.FileTypeIsWhat(), 1);
  EXPECT_EQ(document.text(), "line one");
  EXPECT_EQ(document.grid(kTitle).Text(1, 1), "Notes title");
  EXPECT_EQ(document.grid(kBody).Text(1, 1), "Body 1");  // the body grid keeps what it held

  // Without its text file the record still counts as text, only with nothing in it.
  fs::remove(folder / "notes.txt");
  document.LoadSpreadSheet(folder.path(), "notes");
  EXPECT_EQ(document.FileTypeIsWhat(), 1);
  EXPECT_EQ(document.text(), "");
}

TEST_F(SheetDocumentTest, WorkingConvertsTheOldHeaderFirst) {
  storeItem(folder / "working", "old", "SPREADSHEET", gridWith("t"), gridWith("handed over"));
  // The third line of the old header is the report name and the fourth its type, where view
  // becomes REPORT/VIEW. Both win over the name and type stored just before, while the grids of
  // that record are kept. The header is removed afterwards, so it is not converted again.
  folder.write("working.web", "Y\r\nKR\r\nWeek 1\r\nview\r\nnote\r\n");
  document.LoadSpreadSheet(folder.path(), "working");
  EXPECT_FALSE(fs::exists(folder / "working.web"));
  EXPECT_EQ(document.store().ReportName(), "Week 1");
  EXPECT_EQ(document.store().ReportType(), "REPORT/VIEW");
  EXPECT_EQ(document.grid(kBody).Text(1, 1), "handed over");
}

TEST_F(SheetDocumentTest, ATextBodyComesBackUnchangedAfterSaves) {
  storeItem(folder / "notes", "Notes", "TEXT", gridWith("t"), gridWith("b"), "first\r\nsecond");
  // A save ends the text file with a line break, as ATextSaveClearsTheChangedFlag shows, and the
  // load has to take it off again. The second round reads what the first one saved, so a break
  // left in the text would show there.
  for (int i = 0; i < 2; ++i) {
    document.LoadSpreadSheet(folder.path(), "notes");
    EXPECT_EQ(document.text(), "first\r\nsecond");
    ASSERT_TRUE(document.Save());
  }
}

TEST_F(SheetDocumentTest, SaveSheetAsksOnlyWhenThereIsSomethingToSave) {
  document.LoadSpreadSheet(folder.path(), "week");
  // Nothing has changed since the load, so this succeeds without a question.
  EXPECT_TRUE(document.SaveSheet());
  EXPECT_TRUE(prompter.messages.empty());

  prompter.messageAnswers = {MessageResult::No};
  const auto before = fs::last_write_time(folder / "week.webs");
  // With true it asks even about an unchanged sheet. The answer No is not a failure: the result is
  // still true, but the file keeps its time and DidSheetChange stays false.
  EXPECT_TRUE(document.SaveSheet(true));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Do you want to save the changes you made to this sheet?");
  EXPECT_EQ(fs::last_write_time(folder / "week.webs"), before);
  EXPECT_FALSE(document.DidSheetChange());
}

TEST_F(SheetDocumentTest, AnExistingRecordIsSavedInPlace) {
  document.LoadSpreadSheet(folder.path(), "week");
  document.grid(kBody).SetText(1, 1, "edited");
  document.UndoStep(SheetUndo::kRecord, "Typing");
  prompter.messageAnswers = {MessageResult::Yes};
  EXPECT_TRUE(document.SaveSheet());
  // The record already has a file of its own, so the list is not opened.
  EXPECT_TRUE(dialogActions.empty());
  EXPECT_TRUE(document.DidSheetChange());
  EXPECT_FALSE(document.Changed());
  EXPECT_TRUE(document.grid(kBody).DisplayColHeaders());
  GridModel stored;
  ASSERT_TRUE(platform::loadGridFile(stored, folder / "week.ssb").ok);
  EXPECT_EQ(stored.Text(1, 1), "edited");
}

TEST_F(SheetDocumentTest, PicturesInTheDataFolderAreStoredRelativeToIt) {
  document.LoadSpreadSheet(folder.path(), "week");
  // Neither picture is created on disk, as only the stored paths matter here.
  const fs::path inside = fs::absolute(folder / "logo.gif");
  const fs::path outside = fs::absolute(folder.path().parent_path() / "elsewhere.gif");
  GridModel& body = document.grid(kBody);
  body.applyStyle(platform::GridRange::cell(1, 1), [&](platform::CellStyle& s) {
    s.type = platform::CellType::Picture;
    s.picture = inside.string();
  });
  body.applyStyle(platform::GridRange::cell(2, 1), [&](platform::CellStyle& s) {
    s.type = platform::CellType::Picture;
    s.picture = outside.string();
  });
  document.UndoStep(SheetUndo::kRecord, "Picture");
  prompter.messageAnswers = {MessageResult::Yes};
  ASSERT_TRUE(document.SaveSheet());
  EXPECT_EQ(body.style(1, 1).picture, inside.string());  // the sheet on show keeps whole paths

  GridModel stored;
  ASSERT_TRUE(platform::loadGridFile(stored, folder / "week.ssb").ok);
  // Only the path inside the data folder is shortened; the picture outside it keeps its whole
  // path.
  EXPECT_EQ(stored.style(1, 1).picture, "logo.gif");
  EXPECT_EQ(stored.style(2, 1).picture, outside.string());

  // Loading puts the data folder in front of the short name again, so the cell gets back the path
  // it had before the save.
  document.LoadSpreadSheet(folder.path(), "week");
  EXPECT_EQ(document.grid(kBody).style(1, 1).picture, inside.lexically_normal().string());
}

TEST_F(SheetDocumentTest, ABlankSheetGoesThroughTheListWithAnEmptyName) {
  document.LoadSpreadSheet(folder.path(), "");
  // An empty answer cancels the list. The save then fails, no record named after the template
  // appears in the data folder, and the list was offered an empty name, not BlankSS.
  dialogAnswers = {""};
  EXPECT_FALSE(document.Save());
  ASSERT_EQ(dialogNames.size(), 1u);
  EXPECT_EQ(dialogNames[0], "");
  EXPECT_EQ(dialogActions[0], 1);
  // The headers have to be showing after a cancelled save too, not only after one that went
  // through.
  EXPECT_TRUE(document.grid(kHead).DisplayColHeaders());
  EXPECT_TRUE(document.grid(kBody).DisplayRowHeaders());
  EXPECT_FALSE(document.DidSheetChange());
  EXPECT_FALSE(fs::exists(folder / "BlankSS.webs"));

  // The name chosen in the list becomes the document's file, and it lies in the data folder, not
  // among the templates.
  dialogAnswers = {"{new}"};
  EXPECT_TRUE(document.Save());
  EXPECT_EQ(document.GetFileNameNoPath(), "{new}");
  EXPECT_EQ(document.GetFileNameWithPath(), folder / "{new}");
  EXPECT_TRUE(document.DidSheetChange());
}

TEST_F(SheetDocumentTest, SaveAsKeepsTheNameInTheList) {
  document.LoadSpreadSheet(folder.path(), "week");
  // The empty answer ends SaveAs after the list has been asked, which is enough to see the name it
  // was offered.
  dialogAnswers = {""};
  EXPECT_FALSE(document.SaveAs());
  EXPECT_EQ(dialogNames.at(0), "Week 1");
}

TEST_F(SheetDocumentTest, AGridBodyIsNeverStoredAsTextOrHtml) {
  for (const char* type : {"HTML", "text"}) {
    storeItem(folder / "odd", "Odd", "SPREADSHEET", gridWith("t"), gridWith("b"));
    document.LoadSpreadSheet(folder.path(), "odd");
    // Rewrites the type of the stored record, so that it says HTML or text while its body is still
    // a grid.
    OpenSaveWebReports record;
    record.FileLoad(folder / "odd");
    record.SetReportType(type);
    record.FileSave(folder / "odd", true, true);
    document.LoadSpreadSheet(folder.path(), "odd");
    // 0 makes the body a grid again, where 1 is text. The save then has to replace the stored type
    // with one that fits a grid.
    document.SetFileTypeIsWhat(0);
    ASSERT_TRUE(document.Save());
    OpenSaveWebReports saved;
    ASSERT_TRUE(saved.FileLoad(folder / "odd"));
    EXPECT_EQ(saved.ReportType(), "REPORT/VIEW") << type;
  }
}

TEST_F(SheetDocumentTest, AFailedStoreKeepsTheChangeAndSaysSo) {
  document.LoadSpreadSheet(folder.path(), "week");
  // The undo step alone marks the sheet as changed; no cell has to be edited for it.
  document.UndoStep(SheetUndo::kRecord, "Typing");
  fs::remove(folder / "week.ssb");
  // A folder that is not empty takes the place of the body file, so the part can be neither
  // written nor replaced.
  fs::create_directories(folder / "week.ssb" / "blocked");
  EXPECT_FALSE(document.Save());
  // The sheet still counts as unsaved, so the change is not lost to a later question, and
  // DidSheetChange stays false because the store did not succeed.
  EXPECT_TRUE(document.Changed());
  EXPECT_FALSE(document.DidSheetChange());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].text.find("could not be saved"), std::string::npos);
}

TEST_F(SheetDocumentTest, AnUnreadablePartIsKeptAsideBeforeTheSave) {
  // The footer part exists but cannot be read, so the document shows a default footer in its
  // place. Saving that over the file would lose its content.
  folder.write("week.ssf", "not a grid file");
  document.LoadSpreadSheet(folder.path(), "week");
  ASSERT_TRUE(document.Save());
  // The unreadable file has to be found exactly once under a name that starts with
  // week.ssf.damaged. The user gets one message, and week.ssf itself is a readable grid again.
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.path().filename().string().starts_with("week.ssf.damaged")) ++kept;
  EXPECT_EQ(kept, 1);
  ASSERT_EQ(prompter.messages.size(), 1u);
  GridModel footer;
  EXPECT_TRUE(platform::loadGridFile(footer, folder / "week.ssf").ok);
}

TEST_F(SheetDocumentTest, ATextSaveClearsTheChangedFlag) {
  storeItem(folder / "notes", "Notes", "TEXT", gridWith("t"), gridWith("b"), "text");
  document.LoadSpreadSheet(folder.path(), "notes");
  document.setTextMode(true);
  document.setText("changed text");
  document.SetChanged(true);
  ASSERT_TRUE(document.Save());
  EXPECT_FALSE(document.Changed());
  OpenSaveWebReports saved;
  ASSERT_TRUE(saved.FileLoad(folder / "notes"));
  // The type was stored as TEXT and is written back as Text.
  EXPECT_EQ(saved.ReportType(), "Text");
  EXPECT_EQ(testing::TempFolder::read(folder / "notes.txt"), "changed text\r\n");
}

TEST_F(SheetDocumentTest, NewAndOpenLoadWhatTheUserChose) {
  document.LoadSpreadSheet(folder.path(), "week");
  prompter.messageAnswers = {MessageResult::Yes};
  document.New();
  EXPECT_EQ(document.GetFileNameNoPath(), "BlankSS");

  dialogAnswers = {"week"};
  document.SetAsWebPage(true);
  document.Open();
  // 0 tells the list to open a record, where the saves above sent 1.
  EXPECT_EQ(dialogActions.back(), 0);
  EXPECT_EQ(document.GetFileNameNoPath(), "week");
  // A plain LoadSpreadSheet clears this flag, but after this Open, made with the web page setting
  // on, the sheet counts as changed.
  EXPECT_TRUE(document.Changed());
}

}  // namespace kr::sheeteditor
