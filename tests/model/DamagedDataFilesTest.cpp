// Data files cut short, filled with random bytes, or that cannot be written: the data
// classes read every byte that is there, never write less back, keep the file as it was
// and say so once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/ScoringFixture.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace kr::model {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;
using testing::ScoringFixture;

// A club with a value near the start of the last record of every data file.
void buildClub(ScoringFixture& club) {
  club.addPlayer("Alder");
  club.addPlayer("Birch");
  TournamentClass& tournament = club.tournament();
  tournament.OpenTournamentControlFile(1);
  tournament.GetRecord();
  tournament.SetName("Autumn Cup");
  tournament.SaveRecord();
  TeamClass& team = club.context.team();
  // Record 200 is the one the team entry of the table below reads back, so the sponsor has to go
  // there.
  team.GetRecord(200);
  team.SetSponsor("Last Sponsor");
  team.SaveRecord();
  ProgramClass& program = club.context.program();
  program.OpenMasterFile();
  program.SetActiveRoster(3);
  program.SetLastRosterViewLoaded("Members by name");
  program.SetActiveTournament(1);
  program.SaveMasterRecord();
  program.OpenRosterListFile();
  // Two clubs are saved so that the last record differs from the first: reading the last one must
  // give Heathfield, not Ashdown.
  for (long n = 1; n <= 2; ++n) {
    program.blankRosterRecord();
    program.SetIsRosterActive(true);
    program.SetClubName(n == 1 ? "Ashdown" : "Heathfield");
    program.SaveRosterRecord(n);
  }
}

// Ties a data file to the class that owns it, so the tests can run the same steps on each file.
// Call read before save on the same context: save opens nothing and writes back the record that
// read left loaded.
struct DataFile {
  const char* name;
  // In bytes. An undamaged file is a whole multiple of this, which the short-file test checks
  // before it cuts.
  int recordSize;
  // Opens the file through its class and reads a value of its last record.
  std::function<std::string(DataContext&)> read;
  // Saves the record read back.
  std::function<void(DataContext&)> save;
};

const DataFile kDataFiles[] = {
    {"KRMASTER.K9D", 1042,
     [](DataContext& d) {
       // Joins a number and a text from the one master record, giving "3Members by name" for the
       // club built above.
       d.program().OpenMasterFile();
       d.program().GetMasterRecord();
       return std::to_string(d.program().ActiveRoster()) + d.program().LastRosterViewLoaded();
     },
     [](DataContext& d) { d.program().SaveMasterRecord(); }},
    {"KRROSTER.K9D", 413,
     [](DataContext& d) {
       d.program().OpenRosterListFile();
       d.program().GetRosterRecord(d.program().RosterListFileLength());
       return d.program().ClubName();
     },
     [](DataContext& d) { d.program().SaveRosterRecord(d.program().RosterListFileLength()); }},
    {"KRGOLFER.K9D", 1867,
     [](DataContext& d) {
       d.player().OpenRosterFile();
       // The second argument picks the file: false reads the roster here, while the tournament
       // entry below passes true.
       d.player().GetRecord(d.player().RosterFileLength(), false);
       return d.player().NameLast();
     },
     [](DataContext& d) { d.player().SaveRecord(); }},
    {"X0001.K9G", 3052,
     [](DataContext& d) {
       d.player().TourOpenTournamentFile(1);
       d.player().GetRecord(d.player().TourFileLength(), true);
       return std::to_string(d.player().TourRosterRecordPointer());
     },
     [](DataContext& d) { d.player().SaveRecord(); }},
    {"X0001.K9C", 1244,
     [](DataContext& d) {
       d.tournament().OpenTournamentControlFile(1);
       d.tournament().GetRecord();
       return d.tournament().Name() + std::to_string(d.tournament().NumRounds());
     },
     [](DataContext& d) { d.tournament().SaveRecord(); }},
    {"X0001.K9T", 1339,
     [](DataContext& d) {
       d.team().OpenTeamFile(1);
       d.team().GetRecord(200);
       return d.team().Sponsor();
     },
     [](DataContext& d) { d.team().SaveRecord(); }},
    {"KRcrs.dat", 3226,
     [](DataContext& d) {
       // The program is set before the course file is opened, as in the other tests that use
       // courses. Saving takes a record number here, unlike the player, team and tournament
       // classes.
       d.course().SetActiveProgram("KR");
       d.course().OpenCourseFile();
       d.course().GetRecord(d.course().CourseFileLength());
       return d.course().Name();
     },
     [](DataContext& d) { d.course().SaveRecord(d.course().CourseFileLength()); }},
};

// One test case: which file to shorten and by how much.
struct Cut {
  const DataFile* file;
  int bytes;  // 0: half a record
};

// The prompter is declared before its scope, so the scope ends first and never refers to a
// prompter that is gone.
class ShortDataFile : public ::testing::TestWithParam<Cut> {
 protected:
  ScoringFixture club;
  platform::ScriptedPrompter prompts;
  platform::ScriptedPrompter::Scope scope{prompts};
};

// Learns the right answer from the intact file, cuts the file, then checks in turn the read, the
// notice, the kept copy, the refilled file, a save and a second opening.
TEST_P(ShortDataFile, KeepsEveryByteThereReadsItAndSaysSoOnce) {
  const DataFile& file = *GetParam().file;
  buildClub(club);
  const fs::path path = club.folder / file.name;
  const std::string whole = TempFolder::read(path);
  ASSERT_EQ(whole.size() % static_cast<std::size_t>(file.recordSize), 0u);
  std::string expected;
  {
    // The inner block ends this context before the file is cut, so it holds nothing open on the
    // file while the test rewrites it.
    DataContext intact(club.folder.path());
    expected = file.read(intact);
  }
  // Half is rounded down: a 413-byte record loses 206 bytes and keeps 207. The values read back
  // lie near the start of the record, so they survive even this cut.
  const std::size_t cutBy = static_cast<std::size_t>(GetParam().bytes > 0 ? GetParam().bytes : file.recordSize / 2);
  const std::string cut = whole.substr(0, whole.size() - cutBy);
  club.folder.write(file.name, cut);

  DataContext context(club.folder.path());
  EXPECT_EQ(file.read(context), expected);
  ASSERT_EQ(prompts.messages.size(), 1u);
  const std::string& notice = prompts.messages[0].text;
  EXPECT_NE(notice.find(path.string() + " is " + std::to_string(cutBy) + " bytes short"), std::string::npos) << notice;
  // A damaged file is still writable, so it must not show up in the list that makes the program
  // close.
  EXPECT_TRUE(context.unwritableFiles().empty());

  // "kept as " is 8 characters long, and the notice has one more character after the path. With
  // the phrase at 40 in a notice of 100, the path starts at 48 and is 51 long, which leaves out
  // the character at 99.
  const std::string kept = notice.substr(notice.find("kept as ") + 8, notice.size() - notice.find("kept as ") - 9);
  EXPECT_EQ(TempFolder::read(kept), cut);
  std::string now = TempFolder::read(path);
  // Opening fills the last record up to its full size again. The bytes that were there must be
  // unchanged; what the filling consists of is left open.
  EXPECT_EQ(now.size(), whole.size());
  EXPECT_EQ(now.substr(0, cut.size()), cut);

  // Saving the incomplete record must neither shorten the file nor alter the bytes that survived
  // the cut.
  file.save(context);
  now = TempFolder::read(path);
  EXPECT_EQ(now.size(), whole.size());
  EXPECT_EQ(now.substr(0, cut.size()), cut);

  // A fresh context finds whole records now, so the count of messages stays at one.
  DataContext again(club.folder.path());
  EXPECT_EQ(file.read(again), expected);
  EXPECT_EQ(prompts.messages.size(), 1u);
}

// Seven files with three cuts each give 21 cases. The cases point into the table, which lives as
// long as the program.
std::vector<Cut> allCuts() {
  std::vector<Cut> cuts;
  for (const DataFile& file : kDataFiles) {
    for (int bytes : {1, 2, 0}) cuts.push_back({&file, bytes});
  }
  return cuts;
}

// Test names may hold letters, digits and underscores, so the dot is replaced: KRMASTER.K9D cut by
// one byte becomes KRMASTER_K9D_by1.
INSTANTIATE_TEST_SUITE_P(EveryFile, ShortDataFile, ::testing::ValuesIn(allCuts()), [](const auto& info) {
  std::string name = info.param.file->name;
  std::replace(name.begin(), name.end(), '.', '_');
  return name + (info.param.bytes == 0 ? "_byHalfARecord" : "_by" + std::to_string(info.param.bytes));
});

// A few blanks or zeros after the last whole record: set aside with the copy, no record added.
struct Stray {
  const DataFile* file;
  std::string bytes;
};

class StrayBytes : public ::testing::TestWithParam<Stray> {
 protected:
  ScoringFixture club;
  platform::ScriptedPrompter prompts;
  platform::ScriptedPrompter::Scope scope{prompts};
};

// Goes through the same steps as the short-file test, but the file must come back to its exact
// earlier content instead of growing to a further whole record.
TEST_P(StrayBytes, AreSetAsideAndAddNoRecord) {
  const DataFile& file = *GetParam().file;
  const std::string& stray = GetParam().bytes;
  buildClub(club);
  const fs::path path = club.folder / file.name;
  const std::string whole = TempFolder::read(path);
  std::string expected;
  {
    DataContext intact(club.folder.path());
    expected = file.read(intact);
  }
  club.folder.write(file.name, whole + stray);

  DataContext context(club.folder.path());
  EXPECT_EQ(file.read(context), expected);
  ASSERT_EQ(prompts.messages.size(), 1u);
  const std::string& notice = prompts.messages[0].text;
  EXPECT_NE(notice.find(path.string() + " ends in " + std::to_string(stray.size()) + " stray bytes"), std::string::npos)
      << notice;
  // The wording tells the user which damage it was: extra bytes must not be reported as a record
  // cut off.
  EXPECT_EQ(notice.find("cut off"), std::string::npos) << notice;
  const std::string kept = notice.substr(notice.find("kept as ") + 8, notice.size() - notice.find("kept as ") - 9);
  // The copy holds the file as found, stray bytes included, while the data file itself loses them.
  EXPECT_EQ(TempFolder::read(kept), whole + stray);
  EXPECT_EQ(TempFolder::read(path), whole);

  file.save(context);
  EXPECT_EQ(TempFolder::read(path), whole);
  DataContext again(club.folder.path());
  EXPECT_EQ(file.read(again), expected);
  EXPECT_EQ(prompts.messages.size(), 1u);
}

std::vector<Stray> allStrays() {
  std::vector<Stray> strays;
  for (const DataFile& file : kDataFiles) {
    // The lengths are given because the text contains zero bytes; without the 7, the string would
    // end at the first of them, after two blanks.
    for (const std::string& bytes : {std::string(7, ' '), std::string(1, '\0'), std::string("  \0\0 \0 ", 7)})
      strays.push_back({&file, bytes});
  }
  return strays;
}

// The bytes cannot be part of a test name, so the position in the whole list tells the cases
// apart: the second file starts at 3.
INSTANTIATE_TEST_SUITE_P(EveryFile, StrayBytes, ::testing::ValuesIn(allStrays()), [](const auto& info) {
  std::string name = info.param.file->name;
  std::replace(name.begin(), name.end(), '.', '_');
  return name + "_" + std::to_string(info.index);
});

TEST(DamagedDataFiles, RandomBytesInEveryFileReadWithoutHarm) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(13);
  for (const DataFile& file : kDataFiles) {
    ScoringFixture club;
    buildClub(club);
    // Two and a half records: for 413 bytes that is 1032, two whole records and 206 bytes of a
    // third. The broken third record is what brings up the single notice.
    std::string bytes(static_cast<std::size_t>(file.recordSize) * 5 / 2, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    club.folder.write(file.name, bytes);
    // A new prompter for each file keeps the count of messages separate. It starts after the club
    // is built, so it hears just the damaged opening.
    platform::ScriptedPrompter prompts;
    platform::ScriptedPrompter::Scope scope(prompts);
    DataContext context(club.folder.path());
    (void)file.read(context);
    file.save(context);
    EXPECT_EQ(prompts.messages.size(), 1u) << file.name;
    // Values the reader repairs (a record without the version stamp, say) are saved
    // repaired; nothing is cut off.
    EXPECT_GE(fs::file_size(club.folder / file.name), bytes.size()) << file.name;
  }
}

TEST(DamagedDataFiles, AFileThatCannotBeWrittenIsNamedWithTheReason) {
  TempFolder folder;
  // A folder under the file's name makes opening for writing fail whatever rights the account has.
  fs::create_directories(folder / "KRGOLFER.K9D");
  DataContext context(folder.path());
  EXPECT_TRUE(context.unwritableFilesNotice().empty());
  context.program().OpenMasterFile();
  context.player().OpenRosterFile();
  // The second failed opening must not add a second entry. The master file opened before it can be
  // written and so is not listed.
  context.player().OpenRosterFile();
  ASSERT_EQ(context.unwritableFiles().size(), 1u);
  EXPECT_EQ(context.unwritableFiles()[0].file, folder / "KRGOLFER.K9D");
  const std::string notice = context.unwritableFilesNotice();
  EXPECT_NE(notice.find((folder / "KRGOLFER.K9D").string() + " (Is a directory)"), std::string::npos) << notice;
  EXPECT_NE(notice.find("Kestrun closes now"), std::string::npos);
}

TEST(DamagedDataFiles, AReadOnlyFolderIsNamedWithTheReason) {
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Some accounts, such as root, write regardless of the permission bits, and the failure could
  // not be produced there. The rights are given back before skipping so that the folder can be
  // removed.
  if (::access(folder.path().c_str(), W_OK) == 0) {
    fs::permissions(folder.path(), fs::perms::owner_all);
    GTEST_SKIP() << "this account writes into read-only folders";
  }
  DataContext context(folder.path());
  EXPECT_FALSE(context.program().OpenMasterFile());
  // Writing is allowed again before the ASSERT, which could otherwise leave the test with a folder
  // that cannot be cleaned up.
  fs::permissions(folder.path(), fs::perms::owner_all);
  ASSERT_EQ(context.unwritableFiles().size(), 1u);
  EXPECT_EQ(context.unwritableFiles()[0].reason, "Permission denied");
}

}  // namespace
}  // namespace kr::model
