// The three windows between the handicap product and the main program off-screen: what only
// the windows do (the order of their events, what they show and hide, their settings files)
// and a round of a tournament posted end to end through the scores window.
#include <gtest/gtest.h>

#include <QApplication>

#include "main/ui/LoadRosters.h"
#include "support/UnwritableFile.h"
#include "support/WhenShown.h"
#include "transfer/ShownEntry.h"
#include "transfer/ui/BoxWatchingPrompter.h"
#include "transfer/ui/EntryLists.h"
#include "transfer/ScoreFixture.h"
#include "transfer/ui/AVCoursestoKR.h"
#include "transfer/ui/AVtoKR.h"
#include "transfer/ui/KRtoAV.h"
#include "transfer/ui/LoadRoster.h"
#include "transfer/ui/TransferMenu.h"

namespace kr::transfer {
namespace {

using namespace testing;
using kr::testing::whenShown;
using platform::MessageResult;

// The handicap library "Pine Creek" (Blue, Red) and "Pine Valley East" (Back, Blue, White,
// Red), a roster of 20 golfers with the IDs 101 to 120.
struct Windows : ScoreFixture {
  // Adds a third course, Zulu Nine with 9 holes, which separates the course list shown before a
  // roster is chosen from the one shown after it.
  Windows() {
    // The order counts. Pine Valley East is the second course, so the tests look for it at list
    // index 2, behind the away entry and Pine Creek, and as course number 2 in a posted entry.
    handicapLibrary(
        {{"Pine Creek", 18, {{"Blue", 70, 120}, {"Red", 68, 112}}},
         {"Pine Valley East", 18, {{"Back", 74, 135}, {"Blue", 71.5, 125}, {"White", 69.8, 120}, {"Red", 68, 115}}},
         {"Zulu Nine", 9, {{"Blue", 35, 118}}}});
    std::vector<std::int32_t> ids;
    // The IDs rise by one, so the golfer in place n of the roster has the ID 100 + n. The
    // end-to-end test relies on this when it works out from n who has played.
    for (std::int32_t id = 101; id <= 120; ++id) ids.push_back(id);
    handicapRoster(ids);
  }
  // Reads isHidden rather than isVisible, because isVisible is also false for a list whose window
  // is not on the screen. The result tells which lists the window itself has put away.
  static std::vector<bool> shown(const std::array<QComboBox*, 5>& lists) {
    std::vector<bool> all;
    for (QComboBox* list : lists) all.push_back(!list->isHidden());
    return all;
  }
  // The window counts its tee lists from 1 and the array from 0, so element 0 is list 1.
  static std::array<QComboBox*, 5> men(const KRtoAV& w) {
    return {w.MTeeCombo(1), w.MTeeCombo(2), w.MTeeCombo(3), w.MTeeCombo(4), w.MTeeCombo(5)};
  }
  static std::array<QComboBox*, 5> ladies(const KRtoAV& w) {
    return {w.LTeeCombo(1), w.LTeeCombo(2), w.LTeeCombo(3), w.LTeeCombo(4), w.LTeeCombo(5)};
  }
};

// Goes through three states of one window: no roster, a roster chosen, and a round whose course
// has no counterpart in the handicap library.
TEST(HandicapWindowsTest, TheScoresWindowMatchesCourseAndTeesByNameForEachRound) {
  Windows f;
  f.tournament(3);
  KRtoAV window(*f.program);
  window.show();
  EXPECT_EQ(window.CourseCombo()->count(), 4);  // no roster yet: all courses
  // The handler is set before the click that opens the chooser, because the click returns only
  // after the chooser has been closed. The checks that follow can then read the result at once.
  whenShown<LoadRoster>([](LoadRoster& chooser) {
    EXPECT_FALSE(chooser.CancelButton()->isVisible());
    chooser.LoadButton()->click();
  });
  window.DestButton()->click();  // the roster chosen: its 18-hole courses, the tournament chosen again
  EXPECT_EQ(window.HandicapRoster()->text(), "CLUB");
  ASSERT_EQ(window.CourseCombo()->count(), 3);  // away, Pine Creek, Pine Valley East
  // PINE VALLEY has to lead to Pine Valley East although the names differ in case and length, and
  // although Pine Creek stands before it with the same first word.
  EXPECT_EQ(window.CourseCombo()->currentIndex(), 2);
  EXPECT_EQ(window.KRCourse()->text(), "PINE VALLEY");
  EXPECT_TRUE(window.RoundList()->isVisibleTo(&window));
  EXPECT_EQ(window.RoundList()->count(), 3);
  EXPECT_EQ(window.TransferButton()->text(), "Transfer round #1 scores");  // the first round selected renames only
  EXPECT_EQ(Windows::shown(Windows::men(window)), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(Windows::shown(Windows::ladies(window)), (std::vector<bool>{true, false, false, false, false}));
  // The tees are found by name and not by place: Back is the library's first tee on this course,
  // yet list 1 starts on Blue. Just the beginning is compared because rating and slope follow the
  // name.
  EXPECT_TRUE(window.MTeeCombo(1)->currentText().startsWith("Blue"));
  EXPECT_TRUE(window.MTeeCombo(2)->currentText().startsWith("White"));
  EXPECT_TRUE(window.LTeeCombo(1)->currentText().startsWith("Red"));
  EXPECT_EQ(window.KRMTee(2)->text(), "White");

  // Round 2 played on Nine Holes: no handicap course shares its first letter.
  {
    // The record is read, changed in one field and written back, so the rest of the tournament
    // stays as it was. The block ends the data context before the window is used again.
    model::DataContext data(f.krdata());
    data.tournament().OpenTournamentControlFile(1);
    data.tournament().GetRecord();
    data.tournament().SetCourseNumberPlayed(2, 2);
    data.tournament().SaveRecord();
  }
  // Index 1 is round 2. The course was changed after the window had loaded the tournament, so the
  // new name can appear only if choosing a round reads the record again.
  window.RoundList()->setCurrentIndex(1);
  EXPECT_EQ(window.chosenRound(), 2);
  EXPECT_EQ(window.TransferButton()->text(), "Transfer round #2 scores");
  EXPECT_EQ(window.KRCourse()->text(), "Nine Holes");
  // Without a match the list falls back to the away entry at index 0, and since that has no tees
  // to choose, the men's and ladies' lists are put away.
  EXPECT_EQ(window.CourseCombo()->currentIndex(), 0);
  EXPECT_EQ(Windows::shown(Windows::men(window)), std::vector<bool>(5, false));
  EXPECT_EQ(Windows::shown(Windows::ladies(window)), std::vector<bool>(5, false));
  window.ExitButton()->click();
}

TEST(HandicapWindowsTest, ThePointsOptionAsksOnEveryClickAndOnlyAYesKeepsIt) {
  Windows f;
  f.tournament(1);
  KRtoAV window(*f.program);
  window.show();
  EXPECT_EQ(window.FirstTimeLoaded()->text(), "NO");
  EXPECT_FALSE(window.TCheck2()->isChecked());
  EXPECT_EQ(window.TransferButton()->text(), "Transfer Scores");
  EXPECT_FALSE(window.RoundList()->isVisibleTo(&window));

  struct Case {
    std::optional<std::string> answer;
    bool checked;
  };
  // The clicks build on one another: the box is ticked before the second and the fourth, so the
  // question also comes when a click would untick it. The whole word is needed, in either case of
  // letters; Y counts as a refusal, and nullopt stands for a cancelled question.
  for (const Case& c : {Case{"yes", true}, Case{"Y", false}, Case{"yes", true}, Case{std::nullopt, false}}) {
    // Emptied for each pass, so that a count of one means one question for this click and not a
    // sum over the clicks so far.
    f.prompter.inputs.clear();
    f.prompter.inputAnswers = {c.answer};
    window.TCheck2()->click();
    ASSERT_EQ(f.prompter.inputs.size(), 1u) << "one question a click";
    EXPECT_EQ(f.prompter.inputs[0].title, "Transfer KR points to AV Score?");
    EXPECT_EQ(f.prompter.inputs[0].defaultText, "NO");
    EXPECT_EQ(window.TCheck2()->isChecked(), c.checked) << c.answer.value_or("cancel");
    EXPECT_EQ(window.TransferButton()->text(), c.checked ? "Transfer Points" : "Transfer Scores");
  }

  // A one-round tournament chosen: the button names no round.
  window.TournamentList()->currentIndexChanged(0);
  // The last case left the option off, so the button speaks of scores. The signal was raised by
  // hand because a list that already stands on index 0 emits nothing when it is set to 0 again.
  EXPECT_EQ(window.TransferButton()->text(), "Transfer scores");

  // Saved and opened again: the option comes back without a question.
  f.prompter.inputAnswers = {"YES"};
  // The exit button is what saves the option, so the click on it has to come before the second
  // window is built.
  window.TCheck2()->click();
  window.ExitButton()->click();
  f.prompter.inputs.clear();
  KRtoAV again(*f.program);
  // The second window is never shown, so the option must have been restored by its constructor.
  // The inputs were emptied just before, which proves that restoring it asked nothing.
  EXPECT_TRUE(again.TCheck2()->isChecked());
  EXPECT_TRUE(f.prompter.inputs.empty());
  EXPECT_EQ(again.TransferButton()->text(), "Transfer Points");
  EXPECT_EQ(again.HandicapRoster()->text(), "");
}

TEST(HandicapWindowsTest, ARoundOfATournamentIsPostedEndToEnd) {
  Windows f;
  f.tournament(3);
  std::vector<long> records;
  // Steps by two, so the ten golfers with odd IDs have cards and the ten between them have none.
  // The latter show that posting leaves golfers without a card alone.
  for (std::int32_t id = 101; id <= 120; id += 2) {
    records.push_back(f.player(id, "Player" + std::to_string(id), [](model::PlayerClass& p) {
      // Each round has its own total, so the posted score tells which round it came from: 18 x 5 =
      // 90 in round 1, 17 x 4 + 3 = 71 in round 2 and 18 x 6 = 108 in round 3.
      Windows::card(p, 1, 5);
      Windows::card(p, 2, 4, {{1, 3}});
      Windows::card(p, 3, 6);
    }));
  }
  // A fixed time keeps the run from depending on the day on which the test is started.
  f.program->rosterFiles.setClock([] { return 49000.25; });
  TransferMenu menu(*f.program, [](const platform::ProgramStart&) { return true; });
  menu.show();
  // The handlers are nested like the windows. The outer one waits for the scores window that the
  // menu opens, and the inner one is set just before the click that opens the roster chooser.
  whenShown<KRtoAV>([&f](KRtoAV& window) {
    window.HandicapRoster()->setText("CLUB");
    whenShown<LoadRoster>([](LoadRoster& chooser) { chooser.LoadButton()->click(); });
    window.DestButton()->click();
    // Must come after the roster is chosen, because that chooses the tournament again and puts the
    // window back on round 1.
    window.RoundList()->setCurrentIndex(1);
    window.TCheck()->setChecked(true);
    window.TransferButton()->click();
    // A run that posted scores takes its button away. A refused run keeps it, as the test with the
    // unwritable tournament file shows.
    EXPECT_FALSE(window.TransferButton()->isVisible());
    EXPECT_EQ(window.Message()->toPlainText(), "10 Scores transferred.\n");
    EXPECT_EQ(f.prompter.messages.back().text, "10 Scores transferred.");
    window.ExitButton()->click();
  });
  // Returns once the handler has closed the scores window, so the files read below are in their
  // final state.
  menu.button("KRtoAVButton")->click();

  // This header byte is 1 after a posted round and still 0 in the test where nothing could be
  // posted.
  EXPECT_EQ(f.header()[153], 1);
  for (std::size_t n = 1; n <= 20; ++n) {
    // Place 1 holds ID 101, place 2 holds ID 102 and so on, so an odd place means a golfer with
    // cards.
    const bool played = n % 2 == 1;
    // Stops the test on a wrong count, since the checks below read an entry that would not be
    // there.
    ASSERT_EQ(f.scoreCount(n), played ? 1 : 0) << n;
    if (!played) continue;
    const auto e = f.entry(n, 1);
    // Gross and adjusted are both 71, so no hole of this card is reduced by the adjustment.
    EXPECT_EQ(e[EntryAt::gross], 71);
    EXPECT_EQ(e[EntryAt::adjusted], 71);
    EXPECT_EQ(e[EntryAt::flags], 2);
    EXPECT_EQ(valueAt<std::int16_t>(e, EntryAt::course), 2);
    EXPECT_EQ(valueAt<double>(e, EntryAt::date), ScoreFixture::roundDate(2));
    EXPECT_EQ(valueAt<std::int16_t>(f.golferRecord(n), kScoreCount + 2), 1) << "season count";
  }
  // The mark is kept for each round on its own: round 2 is marked as transferred while rounds 1
  // and 3 stay unmarked.
  for (long record : records) {
    f.readPlayer(record, [](model::PlayerClass& p) {
      EXPECT_FALSE(p.TourScoreTransferredtoAV(1));
      EXPECT_TRUE(p.TourScoreTransferredtoAV(2));
      EXPECT_FALSE(p.TourScoreTransferredtoAV(3));
    });
  }
}

TEST(HandicapWindowsTest, TheScoresWindowKeepsItsSizeAcrossTheRosterChooserAndShowsNames) {
  Windows f;
  f.tournament(3);
  KRtoAV window(*f.program);
  window.show();
  // Lets the pending layout events run first, so the size taken is the settled one and not one
  // from the middle of opening.
  QApplication::processEvents();
  const QSize before = window.size();
  // Repeated because a window that grows a little with each visit to the chooser could pass a
  // single comparison.
  for (int i = 0; i < 3; ++i) {
    whenShown<LoadRoster>([](LoadRoster& chooser) { chooser.LoadButton()->click(); });
    window.DestButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), before) << i;
  }
  EXPECT_EQ(window.CourseCombo()->currentText().toStdString(), "Pine Valley East");
  EXPECT_EQ(window.TournamentList()->currentText().toStdString(), "Spring Cup   06/01/35");
  // The rating and slope are those of the Blue tee in the handicap library, 71.5 and 125.
  EXPECT_EQ(window.MTeeCombo(1)->currentText().toStdString(), "Blue     71.5/125");
}

// The messages box is emptied when a transfer starts and filled before the closing notices.
TEST(HandicapWindowsTest, TheScoresWindowFillsItsMessagesBeforeTheClosingNotices) {
  Windows f;
  f.tournament(1);
  f.player(101, "Found", [](model::PlayerClass& p) { Windows::card(p, 1, 5); });
  // ID 999 is not in the roster, so one of the two players can be posted and the other has to be
  // reported as not found.
  f.player(999, "Stranger", [](model::PlayerClass& p) { Windows::card(p, 1, 5); });
  BoxWatchingPrompter prompter;
  // Questions and notices now go to this prompter and not to the fixture's. The scope is declared
  // after it and so ends before the prompter is destroyed.
  platform::ScriptedPrompter::Scope scope(prompter);
  KRtoAV window(*f.program);
  prompter.watch(window.Message());
  window.show();
  window.HandicapRoster()->setText("CLUB");
  // Old text is put in on purpose: the empty box noted at the first notice then proves that the
  // run cleared it before stopping.
  window.Message()->setPlainText("lines of the run before");
  window.CourseCombo()->setCurrentIndex(-1);
  window.TransferButton()->click();  // no course chosen: the run stops at once
  EXPECT_EQ(prompter.boxAtMessage, std::vector<std::string>{""});

  // The notes on the box are emptied but the list of messages is not. Message 0 therefore still
  // belongs to the stopped run, and the two closing notices are messages 1 and 2.
  prompter.boxAtMessage.clear();
  window.CourseCombo()->setCurrentIndex(2);
  window.TransferButton()->click();
  // The number to transfer is 1 although two players have cards, because the one without a
  // matching ID is not counted.
  const std::string summary = "1 Scores TO transfer.\n1 Scores transferred.\nStranger, Pat (No ID# match found)\n";
  EXPECT_EQ(window.Message()->toPlainText().toStdString(), summary);
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[1].text, "1 golfers were NOT found.");
  EXPECT_EQ(prompter.messages[2].text, "1 Scores transferred.");
  EXPECT_EQ(prompter.boxAtMessage, (std::vector<std::string>{summary, summary}));
}

TEST(HandicapWindowsTest, TheGolfersWindowShowsItsItemsKeepsItsTicksAndTransfers) {
  Windows f;
  {
    AVtoKR window(*f.program);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Transfer GOLFERS from Ardvale to Kestrun");
    EXPECT_EQ(window.Grid1()->rowCount(), 16);
    EXPECT_EQ(window.Grid1()->item(0, 1)->checkState(), Qt::Checked);
    EXPECT_EQ(window.Grid1()->item(2, 2)->text(), "Tee Group");
    // The conversion offered depends on the roster's holes. CLUB is an 18-hole roster, so choosing
    // it swaps this option for the one from 18 to 9.
    EXPECT_TRUE(window.Convert9Hcpto18Hcp()->isVisible());  // no roster chosen yet
    whenShown<LoadRoster>([](LoadRoster& chooser) {
      EXPECT_FALSE(chooser.CancelButton()->isVisible());
      chooser.LoadButton()->click();
    });
    window.SourceButton()->click();
    EXPECT_EQ(window.HandicapRoster()->text(), "CLUB");
    EXPECT_TRUE(window.Convert18Hcpto9Hcp()->isVisible());
    EXPECT_FALSE(window.Convert9Hcpto18Hcp()->isVisible());
    window.Grid1()->item(1, 1)->setCheckState(Qt::Checked);
    window.Convert18Hcpto9Hcp()->setChecked(true);
    window.ExitButton()->click();
  }
  const auto lines = readFile(f.krdata() / "AVtoKR.DAT");
  const std::string text(lines.begin(), lines.end());
  // Strings are written in quotes and numbers without them. The first seven lines are compared
  // exactly; the count below checks that the file has 20 lines in all.
  EXPECT_TRUE(text.starts_with("0\r\n1\r\n\"\"\r\n\"CLUB\"\r\n0\r\n\"1\"\r\n\"0\"\r\n")) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);

  AVtoKR window(*f.program);
  window.show();
  EXPECT_EQ(window.Grid1()->item(1, 1)->checkState(), Qt::Checked);
  EXPECT_TRUE(window.Convert18Hcpto9Hcp()->isChecked());
  // The handicap roster came back from the settings but no Kestrun roster was ever chosen, so the
  // run is refused and the window stays usable.
  window.TransferButton()->click();
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "You must select a Kestrun roster before you can transfer golfers.");
  EXPECT_TRUE(window.TransferButton()->isVisible());
  whenShown<kr::main::ui::LoadRosters>([](kr::main::ui::LoadRosters& rosters) {
    rosters.grid()->setCurrentCell(0, 0);
    rosters.LoadButton_Click();
  });
  window.DestButton()->click();
  EXPECT_EQ(window.TournamentRoster()->text(), "Show ALL Rosters");
  window.TransferButton()->click();
  // A finished transfer closes the window and reports by a tip, whereas the refusal above came as
  // a message.
  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(f.prompter.tips.size(), 1u);
  EXPECT_TRUE(f.prompter.tips[0].text.starts_with("CLUB TRANSFERED:\r\n0 golfers updated.\r\n20 new golfers added."));

  // The whole entry is kept in the settings and shown by its name again.
  AVtoKR reopened(*f.program);
  EXPECT_EQ(reopened.TournamentRoster()->text(), "Show ALL Rosters");
  // The field shows the name alone, while the entry behind it ends in the roster's three-digit
  // number, 000 for all rosters.
  EXPECT_EQ(entryOf(reopened.TournamentRoster()), "Show ALL Rosters" + std::string(25, ' ') + "000");
}

// The main program's golfer file cannot be opened for writing: the window names it, stays
// open with its transfer button, and reports no golfers.
TEST(HandicapWindowsTest, TheGolfersWindowNamesAGolferFileItCannotWriteAndStaysOpen) {
  Windows f;
  // A folder with the file's name makes opening it for writing fail whatever rights the user has,
  // which a write-protected file would not do for an administrator.
  fs::create_directories(f.krdata() / "KRGOLFER.K9D");
  AVtoKR window(*f.program);
  window.show();
  window.HandicapRoster()->setText("CLUB");
  // Puts the entry in as the roster chooser would leave it, so the run gets as far as opening the
  // golfer file.
  showEntry(window.TournamentRoster(), "Members" + std::string(25, ' ') + "001", kRosterCode);
  window.TransferButton()->click();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.TransferButton()->isVisible());
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_NE(f.prompter.messages[0].text.find((f.krdata() / "KRGOLFER.K9D").string() + " (Is a directory)"),
            std::string::npos)
      << f.prompter.messages[0].text;
  EXPECT_TRUE(f.prompter.tips.empty());
}

// A tournament whose control file cannot be written is listed by its file and the reason, and
// Transfer names the file; nothing is posted and the button stays.
TEST(HandicapWindowsTest, TheScoresWindowNamesATournamentFileItCannotWrite) {
  Windows f;
  f.tournament(1);
  f.player(101, "Men", [](model::PlayerClass& p) { ScoreFixture::card(p, 1, 4); });
  // This is the control file of tournament 1. Users who may write in spite of the protection
  // cannot run the test, hence the skip below.
  const kr::testing::UnwritableFile readOnly(f.krdata() / "X0001.K9C");
  if (!readOnly.holds()) GTEST_SKIP() << "this file system lets the file be written all the same";
  KRtoAV window(*f.program);
  window.show();
  whenShown<LoadRoster>([](LoadRoster& chooser) { chooser.LoadButton()->click(); });
  window.DestButton()->click();
  ASSERT_EQ(window.TournamentList()->count(), 1);
  // The tournament keeps its place in the list, with the file's name and the reason standing where
  // its own name would be.
  EXPECT_TRUE(window.TournamentList()->currentText().startsWith("X0001.K9C ("))
      << window.TournamentList()->currentText().toStdString();
  EXPECT_EQ(window.KRCourse()->text(), "");
  window.TransferButton()->click();
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  const std::string& text = f.prompter.messages[0].text;
  // Compared up to the opening bracket, because the wording of the reason comes from the system.
  EXPECT_NE(text.find((f.krdata() / "X0001.K9C").string() + " ("), std::string::npos) << text;
  EXPECT_NE(text.find("nothing was transferred"), std::string::npos) << text;
  EXPECT_TRUE(window.TransferButton()->isVisible());
  EXPECT_EQ(f.header()[153], 0);
  EXPECT_EQ(f.scoreCount(1), 0);
}

TEST(HandicapWindowsTest, TheCoursesWindowCopiesTheLibraryAndCloses) {
  Windows f;
  AVCoursestoKR window(*f.program);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Transfer Ardvale Courses to the Kestrun");
  window.TransferCourses()->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.TransferLabel()->text(), "");
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  // All three library courses are new here, the 9-hole one among them. The lines of this message
  // end in a bare carriage return.
  EXPECT_EQ(f.prompter.messages[0].text, "Number of courses ADDED: 3\rNumber of courses UPDATED: 0\r");
  model::DataContext data(f.krdata());
  data.course().OpenCourseFile();
  // The three added courses join the two that the fixture had already put into the main program's
  // file.
  EXPECT_EQ(data.course().CourseALLNumberofCourses(), 5);
}

}  // namespace
}  // namespace kr::transfer
