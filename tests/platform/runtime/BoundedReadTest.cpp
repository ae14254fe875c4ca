/*
 * Checks that readFileUpTo returns the whole file or no bytes at all, and that tooLarge tells a
 * file over the limit from one that is missing.
 */
#include "platform/runtime/BoundedRead.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::platform {
namespace {

TEST(BoundedRead, ReadsAFileUpToTheLimitAndRefusesALongerOne) {
  kr::testing::TempFolder folder;
  using namespace std::string_literals;
  // The s suffix keeps the zero byte, and the blank after \0 stops the 5 from joining the octal
  // escape. The length is exactly 10, so limits 10 and 9 test both sides.
  const std::string ten = "0123\0 5678"s;  // bytes, a zero among them
  folder.write("ten.bin", ten);
  folder.write("empty.bin", "");
  struct Case {
    const char* file;
    std::uintmax_t limit;
    std::optional<std::string> bytes;
    bool tooLarge;
  } cases[] = {
      {"ten.bin", 10, ten, false},
      {"ten.bin", 9, std::nullopt, true},
      {"empty.bin", 0, std::string(), false},
      {"missing.bin", 10, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const BoundedRead read = readFileUpTo(folder / c.file, c.limit);
    EXPECT_EQ(read.bytes, c.bytes) << c.file << " " << c.limit;
    EXPECT_EQ(read.tooLarge, c.tooLarge) << c.file << " " << c.limit;
  }
}

}  // namespace
}  // namespace kr::platform
