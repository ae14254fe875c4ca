#pragma once
// A date with a two-digit year, 01/01/1980 to 12/31/2079.
#include "shared/ui/DateEntryBox.h"

namespace kr::shared {

class DateBox : public DateEntryBox {
  Q_OBJECT

 public:
  explicit DateBox(QWidget* parent = nullptr);
};

}  // namespace kr::shared
