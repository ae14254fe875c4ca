#pragma once
// The keys of the score card without its controls: what a key does for the whole card, what
// it does in a score box, and where the focus goes. The window hands every key to it, then
// shows the box texts and moves the focus as it says.
//
// In a score box a digit 2..9, or 0, is the whole score and moves on to the next hole; "1" is
// held, and the next digit makes the second digit of a score 10..19. "F" (or "f") stands for
// a forfeited hole: it replaces the box (a held "1" too) and stays there; the user moves on.
#include <array>
#include <string>
#include <vector>

namespace kr::main {

struct CardKey {
  enum class Kind { Character, Tab, BackTab, Enter, Escape };
  Kind kind = Kind::Character;
  char character = 0;  // Kind::Character: the typed character, '\b' for Backspace

  static CardKey typed(char c) { return {Kind::Character, c}; }
  static CardKey tab() { return {Kind::Tab}; }
  static CardKey backTab() { return {Kind::BackTab}; }
  static CardKey enter() { return {Kind::Enter}; }
  static CardKey escape() { return {Kind::Escape}; }
};

// The places the focus can be in, in the card's tab order.
enum class CardBox { Score, GrossScore, AdjustedScore, Putts, Fairways, Greens, Earnings, OKButton, ClearCard, Help };

struct CardFocus {
  CardBox box = CardBox::Score;
  int index = 0;  // the score box 0..17 (hole - 1)
  friend bool operator==(const CardFocus&, const CardFocus&) = default;
};

class ScoreCardKeys {
 public:
  static constexpr int kScoreBoxes = 18;

  // What the window does after a key or a move of the focus.
  struct Outcome {
    char typeIntoBox = 0;    // a key the box with the focus takes as typed (0: none)
    bool close = false;      // close the card, saving it
    bool calculate = false;  // a score box was left: calculate the card
  };

  // The card is shown: hole by hole with the score boxes 0..lastScoreBox, or by totals.
  // The focus goes to the first score box, or to the gross box.
  void start(bool totalEntry, int lastScoreBox, const std::array<std::string, kScoreBoxes>& scores);
  // The card is hidden: keys do nothing until it starts again.
  void stop() { active_ = false; }
  bool active() const { return active_; }

  Outcome press(CardKey key);
  // The focus was moved by other means (a click).
  Outcome moveFocus(CardFocus to);

  const CardFocus& focus() const { return focus_; }
  const std::string& score(int i) const { return scores_[static_cast<std::size_t>(i)]; }
  const std::array<std::string, kScoreBoxes>& scores() const { return scores_; }
  bool holdingOne() const { return holdingOne_; }
  // "Clear card": every score box blank.
  void clearScores();

 private:
  std::vector<CardFocus> tabOrder() const;
  Outcome step(int by);
  Outcome scoreBoxKey(char c);

  bool active_ = false;
  bool totalEntry_ = false;
  int lastScoreBox_ = kScoreBoxes - 1;
  std::array<std::string, kScoreBoxes> scores_{};
  CardFocus focus_;
  bool holdingOne_ = false;
};

}  // namespace kr::main
