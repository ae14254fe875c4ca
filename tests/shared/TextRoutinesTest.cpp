/*
 * Checks the text helpers for replacing, padding, encoding and number formats, mostly with tables
 * of input and expected result. Several of them change their argument in place as well as
 * returning a result, so those tests check both.
 */
#include "shared/TextRoutines.h"

#include <gtest/gtest.h>

#include "platform/runtime/BasicText.h"

namespace kr::shared {
namespace {

// One call of ReplaceText; mode 0 respects case, 2 ignores it, and 1 turns digits into # without
// using find.
struct ReplaceCase {
  const char* text;
  const char* find;
  const char* replacement;
  int mode;
  const char* expected;
};

TEST(TextRoutines, ReplaceText) {
  const ReplaceCase cases[] = {
      {"banana", "a", "aa", 0, "baanaanaa"},  // the inserted text is never searched again
      {"Banana", "b", "X", 0, "Banana"},      // case-sensitive
      {"Banana", "b", "X", 2, "Xanana"},      // any case
      {"BaNaNa", "na", "-", 2, "Ba--"},
      {"12/31/2026", "", "", 1, "##/##/####"},  // digits to "#"
      {"abc", "", "x", 0, "abc"},               // empty find
      {"a,b,,c", ",", "", 0, "abc"},
      {"été été", "é", "e", 0, "ete ete"},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReplaceText(c.text, c.find, c.replacement, c.mode), c.expected);
  }
}

TEST(TextRoutines, ReplaceTemplateTagFillsTheFirstTagOnly) {
  std::string page = "<p>[NAME]</p><p>[name]</p>";
  std::string value = "Ann <b>\r\nSmith";
  // The tag is found in any case. The last argument makes the value fit for HTML, in the value
  // itself too: < becomes &lt; and the line break <br>.
  EXPECT_TRUE(ReplaceTemplateTag(value, "[Name]", page, true));
  EXPECT_EQ(value, "Ann &lt;b&gt;<br>Smith");
  EXPECT_EQ(page, "<p>Ann &lt;b&gt;<br>Smith</p><p>[name]</p>");

  std::string blank = "   ";
  // A blank value leaves the tag where it is and returns false.
  EXPECT_FALSE(ReplaceTemplateTag(blank, "[name]", page, false));
  EXPECT_EQ(page, "<p>Ann &lt;b&gt;<br>Smith</p><p>[name]</p>");

  // Character 255 alone is the way to ask for an empty replacement, since a blank value does
  // nothing.
  std::string removeTag = platform::Chr(255);
  EXPECT_TRUE(ReplaceTemplateTag(removeTag, "[NAME]", page, false));
  EXPECT_EQ(page, "<p>Ann &lt;b&gt;<br>Smith</p><p></p>");
}

TEST(TextRoutines, PaddingAndCentring) {
  EXPECT_EQ(PadWithZeros("42", 5), "00042");
  // A text that is too long loses its front, so the last four digits stay.
  EXPECT_EQ(PadWithZeros("1234567", 4), "4567");
  EXPECT_EQ(PadWithZeros("", 3), "000");

  EXPECT_EQ(CenterText(10, "AB"), "    AB    ");
  EXPECT_EQ(CenterText(9, "ABC"), "   ABC   ");
  EXPECT_EQ(CenterText(4, "ABCDEFGH"), "    ");  // the start would be before the first column
  EXPECT_EQ(CenterText(6, "ABCDE"), " ABCDE");
  // Only the part before the zero byte counts for centring: AB gets two blanks in front, and the
  // rest is still copied until the width of 7 is full.
  EXPECT_EQ(CenterText(7, std::string("AB\0xyz", 6)), std::string("  AB\0xy", 7));
  EXPECT_EQ(CenterText(0, "A"), "");
}

TEST(TextRoutines, UrlEncode) {
  EXPECT_EQ(UrlEncode("Tee Times"), "Tee%20Times");
  EXPECT_EQ(UrlEncode("\n"), "%0A");
  EXPECT_EQ(UrlEncode("a&b=c/1"), "a%26b%3Dc%2F1");
  EXPECT_EQ(UrlEncode("é"), "%E9");  // the Windows-1252 code
}

TEST(TextRoutines, EmailAddressValidTrimsInPlace) {
  struct Case {
    const char* text;
    bool valid;
    const char* trimmed;
  } const cases[] = {
      {"  ann@club.org ", true, "ann@club.org"}, {"", true, ""}, {"   ", true, ""}, {"ann@club", false, "ann@club"},
      {"ann.club.org", false, "ann.club.org"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(EmailAddressValid(text), c.valid) << c.text;
    EXPECT_EQ(text, c.trimmed);
  }
}

TEST(TextRoutines, EncodeTextShiftsEachCharacterByItsPosition) {
  // The shift is the position counted from 1: A+1, A+2 and A+3 give BCD.
  EXPECT_EQ(EncodeText("AAA"), "BCD");
  EXPECT_EQ(DecodeText("BCD"), "AAA");
  // In Windows-1252 ÿ is 255, the highest code, so the round trip also covers shifts with no room
  // above.
  for (const char* text : {"secret word", "Zürich ÿÿÿ", "", "~~~~~~~~~~"}) {
    EXPECT_EQ(DecodeText(EncodeText(text)), text) << text;
  }
}

TEST(TextRoutines, FormatInRange) {
  double value = 0;
  EXPECT_EQ(FormatInRange(value, 1, 99, "00"), "01");
  EXPECT_EQ(value, 1);

  value = 150;
  EXPECT_EQ(FormatInRange(value, 1, 99, "00"), "99");
  EXPECT_EQ(value, 99);

  value = -5;
  // The optional values replace the limit as substitute: -5 is too low and becomes 50, not 1.
  EXPECT_EQ(FormatInRange(value, 1, 99, "00", 50.0), "50");
  EXPECT_EQ(value, 50);

  value = 500;
  EXPECT_EQ(FormatInRange(value, 1, 99, "00", std::nullopt, 200.0), "99");  // still above after the swap
  EXPECT_EQ(value, 99);

  value = 7;
  EXPECT_EQ(FormatInRange(value, 1, 999, "000"), "007");
}

}  // namespace
}  // namespace kr::shared
