/*
 * Words the notice text for a number brought to a limit; the phrase numbersRange returns fits the
 * range argument of valueLimitedNotice, which puts it after "is outside".
 */
#include "shared/ValueLimitNotice.h"

namespace kr::shared {

std::string numbersRange(long from, long to) {
  return "the numbers " + std::to_string(from) + " to " + std::to_string(to);
}

std::string valueLimitedNotice(std::string_view typed, std::string_view range, std::string_view holder,
                               std::string_view shown) {
  return "\"" + std::string(typed) + "\" is outside " + std::string(range) + "; the " + std::string(holder) +
         " now holds " + std::string(shown) + ".";
}

}  // namespace kr::shared
