// The HTML page control and the backup window, off-screen with scripted answers.
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "designer/ui/BackupRestore.h"
#include "designer/ui/HTMLPage.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/WebBrowser.h"
#include "support/TempFolder.h"

namespace kr::designer::ui {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Names the test page. The program page is looked for as this id plus .html, while the import
// below writes the same id plus .htm.
const std::string kPage = "{11111111-2222-3333-4444-555555555555}";

// The blank template is written first, because a program page without its own file falls back to
// it. The scope is declared before the control, so the scripted prompter is in place for the
// control's whole life.
class HTMLPageTest : public ::testing::Test {
 protected:
  HTMLPageTest() {
    fs::create_directories(data / "templates");
    data.write("templates/blankhtml.html", "<p>blank</p>");
    control.resize(600, 400);
  }
  QUrl local(const std::string& name) const {
    return QUrl::fromLocalFile(QString::fromStdString((data / name).string()));
  }

  TempFolder data;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  HTMLPage control;
};

TEST_F(HTMLPageTest, AProgramPageWithoutItsFileShowsTheBlankPage) {
  control.LoadHTMLPage(data.path(), kPage, true);
  EXPECT_EQ(control.pageAddress(), data / "templates/blankhtml.html");
  EXPECT_TRUE(control.htmlMenu()->menuAction()->isVisible() == false);
}

TEST_F(HTMLPageTest, TheButtonRowShowsOnlyAwayFromThePageAndHashAddressesGoNowhere) {
  data.write(kPage + ".html", "<a href=\"other.html\">other</a>");
  data.write("other.html", "<p>other</p>");
  control.LoadHTMLPage(data.path(), kPage, true);
  EXPECT_FALSE(control.buttonRowShown());
  // The address is refused for its # part alone: the same file without it is accepted next. The
  // button row follows the page shown, and goes away again once the browser is back on the loaded
  // page.
  EXPECT_FALSE(control.browser()->Navigate(QUrl(local("other.html").toString() + "#part")));
  EXPECT_FALSE(control.buttonRowShown());
  EXPECT_TRUE(control.browser()->Navigate(local("other.html")));
  EXPECT_TRUE(control.buttonRowShown());
  EXPECT_TRUE(control.browser()->Navigate(local(kPage + ".html")));
  EXPECT_FALSE(control.buttonRowShown());
}

TEST_F(HTMLPageTest, AnImportOfAtMost500000BytesIsWrittenWithALineBreak) {
  const struct {
    std::size_t bytes;
    bool imported;
  } cases[] = {{500001, false}, {500000, true}};
  for (const auto& c : cases) {
    control.LoadHTMLPage(data.path(), kPage, false);
    // Clears away any page file already there, so that its existence afterwards can come only from
    // this import. Removing a file that does not exist is no error.
    fs::remove(data / (kPage + ".htm"));
    prompter.messages.clear();
    const fs::path file = data.write("import.html", std::string(c.bytes, 'x'));
    prompter.fileAnswers = {file.string()};
    control.GetHTMLImportFile();
    EXPECT_EQ(fs::exists(data / (kPage + ".htm")), c.imported) << c.bytes;
    if (c.imported) {
      const std::string written = TempFolder::read(data / (kPage + ".htm"));
      // The import adds one line break at the end: 500000 bytes become 500001.
      EXPECT_EQ(written.size(), c.bytes + 1);
      EXPECT_EQ(written.back(), '\n');
      EXPECT_EQ(control.pageAddress(), data / (kPage + ".htm"));
    } else {
      ASSERT_EQ(prompter.messages.size(), 1u);
      EXPECT_EQ(prompter.messages[0].text, "The file is too large to open in the editor. ");
      EXPECT_EQ(prompter.messages[0].title, "Sorry");
    }
  }
}

TEST_F(HTMLPageTest, PrintAsksForThePrinterThroughThePromptSeamAndPrintsOnTheChosenOne) {
  data.write(kPage + ".html", "<p>printed page</p>");
  control.LoadHTMLPage(data.path(), kPage, true);
  QToolButton* print = nullptr;
  // Finds the button by its tooltip, so a change of that text breaks this test.
  for (QToolButton* button : control.findChildren<QToolButton*>())
    if (button->toolTip() == "Print") print = button;
  ASSERT_NE(print, nullptr);
  QPrinter& printer = platform::sharedPrinter();
  // The shared printer outlives this test, so its output file is remembered here and put back at
  // the end. The checks in between use EXPECT, which carries on after a failure; an ASSERT would
  // skip the restoring. With a .pdf name QPrinter writes a file and uses no paper.
  const QString previous = printer.outputFileName();
  printer.setOutputFileName(QString::fromStdString((data / "page.pdf").string()));

  // False plays a cancelled dialog: the request is counted, yet nothing is printed.
  prompter.printerAnswers = {false};
  print->click();
  EXPECT_EQ(prompter.printerRequests, 1);
  EXPECT_FALSE(fs::exists(data / "page.pdf"));

  prompter.printerAnswers = {true};
  print->click();
  EXPECT_EQ(prompter.printerRequests, 2);
  EXPECT_TRUE(fs::exists(data / "page.pdf"));
  printer.setOutputFileName(previous);
}

class BackupRestoreTest : public ::testing::Test {
 protected:
  BackupRestoreTest() { fs::create_directories(home / "VNData/website"); }
  // Opens a fresh window per backup and queues the archive path before the click, because the
  // click asks for it.
  void backUpTo(const fs::path& archive) {
    BackupRestore window(home.path(), home / "VNData/website");
    prompter.fileAnswers = {archive.string()};
    window.backupToFolderButton()->click();
  }
  // Collects the texts in order, so one comparison checks both what was said and that nothing else
  // was.
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : prompter.messages) texts.push_back(message.text);
    return texts;
  }
  TempFolder home;
  TempFolder target;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
};

TEST_F(BackupRestoreTest, OnlyTheArchiveNameIsAcceptedAndAnEmptySiteSaysSo) {
  backUpTo(target / "backup.zzp");
  // The name is accepted in lower case too, so this run gets as far as finding the site empty, and
  // it creates no archive.
  backUpTo(target / "tzdata.zzp");
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{"The file name must be TZDATA.ZZP", "No files found to backup"}));
  EXPECT_FALSE(fs::exists(target / "tzdata.zzp"));
}

TEST_F(BackupRestoreTest, ACompletedBackupSaysSoAndAnOldArchiveIsKeptUnlessErased) {
  home.write("VNData/website/index.html", "<html>");
  target.write("TZDATA.ZZP", "old backup");
  prompter.inputAnswers = {"do not"};
  backUpTo(target / "TZDATA.ZZP");
  EXPECT_EQ(TempFolder::read(target / "TZDATA.ZZP"), "old backup");

  prompter.inputAnswers = {"erase"};
  backUpTo(target / "TZDATA.ZZP");
  // The list covers both runs, so the one answered with "do not" added no message. The answer
  // "erase" lets the old archive be replaced.
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Backup Complete."});
  EXPECT_NE(TempFolder::read(target / "TZDATA.ZZP"), "old backup");
  EXPECT_TRUE(fs::exists(home / "LASTBACK.TXT"));
}

}  // namespace
}  // namespace kr::designer::ui
