/*
 * Turns a stored hole flag into list text in two steps, such as -9 to BackNine to "9B"; both fall
 * back on Eighteen, so a flag of 0 shows as "18".
 */
#include "model/CourseHoles.h"

namespace kr::model {

std::string courseHolesText(CourseHoles holes) {
  switch (holes) {
    case CourseHoles::FrontNine: return "9F";
    case CourseHoles::BackNine: return "9B";
    case CourseHoles::Eighteen: break;
  }
  return "18";
}

CourseHoles courseHolesOfFlag(int holeNumFlag) {
  if (holeNumFlag == 9) return CourseHoles::FrontNine;
  if (holeNumFlag == -9) return CourseHoles::BackNine;
  return CourseHoles::Eighteen;
}

}  // namespace kr::model
