#pragma once
// A date of a data record as the exporters write it into XML: its "YYYYMMDDHHMMSS" stamp,
// and for 0, a date never set, the suite's "never" stamp.
#include <string>

#include "platform/runtime/BasicDate.h"

namespace kr::exporters {

std::string exportStamp(platform::Date date);

}  // namespace kr::exporters
