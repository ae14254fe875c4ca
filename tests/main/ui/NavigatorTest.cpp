/*
 * Tests the start page window: laying down its page, deciding at activation whether to stay open,
 * turning links into command words, moving back and forward, and printing. Each test has its own
 * program folder, and make() sets the page and the force flag before the window is shown, since
 * the first activation acts on both. A window may close and delete itself at that point, so the
 * fixture tracks windows through QPointer. Links are followed by calling the browser or emitting
 * its signal, and the words raised are collected in a list.
 */
#include "main/ui/Navigator.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "main/StartPage.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/WebBrowser.h"
#include "support/TempFolder.h"

namespace kr::main::ui {
namespace {

namespace fs = std::filesystem;

// The default fragment is a null string, which leaves the URL without a "#" part, so the result
// can be compared with the address of a plain page.
QUrl local(const fs::path& file, const QString& fragment = {}) {
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
  if (!fragment.isNull()) url.setFragment(fragment);
  return url;
}

class NavigatorTest : public ::testing::Test {
 protected:
  // A start page window over the test's program folder, its page laid down first.
  QPointer<Navigator> make(bool force, bool install = true) {
    // With install false the folder holds no page, so the window's load fails.
    if (install) installStartPage(folder_.path());
    auto* navigator = new Navigator(folder_.path(), nullptr);
    navigator->SetInitialWebSite(startPagePath(folder_.path()));
    navigator->SetForceShow(force);
    windows_.push_back(navigator);
    return navigator;
  }
  // Shows the window and lets the activation that follows the show run.
  static void showAndSettle(Navigator* navigator) {
    navigator->show();
    // Deciding to stay or close happens in events after the show, and one pass may not reach them
    // all. The pointer is not used after show(), because the window may be deleted here.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  static platform::WebBrowser* browser(Navigator* navigator) {
    return navigator->findChild<platform::WebBrowser*>("WebBrowser");
  }
  // The words the window raises from now on.
  static std::shared_ptr<QStringList> wordsOf(Navigator* navigator) {
    // The list is shared between the test and the connected lambda, so it lives as long as either
    // needs it.
    auto words = std::make_shared<QStringList>();
    QObject::connect(navigator, &Navigator::LinkClicked, navigator, [words](const QString& word) { *words << word; });
    return words;
  }
  static QFrame* buttons(Navigator* navigator) { return navigator->findChild<QFrame*>("ButtonFrame"); }
  fs::path page() const { return startPagePath(folder_.path()); }

  void TearDown() override {
    // A window that deleted itself, or that a test deleted, reads as null here, and deleting null
    // does nothing.
    for (const QPointer<Navigator>& window : windows_) delete window.data();
  }

  kr::testing::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScriptedPrompter::Scope scope_{prompter_};
  std::vector<QPointer<Navigator>> windows_;
};

TEST_F(NavigatorTest, TheSuitesStartPageIsLaidDownOnceAndAnExistingPageIsKept) {
  installStartPage(folder_.path());
  for (const char* file : {"krnavigatortz.htm", "steps.htm", "banner.png", "sheet.png"})
    EXPECT_TRUE(fs::is_regular_file(folder_ / "navigator" / file)) << file;
  // The page now differs from the suite's and one picture is missing. The second installation has
  // to restore the picture and leave the page alone, so existence is decided file by file.
  std::ofstream(page()) << "<html>our club's own page</html>";
  fs::remove(folder_ / "navigator" / "banner.png");
  installStartPage(folder_.path());
  std::ifstream in(page());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<html>our club's own page</html>");
  EXPECT_TRUE(fs::is_regular_file(folder_ / "navigator" / "banner.png"));
}

TEST_F(NavigatorTest, OpensAtStartUpUnlessHiddenOrUnloadableAndAlwaysWhenForced) {
  struct Case {
    const char* name;
    const char* ini;  // nullptr: no navigator.ini
    bool install;
    bool force;
    bool stays;
  };
  const Case cases[] = {
      {"no navigator.ini", nullptr, true, false, true}, {"empty line", "\r\n", true, false, true},
      {"hidden with X", "X\r\n", true, false, false},   {"hidden but forced", "x\r\n", true, true, true},
      {"page missing", nullptr, false, false, false},   {"page missing but forced", nullptr, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the settings and the page of the case before, as all of them share
    // one folder.
    fs::remove(folder_ / "navigator.ini");
    if (c.ini != nullptr) folder_.write("navigator.ini", c.ini);
    fs::remove_all(folder_ / "navigator");
    QPointer<Navigator> navigator = make(c.force, c.install);
    showAndSettle(navigator);
    EXPECT_EQ(!navigator.isNull(), c.stays);
    if (navigator) {
      EXPECT_EQ(navigator->windowTitle(), "Tournament Navigator");
      // A forced window stays open even when its page could not be loaded, and loadFailed() tells
      // the two apart.
      EXPECT_EQ(navigator->loadFailed(), !c.install);
      // Testing for the small letter is enough: the case with a capital X closes its window and
      // does not get here.
      const bool hidden = c.ini != nullptr && std::string(c.ini).starts_with("x");
      EXPECT_EQ(navigator->findChild<QAction*>("ShowNavigator1")->isChecked(), hidden);
      EXPECT_EQ(navigator->findChild<QAction*>("ShowNavigator0")->isChecked(), !hidden);
      // Deleting it here also clears the fixture's QPointer, so TearDown does not delete it twice.
      delete navigator.data();
    }
  }
}

TEST_F(NavigatorTest, TheOptionsMenuWritesTheChoiceAndTheWindowStaysWhileForced) {
  QPointer<Navigator> navigator = make(true);
  showAndSettle(navigator);
  navigator->findChild<QAction*>("ShowNavigator1")->trigger();
  EXPECT_TRUE(startPageHiddenAtStart(folder_.path()));
  // Runs the activation check again now that the choice "hidden" is stored. Only the force flag
  // keeps the window open.
  navigator->Form_Activate();
  ASSERT_FALSE(navigator.isNull());
  EXPECT_TRUE(navigator->findChild<QAction*>("ShowNavigator1")->isChecked());
  navigator->findChild<QAction*>("ShowNavigator0")->trigger();
  EXPECT_FALSE(startPageHiddenAtStart(folder_.path()));
  EXPECT_FALSE(navigator->findChild<QAction*>("ShowNavigator1")->isChecked());
}

TEST_F(NavigatorTest, ACommandLinkRaisesItsWordAndThePageStays) {
  QPointer<Navigator> navigator = make(true);
  showAndSettle(navigator);
  const auto words = wordsOf(navigator);
  // The command arrives in two forms: a full address with a fragment, and a bare "#" link as a
  // click gives it. Both raise the word with its letter case unchanged, and the page address stays
  // without a fragment.
  browser(navigator)->Navigate(local(page(), "Sheet"));
  emit browser(navigator)->anchorClicked(QUrl("#quorrel"));
  EXPECT_EQ(*words, (QStringList{"Sheet", "quorrel"}));
  EXPECT_EQ(browser(navigator)->source(), local(page()));
  EXPECT_FALSE(buttons(navigator)->isVisible());
}

TEST_F(NavigatorTest, AnOrdinaryLinkShowsTheButtonsWhichStayAfterGoingBack) {
  QPointer<Navigator> navigator = make(true);
  showAndSettle(navigator);
  // A relative link is resolved against the folder of the page shown.
  emit browser(navigator)->anchorClicked(QUrl("steps.htm"));
  EXPECT_EQ(browser(navigator)->source(), local(folder_ / "navigator" / "steps.htm"));
  EXPECT_TRUE(buttons(navigator)->isVisible());
  navigator->findChild<QPushButton*>("BackButton")->click();
  EXPECT_EQ(browser(navigator)->source(), local(page()));
  EXPECT_TRUE(buttons(navigator)->isVisible());
  navigator->findChild<QPushButton*>("ForwardButton")->click();
  EXPECT_EQ(browser(navigator)->source(), local(folder_ / "navigator" / "steps.htm"));
}

TEST_F(NavigatorTest, AHashOnAPageOutsideTheStartPageFolderIsOnlyAnAnchor) {
  // Written to the program folder itself, one level above the start page's "navigator" folder.
  const fs::path outside = folder_.write("elsewhere.htm", "<html><a href=\"#quorrel\">update</a></html>");
  QPointer<Navigator> navigator = make(true);
  showAndSettle(navigator);
  const auto words = wordsOf(navigator);
  browser(navigator)->Navigate(local(outside));
  emit browser(navigator)->anchorClicked(QUrl("#quorrel"));
  // Nor does a link from the start page lead to a command on a page outside its folder.
  browser(navigator)->Navigate(local(page()));
  browser(navigator)->Navigate(local(outside, "sheet"));
  EXPECT_TRUE(words->isEmpty());
  EXPECT_EQ(browser(navigator)->source(), local(outside, "sheet"));
}

TEST_F(NavigatorTest, PrintAsksForThePrinterAndPrintsThePage) {
  QPointer<Navigator> navigator = make(true);
  showAndSettle(navigator);
  const fs::path pdf = folder_ / "page.pdf";
  // The printer object is shared with other code, so the test directs it to a PDF file and has to
  // clear the file name again at the end. Otherwise a later print would aim at a folder that is
  // gone.
  QPrinter& printer = platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  // The first request is refused and leaves no file, the second is accepted. The count of 2 shows
  // that the printer is asked for on each click.
  prompter_.printerAnswers = {false, true};
  auto* print = navigator->findChild<QPushButton*>("PrintButton");
  print->click();
  EXPECT_FALSE(fs::exists(pdf));
  print->click();
  EXPECT_EQ(prompter_.printerRequests, 2);
  EXPECT_GT(fs::file_size(pdf), 0u);
  printer.setOutputFileName({});
}

}  // namespace
}  // namespace kr::main::ui
