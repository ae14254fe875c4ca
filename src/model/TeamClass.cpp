#include "model/TeamClass.h"

namespace kr::model {

TeamClass::TeamClass(DataContext& context) : context_(context) {}

}  // namespace kr::model
