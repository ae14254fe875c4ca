#pragma once
// A date with a four-digit year, 01/01/1000 to 12/31/2999.
#include "shared/ui/DateEntryBox.h"

namespace kr::shared {

class DateBox4DigitYear : public DateEntryBox {
  Q_OBJECT

 public:
  explicit DateBox4DigitYear(QWidget* parent = nullptr);
};

}  // namespace kr::shared
