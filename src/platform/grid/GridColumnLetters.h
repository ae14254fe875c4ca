#pragma once
// Column names as the grid shows them in its header: 1 "A" .. 26 "Z", 27 "AA" .. 702 "ZZ",
// 703 "AAA" and on; "" for 0 and below.
#include <string>

namespace kr::platform {

std::string gridColumnLetters(long col);

}  // namespace kr::platform
