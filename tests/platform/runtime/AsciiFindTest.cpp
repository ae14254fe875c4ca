#include "platform/runtime/AsciiFind.h"

#include <gtest/gtest.h>

namespace kr::platform {
namespace {

TEST(FindAsciiNoCase, GivesBytePositionsOfTheTextItself) {
  constexpr std::size_t npos = std::string_view::npos;
  const struct {
    std::string_view text, find;
    std::size_t from, at;
  } cases[] = {
      {"pw=a&PW=b", "PW=", 0, 0},
      {"pw=a&PW=b", "pw=", 1, 5},
      // Characters whose upper case is longer, or that are no UTF-8, come before the key.
      {"Stra\xc3\x9f"
       "e\xd2 PW=x",
       "pw=", 0, 9},
      {"\xc3\xa9", "\xc3\x89", 0, npos},  // only ASCII letters ignore case
      {"abc", "d", 0, npos},
      {"abc", "", 3, 3},
      {"abc", "", 4, npos},
  };
  for (const auto& c : cases) EXPECT_EQ(findAsciiNoCase(c.text, c.find, c.from), c.at) << c.text << " / " << c.find;
}

}  // namespace
}  // namespace kr::platform
