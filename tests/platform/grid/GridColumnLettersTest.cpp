/*
 * Checks the turning of column numbers into spreadsheet letters, which have no zero digit: 0 gives
 * an empty text, 26 is Z and 27 starts at AA.
 */
#include "platform/grid/GridColumnLetters.h"

#include <gtest/gtest.h>

namespace kr::platform {

TEST(GridColumnLetters, NamesColumnsAsTheHeaderShowsThem) {
  const std::pair<long, const char*> cases[] = {{0, ""},    {1, "A"},   {5, "E"},    {26, "Z"},    {27, "AA"},
                                                {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {18278, "ZZZ"}};
  for (const auto& [col, letters] : cases) EXPECT_EQ(gridColumnLetters(col), letters) << col;
}

}  // namespace kr::platform
