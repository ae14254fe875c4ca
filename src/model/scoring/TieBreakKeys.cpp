#include "model/scoring/TieBreakKeys.h"

#include "platform/runtime/Basic.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace kr::model::scoring {

namespace {

constexpr std::array<int, 18> kForward{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr std::array<int, 18> kBackward{18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

std::int64_t holeSum(const HoleArray& holes, int first, int last) {
  return std::accumulate(holes.begin() + (first - 1), holes.begin() + last, std::int64_t{0});
}

std::int64_t lessShare(std::int64_t gross, double handicap, double share) {
  return static_cast<std::int64_t>(
      platform::RoundHalfEven(static_cast<double>(gross) - (handicap * share + 0.0001)));
}

}  // namespace

void appendKeyPart(std::string& key, std::int64_t value, int width) {
  if (!key.empty()) key += ',';
  if (value >= 0 && value < 100 && width >= 2) {  // the common case, written directly
    key.append(static_cast<std::size_t>(width - 2), '0');
    key += static_cast<char>('0' + value / 10);
    key += static_cast<char>('0' + value % 10);
    return;
  }
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  if (negative) {
    // More digits sort first among negatives ("/" < "0" < ... < "8"), then the complemented
    // digits put the larger magnitude first.
    for (char& c : digits) c = static_cast<char>('9' - (c - '0'));
    key += '-';
    key += static_cast<char>('9' - static_cast<int>(digits.size()));
    key += digits;
    return;
  }
  const int extra = static_cast<int>(digits.size()) - width;
  if (extra > 0) {
    key += static_cast<char>('9' + extra);  // ":" one digit wider, ";" two, ...
  } else {
    key.append(static_cast<std::size_t>(-extra), '0');
  }
  key += digits;
}

std::string lastHolesKey(std::int64_t total, std::int64_t backNine, const HoleArray& holes,
                         int roundType) {
  std::string key;
  appendKeyPart(key, total, 3);
  if (roundType == 9) {
    appendKeyPart(key, holeSum(holes, 4, 9), 3);
    appendKeyPart(key, holeSum(holes, 7, 9), 2);
    appendKeyPart(key, holes[8], 2);
  } else {
    appendKeyPart(key, backNine, 3);
    appendKeyPart(key, holeSum(holes, 13, 18), 3);
    appendKeyPart(key, holeSum(holes, 16, 18), 2);
    appendKeyPart(key, holes[17], 2);
  }
  return key;
}

std::string netLastHolesKey(std::int64_t netTotal, std::int64_t grossBackNine,
                            const HoleArray& grossHoles, double handicap, int roundType) {
  std::string key;
  appendKeyPart(key, netTotal, 3);
  if (roundType == 9) {
    appendKeyPart(key, lessShare(holeSum(grossHoles, 4, 9), handicap, 0.66666), 3);
    appendKeyPart(key, lessShare(holeSum(grossHoles, 7, 9), handicap, 0.33333), 2);
    appendKeyPart(key, lessShare(grossHoles[8], handicap, 0.11111), 2);
  } else {
    appendKeyPart(key, lessShare(grossBackNine, handicap, 0.5), 3);
    appendKeyPart(key, lessShare(holeSum(grossHoles, 13, 18), handicap, 0.33333), 3);
    appendKeyPart(key, lessShare(holeSum(grossHoles, 16, 18), handicap, 0.16666), 2);
    appendKeyPart(key, lessShare(grossHoles[17], handicap, 0.05555), 2);
  }
  return key;
}

std::string holeSequenceKey(std::int64_t total, const HoleArray& holes, std::span<const int> holeOrder) {
  std::string key;
  key.reserve(4 + 3 * holeOrder.size());
  appendKeyPart(key, total, 3);
  for (int hole : holeOrder) appendKeyPart(key, hole >= 1 && hole <= 18 ? holes[hole - 1] : 0, 2);
  return key;
}

std::span<const int> holesForward(int count) {
  return std::span<const int>(kForward).first(static_cast<std::size_t>(std::clamp(count, 0, 18)));
}

std::span<const int> holesBackward(int count) {
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, 18));
  return std::span<const int>(kBackward).subspan(18 - n);
}

}  // namespace kr::model::scoring
