/*
 * Holds 0 to 199, yet passes only 55 to 199 as a valid slope, ends included.
 */
#include "shared/ui/SlopeBox.h"

namespace kr::shared {

SlopeBox::SlopeBox(QWidget* parent) : WholeNumberBox(4, 4, 0, 199, parent) {}

bool SlopeBox::SlopeValid() {
  if (inRange(55, 199)) return true;
  return refuse("Slope must be between 55 and 199\nIf your course is not sloped type in 113.", "Need a correct slope");
}

}  // namespace kr::shared
