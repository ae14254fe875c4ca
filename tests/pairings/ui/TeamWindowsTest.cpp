/*
 * Exercises the windows that build trial teams, search for a schedule and show stored trials.
 * Controls are found by object name, changed or clicked, and then the visibility of other
 * controls, the tournament's trial numbers or the recorded messages are compared. The schedule
 * search needs the event loop, so its test pumps events under a time limit; elsewhere a handler is
 * called directly where a real focus change or timer would be needed.
 */
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/ScoringFixture.h"
#include "pairings/ui/Calxsome.h"
#include "pairings/ui/SchedulerBlackBox.h"
#include "pairings/ui/ViewTrials.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace kr::pairings::ui {
namespace {

using model::testing::ScoringFixture;

template <class T>
T* child(QWidget& window, const char* name) {
  auto* c = window.findChild<T*>(name);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles in void
  // functions only; the name is reported before a null pointer goes back.
  EXPECT_NE(c, nullptr) << name;
  return c;
}

TEST(Calxsome, FlightedHidesThePreferredTimeAndOddTeamsThePairedModes) {
  ScoringFixture f;
  f.tournament().SetNumPlayersPerTeam(3);
  Calxsome dialog(f.context, 'F');
  EXPECT_EQ(dialog.windowTitle(), "Calculate Flighted");
  EXPECT_TRUE(child<QCheckBox>(dialog, "FlightPairingCheck")->isChecked());
  EXPECT_TRUE(child<QRadioButton>(dialog, "FlightPairingOpt(1)")->isChecked());
  // isHidden tells whether a control itself was hidden, so it works before the window is shown,
  // when isVisible would be false for each control.
  EXPECT_TRUE(child<QCheckBox>(dialog, "PTimePairing")->isHidden());
  EXPECT_TRUE(child<QRadioButton>(dialog, "FlightPairingOpt(2)")->isHidden());
  EXPECT_TRUE(child<QCheckBox>(dialog, "HandicapPairing")->isChecked());
  // The preferred time box comes back with option 0 and goes again with the spouse box, so more
  // than one choice decides whether it shows.
  child<QRadioButton>(dialog, "FlightPairingOpt(0)")->setChecked(true);
  EXPECT_FALSE(child<QCheckBox>(dialog, "PTimePairing")->isHidden());
  child<QCheckBox>(dialog, "SpousePairing")->setChecked(true);
  EXPECT_TRUE(child<QCheckBox>(dialog, "PTimePairing")->isHidden());
}

// Box 6 brings the flight modes in and takes them out again: the window grows and shrinks with
// them, whichever way it was opened ("Equal..." once kept its first size and left an empty band),
// and the note below box 8 never slides under it.
TEST(Calxsome, TheWindowFollowsTheFlightModesOfBoxSix) {
  // The sets keep distinct heights: a single entry for a state means that the three tags and both
  // clicks led to the same size.
  std::map<bool, std::set<int>> heights;  // by the tick of box 6
  for (const char tag : {'E', 'B', 'F'}) {
    ScoringFixture f;
    f.tournament().SetNumPlayersPerTeam(4);
    Calxsome dialog(f.context, tag);
    dialog.show();
    QApplication::processEvents();
    auto* flights = dialog.findChild<QCheckBox*>("FlightPairingCheck");
    auto* handicaps = dialog.findChild<QCheckBox*>("HandicapPairing");
    auto* note = dialog.findChild<QLabel*>("RandomNote");
    ASSERT_TRUE(flights && handicaps && note);
    if (!flights->isChecked()) heights[false].insert(dialog.height());
    for (int click = 0; click < 2; ++click) {
      flights->click();
      // Layout and resizing settle in the event loop, so positions and heights are read after the
      // pending events are handled.
      QApplication::processEvents();
      EXPECT_GE(note->geometry().top(), handicaps->geometry().bottom()) << tag << " click " << click;
      heights[flights->isChecked()].insert(dialog.height());
    }
  }
  EXPECT_EQ(heights[false].size(), 1u);
  EXPECT_EQ(heights[true].size(), 1u);
  EXPECT_GT(*heights[true].begin(), *heights[false].begin());
}

TEST(Calxsome, TooFewGolfersLeaveTheActiveTrialAsItWas) {
  ScoringFixture f;
  f.tournament().SetNumPlayersPerTeam(4);
  f.tournament().SetNumTrials(3);
  f.tournament().SetActiveTrial(2);
  // Three golfers cannot fill one team of four, and the refusal has to leave both trial numbers
  // alone.
  for (int i = 0; i < 3; ++i) f.addPlayer("Few");
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  Calxsome dialog(f.context, 'E');
  child<QPushButton>(dialog, "OKButton")->click();
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.back().text, "Can't build any teams. Not enough golfers signed up to play");
  EXPECT_EQ(f.tournament().ActiveTrial(), 2);
  EXPECT_EQ(f.tournament().NumTrials(), 3);
}

TEST(Calxsome, OKBuildsTheTrialsAndShowsTrialOne) {
  ScoringFixture f;
  f.tournament().SetNumPlayersPerTeam(4);
  f.tournament().SetNumTeams(2);
  f.tournament().SetActiveTrial(2);
  for (int i = 0; i < 8; ++i) f.addPlayer("Name" + std::to_string(i));
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  Calxsome dialog(f.context, 'B');
  auto* trials = child<QLineEdit>(dialog, "NumTrials");
  trials->setText("13");
  // setText moves no focus, so the handler is called by hand; 13 is refused and the box goes back
  // to 1.
  dialog.NumTrials_LostFocus();
  EXPECT_EQ(trials->text(), "1");
  trials->setText("3");
  child<QPushButton>(dialog, "OKButton")->click();
  EXPECT_EQ(f.tournament().NumTrials(), 3);
  EXPECT_EQ(f.tournament().ActiveTrial(), 1);
}

// Six players in 2-somes over five events: a round robin in which everyone meets.
TEST(SchedulerBlackBox, ShowsTheKeptScheduleAndEscapeFinishes) {
  RandomSource random(1);
  SchedulerBlackBox window(random);
  SchedulerSetup& setup = window.setup();
  setup.SetpPairingWhat("Player");
  setup.SetpXSomes(2);
  // A player has five others to meet and meets one in an event: 15 pairs in all, three in each of
  // the five events.
  setup.SetpPlayersOrTeams(6);
  setup.SetpEvents(5);
  setup.SetpGroups(1, 1, 6);
  setup.SetpTimeSlotGroups(1, 1, 6);
  setup.SetpCourses(1);
  window.show();
  // Before a schedule is kept Escape does nothing.
  QKeyEvent early(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &early);
  QElapsedTimer waited;
  // The button stays hidden until a schedule is kept; the limit of 20 seconds ends the wait if
  // none is found.
  waited.start();
  while (window.finishedButton()->isHidden() && waited.elapsed() < 20000) QApplication::processEvents();
  ASSERT_FALSE(window.finishedButton()->isHidden());
  EXPECT_TRUE(child<QLabel>(window, "PlayerPlaysLabel")->text().endsWith(" All Players play together"));
  window.DetailsButton_Click();
  EXPECT_TRUE(window.detailsShown());
  window.DetailsButton_Click();
  EXPECT_FALSE(window.detailsShown());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &escape);
  EXPECT_EQ(window.result(), QDialog::Accepted);
  for (int x = 1; x <= 6; ++x) {
    // Six players in twos make three groups, so the group number lies between 1 and 3, and an
    // opponent of 0 would mean a player left alone.
    const int group = window.results().pTeeTime(x, 1);
    EXPECT_GE(group, 1);
    EXPECT_LE(group, 3);
    EXPECT_NE(window.results().pOpposingTeam(x, 1), 0);
  }
}

TEST(ViewTrials, NoTrialsStoredSaysSo) {
  ScoringFixture f;
  f.tournament().SetNumTrials(0);
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  ViewTrials view(f.context, std::filesystem::temp_directory_path(), "00000");
  view.show();
  // Called directly, so the test does not wait for the timer to run out.
  view.Timer1_Timer();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "No Trials Calculated");
  EXPECT_TRUE(child<QWidget>(view, "CheckFrame")->isHidden());
}

}  // namespace
}  // namespace kr::pairings::ui
