/*
 * Pins down the Basic dialect's number and text functions with tables of inputs and expected
 * results: reading and printing numbers, rounding, case, positions, comparing and character codes.
 * Strings are UTF-8, yet positions count characters from 1 and character codes follow
 * Windows-1252. Out-of-range input gives a clamped, empty or zero result in these cases, not an
 * error.
 */
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

#include <gtest/gtest.h>

namespace kr::platform {
namespace {

TEST(BasicTest, ValReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double expected;
  };
  // Blanks and tabs are skipped even between digits, so "1 2 3" is 123, and reading stops at the
  // first character that does not fit. An exponent without digits is dropped. Hex of up to four
  // digits is a signed 16-bit number: &HFFFF is -1, but &H10000 is 65536.
  const Case cases[] = {
      {"", 0},        {"abc", 0},     {"12abc", 12},      {"  -3.5", -3.5},   {"1 2 3", 123},
      {"\t4\t5", 45}, {"+7", 7},      {"- 8", -8},        {".5", 0.5},        {"1,000", 1},
      {"1E3", 1000},  {"2.5d2", 250}, {"1e", 1},          {"1e-2x", 0.01},    {"&HFF", 255},
      {"&hff", 255},  {"&HFFFF", -1}, {"&H8000", -32768}, {"&H10000", 65536}, {"&HFFFFFFFF", -1},
      {"&O17", 15},   {"&H", 0},      {"&X1", 0},         {"12.5.3", 12.5},   {"3-4", 3},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
}

TEST(BasicTest, WholeNumberConversionRoundsHalvesToEven) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0},
                        {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {32767.4, 32767}};
  for (const Case& c : cases) {
    EXPECT_EQ(CInt(c.value), c.expected) << c.value;
    EXPECT_EQ(CLng(c.value), c.expected) << c.value;
  }
  // Values beyond the 16-bit or 32-bit range stop at its end instead of wrapping round.
  EXPECT_EQ(CInt(40000), 32767);
  EXPECT_EQ(CInt(-40000), -32768);
  EXPECT_EQ(CLng(3e9), 2147483647);
  EXPECT_EQ(CLng(70000.5), 70000);
  // 0.125 scales to 12.5 and goes to the even 12, while 0.375 scales to 37.5 and goes to 38.
  EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(RoundHalfEven(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(RoundHalfEven(-1.25, 1), -1.2);
  // Int goes down to the next lower whole number, Fix cuts towards zero; they differ only for
  // negative fractions.
  EXPECT_DOUBLE_EQ(Int(-2.5), -3);
  EXPECT_DOUBLE_EQ(Fix(-2.5), -2);
}

TEST(BasicTest, SingleArithmeticKeepsItsPrecision) {
  const Single product = CSng(13) * CSng(0.8);
  // A Single prints with 7 significant digits and a Double with 15, so the error of the same
  // product shows only once it is widened.
  EXPECT_EQ(CStr(product), "10.4");
  EXPECT_EQ(CStr(static_cast<double>(product)), "10.4000005722046");
  EXPECT_NE(static_cast<double>(product), 10.4);
}

TEST(BasicTest, CStrAndStrText) {
  struct Case {
    double value;
    const char* cstr;
  };
  // Fifteen digits hide the binary error of 0.1 + 0.2. From 1e15 up, and at 0.00001, the exponent
  // form takes over.
  const Case cases[] = {{0, "0"},
                        {-0.0, "0"},
                        {12, "12"},
                        {-3.25, "-3.25"},
                        {0.1 + 0.2, "0.3"},
                        {1.0 / 3, "0.333333333333333"},
                        {123456789012345, "123456789012345"},
                        {1e15, "1E+15"},
                        {0.0001, "0.0001"},
                        {0.00001, "1E-05"}};
  for (const Case& c : cases) EXPECT_EQ(CStr(c.value), c.cstr) << c.value;
  EXPECT_EQ(CStr(CSng(1.0f / 3)), "0.3333333");
  // Str keeps a place for the sign, so a positive number starts with a blank.
  EXPECT_EQ(Str(5), " 5");
  EXPECT_EQ(Str(-5), "-5");
}

TEST(BasicTest, IsNumericNeedsTheWholeText) {
  // Unlike Val, which takes what it can from the start, blanks are allowed only around the number.
  for (const char* yes : {"5", " 5 ", "-1.5", "+2", ".5", "1e3", "1D-2", "&HFF"}) EXPECT_TRUE(IsNumeric(yes)) << yes;
  for (const char* no : {"", "  ", "5a", "1 2", "-", ".", "1e", "&H", "&HFG", "abc"}) EXPECT_FALSE(IsNumeric(no)) << no;
}

TEST(BasicTextTest, CaseFoldingCoversLatin1) {
  EXPECT_EQ(UCase("abc xyz 123"), "ABC XYZ 123");
  // A blank or a tab starts a new word; a slash or an apostrophe does not.
  EXPECT_EQ(ProperCase("REPORT/VIEW"), "Report/view");
  EXPECT_EQ(ProperCase("spreadsheet  tEXT\tpAGE"), "Spreadsheet  Text\tPage");
  EXPECT_EQ(ProperCase("ÉTÉ o'BRIEN"), "Été O'brien");
  EXPECT_EQ(UCase("äöü é ñ ÿ œ"), "ÄÖÜ É Ñ Ÿ Œ");
  EXPECT_EQ(LCase("ÄÖÜ É Ñ Ÿ Œ"), "äöü é ñ ÿ œ");
  // The signs × and ÷ lie 32 apart among the accented letters, so shifting the whole range by 32
  // would wrongly turn one into the other.
  EXPECT_EQ(UCase("÷ ß µ"), "÷ ß µ");
  EXPECT_EQ(LCase("×"), "×");
}

TEST(BasicTextTest, PositionsCountCharacters) {
  EXPECT_EQ(Len("Zoë"), 3);
  EXPECT_EQ(Left("Zoë Ås", 3), "Zoë");
  EXPECT_EQ(Right("Zoë Ås", 2), "Ås");
  EXPECT_EQ(Mid("Zoë Ås", 3, 3), "ë Å");
  EXPECT_EQ(Mid("abcdef", 3), "cdef");
  EXPECT_EQ(Mid("abc", 5, 2), "");
  // A start of 0 counts as 1 and does not shorten the length.
  EXPECT_EQ(Mid("abc", 0, 2), "ab");
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Left("abc", -1), "");
  EXPECT_EQ(Right("abc", 0), "");
  EXPECT_EQ(InStr(1, "Zoë Ås", "Ås"), 5);
  EXPECT_EQ(InStr(1, "Zoë Ås", "ås"), 0);
  EXPECT_EQ(InStr(1, "Zoë Ås", "ås", true), 5);
  EXPECT_EQ(InStr(3, "abcabc", "a"), 4);
  EXPECT_EQ(InStr(7, "abcabc", "a"), 0);
  // An empty search text is found at the start position, except in an empty text, where the answer
  // is 0.
  EXPECT_EQ(InStr(2, "abc", ""), 2);
  EXPECT_EQ(InStr(1, "", ""), 0);
  EXPECT_EQ(InStrRev("a\\b\\c", "\\"), 4);
  EXPECT_EQ(InStrRev("ABCabc", "b", true), 5);
  EXPECT_EQ(InStrRev("abc", "x"), 0);
}

TEST(BasicTextTest, TrimsOnlySpaces) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim(" a  "), " a");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("    "), "");
}

TEST(BasicTextTest, ComparesWithAndWithoutCase) {
  EXPECT_EQ(StrCompText("Smith", "SMITH"), 0);
  EXPECT_EQ(StrCompText("müller", "MÜLLER"), 0);
  EXPECT_EQ(StrCompText("abc", "ABD"), -1);
  EXPECT_EQ(StrCompText("b", "A"), 1);
  // Trailing blanks count, so the shorter text comes first.
  EXPECT_EQ(StrCompText("ab", "AB "), -1);
  EXPECT_TRUE(EqualsText("KRGOLFER.K9D", "krgolfer.k9d"));
  EXPECT_EQ(StrCompBinary("a", "B"), 1);
  EXPECT_EQ(StrCompBinary("B", "a"), -1);
  EXPECT_EQ(StrCompBinary("é", "z"), 1);
  EXPECT_EQ(StrCompBinary("x", "x"), 0);
}

TEST(BasicTextTest, CharacterCodesAreWindows1252) {
  EXPECT_EQ(Chr(65), "A");
  EXPECT_EQ(Chr(233), "é");
  EXPECT_EQ(Chr(128), "€");
  EXPECT_EQ(Chr(255), "ÿ");
  EXPECT_EQ(Chr(0), std::string(1, '\0'));
  EXPECT_EQ(Asc("A"), 65);
  EXPECT_EQ(Asc("éa"), 233);
  EXPECT_EQ(Asc("€"), 128);
  EXPECT_EQ(Asc("ÿ"), 255);
  // A character outside the code page gives the code of a question mark.
  EXPECT_EQ(Asc("中"), '?');
  EXPECT_EQ(Asc(""), 0);
  EXPECT_EQ(Space(3), "   ");
  EXPECT_EQ(Space(-1), "");
  EXPECT_EQ(String(4, '-'), "----");
}

}  // namespace
}  // namespace kr::platform
