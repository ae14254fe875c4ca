/*
 * Turns keys into changes of the score texts, focus moves and requests to the window. press sorts
 * out the keys that act on the whole card and passes the rest to scoreBoxKey or back to the window
 * as typed input. Focus changes after start go through moveFocus, which is where leaving a score
 * box asks for a calculation. start must come first, since press ignores keys while the card is
 * inactive.
 */
#include "main/card/ScoreCardKeys.h"

#include <algorithm>

namespace kr::main {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void ScoreCardKeys::start(bool totalEntry, int lastScoreBox, const std::array<std::string, kScoreBoxes>& scores) {
  active_ = true;
  totalEntry_ = totalEntry;
  lastScoreBox_ = std::clamp(lastScoreBox, 0, kScoreBoxes - 1);
  scores_ = scores;
  holdingOne_ = false;
  focus_ = totalEntry ? CardFocus{CardBox::GrossScore} : CardFocus{CardBox::Score, 0};
}

void ScoreCardKeys::clearScores() {
  for (std::string& score : scores_) score.clear();
  holdingOne_ = false;
}

std::vector<CardFocus> ScoreCardKeys::tabOrder() const {
  std::vector<CardFocus> order;
  if (totalEntry_) {
    order = {{CardBox::GrossScore}, {CardBox::AdjustedScore}};
  } else {
    for (int i = 0; i <= lastScoreBox_; ++i) order.push_back({CardBox::Score, i});
  }
  for (CardBox box : {CardBox::Putts, CardBox::Fairways, CardBox::Greens, CardBox::Earnings, CardBox::OKButton})
    order.push_back({box});
  if (!totalEntry_) order.push_back({CardBox::ClearCard});
  order.push_back({CardBox::Help});
  return order;
}

ScoreCardKeys::Outcome ScoreCardKeys::moveFocus(CardFocus to) {
  Outcome outcome;
  // Leaving the box ends the wait for a second digit, so a lone "1" stands as the score 1.
  if (focus_.box == CardBox::Score && focus_ != to) {
    holdingOne_ = false;
    outcome.calculate = true;
  }
  focus_ = to;
  return outcome;
}

// Tab (+1) or Shift+Tab (-1) along the tab order, round at its ends.
ScoreCardKeys::Outcome ScoreCardKeys::step(int by) {
  const std::vector<CardFocus> order = tabOrder();
  const auto at = std::ranges::find(order, focus_);
  // A focus that is not in the order counts as its first place. Adding count keeps the dividend
  // from going negative: with 25 places, Shift+Tab from place 0 gives (0 - 1 + 25) % 25 = 24, the
  // Help button.
  const long here = at == order.end() ? 0 : at - order.begin();
  const long count = static_cast<long>(order.size());
  return moveFocus(order[static_cast<std::size_t>((here + by + count) % count)]);
}

ScoreCardKeys::Outcome ScoreCardKeys::press(CardKey key) {
  if (!active_) return {};
  switch (key.kind) {
    case CardKey::Kind::Escape: return {.close = true};
    case CardKey::Kind::Enter:
    case CardKey::Kind::Tab: return step(1);
    case CardKey::Kind::BackTab: return step(-1);
    case CardKey::Kind::Character: break;
  }
  char c = key.character;
  if (c == '+' || c == '=' || c == '-') return {.close = true};
  // Tested before "." and "/" get their meaning as moves, so that a decimal point can be typed
  // into the earnings. The closing keys above still win here.
  if (focus_.box == CardBox::Earnings) return {.typeIntoBox = c};
  if (c == '.') return step(-1);
  if (c == '/') return step(1);
  if (c == 'f') c = 'F';
  if (!isDigit(c) && c != '\b' && c != 'F') return {};
  if (focus_.box == CardBox::Score) return scoreBoxKey(c);
  // The other boxes take numbers only.
  const bool numberBox =
      focus_.box != CardBox::OKButton && focus_.box != CardBox::ClearCard && focus_.box != CardBox::Help;
  return numberBox && c != 'F' ? Outcome{.typeIntoBox = c} : Outcome{};
}

ScoreCardKeys::Outcome ScoreCardKeys::scoreBoxKey(char c) {
  std::string& text = scores_[static_cast<std::size_t>(focus_.index)];
  if (c == '\b') {
    text.clear();
    holdingOne_ = false;
    return {};
  }
  if (c == 'F') {
    text = "F";
    holdingOne_ = false;
    return {};
  }
  // This must precede the test for "1" below, so that "1" typed twice gives 11. "1" then "4" gives
  // 14 and moves on; the move also clears the held state.
  if (holdingOne_) {
    text = std::string("1") + c;
    return step(1);
  }
  text = std::string(1, c);
  if (c == '1') {
    holdingOne_ = true;
    return {};
  }
  return step(1);
}

}  // namespace kr::main
