/*
 * Tests the trimmed text; scheme serves both as the sign that a prefix matched, in any case, and
 * as that prefix's length.
 */
#include "shared/WebAddress.h"

#include <algorithm>

#include "platform/runtime/BasicText.h"

namespace kr::shared {

std::optional<std::string> webAddress(std::string_view configured) {
  const std::string address = platform::Trim(configured);
  long scheme = 0;
  for (std::string_view prefix : {"http://", "https://"})
    if (platform::EqualsText(platform::Left(address, static_cast<long>(prefix.size())), prefix))
      scheme = static_cast<long>(prefix.size());
  const bool plain = std::none_of(address.begin(), address.end(),
                                  [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
  // A bare https scheme has length 8, equal to scheme, and is refused for having nothing behind
  // it.
  if (scheme == 0 || !plain || platform::Len(address) == scheme) return std::nullopt;
  return address;
}

}  // namespace kr::shared
