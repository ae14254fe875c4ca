// The league product's division files and the league chooser's rules.
#include "transfer/LeagueFiles.h"

#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "transfer/LeagueRecords.h"

namespace kr::transfer {
namespace {

using namespace testing;

TEST(LeagueFilesTest, LayoutsFillTheirRecordsWithoutGap) {
  const std::pair<const platform::RecordLayout*, int> layouts[] = {
      {&LeagueHeaderRecord::layout(), 405},
      {&LeaguePlayerRecord::layout(), 8012},
      {&LeagueTeamRecord::layout(), 4400},
      {&LeagueEventRecord::layout(), 222},
  };
  for (const auto& [layout, size] : layouts) {
    // Records are found by number times size, so a layout one byte too long or short would shift
    // each record after the first. The same four sizes are the record lengths the fixture builds.
    EXPECT_EQ(layout->recordSize(), size) << layout->name();
    EXPECT_EQ(layout->checkContiguous(), "") << layout->name();
  }
}

// Division 1 has a header and nothing else, division 2 a header and one player. The seven
// substitutes lie in a file named by the stem 0012, which both keys share. The extensions differ
// in case, so finding these files has to ignore it.
struct TwoDivisions : ProgramFolder {
  TwoDivisions() {
    writeFile(pndata() / "00121.PL8", leagueHeader({.name = "Monday Men", .lastSubstitute = 7}).bytes);
    writeFile(pndata() / "00122.pl8", leagueHeader({.name = "Monday Men B", .lastSubstitute = 7}).bytes);
    writeFile(pndata() / "00122.PP8", joined({leaguePlayer({.id = 22, .last = "Two"})}));
    std::vector<RawRecord> substitutes(7, leaguePlayer({}));
    // Records count from 1, so index 6 is record 7, the same number as lastSubstitute in both
    // headers.
    substitutes[6] = leaguePlayer({.id = 77, .last = "Sub"});
    writeFile(pndata() / "0012.ps8", joined(substitutes));
  }
};

TEST(LeagueFilesTest, EachLeagueGivesItsLeagueLineAndOneLinePerDivision) {
  TwoDivisions f;
  writeFile(f.pndata() / "X0131.PL8", leagueHeader({}).bytes);  // not a league file
  const std::string blanks(60, ' ');
  const auto entries = leagueListEntries(f.pndata());
  ASSERT_EQ(entries.size(), 3u);
  // The name fills 40 characters: Monday Men (10) takes 30 blanks and Monday Men B (12) takes 28.
  // Sixty more blanks follow, then the five-character key that leagueKeyOf reads back.
  EXPECT_EQ(entries[0], "LEAGUE Monday Men" + std::string(30, ' ') + blanks + "00121");
  EXPECT_EQ(entries[1], "  DIV1 Monday Men" + std::string(30, ' ') + blanks + "00121");
  EXPECT_EQ(entries[2], "  DIV2 Monday Men B" + std::string(28, ' ') + blanks + "00122");
  EXPECT_TRUE(leagueListEntries(f.folder / "nowhere").empty());
}

TEST(LeagueFilesTest, AShortHeaderStillGivesItsEntriesWithABlankName) {
  ProgramFolder f;
  // The name starts at byte 2, so these four bytes hold its first two characters and nothing more;
  // 38 blanks bring it to 40.
  writeFile(f.pndata() / "00451.PL8", std::vector<std::uint8_t>{0, 0, 'A', 'b'});
  const auto entries = leagueListEntries(f.pndata());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1], "  DIV1 Ab" + std::string(38 + 60, ' ') + "00451");
  EXPECT_TRUE(f.prompter.messages.empty());
  // Listing reads the short header without padding it to 405 bytes on disk.
  EXPECT_EQ(readFile(f.pndata() / "00451.PL8").size(), 4u);
}

TEST(LeagueFilesTest, TheChosenEntryLeavesItsTextAndTheKeyAtItsEnd) {
  const std::string tail = std::string(60, ' ') + "00121";
  struct Case {
    std::string entry, shown, key;
  };
  // Leading blanks are dropped, and a LEAGUE line is also cut up to and including its colon. The
  // key has to survive both, because it is taken from the shown text afterwards.
  const Case cases[] = {
      {"LEAGUE Monday Men" + std::string(30, ' ') + tail, "LEAGUE Monday Men" + std::string(30, ' ') + tail, "00121"},
      {"  DIV2 Monday Men" + std::string(30, ' ') + tail, "DIV2 Monday Men" + std::string(30, ' ') + tail, "00121"},
      {"LEAGUE A:B" + std::string(37, ' ') + tail, "B" + std::string(37, ' ') + tail, "00121"},
      {"  DIV1 A:B" + tail, "DIV1 A:B" + tail, "00121"},  // only a LEAGUE line loses its colon
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const std::string shown = chosenLeagueEntry(c.entry);
    EXPECT_EQ(shown, c.shown) << c.entry;
    EXPECT_EQ(leagueKeyOf(shown), c.key) << c.entry;
  }
  // A key of fewer than five characters comes back without the blanks before it. The stem is the
  // key less its last digit, the division.
  EXPECT_EQ(leagueKeyOf("x  121"), "121");
  EXPECT_EQ(leagueStemOf("00122"), "0012");
}

TEST(LeagueFilesTest, ADivisionReadsItsOwnPlayersAndTheLeaguesSubstitutes) {
  TwoDivisions f;
  LeagueFiles league(f.pndata());
  // This is the chooser's whole path: entry 2 of the list is the DIV2 line, its shown text ends in
  // 00122, and that key opens the division.
  ASSERT_TRUE(league.open(leagueKeyOf(chosenLeagueEntry(leagueListEntries(f.pndata())[2]))));
  EXPECT_EQ(league.key(), "00122");
  EXPECT_EQ(platform::RecordBuffer(league.header()).text(LeagueHeaderRecord::LeagueName).substr(0, 12), "Monday Men B");
  platform::RecordBuffer record(LeaguePlayerRecord::layout());
  league.readPlayer(1, record);
  EXPECT_EQ(record.longValue(LeaguePlayerRecord::IDNumber), 22);
  league.readSubstitute(7, record);
  EXPECT_EQ(record.longValue(LeaguePlayerRecord::IDNumber), 77);
  // Past a file's end, and in the files division 2 does not have, records read as empty.
  EXPECT_FALSE(league.readSubstitute(8, record));
  // The buffer still held substitute 77 before the failed read, so a zero here shows that old
  // values are cleared and not left behind.
  EXPECT_EQ(record.longValue(LeaguePlayerRecord::IDNumber), 0);
  EXPECT_EQ(record.text(LeaguePlayerRecord::NameLast), std::string(15, ' '));
  platform::RecordBuffer team(LeagueTeamRecord::layout());
  EXPECT_FALSE(league.readTeam(1, team));
  EXPECT_EQ(team.integer(LeagueTeamRecord::EventCourse), 0);
  league.close();
  // Names sort by byte value: a dot comes before a digit and capitals before small letters.
  EXPECT_EQ(f.pndataFiles(), (std::vector<std::string>{"0012.ps8", "00121.PL8", "00122.PP8", "00122.pl8"}));
}

TEST(LeagueFilesTest, AKeyIsTakenOnlyInItsFormAndWithItsHeaderAndNothingIsCreated) {
  TwoDivisions f;
  const auto before = f.pndataFiles();
  LeagueFiles league(f.pndata());
  // 00123 has the right form but no header file, while 0012 is too short and 0012 1 too long. A
  // refused key must leave the object closed.
  for (const std::string key : {"0012", "../01", "00123", "10121", "0012A", "", "0012 1"}) {
    EXPECT_FALSE(isLeagueKey(f.pndata(), key)) << key;
    EXPECT_FALSE(league.open(key)) << key;
    EXPECT_FALSE(league.isOpen());
  }
  EXPECT_TRUE(hasLeagueKeyForm("0AB12"));
  EXPECT_TRUE(isLeagueKey(f.pndata(), "00121"));
  // The header alone is enough to open a division.
  ASSERT_TRUE(league.open("00121"));  // its player, team and event files are missing
  EXPECT_EQ(league.playerFileLength(), 0);
  league.close();
  EXPECT_EQ(f.pndataFiles(), before);
}

TEST(LeagueFilesTest, OnlyEventsOneToFiftyAreTaken) {
  for (int event : {1, 50}) EXPECT_EQ(eventOutOfRangeNotice(event), "") << event;
  for (int event : {0, 51, -3}) {
    const std::string notice = eventOutOfRangeNotice(event);
    // The comma after the number makes sure the notice names the whole number and not one that
    // merely begins with it.
    EXPECT_NE(notice.find("event " + std::to_string(event) + ","), std::string::npos) << notice;
  }
}

}  // namespace
}  // namespace kr::transfer
