// The three league windows off-screen, end to end on one program folder: golfers into two
// league divisions, league scores into a handicap roster, league golfers into the main
// program, each reached from the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "main/ui/LoadRosters.h"
#include "model/PlayerClass.h"
#include "support/WhenShown.h"
#include "transfer/ShownEntry.h"
#include "transfer/ui/BoxWatchingPrompter.h"
#include "transfer/ui/EntryLists.h"
#include "transfer/AVtoPNTransfer.h"
#include "transfer/LeagueFixture.h"
#include "transfer/ui/AVtoPN.h"
#include "transfer/ui/LoadRoster.h"
#include "transfer/ui/PNtoAV.h"
#include "transfer/ui/PNtoKR.h"
#include "transfer/ui/TransferMenu.h"

namespace kr::transfer {
namespace {

using namespace testing;
using kr::testing::whenShown;

// League 0012 of two divisions of two teams of two (players 1 to 4 and 5 to 8) at event 2,
// whose players scored in event 1 on the league course "Pine Valley"; a handicap roster of ten
// golfers with the IDs 1 to 10 and a handicap library holding the same course and tee.
struct League : ProgramFolder {
  League() {
    for (int division = 1; division <= 2; ++division) {
      // The file names are the league number followed by the division's digit, so the divisions
      // are 00121 and 00122.
      const std::string key = "0012" + std::to_string(division);
      writeFile(pndata() / (key + ".PL8"), leagueHeader({.name = division == 1 ? "Monday Men" : "Monday Seniors",
                                                         .lastSubstitute = 5,
                                                         .teams = 2,
                                                         .perTeam = 2,
                                                         .events = 3,
                                                         .current = 2})
                                               .bytes);
      std::vector<RawRecord> players;
      for (int p = 1; p <= 4; ++p) {
        // Division 1 gets the IDs 1 to 4 and division 2 gets 5 to 8; the first player of division
        // 2 is 4 x 1 + 1 = 5.
        const int id = 4 * (division - 1) + p;
        players.push_back(
            leaguePlayer({.id = id, .first = "First" + std::to_string(id), .last = "Player" + std::to_string(id)}));
        // Each gross score is 80 plus the ID, so a score found in another file tells whose it is:
        // 81 can only be player 1.
        eventPlay(players.back(), 1, 1, static_cast<std::int16_t>(80 + id));
      }
      writeFile(pndata() / (key + ".PP8"), joined(players));
      writeFile(pndata() / (key + ".PT8"), leagueTeam(1, 1, 1, 1).bytes);
      // Three events, as the league header says, each seven days after the one before.
      writeFile(pndata() / (key + ".PE8"), joined({leagueEvent(46146), leagueEvent(46153), leagueEvent(46160)}));
    }
    // The same course goes into both libraries with its name in different case, so a transfer has
    // to match the two without regard to case.
    for (const auto& [folder, code, name] :
         {std::tuple{pndata(), "PN", "Pine Valley"}, {avdata(), "AV", "PINE VALLEY"}}) {
      model::DataContext data(krdata());
      model::CourseClass course(data);
      // Folder and program are set before the file is opened, since the data context itself was
      // made for the main program's folder.
      course.SetCourseFolder(folder);
      course.SetActiveProgram(code);
      course.OpenCourseFile();
      course.BuildBlankRecord();
      course.SetName(name);
      course.SetActiveTees(1, true);
      course.SetTeeName(1, "Blue");
      course.SetRating(1, 0, 70.1);
      course.SetSlope(1, 0, 125);
      // Saved as record 1, the course number that the posted scores are later checked for.
      course.SaveRecord(1);
    }
    std::vector<Golfer> golfers;
    // These names differ from the league's First and Player names, so a test can tell from a name
    // which side it came from. Golfers 9 and 10 are in no division.
    for (int id = 1; id <= 10; ++id)
      golfers.push_back(
          {.id = id, .first = "Gf" + std::to_string(id), .last = "Golfer" + std::to_string(id), .handicap = 10});
    roster(golfers);
    // Taken last, once the league files are in place, so a later comparison shows files that a
    // transfer added or removed.
    filesBefore = pndataFiles();
  }
  // Chooses the chooser's entry that ends in the key.
  static void choose(LeagueChooser* chooser, const QString& prefix) {
    // Makes the last entry starting with the prefix the current one and sends the list a Return
    // key, as a user would. If no entry matches, the current row is taken as it stands.
    QListWidget* list = chooser->LeagueList();
    for (int i = 0; i < list->count(); ++i) {
      if (list->item(i)->text().startsWith(prefix)) list->setCurrentRow(i);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
  }
  std::vector<std::string> filesBefore;
};

// The three steps share one folder and their order matters. The first renames the players of
// division 1, which the second then expects in its lines; the third uses division 2, whose players
// still have their league names.
TEST(LeagueWindowsTest, GolfersIntoTheLeagueTheirScoresOutAndTheLeagueIntoTheMainProgram) {
  League f;

  // Golfers and handicaps into division 1, the roster chosen in the roster chooser.
  {
    AVtoPN window(*f.program);
    window.show();
    whenShown<LoadRoster>([](LoadRoster& chooser) { chooser.LoadButton()->click(); });
    window.FindARVButton()->click();
    EXPECT_EQ(window.SourcePath()->text(), "CLUB");
    // This chooser is a frame inside the window and not a dialog of its own, so the click returns
    // at once and the test works on it directly, without a handler.
    window.FindPNButton()->click();
    ASSERT_TRUE(window.Frame2()->isVisible());
    EXPECT_EQ(window.Frame2()->LoadLeagueLabel()->text(), "Select the DESTINATION League");
    // One line more than there are divisions. The divisions' own lines are indented by two spaces,
    // which is why the prefixes passed to choose begin with them.
    ASSERT_EQ(window.Frame2()->LeagueList()->count(), 3);
    League::choose(window.Frame2(), "  DIV1");
    EXPECT_FALSE(window.Frame2()->isVisible());
    EXPECT_TRUE(window.DestLabel()->text().startsWith("DIV1 Monday Men"));
    // Takes 80 percent of the roster's handicap 10, which makes 8; the league file holds it as
    // 8.001 for event 2, the current one.
    window.HandicapPrct()->setText("80");
    window.TransferButton()->click();
    // Four of the ten golfers, because only the IDs 1 to 4 occur in this division.
    EXPECT_TRUE(window.Message()->toPlainText().endsWith("4 golfers transferred."));
    EXPECT_TRUE(window.TransferButton()->isVisible());
    window.CancelButton()->click();
    const auto players = readFile(f.pndata() / "00121.PP8");
    for (std::size_t p = 1; p <= 4; ++p) EXPECT_FLOAT_EQ(eventHandicapAt(players, p, 2), 8.001F);
  }
  EXPECT_EQ(LoadAVtoPNSettings(f.folder.path()).at(0), "CLUB");

  // Event 1's scores of division 1 into the roster, its players named as the golfers now.
  {
    PNtoAV window(*f.program);
    window.show();
    window.SourceButton()->click();
    League::choose(window.Frame1(), "  DIV1");
    ASSERT_EQ(window.EventList()->count(), 6);
    EXPECT_EQ(window.EventList()->currentIndex(), 3);  // event 2, the league's current event
    // The players have scores in event 1 alone, so the choice is moved off the current event.
    // Practice scores stand at 0, event 1 at 1 and event 2 at 3, so an index is not an event
    // number.
    window.EventList()->setCurrentIndex(1);
    window.HandicapRoster()->setText("CLUB");
    window.TransferButton()->click();
    ASSERT_FALSE(f.prompter.messages.empty());
    EXPECT_EQ(f.prompter.messages.back().text, "Transfer Complete...4 scores transfered.");
    EXPECT_FALSE(window.TransferButton()->isVisible());
    // Player 1 appears as Gf1 Golfer1 because the first step wrote the roster's names into the
    // league.
    EXPECT_TRUE(window.Message()->toPlainText().startsWith("===Scores Transfered===\n81 - Gf1 Golfer1"))
        << window.Message()->toPlainText().toStdString();
    window.ExitButton()->click();
  }
  const auto golfers = readFile(f.avdata() / "CLUB.avg");
  const auto histories = readFile(f.avdata() / "CLUB.avs");
  // Records follow one another without gaps, so golfer g starts at (g - 1) times the record size.
  // The histories hold 81 to 84 for the first four.
  for (std::size_t g = 1; g <= 4; ++g) {
    EXPECT_EQ(golfers[(g - 1) * kGolfer + 455], 1) << g;
    EXPECT_EQ(histories[(g - 1) * kHistory + 35], 80 + g);
    EXPECT_EQ(histories[(g - 1) * kHistory], 1);  // the library's course 1
  }
  // Golfer 5 plays in division 2, whose scores were not transferred.
  EXPECT_EQ(golfers[4 * kGolfer + 455], 0);

  // Division 2 into the main program, in no roster.
  {
    PNtoKR window(*f.program);
    window.show();
    window.SourceButton()->click();
    League::choose(window.Frame1(), "  DIV2");
    EXPECT_TRUE(window.LeagueRoster()->text().endsWith("00122"));
    whenShown<kr::main::ui::LoadRosters>([](kr::main::ui::LoadRosters& rosters) {
      EXPECT_FALSE(rosters.button("DeleteButton")->isEnabled());
      // Row 0 is the entry for all rosters, so the golfers come in without joining a particular
      // one.
      rosters.grid()->setCurrentCell(0, 0);
      rosters.LoadButton_Click();
    });
    window.DestButton()->click();
    // The roster's name is shown; the entry with the roster's number stays behind it.
    EXPECT_EQ(window.TournamentRoster()->text(), "Show ALL Rosters");
    EXPECT_EQ(entryOf(window.TournamentRoster()), "Show ALL Rosters" + std::string(25, ' ') + "000");
    window.TransferButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(f.prompter.messages.back().text, "4 golfers transfered.");
  }
  model::DataContext data(f.krdata());
  data.player().OpenRosterFile();
  std::vector<std::string> names;
  for (long r = 1; r <= data.player().RosterFileLength(); ++r) {
    data.player().GetRecord(r, false);
    // Records that hold no player are passed over, so the list has just the golfers who were
    // added.
    if (data.player().PlayerExists()) names.push_back(data.player().IDNum() + " " + data.player().NameLast());
  }
  // The golfers are numbered from 1 in the main program and do not keep their league IDs: Player5
  // has ID 1.
  EXPECT_EQ(names, (std::vector<std::string>{"1 Player5", "2 Player6", "3 Player7", "4 Player8"}));
  // The three transfers leave no additional files behind in the league folder.
  EXPECT_EQ(f.pndataFiles(), f.filesBefore);
}

TEST(LeagueWindowsTest, TheMenuOpensEachLeagueWindow) {
  League f;
  TransferMenu menu(*f.program, [](const platform::ProgramStart&) { return true; });
  menu.show();
  const std::pair<const char*, const char*> windows[] = {
      {"AVtoPNButton", "Transfer GOLFERS from Ardvale to Pennick"},
      {"PNtoKRButton", "Transfer GOLFERS from Pennick to Kestrun"},
      {"PNtoAVButton", "Transfer Pennick Scores to Ardvale"},
  };
  for (const auto& [button, title] : windows) {
    // Starts empty for each button, so a window that never opens fails the comparison and cannot
    // pass on the title of the one before.
    QString shown;
    // Waits for the common base class, so one handler serves the three window types. Rejecting the
    // window lets the click on the menu return.
    whenShown<QDialog>([&shown](QDialog& window) {
      shown = window.windowTitle();
      window.reject();
    });
    menu.button(button)->click();
    EXPECT_EQ(shown, title);
  }
  EXPECT_TRUE(f.prompter.messages.empty());
}

// The scores window empties its messages when a run starts and shows the lines of the run,
// also of one cancelled, before its closing notice; the golfers window shows its summary
// before the notice after which it closes.
TEST(LeagueWindowsTest, TheMessagesAreFilledBeforeTheClosingNotices) {
  League f;
  BoxWatchingPrompter prompter;
  // Replaces the fixture's prompter for both windows of this test; the answers and checks
  // therefore use this one.
  platform::ScriptedPrompter::Scope scope(prompter);
  {
    PNtoAV window(*f.program);
    prompter.watch(window.Message());
    window.show();
    window.SourceButton()->click();
    League::choose(window.Frame1(), "  DIV1");
    window.EventList()->setCurrentIndex(1);
    window.HandicapRoster()->setText("CLUB");
    window.TransferButton()->click();
    // Nothing has renamed the players in this test, so the league's own names appear here.
    const std::string posted = "===Scores Transfered===\n81 - First1 Player1";
    ASSERT_EQ(prompter.boxAtMessage.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // beginning.
    EXPECT_EQ(prompter.boxAtMessage[0].rfind(posted, 0), 0u) << prompter.boxAtMessage[0];

    // Again: three refusals and Yes to the cancel question.
    prompter.boxAtMessage.clear();
    // The scores are already posted, so the run asks about them one by one. The division has four,
    // but the cancel after the third refusal ends the run before the fourth.
    prompter.tipAnswers = {platform::TipAnswer{"NO"}, platform::TipAnswer{"NO"}, platform::TipAnswer{"NO"}};
    prompter.messageAnswers = {platform::MessageResult::Yes};
    // The first run hid the button, so it is brought back for the second.
    window.TransferButton()->show();
    window.TransferButton()->click();
    // The box holds the heading alone at each question: the lines of the first run are gone and a
    // refused score adds none.
    EXPECT_EQ(prompter.boxAtTip, std::vector<std::string>(3, "===Scores Transfered===\n"));
    EXPECT_EQ(prompter.messages.back().text, "Transfer Complete...0 scores transfered.");
    // Looks at the last note, because the cancel question is a message too and left its own note
    // before this one.
    EXPECT_EQ(prompter.boxAtMessage.back(), "===Scores Transfered===\n");
    EXPECT_EQ(window.Message()->toPlainText().toStdString(), "===Scores Transfered===\n");
    window.ExitButton()->click();
  }
  {
    prompter.boxAtMessage.clear();
    PNtoKR window(*f.program);
    // The box watched so far was destroyed with its window, so the prompter is pointed at the new
    // one before the transfer starts.
    prompter.watch(window.Message());
    window.show();
    window.SourceButton()->click();
    League::choose(window.Frame1(), "  DIV2");
    // Puts in the entry for all rosters directly, which spares this test the roster chooser.
    showEntry(window.TournamentRoster(), "Show ALL Rosters" + std::string(25, ' ') + "000", kRosterCode);
    window.TransferButton()->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(prompter.messages.back().text, "4 golfers transfered.");
    EXPECT_EQ(prompter.boxAtMessage.back(),
              " Transfered\n0 golfers updated.\n4 new golfers added.\n" + std::string(30, '=') + "\n");
  }
}

TEST(LeagueWindowsTest, TheWindowsKeepTheirSizeAcrossTheLeagueChooserAndShowEventNames) {
  League f;
  PNtoAV window(*f.program);
  window.show();
  QApplication::processEvents();
  const QSize before = window.size();
  for (int i = 0; i < 3; ++i) {
    window.SourceButton()->click();
    // Run while the chooser is open as well, so that a change of layout caused by showing it can
    // take effect before the size is compared.
    QApplication::processEvents();
    League::choose(window.Frame1(), "  DIV1");
    QApplication::processEvents();
    EXPECT_EQ(window.size(), before) << i;
  }
  ASSERT_EQ(window.EventList()->count(), 6);
  EXPECT_EQ(window.EventList()->itemText(0).toStdString(), "Practice Scores");
  // The list shows the event's name, while the full entry with its code is kept as the item's
  // data.
  EXPECT_TRUE(window.EventList()->itemData(0).toString().endsWith("501"));
}

TEST(LeagueWindowsTest, EscapeLeavesTheChooserAndTheLeagueFieldAsItWas) {
  League f;
  PNtoAV window(*f.program);
  window.show();
  // Any text would do; it serves to show that leaving the chooser writes nothing into the field.
  window.LeagueRoster()->setText("before");
  window.SourceButton()->click();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Goes to the window and not to the list. A dialog closes on Escape by default, so the window
  // has to use the key for the open chooser first.
  QApplication::sendEvent(&window, &escape);
  EXPECT_FALSE(window.Frame1()->isVisible());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.LeagueRoster()->text(), "before");
}

}  // namespace
}  // namespace kr::transfer
