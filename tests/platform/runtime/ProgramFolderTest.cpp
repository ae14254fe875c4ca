/*
 * Checks how the program settles on its data folder, how names written with backslashes and in
 * either case are turned into real paths, and which file names are accepted. The fixture builds a
 * small real tree under the temporary directory, because folder creation and case-blind matching
 * are tested against the disk. The folder override and the environment belong to the whole
 * process, so they have to be put back after use: TearDown clears the override and ScopedEnv
 * restores a variable. The tests of names alone need no tree and run without the fixture.
 */
#include "platform/runtime/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace kr::platform {
namespace {

namespace fs = std::filesystem;

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two test processes running at once from deleting each other's tree; the
    // removal that follows clears what an interrupted run with the same id left.
    root_ = fs::temp_directory_path() / ("kr-folder-test-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "KRDATA");
    // The folder is in capitals and the file in small letters, so a lookup that merely folded
    // names to one case would miss one of them on a case-sensitive disk.
    std::ofstream(root_ / "KRDATA" / "krgolfer.k9d") << "x";
    fs::create_directories(root_ / "XML" / "Working");
  }
  void TearDown() override {
    // An empty path removes the override, which would otherwise outlast the test and point into
    // the deleted tree.
    setProgramFolder({});
    fs::remove_all(root_);
  }
  fs::path root_;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. A
    // variable that was not set leaves saved_ empty, and the destructor then unsets it again.
    if (const char* old = std::getenv(name)) saved_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object, as the string literals used
  // here do.
  const char* name_;
  std::optional<std::string> saved_;
};

TEST_F(ProgramFolderTest, FolderComesFromTheEnvironmentAndIsCreated) {
  // HOME points into the test tree because the default folder is created too, and would otherwise
  // appear in the real home directory.
  const ScopedEnv home("HOME", (root_ / "user").c_str());
  {
    const ScopedEnv configured("KESTRUN_HOME", (root_ / "home" / "kr").c_str());
    EXPECT_EQ(programFolder(), root_ / "home" / "kr");
    EXPECT_TRUE(fs::is_directory(root_ / "home" / "kr"));

    setProgramFolder(root_ / "override");
    EXPECT_EQ(programFolder(), root_ / "override");
    EXPECT_TRUE(fs::is_directory(root_ / "override"));
    // The override wins over the environment, so it must go before the fallback to HOME can be
    // seen.
    setProgramFolder({});
  }
  const ScopedEnv unset("KESTRUN_HOME", nullptr);
  EXPECT_EQ(programFolder(), root_ / "user" / ".local" / "share" / "kestrun");
  EXPECT_TRUE(fs::is_directory(root_ / "user" / ".local" / "share" / "kestrun"));
}

TEST_F(ProgramFolderTest, ResolvesNamesWithoutRegardToCase) {
  EXPECT_EQ(resolveInFolder(root_, "krdata"), root_ / "KRDATA");
  EXPECT_EQ(resolveInFolder(root_ / "KRDATA", "KRGOLFER.K9D"), root_ / "KRDATA" / "krgolfer.k9d");
  // A name that matches nothing comes back joined as written, which lets a caller create the file;
  // a missing folder is treated likewise.
  EXPECT_EQ(resolveInFolder(root_, "new.txt"), root_ / "new.txt");
  EXPECT_EQ(resolveInFolder(root_ / "missing", "A"), root_ / "missing" / "A");
}

TEST_F(ProgramFolderTest, MapsWindowsPathsStepByStep) {
  struct Case {
    const char* windowsPath;
    fs::path expected;
  };
  // Each step is matched by itself: in XML\working\new.imp the first two take the spelling on disk
  // and the last, which does not exist, keeps its own. An empty path means refusal.
  const Case cases[] = {
      {"krdata\\KRGOLFER.K9D", root_ / "KRDATA" / "krgolfer.k9d"},
      {"KrData/krgolfer.K9D", root_ / "KRDATA" / "krgolfer.k9d"},
      {"xml\\working", root_ / "XML" / "Working"},
      {"XML\\working\\new.imp", root_ / "XML" / "Working" / "new.imp"},
      {"krdata\\\\.\\X0001.K9G", root_ / "KRDATA" / "X0001.K9G"},
      {"krdata\\", root_ / "KRDATA"},
      {"", fs::path()},
      {"\\krdata\\KRGOLFER.K9D", fs::path()},
      {"/etc/passwd", fs::path()},
      {"C:\\krdata\\KRGOLFER.K9D", fs::path()},
      {"C:KRGOLFER.K9D", fs::path()},
      {"krdata\\..\\..\\secret", fs::path()},
      {"..", fs::path()},
      {"krdata\\a?b", fs::path()},
  };
  for (const Case& c : cases) EXPECT_EQ(mapWindowsPath(root_, c.windowsPath), c.expected) << c.windowsPath;
}

TEST(ProgramFolderNames, SafeFileNames) {
  for (const char* good : {"KRGOLFER.K9D", "X0001.K9G", "{0a1b}.webs", "report 1.rr4", "é.txt", ".hidden"})
    EXPECT_TRUE(isSafeFileName(good)) << good;
  for (const char* bad :
       {"", ".", "..", "a/b", "a\\b", "c:", "a<b", "a>b", "a\"b", "a|b", "a?b", "a*b", "a\tb", "a\x7f"})
    EXPECT_FALSE(isSafeFileName(bad)) << bad;
}

TEST(ProgramFolderNames, SafeFileNamesMadeFromTitles) {
  // Outer blanks go first and each forbidden character becomes one underscore, so "  a/b\c  "
  // gives a_b_c. A text that leaves no usable name gives the fallback.
  const struct {
    const char* text;
    const char* name;
  } cases[] = {{"Gross: Day 1", "Gross_ Day 1"},
               {"  a/b\\c  ", "a_b_c"},
               {"é <x>", "é _x_"},
               {"", "Kestrun"},
               {"   ", "Kestrun"},
               {"..", "Kestrun"}};
  for (const auto& c : cases) EXPECT_EQ(safeFileNameFrom(c.text, "Kestrun"), c.name) << c.text;
}

// Reserved device names count in either case and up to the first dot, so NUL.tar.gz is refused,
// while nul-1.txt, COM0.txt and LPT10 pass.
TEST(ProgramFolderNames, NamesAWindowsServerCanStore) {
  for (const char* good : {"small & x.txt", "Müller (1).pdf", "console.txt", "COM0.txt", "LPT10", "a.b.c", "nul-1.txt"})
    EXPECT_TRUE(windowsCanStore(good)) << good;
  for (const char* bad : {"small & <x>.txt", "a:b.txt", "what?.txt", "trailing.", "trailing ", "CON", "con.txt",
                          "Prn.log", "aux", "NUL.tar.gz", "com1.txt", "LPT9", ""})
    EXPECT_FALSE(windowsCanStore(bad)) << bad;
}

}  // namespace
}  // namespace kr::platform
