#include "model/CourseClass.h"

namespace kr::model {

CourseClass::CourseClass(DataContext& context) : context_(context) {}

}  // namespace kr::model
