#include "updater/ui/Quorrel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <chrono>

#include "shared/AllProgramsClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/EventPump.h"
#include "platform/ui/NetworkWait.h"
#include "platform/ui/ProgramStarter.h"
#include "support/TempFolder.h"
#include "support/standin/StandInServer.h"
#include "updater/ProductGrid.h"

namespace kr::updater {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;
using platform::MessageResult;
using standin::Reply;

// Builds one product block, closed by a blank line: a PROGRAM line, program file, name,
// description, then a version line split by bars. The third field of that line is where the failed
// download test puts its address; "f" serves here because nothing is fetched from it.
std::string catalogue(const std::string& name) {
  return "PROGRAM\r\nKR.EXE\r\n" + name + "\r\nAbout " + name + "\r\n2012.01|Jan 2012|f|w|i\r\n\r\n";
}

class QuorrelTest : public ::testing::Test {
 protected:
  standin::StandInServer server;
  TempFolder home;
  shared::AllProgramsClass fonts{home.path()};
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  std::vector<platform::ProgramStart> starts;
  int ends = 0;

  void SetUp() override {
    standin::clearProxyEnvironment();
    // Records launches instead of running them, and returns true so that the caller sees a started
    // program. The lambda holds this, so TearDown must replace it before the fixture is gone.
    platform::setProgramLauncher([this](const platform::ProgramStart& start) {
      starts.push_back(start);
      return true;
    });
    // A direct connection to the stand-in's port, on plain http as allowed.
    home.write("Internet.fil", "\"\"\r\n\"\"\r\n0\r\n-1\r\n0\r\n\"21\"\r\n\"" + std::to_string(server.port()) +
                                   "\"\r\n\"60\"\r\n-1\r\n\"\"\r\n");
    server.route("/infofromweb/updates.txt", Reply::text(200, catalogue("Kestrun")));
  }
  void TearDown() override { platform::setProgramLauncher({}); }

  std::unique_ptr<Quorrel> wizard(const std::string& commandLine = "KR", const std::string& host = "") {
    auto window = std::make_unique<Quorrel>(fonts, commandLine, host.empty() ? server.url() : host);
    window->SetProgramPath(home.path(), home / "bin" / "quorrel");
    window->setEndProgram([this] { ++ends; });
    window->show();
    return window;
  }
  static QPushButton* button(Quorrel& window, const char* name) { return window.findChild<QPushButton*>(name); }
  static void press(Quorrel& window, const char* name) { button(window, name)->click(); }
};

TEST_F(QuorrelTest, NextRunsTheCheckAndAnEmptyDownloadListEndsOnTheLastPage) {
  auto window = wizard();
  EXPECT_EQ(window->page(), 1);
  EXPECT_FALSE(button(*window, "BackButton")->isEnabled());
  EXPECT_TRUE(button(*window, "FinishButton")->isHidden());

  press(*window, "NextButton");
  EXPECT_EQ(window->page(), 2);
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(window->steps().grid().Text(kNameCol, 103), "Kestrun");  // not installed here
  EXPECT_TRUE(button(*window, "BackButton")->isEnabled());

  press(*window, "NextButton");
  // This home has no bin/kr, so nothing is due for download and Next passes page 3 by.
  EXPECT_EQ(window->page(), 4);
  EXPECT_FALSE(button(*window, "FinishButton")->isHidden());
  for (const char* name : {"NextButton", "BackButton", "CancelButton"})
    EXPECT_FALSE(button(*window, name)->isEnabled()) << name;
  EXPECT_TRUE(prompter.messages.empty());

  press(*window, "FinishButton");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(starts, (std::vector<platform::ProgramStart>{{"KR.EXE", "X"}}));
  EXPECT_EQ(ends, 1);
}

TEST_F(QuorrelTest, TheWaitingWindowOpensCentredOverTheWizardWhileItWaits) {
  const platform::NetworkWait::Installed installed;
  // press() blocks until the request ends, so events must be pumped meanwhile or the poll timer
  // could not fire and cancel it.
  platform::setEventPump([] { QCoreApplication::processEvents(); });
  Reply slow = Reply::text(200, catalogue("Kestrun"));
  slow.delay = std::chrono::seconds(20);
  server.route("/infofromweb/updates.txt", slow);
  auto window = wizard();
  window->move(500, 300);
  QRect shownAt;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* wait : QApplication::topLevelWidgets()) {
      if (wait->objectName() != "NetworkWait" || !wait->isVisible() || shownAt.isValid()) continue;
      shownAt = wait->frameGeometry();
      wait->findChild<QPushButton*>("CancelButton")->click();
    }
  });
  poll.start(100);
  press(*window, "NextButton");
  // Cleared before the assertions, since a failing ASSERT leaves the test at once and the pump
  // would stay set for later ones.
  platform::setEventPump({});
  ASSERT_TRUE(shownAt.isValid());
  // The distance is x plus y in pixels: offsets of 2 and 2 pass, 3 and 2 fail.
  EXPECT_LE((shownAt.center() - window->frameGeometry().center()).manhattanLength(), 4)
      << shownAt.x() << "," << shownAt.y() << " over " << window->frameGeometry().x() << ","
      << window->frameGeometry().y();
  EXPECT_EQ(window->page(), 1);  // the cancelled check shows nothing and stays on the first page
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(QuorrelTest, AFailedCheckStaysOnTheFirstPage) {
  server.route("/infofromweb/updates.txt", Reply::text(404, "gone"));
  auto window = wizard();
  press(*window, "NextButton");
  EXPECT_EQ(window->page(), 1);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Error");
  EXPECT_TRUE(window->isEnabled());
}

TEST_F(QuorrelTest, AFailedDownloadGoesBackToTheSecondPage) {
  fs::create_directories(home / "bin");
  // The installed version comes from this marker in the program file. The catalogue's 2012.09 is
  // newer than 2012.00.0005, so one download is listed. The NUL is added as a string of its own
  // because a literal would end before it.
  home.write("bin/kr", std::string("x KRProduct") + "Version=2012.00.0005" + std::string(1, '\0'));
  server.route("/infofromweb/updates.txt", Reply::text(200, "PROGRAM\r\nKR.EXE\r\nKestrun\r\nd\r\n2012.09|Sep 2012|" +
                                                                server.address() + "/missing.txt|w|i\r\n\r\n"));
  auto window = wizard();
  press(*window, "NextButton");
  ASSERT_EQ(window->steps().downloadList().size(), 1u);
  press(*window, "NextButton");
  EXPECT_EQ(window->page(), 2);
  EXPECT_TRUE(window->isEnabled());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Notice");
  press(*window, "NextButton");  // and again
  EXPECT_EQ(window->page(), 2);
  EXPECT_EQ(window->steps().failures(), 2);
}

TEST_F(QuorrelTest, CancelAsksFirst) {
  auto window = wizard("kr");
  // Answers are used in order: the first press is refused and nothing starts, the second closes
  // the window and launches the caller.
  prompter.messageAnswers = {MessageResult::No, MessageResult::Yes};
  press(*window, "CancelButton");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(prompter.messages.at(0).text, "Are you sure you want to cancel?");
  EXPECT_EQ(prompter.messages.at(0).title, "Cancel?");
  EXPECT_TRUE(starts.empty());
  press(*window, "CancelButton");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(starts, (std::vector<platform::ProgramStart>{{"KR.EXE", "X"}}));
}

TEST_F(QuorrelTest, PagesReachedByTheirTabsRunNoWork) {
  auto window = wizard();
  window->showPage(3);  // no check has run: the download list is empty
  EXPECT_EQ(window->page(), 4);
  window->showPage(1);
  window->showPage(4);
  EXPECT_EQ(window->page(), 4);
  EXPECT_TRUE(server.requests().empty());
  press(*window, "FinishButton");
  EXPECT_TRUE(fs::exists(home / "Internet.fil"));
  EXPECT_EQ(ends, 1);
}

TEST_F(QuorrelTest, BackAndNextAgainGiveAFreshGrid) {
  auto window = wizard();
  press(*window, "NextButton");
  ASSERT_EQ(window->steps().grid().Text(kNameCol, 103), "Kestrun");
  // Replaces the route while the window lives, so "League" can appear only if the second Next asks
  // the server again.
  server.route("/infofromweb/updates.txt", Reply::text(200, catalogue("League")));
  press(*window, "BackButton");
  EXPECT_EQ(window->page(), 1);
  press(*window, "NextButton");
  const platform::GridModel& grid = window->steps().grid();
  EXPECT_EQ(grid.Text(kNameCol, 103), "League");
  for (long row = 1; row <= grid.MaxRows(); ++row) EXPECT_NE(grid.Text(kNameCol, row), "Kestrun");
}

TEST_F(QuorrelTest, ClosingStartsTheCallingProductAgain) {
  struct Case {
    const char* commandLine;
    std::vector<platform::ProgramStart> starts;
  };
  // Case is ignored, "AV" maps to ARV.EXE, and the whole command line must match: "KR X" starts
  // nothing, just like "VN" and the empty one.
  const Case cases[] = {{"kr", {{"KR.EXE", "X"}}},
                        {"Pn", {{"PN.EXE", "X"}}},
                        {"AV", {{"ARV.EXE", "X"}}},
                        {"VN", {}},
                        {"", {}},
                        {"KR X", {}}};
  for (const Case& c : cases) {
    // The fixture's list grows with each launch, so it is emptied to compare one case at a time.
    starts.clear();
    auto window = wizard(c.commandLine);
    window->close();
    EXPECT_EQ(starts, c.starts) << c.commandLine;
  }
}

}  // namespace
}  // namespace kr::updater
