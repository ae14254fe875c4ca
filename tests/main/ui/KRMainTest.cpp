/*
 * Starts the main window on data files in a temporary folder and checks its tabs, roster grid,
 * menus, sorting, printing and the programs it starts. Files are prepared first; open() then makes
 * the data context and the window and runs the event loop until the load is done. The derived
 * fixtures add to this in steps: a roster of golfers, a program launcher that records its calls, a
 * roster without sort keys, and a course for tournaments. Windows that a command opens are
 * answered by handlers queued before the command, and messages by the scripted prompter.
 */
#include "main/ui/KRMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "model/IDNumbersInUse.h"
#include "main/OnlineCommands.h"
#include "main/ui/Navigator.h"
#include "main/ui/Kestrun.h"
#include "main/ui/LoadTournament.h"
#include "main/ui/TourParameters.h"
#include "model/CourseClass.h"
#include "main/ui/KrTestFolder.h"
#include "main/ui/SheetPane.h"
#include "main/ui/ToolBar.h"
#include "main/ui/TypeAheadBox.h"
#include "model/ui/GridSortWindow.h"
#include "pairings/ui/Calxsome.h"
#include "support/WaitFor.h"
#include "support/WhenShown.h"
#include "reports/ui/GridPrintList.h"
#include "shared/ui/Fonts.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/QtPrompter.h"
#include "platform/ui/TipWindow.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WebPageOpener.h"
#include "reports/GridClass.h"
#include "reports/finder/ReportCatalogue.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "reports/ui/GridLoadList.h"
#include "reports/ui/ReportCustParameters.h"
#include "reports/ui/ReportCustViewer.h"
#include "reports/ui/ReportFinder.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"

namespace kr::main {
namespace {

using testing::Golfer;
using testing::KrTestFolder;

// The window is not made in SetUp, so that a test or a derived fixture can put golfers, views or
// tournaments on file before it calls open().
class KRMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.programFolder = folder_.home();
    program_.dataFolder = folder_.data();
  }
  void TearDown() override {
    // A test that has reset the window itself leaves nothing to close here.
    if (window_) window_->CloseAllFilesReadyToExit();
  }

  // Calling this again after a reset is how a test restarts the program on the same files, to see
  // what was stored.
  KRMain& open() {
    program_.data = std::make_unique<model::DataContext>(program_.dataFolder);
    shared::OpenConfigFiles("KR", program_.dataFolder);
    window_ = std::make_unique<KRMain>(program_);
    // The window loads its data from the event loop after it is constructed. The loop below gives
    // it five seconds, so a load that hangs fails the check and does not block the run.
    QElapsedTimer clock;
    clock.start();
    while (window_->isLoading() && clock.elapsed() < 5000) QApplication::processEvents();
    // A function that returns a value cannot use an ASSERT, so a failed load is reported and the
    // test goes on.
    EXPECT_FALSE(window_->isLoading());
    QApplication::processEvents();  // what the load left to do once it is done
    return *window_;
  }
  template <class T>
  T* control(const char* name) {
    // The result is null when no child has both this type and this name.
    return window_->findChild<T*>(name);
  }
  QString status() { return control<QLabel>("StatusBar")->text(); }
  void type(const QString& text) {
    for (QChar c : text) {
      // The key code is 0 and just the text is set, because the search goes by the character
      // typed. Sending the event straight to the grid works even when the window is not shown and
      // has no focus.
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(&window_->rosterGridView(), &key);
    }
  }
  void press(int key) {
    // The opposite of type(): a key code without text, for keys that act on the grid and add
    // nothing to the search.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window_->rosterGridView(), &event);
  }
  // Golfers start at row 1; row 0 holds the column headings.
  std::string rowName(long row) { return window_->rosterGrid().Text(window_->nameColumn(), row); }

  KrTestFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScriptedPrompter::Scope scope_{prompter_};
  ProgramValues program_;
  // Declared last, so that it is destroyed first, while the data context, the prompter and the
  // folder it works with still exist.
  std::unique_ptr<KRMain> window_;
};

TEST_F(KRMainTest, FreshFolderOpensOnTheEmptyMembershipRosterWithTheDefaultView) {
  KRMain& window = open();
  EXPECT_EQ(window.windowTitle(), "Kestrun 2012");
  QTabBar* tabs = control<QTabBar>("TabforActiveSheet");
  ASSERT_EQ(tabs->count(), 5);
  const char* captions[] = {"Membership Roster", "Change Active Tournament", "Tournament Parameters", "Sign Up Players",
                            "Tournament Sheet"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tabs->tabText(i), captions[i]);
  EXPECT_TRUE(tabs->isTabVisible(0));
  EXPECT_TRUE(tabs->isTabVisible(1));
  // The three tabs that belong to a tournament stay hidden while none is active.
  for (int i : {2, 3, 4}) EXPECT_FALSE(tabs->isTabVisible(i)) << i;
  EXPECT_EQ(window.currentTab(), KRMain::kMembershipTab);
  EXPECT_EQ(status(), "  0 players    |    ");
  EXPECT_EQ(control<QComboBox>("ComboTournaments")->itemText(0), "Active Tournament: NONE");
  EXPECT_EQ(control<QComboBox>("ComboRosters")->itemText(0), "Show ALL Rosters");
  EXPECT_EQ(control<QComboBox>("ComboViews")->itemText(0), "View - ..Default View..");

  // The default roster view: its columns from column 2, the name column found for the search.
  const char* headers[] = {"Print?", "ID#", "Golfer", "Index", "Hcp", "In Roster", "Home Phone", "Work Phone", "Email"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(window.rosterGrid().Text(i + 2, 0), headers[i]) << i;
  EXPECT_EQ(window.rosterGrid().ColsFrozen(), 4);
  // The headings above start at column 2, so "Print?" is column 2, "ID#" column 3 and "Golfer"
  // column 4. Column 1 holds the drag icons.
  EXPECT_EQ(window.nameColumn(), 4);
  EXPECT_EQ(window.idColumn(), 3);
  EXPECT_EQ(window.printColumn(), 2);

  // The empty roster: the three-line tip, and no Edit or Delete.
  ASSERT_FALSE(prompter_.tips.empty());
  EXPECT_EQ(prompter_.tips.back().title, "No players are in roster- Show ALL Rosters");
  EXPECT_NE(prompter_.tips.back().text.find("1. To add a new player click the 'New' button."), std::string::npos);
  EXPECT_FALSE(window.menuItem("MDeletePlayer")->isVisible());
  // Asked relative to the window, which open() does not show.
  EXPECT_FALSE(control<QWidget>("EditPlayer")->isVisibleTo(&window));
}

// On an empty roster the tip is shown once during the start and is never hidden and shown
// again in between (a window unmapped and mapped again at once may stay hidden under a window
// manager), so it is up once the window is.
TEST_F(KRMainTest, EmptyRosterTipIsShownOnceAndStaysUp) {
  // The real prompter takes the place of the scripted one, because this test watches the tip
  // window on the screen and not a recorded request.
  platform::QtPrompter screenPrompter;
  platform::setPrompter(&screenPrompter);
  platform::TipWindow& tip = screenPrompter.modelessTipWindow();
  struct ShowHideCount : QObject {
    int shows = 0, hides = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      // Each comparison adds 1 for a matching event and 0 otherwise. Returning false lets the tip
      // handle its events as usual.
      shows += event->type() == QEvent::Show;
      hides += event->type() == QEvent::Hide;
      return false;
    }
  } count;
  // Installed before the window opens, so that a tip shown and hidden during the start is counted
  // too.
  tip.installEventFilter(&count);
  KRMain& window = open();
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(tip.isVisible());
  EXPECT_EQ(count.shows, 1);
  EXPECT_EQ(count.hides, 0);
  EXPECT_EQ(tip.findChild<QLabel*>("Title")->text(), "No players are in roster- Show ALL Rosters");
  // The window is closed and destroyed here, not in TearDown, because the prompter it used is
  // local to this test. The scripted one is put back before the local one goes out of scope.
  window_->CloseAllFilesReadyToExit();
  window_.reset();
  tip.removeEventFilter(&count);
  platform::setPrompter(&prompter_);
}

TEST_F(KRMainTest, ADataFileThatCannotBeWrittenIsNamedAndTheProgramClosesWithoutShowingARoster) {
  // Makes sure that a golfer file exists, and that the roster would not be empty if the load did
  // go through.
  folder_.addGolfers({{1, 7, "Ann", "Ash", "F", 1}});
  const std::filesystem::path golfers = folder_.data() / "KRGOLFER.K9D";
  std::filesystem::rename(golfers, folder_.data() / "golfers-aside");
  // A folder under the file's name makes opening it for writing fail for any user, also for one
  // whom file permissions would not stop.
  std::filesystem::create_directories(golfers);
  KRMain& window = open();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].text.find(golfers.string() + " (Is a directory)"), std::string::npos)
      << prompter_.messages[0].text;
  EXPECT_EQ(prompter_.messages[0].icon, platform::MessageIcon::Critical);
  // The column numbers are still 0 because the start broke off before a view could set them.
  EXPECT_EQ(window.nameColumn(), 0);    // no roster view was loaded
  EXPECT_TRUE(prompter_.tips.empty());  // nor the empty-roster tip shown
  // The end of the program that the close asked for would end every later event loop of
  // this test program too.
  QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
  // With the window gone, TearDown does not ask it to close its files once more.
  window_.reset();
}

TEST_F(KRMainTest, MenuItemsFollowTheTab) {
  KRMain& window = open();
  // The window starts on the membership tab, so the roster items show and those for the tournament
  // sheet in the next list do not.
  for (const char* shown : {"MCreateNewRoster", "MPrintorExportView", "MSortRoster", "MCustomViews", "MenuReports",
                            "MRefresh", "MExitProgram", "MHelpTopics"})
    EXPECT_TRUE(window.menuItem(shown)->isVisible()) << shown;
  for (const char* hidden : {"MImportDataToTournament", "TCustomViews", "TSortSheet", "MShowTeams", "MDefaultViews",
                             "MSwapTeams", "MiMatchIndividals", "MUpdateHandicapFromMembershipRoster"})
    EXPECT_FALSE(window.menuItem(hidden)->isVisible()) << hidden;
  for (const char* made : {"w2", "MEnlistra", "MImportSignups"}) EXPECT_TRUE(window.menuItem(made)->isVisible());
  // Enabled is checked apart from visible, as an item can show and still be greyed out.
  for (const char* working : {"MExitProgram",  "MSelectAll",     "MRefresh",         "ResetColumnWidths",
                              "MHelpTopics",   "MAboutKestrun",  "MCreateNewRoster", "MOpenExistingRoster",
                              "MDeleteRoster", "MSortRoster",    "MFontSetup",       "MenuReports",
                              "BackupData",    "MImportSignups", "MEmailPlayers",    "MAddPlayer",
                              "MEditPlayer",   "MImportData",    "MCourseLibrary",   "MCustomViews",
                              "MNavigator",    "Quorrel"})
    EXPECT_TRUE(window.menuItem(working)->isEnabled()) << working;
  EXPECT_EQ(window.menuItem("MExitProgram")->shortcut(), QKeySequence("Ctrl+E"));
  EXPECT_EQ(window.menuItem("MRefresh")->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(window.menuItem("MSortRoster")->shortcut(), QKeySequence(Qt::Key_F3));
}

// The online services commands start VelmoraToWeb with the customer number, or raise a copy
// that runs.
class OnlineServicesCommands : public KRMainTest {
 protected:
  // The launcher below records each start here in place of running a program, so the command lines
  // can be compared.
  std::vector<platform::ProgramStart> started;
  // What the launcher answers; false plays a program that cannot be started.
  bool startsSucceed = true;

  void SetUp() override {
    KRMainTest::SetUp();
    // The launcher is set for the whole process and refers to this fixture, so TearDown has to
    // take it out before the fixture is destroyed.
    platform::setProgramLauncher([this](const platform::ProgramStart& start) {
      started.push_back(start);
      return startsSucceed;
    });
  }
  void TearDown() override {
    // Taken out first, so that closing the files afterwards cannot reach the recorder.
    platform::setProgramLauncher({});
    KRMainTest::TearDown();
  }
  void runMenu(const char* name) { window_->menuItem(name)->trigger(); }

  // Takes the main window's close requests, so the test program goes on running.
  struct CloseCatcher : QObject {
    bool caught = false;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::Close) return false;
      caught = true;
      // The event is refused and also kept from the window, which therefore stays open and does
      // none of its closing work.
      event->ignore();
      return true;
    }
  };
  // Whether running the menu command asks the main window to close.
  bool closesOn(KRMain& window, const char* command) {
    CloseCatcher catcher;
    window.installEventFilter(&catcher);
    runMenu(command);
    // The close may come later through the event loop, so the loop runs until it is caught or a
    // second has passed. A command that does not close the window takes that whole second.
    QElapsedTimer clock;
    clock.start();
    while (!catcher.caught && clock.elapsed() < 1000) QApplication::processEvents();
    // The catcher is local to this function, so it must not stay installed on the window.
    window.removeEventFilter(&catcher);
    return catcher.caught;
  }
};

TEST_F(OnlineServicesCommands, EmailPlayersKeepsTheMainWindowOpen) {
  KRMain& window = open();
  // The number is kept as text, so its leading zero reaches the command line.
  shared::writeSetting(shared::settings::customernumber, "04711");
  EXPECT_FALSE(closesOn(window, "MEmailPlayers"));
  const long roster = program_.data->program().ActiveRoster();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].windowsName, "VELMORATOWEB.EXE");
  // The parts are joined by colons: the program's code, the customer number, the task, and the
  // roster, whose key comes from the same function that the program uses.
  EXPECT_EQ(started[0].arguments, "KR:04711:email:selected:" + emailRosterKey(roster));
}

TEST_F(OnlineServicesCommands, ARunningCopyIsRaisedInsteadOfStartingAnotherAndTheUserIsTold) {
  KRMain& window = open();
  QWidget serviceWindow;
  // Listening under the online services title makes this test look like a copy that is already
  // running, with a plain widget as the window to raise.
  platform::SingleInstance running(kOnlineServicesTitle);
  ASSERT_TRUE(running.listen(&serviceWindow));
  // Two different commands are tried, and each has to tell the user that its request was not
  // passed on, hence two messages and no start.
  window.EmailPlayers(0);
  EXPECT_FALSE(closesOn(window, "MImportSignups"));
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(prompter_.messages.size(), 2u);
  for (const platform::MessageRequest& notice : prompter_.messages) EXPECT_EQ(notice.text, kRequestNotPassedOn);
}

TEST_F(OnlineServicesCommands, AnOnlineServicesStartThatFailsIsTold) {
  KRMain& window = open();
  startsSucceed = false;
  // Again two commands, one called directly and one through the menu, with a message expected for
  // each.
  window.EmailPlayers(1);
  EXPECT_FALSE(closesOn(window, "MImportSignups"));
  ASSERT_EQ(prompter_.messages.size(), 2u);
  for (const platform::MessageRequest& notice : prompter_.messages) EXPECT_EQ(notice.text, kOnlineServicesNotAvailable);
}

// A menu command with the start it must ask for, whether the main window closes after a successful
// start, and the message shown when the start fails.
struct CompanionCase {
  const char* command;
  platform::ProgramStart start;
  bool closes;
  const char* notAvailable;
};
// The customer number 00123 in some command lines is the one that the test below writes to the
// settings; the other lines carry the program's code alone. Only the editor leaves the main window
// open.
const CompanionCase kCompanions[] = {
    {"MTransfertoothermodules", {"TRANSFER.EXE", "KR"}, true, "Transfer program not available."},
    {"Quorrel", {"QUORREL.EXE", "KR"}, true, "Quorrel is not available."},
    {"MVantor", {"VANTOR.EXE", "KR:00123:"}, true, "Vantor is not available."},
    {"mEditor", {"EDITOR.EXE", "KR:00123:"}, false, "Editor is not available."},
};

TEST_F(OnlineServicesCommands, CompanionProgramsStartWithTheirCommandLines) {
  for (const CompanionCase& c : kCompanions) {
    SCOPED_TRACE(c.command);
    started.clear();
    // Each command gets a newly opened window, as if the program had been started for it.
    KRMain& window = open();
    shared::writeSetting(shared::settings::customernumber, "00123");
    EXPECT_EQ(closesOn(window, c.command), c.closes);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], c.start);
    EXPECT_TRUE(prompter_.messages.empty());
  }
}

TEST_F(OnlineServicesCommands, ACompanionThatCannotStartSaysSoAndTheProgramRunsOn) {
  startsSucceed = false;
  for (const CompanionCase& c : kCompanions) {
    SCOPED_TRACE(c.command);
    prompter_.messages.clear();
    // A failed start keeps the window open for every command in the table, also for those that
    // close it after a successful one.
    EXPECT_FALSE(closesOn(open(), c.command));
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, c.notAvailable);
    EXPECT_EQ(prompter_.messages[0].title, "");
  }
}

TEST_F(OnlineServicesCommands, TheViewOnScreenIsHandedToTheEditorAndTheUpload) {
  KRMain& window = open();
  shared::writeSetting(shared::settings::customernumber, "00123");
  // The name is taken from the program before the commands run, so the test does not have to know
  // which view a fresh folder starts with.
  const std::string view = program_.data->program().LastRosterViewLoaded();
  runMenu("mSendtoEditor");
  runMenu("MSaveViewToWebsite");
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0], (platform::ProgramStart{"EDITOR.EXE", "KR:00123:working"}));
  EXPECT_EQ(started[1], (platform::ProgramStart{"VELMORATOWEB.EXE", "KR:00123:tarvishupload:View:" + view}));
  // Both commands write the view to a file before they start their program. The files are loaded
  // back here, and the heading stored in each must name the roster and the view.
  for (const char* item : {"VNData/working", "XML/working"}) {
    reports::OpenSaveWebReports store;
    ASSERT_TRUE(store.FileLoad(folder_.home() / item)) << item;
    EXPECT_EQ(store.ReportTypeDetail(), "All Rosters   Roster: " + view);
  }
  // Column 1 is in use as before once the view has been written out.
  EXPECT_FALSE(window.rosterGrid().ColHidden(1));
}

TEST_F(OnlineServicesCommands, TheStartPageWordQuorrelStartsTheUpdater) {
  KRMain& window = open();
  // The same program that the menu item of this name starts, here reached through a word clicked
  // on the start page.
  window.NavigatorObj_LinkClicked("Quorrel");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (platform::ProgramStart{"QUORREL.EXE", "KR"}));
}

TEST_F(OnlineServicesCommands, ImportSignupsAndBackupCloseTheMainWindowAfterTheStart) {
  // No customer number has been written in this test, so the command lines carry 00000.
  for (const auto& [command, arguments] :
       {std::pair{"MImportSignups", "KR:00000:importsignups"}, std::pair{"BackupData", "KR:00000:backup"}}) {
    SCOPED_TRACE(command);
    started.clear();
    // The reverse of the email command, which leaves the window open after its start.
    EXPECT_TRUE(closesOn(open(), command));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].arguments, arguments);
    EXPECT_TRUE(prompter_.messages.empty());
  }
}

TEST_F(OnlineServicesCommands, ABackupThatCannotStartSaysSoAndRunsOn) {
  KRMain& window = open();
  // Set after the window is open, so just the backup command meets the failure.
  startsSucceed = false;
  EXPECT_FALSE(closesOn(window, "BackupData"));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Backup/Restore is not available.");
  EXPECT_EQ(prompter_.messages[0].title, "");
}

// Menu items, buttons, lists and tabs: nothing the window shows is dead.
TEST_F(KRMainTest, EveryCommandIsLive) {
  KRMain& window = open();
  std::set<std::string> commands;
  const auto add = [&](const QObject* object) {
    const std::string name = object->objectName().toStdString();
    // Objects without a name and those that Qt creates for itself under its own prefixes are not
    // commands of the program.
    if (name.empty() || name.starts_with("qt_") || name.starts_with("_q_")) return;
    const std::string toolBarButton = "ToolBarButton";
    // The window is asked about tool bar buttons by number in brackets, so the object name
    // "ToolBarButton6" becomes "ToolBarButton(6)".
    commands.insert(name.starts_with(toolBarButton) ? toolBarButton + "(" + name.substr(toolBarButton.size()) + ")"
                                                    : name);
  };
  // The set is gathered from what the window really contains, so a command added later is checked
  // without a change to this test.
  for (const QAction* item : window.findChildren<QAction*>())
    if (!item->isSeparator()) add(item);
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (!qobject_cast<QTabBar*>(button->parent())) add(button);  // not a tab strip's scroll arrow
  for (const QComboBox* list : window.findChildren<QComboBox*>()) add(list);
  for (int tab = 0; tab < control<QTabBar>("TabforActiveSheet")->count(); ++tab)
    commands.insert("TabforActiveSheet(" + std::to_string(tab) + ")");
  // Guards against a search that finds next to nothing, with which the loop below would pass
  // without checking much.
  EXPECT_GT(commands.size(), 50u);
  // A hidden action reads as disabled: show every item of every tab before asking.
  for (QAction* item : window.findChildren<QAction*>()) item->setVisible(true);
  for (const std::string& command : commands) {
    // An empty result means that the window does not know the name at all, which is a different
    // failure from a command that is known but disabled.
    const std::optional<bool> enabled = window.commandEnabled(command);
    ASSERT_TRUE(enabled.has_value()) << command;
    EXPECT_TRUE(*enabled) << command;
  }
}

// The commands that open a web page say so when no browser can be started.
TEST_F(KRMainTest, WebPageCommandsSaySoWhenNoBrowserStarts) {
  KRMain& window = open();
  std::vector<std::string> asked;
  // The opener notes the address and answers that no browser started, so nothing is opened during
  // the test.
  platform::setWebPageOpener([&asked](const std::string& address) {
    asked.push_back(address);
    return false;
  });
  for (const char* command : {"KnowledgeBase", "HelpForum", "MTarvish"}) {
    prompter_.messages.clear();
    window.menuItem(command)->trigger();
    // One message for each address asked for; together with the next line this means exactly one
    // of each per command.
    ASSERT_EQ(asked.size(), prompter_.messages.size()) << command;
    ASSERT_EQ(prompter_.messages.size(), 1u) << command;
    EXPECT_EQ(prompter_.messages[0].text, "No web browser could be started to show " + asked.back() + ".");
    asked.clear();
  }
  // The opener holds a reference to the local list above, so it must be taken out before the test
  // ends.
  platform::setWebPageOpener({});
}

// A button that waits for its window shows a faded picture, so it never looks pressable even
// when its picture is grey to begin with.
// A tool bar button that waits for its window is disabled, and its picture then shows faded.
TEST_F(KRMainTest, ToolBarButtonsShowFadedPicturesWhenDisabled) {
  open();
  // Adds up the alpha of all pixels. This measures how solid a picture is whatever its colours
  // are, so a grey picture is judged like a bright one.
  const auto opacity = [](const QToolButton& button, QIcon::Mode mode) {
    const QImage picture = button.icon().pixmap(button.iconSize(), mode).toImage();
    long long alpha = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) alpha += qAlpha(picture.pixel(x, y));
    return alpha;
  };
  // Counted so that the test fails when the search finds no tool bar buttons and the loop checks
  // nothing.
  int buttons = 0;
  for (const QToolButton* button : window_->findChildren<QToolButton*>()) {
    if (!button->objectName().startsWith("ToolBarButton")) continue;
    ++buttons;
    // The disabled picture must have less than half the solidity of the normal one: against a
    // normal sum of 1000, 499 passes and 500 does not.
    EXPECT_LT(2 * opacity(*button, QIcon::Disabled), opacity(*button, QIcon::Normal))
        << button->objectName().toStdString();
  }
  EXPECT_GT(buttons, 0);
}

TEST_F(KRMainTest, ToolBarButtonsStayClearOfTheTournamentLine) {
  KRMain& window = open();
  window.show();
  // Positions are settled once the events of showing the window have been handled.
  QApplication::processEvents();
  auto* tournamentLine = control<QComboBox>("ComboTournaments");
  // Both sides are mapped to the window's coordinates, because the buttons and the list need not
  // have the same parent.
  const int lineLeft = tournamentLine->mapTo(&window, QPoint(0, 0)).x();
  for (int index : {1, 2, 3, 4, 6, 8, 9, 10}) {
    auto* button = control<QToolButton>(QStringLiteral("ToolBarButton%1").arg(index).toLatin1().constData());
    ASSERT_NE(button, nullptr) << index;
    EXPECT_TRUE(button->isVisible()) << index;
    // The mapped point is the button's right edge, so a button may touch the list's left edge but
    // not reach into it.
    EXPECT_LE(button->mapTo(&window, QPoint(button->width(), 0)).x(), lineLeft) << index;
  }
}

class KRMainRosterTest : public KRMainTest {
 protected:
  void SetUp() override {
    KRMainTest::SetUp();
    // Each entry gives the record number, ID number, first name, last name, sex and roster. Four
    // golfers belong to roster 1, which explains the counts of 4 in the tests; the golfer of
    // roster 2 and the blank record must stay out of the list.
    folder_.addGolfers({
        {10, 5, "Sam", "Smith", "M", 1},
        {11, 6, "Mary", "Smart", "F", 1},
        {12, 123, "Al", "Adams", "M", 1},
        {13, 8, "Bo", "Brown", "M", 1},
        {14, 9, "Other", "Club", "M", 2},
        {15, 0, "", "", "M", 1},  // a blank record
    });
    folder_.changeMaster([](model::ProgramClass& program) {
      // Roster 1 needs a record of its own, active and with a name, before it can be made the
      // active roster and show as "Roster - Club A".
      program.OpenRosterListFile();
      program.blankRosterRecord();
      program.SetIsRosterActive(true);
      program.SetClubName("Club A");
      program.SaveRosterRecord(1);
      program.CloseRosterListFile();
      program.SetActiveRoster(1);
      for (int i = 1; i <= 3; ++i) {  // Golfer, then ID#, then Print?, all ascending
        // Key 1 gets column 5 - 1 = 4, the golfer's name, key 2 column 3, the ID number, and key 3
        // column 2, the print mark. With keys stored, the load does not stop to ask for them.
        program.SetRosterColumnSorted(i, 5 - i);
        program.SetRosterColumnSortedHow(i, true);
      }
    });
  }

  // Creates tournament 3 (named `name` when given) and makes it the active one.
  void activateTournament3(const std::string& name = {}) {
    {
      // The inner block ends this context and its hold on the files before the master record is
      // changed below.
      model::DataContext context(folder_.data());
      context.tournament().CreateBlankTournament(3);
      if (!name.empty()) context.tournament().SetName(name);
      context.tournament().SaveRecord();
      context.tournament().CloseTournamentControlFile();
    }
    // The tournament becomes active through its number in the master record, so the next open()
    // starts on its sheet.
    folder_.changeMaster([](model::ProgramClass& program) { program.SetActiveTournament(3); });
  }
};

TEST_F(KRMainRosterTest, ListsTheGolfersOfTheActiveRosterWithTheirRecordNumbers) {
  KRMain& window = open();
  platform::GridModel& grid = window.rosterGrid();
  ASSERT_EQ(grid.MaxRows(), 4);
  // A set, because this test is about which golfers are listed and not about their order. Column 0
  // holds the record number padded to five digits.
  std::set<std::string> codes;
  for (long row = 1; row <= 4; ++row) codes.insert(grid.Text(0, row));
  EXPECT_EQ(codes, (std::set<std::string>{"00010", "00011", "00012", "00013"}));
  EXPECT_EQ(status(), "  4 players    |    ");
  EXPECT_EQ(control<QComboBox>("ComboRosters")->itemText(0), "Roster - Club A");
  EXPECT_TRUE(control<QWidget>("EditPlayer")->isVisibleTo(&window));
  // Every record's ID went into the list, blank records included; 7 is the first gap.
  EXPECT_EQ(model::IDNumbersInUse(10, 9), -1);
  EXPECT_EQ(model::IDNumbersInUse(11, 99999), 7);

  // Three of the four golfers are men. The list is refilled at once, without a command to refresh
  // it.
  control<QComboBox>("ComboSex")->setCurrentIndex(1);  // Men only
  EXPECT_EQ(grid.MaxRows(), 3);
  control<QComboBox>("ComboSex")->setCurrentIndex(2);  // Ladies only
  ASSERT_EQ(grid.MaxRows(), 1);
  EXPECT_EQ(grid.Text(0, 1), "00011");
  EXPECT_EQ(status(), "  1 players    |    ");
}

// Answers the "Views" window that the next command opens, once it shows: the view named
// `view`, or Cancel.
void answerViews(const QString& view, int attempts = 200) {
  // The command that opens the window blocks, so this has to be called before it. The timer fires
  // from the event loop and looks for the window every 10 ms, for about 200 tries or two seconds.
  QTimer::singleShot(10, [view, attempts] {
    reports::ui::GridLoadList* views = nullptr;
    // A window that exists but is not visible does not count, so one left from an earlier question
    // is not answered by mistake.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* list = qobject_cast<reports::ui::GridLoadList*>(top); list && list->isVisible()) views = list;
    if (views == nullptr) {
      ASSERT_GT(attempts, 0) << "the Views window did not open";
      // Not up yet, so the search is put off again with one try less.
      answerViews(view, attempts - 1);
      return;
    }
    const auto found = views->list()->findItems(view, Qt::MatchExactly);
    // A name that is not in the list leads to Cancel, which is why an empty name serves as the way
    // to cancel.
    if (found.isEmpty()) {
      views->CancelButton_Click();
      return;
    }
    views->list()->setCurrentItem(found.front());
    views->LoadButton_Click();
  });
}

TEST_F(KRMainRosterTest, CustomViewsLoadTheChosenViewIntoTheRosterGrid) {
  {
    // The view is saved inside its own block, so the object is gone before the main window opens
    // the data folder.
    reports::GridClass view(folder_.data());
    view.SetListType("Players");
    view.GridColProp().AssignColumnProperties("Players", false);
    const char* keys[] = {"PrintFlag", "IDNum", "LFName", "Email"};  // the stored sort keys' columns first
    for (int col = 1; col <= 4; ++col) view.SetColumnOrder(col, keys[col - 1]);
    ASSERT_TRUE(view.SaveGridList("Short", ".lm"));
  }
  // A file under a view's name whose content is no usable view. It is offered in the list, and the
  // load then fails.
  std::ofstream(folder_.data() / "Broken.lm1") << "1,0,0\r\n";
  KRMain& window = open();
  answerViews("Short");
  window.menuItem("MCustomViews")->trigger();
  EXPECT_EQ(window.rosterGrid().MaxCols(), 5);  // the drag icon and the four view columns
  EXPECT_EQ(window.rosterGrid().Text(5, 0), "E-Mail");
  EXPECT_EQ(control<QComboBox>("ComboViews")->itemText(0), "View - Short");
  EXPECT_EQ(window.rosterGrid().MaxRows(), 4);

  answerViews("Broken");
  // A mouse press on the list at the top opens the Views window too, so the menu is one way to it
  // among several.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(control<QComboBox>("ComboViews"), &press);
  ASSERT_FALSE(prompter_.messages.empty());
  EXPECT_EQ(prompter_.messages.back().text,
            "This List View cannot be loaded, you may want to delete it and create a new one.");
  // After a failed load the window falls back to the default view and does not return to "Short".
  EXPECT_EQ(control<QComboBox>("ComboViews")->itemText(0), "View - ..Default View..");

  answerViews("");  // Cancel keeps the last view
  control<QToolButton>("ToolBarButton9")->click();
  EXPECT_EQ(control<QComboBox>("ComboViews")->itemText(0), "View - ..Default View..");
}

TEST_F(KRMainRosterTest, TypingFindsAGolferByNameOrId) {
  KRMain& window = open();
  platform::GridModel& grid = window.rosterGrid();
  // A known starting row, so the moves below come from the search.
  grid.SetActiveCell(0, 1);
  // The letters match the start of the name as listed, last name first, and upper or lower case
  // makes no difference. Both Smart and Smith fit, so just the first two letters are checked.
  type("sm");
  EXPECT_EQ(rowName(grid.ActiveRow()).substr(0, 2), "Sm");
  press(Qt::Key_Home);  // navigation keys start a new search
  type("aD");
  EXPECT_EQ(rowName(grid.ActiveRow()).substr(0, 5), "Adams");
  press(Qt::Key_Home);
  // Digits search the ID column instead: 123 is the ID of Al Adams, whose record number is 12.
  type("123");
  EXPECT_EQ(grid.Text(0, grid.ActiveRow()), "00012");
  press(Qt::Key_Home);
  type("zz");  // no match: the current row stays
  EXPECT_EQ(grid.Text(0, grid.ActiveRow()), "00012");
}

// On the window's own clock: the text typed stays until 3 s after the last key; then the box
// empties and the next key starts a new search.
TEST_F(KRMainRosterTest, TypedTextLapsesThreeSecondsAfterTheLastKey) {
  // The test moves this time forward by hand, so it does not have to wait and cannot fail on a
  // slow machine.
  std::chrono::steady_clock::time_point now{};
  KRMain& window = open();
  window.setSearchClock([&now] { return now; });
  auto* box = control<QLineEdit>("MSearchText");
  type("s");
  // Less than three seconds after the "s", so the next letter is added to it.
  now += std::chrono::milliseconds(2000);
  type("m");
  EXPECT_EQ(box->text(), "sm");
  // Now 4999 ms after the first key but 2999 ms after the last. The text stays, which shows that
  // the time counts from the last key.
  now += std::chrono::milliseconds(2999);
  window.SearchKeyTimer_Timer();  // the timer ran out early by the window's clock
  EXPECT_EQ(box->text(), "sm");
  // Exactly 3000 ms after the last key is enough for the text to lapse.
  now += std::chrono::milliseconds(1);
  window.SearchKeyTimer_Timer();
  EXPECT_EQ(box->text(), "");
  type("a");
  EXPECT_EQ(box->text(), "a");
  // A search that began anew with "a" finds Adams; added to the old text it would have been "sma"
  // and found Smart.
  EXPECT_EQ(rowName(window.rosterGrid().ActiveRow()).substr(0, 5), "Adams");
}

TEST_F(KRMainRosterTest, EditMenuNamesTheSelectedGolfers) {
  KRMain& window = open();
  platform::GridModel& grid = window.rosterGrid();
  auto* editMenu = window.findChild<QMenu*>("MenuEdit");
  ASSERT_NE(editMenu, nullptr);
  // The roster is sorted by name, so Sam's row is looked up by his record number.
  long samRow = 0;
  for (long row = 1; row <= grid.MaxRows(); ++row)
    if (grid.Text(0, row) == "00010") samRow = row;
  ASSERT_GT(samRow, 0);
  grid.SetActiveCell(0, samRow);
  grid.selectBlock(platform::GridRange::rows(samRow, samRow));
  // The item texts are made when the menu is about to open. Sending the signal does this without
  // putting a menu on the screen.
  emit editMenu->aboutToShow();
  // First name first, unlike the grid, where he is listed as "Smith, Sam".
  EXPECT_EQ(window.menuItem("MEditPlayer")->text(), "Edit> Sam Smith");
  EXPECT_EQ(window.menuItem("MDeletePlayer")->text(), "Delete> Sam Smith");

  // With more than one row selected, the items give the number of players in place of a name.
  grid.selectBlock(platform::GridRange::rows(1, 3));
  emit editMenu->aboutToShow();
  EXPECT_EQ(window.menuItem("MEditPlayer")->text(), "Edit> 3 selected players");
  EXPECT_EQ(window.menuItem("MDeletePlayer")->text(), "Delete> 3 selected players");
}

// The "Print?" box of a row as the grid shows it, and the mark stored for the row's golfer.
bool printBoxTicked(KRMain& window, long row) {
  // The Qt model counts rows and columns from 0 and leaves the heading row out, so row 1 and print
  // column 2 become index (0, 1).
  const QModelIndex box =
      window.rosterGridView().model()->index(static_cast<int>(row - 1), static_cast<int>(window.printColumn() - 1));
  return box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

TEST_F(KRMainRosterTest, SpaceTogglesThePrintMarkInTheGolferFile) {
  KRMain& window = open();
  platform::GridModel& grid = window.rosterGrid();
  grid.SetActiveCell(0, 1);
  // Column 0 read as a number gives the golfer's record number: "00010" becomes 10.
  const long record = static_cast<long>(grid.Value(0, 1));
  model::PlayerClass& player = program_.data->player();
  // The first press of the space bar sets the mark and the second clears it again.
  for (bool marked : {true, false}) {
    press(Qt::Key_Space);
    EXPECT_EQ(printBoxTicked(window, 1), marked);
    // The record is read again after each press, so the check sees the stored mark and not just
    // the ticked box.
    ASSERT_TRUE(player.GetRecord(record, false));
    EXPECT_EQ(player.PrintPlayer(), marked);
  }
}

// A click on the box of a row that is not the active one marks that row's golfer, not the
// active row's; a click on the active row's box changes the file, and the box shows the file.
TEST_F(KRMainRosterTest, ClickingAPrintBoxMarksTheGolferOfTheClickedRow) {
  KRMain& window = open();
  window.show();
  QApplication::processEvents();
  platform::GridModel& grid = window.rosterGrid();
  // Row 1 is active and selected, so a mark that lands on the wrong row would show up there.
  grid.SetActiveCell(0, 1);
  grid.selectBlock(platform::GridRange::rows(1, 1));
  // The print column lies among the frozen columns, shown by the pane laid over the grid's left.
  auto* pane = window.rosterGridView().findChild<QTableView*>("frozenCols");
  ASSERT_TRUE(pane && pane->isVisible());
  // Counts the changes that the grid makes to a print box by itself; the test expects none.
  int boxToggles = 0;
  QObject::connect(&window.rosterGridView(), &platform::GridView::EditChange, [&](long col, long) {
    if (col == window.printColumn()) ++boxToggles;
  });
  const auto clickBox = [&](long row) {
    const QModelIndex index =
        pane->model()->index(static_cast<int>(row - 1), static_cast<int>(window.printColumn() - 1));
    // The style is asked where it draws the tick box in this cell, so the click lands on the box
    // whatever style or font size is in use.
    QStyleOptionViewItem option;
    option.initFrom(pane);
    option.rect = pane->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint at = pane->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, pane).center();
    // A full click is a press and a release at the same point. The left button counts as held
    // during the press and no longer at the release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, pane->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(pane->viewport(), &event);
    }
  };
  const auto storedMark = [this, &grid](long row) {
    model::PlayerClass& player = program_.data->player();
    // Reading the golfer's record first makes the answer come from the file.
    EXPECT_TRUE(player.GetRecord(static_cast<long>(grid.Value(0, row)), false));
    return player.PrintPlayer();
  };

  // Row 2 is not the active row yet; the click has to mark its golfer and make the row active.
  clickBox(2);
  EXPECT_EQ(boxToggles, 0);  // the box is not ticked in place: the file is, and the row shows it
  EXPECT_TRUE(storedMark(2));
  EXPECT_FALSE(storedMark(1));
  EXPECT_TRUE(printBoxTicked(window, 2));
  EXPECT_FALSE(printBoxTicked(window, 1));
  EXPECT_EQ(grid.ActiveRow(), 2);

  // The second click falls on a row that is now active, and it clears the mark.
  clickBox(2);
  EXPECT_FALSE(storedMark(2));
  EXPECT_FALSE(printBoxTicked(window, 2));
}

// The type-ahead box shows inside the name column's header cell, right of the caption "Golfer",
// which is left-aligned there.
void expectSearchBoxBesideTheCaption(platform::GridView& view, long nameColumn, const QLineEdit& box,
                                     const std::string& label) {
  const QRect cell = view.columnHeaderRect(nameColumn);
  ASSERT_FALSE(cell.isEmpty()) << label;
  // The box lies in another widget, so its position is mapped to the view before it is compared
  // with the header cell.
  const QRect shown(view.mapFrom(box.parentWidget(), box.pos()), box.size());
  EXPECT_TRUE(box.isVisible()) << label;
  EXPECT_GT(shown.width(), 0) << label;
  EXPECT_TRUE(cell.contains(shown)) << label;
  // The header sections of the model count from 0 and the grid's columns from 1.
  const int section = static_cast<int>(nameColumn - 1);
  const QFont captionFont = view.model()->headerData(section, Qt::Horizontal, Qt::FontRole).value<QFont>();
  const int alignment = view.model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
  EXPECT_TRUE(alignment & Qt::AlignLeft) << label;
  // The caption's width is measured in the font that the header itself uses, so the box has to
  // clear the text as it is drawn.
  EXPECT_GT(shown.left(), cell.left() + QFontMetrics(captionFont).horizontalAdvance("Golfer")) << label;
}

// The same check for the roster grid and its search box.
void expectSearchBoxBesideTheCaption(KRMain& window, const std::string& label) {
  expectSearchBoxBesideTheCaption(window.rosterGridView(), window.nameColumn(),
                                  *window.findChild<QLineEdit*>("MSearchText"), label);
}

// The box stays in the frozen name column's header cell when the rest of the grid scrolls
// sideways.
TEST_F(KRMainRosterTest, SearchBoxFollowsTheNameColumnAndLeavesItsCaptionClear) {
  KRMain& window = open();
  // Narrow enough that the columns do not fit, which the assertion below makes sure of; without a
  // scroll range the second pass would repeat the first.
  window.resize(500, 500);
  window.show();
  QApplication::processEvents();
  QScrollBar* sideways = window.rosterGridView().horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), 0);
  // Both ends of the range, where a box that moved with the scrolled columns would leave its cell.
  for (int scrolled : {0, sideways->maximum()}) {
    sideways->setValue(scrolled);
    QApplication::processEvents();
    expectSearchBoxBesideTheCaption(window, "scrolled " + std::to_string(scrolled));
  }
}

TEST_F(KRMainTest, SearchBoxLeavesTheCaptionClearOnAnEmptyRoster) {
  KRMain& window = open();
  window.show();
  QApplication::processEvents();
  expectSearchBoxBesideTheCaption(window, "empty roster");
}

TEST_F(KRMainRosterTest, SheetSearchBoxLeavesTheCaptionClear) {
  activateTournament3("Spring Open");
  KRMain& window = open();
  window.resize(900, 500);
  window.show();
  QApplication::processEvents();
  ASSERT_EQ(window.currentTab(), KRMain::kSheetTab);
  SheetPane& sheet = window.sheetPane();
  // The sheet has its own grid, name column and search box, so they are passed in place of the
  // roster's.
  expectSearchBoxBesideTheCaption(sheet.view(), sheet.columns().name, sheet.searchBox(), "sheet");
}

TEST_F(KRMainRosterTest, StartPageTabWordsSelectOnlyTabsThatAreShown) {
  KRMain& window = open();
  window.showNavigator(true);
  ASSERT_NE(window.navigator(), nullptr);
  // The first three words name tabs that are hidden without a tournament, the fourth names none
  // and the last is empty. Each is ignored without a message, and the page stays up.
  for (const char* word : {"sheet", "Parameters", "signup", "no such word", ""}) {
    window.NavigatorObj_LinkClicked(word);
    EXPECT_EQ(window.currentTab(), KRMain::kMembershipTab) << word;
    EXPECT_TRUE(window.navigator()->isVisible()) << word;
  }
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(KRMainRosterTest, StartPageSheetWordWithAnActiveTournamentSelectsTheSheetAndHidesThePage) {
  activateTournament3("Spring Open");
  KRMain& window = open();
  // With an active tournament the window starts on the sheet, so the test leaves that tab first to
  // see the word bring it back.
  control<QTabBar>("TabforActiveSheet")->setCurrentIndex(KRMain::kMembershipTab);
  window.showNavigator(true);
  window.NavigatorObj_LinkClicked("Sheet");
  EXPECT_EQ(window.currentTab(), KRMain::kSheetTab);
  ASSERT_NE(window.navigator(), nullptr);
  EXPECT_FALSE(window.navigator()->isVisible());
  // The words are taken in upper or lower case, and a tab that is shown can be chosen even while
  // the page is hidden.
  window.NavigatorObj_LinkClicked("MEMBERSHIP");
  EXPECT_EQ(window.currentTab(), KRMain::kMembershipTab);
  // The menu brings the page back.
  window.menuItem("MNavigator")->trigger();
  EXPECT_TRUE(window.navigator()->isVisible());
}

TEST_F(KRMainRosterTest, ActiveTournamentShowsItsTabsAndTheSheetStatus) {
  activateTournament3("Spring Open");
  KRMain& window = open();
  QTabBar* tabs = control<QTabBar>("TabforActiveSheet");
  for (int i : {2, 3, 4}) EXPECT_TRUE(tabs->isTabVisible(i)) << i;
  EXPECT_EQ(window.currentTab(), KRMain::kSheetTab);
  // Just the start of the text is compared, as what follows the dash is not fixed by this test.
  EXPECT_TRUE(control<QComboBox>("ComboTournaments")->itemText(0).startsWith("Active Tournament: Spring Open - "));
  EXPECT_TRUE(status().contains("0 players in tournament    |    ")) << status().toStdString();
  // A new tournament has one trial, and the status line of the sheet ends with it.
  EXPECT_TRUE(status().endsWith("Viewing trial 1 of  1    |    ")) << status().toStdString();
  EXPECT_TRUE(window.menuItem("MSwapTeams")->isVisible());
  EXPECT_FALSE(window.menuItem("MCreateNewRoster")->isVisible());

  tabs->setCurrentIndex(KRMain::kMembershipTab);
  // Changing the tab swaps the status line and the menu items along with it.
  EXPECT_EQ(status(), "  4 players    |    ");
  EXPECT_FALSE(window.menuItem("MSwapTeams")->isVisible());
}

TEST_F(KRMainRosterTest, SignUpTabListsRecordsOneAndTwoWhateverTheFilterWithTheDragIcons) {
  activateTournament3();
  KRMain& window = open();
  // One grid serves both the membership tab and the sign-up tab; the tab decides which rows and
  // columns it shows.
  platform::GridModel& grid = window.rosterGrid();
  EXPECT_EQ(grid.ColWidth(1), 0);  // no drag icons on the sheet tab's fill
  control<QTabBar>("TabforActiveSheet")->setCurrentIndex(KRMain::kSignUpTab);
  ASSERT_EQ(window.currentTab(), KRMain::kSignUpTab);
  std::set<std::string> codes;
  for (long row = 1; row <= grid.MaxRows(); ++row) codes.insert(grid.Text(0, row));
  // Records 1 and 2 come on top of the four golfers of roster 1. The fixture did not add them, and
  // the roster filter does not keep them out.
  EXPECT_EQ(codes, (std::set<std::string>{"00001", "00002", "00010", "00011", "00012", "00013"}));
  EXPECT_EQ(grid.ColWidth(1), 200);
  EXPECT_TRUE(grid.ColHidden(window.printColumn()));
  EXPECT_GE(grid.ColsFrozen(), 1);

  // Back on the membership tab, the extra records and the drag icons go and the print column
  // returns.
  control<QTabBar>("TabforActiveSheet")->setCurrentIndex(KRMain::kMembershipTab);
  EXPECT_EQ(grid.MaxRows(), 4);
  EXPECT_EQ(grid.ColWidth(1), 0);
  EXPECT_FALSE(grid.ColHidden(window.printColumn()));
}

TEST_F(KRMainRosterTest, SignUpLayoutKeepsTheDividerClearOfTheRightEdge) {
  activateTournament3();
  KRMain& window = open();
  window.show();
  control<QTabBar>("TabforActiveSheet")->setCurrentIndex(KRMain::kSignUpTab);
  // The window places its parts in twips, so pixel sizes are converted with the program's own
  // functions to round in the same way.
  const auto twips = [](int pixels) { return static_cast<long>(platform::pixelsToTwips(pixels)); };
  // The divider's left in twips once the window is windowWidth pixels wide.
  const auto dividerAt = [&](int windowWidth) {
    window.resize(windowWidth, 600);
    QApplication::processEvents();
    QWidget* frame = control<QWidget>("SignUpFrame");
    // The roster grid ends where the divider begins, and the sheet begins 5 twips before the
    // divider's right edge.
    EXPECT_EQ(window.rosterGridView().width(), frame->x()) << windowWidth;
    EXPECT_EQ(control<QWidget>("tgrid")->x(), platform::twipsToPixels(twips(frame->x() + frame->width()) - 5))
        << windowWidth;
    return frame->x();
  };
  // In a wide window the divider stands at its normal place of 5000 twips.
  EXPECT_EQ(dividerAt(1200), platform::twipsToPixels(5000));
  const int narrowed = dividerAt(500);
  // In a narrower window it keeps 3000 twips from the right edge. At 15 twips to a pixel, 500
  // pixels are 7500 twips, which puts the divider at 4500.
  EXPECT_EQ(narrowed, platform::twipsToPixels(platform::pixelsToTwips(window.centralWidget()->width()) - 3000));
  // Narrower still, the inner width stops at 6000 twips, and 6000 - 3000 leaves the divider at
  // 3000.
  EXPECT_EQ(dividerAt(300), platform::twipsToPixels(3000));  // the inner width stays at 6000 twips
  EXPECT_GE(twips(window.centralWidget()->width()), 6000);
}

// The divider follows the mouse that grabbed it, within its limits, and the grids follow it.
TEST_F(KRMainRosterTest, DraggingTheDividerMovesItWithinItsLimits) {
  activateTournament3();
  KRMain& window = open();
  window.resize(1200, 600);
  window.show();
  control<QTabBar>("TabforActiveSheet")->setCurrentIndex(KRMain::kSignUpTab);
  QApplication::processEvents();
  QWidget* frame = control<QWidget>("SignUpFrame");
  // Positions are relative to the divider, which moves during the drag, so each x counts from
  // where it stands at that moment.
  const auto mouse = [frame](QEvent::Type type, int x) {
    QMouseEvent event(type, QPointF(x, 20), frame->mapToGlobal(QPointF(x, 20)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &event);
  };
  const int start = frame->x();
  mouse(QEvent::MouseButtonPress, 10);
  // Grabbed 10 pixels from its left edge and moved to -90, the divider goes 100 pixels to the
  // left.
  mouse(QEvent::MouseMove, 10 - 100);
  EXPECT_EQ(frame->x(), start - 100);
  mouse(QEvent::MouseButtonRelease, 10 - 100);
  EXPECT_EQ(window.rosterGridView().width(), frame->x());
  EXPECT_EQ(control<QWidget>("tgrid")->x(),
            platform::twipsToPixels(platform::pixelsToTwips(frame->x() + frame->width()) - 5));

  mouse(QEvent::MouseButtonPress, 10);
  // The release moves the divider as well. It would put its left edge beyond the window's edge, so
  // the lower limit of 2000 twips applies.
  mouse(QEvent::MouseButtonRelease, -frame->x());  // far to the left: 2000 twips at least
  EXPECT_EQ(frame->x(), platform::twipsToPixels(2000));
  mouse(QEvent::MouseMove, 400);  // no button held: nothing moves
  EXPECT_EQ(frame->x(), platform::twipsToPixels(2000));
}

TEST_F(KRMainRosterTest, SelectTrialPutsThePlayersOnTheTeamsOfTheTrialTyped) {
  activateTournament3("Trials");
  {
    // A new context opens the tournament again, because activateTournament3 saved and closed it.
    model::DataContext context(folder_.data());
    context.player().OpenRosterFile();
    context.tournament().OpenTournamentControlFile(3);
    context.tournament().GetRecord();
    context.tournament().SetNumTrials(2);
    context.tournament().SaveRecord();
    model::PlayerClass& player = context.player();
    player.TourOpenTournamentFile(3);
    player.TourBlankPlayerRecord();
    // Player 1 of the tournament is the golfer in roster record 10.
    player.SetTourRosterRecordPointer(10);
    player.SetTourTeamOn(1);
    // Team 1 in the first trial and team 3 in the second, so the team shows which trial was put on
    // the sheet.
    player.SetTourTeamOnInTrial(1, 1);
    player.SetTourTeamOnInTrial(2, 3);
    player.SaveRecord(1, true);
  }
  KRMain& window = open();
  auto* button = control<QPushButton>("SelectTrialButton");
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(button->isVisibleTo(&window));
  // Taken in this order by the two clicks. There are two trials, so 5 is out of range and 2 is
  // not.
  prompter_.inputAnswers = {std::string("5"), std::string("2")};
  button->click();  // no trial 5: nothing happens
  EXPECT_EQ(prompter_.inputs.back().title, "TRIAL #");
  // The number offered is that of the trial on the sheet.
  EXPECT_EQ(prompter_.inputs.back().defaultText, "1");
  EXPECT_TRUE(status().endsWith("Viewing trial 1 of  2    |    ")) << status().toStdString();
  button->click();
  EXPECT_TRUE(status().endsWith("Viewing trial 2 of  2    |    ")) << status().toStdString();
  model::PlayerClass& player = program_.data->player();
  // Read from the tournament's player file: the player's current team is now the one stored for
  // trial 2.
  player.GetRecord(1, true);
  EXPECT_EQ(player.TourTeamOn(), 3);
}

// "Balanced..." that leaves the tournament with three trials shows "&Select Trial" at once.
TEST_F(KRMainRosterTest, SelectTrialShowsAsSoonAsATeamToolMakesTrials) {
  activateTournament3("Trials");
  KRMain& window = open();
  auto* button = control<QPushButton>("SelectTrialButton");
  // With a single trial there is nothing to select, so the button is hidden.
  EXPECT_FALSE(button->isVisibleTo(&window));
  kr::testing::whenShown<pairings::ui::Calxsome>([this](pairings::ui::Calxsome& dialog) {
    // Set from inside the dialog, because the window looks at the number of trials again after the
    // dialog has closed.
    program_.data->tournament().SetNumTrials(3);  // as a run with three trials leaves it
    dialog.reject();
  });
  window.menuItem("MBalancedXsomes")->trigger();
  EXPECT_TRUE(button->isVisibleTo(&window));
}

TEST_F(KRMainRosterTest, ReopeningWithoutAnActiveTournamentHidesItsTabsAndShowsTheRoster) {
  activateTournament3();
  KRMain& window = open();
  ASSERT_EQ(window.currentTab(), KRMain::kSheetTab);

  // The change is made in the running program's own record, and the same window then opens its
  // files again, as it does after a tournament is given up.
  program_.data->program().SetActiveTournament(0);
  window.OpenDataFiles(true);
  QTabBar* tabs = control<QTabBar>("TabforActiveSheet");
  EXPECT_EQ(tabs->currentIndex(), KRMain::kMembershipTab);
  EXPECT_EQ(window.currentTab(), KRMain::kMembershipTab);
  for (int i : {2, 3, 4}) EXPECT_FALSE(tabs->isTabVisible(i)) << i;
  // The roster grid takes the place of the tournament sheet's grid, which is hidden.
  EXPECT_TRUE(window.rosterGridView().isVisibleTo(&window));
  EXPECT_FALSE(control<QWidget>("tgrid")->isVisibleTo(&window));
  EXPECT_EQ(window.rosterGrid().MaxRows(), 4);
  EXPECT_EQ(status(), "  4 players    |    ");
  EXPECT_EQ(control<QComboBox>("ComboTournaments")->itemText(0), "Active Tournament: NONE");
  EXPECT_FALSE(window.menuItem("MSwapTeams")->isVisible());
}

}  // namespace
}  // namespace kr::main

namespace kr::main {
namespace {

using kr::testing::whenShown;

void clickButton(model::ui::GridSortWindow& window, QDialogButtonBox::StandardButton which) {
  // The dialog's buttons have no names of their own here, so they are fetched from the button box
  // by their standard role.
  window.findChild<QDialogButtonBox*>()->button(which)->click();
}

// Counts the "Sort by..." windows that come up and answers each once it is running.
class SortWindowWatch : public QObject {
 public:
  using Answer = std::function<void(model::ui::GridSortWindow&)>;
  // The filter sits on the application because the sort windows do not exist yet. It sees the
  // events of every object and picks out theirs by type.
  explicit SortWindowWatch(Answer answer) : answer_(std::move(answer)) { qApp->installEventFilter(this); }
  ~SortWindowWatch() override { qApp->removeEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<model::ui::GridSortWindow*>(watched);
    if (window && event->type() == QEvent::Show) {
      ++shown;
      // The answer waits until the event loop runs again, so the window has finished showing
      // before it is closed. Tied to the window, it is dropped if the window is destroyed first.
      QTimer::singleShot(0, window, [this, window] { answer_(*window); });
    }
    // The event goes on to the window, which is counted but not disturbed.
    return false;
  }

 private:
  Answer answer_;
};

// The record numbers from top to bottom, for tests in which the order matters.
std::vector<std::string> rowCodes(const platform::GridModel& grid) {
  std::vector<std::string> codes;
  for (long row = 1; row <= grid.MaxRows(); ++row) codes.push_back(grid.Text(0, row));
  return codes;
}

class KRMainUnsortedRosterTest : public KRMainRosterTest {
 protected:
  void SetUp() override {
    KRMainRosterTest::SetUp();
    folder_.changeMaster([](model::ProgramClass& program) {
      // Column 0 means no key. This clears the keys set by the base fixture, so the load has to
      // ask for them.
      for (int i = 1; i <= 3; ++i) program.SetRosterColumnSorted(i, 0);
    });
  }
};

TEST_F(KRMainUnsortedRosterTest, LoadAsksForTheSortKeysOnceAndStoresThem) {
  QString statusBehind;
  long rowsBehind = 0;
  SortWindowWatch watch([&](model::ui::GridSortWindow& sort) {
    // The question comes up while open() runs the event loop, after it has stored the window, so
    // the window can be used from here.
    statusBehind = status();  // the question comes once the list and its status line are there
    rowsBehind = window_->rosterGrid().MaxRows();
    // The entry is found by its text, so the test does not depend on its place in the list.
    sort.SortList(1)->setCurrentIndex(sort.SortList(1)->findText("Golfer"));
    sort.descendingOption(1)->setChecked(true);
    clickButton(sort, QDialogButtonBox::Ok);
  });
  KRMain& window = open();
  EXPECT_EQ(watch.shown, 1);
  EXPECT_EQ(statusBehind, "  4 players    |    ");
  EXPECT_EQ(rowsBehind, 4);
  // Names from the last to the first: Smith, Smart, Brown, Adams.
  EXPECT_EQ(rowCodes(window.rosterGrid()), (std::vector<std::string>{"00010", "00011", "00013", "00012"}));
  model::ProgramClass& program = program_.data->program();
  EXPECT_EQ(program.RosterColumnSorted(1), 4);
  // The stored direction is true for ascending, so the chosen descending order reads as false.
  EXPECT_FALSE(program.RosterColumnSortedHow(1));

  control<QComboBox>("ComboSex")->setCurrentIndex(1);  // a refill sorts by the stored keys
  EXPECT_EQ(rowCodes(window.rosterGrid()), (std::vector<std::string>{"00010", "00013", "00012"}));
  window_->CloseAllFilesReadyToExit();
  window_.reset();
  KRMain& again = open();
  // The count is still 1 after the restart, because the keys were read from the master record and
  // the window did not ask again.
  EXPECT_EQ(watch.shown, 1);
  EXPECT_EQ(rowCodes(again.rosterGrid()), (std::vector<std::string>{"00010", "00011", "00013", "00012"}));
}

TEST_F(KRMainUnsortedRosterTest, CancelKeepsFileOrderAndTheNextLoadAsksAgain) {
  SortWindowWatch watch([](model::ui::GridSortWindow& sort) {
    // A key is chosen before Cancel, to show that the choice is thrown away.
    sort.SortList(1)->setCurrentIndex(sort.SortList(1)->findText("Golfer"));
    clickButton(sort, QDialogButtonBox::Cancel);
  });
  KRMain& window = open();
  EXPECT_EQ(watch.shown, 1);
  // The order of the record numbers, which is how the golfers lie in the file.
  EXPECT_EQ(rowCodes(window.rosterGrid()), (std::vector<std::string>{"00010", "00011", "00012", "00013"}));
  EXPECT_EQ(program_.data->program().RosterColumnSorted(1), 0);
  window_->CloseAllFilesReadyToExit();
  window_.reset();
  open();
  EXPECT_EQ(watch.shown, 2);
}

TEST_F(KRMainTest, EmptyRosterWithoutSortKeysDoesNotAsk) {
  SortWindowWatch watch([](model::ui::GridSortWindow& sort) { clickButton(sort, QDialogButtonBox::Cancel); });
  KRMain& window = open();
  EXPECT_EQ(window.rosterGrid().MaxRows(), 0);
  window.menuItem("MRefresh")->trigger();
  // With no golfers there is nothing to sort, so neither the load nor a refresh asks.
  EXPECT_EQ(watch.shown, 0);
}

TEST_F(KRMainRosterTest, SortRosterOffersTheStoredKeysAndStoresTheChosenOnes) {
  KRMain& window = open();
  auto names = [&] {
    std::vector<std::string> codes;
    for (long row = 1; row <= window.rosterGrid().MaxRows(); ++row) codes.push_back(window.rosterGrid().Text(0, row));
    return codes;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"00012", "00013", "00011", "00010"}));  // Adams, Brown, Smart, Smith

  QString offered;
  whenShown<model::ui::GridSortWindow>([&](model::ui::GridSortWindow& sort) {
    // Taken before anything is changed, so it shows the key that the window offers by itself.
    offered = sort.SortList(1)->currentText();
    sort.descendingOption(1)->setChecked(true);
    clickButton(sort, QDialogButtonBox::Ok);
  });
  window.menuItem("MSortRoster")->trigger();
  EXPECT_EQ(offered, "Golfer");
  EXPECT_EQ(names(), (std::vector<std::string>{"00010", "00011", "00013", "00012"}));
  model::ProgramClass& program = program_.data->program();
  EXPECT_EQ(program.RosterColumnSorted(1), 4);
  EXPECT_FALSE(program.RosterColumnSortedHow(1));
  // Rows keep their alternating colours in the new order.
  EXPECT_NE(window.rosterGrid().style(2, 1).backColour, window.rosterGrid().style(2, 2).backColour);
  // Rows 1 and 3 share a colour and row 2 differs, so the colours follow the position of a row and
  // not its golfer.
  EXPECT_EQ(window.rosterGrid().style(2, 1).backColour, window.rosterGrid().style(2, 3).backColour);

  // The stored keys reach the master record file and sort the roster the next time it loads.
  window_->CloseAllFilesReadyToExit();
  window_.reset();
  KRMain& again = open();
  // Sam Smith is first once the list is sorted by the stored descending key.
  EXPECT_EQ(again.rosterGrid().Text(0, 1), "00010");

  // Tool bar button 6 opens the same window; Cancel keeps the roster and its keys.
  whenShown<model::ui::GridSortWindow>([&](model::ui::GridSortWindow& sort) {
    // Changes the first key in the window, so that Cancel has something to throw away.
    sort.SortList(1)->setCurrentIndex(0);
    clickButton(sort, QDialogButtonBox::Cancel);
  });
  auto* sortButton = again.findChild<ToolBar*>("MenuIconBar")->button(6);
  ASSERT_TRUE(sortButton->isEnabled());
  sortButton->click();
  EXPECT_EQ(again.rosterGrid().Text(0, 1), "00010");
  EXPECT_EQ(program_.data->program().RosterColumnSorted(1), 4);
  EXPECT_FALSE(program_.data->program().RosterColumnSortedHow(1));
}

TEST_F(KRMainRosterTest, FontsAppliesTheViewFontToTheGridHeaders) {
  KRMain& window = open();
  prompter_.fontAnswers.push_back(platform::FontChoice{"DejaVu Serif", 8, false, false});
  whenShown<shared::Fonts>([](shared::Fonts& fonts) {
    // pickFont asks the prompter, which hands out the font queued above; accepting the window then
    // stores and applies it.
    fonts.pickFont(1);
    fonts.accept();
  });
  window.menuItem("MFontSetup")->trigger();
  EXPECT_EQ(shared::readSetting(shared::settings::fontsheet), "DejaVu Serif");
  const platform::GridModel& grid = window.rosterGrid();
  EXPECT_EQ(grid.style(4, 0).font.name, "DejaVu Serif");
  // The answer asked for a font that is not bold, yet the column headings in row 0 stay bold. The
  // row headings in column 0 do not.
  EXPECT_TRUE(grid.style(4, 0).font.bold);
  EXPECT_EQ(grid.style(0, 2).font.name, "DejaVu Serif");
  EXPECT_FALSE(grid.style(0, 2).font.bold);
  EXPECT_EQ(window.rosterGridView().font().family(), "DejaVu Serif");

  // A refill through the view keeps the chosen header font.
  window.menuItem("MRefresh")->trigger();
  // Loading the view sets the headings again, so the chosen font has to be applied after it.
  EXPECT_EQ(grid.style(4, 0).font.name, "DejaVu Serif");
  EXPECT_EQ(grid.style(0, 2).font.name, "DejaVu Serif");

  // "Internal Font" leaves the headers' font alone.
  prompter_.fontAnswers.push_back(platform::FontChoice{"Internal Font", 8, false, false});
  whenShown<shared::Fonts>([](shared::Fonts& fonts) {
    fonts.pickFont(1);
    fonts.accept();
  });
  window.menuItem("MFontSetup")->trigger();
  // The setting names no real font family, so the headings keep the one chosen before.
  EXPECT_EQ(grid.style(4, 0).font.name, "DejaVu Serif");
}

// The Reports menu opens the report viewer, which brings up the report finder by itself; a
// custom roster layout is built there, and a tournament report without an active tournament is
// refused, after which the finder comes up again.
TEST_F(KRMainRosterTest, ReportsMenuOpensTheViewerWithItsFinder) {
  {
    // The layout is saved before the window opens, so the finder can list it among the user's own
    // reports.
    reports::GridClass layout(folder_.data());
    layout.SetReportType("Players");
    layout.GridColProp().AssignColumnProperties("Players", true);
    layout.SetColumnOrder(1, "IDNum");
    ASSERT_TRUE(layout.SaveGridReport("Members", ".rm"));
  }
  ASSERT_TRUE(reports::ensureReportCatalogue(folder_.data()));  // as the start-up does
  KRMain& window = open();
  // Returns a handler for the finder: it looks up the group by its title, because group numbers
  // are not fixed here, then picks a report by row and displays it.
  auto chooseInGroup = [](const std::string& title, long row) {
    return [title, row](reports::ui::ReportFinder& finder) {
      for (long group = 1; group <= finder.groups().MaxRows(); ++group)
        if (finder.groups().Text(1, group) == title) finder.showGroup(group);
      finder.selectReport(row);
      finder.DisplayButton_Click();
    };
  };
  whenShown<reports::ui::ReportFinder>([&chooseInGroup](reports::ui::ReportFinder& finder) {
    // Queued inside the finder's handler, since the options window comes up when the report is
    // displayed.
    whenShown<reports::ui::ReportCustParameters>([](reports::ui::ReportCustParameters& options) {
      EXPECT_EQ(options.windowTitle(), "Custom Report - Members");
      options.OKButton_Click();
    });
    chooseInGroup("My Membership Roster Reports", 1)(finder);
  });
  window.menuItem("MenuReports")->trigger();
  // A guarded pointer turns null if the viewer is destroyed, so the checks below cannot reach a
  // window that is gone.
  QPointer<reports::ui::ReportCustViewer> viewer = window.reportViewer();
  ASSERT_TRUE(viewer);
  // The viewer works on after the menu command has returned, so the title is waited for.
  ASSERT_TRUE(kr::testing::waitFor([&] { return viewer->windowTitle() == "Custom Report - Members"; }));
  EXPECT_GT(viewer->core().BodyGrid().dataRowCount(), 1);  // golfers below the column headings

  bool finderAgain = false;
  whenShown<reports::ui::ReportFinder>(chooseInGroup("Tournament Reports", 2));
  viewer->menuAction("ReportsMenu")->trigger();
  // Queued after the refused choice has been set going, for the finder that comes up again by
  // itself.
  whenShown<reports::ui::ReportFinder>([&finderAgain](reports::ui::ReportFinder& finder) {
    finderAgain = true;
    finder.ExitButton_Click();
  });
  ASSERT_TRUE(kr::testing::waitFor([&] { return finderAgain; }));
  ASSERT_FALSE(prompter_.messages.empty());
  EXPECT_EQ(prompter_.messages.back().title, "No active tournament");
  // The refused report leaves the one shown before in place.
  EXPECT_EQ(viewer->windowTitle(), "Custom Report - Members");

  // The menu raises the open viewer instead of making another.
  window.menuItem("MenuReports")->trigger();
  EXPECT_EQ(window.reportViewer(), viewer.data());
  viewer->close();
}

// "Print or Export View..." (menu and tool bar button 3): the roster's list printing dialog,
// here exporting the list as tab-delimited text without the drag-icon column.
TEST_F(KRMainRosterTest, PrintOrExportViewExportsTheRosterWithoutTheDragIcons) {
  KRMain& window = open();
  window.show();
  platform::GridModel& grid = window.rosterGrid();
  const long dragIconWidth = 300;  // as on the sign-up tab
  grid.SetColWidth(1, dragIconWidth);
  const std::filesystem::path file = folder_.home() / "GolfList.txt";
  // The answer to the question for the export file's name.
  prompter_.fileAnswers.push_back(file.string());
  bool asked = false;
  whenShown<reports::ui::GridPrintList>([&](reports::ui::GridPrintList& dialog) {
    asked = true;
    EXPECT_EQ(dialog.GridName(), "Membership");
    EXPECT_EQ(dialog.FileExtension(), ".lt");
    EXPECT_EQ(dialog.titleLine(1)->text(), "Membership");
    EXPECT_EQ(dialog.DisplayOptions(), 23);
    EXPECT_FALSE(dialog.displayBox(reports::kShowRowHeaders)->isVisible());
    // The drag icons are hidden while the dialog is up, so they are not exported, and their width
    // is put back afterwards.
    EXPECT_EQ(grid.ColWidth(1), 0);
    dialog.exportButton()->click();
  });
  window.menuItem("MPrintorExportView")->trigger();
  ASSERT_TRUE(asked);
  EXPECT_EQ(grid.ColWidth(1), dragIconWidth);
  EXPECT_TRUE(std::filesystem::exists(folder_.data() / "Membership.lt2"));
  // Read after the dialog has closed, when the exported text is on disk.
  const std::string text = kr::testing::TempFolder::read(file);
  EXPECT_NE(text.find("Smith, Sam"), std::string::npos) << text;
  EXPECT_NE(text.find("Adams, Al"), std::string::npos);

  // The tool bar's button opens the same dialog; Cancel leaves the grid as it was.
  whenShown<reports::ui::GridPrintList>([](reports::ui::GridPrintList& dialog) { dialog.closeButton()->click(); });
  control<QToolButton>("ToolBarButton3")->click();
  EXPECT_EQ(grid.ColWidth(1), dragIconWidth);
  // Still one question for a file, the one from the export; Cancel did not lead to another.
  EXPECT_EQ(prompter_.files.size(), 1u);
}

// The tournament tabs: the list, then the parameters, then the sheet.
class KRMainTournamentTabsTest : public KRMainRosterTest {
 protected:
  // An 18-hole course with one tee, so that a tournament can be set up on it.
  void addCourse() {
    // Written through a context of its own and closed again, so the main window can open the
    // course file later.
    model::DataContext context(folder_.data());
    model::CourseClass& course = context.course();
    course.OpenCourseFile();
    course.BuildBlankRecord();
    course.SetName("Home Links");
    course.SetHoleNumFlag(18);
    course.SetActiveTees(1, true);
    course.SetTeeName(1, "White");
    course.SaveRecord(1);
    course.rebuildIndexFiles({1});
    course.CloseCourseFile();
  }
  QTabBar* tabs() { return control<QTabBar>("TabforActiveSheet"); }
  static void loadRow(ui::LoadTournament& list, const char* name) {
    // The rows are searched by the name in column 1, and the row found is made current before it
    // is loaded.
    for (int r = 0; r < list.grid()->rowCount(); ++r)
      if (list.grid()->item(r, 1)->text() == name) list.grid()->setCurrentCell(r, 0);
    list.LoadButton_Click();
  }
};

TEST_F(KRMainTournamentTabsTest, ChoosingATournamentLeadsThroughItsParametersToSignUp) {
  addCourse();
  activateTournament3("Spring Open");
  KRMain& window = open();
  ASSERT_EQ(window.currentTab(), KRMain::kSheetTab);
  // Each is set in its handler, which proves that both windows came up and that their checks ran.
  bool listed = false, setUp = false;
  whenShown<ui::LoadTournament>([&](ui::LoadTournament& list) {
    listed = true;
    // The new tournament is made inside the list: New opens the name entry, and the second OK
    // button confirms it.
    list.NewButton_Click();
    list.nameBox()->setText("Summer Cup");
    list.OK2Button_Click();
    // Queued before the row is loaded, since loading a tournament that is not set up yet opens its
    // parameters.
    whenShown<ui::TourParameters>([&](ui::TourParameters& parameters) {
      setUp = true;
      EXPECT_EQ(parameters.control<QLineEdit>("TName")->text(), "Summer Cup");
      parameters.control<QPushButton>("OKButton")->click();
    });
    loadRow(list, "Summer Cup");
  });
  control<QToolButton>("ToolBarButton2")->click();
  EXPECT_TRUE(listed);
  EXPECT_TRUE(setUp);
  // The new tournament got number 1, which was free beside tournament 3, and it is now the active
  // one.
  EXPECT_EQ(folder_.activeTournament(), 1);
  EXPECT_EQ(window.currentTab(), KRMain::kSignUpTab);
  EXPECT_EQ(tabs()->currentIndex(), KRMain::kSignUpTab);
  EXPECT_TRUE(control<QComboBox>("ComboTournaments")->itemText(0).startsWith("Active Tournament: Summer Cup - "));
}

TEST_F(KRMainTournamentTabsTest, CancellingTheListReturnsToThePreviousTab) {
  activateTournament3("Spring Open");
  KRMain& window = open();
  // Leaves the sheet, where the window started, so that the tab to return to is another one.
  tabs()->setCurrentIndex(KRMain::kMembershipTab);
  whenShown<ui::LoadTournament>([](ui::LoadTournament& list) { list.button("CancelButton")->click(); });
  // A press on the tournament line opens the list, as tool bar button 2 does.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(control<QComboBox>("ComboTournaments"), &press);
  EXPECT_EQ(window.currentTab(), KRMain::kMembershipTab);
  EXPECT_EQ(folder_.activeTournament(), 3);
}

// A new tournament given up in its parameters (no course for round 1) leaves none active.
TEST_F(KRMainTournamentTabsTest, ParametersCancelledWithoutACourseLeaveNoActiveTournament) {
  activateTournament3("Spring Open");
  KRMain& window = open();
  whenShown<ui::TourParameters>([this](ui::TourParameters& parameters) {
    // The answer to the question that Cancel brings up.
    prompter_.messageAnswers = {platform::MessageResult::Yes};
    parameters.control<QPushButton>("CancelButton")->click();
  });
  // Selecting the tab opens the parameters window, so its handler has to be queued before this.
  tabs()->setCurrentIndex(KRMain::kParametersTab);
  // Giving up the tournament makes the window load again, so the test waits for that in the same
  // way as open().
  QElapsedTimer clock;
  clock.start();
  while (window.isLoading() && clock.elapsed() < 5000) QApplication::processEvents();
  EXPECT_EQ(folder_.activeTournament(), 0);
  EXPECT_EQ(window.currentTab(), KRMain::kMembershipTab);
  for (int i : {2, 3, 4}) EXPECT_FALSE(tabs()->isTabVisible(i)) << i;
  EXPECT_EQ(control<QComboBox>("ComboTournaments")->itemText(0), "Active Tournament: NONE");
}

}  // namespace
}  // namespace kr::main
