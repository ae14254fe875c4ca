/*
 * Drives the score card's keyboard logic without a window. A helper turns a string into key
 * presses, another feeds them to a fresh machine and gathers the outcomes, and the tests compare
 * the score texts, the focus and the requests to close, calculate or type into a box. The machine
 * keeps the hole scores itself, while keys for the other boxes are handed back in the outcome for
 * the caller to type. It has to be started before keys are pressed.
 */
#include "main/card/ScoreCardKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kr::main {
namespace {

using Box = CardBox;

// Keys written as text: a character is typed, "\t" Tab, "<" Shift+Tab, "\r" Enter, "\x1b" Esc,
// "\b" Backspace.
std::vector<CardKey> keys(std::string_view text) {
  std::vector<CardKey> out;
  for (char c : text) {
    if (c == '\t')
      out.push_back(CardKey::tab());
    else if (c == '<')
      out.push_back(CardKey::backTab());
    else if (c == '\r')
      out.push_back(CardKey::enter());
    else if (c == '\x1b')
      out.push_back(CardKey::escape());
    else
      out.push_back(CardKey::typed(c));
  }
  return out;
}

// Gathers what a run of keys produced. "last" holds the outcome of the final key only, while the
// other results build up over the whole run.
struct KeyRun {
  ScoreCardKeys machine;
  ScoreCardKeys::Outcome last;
  bool closed = false;
  int calculations = 0;
  std::string typedIntoBoxes;
};

// The box numbers count from 0, so a last box of 17 means eighteen holes and 8 means nine.
KeyRun drive(std::string_view typed, int lastBox = 17, std::array<std::string, 18> start = {}) {
  KeyRun run;
  run.machine.start(false, lastBox, start);
  for (CardKey key : keys(typed)) {
    run.last = run.machine.press(key);
    // Once set, this stays set, so a closing key is noticed even when more keys follow it.
    run.closed = run.closed || run.last.close;
    run.calculations += run.last.calculate ? 1 : 0;
    // A zero character means the key puts nothing into a box.
    if (run.last.typeIntoBox) run.typedIntoBoxes += run.last.typeIntoBox;
  }
  return run;
}

std::string firstBoxes(const ScoreCardKeys& machine, int count) {
  std::string joined;
  for (int i = 0; i < count; ++i) joined += (i ? "," : "") + machine.score(i);
  return joined;
}

TEST(ScoreCardKeys, ScoreBoxesTakeScoresKeyByKey) {
  struct Case {
    const char* typed;
    const char* boxes;  // the first four score boxes
    CardFocus focus;
    bool holding;
  } const cases[] = {
      {"4", "4,,,", {Box::Score, 1}, false},
      {"45", "4,5,,", {Box::Score, 2}, false},
      {"0", "0,,,", {Box::Score, 1}, false},
      {"1", "1,,,", {Box::Score, 0}, true},
      {"10", "10,,,", {Box::Score, 1}, false},
      {"12", "12,,,", {Box::Score, 1}, false},
      {"11", "11,,,", {Box::Score, 1}, false},
      {"1\t", "1,,,", {Box::Score, 1}, false},
      {"1\t3", "1,3,,", {Box::Score, 2}, false},
      {"f", "F,,,", {Box::Score, 0}, false},
      {"1F", "F,,,", {Box::Score, 0}, false},
      {"f\t4", "F,4,,", {Box::Score, 2}, false},  // "F" then Tab fills the next hole, not the one after
      {"4F\r5", "4,F,5,", {Box::Score, 3}, false},
      {"1\b", ",,,", {Box::Score, 0}, false},
      {"1\b5", "5,,,", {Box::Score, 1}, false},
      {"x", ",,,", {Box::Score, 0}, false},
      {"/", ",,,", {Box::Score, 1}, false},
      {"45.", "4,5,,", {Box::Score, 1}, false},
      {"45.7", "4,7,,", {Box::Score, 2}, false},
      {"\r\r3", ",,3,", {Box::Score, 3}, false},
      {"1.", "1,,,", {Box::Help}, false},  // Shift+Tab from the first box goes round to the last place
  };
  // A 1 may be the start of 10, 11 or 12, so it is held and the focus stays; any other digit fills
  // its box and moves on. In "45." the 4 and 5 bring the focus to box 2 and the period steps back
  // to box 1. In "4F\r5" the F fills box 1 without moving, Enter goes to box 2, and the 5 fills it
  // and moves to box 3.
  for (const Case& c : cases) {
    const KeyRun run = drive(c.typed);
    EXPECT_EQ(firstBoxes(run.machine, 4), c.boxes) << c.typed;
    EXPECT_EQ(run.machine.focus(), c.focus) << c.typed;
    EXPECT_EQ(run.machine.holdingOne(), c.holding) << c.typed;
    EXPECT_FALSE(run.closed) << c.typed;
  }
}

TEST(ScoreCardKeys, LeavingAScoreBoxAsksForTheCalculation) {
  // The digit 4 leaves its box at once, but a lone 1 is still waiting, so it asks for nothing
  // until Tab moves on.
  EXPECT_EQ(drive("4").calculations, 1);
  EXPECT_EQ(drive("1").calculations, 0);
  EXPECT_EQ(drive("1\t").calculations, 1);
  ScoreCardKeys machine;
  machine.start(false, 17, {});
  // What counts is the place being left: the first two moves start in a score box, the third
  // starts in the putts.
  EXPECT_TRUE(machine.moveFocus({Box::Score, 5}).calculate);
  EXPECT_TRUE(machine.moveFocus({Box::Putts}).calculate);
  EXPECT_FALSE(machine.moveFocus({Box::Greens}).calculate);
}

TEST(ScoreCardKeys, AfterTheLastHoleTheFocusGoesToThePutts) {
  const KeyRun eighteen = drive(
      "444444444"
      "555555555");
  EXPECT_EQ(eighteen.machine.focus(), CardFocus{Box::Putts});
  // Nine holes: Enter after hole 9 goes to the putts, and the back nine is never reached.
  const KeyRun nine = drive("44444444\r", 8);
  EXPECT_EQ(nine.machine.focus(), CardFocus{Box::Putts});
  // Nine digits end in the putts, the first of seven places after the scores, so seven tabs go
  // round to the first hole.
  EXPECT_EQ(drive("444444444\t\t\t\t\t\t\t", 8).machine.focus(), (CardFocus{Box::Score, 0}));
}

TEST(ScoreCardKeys, ClosingKeysCloseFromEveryBoxIncludingTheEarnings) {
  for (const char* typed : {"+", "=", "-", "\x1b", "4+", "1=", "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t-"}) {
    EXPECT_TRUE(drive(typed).closed) << typed;
  }
  // 18 tabs reach the putts, three more the earnings.
  const KeyRun earnings = drive(std::string(21, '\t') + "12.5+");
  EXPECT_EQ(earnings.machine.focus(), CardFocus{Box::Earnings});
  // Here the period is typed as part of the amount, whereas in a score box it moves the focus
  // back.
  EXPECT_EQ(earnings.typedIntoBoxes, "12.5");
  EXPECT_TRUE(earnings.closed);
}

TEST(ScoreCardKeys, NumberBoxesTakeDigitsOnly) {
  const KeyRun putts = drive(std::string(18, '\t') + "3f2x\b");
  EXPECT_EQ(putts.machine.focus(), CardFocus{Box::Putts});
  // The letters are dropped, but the backspace is passed on to the box.
  EXPECT_EQ(putts.typedIntoBoxes, "32\b");
}

TEST(ScoreCardKeys, AForfeitStaysWhenTheCardIsWalkedThrough) {
  std::array<std::string, 18> start{};
  start[6] = "F";
  const KeyRun run = drive(std::string(18, '\t'), 17, start);
  EXPECT_EQ(run.machine.score(6), "F");
}

TEST(ScoreCardKeys, TotalEntryStartsInTheGrossBoxAndHasNoScoreBoxes) {
  ScoreCardKeys machine;
  machine.start(true, 17, {});
  EXPECT_EQ(machine.focus(), CardFocus{Box::GrossScore});
  // The digit comes back in the outcome for the caller to type, as the gross box is not one of the
  // score boxes.
  EXPECT_EQ(machine.press(CardKey::typed('8')).typeIntoBox, '8');
  machine.press(CardKey::enter());
  EXPECT_EQ(machine.focus(), CardFocus{Box::AdjustedScore});
  machine.press(CardKey::enter());
  EXPECT_EQ(machine.focus(), CardFocus{Box::Putts});
}

TEST(ScoreCardKeys, AStoppedCardTakesNoKeys) {
  ScoreCardKeys machine;
  machine.start(false, 17, {});
  machine.stop();
  EXPECT_TRUE(!machine.press(CardKey::typed('+')).close);
  machine.press(CardKey::typed('4'));
  EXPECT_EQ(machine.score(0), "");
}

TEST(ScoreCardKeys, ClearCardBlanksEveryScore) {
  std::array<std::string, 18> start;
  start.fill("4");
  // The 1 leaves the machine waiting for a second digit, and clearing has to end that wait as well
  // as blank the texts.
  KeyRun run = drive("1", 17, start);
  run.machine.clearScores();
  for (int i = 0; i < 18; ++i) EXPECT_EQ(run.machine.score(i), "");
  EXPECT_FALSE(run.machine.holdingOne());
}

}  // namespace
}  // namespace kr::main
