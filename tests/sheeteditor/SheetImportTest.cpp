/*
 * Checks the import of .xls workbooks and text files into a sheet. A workbook is read by a
 * separate helper program, whose output is parsed back into an XlsSheet before the sheet is
 * touched, so a failed read leaves the old content in place. The tests use a stored workbook,
 * workbooks built by XlsFileWriter and shell scripts that take the helper's place. The file dialog
 * is answered from the prompter's queue, so an answer has to be queued before each import.
 */
#include "sheeteditor/SheetImport.h"

#include <sys/stat.h>

#include "SheetFixture.h"
#include "sheeteditor/XlsFileWriter.h"
#include "sheeteditor/XlsImport.h"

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
  // Kept apart from the document's folder, since the import writes ILOGFILE.TXT here.
  testing::TempFolder programFolder;
};

}  // namespace

TEST_F(SheetImportTest, FirstWorksheetFillsTheBodyCutToItsData) {
  body().SetMaxRows(40);
  // This cell lies outside the 3 by 3 cells of the workbook, so cutting the grid to its data must
  // remove it.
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
  // 0 stands for a grid sheet here; a text import sets 1.
  EXPECT_EQ(document.FileTypeIsWhat(), 0);
  // The log lists the names of all worksheets, one to a line, although just the first sheet is
  // imported.
  EXPECT_EQ(testing::TempFolder::read(programFolder / "ILOGFILE.TXT"), "Scores\r\nNotes\r\n");
  EXPECT_EQ(prompter.files.at(0).title, "Import Spreadsheet File");
}

// The writer counts rows and columns from 0 with the row first, while the grid counts from 1 with
// the column first. So number(1, 0) is read back as Text(1, 2).
TEST_F(SheetImportTest, CellsKeepTheLookAndTextTheWorkbookShows) {
  testing::XlsFileWriter book;
  // The font has to be added before the look that names it, and the look before the cell that uses
  // it, because each call returns the number the next one needs.
  const std::uint16_t boldRed = book.addFont({.bold = true, .colour = 10});
  const std::uint16_t heading = book.addLook({.font = boldRed, .align = 2, .fill = 13});
  book.text(0, 0, "Player", heading);
  // The cell stores the day number 45000; the look's date format is what makes it appear as
  // 15-Mar-23.
  book.number(1, 0, 45000, book.addLook({.format = 15}));
  // The formula itself is 1+1, so getting 72.5 shows that the stored result is taken and nothing
  // is calculated anew.
  book.formula(1, 1, 72.5);
  ASSERT_TRUE(importXls(folder.write("book.xls", book.bytes())));
  EXPECT_EQ(body().Text(1, 1), "Player");
  EXPECT_EQ(body().Text(1, 2), "15-Mar-23");
  EXPECT_EQ(body().Text(2, 2), "72.5");
  const platform::CellStyle& style = body().style(1, 1);
  EXPECT_TRUE(style.font.bold);
  EXPECT_EQ(style.foreColour, 0x0000FFu);  // red, as grid colours hold it
  EXPECT_EQ(style.backColour, 0x00FFFFu);  // yellow
  EXPECT_EQ(style.hAlign, platform::HAlign::Centre);
  EXPECT_FALSE(body().style(1, 2).font.bold);
}

// Stand-ins for the helper program: each fails in its own way.
class XlsReaderFailureTest : public SheetImportTest {
 protected:
  // Puts a shell script under the helper's name and returns its folder, which is then passed as
  // the place to look for the helper. The script must be made executable or it could not be
  // started at all.
  fs::path reader(const std::string& script) {
    const fs::path program = readerFolder.write(kXlsReaderProgram, "#!/bin/sh\n" + script + "\n");
    ::chmod(program.c_str(), 0700);
    return readerFolder.path();
  }
  testing::TempFolder readerFolder;
};

TEST_F(XlsReaderFailureTest, AHelperThatCrashesHangsOrWritesNonsenseLeavesTheSheetAsItWas) {
  const fs::path workbook = folder.write("book.xls", testing::XlsFileWriter().bytes());
  struct Case {
    const char* script;
    XlsFailure failure;
  };
  // A crash, a hang, an impossible size and output without its end line all count as Stopped. The
  // exit codes 2, 3 and 4 each carry a failure of their own. The hanging script uses exec so that
  // sleep takes the shell's place and no child process outlives it.
  const Case cases[] = {
      {"kill -SEGV $$", XlsFailure::Stopped},
      {"exec sleep 30", XlsFailure::Stopped},
      {"echo 'xlsreader 1'; echo 'sheets'; echo 'size\t70000\t3'; echo end", XlsFailure::Stopped},
      {"echo 'xlsreader 1'", XlsFailure::Stopped},
      {"exit 2", XlsFailure::NotAWorkbook},
      {"exit 3", XlsFailure::NoSheetNames},
      {"exit 4", XlsFailure::SheetUnreadable},
  };
  XlsReaderLimits limits;
  // Short enough to end the 30 second sleep quickly. The check for 5 seconds below leaves room for
  // a slow machine and still shows that the sleep was not waited out.
  limits.timeout = std::chrono::milliseconds(300);
  for (const Case& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const XlsImport read = readXlsWorkbook(workbook, reader(c.script), limits);
    EXPECT_FALSE(read.sheet) << c.script;
    EXPECT_EQ(read.failure, c.failure) << c.script;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.script;
  }

  // The same crash again, now through the whole import, to check the message and that neither the
  // sheet nor the log file is written.
  body().SetText(1, 1, "kept");
  reader("kill -SEGV $$");
  prompter.fileAnswers.push_back(workbook.string());
  EXPECT_FALSE(importSpreadsheet(document, programFolder.path(), readerFolder.path()));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "The spreadsheet file (.xls) cannot be read: it is damaged, or reading it took too long or too much "
            "memory. The sheet is unchanged.");
  EXPECT_EQ(body().Text(1, 1), "kept");
  EXPECT_FALSE(fs::exists(programFolder / "ILOGFILE.TXT"));
}

TEST_F(XlsReaderFailureTest, AReaderEndedByTheWaitingSideChangesNothingAndTellsNothing) {
  body().SetText(1, 1, "kept");
  reader("exec sleep 30");
  prompter.fileAnswers.push_back(folder.write("book.xls", testing::XlsFileWriter().bytes()).string());
  const auto started = std::chrono::steady_clock::now();
  // Says whether to go on waiting: true for the first 200 milliseconds, then false, which makes
  // the import end the helper. Unlike a failure, this brings up no message.
  const auto waited = [&] { return std::chrono::steady_clock::now() - started < std::chrono::milliseconds(200); };
  EXPECT_FALSE(importSpreadsheet(document, programFolder.path(), readerFolder.path(), waited));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(body().Text(1, 1), "kept");
}

TEST_F(XlsReaderFailureTest, AMissingHelperIsNamed) {
  // The reader folder is left empty, so the helper cannot be found and the content of the file
  // does not matter.
  prompter.fileAnswers.push_back(folder.write("book.xls", "x").string());
  EXPECT_FALSE(importSpreadsheet(document, programFolder.path(), readerFolder.path()));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "Spreadsheet files (.xls) are read by the program xlsreader, which is not "
            "installed in " +
                readerFolder.path().string() + ".");
}

TEST(XlsSheetTest, TheHandOverReadsBackAndRefusesWhatItDoesNotExpect) {
  XlsSheet sheet;
  // Tabs separate the fields and line breaks end the lines of the hand-over, so the texts here
  // contain both, and backslashes too. They must come back unchanged through the escapes.
  sheet.sheetNames = {"Scores\tA", "Notes\\"};
  sheet.rows = 2;
  sheet.cols = 2;
  sheet.looks = {XlsCellLook{}, XlsCellLook{true, false, true, false, 'R', 0x12AB00u, std::nullopt}};
  sheet.cells = {{1, 1, 0, "line\nbreak\r"}, {2, 2, 1, "back\\slash\tand tab"}};
  const std::string text = writeXlsSheet(sheet);
  EXPECT_EQ(readXlsSheet(text), sheet);

  // A valid beginning with a size of 2 by 2 and a single look, number 0. The cases built on it
  // therefore fail through the cell line alone: position 3 is outside, look 1 does not exist, and
  // \x is no known escape.
  const std::string head = "xlsreader 1\nsheets\tA\nsize\t2\t2\nstyle\t0000\t-\t-\t-\n";
  // The cases without this beginning each carry one wrong value: a size of 65537, a style flag of
  // 2, a colour that is a word, or another format version.
  const std::string refused[] = {
      "",
      text.substr(0, text.size() - 4),  // cut before its end
      text + "cell\t1\t1\t0\tafter the end\n",
      head + "cell\t3\t1\t0\toutside\nend\n",
      head + "cell\t1\t1\t1\tno such look\nend\n",
      head + "cell\t1\t1\t0\tbad \\x escape\nend\n",
      "xlsreader 1\nsheets\nsize\t65537\t1\nstyle\t0000\t-\t-\t-\nend\n",
      "xlsreader 1\nsheets\nsize\t1\t1\nstyle\t0200\t-\t-\t-\nend\n",
      "xlsreader 1\nsheets\nsize\t1\t1\nstyle\t0000\t-\tred\t-\nend\n",
      "xlsreader 2\nsheets\nsize\t1\t1\nstyle\t0000\t-\t-\t-\nend\n",
  };
  for (const std::string& bad : refused) EXPECT_FALSE(readXlsSheet(bad)) << bad;
}

TEST_F(SheetImportTest, HostedImportCanBeUndone) {
  // As a web page the document must record the import as one undo step, captioned Import.
  document.SetAsWebPage(true);
  body().SetText(1, 1, "before");
  ASSERT_TRUE(importXls(kWorkbook));
  EXPECT_EQ(undoCaption(), "Import");
}

TEST_F(SheetImportTest, TextRenamedAsSpreadsheetIsRefused) {
  body().SetText(1, 1, "kept");
  // The name ends in .xls but the content is no workbook, so the content decides.
  EXPECT_FALSE(importXls(folder.write("notes.xls", "just some text, not a workbook")));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "File is not a spreadsheet file (.xls) or is locked and cannot be imported.");
  EXPECT_EQ(prompter.messages[0].title, "Invalid File Type or Locked");
  EXPECT_EQ(body().Text(1, 1), "kept");
}

TEST_F(SheetImportTest, CancelImportsNothing) {
  // An empty answer is a cancelled dialog. It returns false like a failure but shows no message.
  prompter.fileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(importSpreadsheet(document, programFolder.path()));
  prompter.fileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(importTextFile(document));
  EXPECT_TRUE(prompter.messages.empty());
}

// The limit is inclusive: 500000 characters are taken, 500001 are refused and the earlier text
// stays.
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
