/*
 * Checks which players a PlayerFilter lets through, first on records held in memory and then on
 * roster and tournament files in a temporary folder. A filter works in one of two modes:
 * tournament mode looks at flight, report flags, gross score and sex, while roster mode looks at
 * roster number, print mark and sex. The table tests write the players that pass as a string of
 * digits, which keeps a whole case on one line. The file tests go through filteredPlayers, which
 * returns record numbers in file order, and need the files opened and filled before the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "reports/filter/FilteredPlayers.h"
#include "reports/filter/PlayerFilter.h"
#include "support/TempFolder.h"

namespace kr::reports {
namespace {

// Four tournament players: flight, report flags, gross total of the active round, sex.
const std::array<FilteredRecord, 4> kPlayers = {{
    {.exists = true, .flight = "A", .reportFlags = "XY", .grossTotal = 82, .sex = "M"},
    {.exists = true, .flight = "B", .reportFlags = "x", .grossTotal = 0, .sex = "F"},
    {.exists = true, .flight = "C", .reportFlags = "YZX", .grossTotal = 90, .sex = "F"},
    {.exists = true, .flight = "", .reportFlags = "", .grossTotal = 75, .sex = "m"},
}};

// Joins the 1-based positions of the players that pass, so "13" means the first and third. This
// stays readable only while there are fewer than ten players.
std::string passing(const PlayerFilter& filter) {
  std::string numbers;
  for (std::size_t i = 0; i < kPlayers.size(); ++i)
    if (passesPlayerFilter(filter, kPlayers[i])) numbers += std::to_string(i + 1);
  return numbers;
}

TEST(PlayerFilter, TournamentModeTable) {
  struct Case {
    const char* flights;
    const char* flags;
    bool played;
    int sex;
    const char* passing;
  };
  // An empty flight text means the same as "All Flights", and only those two let in player 4, who
  // has no flight. Report flags must all be present, in any order and case: "X Y" takes players 1
  // ("XY") and 3 ("YZX") but not 2 ("x"). A gross total of 0 counts as not played, which drops
  // player 2. The settings add up: "ABC" leaves 1, 2 and 3, having played removes 2, and ladies
  // only leaves 3.
  const Case cases[] = {
      {"All Flights", "", false, PlayerFilter::Both, "1234"},
      {"", "", false, PlayerFilter::Both, "1234"},
      {"AC", "", false, PlayerFilter::Both, "13"},
      {"ac", "", false, PlayerFilter::Both, "13"},
      {"All Flights", "X", false, PlayerFilter::Both, "123"},
      {"All Flights", "X Y", false, PlayerFilter::Both, "13"},
      {"All Flights", "", true, PlayerFilter::Both, "134"},
      {"All Flights", "", false, PlayerFilter::MenOnly, "14"},
      {"All Flights", "", false, PlayerFilter::LadiesOnly, "23"},
      {"ABC", "x", true, PlayerFilter::LadiesOnly, "3"},
      {"D", "", false, PlayerFilter::Both, ""},
  };
  for (const Case& c : cases) {
    PlayerFilter filter;
    filter.flights = c.flights;
    filter.reportFlags = c.flags;
    filter.playedRound = c.played;
    filter.sex = c.sex;
    EXPECT_EQ(passing(filter), c.passing) << c.flights << " / " << c.flags << " / " << c.played << " / " << c.sex;
  }
  // Differs from player 1 only in not existing, which is enough to fail a filter with no settings
  // changed.
  FilteredRecord gone = kPlayers[0];
  gone.exists = false;
  EXPECT_FALSE(passesPlayerFilter(PlayerFilter{}, gone));
  EXPECT_EQ(withoutBlanks(" X Y "), "XY");
}

TEST(PlayerFilter, RosterModeTable) {
  const auto golfer = [](std::array<int, 3> rosters, bool print, const char* sex) {
    FilteredRecord record;
    record.exists = true;
    record.rosters = rosters;
    record.printPlayer = print;
    record.sex = sex;
    return record;
  };
  // Golfer 2 has roster 3 in the last slot and golfer 3 has it in the first, so the filter has to
  // search all three slots.
  const std::array<FilteredRecord, 3> golfers = {golfer({2, 0, 0}, true, "M"), golfer({0, 0, 3}, true, "F"),
                                                 golfer({3, 2, 0}, false, "F")};
  struct Case {
    int roster;
    bool marked;
    const char* passing;
  };
  // Roster 0 stands for any roster. Roster 2 with the print mark required leaves only golfer 1:
  // golfer 3 is in that roster too but isn't marked.
  for (const Case& c : {Case{0, true, "12"}, Case{0, false, "123"}, Case{3, false, "23"}, Case{2, true, "1"}}) {
    PlayerFilter filter;
    filter.rosterMode = true;
    filter.rosterNumber = c.roster;
    filter.markedToPrint = c.marked;
    std::string numbers;
    for (std::size_t i = 0; i < golfers.size(); ++i)
      if (passesPlayerFilter(filter, golfers[i])) numbers += std::to_string(i + 1);
    EXPECT_EQ(numbers, c.passing) << c.roster << " " << c.marked;
  }
}

TEST(PlayerFilter, PlayedRoundCaptionNamesTheRoundOfLongerTournaments) {
  // The first argument is the number of rounds and the second the current one. With a single round
  // the number is left out of the text.
  EXPECT_EQ(
      playedRoundCaption(1, 1),
      "Include ONLY players that played.  A player will be assumed to have played if their gross score is not 0.");
  EXPECT_EQ(playedRoundCaption(3, 2),
            "Include ONLY players that played in the current round #2.  A player will be assumed to have played if "
            "their gross score in the current round #2 is not 0.");
}

TEST(PlayerFilter, SummaryHasOneLinePerSetting) {
  PlayerFilter filter;
  filter.flights = "AC";
  filter.reportFlags = "XY";
  filter.playedRound = true;
  filter.sex = PlayerFilter::LadiesOnly;
  // Lines come in the order flights, flags, played, sex. The played line is the dialog's caption
  // without its leading "Include ".
  EXPECT_EQ(filterSummary(filter, playedRoundCaption(1, 1)),
            (std::vector<std::string>{"Flight(s) AC", "Player with report flag(s) XY",
                                      "ONLY players that played.  A player will be assumed to have played if their "
                                      "gross score is not 0.",
                                      "Only Ladies"}));
  PlayerFilter roster;
  roster.rosterMode = true;
  roster.rosterName = "(All rosters)";
  // A roster filter asks for the print mark unless told otherwise, hence the first line here. Sex
  // adds no line while both are wanted.
  EXPECT_EQ(filterSummary(roster, ""),
            (std::vector<std::string>{"Only players marked to print", "Players in (All rosters)"}));
  roster.markedToPrint = false;
  roster.rosterNumber = 4;
  roster.rosterName = "Seniors";
  roster.sex = PlayerFilter::MenOnly;
  EXPECT_EQ(filterSummary(roster, ""), (std::vector<std::string>{"Only players in roster Seniors", "Only Men"}));
}

// Gives each test its own folder with an open roster file. The members are initialised in the
// order declared, so the folder must come before the context that uses its path, and the context
// before the reference to its player.
class FilteredPlayersFiles : public ::testing::Test {
 protected:
  void SetUp() override { player.OpenRosterFile(); }
  void addGolfer(long record, int roster, bool print, const char* sex) {
    // One player object is reused for each record, so it is blanked first; otherwise values of the
    // golfer before would be saved again.
    player.BlankPlayerRecord();
    player.SetIDNum(record);
    player.SetRosters(1, roster);
    player.SetPrintPlayer(print ? "Y" : "N");
    player.SetSex(sex);
    player.SaveRecord(record, false);
  }
  testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::PlayerClass& player = context.player();
};

TEST_F(FilteredPlayersFiles, WalksTheRosterAndTheTournamentInFileOrder) {
  addGolfer(1, 1, true, "M");
  player.BlankPlayerRecord();
  player.SaveRecord(2, false);  // no golfer here
  addGolfer(3, 2, true, "F");
  addGolfer(4, 1, false, "F");
  PlayerFilter roster;
  roster.rosterMode = true;
  // Record 2 is blank and record 4 isn't marked to print, which leaves 1 and 3.
  EXPECT_EQ(filteredPlayers(roster, player, 1), (std::vector<long>{1, 3}));
  roster.markedToPrint = false;
  roster.rosterNumber = 1;
  EXPECT_EQ(filteredPlayers(roster, player, 1), (std::vector<long>{1, 4}));

  player.TourOpenTournamentFile(1);
  context.tournament().SetNumFlights(2);
  // Each pair is a roster record number and a flight. Pointer 0 refers to no golfer, so the second
  // player is skipped although the flight matches.
  const std::pair<int, const char*> players[] = {{4, "A"}, {0, "A"}, {1, "B"}, {3, "A"}};
  long record = 0;
  for (auto [pointer, flight] : players) {
    player.TourBlankPlayerRecord();
    player.SetTourRosterRecordPointer(pointer);
    player.SetTourFlight(flight);
    player.SaveRecord(++record, true);
  }
  PlayerFilter tournament;
  tournament.flights = "A";
  // These are tournament record numbers, not roster ones: record 1 points to golfer 4 and record 4
  // to golfer 3. Both golfers are "F", so the men only filter below finds nobody.
  EXPECT_EQ(filteredPlayers(tournament, player, 1), (std::vector<long>{1, 4}));
  tournament.sex = PlayerFilter::MenOnly;
  EXPECT_TRUE(filteredPlayers(tournament, player, 1).empty());
}

TEST_F(FilteredPlayersFiles, RosterEntriesListActiveRostersAfterAllRosters) {
  model::ProgramClass& program = context.program();
  program.OpenRosterListFile();
  const std::pair<const char*, bool> rosters[] = {{"Women", true}, {"Gone", false}, {"Men", true}};
  long n = 0;
  for (auto [name, active] : rosters) {
    program.blankRosterRecord();
    ++n;
    program.SetClubName(name);
    program.SetIsRosterActive(active);
    program.SaveRosterRecord(n);
  }
  const std::vector<RosterEntry> entries = rosterEntries(program);
  // The entry for all rosters comes first, then the active ones by name. "Men" keeps number 3, its
  // record in the file, although it is listed ahead of "Women", record 1.
  ASSERT_EQ(entries.size(), 3u);
  // The number follows the name after 50 blanks, as three digits, so that one list text carries
  // both.
  EXPECT_EQ(entries[0].text(), "(All rosters)" + std::string(50, ' ') + "000");
  EXPECT_EQ(entries[1].name, "Men");
  EXPECT_EQ(entries[1].number, 3);
  EXPECT_EQ(entries[2].text(), "Women" + std::string(50, ' ') + "001");
}

}  // namespace
}  // namespace kr::reports
