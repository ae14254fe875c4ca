/*
 * Sets up the shared handicap entry with five characters and one decimal.
 */
#include "shared/ui/IndexBox.h"

namespace kr::shared {

IndexBox::IndexBox(QWidget* parent) : HandicapEntryBox(5, "#0.0;+0.0", parent) {}

}  // namespace kr::shared
