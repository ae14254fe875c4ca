/*
 * Reads, limits and shows a rating. showValue is the one place that writes both the text and
 * value_, and it takes the value from the formatted text. leaveStep sends the typed number through
 * it when the box is left and before RatingValue returns, while RatingValid compares the value
 * already stored with the usual range for the number of holes.
 */
#include "shared/ui/RatingBox.h"

#include "platform/runtime/Format.h"
#include "platform/ui/QtText.h"
#include "shared/ui/KeyRules.h"

#include <algorithm>

namespace kr::shared {

namespace {
constexpr platform::Single kMaxRating = 99.9f;
constexpr int kTextLength = 5;
}  // namespace

RatingBox::RatingBox(QWidget* parent) : NumberEntryBox(kTextLength, kTextLength, parent) { showValue(0); }

platform::Single RatingBox::RatingValue() {
  leaveStep();
  return value_;
}

void RatingBox::SetRatingValue(platform::Single value) { showValue(std::clamp(value, 0.0f, kMaxRating)); }

// With two decimals the box takes one character more, so that a third typed decimal is
// rounded by the format ("72.345" shows "72.35") rather than cut off.
void RatingBox::SetDecimalPlaces(int places) {
  if (places != 1 && places != 2) return;
  format_ = places == 1 ? "0.0" : "0.00";
  // One decimal place gives 5 characters, two give 6.
  setMaxLength(kTextLength + places - 1);
}

void RatingBox::showValue(platform::Single value) {
  const std::string shown = platform::Format(value, format_);
  setText(platform::qs(shown));
  value_ = platform::CSng(platform::Val(shown));
}

NumberEntryBox::KeyOutcome RatingBox::filterKey(QChar key, const QString& text) {
  // No minus sign passes, so a rating below 0 cannot be typed.
  if (keys::isBasic(key) || keys::isFirstDecimalPoint(key, text)) return pass(key);
  return drop();
}

void RatingBox::leaveStep() {
  const QString typedText = text();
  const platform::Single typed = platform::CSng(typedNumber(typedText));
  showValue(std::clamp(typed, 0.0f, kMaxRating));
  // Only the upper limit is reported: 120 typed is shown as 99.9 with a notice.
  if (typed > kMaxRating) tellLimited(typedText, text(), "the ratings 0 to 99.9");
}

bool RatingBox::RatingValid(int rangetype, int sex) {
  std::string message;
  // The bounds themselves are accepted, so 45 passes for both 18 and 9 holes. Any other rangetype
  // passes unchecked.
  if (rangetype == 18 && (value_ < 45 || value_ > 90))
    message = "18 hole Rating is usually between 45 and 90";
  else if (rangetype == 9 && (value_ < 25 || value_ > 45))
    message = "9 hole Rating is usually between 25 and 45";
  else
    return true;
  message += "\n";
  // Any other value of sex adds neither hint.
  if (sex == 0) message += "If men do not have a rating for this tee, enter the ladies' rating.\n\n";
  if (sex == 1) message += "If ladies do not have a rating for this tee, enter the men's rating.\n\n";
  message += "If your course is not rated enter par.";
  return refuse(message, "Need a correct rating");
}

}  // namespace kr::shared
