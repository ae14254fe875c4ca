/*
 * Draws 16 random bytes, stamps the version 4 marks into them and spells them as hex digits; both
 * public functions use the same two helpers and differ only in separator and braces.
 */
#include "shared/Guid.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>

namespace kr::shared {

namespace {

using GuidBytes = std::array<std::uint8_t, 16>;

// A random (version 4) identifier.
GuidBytes newGuidBytes() {
  // Each thread seeds its own engine, so callers need no lock; two 32-bit draws fill the 64-bit
  // seed.
  thread_local std::mt19937_64 engine{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                                      std::random_device{}()};
  GuidBytes bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t word = engine();
    for (std::size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
  }
  // The high half of byte 6 becomes 4 and the top bits of byte 8 become 10: 0xFF turns into 0x4F
  // and 0xBF.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  return bytes;
}

// The five groups of 8, 4, 4, 4 and 12 lower-case digits, joined by the separator.
std::string guidText(const GuidBytes& bytes, const char* separator) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += separator;
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    text += hex;
  }
  return text;
}

}  // namespace

std::string NewGuid() { return "{" + guidText(newGuidBytes(), "-") + "}"; }

std::string NewGuidHex() { return guidText(newGuidBytes(), ""); }

}  // namespace kr::shared
