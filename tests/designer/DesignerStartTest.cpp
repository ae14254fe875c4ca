#include <gtest/gtest.h>

#include "designer/startup/DesignerCommandLine.h"
#include "designer/startup/ProgramPages.h"
#include "designer/store/PageId.h"
#include "designer/store/SiteFolders.h"
#include "support/TempFolder.h"

#include <fstream>

namespace kr::designer {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(DesignerCommandLine, ReadsProductCustomerAndKeystrokes) {
  struct Case {
    std::string line;
    std::string product;
    long customer;
    std::string keys;
  };
  const Case cases[] = {
      {"KR:A1234:", "KR", 1234, ""}, {"KR:a0042:xyz", "KR", 42, "xyz"}, {"KR:00000:", "KR", 0, ""}, {"KR", "KR", 0, ""},
      {"AV:12x:", "AV", 12, ""},     {"PN:none:", "PN", 0, ""},         {"KR::~", "KR", 0, "~"},
  };
  for (const Case& c : cases) {
    const auto command = readDesignerCommandLine(c.line);
    ASSERT_TRUE(command) << c.line;
    EXPECT_EQ(command->ActiveProgram, c.product) << c.line;
    EXPECT_EQ(command->CustomerIDNum, c.customer) << c.line;
    EXPECT_EQ(command->KeyBoardMacro, c.keys) << c.line;
  }
  EXPECT_FALSE(readDesignerCommandLine(""));
  EXPECT_FALSE(readDesignerCommandLine("   "));
}

TEST(DesignerCommandLine, RestartsOnlyAKnownCaller) {
  const std::pair<std::string, std::optional<platform::ProgramStart>> cases[] = {
      {"KR:1234:", platform::ProgramStart{"KR.EXE", "X"}},
      {" kr:5:", platform::ProgramStart{"KR.EXE", "X"}},
      {"AV:5:", platform::ProgramStart{"ARV.EXE", "X"}},
      {"PN:5:", platform::ProgramStart{"PN.EXE", "X"}},
      {"VN:5:", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [line, start] : cases) EXPECT_EQ(callerRestart(line), start) << line;
}

TEST(DesignerCommandLine, HandsTheCustomerNumberOnWithoutLeadingZeros) {
  const auto command = *readDesignerCommandLine("KR:A01234:");
  EXPECT_EQ(backupStart(command), (platform::ProgramStart{"VELMORATOWEB.EXE", "KR:1234:backup"}));
  EXPECT_EQ(publishStart(command), (platform::ProgramStart{"VELMORATOWEB.EXE", "KR:1234:vntotz"}));
  EXPECT_EQ(customerNumberText(1234), "01234");
  EXPECT_EQ(customerNumberText(0), "00000");
}

class ProgramPagesTest : public ::testing::Test {
 protected:
  ProgramPagesTest() : folders(siteFolders(program.path())) {
    fs::create_directories(folders.templates);
    for (const std::string& id : {std::string(kForumPageId), std::string(kHandicapLoginPageId)}) {
      write(folders.templates / (id + ".webs"), "<webpage><file>" + id + "</file></webpage>");
      write(folders.templates / (id + ".htm"), "<a href=\"x?id=#####&y\">");
      write(folders.templates / (id + ".html"), "<a href=\"x?ID=#####\">");
    }
  }
  static void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string read(std::string_view id, const char* extension) {
    return TempFolder::read(folders.data / (std::string(id) + extension));
  }

  TempFolder program;
  SiteFolders folders;
};

TEST_F(ProgramPagesTest, TheForumPagesCarryTheCustomerNumberInFiveDigits) {
  refreshProgramPages(folders, 1234, false);
  EXPECT_EQ(read(kForumPageId, ".htm"), "<a href=\"x?id=01234&y\">");
  EXPECT_EQ(read(kForumPageId, ".html"), "<a href=\"x?ID=01234\">");
  EXPECT_FALSE(fs::exists(folders.data / (std::string(kHandicapLoginPageId) + ".webs")));

  refreshProgramPages(folders, 0, true);
  EXPECT_EQ(read(kForumPageId, ".htm"), "<a href=\"x?id=00000&y\">");
  // The handicap login page is laid as shipped, without a customer number.
  EXPECT_EQ(read(kHandicapLoginPageId, ".htm"), "<a href=\"x?id=#####&y\">");
}

TEST_F(ProgramPagesTest, AnExistingRecordStaysAndAMissingTemplateLeavesTheCopy) {
  write(folders.data / (std::string(kForumPageId) + ".webs"), "changed by the user");
  write(folders.data / (std::string(kForumPageId) + ".html"), "old copy");
  fs::remove(folders.templates / (std::string(kForumPageId) + ".html"));
  refreshProgramPages(folders, 7, false);
  EXPECT_EQ(read(kForumPageId, ".webs"), "changed by the user");
  EXPECT_EQ(read(kForumPageId, ".html"), "old copy");
  EXPECT_EQ(read(kForumPageId, ".htm"), "<a href=\"x?id=00007&y\">");
}

}  // namespace kr::designer
