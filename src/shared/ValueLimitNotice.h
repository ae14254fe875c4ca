#pragma once
// The notice a number box or cell gives when it took a typed number to the nearest limit of
// its range.
#include <string>
#include <string_view>

namespace kr::shared {

inline constexpr const char* kValueLimitedTitle = "Value limited";

// "the numbers 10 to 200"
std::string numbersRange(long from, long to);
// What was typed, the range, and what the box (`holder` "box" or "cell") now holds.
std::string valueLimitedNotice(std::string_view typed, std::string_view range, std::string_view holder,
                               std::string_view shown);

}  // namespace kr::shared
