#pragma once
// A box for a whole number kept within a range: digits only, the typed number rounded and
// brought into the range when the box is left.
#include "shared/ui/NumberEntryBox.h"

#include <cstdint>

namespace kr::shared {

class WholeNumberBox : public NumberEntryBox {
  Q_OBJECT

 protected:
  WholeNumberBox(int maxLength, int selectOnFocus, std::int16_t min, std::int16_t max, QWidget* parent);

  std::int16_t wholeValue();
  void setWholeValue(std::int16_t value);
  void setRange(std::int16_t min, std::int16_t max);
  bool inRange(std::int16_t low, std::int16_t high) const { return value_ >= low && value_ <= high; }
  std::int16_t minimum() const { return min_; }
  std::int16_t maximum() const { return max_; }
  std::int16_t storedValue() const { return value_; }

  KeyOutcome filterKey(QChar key, const QString& text) override;
  void leaveStep() override;

 private:
  std::int16_t value_ = 0;
  std::int16_t min_;
  std::int16_t max_;
};

}  // namespace kr::shared
