/*
 * With "yyyy" in the format, DateCell leaves reading to QDateEdit.
 */
#include "shared/ui/DateBox4DigitYear.h"

namespace kr::shared {

DateBox4DigitYear::DateBox4DigitYear(QWidget* parent)
    : DateEntryBox("MM/dd/yyyy", QDate(1000, 1, 1), QDate(2999, 12, 31), parent) {}

}  // namespace kr::shared
