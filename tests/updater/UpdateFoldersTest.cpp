/*
 * Checks how a path named by the server becomes a file under the install folder, which paths are
 * refused, and when the updater may install at all. The folders and the symbolic link are real,
 * because the answer depends on what is on disk. A call gives either a target with an empty
 * refusal, or nullopt with a refusal that quotes the path.
 */
#include "updater/UpdateFolders.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::updater {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;

class UpdateFoldersTest : public ::testing::Test {
 protected:
  TempFolder home;
  TempFolder outside;
  // Has to stay below home, which its initializer uses: members are initialized in the order of
  // their declaration.
  fs::path bin = home / "bin";

  void SetUp() override {
    fs::create_directories(bin);
    fs::create_directories(home / "Templates");
    // A link inside the install folder that leads out of it. Its name has no dots and no root, so
    // only following it reveals where it goes.
    fs::create_directory_symlink(outside.path(), home / "elsewhere");
  }
};

TEST_F(UpdateFoldersTest, ServerPathsLandInsideTheProgramFolder) {
  struct Case {
    const char* path;
    fs::path expected;
  };
  const Case cases[] = {
      {"KR.EXE", bin / "kr"},
      {"quorrel.exe", bin / "quorrel"},
      {"templates\\page.wtp", home / "Templates" / "page.wtp"},
      {"XML/new.xml", home / "XML" / "new.xml"},
  };
  // KR.EXE loses its ending, becomes lower case and goes to bin. The server's templates finds the
  // existing Templates folder, while XML does not exist yet and keeps the server's spelling. Both
  // kinds of slash part the folders.
  for (const Case& c : cases) {
    std::string refusal;
    EXPECT_EQ(serverPathTarget(home.path(), bin, c.path, refusal), c.expected) << c.path;
    EXPECT_EQ(refusal, "") << c.path;
  }
}

TEST_F(UpdateFoldersTest, PathsThatCouldLeaveTheProgramFolderAreRefused) {
  for (const char* path : {"../x", "..\\", "templates\\..\\..\\x", "/etc/", "\\etc\\passwd", "C:\\", "C:x.dll", "",
                           "elsewhere\\x.dll", "elsewhere/sub/KR.EXE", "..\\KR.EXE"}) {
    std::string refusal;
    EXPECT_EQ(serverPathTarget(home.path(), bin, path, refusal), std::nullopt) << path;
    EXPECT_NE(refusal.find(std::string("\"") + path + "\""), std::string::npos) << refusal;
  }
}

TEST_F(UpdateFoldersTest, OnlyAnUpdaterInTheInstallFolderInstalls) {
  EXPECT_TRUE((UpdateFolders{home.path(), bin, bin / "quorrel"}.canInstall()));
  // Here the updater runs from a folder other than bin under home; the text has to name both,
  // where it is and where it should be.
  const UpdateFolders buildTree{home.path(), outside.path(), outside / "quorrel"};
  EXPECT_FALSE(buildTree.canInstall());
  EXPECT_NE(buildTree.cannotInstallText().find(outside.path().string()), std::string::npos);
  EXPECT_NE(buildTree.cannotInstallText().find(bin.string()), std::string::npos);
}

}  // namespace
}  // namespace kr::updater
