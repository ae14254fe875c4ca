/*
 * Drives the dialog that edits a tournament's rounds, courses, tees and teams, then reads the
 * records back to see what it stored. The fixture saves a blank tournament 1 in a temporary
 * folder; a test adds the courses or players it needs and only then opens the dialog, which works
 * on the same data context. Questions and notices go to a scripted prompter that collects the
 * messages in order and gives the answers set beforehand; a question without one counts as No.
 * Because dialog and test share the record buffers, several tests reread a record before
 * comparing, so that unsaved edits cannot pass for stored ones.
 */
#include "main/ui/CourseTable.h"
#include "main/ui/TourParameters.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

#include "main/TourParametersRules.h"
#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "shared/ui/TypeKeys.h"
#include "support/WhenShown.h"

namespace kr::main::ui {
namespace {

class TourParametersTest : public ::testing::Test {
 protected:
  // The order matters: the master record is loaded before tournament 1 is made active in it, and
  // the blank tournament is saved before a dialog is built, so the dialog starts from a stored
  // tournament.
  void SetUp() override {
    context.program().OpenMasterFile();
    context.program().GetMasterRecord();
    context.program().SetActiveTournament(1);
    context.player().OpenRosterFile();
    context.course().OpenCourseFile();
    context.tournament().CreateBlankTournament(1);
    context.tournament().SaveRecord();
    context.player().TourOpenTournamentFile(1);
    context.team().OpenTeamFile(1);
  }
  void TearDown() override { context.program().CloseMasterFile(); }

  // Courses 1..n: 18 holes unless listed in `nine`, tees "Blue" (1) and "Red" (2).
  void addCourses(std::initializer_list<std::pair<const char*, int>> courses) {
    // An entry's position in the list becomes its course number, which the tests rely on: with
    // Alpha, Beta and Short, Beta is course 2.
    model::CourseClass& course = context.course();
    std::vector<long> listed;
    long n = 0;
    for (const auto& [name, holes] : courses) {
      course.BuildBlankRecord();
      course.SetName(name);
      course.SetHoleNumFlag(holes);
      course.SetActiveTees(1, true);
      course.SetTeeName(1, "Blue");
      course.SetActiveTees(2, true);
      course.SetTeeName(2, "Red");
      // Numbers rise by one from 1, so each save lands directly behind the last record of the
      // course file.
      course.SaveRecord(++n);
      listed.push_back(n);
    }
    // Saving the records alone does not list them; the dialog's course lists follow the index
    // files written here.
    course.rebuildIndexFiles(listed);
  }
  // Must come after the test's own records are saved and before control() or rowShown(), which use
  // the window without checking that it exists.
  TourParameters& open() {
    window = std::make_unique<TourParameters>(context);
    return *window;
  }
  template <class T>
  T* control(const char* name) {
    return window->control<T>(name);
  }
  // The arguments run group, then sex (0 men, 1 ladies), while the dialog's cell accessors take
  // sex, group, round.
  bool rowShown(TeeRow kind, int group, int sex) {
    // teeRow() counts rows from 1 and the table widget from 0, hence the subtraction.
    return !window->teeGrid()->isRowHidden(teeRow(kind, group, sex) - 1);
  }

  // Declaration order is part of the setup: the context needs the folder's path, and the window,
  // declared last, is destroyed first, while the context and the prompter it uses still exist.
  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::TournamentClass& tournament = context.tournament();
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  std::unique_ptr<TourParameters> window;
};

// OK without a course says so and opens the course library to add one.
TEST_F(TourParametersTest, OkNeedsACourseForRoundOne) {
  TourParameters& dialog = open();
  bool libraryShown = false;
  // Has to be arranged before the click: the library is modal, so OKButton_Click() returns only
  // once something has closed it. Rejecting it leaves round 1 without a course, and the dialog
  // stays unaccepted.
  kr::testing::whenShown<CourseTable>([&libraryShown](CourseTable& library) {
    libraryShown = true;
    library.reject();
  });
  dialog.OKButton_Click();
  EXPECT_TRUE(libraryShown);
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.back().text, noCourseMessage(18));
  EXPECT_EQ(prompter.messages.back().title, "No course entered to play on");
  EXPECT_NE(dialog.result(), QDialog::Accepted);

  // Yes confirms giving up the tournament; without a scripted answer the question would count as
  // No.
  prompter.messageAnswers = {platform::MessageResult::Yes};
  dialog.CancelButton_Click();
  EXPECT_EQ(context.program().ActiveTournament(), 0);  // given up, in the buffer
}

TEST_F(TourParametersTest, OkStoresTheChosenCoursesAndTeesAndCopiesThemToTheTeams) {
  addCourses({{"Alpha", 18}, {"Beta", 18}, {"Short", 9}});
  TourParameters& dialog = open();
  ASSERT_EQ(dialog.courseCell(1)->count(), 2);  // the 18-hole courses only
  control<QComboBox>("NumRounds")->setCurrentIndex(1);
  dialog.courseCell(1)->setCurrentIndex(1);
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so the test
  // emits it to make the dialog react to the new course.
  emit dialog.courseCell(1)->activated(1);
  ASSERT_EQ(dialog.teeCell(0, 1, 1)->count(), 2);
  // Index 1 is the second active tee, Red, so tee number 2 is expected in the record below.
  dialog.teeCell(0, 1, 1)->setCurrentIndex(1);
  dialog.allowanceCell(0, 1, 1)->setValue(85);
  dialog.adjustmentCell(1, 1, 1)->setValue(-2);
  dialog.OKButton_Click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(prompter.messages.empty());

  // Opens and reads the control file again so that the checks see the saved record and not values
  // left in the buffer.
  tournament.OpenTournamentControlFile(1);
  tournament.GetRecord();
  EXPECT_EQ(tournament.NumRounds(), 2);
  EXPECT_EQ(tournament.CourseNumberPlayed(1), 2);
  EXPECT_EQ(tournament.TeeNumberPlayed(0, 1, 1), 2);
  EXPECT_EQ(tournament.TeeHandicapPercent(0, 1, 1), 85);
  EXPECT_EQ(tournament.TeeHandicapAdjustment(1, 1, 1), -2);
  // A high team number shows that the course choice is copied well beyond the first teams.
  context.team().GetRecord(150);
  EXPECT_EQ(context.team().CourseNumberPlayed(1), 2);
}

TEST_F(TourParametersTest, TheGridShowsTheRoundsAndTheTeeGroupsPlayed) {
  TourParameters& dialog = open();
  // The rounds list starts at 1 but the tee group lists start at 0: index 2 here means three
  // rounds, so columns 0 to 2 show and 3 to 6 are hidden, while index 2 for the men means two
  // groups, so group 3 is hidden.
  control<QComboBox>("NumRounds")->setCurrentIndex(2);
  control<QComboBox>("TeesMenPlay")->setCurrentIndex(2);
  control<QComboBox>("TeesLadiesPlay")->setCurrentIndex(1);
  QTableWidget* grid = dialog.teeGrid();
  for (int c = 0; c < 7; ++c) EXPECT_EQ(grid->isColumnHidden(c), c >= 3) << c;
  EXPECT_TRUE(rowShown(TeeRow::Date, 0, 0));
  EXPECT_TRUE(rowShown(TeeRow::Adjustment, 2, 0));
  EXPECT_FALSE(rowShown(TeeRow::Tee, 3, 0));
  EXPECT_TRUE(rowShown(TeeRow::Allowance, 1, 1));
  EXPECT_FALSE(rowShown(TeeRow::Tee, 2, 1));

  // With the men at 0 the ladies still have one group; setting them to 0 as well would leave none,
  // and the men's list ends up back at 1.
  control<QComboBox>("TeesMenPlay")->setCurrentIndex(0);
  control<QComboBox>("TeesLadiesPlay")->setCurrentIndex(0);
  EXPECT_EQ(control<QComboBox>("TeesMenPlay")->currentIndex(), 1);  // one tee group is always played
  control<QComboBox>("NumRounds")->setCurrentIndex(0);
  // With a single round there is nothing to tell apart, so the column headings disappear.
  EXPECT_FALSE(grid->horizontalHeader()->isVisible());
}

TEST_F(TourParametersTest, SwitchingTo9HolesAsksAndOffersThe9HoleCourses) {
  addCourses({{"Alpha", 18}, {"Front", 9}, {"Back", 9}});
  TourParameters& dialog = open();
  // No answer is scripted yet, so the question counts as No and the 18-hole button must be checked
  // again.
  control<QRadioButton>("CourseType1")->click();
  EXPECT_EQ(prompter.messages.back().text, "Change to Playing 9 hole rounds?");
  EXPECT_TRUE(control<QRadioButton>("CourseType0")->isChecked());  // No: nothing changed
  EXPECT_EQ(tournament.RoundType(), 18);

  prompter.messageAnswers = {platform::MessageResult::Yes};
  control<QRadioButton>("CourseType1")->click();
  EXPECT_TRUE(control<QRadioButton>("CourseType1")->isChecked());
  EXPECT_EQ(tournament.RoundType(), 9);
  ASSERT_EQ(dialog.courseCell(1)->count(), 2);
  // Course 1 is no 9-hole course: the last course of the list stays selected and is saved.
  EXPECT_EQ(dialog.courseCell(1)->currentIndex(), 1);
  // The item data of a course cell is the course number, so this compares the stored number with
  // the selected entry without assuming the order of the list.
  EXPECT_EQ(tournament.CourseNumberPlayed(1), dialog.courseCell(1)->currentData().toInt());
}

// A round whose course was deleted, or whose tee was switched off, keeps them until the user
// chooses others: they are shown as missing, a save stores them unchanged, and OK asks for them.
TEST_F(TourParametersTest, ARoundKeepsItsCourseAndTeeUntilTheUserChoosesOthers) {
  addCourses({{"Alpha", 18}, {"Beta", 18}});
  tournament.SetNumRounds(2);
  tournament.SetNumTeesMenPlay(1);
  tournament.SetNumTeesLadiesPlay(1);
  // Round 1 will lack its men's tee (Red of Alpha) and round 2 its course, Beta. Round 3 also
  // names Beta but lies beyond the two rounds played, so OK must neither ask about it nor change
  // it.
  const int played[3][3] = {{1, 2, 1}, {2, 1, 2}, {2, 2, 2}};  // course, men's and ladies' tee; round 3 not played
  for (int r = 1; r <= 3; ++r) {
    tournament.SetCourseNumberPlayed(r, played[r - 1][0]);
    tournament.SetTeeNumberPlayed(0, 1, r, played[r - 1][1]);
    tournament.SetTeeNumberPlayed(1, 1, r, played[r - 1][2]);
  }
  tournament.SaveRecord();
  model::CourseClass& course = context.course();
  course.GetRecord(1);
  course.SetActiveTees(2, false);  // Red of Alpha switched off
  course.SaveRecord(1);
  course.GetRecord(2);
  course.Setactiveflag(0);  // Beta deleted
  course.SaveRecord(2);
  // Leaves Beta out of the course lists, but its record stays in the file, which is why the dialog
  // can still show its name and tee names as missing.
  course.rebuildIndexFiles({1});

  TourParameters& dialog = open();
  EXPECT_EQ(dialog.courseCell(1)->currentText(), "Alpha");
  EXPECT_EQ(dialog.teeCell(0, 1, 1)->currentText(), "Missing tee: Red");
  EXPECT_EQ(dialog.teeCell(1, 1, 1)->currentData().toInt(), 1);
  EXPECT_EQ(dialog.courseCell(2)->currentText(), "Missing course: Beta");
  EXPECT_EQ(dialog.teeCell(0, 1, 2)->currentText(), "Missing tee: Blue");
  EXPECT_EQ(dialog.teeCell(1, 1, 2)->currentText(), "Missing tee: Red");

  const auto stored = [this] {
    // Rereads the record first, so the nine numbers (course, men's tee and ladies' tee for each
    // round) come from the file. Before the first save they are 1,2,1, 2,1,2, 2,2,2.
    tournament.GetRecord();
    std::vector<int> numbers;
    for (int r = 1; r <= 3; ++r)
      numbers.insert(numbers.end(), {tournament.CourseNumberPlayed(r), tournament.TeeNumberPlayed(0, 1, r),
                                     tournament.TeeNumberPlayed(1, 1, r)});
    return numbers;
  };
  const std::vector<int> before = stored();
  control<QLineEdit>("TName")->setText("Renamed");
  EXPECT_TRUE(dialog.save());
  EXPECT_EQ(stored(), before);
  context.team().GetRecord(1);
  EXPECT_EQ(context.team().CourseNumberPlayed(2), 2);

  // OK asks for the missing choices of the rounds played, one at a time.
  dialog.OKButton_Click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  // Exactly one message also proves that the save above raised none, although choices were
  // missing.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages.back().title, "Choose a tee");
  dialog.teeCell(0, 1, 1)->setCurrentIndex(0);
  dialog.OKButton_Click();
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages.back().title, "Choose a course");
  EXPECT_EQ(dialog.focusWidget(), dialog.courseCell(2));
  // Index 0 is Alpha. Choosing it also replaces both tees of round 2: the ladies' tee was 2, which
  // is off on Alpha, and the record ends with 1.
  dialog.courseCell(2)->setCurrentIndex(0);
  emit dialog.courseCell(2)->activated(0);
  dialog.OKButton_Click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(stored(), (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2}));
}

// A cell left with a number outside its range holds the nearest limit and says why.
TEST_F(TourParametersTest, AnAllowanceOrAdjustmentTypedOutOfRangeIsLimitedWithANotice) {
  TourParameters& dialog = open();
  dialog.show();
  // Focus changes only reach the cells in an active window, and the limit is applied when a cell
  // loses the focus.
  QApplication::setActiveWindow(&dialog);
  struct Case {
    bool allowance;
    const char* typed;
    int value;
    const char* notice;  // none: in range
  };
  const Case cases[] = {
      {true, "250", 200, "\"250\" is outside the numbers 10 to 200; the cell now holds 200."},
      {true, "5", 10, "\"5\" is outside the numbers 10 to 200; the cell now holds 10."},
      {true, "85", 85, nullptr},
      {false, "-60", -49, "\"-60\" is outside the numbers -49 to 49; the cell now holds -49."},
      {false, "75", 49, "\"75\" is outside the numbers -49 to 49; the cell now holds 49."},
      {false, "-7", -7, nullptr},
  };
  for (const Case& c : cases) {
    QSpinBox* cell = c.allowance ? dialog.allowanceCell(1, 1, 1) : dialog.adjustmentCell(1, 1, 1);
    cell->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Selecting the old number makes the typed keys replace it instead of being added to it.
    cell->selectAll();
    prompter.messages.clear();
    kr::testing::typeKeys(cell, c.typed);
    // Leaving the cell ends the entry. Typing 250 into an allowance then gives 200, and -60 into
    // an adjustment gives -49, each with one notice.
    control<QLineEdit>("TName")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(cell->value(), c.value) << c.typed;
    if (!c.notice) {
      EXPECT_TRUE(prompter.messages.empty()) << c.typed;
      continue;
    }
    ASSERT_EQ(prompter.messages.size(), 1u) << c.typed;
    EXPECT_EQ(prompter.messages[0].text, c.notice);
    EXPECT_EQ(prompter.messages[0].title, "Value limited");
  }
  dialog.hide();
}

TEST_F(TourParametersTest, SaveAsksAboutTeamsAboveTheNewCountAndAboutMissingIndexes) {
  model::PlayerClass& player = context.player();
  for (long g = 1; g <= 10; ++g) {
    player.BlankPlayerRecord();
    player.SaveRecord(g, false);
    player.TourBlankPlayerRecord();
    player.SetTourRosterRecordPointer(static_cast<int>(g));
    // Players 1 to 6 have no index, which is the 6 in the second question; player 10 sits on team
    // 30, above the new count of 20, and triggers the first.
    player.SetTourIndex(g <= 6 ? 0 : 10);
    player.SetTourTeamOn(g == 10 ? 30 : 1);
    player.SaveRecord(g, true);
  }
  tournament.SetNumTeams(40);
  tournament.SaveRecord();
  TourParameters& dialog = open();
  control<QLineEdit>("NumTeams")->setText("20");
  control<QCheckBox>("ConvertIndex")->setChecked(true);
  // Answers are used up in the order of the questions. No to the smaller team count puts 40 back,
  // and Yes to the missing indexes switches the conversion off.
  prompter.messageAnswers = {platform::MessageResult::No, platform::MessageResult::Yes};
  dialog.save();
  ASSERT_GE(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, decreaseTeamsQuestion(40, 20));
  EXPECT_EQ(prompter.messages[1].text, dropIndexQuestion(6));
  EXPECT_EQ(control<QLineEdit>("NumTeams")->text(), "40");
  EXPECT_FALSE(control<QCheckBox>("ConvertIndex")->isChecked());
  EXPECT_EQ(tournament.NumTeams(), 40);
  EXPECT_EQ(tournament.IndextoHandicap(), 0);
}

TEST_F(TourParametersTest, ResetTeamNamesWritesTheTeamsAtOnce) {
  TourParameters& dialog = open();
  // The team number is added straight after this text, so team 3 becomes "Foursome #3".
  control<QComboBox>("TeamNamesMat")->setEditText("Foursome #");
  dialog.ResetTeamNames_Click();  // No
  context.team().GetRecord(3);
  EXPECT_NE(context.team().TeamName(), "Foursome #3");
  prompter.messageAnswers = {platform::MessageResult::Yes};
  dialog.ResetTeamNames_Click();
  // Read again because the buffer still holds the record from before the reset.
  context.team().GetRecord(3);
  EXPECT_EQ(context.team().TeamName(), "Foursome #3");
  EXPECT_EQ(prompter.messages.back().text, "All team names set to Foursome #");
}

TEST_F(TourParametersTest, TheDefaultButtonWritesTheTemplateOnce) {
  addCourses({{"Alpha", 18}});
  TourParameters& dialog = open();
  // The list starts at one flight, so index 8 means 9 flights.
  control<QComboBox>("NumFlights")->setCurrentIndex(8);
  QPushButton* button = control<QPushButton>("TournamentDefaultButton");
  button->click();
  EXPECT_TRUE(button->isHidden());
  // A new blank tournament takes its values from the template, so 9 flights and course 1 here show
  // that the button stored the dialog's settings.
  tournament.CreateBlankTournament(2);
  EXPECT_EQ(tournament.NumFlights(), 9);
  EXPECT_EQ(tournament.CourseNumberPlayed(1), 1);
}

}  // namespace
}  // namespace kr::main::ui
