// The synchronisation window and the roster options dialog off-screen: what the window shows
// of the rosters and courses, the check before a run, a complete run through the window with
// its progress and results, Close with or without the handicap product's restart, and the
// roster options' web tab.
#include "online/ui/AVWeb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <thread>

#include "services/AccountPassword.h"
#include "online/OnlineSettings.h"
#include "online/handicap/HandicapFixture.h"
#include "online/standin/OnlineFixture.h"
#include "online/ui/RosterOption.h"
#include "online/ui/VelmoraToWeb.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"
#include "support/WhenShown.h"
#include "support/exporter/StartTestExporter.h"

namespace kr::online::testing {
namespace {

namespace fs = std::filesystem;
using platform::ProgramStart;
using H = services::AVRosterHeaderRecord;

// Finds the window among the application's top-level widgets, since the tests get no pointer to it
// from the program. Hidden windows are passed over, and null means none is showing.
AVWeb* openWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* web = qobject_cast<AVWeb*>(window); web && web->isVisible()) return web;
  return nullptr;
}

class AVWebWindowTest : public HandicapFixture {
 protected:
  void SetUp() override {
    standin::clearProxyEnvironment();
    platform::setProgramFolder(folder.path());
    header.setText(H::WebOrgName, "Lakeside GC");
    // The two courses differ only in the bit of value 8, and that bit is what the first grid
    // column shows: 9 appears as "YES", 1 as "no".
    courses[0].setInteger(CourseRecord::activeflag, 1 | 8);
    courses[1].setInteger(CourseRecord::activeflag, 1);
    addGolfer();
    writeFiles();
    writeIndex("18CRSAV.INX", {2, 1, 2});
    // The settings files must exist and be open before the server's port and hosts can be written
    // to them. They are closed again so that none is left open when the program starts.
    shared::CreateEmptyConfigFiles("AV", avdata());
    shared::OpenConfigFiles("AV", avdata());
    standin::connectSettingsTo(server);
    shared::CloseConfigFiles();
    // Returning true tells the program that the start succeeded, though nothing is run.
    platform::setProgramLauncher([this](const ProgramStart& start) {
      started.push_back(start);
      return true;
    });
  }
  void TearDown() override {
    while (AVWeb* window = openWindow()) delete window;
    // An exporter that is still running works on the test's folder, so it has to finish before
    // that folder is taken away.
    exporter.waitForAll();
    // The program's end asked the event loop to quit; a loop run to its end clears that, so
    // the modal windows of the next test get their own loop.
    if (program.ended()) {
      // The zero timer fires only once exec is running and ends it at once. A quit called before
      // exec would have no effect on that loop.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
      QCoreApplication::exec();
    }
    // The launcher captures this fixture, so it must be taken out before the fixture is destroyed.
    platform::setProgramLauncher({});
    services::setPasswordAsker({});
    shared::CloseConfigFiles();
    platform::setProgramFolder({});
  }
  // Gives null when no window came up, which is why the tests assert on the result first. The
  // password is the services' "club pass" in its URL-encoded form.
  AVWeb* open() {
    EXPECT_TRUE(program.Main("AV:00123:synch"));
    // The program installs its password dialog; the test types the account password.
    services::setPasswordAsker([](const std::string&) { return std::string("club%20pass"); });
    return openWindow();
  }
  // The window's run goes to the test exporter and waits briefly between reads.
  void useTestExporter(AVWeb& window) {
    // The seams belong to one window, so this can be called only after open() and before the run
    // starts.
    SynchronizationSeams& seams = window.synchronizationSeams();
    seams.start = [this](const ProgramStart& start) {
      started.push_back(start);
      // Every start is recorded, but only AVToXML.EXE is really carried out; for another name the
      // run is told that the start failed.
      return start.windowsName == "AVToXML.EXE" && exporter.start(start.arguments);
    };
    seams.waitBetweenReads = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
    // The window's own progress function is copied before it is replaced, so the wrapper can pass
    // each call on and the window still shows its progress. Calling seams.progress from inside
    // would call the wrapper itself without end.
    const WorkingProgress shown = seams.progress;
    seams.progress = [this, shown](double flag, double range, const std::string& title) {
      // Only calls with the flag -1 add a title, which gives one entry per stage instead of one
      // for each step within it.
      if (flag == -1) progressTitles.push_back(title);
      shown(flag, range, title);
    };
  }

  // The scope refers to the prompter and the services to the server, so each has to be declared
  // after the object it uses.
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  standin::StandInServer server;
  standin::OnlineServices services{server, folder / "server"};
  kr::testing::TestExporterStarter exporter{folder.path(), "web:1"};
  VelmoraToWeb program;
  std::vector<ProgramStart> started;
  std::vector<std::string> progressTitles;
};

// Covers the window before any run. Closing it then starts ARV.EXE exactly once and ends the
// program.
TEST_F(AVWebWindowTest, ShowsTheRostersAndCoursesAndCloseStartsTheHandicapProductAgain) {
  AVWeb* window = open();
  ASSERT_NE(window, nullptr);
  auto* tabs = window->findChild<QTabWidget*>("SSTab1");
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->currentIndex(), 0);
  auto* rosters = window->findChild<QTableWidget*>("RosterGrid");
  ASSERT_EQ(rosters->rowCount(), 1);
  EXPECT_EQ(rosters->item(0, 0)->text(), "YES");
  EXPECT_EQ(rosters->item(0, 2)->text(), "Lakeside GC");
  auto* courses = window->findChild<QTableWidget*>("CourseGrid");
  ASSERT_EQ(courses->rowCount(), 2);
  EXPECT_EQ(courses->verticalHeaderItem(0)->text(), "1");
  EXPECT_EQ(courses->item(0, 0)->text(), "YES");
  EXPECT_EQ(courses->item(1, 0)->text(), "no");
  EXPECT_EQ(window->findChild<QComboBox*>("CourseCombo18")->count(), 3);
  // isHidden tells whether the button itself was hidden, whatever its parents show; isVisible
  // would also be false for a button on a tab that is not in front.
  EXPECT_TRUE(window->findChild<QPushButton*>("WebsiteEntry")->isHidden());

  // Rows count from 0, so this turns on the second course, which showed "no" just above.
  window->switchCourse(1);
  EXPECT_EQ(courses->item(1, 0)->text(), "YES");

  window->findChild<QPushButton*>("CloseButton")->click();
  EXPECT_EQ(started, (std::vector<ProgramStart>{{"ARV.EXE", ""}}));
  EXPECT_TRUE(program.ended());
}

TEST_F(AVWebWindowTest, ACourseNameOfTheRecordsFullWidthIsShownWhole) {
  // The name has 30 characters. SetUp has already written the files, so they must be written again
  // before the window reads them.
  courses[1].setText(CourseRecord::Name, "Westchester Hills Country Club");
  writeFiles();
  AVWeb* window = open();
  ASSERT_NE(window, nullptr);
  auto* grid = window->findChild<QTableWidget*>("CourseGrid");
  ASSERT_EQ(grid->rowCount(), 2);
  // Lets the pending layout events run, so the widths measured below are the final ones.
  QApplication::processEvents();
  for (int r = 0; r < grid->rowCount(); ++r)
    EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(grid->item(r, 1)->text())) << r;
  EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);  // every column in view
}

TEST_F(AVWebWindowTest, WithoutARosterOnTheWebNothingIsSynchronized) {
  // Takes the only roster off the web. The click must then give one message, move from the first
  // tab to the second and send the server nothing.
  header.setInteger(H::OnWeb, 0);
  writeFiles();
  AVWeb* window = open();
  ASSERT_NE(window, nullptr);
  window->findChild<QPushButton*>("Synch")->click();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "You must select at least one Roster for Web Entry to work.");
  EXPECT_EQ(window->findChild<QTabWidget*>("SSTab1")->currentIndex(), 1);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(window->findChild<QTabWidget*>("SSTab1")->isHidden());
}

TEST_F(AVWebWindowTest, ACompleteRunShowsItsResultsAndCloseDoesNotStartTheHandicapProductTwice) {
  AVWeb* window = open();
  ASSERT_NE(window, nullptr);
  useTestExporter(*window);
  // The run takes place inside the click on "Synch", so the answer to its prompt and the check box
  // have to be set beforehand.
  prompter.inputAnswers.push_back("secret");
  window->findChild<QCheckBox*>("CalculateHandicaps")->setChecked(true);
  QApplication::processEvents();
  const QSize size = window->size();
  window->findChild<QPushButton*>("Synch")->click();
  QApplication::processEvents();

  // A complete run should show no box at all; one that appears fails the test with its own title
  // and text, which says more than a wrong count.
  for (const auto& m : prompter.messages) ADD_FAILURE() << m.title << ": " << m.text;
  EXPECT_TRUE(window->findChild<QTabWidget*>("SSTab1")->isHidden());
  EXPECT_EQ(window->size(), size);  // the window keeps its size
  auto* resultsBox = window->findChild<QPlainTextEdit*>("SynchResults");
  EXPECT_FALSE(resultsBox->verticalScrollBar()->isVisible());  // the finished text shows in full
  const QString results = resultsBox->toPlainText();
  EXPECT_TRUE(results.startsWith("===Synch finished")) << results.toStdString();
  EXPECT_TRUE(results.contains("Number of players uploaded: 1")) << results.toStdString();
  EXPECT_EQ(progressTitles, (std::vector<std::string>{"Downloading Transactions...", "Calculating Handicaps...",
                                                      "Building player files...", "Uploading Transactions..."}));
  auto* website = window->findChild<QPushButton*>("WebsiteEntry");
  EXPECT_FALSE(website->isHidden());
  EXPECT_EQ(website->text(), "Go to Website Entry  127.0.0.1");
  EXPECT_TRUE(window->findChild<QLabel*>("lastSynch")->text().startsWith("Last synchronize: "));

  // The run has recorded its own program starts. Clearing them leaves only what Close does, and
  // after a run Close starts nothing, unlike in the first test.
  started.clear();
  window->findChild<QPushButton*>("CloseButton")->click();
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(program.ended());
}

TEST_F(AVWebWindowTest, TheRosterOptionsShowOnlyTheWebTabAndKeepTheMasterPasswordToLettersAndDigits) {
  AVWeb* window = open();
  ASSERT_NE(window, nullptr);
  // Must be arranged before editRoster, which shows the dialog and returns only after it is
  // closed, so the checks and the OK click have to happen from within.
  kr::testing::whenShown<RosterOption>([](RosterOption& dialog) {
    auto* tabs = dialog.findChild<QTabWidget*>();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(tabs->isTabVisible(i)) << i;
    EXPECT_EQ(tabs->currentIndex(), 4);
    dialog.findChild<QLineEdit*>("WebOrgPhone")->setText("555-0100");
    auto* password = dialog.findChild<QLineEdit*>("MasterPassword");
    // The space and the exclamation mark are dropped, so "ab cd!9" reaches the grid as "abcd9".
    password->setText("ab cd!9");
    dialog.OKButton_Click();
  });
  window->editRoster(0);
  auto* rosters = window->findChild<QTableWidget*>("RosterGrid");
  EXPECT_EQ(rosters->item(0, 3)->text(), "555-0100");
  EXPECT_EQ(rosters->item(0, 5)->text(), "abcd9");
  EXPECT_EQ(rosters->currentRow(), 0);
}

TEST_F(AVWebWindowTest, RosterOptionsCancelLeavesTheHeaderAsItWasAndOkKeepsAnUnlistedHomeCourse) {
  header.setInteger(H::HomeCourse, 7);  // not in the library's list
  header.setByte(H::CalculationMode, 2);
  // The dialogs edit this copy, while `header` keeps the original bytes to compare with.
  RecordBuffer buffer = header;
  services::OX5DataFileFormat& library = files.courseLibrary();
  ASSERT_EQ(library.OpenCourseFile(), "");
  {
    RosterOption dialog(buffer, library);
    EXPECT_TRUE(dialog.findChild<QLabel*>("Formula")->text().contains("Factor"));
    dialog.findChild<QLineEdit*>("WebOrgName")->setText("Changed");
    dialog.reject();
  }
  EXPECT_EQ(bytesOf(buffer), bytesOf(header));
  {
    RosterOption dialog(buffer, library);
    // Two characters are too few: OK shows one message, leaves the record as it was and keeps the
    // dialog usable, so the same dialog can then accept "abc".
    dialog.findChild<QLineEdit*>("MasterPassword")->setText("ab");
    dialog.OKButton_Click();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(bytesOf(buffer), bytesOf(header));
    dialog.findChild<QLineEdit*>("MasterPassword")->setText("abc");
    dialog.OKButton_Click();
  }
  // Course 7 is not among those the dialog can offer, yet OK must not replace it with a listed one
  // or with none.
  EXPECT_EQ(buffer.integer(H::HomeCourse), 7);
  EXPECT_EQ(buffer.byte(H::Changed), 2);
  EXPECT_EQ(buffer.text(H::MasterPassword).substr(0, 3), "abc");
}

}  // namespace
}  // namespace kr::online::testing
