#include "platform/runtime/Cp1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>

namespace kr::platform {
namespace {

TEST(Cp1252Test, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252Test, MapsTheCodePage) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const Case cases[] = {{'A', "A"},       {0x80, "\u20AC"}, {0x81, "\u0081"}, {0x8A, "\u0160"}, {0x8D, "\u008D"},
                        {0x8F, "\u008F"}, {0x90, "\u0090"}, {0x92, "\u2019"}, {0x96, "\u2013"}, {0x9D, "\u009D"},
                        {0x9F, "\u0178"}, {0xA0, "\u00A0"}, {0xE9, "\u00E9"}, {0xFF, "\u00FF"}};
  for (const Case& c : cases) {
    const std::string ansi(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp1252ToUtf8(ansi), c.utf8) << int(c.byte);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), ansi) << int(c.byte);
  }
}

// The system's converter's reading of one byte; none for a byte it leaves unassigned.
std::optional<std::string> systemCp1252ToUtf8(unsigned char byte) {
  const iconv_t cd = iconv_open("UTF-8", "CP1252");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = 1;
  std::size_t outLeft = sizeof(out);
  const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) return std::nullopt;
  return std::string(out, outPtr);
}

// Every byte against an independent table: the system's converter. The five bytes it leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the C1 control of the same number.
TEST(Cp1252Test, EveryByteMatchesTheSystemConverter) {
  ASSERT_TRUE(systemCp1252ToUtf8('A').has_value()) << "iconv has no CP1252";
  int unassigned = 0;
  for (int b = 0; b < 256; ++b) {
    const std::string ansi(1, static_cast<char>(b));
    const std::optional<std::string> expected = systemCp1252ToUtf8(static_cast<unsigned char>(b));
    if (expected) {
      EXPECT_EQ(Cp1252ToUtf8(ansi), *expected) << "byte " << b;
      EXPECT_EQ(Utf8ToCp1252(*expected), ansi) << "byte " << b;
    } else {
      ++unassigned;
      std::string control;
      control += static_cast<char>(0xC2);
      control += static_cast<char>(b);
      EXPECT_EQ(Cp1252ToUtf8(ansi), control) << "byte " << b;
    }
  }
  EXPECT_EQ(unassigned, 5);
}

TEST(Cp1252Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("\u0080"), "?");      // a C1 control the code page assigns to the euro sign
  EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");        // cut-off sequence
  EXPECT_EQ(Utf8ToCp1252("x\xFFy"), "x?y");    // malformed byte
  EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");   // overlong form
  EXPECT_EQ(Utf8ToCp1252("\U0001F600"), "?");  // one character, one byte
  EXPECT_EQ(Cp1252ToUtf8(""), "");
}

}  // namespace
}  // namespace kr::platform
