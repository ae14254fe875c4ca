/*
 * Checks a whole number against the box's current limits.
 */
#include "shared/ui/IntegerBox.h"

#include "platform/runtime/Basic.h"

namespace kr::shared {

IntegerBox::IntegerBox(QWidget* parent) : WholeNumberBox(2, 9, 0, 32760, parent) {}

bool IntegerBox::IntValid() {
  if (inRange(minimum(), maximum())) return true;
  // Str puts a blank before a number that is not negative.
  return refuse("Value must be between" + platform::Str(minimum()) + " and" + platform::Str(maximum()),
                "Need a correct value");
}

}  // namespace kr::shared
