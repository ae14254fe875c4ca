/*
 * Checks comma-separated text in both directions: the writer collects lines in memory, and the
 * reader hands the items back as typed values. A reader keeps its place in the text and moves it
 * with each call, so the calls must follow the order of the items. An item that cannot be read as
 * the type asked for gives nullopt. The last test takes the same path through a file on disk.
 */
#include "support/TempFolder.h"
#include "shared/CommaFile.h"

#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <fstream>

namespace kr::shared {
namespace {

TEST(CommaFile, WritesItemsInTheSuiteFormat) {
  CommaFileWriter out;
  out.Text("Front 9");
  out.Integer(-12);
  out.Boolean(true);
  out.Boolean(false);
  out.Currency(platform::Currency::fromDouble(12.5));
  out.EndLine();
  out.Text("");
  out.EndLine();
  EXPECT_EQ(out.Contents(), "\"Front 9\",-12,#TRUE#,#FALSE#,12.5\r\n\"\"\r\n");
}

TEST(CommaFile, ReadsItemsAcrossLines) {
  // Commas and line ends both separate items, a bare \n as well as \r\n, and blanks around an item
  // are skipped. The comma inside the quotes stays in the text.
  CommaFileReader in("\"Net, Score\",3,4\r\n  \"\",  0 ,#false#\r\n#TRUE#,-1\n12.3456\r\n");
  EXPECT_EQ(in.Text(), "Net, Score");
  EXPECT_EQ(in.Integer(), 3);
  EXPECT_EQ(in.Integer(), 4);
  EXPECT_EQ(in.Text(), "");
  EXPECT_EQ(in.Integer(), 0);
  EXPECT_EQ(in.Boolean(), false);
  EXPECT_EQ(in.Boolean(), true);
  EXPECT_EQ(in.Boolean(), true);  // a number reads as a Boolean: not 0 is True
  EXPECT_EQ(in.Currency(), platform::Currency::fromDouble(12.3456));
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.Text(), std::nullopt);
}

TEST(CommaFile, UnreadableItemsFail) {
  // The text ends in a comma, so the fourth call meets an empty item, which is no number either.
  CommaFileReader in("abc,\"x\",#MAYBE#,");
  EXPECT_EQ(in.Integer(), std::nullopt);
  EXPECT_EQ(in.Integer(), std::nullopt);
  EXPECT_EQ(in.Boolean(), std::nullopt);
  EXPECT_EQ(in.Integer(), std::nullopt);
  // A number out of range still uses up its item: after three failures the next call reads -2^63,
  // which a double holds exactly, and then 12.
  CommaFileReader huge("1e30,-1e300,9223372036854775807,-9223372036854775808,12");
  EXPECT_EQ(huge.Integer(), std::nullopt);
  EXPECT_EQ(huge.Integer(), std::nullopt);
  EXPECT_EQ(huge.Integer(), std::nullopt);  // 2^63 - 1 is not exact in a double: it rounds to 2^63
  EXPECT_EQ(huge.Integer(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(huge.Integer(), 12);
}

TEST(CommaFile, HostileTextsReadBackAsCloseAsTheFormatAllows) {
  struct Case {
    std::string typed;
    // Differs from typed only at line breaks: \r\n, \n and \r each come back as one space.
    std::string readBack;
  };
  const Case cases[] = {
      {"Say \"cheese\"", "Say \"cheese\""},
      {"\"", "\""},
      {"\"\"", "\"\""},
      {"a,b", "a,b"},
      {"line 1\r\nline 2", "line 1 line 2"},
      {"a\nb\rc", "a b c"},
      {"  padded  ", "  padded  "},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) {
    CommaFileWriter out;
    out.Text(c.typed);
    // The number and the second line would be misread if a quote or line break in the text shifted
    // the items after it.
    out.Integer(7);
    out.EndLine();
    out.Text("next");
    out.EndLine();
    CommaFileReader in(out.Contents());
    EXPECT_EQ(in.Text(), c.readBack) << c.typed;
    EXPECT_EQ(in.Integer(), 7) << c.typed;
    EXPECT_EQ(in.Text(), "next") << c.typed;
  }
}

TEST(CommaFile, SavesInWindows1252ThroughATemporaryFile) {
  const kr::testing::TempFolder folder;
  const auto file = folder / "x.lt1";

  CommaFileWriter out;
  out.Text("Caf\xC3\xA9");
  out.EndLine();
  ASSERT_TRUE(out.Save(file));
  std::ifstream raw(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(bytes, "\"Caf\xE9\"\r\n");
  // One entry in the folder means that the temporary file is gone after the save.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

  auto in = CommaFileReader::Open(file);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->Text(), "Caf\xC3\xA9");
  EXPECT_FALSE(CommaFileReader::Open(folder / "missing.lt1"));

  // A save that cannot complete leaves the file as it was.
  EXPECT_FALSE(out.Save(folder / "no-such-folder" / "y.lt1"));
}

}  // namespace
}  // namespace kr::shared
