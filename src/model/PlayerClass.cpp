#include "model/PlayerClass.h"

namespace kr::model {

PlayerClass::PlayerClass(DataContext& context) : context_(context) {}

}  // namespace kr::model
