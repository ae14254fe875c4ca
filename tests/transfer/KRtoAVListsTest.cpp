// What the scores window lists and matches: tournament, course and tee entries, the best
// match by name, the points answer and the button's captions.
#include "transfer/KRtoAVLists.h"

#include <gtest/gtest.h>

#include "ScoreFixture.h"
#include "platform/runtime/BasicText.h"
#include "support/UnwritableFile.h"
#include "transfer/ShownEntry.h"

namespace kr::transfer {
namespace {

using namespace testing;

// Position 0 is the away course with number 0 and the names follow as 1, 2 and so on, so a
// position in this list equals its course number.
std::vector<std::string> courseEntries(const std::vector<std::string>& names) {
  std::vector<std::string> entries{model::courseListEntry("Away course", 0)};
  long n = 0;
  for (const std::string& name : names) entries.push_back(model::courseListEntry(name, ++n));
  return entries;
}

TEST(KRtoAVListsTest, TheBestMatchSharesTheLongestBeginningAndTheLastOfEqualsWins) {
  struct Case {
    std::string name;
    std::vector<std::string> library;
    int chosen;
  };
  // Case is ignored: PINE VALLEY shares 5 characters with "Pine Creek" and 11 with "Pine Valley
  // East", which wins in either order of the library. Of two equal "Oak Hill" entries the later
  // one is taken. An empty name, or one that shares no beginning, falls back to 0, the away
  // course.
  const Case cases[] = {
      {"PINE VALLEY", {"Pine Creek", "Pine Valley East"}, 2},
      {"Pine Valley", {"Pine Valley East", "Pine Creek"}, 1},
      {"Oak Hill", {"Oak Hill", "Oak Hill", "Birch"}, 2},
      {"ZEBRA", {"Pine Creek", "Oak Hill"}, 0},
      {"", {"Pine Creek"}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(bestNameMatch(c.name, courseEntries(c.library)), c.chosen) << c.name;
}

// The end of an entry is what leads from a chosen line back to its record: X0012.K9C gives
// tournament 12 and W3 gives tee 3. An empty course entry gives 0, the same number as the away
// course.
TEST(KRtoAVListsTest, EntriesEndInTheirNumbers) {
  const std::string entry = tournamentEntry("Spring Cup", "06/01/35", "X0012.K9C");
  EXPECT_EQ(entry, "Spring Cup   06/01/35" + std::string(20, ' ') + "X0012.K9C");
  EXPECT_EQ(tournamentOfEntry(entry), 12);
  EXPECT_EQ(courseOfEntry(model::courseListEntry("Pine Creek", 317)), 317);
  EXPECT_EQ(courseOfEntry(""), 0);
  EXPECT_EQ(teeOfEntry("White    69.8/120" + std::string(61, ' ') + "W3"), 3);
}

TEST(KRtoAVListsTest, OnlyATypedYesKeepsThePointsOption) {
  // Anything but the whole word, in capitals or not, counts as a refusal. A cancelled question
  // arrives as nullopt and is refused too.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {"yes", true}, {"YES", true}, {"Y", false}, {"yes please", false}, {"NO", false}, {std::nullopt, false}};
  for (const auto& [answer, kept] : cases) EXPECT_EQ(confirmsPoints(answer), kept) << answer.value_or("cancel");
  EXPECT_EQ(pointsCaption(true), "Transfer Points");
  EXPECT_EQ(pointsCaption(false), "Transfer Scores");
  EXPECT_EQ(roundCaption(2), "Transfer round #2 scores");
}

struct Lists : ScoreFixture {
  Lists() {
    handicapLibrary({{"Pine Creek", 18, {{"Blue", 70, 120}, {"Red", 68, 112}}},
                     {"Front Nine", 9, {{"Blue", 35, 118}}},
                     {"Back Nine", -9, {{"Blue", 35, 118}}}});
  }
  // The name stands in the first 75 characters of an entry; cutting there keeps the course number
  // out of the comparison.
  std::vector<std::string> names(const std::vector<std::string>& entries) const {
    std::vector<std::string> all;
    for (const std::string& e : entries) all.push_back(platform::Trim(e.substr(0, 75)));
    return all;
  }
};

TEST(KRtoAVListsTest, TheCourseListFollowsTheRosterHoles) {
  struct Case {
    const char* roster;
    std::uint8_t holes;
    std::vector<std::string> courses;
  };
  // An 18-hole roster lists the 18-hole course, a 9-hole roster both nines, and a roster that does
  // not exist all three. The names come sorted: Back Nine precedes Front Nine although the library
  // has them the other way round.
  const Case cases[] = {
      {"CLUB", 18, {"Pine Creek"}},
      {"CLUB", 9, {"Back Nine", "Front Nine"}},
      {"NOSUCH", 18, {"Back Nine", "Front Nine", "Pine Creek"}},
  };
  for (const Case& c : cases) {
    Lists f;
    f.handicapRoster({1}, c.holes);
    const auto entries = KRtoAVLists(*f.program).handicapCourses(c.roster);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(courseOfEntry(entries[0]), 0);  // the away course
    EXPECT_EQ(f.names({entries.begin() + 1, entries.end()}), c.courses) << c.roster << " " << int(c.holes);
  }
}

// The roster's header is read for its holes even when it cannot be written; the transfer
// refuses such a roster later.
TEST(KRtoAVListsTest, ARosterThatCannotBeWrittenStillGivesTheListOfItsHoles) {
  Lists f;
  f.handicapRoster({1}, 18);
  const kr::testing::UnwritableFile readOnly(f.avdata() / "CLUB.av5");
  // Where the guard has no effect the list would be right without proving anything, so the test is
  // skipped instead of passed.
  if (!readOnly.holds()) GTEST_SKIP() << "this file system lets the file be written all the same";
  const auto entries = KRtoAVLists(*f.program).handicapCourses("CLUB");
  EXPECT_EQ(f.names({entries.begin() + 1, entries.end()}), std::vector<std::string>{"Pine Creek"});
}

TEST(KRtoAVListsTest, TournamentsAndTheCourseAndTeesOfARound) {
  Lists f;
  f.tournament(3);
  {
    // The inner block ends the life of this DataContext before the lists read the same folder,
    // with tournament 2 saved by then.
    model::DataContext data(f.krdata());
    model::TournamentClass& t = data.tournament();
    t.CreateBlankTournament(2);
    t.SetName("Summer");
    t.SetCourseNumberPlayed(1, 2);
    t.SaveRecord();
  }
  KRtoAVLists lists(*f.program);
  const auto tournaments = lists.tournamentEntries();
  ASSERT_EQ(tournaments.size(), 2u);
  EXPECT_EQ(tournaments[0].substr(0, 13), "Spring Cup   ");
  EXPECT_EQ(tournamentOfEntry(tournaments[0]), 1);
  EXPECT_EQ(tournamentOfEntry(tournaments[1]), 2);

  // Tournament 1, round 2. The count of 3 is that of the whole tournament, while the course and
  // tees are those of the round asked for, with men's and ladies' tees apart.
  const PlayedRound played = lists.playedRound(1, 2);
  EXPECT_EQ(played.rounds, 3);
  EXPECT_EQ(played.course, "PINE VALLEY");
  EXPECT_EQ(played.menTees, (std::vector<std::string>{"Blue", "White"}));
  EXPECT_EQ(played.ladiesTees, (std::vector<std::string>{"Red"}));

  // These are tees of the handicap library, not of the tournament's course. Both tees of course 1
  // are offered to men and to ladies alike, and Red has number 2 from its place in the library.
  const TeeLists tees = lists.tees(1);
  ASSERT_EQ(tees.men.size(), 2u);
  EXPECT_EQ(tees.men[1].substr(0, 9), "Red      ");
  EXPECT_EQ(teeOfEntry(tees.men[1]), 2);
  EXPECT_EQ(tees.ladies.size(), 2u);
}

// A control file that cannot be opened for writing gives no record to read: a read-only file
// is listed by its name and the reason, still with its number at the end; a folder in its
// place is no tournament.
TEST(KRtoAVListsTest, ATournamentWhoseControlFileCannotBeOpenedIsListedByItsFileAndTheReason) {
  for (const bool folder : {false, true}) {
    Lists f;
    f.tournament(3);
    {
      model::DataContext data(f.krdata());
      data.tournament().CreateBlankTournament(2);
      data.tournament().SetName("Summer");
      data.tournament().SaveRecord();
    }
    const fs::path control = f.krdata() / "X0001.K9C";
    // Declared outside the branch so that the guard lives to the end of the pass; one local to the
    // branch would be gone before the lists are read.
    std::optional<kr::testing::UnwritableFile> readOnly;
    if (folder) {
      fs::remove(control);
      fs::create_directory(control);
    } else {
      readOnly.emplace(control);
      if (!readOnly->holds()) GTEST_SKIP() << "this file system lets the file be written all the same";
    }
    const auto tournaments = KRtoAVLists(*f.program).tournamentEntries();
    // Tournament 1 drops out when a folder has its name and stays as an error entry when its file
    // is read-only. Summer is the last entry both times, so one bad file does not hide the
    // tournaments after it.
    ASSERT_EQ(tournaments.size(), folder ? 1u : 2u);
    EXPECT_TRUE(tournaments.back().starts_with("Summer   "));
    EXPECT_EQ(tournamentOfEntry(tournaments.back()), 2);
    if (folder) continue;
    const std::string shown = shownEntry(tournaments[0], kTournamentFileCode);
    EXPECT_TRUE(shown.starts_with("X0001.K9C (")) << shown;
    EXPECT_TRUE(shown.ends_with(")")) << shown;
    EXPECT_EQ(tournamentOfEntry(tournaments[0]), 1);
    // Chosen, it shows no course and no tees of a record it could not read.
    const PlayedRound played = KRtoAVLists(*f.program).playedRound(1, 1);
    // The record says 3 rounds but could not be read, so the count stands at 1.
    EXPECT_EQ(played.rounds, 1);
    EXPECT_EQ(played.course, "");
    EXPECT_TRUE(played.menTees.empty() && played.ladiesTees.empty());
  }
}

}  // namespace
}  // namespace kr::transfer
