#include "sheeteditor/SheetImport.h"

#include "SheetFixture.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;

namespace {

const fs::path kWorkbook = fs::path(KR_FIXTURES) / "sheeteditor" / "import.xls";

class SheetImportTest : public SheetFixture {
 protected:
  bool importXls(const fs::path& file) {
    prompter.fileAnswers.push_back(file.string());
    return importSpreadsheet(document, programFolder.path());
  }
  bool importText(const fs::path& file) {
    prompter.fileAnswers.push_back(file.string());
    return importTextFile(document);
  }
  testing::TempFolder programFolder;
};

}  // namespace

TEST_F(SheetImportTest, FirstWorksheetFillsTheBodyCutToItsData) {
  body().SetMaxRows(40);
  body().SetText(5, 30, "old");
  ASSERT_TRUE(importXls(kWorkbook));
  EXPECT_EQ(body().MaxRows(), 3);
  EXPECT_EQ(body().MaxCols(), 3);
  EXPECT_EQ(body().Text(1, 1), "Player");
  EXPECT_EQ(body().Text(2, 2), "12");
  EXPECT_EQ(body().Text(3, 2), "71.5");
  EXPECT_EQ(body().Text(1, 3), "1/2");
  EXPECT_TRUE(body().DisplayColHeaders());
  EXPECT_TRUE(document.Changed());
  EXPECT_EQ(document.FileTypeIsWhat(), 0);
  EXPECT_EQ(testing::TempFolder::read(programFolder / "ILOGFILE.TXT"), "Scores\r\nNotes\r\n");
  EXPECT_EQ(prompter.files.at(0).title, "Import Spreadsheet File");
}

TEST_F(SheetImportTest, HostedImportCanBeUndone) {
  document.SetAsWebPage(true);
  body().SetText(1, 1, "before");
  ASSERT_TRUE(importXls(kWorkbook));
  EXPECT_EQ(undoCaption(), "Import");
}

TEST_F(SheetImportTest, TextRenamedAsSpreadsheetIsRefused) {
  body().SetText(1, 1, "kept");
  EXPECT_FALSE(importXls(folder.write("notes.xls", "just some text, not a workbook")));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "File is not a spreadsheet file (.xls) or is locked and cannot be imported.");
  EXPECT_EQ(prompter.messages[0].title, "Invalid File Type or Locked");
  EXPECT_EQ(body().Text(1, 1), "kept");
}

TEST_F(SheetImportTest, CancelImportsNothing) {
  prompter.fileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(importSpreadsheet(document, programFolder.path()));
  prompter.fileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(importTextFile(document));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(SheetImportTest, TextBodyUpToItsLimit) {
  ASSERT_TRUE(importText(folder.write("fits.txt", std::string(500000, 'a'))));
  EXPECT_EQ(document.text().size(), 500000u);
  EXPECT_EQ(document.FileTypeIsWhat(), 1);

  document.setText("kept");
  EXPECT_FALSE(importText(folder.write("large.txt", std::string(500001, 'a'))));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "The file is too large to open in the editor. ");
  EXPECT_EQ(prompter.messages[0].title, "Sorry");
  EXPECT_EQ(document.text(), "kept");
}

TEST_F(SheetImportTest, MissingTextFileIsNamed) {
  EXPECT_FALSE(importText(folder / "gone.txt"));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Can't open file: " + (folder / "gone.txt").string());
}

}  // namespace kr::sheeteditor
