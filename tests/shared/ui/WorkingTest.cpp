/*
 * Checks a progress control through its one call, WorkingTimer, whose first argument steers it: -1
 * starts a run with a range, a caption and a delay, a later number reports progress, and 0 ends
 * the run and hides caption and bar. ClockedWorking supplies its own clock, so time passes by
 * adding to now.
 */
#include "shared/ui/Working.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using kr::shared::Working;

class ClockedWorking : public Working {
 public:
  double now = 1000;

 protected:
  double secondsNow() const override { return now; }
};

QLabel* bar(Working& working) { return working.findChild<QLabel*>("WorkingTime"); }
QLabel* caption(Working& working) { return working.findChild<QLabel*>("WorkingLabel"); }

TEST(Working, BarWaitsForTheDelay) {
  ClockedWorking working;
  working.resize(400, 30);
  working.WorkingTimer(-1, 10, "Saving players", 2);
  EXPECT_FALSE(caption(working)->isHidden());
  EXPECT_FALSE(bar(working)->isHidden());
  EXPECT_EQ(caption(working)->text(), "Saving players");
  EXPECT_EQ(bar(working)->width(), 0);

  // 1.5 seconds are short of the delay of 2, so the progress is not drawn yet. The next half
  // second reaches it, and 5 of 10 fills half the bar.
  working.now += 1.5;
  working.WorkingTimer(5, 0, "", 0);
  EXPECT_EQ(bar(working)->width(), 0);

  working.now += 0.5;
  working.WorkingTimer(5, 0, "", 0);
  const int half = bar(working)->width();
  EXPECT_EQ(caption(working)->width(), 400 - 2);
  EXPECT_NEAR(half, (caption(working)->width() - 2) / 2, 1);
  working.WorkingTimer(10, 0, "", 0);
  EXPECT_NEAR(bar(working)->width(), caption(working)->width() - 2, 1);

  working.WorkingTimer(0, 0, "", 0);
  EXPECT_TRUE(caption(working)->isHidden());
  EXPECT_TRUE(bar(working)->isHidden());
}

TEST(Working, NoRangeOnAFreshControlNeverGrows) {
  ClockedWorking working;
  working.WorkingTimer(-1, 0, "Working", 0);
  working.now += 10;
  // With a range of 0 there is no share to work out, so the bar stays empty although time has
  // passed.
  working.WorkingTimer(7, 0, "", 0);
  EXPECT_EQ(bar(working)->width(), 0);
  // Ends the run, so that its wait cursor is not left over for the next test.
  working.WorkingTimer(0, 0, "", 0);
}

TEST(Working, CaptionFollowsTheControlSize) {
  Working working;
  working.resize(300, 40);
  working.show();
  // At 15 twips to the pixel, 25 twips are 1.67 and round to 2, and 50 are 3.33 and round to 3.
  EXPECT_EQ(caption(working)->width(), 300 - 2);  // 25 twips
  EXPECT_EQ(caption(working)->height(), 40 - 3);  // 50 twips
}

TEST(Working, WaitCursorWhileRunning) {
  ClockedWorking working;
  working.WorkingTimer(-1, 5, "Busy", 0);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt stacks override cursors, so a second start must not add another: the single end below would
  // then leave one in place.
  working.WorkingTimer(-1, 5, "Busy again", 0);
  working.WorkingTimer(0, 0, "", 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
