/*
 * Runs archiving, listing, copying, moving and lock checks on real files in a temporary folder,
 * and checks wildcard matching and notice texts without files. Zip and the file helpers take a
 * folder and a pattern as one path. Notices land in a scripted prompter, whose message list grows
 * over the calls of a test, so later checks look at its last entry or its size. The closing test
 * stands outside the fixture and counts event pump calls while a large archive is made.
 */
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include "services/FilesCopyMoveList.h"
#include "services/ZIPServices.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/EventPump.h"
#include "platform/runtime/RecordFile.h"
#include "platform/zip/ZipArchive.h"
#include "support/TempFolder.h"

namespace kr::services {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;

class ZipServicesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to, so it is destroyed first.
  platform::ScriptedPrompter::Scope scope{prompter};
  fs::path data() const { return folder / "KRdata"; }
  void SetUp() override { fs::create_directories(data()); }
  void files(std::initializer_list<const char*> names) const {
    // A file's content is its own name, which lets a test recognise it after a copy or move.
    for (const char* name : names) folder.write(std::string("KRdata/") + name, name);
  }
};

// A star also matches nothing, as in "*.l*" with "x.l", while a question mark takes exactly one
// character. Square brackets are plain characters, not a set. "*.*" is a special case that matches
// names without a dot; in "*.l*" the dot is required, so "lx" fails.
TEST(Wildcards, MatchWithoutCaseAndStarDotStarMatchesAll) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.dat", "KRGOLFER.DAT", true}, {"*.dat", "golfer.data", false}, {"*.l*", "x.lst", true},
      {"*.l*", "x.l", true},           {"*.l*", "lx", false},           {"*.k9*", "KRT0001.K9D", true},
      {"*.*", "README", true},         {"*.*", ".hidden", true},        {"*", ".hidden", true},
      {"?X.brk", "1X.brk", true},      {"?X.brk", "12X.brk", false},    {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},      {"[ab].txt", "[ab].txt", true},  {"[ab].txt", "a.txt", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wildcardMatches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST_F(ZipServicesTest, FourPatternsZippedInARowAllEndUpInTheArchive) {
  files({"a.dat", "b.inx", "c.lst", "d.xml", "e.tmp", ".f.dat"});
  ZIPServices zip;
  const fs::path archive = folder / "KR.zzp";
  // Zip adds to an existing archive: after four calls the files of the earlier patterns must still
  // be there. The hidden ".f.dat" falls under "*.dat", and "e.tmp" fits none of the patterns.
  for (const char* pattern : {"*.dat", "*.inx", "*.l*", "*.xml"}) ASSERT_TRUE(zip.Zip(data() / pattern, archive));
  auto names = platform::zipEntryNames(archive);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".f.dat", "a.dat", "b.inx", "c.lst", "d.xml"}));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ZipServicesTest, FailuresShowTheirNotices) {
  ZIPServices zip;
  // No file to add: code 10, which shows nothing, and still False.
  EXPECT_FALSE(zip.Zip(data() / "*.none", folder / "x.zzp"));
  EXPECT_EQ(zip.lastCode(), platform::ZipCode::NothingToDo);
  EXPECT_TRUE(prompter.messages.empty());

  // The end record of a zip archive alone, 4 signature bytes and 18 zeros: a well-formed archive
  // with no entries. It gives a warning, where a missing archive gives a critical message.
  folder.write("empty.zzp", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  EXPECT_FALSE(zip.UnZip(folder / "empty.zzp", data()));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "The Zip file is empty.");
  EXPECT_EQ(prompter.messages[0].title, "Notice");
  EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);

  EXPECT_FALSE(zip.UnZip(folder / "missing.zzp", data()));
  EXPECT_EQ(prompter.messages.back().text, "Could not find the archive file.");
  EXPECT_EQ(prompter.messages.back().icon, platform::MessageIcon::Critical);
}

// An empty text means that nothing is shown, which covers failure codes such as 10 as well as 0.
// The word passed in is built into some of the texts, and a code without a text of its own, here
// 999, gets the general one. Of these codes 40 and 190 are warnings.
TEST_F(ZipServicesTest, EveryCodeHasItsNotice) {
  struct Case {
    int code;
    const char* text;
    bool warning;
  } cases[] = {
      {0, "", false},
      {-3, "", false},
      {10, "", false},
      {30, "", false},
      {140, "", false},
      {40, "Some files were skipped while adding.", true},
      {190, "The adding operation was aborted.", true},
      {160, "The archive file is corrupted. Try using the Fix option on it.", false},
      {240, "The zip component of this program could not be found.", false},
      {120, "Ran out of memory while adding.", false},
      {999, "An error occured while adding the specified files.", false},
  };
  for (const Case& c : cases) {
    const ZIPServices::Notice notice = ZIPServices::noticeFor(c.code, "adding");
    EXPECT_EQ(notice.text, c.text) << c.code;
    EXPECT_EQ(notice.warning, c.warning) << c.code;
  }
}

TEST_F(ZipServicesTest, ListsAndCountsIncludeHiddenFilesInNameOrder) {
  files({"b.DAT", "a.dat", ".c.dat", "d.xml"});
  FilesCopyMoveList list;
  // The dot sorts before letters, so the hidden file comes first, and "b.DAT" keeps its case in
  // the result.
  EXPECT_EQ(list.FilesGetList(data() / "*.dat"), (std::vector<std::string>{".c.dat", "a.dat", "b.DAT"}));
  EXPECT_EQ(list.FilesGetCount(data() / "*.*"), 4);
  EXPECT_TRUE(list.FilesGetList(data() / "*.none").empty());
  EXPECT_TRUE(list.FilesGetList(folder / "missing" / "*.*").empty());
}

TEST_F(ZipServicesTest, ALockedFileIsNamedAndTheFirstFreeOnesAreNot) {
  files({"a.dat", "b.dat", "c.dat"});
  FilesCopyMoveList list;
  EXPECT_FALSE(list.FilesLocked(data() / "*.dat"));

  // Another program holding the second file open.
  platform::RecordFile held;
  // Holding the file open through a RecordFile is enough for FilesLocked to report it. The single
  // message afterwards also proves that the first check, with the files free, showed nothing.
  ASSERT_TRUE(held.open(data() / "b.dat", 1));
  EXPECT_TRUE(list.FilesLocked(data() / "*.dat"));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Cannot copy file");
  EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Critical);
  EXPECT_EQ(prompter.messages[0].text.rfind("The following file: b.dat  is opened by another program", 0), 0u);
  held.close();
  EXPECT_FALSE(list.FilesLocked(data() / "*.dat"));
}

TEST_F(ZipServicesTest, CopyAndMoveStopAtTheFirstFailureAndKeepTheFileNotCopied) {
  files({"a.dat", "b.dat", "c.dat"});
  const fs::path to = folder / "to";
  // Files are handled in name order. a.dat is moved, b.dat fails and keeps its source, and c.dat
  // is not attempted. Once the folder is gone, the copy gets through and leaves the source in
  // place.
  fs::create_directories(to / "b.dat");  // a folder where b.dat should go: its copy fails
  FilesCopyMoveList list;
  list.FilesMove(data() / "*.dat", to);
  EXPECT_FALSE(fs::exists(data() / "a.dat"));
  EXPECT_EQ(TempFolder::read(to / "a.dat"), "a.dat");
  EXPECT_TRUE(fs::exists(data() / "b.dat"));
  EXPECT_TRUE(fs::exists(data() / "c.dat"));
  EXPECT_FALSE(fs::exists(to / "c.dat"));

  fs::remove(to / "b.dat");
  list.FilesCopy(data() / "*.dat", to);
  EXPECT_EQ(TempFolder::read(to / "b.dat"), "b.dat");
  EXPECT_TRUE(fs::exists(data() / "b.dat"));
}

}  // namespace
}  // namespace kr::services

namespace kr::services {
namespace {

TEST(ZipServicesEvents, TheProgramsEventsKeepRunningWhileAnArchiveIsMadeAndUnpacked) {
  TempFolder folder;
  std::string noise(8u << 20, '\0');  // hard to compress: the work takes a while
  std::uint32_t state = 12345;
  for (char& byte : noise) {
    // Unsigned arithmetic wraps at 32 bits, so the sequence is the same in each run. The top byte
    // is taken because the low bits of such a generator repeat quickly.
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  fs::create_directories(folder / "data");
  folder.write("data/KRGOLFER.K9D", noise);
  int pumped = 0;
  platform::setEventPump([&pumped] { ++pumped; });
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  ZIPServices zip;
  EXPECT_TRUE(zip.Zip(folder / "data" / "*.*", folder / "backup.zzp")) << static_cast<int>(zip.lastCode());
  for (const auto& message : prompter.messages) ADD_FAILURE() << message.text;
  const int whileZipping = pumped;
  // The target folder does not exist yet, so UnZip has to create it.
  EXPECT_TRUE(zip.UnZip(folder / "backup.zzp", folder / "restored"));
  // The pump holds a reference to the local counter and must be removed before the test returns.
  platform::setEventPump({});
  EXPECT_GT(whileZipping, 0);
  EXPECT_GE(pumped, whileZipping);
  EXPECT_TRUE(TempFolder::read(folder / "restored" / "KRGOLFER.K9D") == noise);  // not printed: 8 MB
}

}  // namespace
}  // namespace kr::services
