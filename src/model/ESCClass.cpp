#include "model/ESCClass.h"

namespace kr::model {

ESCClass::ESCClass(DataContext& context) : context_(context) {}

}  // namespace kr::model
