/*
 * Sets a range of exactly one hundred years, so each two-digit year has one meaning.
 */
#include "shared/ui/DateBox.h"

namespace kr::shared {

DateBox::DateBox(QWidget* parent) : DateEntryBox("MM/dd/yy", QDate(1980, 1, 1), QDate(2079, 12, 31), parent) {}

}  // namespace kr::shared
