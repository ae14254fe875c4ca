/*
 * Checks small helpers that do not depend on one another: new identifiers, filters for typed keys,
 * and routines for flags, swapping, sorting and random numbers. A key filter takes the key code by
 * reference and returns the code to use, where 0 means that the key is refused.
 */
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "shared/Guid.h"
#include "shared/KeyFilters.h"
#include "shared/Values.h"

namespace kr::shared {
namespace {

TEST(Guid, FormsAreLowerCaseAndUnique) {
  const std::regex braced("\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}");
  const std::regex hex("[0-9a-f]{32}");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string guid = NewGuid();
    const std::string plain = NewGuidHex();
    EXPECT_TRUE(std::regex_match(guid, braced)) << guid;
    EXPECT_TRUE(std::regex_match(plain, hex)) << plain;
    seen.insert(guid);
    seen.insert(plain);
  }
  // The set drops duplicates, so 400 entries from 200 rounds of two mean that none came twice.
  EXPECT_EQ(seen.size(), 400u);
}

// One key press with the filter's option bits and the code expected back, 0 for a refused key.
struct KeyCase {
  char key;
  int flags;
  int expected;
};

TEST(KeyFilters, Letters) {
  // Bit 1 lets the space through, bit 2 makes capitals and bit 4 refuses digits. Code 8, the
  // backspace, passes so that typing can be corrected.
  const KeyCase cases[] = {{'A', 0, 'A'}, {'a', 0, 'a'}, {'a', 2, 'A'}, {'5', 0, '5'}, {'5', 4, 0},
                           {' ', 0, 0},   {' ', 1, ' '}, {'-', 7, 0},   {8, 0, 8}};
  for (const KeyCase& c : cases) {
    int key = c.key;
    EXPECT_EQ(KeyFilterLetters(key, c.flags), c.expected) << c.key << " flags " << c.flags;
    EXPECT_EQ(key, c.expected);
  }
}

TEST(KeyFilters, Number) {
  // Bit 1 allows the point, 2 the minus and 4 the plus; bit 8 lets n, J and l through as capitals
  // but still refuses x.
  const KeyCase cases[] = {{'7', 0, '7'}, {'.', 0, 0}, {'.', 1, '.'}, {'-', 1, 0},   {'-', 2, '-'},
                           {'+', 4, '+'}, {'+', 2, 0}, {'n', 8, 'N'}, {'J', 8, 'J'}, {'l', 8, 'L'},
                           {'n', 0, 0},   {'x', 8, 0}, {8, 0, 8}};
  for (const KeyCase& c : cases) {
    int key = c.key;
    EXPECT_EQ(KeyFilterNumber(key, c.flags), c.expected) << c.key << " flags " << c.flags;
  }
}

TEST(KeyFilters, NameAndAddress) {
  for (char c : std::string("aZ09 ()-_")) {
    int key = c;
    EXPECT_EQ(KeyFilterName(key), c) << c;
  }
  for (char c : std::string("#+,.:;@'/")) {
    int key = c;
    EXPECT_EQ(KeyFilterName(key), 0) << c;
  }
  for (char c : std::string("aZ09 #()+,-.:;@_")) {
    int key = c;
    EXPECT_EQ(KeyFilterAddress(key), c) << c;
  }
  for (char c : std::string("'/\"&!*")) {
    int key = c;
    EXPECT_EQ(KeyFilterAddress(key), 0) << c;
  }
  int backspace = kKeyBackspace;
  EXPECT_EQ(KeyFilterAddress(backspace), kKeyBackspace);
}

TEST(Values, FlagIsSet) {
  EXPECT_EQ(FlagIsSet(6, 2), 1);
  EXPECT_EQ(FlagIsSet(6, 1), 0);
  // A flag of 0 asks whether the value has any bit set: 5 gives 1 and 0 gives 0.
  EXPECT_EQ(FlagIsSet(5, 0), 1);
  EXPECT_EQ(FlagIsSet(0, 0), 0);
  // The answer is 1 and not the masked value, which would be -3 here.
  EXPECT_EQ(FlagIsSet(-3, -1), 1);
}

TEST(Values, SwapValues) {
  std::string a = "x", b = "y";
  SwapValues(a, b);
  EXPECT_EQ(a, "y");
  EXPECT_EQ(b, "x");
}

TEST(Values, SortWithIndexCarriesTheIndex) {
  std::vector<platform::Single> keys{3.5f, 1.0f, 2.0f, 1.0f, 9.0f};
  std::vector<std::int16_t> index(5, 0);
  // Mode 4 numbers the index from 1 before it sorts upwards, so the zeros passed in do not matter.
  SortWithIndex(keys, index, 5, 4);
  EXPECT_EQ(keys, (std::vector<platform::Single>{1.0f, 1.0f, 2.0f, 3.5f, 9.0f}));
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const platform::Single original[] = {3.5f, 1.0f, 2.0f, 1.0f, 9.0f};
    // The two equal keys may come out in either order, so each index is checked through the key it
    // points to; it counts from 1, hence the - 1.
    EXPECT_EQ(original[index[i] - 1], keys[i]);
  }

  std::vector<platform::Single> down{1, 5, 3};
  std::vector<std::int32_t> records{10, 50, 30};
  // Mode 1 sorts downwards and keeps the caller's own record numbers: 50 belongs to key 5 and so
  // comes first.
  SortWithIndex(down, records, 3, 1);
  EXPECT_EQ(records, (std::vector<std::int32_t>{50, 30, 10}));

  std::vector<platform::Single> one{4};
  std::vector<std::int16_t> oneIndex{0};
  SortWithIndex(one, oneIndex, 1, 4);
  EXPECT_EQ(oneIndex[0], 1);

  std::vector<platform::Single> shortKeys{2, 1};
  std::vector<std::int16_t> shortIndex{1, 2};
  SortWithIndex(shortKeys, shortIndex, 10, 0);  // the count is cut to the arrays
  EXPECT_EQ(shortIndex, (std::vector<std::int16_t>{2, 1}));
}

TEST(Values, RandomLongCoversBothSigns) {
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    const std::int32_t value = RandomLong();
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

}  // namespace
}  // namespace kr::shared
