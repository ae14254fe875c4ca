#pragma once
// The comma-separated file reader and writer live in the shared library, where the data
// model's layout files use them too.
#include "shared/CommaFile.h"

namespace kr::reports {
using shared::CommaFileReader;
using shared::CommaFileWriter;
}  // namespace kr::reports
