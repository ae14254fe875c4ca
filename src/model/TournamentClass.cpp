#include "model/TournamentClass.h"

namespace kr::model {

TournamentClass::TournamentClass(DataContext& context) : context_(context) {}

}  // namespace kr::model
