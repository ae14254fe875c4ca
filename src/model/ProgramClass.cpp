#include "model/ProgramClass.h"

namespace kr::model {

ProgramClass::ProgramClass(DataContext& context) : context_(context) {}

}  // namespace kr::model
