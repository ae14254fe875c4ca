#pragma once
// A whole number between IntMin and IntMax (0 and 32760 to begin with).
#include "shared/ui/WholeNumberBox.h"

namespace kr::shared {

class IntegerBox : public WholeNumberBox {
  Q_OBJECT

 public:
  explicit IntegerBox(QWidget* parent = nullptr);

  std::int16_t IntValue() { return wholeValue(); }
  void SetIntValue(std::int16_t value) { setWholeValue(value); }
  void SetIntNumDigits(int digits) { setMaxLength(digits); }
  void SetIntMax(std::int16_t max) { setRange(minimum(), max); }
  void SetIntMin(std::int16_t min) { setRange(min, maximum()); }
  bool IntValid();
};

}  // namespace kr::shared
