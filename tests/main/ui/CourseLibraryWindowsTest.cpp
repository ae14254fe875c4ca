/*
 * Runs the course table, course form and tee windows against course files in a temporary folder
 * and checks what they show, ask and store. The fixture opens the course file first, and helpers
 * then write courses and tournaments to disk through the same model objects the windows use. A
 * call that opens a window returns once that window is closed, so its handler is queued with
 * whenShown beforehand, nested where one window opens another. Answers to questions are queued in
 * the scripted prompter in the order they will be asked, and the questions it recorded are checked
 * afterwards.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "main/ui/CourseForm.h"
#include "main/ui/CourseTable.h"
#include "main/ui/CourseTee.h"
#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "shared/ui/RatingBox.h"
#include "shared/ui/TypeKeys.h"
#include "support/TempFolder.h"
#include "support/WhenShown.h"

namespace kr::main::ui {
namespace {

using kr::testing::TempFolder;

using kr::testing::whenShown;

// The name must belong to a QPushButton below the window, since findChild gives null for anything
// else and the click goes straight through the result.
void click(QWidget& window, const char* button) { window.findChild<QPushButton*>(button)->click(); }

class CourseWindowsTest : public ::testing::Test {
 protected:
  // The requirements for handicaps, pars and ratings are switched on before the file is opened, so
  // a tee typed in these tests has to supply them, as typeTee does.
  void SetUp() override {
    course.SetActiveProgram("KR");
    course.SetAllow18HoleCourses(true);
    course.SetAllow9HoleCourses(true);
    course.SetRequireHoleHandicaps(true);
    course.SetRequirePars(true);
    course.SetRequireRatingandSlope(true);
    course.OpenCourseFile();
  }
  // A complete 18-hole tee typed into the tee window.
  static void typeTee(CourseTee& tee, const char* name) {
    tee.teeName()->setEditText(name);
    // The abbreviation is the first letter of the name: "Blue" gives "B", which the course form
    // then lists as "Blue - B".
    tee.findChild<QLineEdit*>("FTeeNameAbv")->setText(QString(name).left(1));
    tee.findChild<shared::RatingBox*>("MensRating")->SetRatingValue(70.5F);
    tee.findChild<shared::RatingBox*>("LadiesRating")->SetRatingValue(72.0F);
    for (int h = 1; h <= 18; ++h) {
      tee.holeBox(HoleRow::Par, h)->setText("4");
      // The handicaps run backwards, 18 on hole 1 down to 1 on hole 18. Each number from 1 to 18
      // occurs once, and a stored handicap cannot be mistaken for its hole number.
      tee.holeBox(HoleRow::Handicap, h)->setText(QString::number(19 - h));
      tee.holeBox(HoleRow::Yardage, h)->setText("350");
    }
  }

  // Course 1 "Meadow" with the active tees Blue (1) and Red (2), listed in the library.
  void addMeadow() {
    // The setters below fill the one record that the course object holds, so it is blanked first
    // to drop whatever an earlier read or save left in it.
    course.BuildBlankRecord();
    course.Setactiveflag(1);
    course.SetName("Meadow");
    course.SetHoleNumFlag(18);
    const char* tees[2] = {"Blue", "Red"};
    for (int t = 1; t <= 2; ++t) {
      course.SetActiveTees(t, true);
      course.SetTeeName(t, tees[t - 1]);
      course.SetTeeNameAbv(t, std::string(1, tees[t - 1][0]));
      course.SetRating(t, 0, 70.1);
      course.SetRating(t, 1, 72.3);
      for (int h = 1; h <= 18; ++h) {
        course.SetHolePar(t, h, 4);
        course.SetHoleHandicap(t, h, h);
      }
    }
    course.SaveRecord(1);
    // The index is rebuilt from the list of record numbers, here just 1, after the record itself
    // is on file.
    course.rebuildIndexFiles({1});
  }
  // A tournament whose rounds play (course, tee of the men's tee group 1) each.
  void addTournament(long number, const char* name, std::initializer_list<std::pair<int, int>> rounds) {
    model::TournamentClass& tournament = context.tournament();
    tournament.OpenTournamentControlFile(number);
    // The record is read before the setters change it, and it is saved and closed at the end, so
    // the helper can be called again for another tournament number.
    tournament.GetRecord();
    tournament.SetName(name);
    tournament.SetNumRounds(static_cast<int>(rounds.size()));
    tournament.SetNumTeesMenPlay(1);
    tournament.SetNumTeesLadiesPlay(0);
    int r = 0;
    for (const auto& [playedCourse, tee] : rounds) {
      // The round number goes up here and is used again for the tee below, so the two calls must
      // keep this order. {{2, 1}, {1, 2}} gives round 1 on course 2 from tee 1 and round 2 on
      // course 1 from tee 2.
      tournament.SetCourseNumberPlayed(++r, playedCourse);
      tournament.SetTeeNumberPlayed(0, 1, r, tee);
    }
    tournament.SaveRecord();
    tournament.CloseTournamentControlFile();
  }

  // Members are destroyed in reverse order, so the context built on this folder's path goes before
  // the folder does.
  TempFolder folder;
  TempFolder programs;  // where the suite's executables are
  model::DataContext context{folder.path()};
  // A reference to the context's own course object: the windows get the same one, so reading a
  // record here also changes the record they work with.
  model::CourseClass& course = context.course();
  platform::ScriptedPrompter prompter_;
  // Declared after the prompter it refers to, so that it ends before the prompter is destroyed.
  platform::ScriptedPrompter::Scope scope_{prompter_};
};

TEST_F(CourseWindowsTest, ACourseAddedThroughItsWindowsIsListedAndIndexedOnClose) {
  CourseTable table(course, programs.path());
  EXPECT_TRUE(table.grid()->isColumnHidden(2));  // no handicap product
  // The table itself is not shown, so isVisible would be false for any of its children;
  // isVisibleTo tells whether the button would show along with the table.
  EXPECT_FALSE(table.findChild<QPushButton*>("EditButton")->isVisibleTo(&table));
  whenShown<CourseForm>([](CourseForm& form) {
    EXPECT_EQ(form.windowTitle(), "Add Course");
    form.findChild<QLineEdit*>("FCourseName")->setText("Meadow Links");
    // Without an active tee the course is refused.
    click(form, "OKButton");
    EXPECT_TRUE(form.isVisible());
    // Queued inside the form's handler, because the tee window opens from the form's button while
    // the form is still up.
    whenShown<CourseTee>([](CourseTee& tee) {
      EXPECT_TRUE(tee.activeTee()->isChecked());
      typeTee(tee, "Blue");
      click(tee, "OKButton");
    });
    form.editTeeButton()->click();
    EXPECT_EQ(form.grid()->item(0, 1)->text(), "Blue - B");
    EXPECT_EQ(form.editTeeButton()->text(), "Edit Blue tee");
    EXPECT_FALSE(form.findChild<QWidget*>("HolesFrame")->isEnabled());
    click(form, "OKButton");
  });
  table.AddButton_Click();
  // An assertion, because item() gives null for a row that does not exist and the lines below read
  // through it.
  ASSERT_EQ(table.grid()->rowCount(), 1);
  EXPECT_EQ(table.grid()->item(0, 0)->text(), "Meadow Links");
  EXPECT_EQ(table.grid()->item(0, 1)->text(), "18");
  ASSERT_GE(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, kNoActiveTee);

  table.reject();
  // A second context reads the files from disk, so the checks below see what closing the table
  // wrote and not what the first context still holds in memory.
  model::DataContext again(folder.path());
  model::CourseClass& reread = again.course();
  reread.OpenCourseFile();
  ASSERT_EQ(reread.Course18NumberofCourses(), 1);
  reread.GetRecord(1);
  EXPECT_EQ(reread.Name(), "Meadow Links");
  EXPECT_EQ(reread.TeeName(1), "Blue");
  // The totals follow from typeTee: 18 holes of par 4 make 72, 18 holes of 350 yards make 6300,
  // and hole 1 has handicap 19 - 1 = 18.
  EXPECT_EQ(reread.ParTotal(1), 72);
  EXPECT_EQ(reread.YardTotal(1), 6300);
  EXPECT_EQ(reread.StrkSqnc(1, 1), 18);
  EXPECT_EQ(reread.ParsFlag(), 2);
  EXPECT_EQ(reread.HandicapFlag(), 2);
}

TEST_F(CourseWindowsTest, DeletingACourseFromTheHandicapProductAsksTwice) {
  // An empty file of this name in the programs folder is enough to make the table show column 2,
  // which the test above finds hidden without it.
  std::ofstream(programs / "arv") << "";
  course.BuildBlankRecord();
  course.Setactiveflag(1);
  course.SetName("Transferred");
  course.SetHoleNumFlag(18);
  // A course number other than zero here is what turns the row's entry in column 2 into "Yes".
  course.SetAVCourseNum(4);
  course.SaveRecord(1);
  CourseTable table(course, programs.path());
  EXPECT_FALSE(table.grid()->isColumnHidden(2));
  EXPECT_EQ(table.grid()->item(0, 2)->text(), "Yes");

  // Deleting takes two steps, a message answered Ok and then a typed word. This first pass gets
  // through the message but types "no", so the row has to stay.
  prompter_.messageAnswers.push_back(platform::MessageResult::Ok);
  prompter_.inputAnswers.push_back("no");
  table.DeleteButton_Click();
  EXPECT_EQ(table.grid()->rowCount(), 1);
  ASSERT_EQ(prompter_.inputs.size(), 1u);
  EXPECT_EQ(prompter_.inputs[0].title, "DELETE COURSE?");
  EXPECT_EQ(prompter_.inputs[0].defaultText, "NO");

  prompter_.messageAnswers.push_back(platform::MessageResult::Ok);
  // Lower case is accepted here, although the default text is the upper-case "NO".
  prompter_.inputAnswers.push_back("yes");
  table.DeleteButton_Click();
  EXPECT_EQ(table.grid()->rowCount(), 0);
  // With Cancel as the default button, pressing Enter at the message does not lead on to the
  // deletion.
  EXPECT_EQ(prompter_.messages.back().defaultButton, platform::MessageResult::Cancel);
  table.reject();
  // The deleted course still has its record on file. Deletion clears the active flag and takes the
  // course out of the index, hence the count of 0.
  course.GetRecord(1);
  EXPECT_EQ(course.activeflag(), 0);
  EXPECT_EQ(course.CourseALLNumberofCourses(), 0);
}

// A course that tournaments play is deleted only after a question that names them and their rounds.
TEST_F(CourseWindowsTest, DeletingACourseThatTournamentsPlayAsksFirst) {
  addMeadow();
  // Course 2 has no record of its own; its number just fills rounds that must not be named. Club
  // Cup therefore appears with round 2 alone, and tournament 4 not at all.
  addTournament(1, "Club Cup", {{2, 1}, {1, 2}});
  addTournament(3, "Spring Open", {{1, 1}, {2, 1}, {1, 2}});
  addTournament(4, "Other Course", {{2, 1}});
  CourseTable table(course, programs.path());
  prompter_.messageAnswers.push_back(platform::MessageResult::No);
  table.DeleteButton_Click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_TRUE(prompter_.inputs.empty());  // No: the typed confirmation is not asked
  EXPECT_EQ(prompter_.messages[0].text,
            "The course Meadow is played in:\n\n  Club Cup: round 2\n  Spring Open: rounds 1, 3\n\nDelete it anyway?");
  EXPECT_EQ(prompter_.messages[0].title, "Course in use");
  EXPECT_EQ(prompter_.messages[0].defaultButton, platform::MessageResult::No);
  EXPECT_EQ(table.grid()->rowCount(), 1);

  prompter_.messageAnswers.push_back(platform::MessageResult::Yes);
  // This course has no number in the handicap product, so Yes leads straight to the typed word
  // without a second message.
  prompter_.inputAnswers.push_back("YES");
  table.DeleteButton_Click();
  // One typed question over both attempts, since the first ended at No.
  EXPECT_EQ(prompter_.inputs.size(), 1u);
  EXPECT_EQ(table.grid()->rowCount(), 0);
  table.reject();
}

// Switching off a tee that a round plays asks first; No keeps the tee window open.
TEST_F(CourseWindowsTest, SwitchingOffATeeThatARoundPlaysAsksFirst) {
  addMeadow();
  addTournament(1, "Club Cup", {{1, 2}});
  CourseTable table(course, programs.path());
  // One answer for each press of OK in the tee window: the first keeps it open, the second lets
  // the tee be switched off.
  prompter_.messageAnswers = {platform::MessageResult::No, platform::MessageResult::Yes};
  // Proves that the nested handler ran; without it the checks inside could be skipped and the test
  // would still pass.
  bool teeShown = false;
  whenShown<CourseForm>([&teeShown](CourseForm& form) {
    for (int row = 0; row < form.grid()->rowCount(); ++row)
      if (form.grid()->item(row, 1)->text().startsWith("Red")) form.grid()->setCurrentCell(row, 0);
    whenShown<CourseTee>([&teeShown](CourseTee& tee) {
      teeShown = true;
      tee.activeTee()->setChecked(false);
      click(tee, "OKButton");
      EXPECT_TRUE(tee.isVisible());
      // The window reports its result in Tag, which stays empty as long as the tee has not been
      // accepted.
      EXPECT_EQ(tee.Tag(), "");
      click(tee, "OKButton");
      EXPECT_EQ(tee.Tag(), "OK");
    });
    form.editTeeButton()->click();
    click(form, "OKButton");
  });
  table.EditButton_Click();
  EXPECT_TRUE(teeShown);
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[0].text,
            "The tee Red of Meadow is played in:\n\n  Club Cup: round 1\n\nSwitch it off anyway?");
  EXPECT_EQ(prompter_.messages[0].title, "Tee in use");
  // Read back from the file, to see that the change was saved and touched tee 2 alone.
  course.GetRecord(1);
  EXPECT_FALSE(course.ActiveTees(2));
  EXPECT_TRUE(course.ActiveTees(1));
  table.reject();
}

// The tee window opens centred over the course window each time, wherever that window stands,
// and at its full size: a nine-hole tee fits the test's small screen, an 18-hole one does not.
TEST_F(CourseWindowsTest, TheTeeWindowOpensCentredOverTheCourseWindowAtItsFullSize) {
  addMeadow();
  CourseTable table(course, programs.path());
  // The form is filled and shown directly, not through the Edit button, so the test keeps control
  // and can move it between openings of the tee window.
  CourseForm& form = table.courseForm();
  for (const int holes : {9, 18}) {
    // The stored record is read again for each size, and the hole count is then changed in memory
    // before the form fills itself from it.
    course.GetRecord(1);
    course.SetHoleNumFlag(holes);
    form.fillForEdit();
    form.show();
    const QPoint places[] = {{60, 40}, {250, 200}, {150, 100}};
    for (const QPoint& place : places) {
      form.move(place);
      // The move has to be carried out before the geometry is read and the tee window placed over
      // it.
      QApplication::processEvents();
      QPoint offset;
      QSize size, full;
      whenShown<CourseTee>([&](CourseTee& tee) {
        // Measured while the tee window is up and checked after it has closed. The captured
        // variables outlive the handler, because the click below returns once the window is gone.
        offset = tee.frameGeometry().center() - form.frameGeometry().center();
        size = tee.size();
        full = tee.layout()->totalMinimumSize();
        tee.findChild<QPushButton*>("CancelButton")->click();
      });
      prompter_.messageAnswers.push_back(platform::MessageResult::Yes);  // "Cancel changes?"
      form.editTeeButton()->click();
      const std::string what = std::to_string(holes) + " holes at " + std::to_string(place.x());
      EXPECT_GE(size.width(), full.width()) << what;
      EXPECT_GE(size.height(), full.height()) << what;
      // Centred to within the window frame's few pixels.
      if (holes == 9) EXPECT_LE(offset.manhattanLength(), 6) << what << ": " << offset.x() << "," << offset.y();
    }
    form.hide();
  }
}

// Shows a tee window on its own and makes it active, since focusWidget reports a box of this
// window only while the window is the active one.
class ShownTeeTest : public CourseWindowsTest {
 protected:
  void SetUp() override {
    CourseWindowsTest::SetUp();
    // No course is stored; the blank record gets a name for tee 2, which becomes the old name in
    // the renaming test.
    course.BuildBlankRecord();
    course.SetTeeName(2, "Blue");
    course.SetTeeNameAbv(2, "B");
    tee.fill(2, CourseHoles::Eighteen, "Meadow");
    tee.show();
    tee.activateWindow();
    // activateWindow is a request to the window system, which may not answer it in a test run;
    // this call makes Qt itself treat the window as active.
    QApplication::setActiveWindow(&tee);
    QApplication::processEvents();
  }
  void focus(QWidget* widget) {
    // A line edit selects its whole text when it gets the focus by Tab, so keys typed next replace
    // what was there.
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  // Built after the base class's members, so the course it refers to exists by then, and destroyed
  // before them.
  CourseTee tee{course};
};

TEST_F(ShownTeeTest, TypingMovesOnAlongTheHoleBoxes) {
  focus(tee.holeBox(HoleRow::Par, 1));
  // One digit completes a par, so the focus moves on at once.
  kr::testing::typeKey(tee.holeBox(HoleRow::Par, 1), '4');
  EXPECT_EQ(QApplication::focusWidget(), tee.holeBox(HoleRow::Par, 2));
  focus(tee.holeBox(HoleRow::Handicap, 9));
  // A "1" may still become 10 to 18, so the focus waits for a second digit. "12" completes the
  // handicap of hole 9, and the path goes on to the yardage of hole 10.
  kr::testing::typeKeys(tee.holeBox(HoleRow::Handicap, 9), "1");
  EXPECT_EQ(QApplication::focusWidget(), tee.holeBox(HoleRow::Handicap, 9));
  kr::testing::typeKeys(tee.holeBox(HoleRow::Handicap, 9), "2");
  EXPECT_EQ(QApplication::focusWidget(), tee.holeBox(HoleRow::Yardage, 10));
  QApplication::processEvents();  // the box selects its text once it has the focus
  // The letter is dropped and the two digits stay.
  kr::testing::typeKeys(tee.holeBox(HoleRow::Yardage, 10), "x35");
  EXPECT_EQ(tee.holeBox(HoleRow::Yardage, 10)->text(), "35");
}

TEST_F(ShownTeeTest, RenamingATeeNeedsATypedYes) {
  struct Case {
    const char* answer;
    const char* name;
  } const cases[] = {{"no", "Blue"}, {"Yes", "Gold"}};
  for (const Case& c : cases) {
    // Filling again puts back the name Blue, so the second case starts from the same state as the
    // first.
    tee.fill(2, CourseHoles::Eighteen, "Meadow");
    focus(tee.teeName());
    tee.teeName()->setEditText("Gold");
    prompter_.inputAnswers.push_back(c.answer);
    // The question comes when the focus leaves the name box; the OK button is not clicked.
    focus(tee.findChild<QPushButton*>("OKButton"));
    EXPECT_EQ(tee.teeName()->currentText(), c.name) << c.answer;
    ASSERT_FALSE(prompter_.inputs.empty());
    EXPECT_EQ(prompter_.inputs.back().prompt, "Type YES if you want to change the name of this tee from Blue to Gold.");
    EXPECT_EQ(prompter_.inputs.back().title, "Change tee name?");
  }
}

TEST_F(ShownTeeTest, ARefusedHandicapPutsTheFocusInItsBox) {
  typeTee(tee, "Blue");
  // typeTee gave hole 16 the handicap 19 - 16 = 3, so hole 5 now repeats it. The focus goes to
  // hole 16, the later of the two boxes.
  tee.holeBox(HoleRow::Handicap, 5)->setText("3");
  prompter_.messageAnswers.push_back(platform::MessageResult::Ok);
  tee.OKButton_Click();
  EXPECT_TRUE(tee.isVisible());
  EXPECT_EQ(tee.Tag(), "");
  EXPECT_EQ(QApplication::focusWidget(), tee.holeBox(HoleRow::Handicap, 16));
  ASSERT_FALSE(prompter_.messages.empty());
  EXPECT_EQ(prompter_.messages.back().icon, platform::MessageIcon::Critical);
}

// After a refused par the box has the focus with its text selected, so that the right par typed
// replaces it, whether the typing had moved on to the next box or not.
TEST_F(ShownTeeTest, ARefusedParIsSelectedForTheRightOne) {
  const char* const refused[] = {"7", "0"};
  for (const char* par : refused) {
    // Typing the whole tee again sets par 3 back to 4, which undoes the 5 left by the previous
    // pass.
    typeTee(tee, "Blue");
    QLineEdit* box = tee.holeBox(HoleRow::Par, 3);
    focus(box);
    kr::testing::typeKeys(box, par);
    prompter_.messageAnswers.push_back(platform::MessageResult::Ok);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");  // the default button, OK
    // Sent to whichever box has the focus, because typing the par may already have moved it on
    // from hole 3.
    QApplication::sendEvent(QApplication::focusWidget(), &enter);
    QApplication::processEvents();
    ASSERT_FALSE(prompter_.messages.empty()) << par;
    EXPECT_EQ(prompter_.messages.back().text, "Par must be between 1 and 6") << par;
    EXPECT_EQ(QApplication::focusWidget(), box) << par;
    EXPECT_EQ(box->selectedText().toStdString(), par);
    // With the refused digit still selected, the 5 replaces it; otherwise the box would hold two
    // digits.
    kr::testing::typeKeys(box, "5");
    EXPECT_EQ(box->text().toStdString(), "5") << par;
  }
}

}  // namespace
}  // namespace kr::main::ui
