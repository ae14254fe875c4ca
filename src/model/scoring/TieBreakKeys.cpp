#include "model/scoring/TieBreakKeys.h"

#include "platform/runtime/Basic.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <numeric>

namespace kr::model::scoring {

namespace {

constexpr std::array<int, 18> kForward{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr std::array<int, 18> kBackward{18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

std::int64_t holeSum(const HoleArray& holes, int first, int last) {
  return std::accumulate(holes.begin() + (first - 1), holes.begin() + last, std::int64_t{0});
}

// A handicap that is no number (as a damaged record may hold) takes nothing off the gross;
// one beyond all sense gives a key at the end of the range.
std::int64_t lessShare(std::int64_t gross, double handicap, double share) {
  const double net = platform::RoundHalfEven(static_cast<double>(gross) - (handicap * share + 0.0001));
  if (std::isnan(net)) return gross;
  constexpr double kLimit = 1e18;
  return static_cast<std::int64_t>(std::clamp(net, -kLimit, kLimit));
}

}  // namespace

namespace {

// A key being written: parts go straight into a fixed buffer (wide enough for 19 parts of
// the longest number), and the text is made once at the end.
constexpr char kTwoDigits[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

class KeyText {
 public:
  void part(std::int64_t value, int width) {
    if (length_ > 0) buffer_[length_++] = ',';
    if (value >= 0 && value < 100 && width >= 2) {  // the common case
      if (width == 3) buffer_[length_++] = '0';
      for (int k = 3; k < width; ++k) buffer_[length_++] = '0';
      std::memcpy(buffer_.data() + length_, kTwoDigits + 2 * value, 2);
      length_ += 2;
      return;
    }
    char digits[24];
    int count = 0;
    // The magnitude's digits, least significant first (safe for the most negative value).
    for (std::uint64_t m = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
         count == 0 || m > 0; m /= 10)
      digits[count++] = static_cast<char>('0' + m % 10);
    if (value < 0) {
      // More digits sort first among negatives ("/" < "0" < ... < "8"), then the complemented
      // digits put the larger magnitude first.
      buffer_[length_++] = '-';
      buffer_[length_++] = static_cast<char>('9' - count);
      while (count > 0) buffer_[length_++] = static_cast<char>('9' - (digits[--count] - '0'));
      return;
    }
    if (count > width) {
      buffer_[length_++] = static_cast<char>('9' + count - width);  // ":" one digit wider, ";" two, ...
    } else {
      for (int k = count; k < width; ++k) buffer_[length_++] = '0';
    }
    while (count > 0) buffer_[length_++] = digits[--count];
  }
  std::string text() const { return std::string(buffer_.data(), length_); }

 private:
  std::array<char, 19 * 24> buffer_;
  std::size_t length_ = 0;
};

}  // namespace

void appendKeyPart(std::string& key, std::int64_t value, int width) {
  KeyText part;
  part.part(value, width);
  if (!key.empty()) key += ',';
  key += part.text();
}

std::string lastHolesKey(std::int64_t total, std::int64_t backNine, const HoleArray& holes, int roundType) {
  KeyText key;
  key.part(total, 3);
  if (roundType == 9) {
    key.part(holeSum(holes, 4, 9), 3);
    key.part(holeSum(holes, 7, 9), 2);
    key.part(holes[8], 2);
  } else {
    key.part(backNine, 3);
    key.part(holeSum(holes, 13, 18), 3);
    key.part(holeSum(holes, 16, 18), 2);
    key.part(holes[17], 2);
  }
  return key.text();
}

std::string netLastHolesKey(std::int64_t netTotal, std::int64_t grossBackNine, const HoleArray& grossHoles,
                            double handicap, int roundType) {
  KeyText key;
  key.part(netTotal, 3);
  if (roundType == 9) {
    key.part(lessShare(holeSum(grossHoles, 4, 9), handicap, 0.66666), 3);
    key.part(lessShare(holeSum(grossHoles, 7, 9), handicap, 0.33333), 2);
    key.part(lessShare(grossHoles[8], handicap, 0.11111), 2);
  } else {
    key.part(lessShare(grossBackNine, handicap, 0.5), 3);
    key.part(lessShare(holeSum(grossHoles, 13, 18), handicap, 0.33333), 3);
    key.part(lessShare(holeSum(grossHoles, 16, 18), handicap, 0.16666), 2);
    key.part(lessShare(grossHoles[17], handicap, 0.05555), 2);
  }
  return key.text();
}

std::string holeSequenceKey(std::int64_t total, const HoleArray& holes, std::span<const int> holeOrder) {
  KeyText key;
  key.part(total, 3);
  for (int hole : holeOrder) key.part(hole >= 1 && hole <= 18 ? holes[hole - 1] : 0, 2);
  return key.text();
}

std::span<const int> holesForward(int count) {
  return std::span<const int>(kForward).first(static_cast<std::size_t>(std::clamp(count, 0, 18)));
}

std::span<const int> holesBackward(int count) {
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, 18));
  return std::span<const int>(kBackward).subspan(18 - n);
}

}  // namespace kr::model::scoring
