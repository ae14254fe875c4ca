#pragma once
// New identifiers: random 128-bit values in the suite's two text forms.
#include <string>

namespace kr::shared {

std::string NewGuid();     // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", lower case
std::string NewGuidHex();  // the same 32 digits without braces and dashes

}  // namespace kr::shared
