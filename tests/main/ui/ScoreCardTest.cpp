/*
 * Opens a real modal score card on a prepared player, sends it synthetic key presses, and checks
 * both what the card shows and what the player record holds after it closes. The fixture f
 * supplies the tournament, course and player. withCard runs a test's lambda inside the card's own
 * event loop, and type() sends its keys to the box the card names as focused. Checks on stored
 * scores come after withCard, through f.read.
 */
#include "main/ui/ScoreCard.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "model/ScoringFixture.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace kr::main::ui {
namespace {

using model::testing::ScoringFixture;

// Keys as the card's tests write them: "\t" Tab, "\r" Enter, "\x1b" Esc, other characters typed.
void press(QWidget* target, QChar c) {
  // For letters, digits and plus, Qt's key code equals the upper-case character code, so "f"
  // becomes 0x46, which is Qt::Key_F.
  int key = c.toUpper().unicode();
  if (c == '\t') key = Qt::Key_Tab;
  if (c == '\r') key = Qt::Key_Return;
  if (c == '\x1b') key = Qt::Key_Escape;
  const bool control = c == '\t' || c == '\r' || c == '\x1b';
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, control ? QString() : QString(c));
  QApplication::sendEvent(target, &event);
}

class ScoreCardTest : public ::testing::Test {
 protected:
  // The box the card's keys have the focus in.
  QWidget* focused(ScoreCard& card) {
    const CardFocus focus = card.keys().focus();
    if (focus.box == CardBox::Score) return card.scoreBox(focus.index);
    if (QWidget* box = card.box(focus.box)) return box;
    return card.findChild<QPushButton*>(focus.box == CardBox::OKButton ? "OKButton" : "Help");
  }
  // The focus is looked up again for each character, because a key can move it. Typing stops once
  // a key has closed the card.
  void type(ScoreCard& card, const QString& keys) {
    for (QChar c : keys) {
      if (!card.isVisible()) return;
      press(focused(card), c);
    }
  }
  // Opens the card of a player and runs `use` while it is up.
  void withCard(long record, const std::function<void(ScoreCard&)>& use) {
    ScoreCard card(f.context);
    card.SetGolferRecordPt(record);
    bool used = false;
    // exec() blocks, so the lambda is queued first and runs from the card's event loop. The click
    // on OK ends that loop if the keys left the card open; otherwise exec() would not return.
    QTimer::singleShot(0, &card, [&] {
      used = true;
      use(card);
      if (card.isVisible()) card.findChild<QPushButton*>("OKButton")->click();
    });
    card.exec();
    // Without this check, a card that closed before the lambda ran would skip the lambda's
    // expectations unnoticed.
    EXPECT_TRUE(used);
    EXPECT_FALSE(card.isVisible());
  }

  ScoringFixture f;
  platform::ScriptedPrompter prompter_;
  platform::ScriptedPrompter::Scope scope_{prompter_};
};

TEST_F(ScoreCardTest, TypedScoresAreColouredAndSavedWhenPlusCloses) {
  f.editCourse([](model::CourseClass& course) { course.SetHolePar(1, 2, 5); });
  const long j = f.addPlayer("Archer", [](model::PlayerClass& p) { p.SetTourGrossHandicap(12, 1); });
  withCard(j, [&](ScoreCard& card) {
    EXPECT_EQ(card.windowTitle(), "Score Card for Archer, Pat");
    // The two 4s move on by themselves, 10 fills one box, and F stays in its box until Tab.
    type(card, "4410f\t");
    EXPECT_EQ(card.scoreBox(0)->palette().color(QPalette::Text), QColor(Qt::blue));  // 4 on par 4
    EXPECT_EQ(card.scoreBox(1)->palette().color(QPalette::Text), QColor(Qt::red));   // 4 on par 5
    EXPECT_EQ(card.scoreBox(2)->text(), "10");
    EXPECT_EQ(card.scoreBox(3)->text(), "F");
    type(card, "1\t");
    EXPECT_EQ(card.scoreBox(4)->text(), "1");
    EXPECT_EQ(card.scoreBox(4)->palette().color(QPalette::Text), QColor(Qt::red));
    // 4 + 4 + 10 + 99 + 1 = 118: F counts as 99, which is also the value stored for hole 4.
    EXPECT_EQ(card.findChild<QLabel*>("ScoreOut")->text(), "118");
    type(card, "+");
  });
  model::PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourScoreGrossValue(1), 4);
  EXPECT_EQ(p.TourScoreGrossValue(3), 10);
  EXPECT_EQ(p.TourScoreGrossValue(4), 99);
  EXPECT_EQ(p.TourScoreGrossValue(5), 1);
  EXPECT_EQ(p.TourScoreGrossValue(6), 0);
}

TEST_F(ScoreCardTest, NineHoleEventEntersTheFrontNineThenThePutts) {
  f.tournament().SetRoundType(9);
  f.tournament().SaveRecord();
  const long j = f.addPlayer("Archer");
  withCard(j, [&](ScoreCard& card) {
    EXPECT_FALSE(card.findChild<QGroupBox*>("BackNineFrame")->isVisible());
    EXPECT_TRUE(card.findChild<QGroupBox*>("FrontNineFrame")->isVisible());
    // Eight 4s make 32. Enter on the empty ninth hole goes straight to the putts, and hole 9 is
    // stored as 0.
    type(card, "44444444\r");
    EXPECT_EQ(card.keys().focus(), CardFocus{CardBox::Putts});
    type(card, "32\r7");
    EXPECT_EQ(card.findChild<QLabel*>("NetScore")->text(), "32 - 0 = 32");
    type(card, "=");
  });
  model::PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourPutts(), 32);
  EXPECT_EQ(p.TourFairways(), 7);
  EXPECT_EQ(p.TourScoreGrossValue(9), 0);
}

TEST_F(ScoreCardTest, TotalEntryKeepsTheGrossWithinThreeDigits) {
  f.tournament().SetScoreEntryTotal(1);
  f.tournament().SaveRecord();
  const long j = f.addPlayer("Archer");
  withCard(j, [&](ScoreCard& card) {
    EXPECT_TRUE(card.findChild<QGroupBox*>("TotalEntryFrame")->isVisible());
    EXPECT_FALSE(card.findChild<QGroupBox*>("FrontNineFrame")->isVisible());
    EXPECT_FALSE(card.findChild<QPushButton*>("ClearCard")->isVisible());
    type(card, "99999");
    EXPECT_EQ(card.box(CardBox::GrossScore)->text(), "999");
    type(card, "\x1b");
  });
  model::PlayerClass& p = f.read(j);
  // Index 21 holds the typed total, past the 18 holes.
  EXPECT_EQ(p.TourScoreGross(21), "999");
  EXPECT_EQ(p.TourScoreAdjusted(), "250");
}

TEST_F(ScoreCardTest, ClearCardThenCloseStoresNoScores) {
  const long j = f.addPlayer("Archer", [](model::PlayerClass& p) { ScoringFixture::card(p, 1, 5); });
  withCard(j, [&](ScoreCard& card) {
    EXPECT_EQ(card.scoreBox(17)->text(), "5");
    card.findChild<QPushButton*>("ClearCard")->click();
    // Box 17 is hole 18, as the boxes count from 0.
    EXPECT_EQ(card.scoreBox(17)->text(), "");
  });
  model::PlayerClass& p = f.read(j);
  for (int h = 1; h <= 18; ++h) EXPECT_EQ(p.TourScoreGrossValue(h), 0) << h;
}

TEST_F(ScoreCardTest, ACourseWithoutParsIsShownAfterAWarning) {
  // One hole with handicap 0 is enough to bring up the warning.
  f.editCourse([](model::CourseClass& course) { course.SetHoleHandicap(1, 1, 0); });
  const long j = f.addPlayer("Archer");
  withCard(j, [](ScoreCard&) {});
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, kMissingParsWarning);
  EXPECT_EQ(prompter_.messages[0].title, "Warning");
}

}  // namespace
}  // namespace kr::main::ui
