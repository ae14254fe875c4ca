// The converter's and the transfer program's builds of the data classes, and how the main
// program reads what they wrote.
#include "model/DataClassBuild.h"

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/ESCClass.h"
#include "model/PlayerClass.h"
#include "model/RawRecord.h"
#include "model/ScoringFixture.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/BasicDate.h"

#include <gtest/gtest.h>

namespace kr::model {
namespace {

using testing::RawRecord;
using testing::TempFolder;

// Follows one control file through both programs: written short by the converter, read by the main
// program with defaults for what is lacking, and brought to full length by its first save.
TEST(DataClassBuildTest, TheConvertersControlFileHoldsTheRecordUpToThePeoriaHolesAndTheMainProgramUpgradesIt) {
  TempFolder folder;
  {
    // The block closes the converter's context before the main program opens the same file.
    DataContext converter(folder.path(), DataClassBuild::converter());
    TournamentClass& tournament = converter.tournament();
    tournament.CreateBlankTournament(1);
    tournament.SetName("Spring Open");
    tournament.SetNumRounds(3);
    tournament.SetPeoriaHole(18, 1);
    tournament.SaveRecord();
    converter.team().OpenTeamFile(1);
    // Nobody named this team, so the name comes from the record number.
    converter.team().GetRecord(7.0);
    EXPECT_EQ(converter.team().TeamName(), "Team #7");
  }
  EXPECT_EQ(std::filesystem::file_size(folder / "X0001.K9C"), 946u);
  const auto stored = testing::readFile(folder / "X0001.K9C");
  EXPECT_EQ(stored[944], 1);  // the last Peoria hole, 01 00
  EXPECT_EQ(stored[945], 0);

  DataContext main(folder.path());
  TournamentClass& tournament = main.tournament();
  tournament.OpenTournamentControlFile(1);
  tournament.GetRecord();
  EXPECT_EQ(tournament.Name(), "Spring Open");
  EXPECT_EQ(tournament.NumRounds(), 3);
  EXPECT_EQ(tournament.PeoriaHole(18), 1);
  // The test never sets the values from here on, so these are the defaults the main program
  // supplies for a record from the converter.
  EXPECT_EQ(tournament.TeamNamesMat(), "Team #");
  EXPECT_EQ(tournament.HandicapMax(0), "99.00");
  EXPECT_EQ(tournament.HandicapMax(1), "99.00");
  EXPECT_FALSE(tournament.GUIDAssigned());
  EXPECT_FALSE(tournament.HandicapCarryDecimals());
  EXPECT_EQ(std::filesystem::file_size(folder / "X0001.K9C"), 946u);  // reading changes nothing
  tournament.SaveRecord();
  EXPECT_EQ(std::filesystem::file_size(folder / "X0001.K9C"), 1244u);
}

TEST(DataClassBuildTest, TheConverterReadsWithoutAVersionCheck) {
  TempFolder folder;
  // All zeros apart from the name, so the four bytes at 966, where a version stamp would stand,
  // are empty. The converter must still accept the name.
  RawRecord record(1244, 0);
  record.text(0, 50, "Old");
  testing::writeFile(folder / "X0002.K9C", record.bytes);
  DataContext converter(folder.path(), DataClassBuild::converter());
  converter.tournament().OpenTournamentControlFile(2);
  converter.tournament().GetRecord();
  EXPECT_EQ(converter.tournament().Name(), "Old");
  converter.tournament().SaveRecord();
  const auto stored = testing::readFile(folder / "X0002.K9C");
  EXPECT_EQ(std::string(stored.begin() + 966, stored.begin() + 970), std::string(4, '\0'));  // no stamp written
}

// The same inputs go through both builds. The main program turns tee 7 into 1 while the converter
// keeps it, and both turn 10 and 0 into 1. The limits differ too: 250 putts become 200 or stay,
// and an adjusted 300 becomes 250 or stays.
TEST(DataClassBuildTest, GroupTeePuttsAndAdjustedScoresFollowTheBuild) {
  TempFolder folder;
  const struct {
    DataClassBuild build;
    int tee7, tee10, tee0, putts250, adjusted300;
  } cases[] = {{DataClassBuild::mainProgram(), 1, 1, 1, 200, 250}, {DataClassBuild::converter(), 7, 1, 1, 250, 300}};
  for (const auto& c : cases) {
    DataContext context(folder.path(), c.build);
    PlayerClass& player = context.player();
    std::vector<int> tees;
    for (int value : {7, 10, 0}) {
      player.SetGroupTee(value);
      tees.push_back(player.GroupTee());
    }
    EXPECT_EQ(tees, (std::vector<int>{c.tee7, c.tee10, c.tee0}));
    player.SetTourPutts(250, 1);
    EXPECT_EQ(player.TourPutts(1), c.putts250);
    player.TourOpenTournamentFile(1);
    player.SetTourScoreAdjusted(300, 1);
    player.SaveRecord(1, true);
    const auto stored = testing::readFile(folder / "X0001.K9G");
    // The score is read from the file, low byte first: 300 is stored as 44 and 1, since 44 + 256 =
    // 300.
    EXPECT_EQ(stored[709] | (stored[710] << 8), c.adjusted300);
  }
}

// Only hole 1 can go over the cap. Holes 2 to 17 are played in par and hole 18 has no score, so
// the total is the capped hole plus 16 times 4; for the first case 7 + 64 = 71.
TEST(DataClassBuildTest, TheTransferBuildCapsModes19And28AtParPlusAStepOfTheHandicap) {
  TempFolder folder;
  struct Case {
    bool transfer;
    int mode;
    double handicap;
    int score;  // on a par 4
    int adjusted;
  };
  // Pairs of handicaps sit on either side of a step. In transfer mode 28, 32 allows par + 3 and 33
  // par + 4; in mode 19, 18.9 allows par + 3 and 19 par + 4. The last three rows show that
  // transfer mode 18 and the main program's mode 28 allow more at 20.
  const Case cases[] = {
      {true, 28, 20, 8, 7}, {true, 19, 20, 8, 8},   {true, 28, 0.5, 6, 5},  {true, 19, 0.5, 6, 5},
      {true, 19, 19, 9, 8}, {true, 19, 18.9, 9, 7}, {true, 19, 10, 9, 7},   {true, 19, 1, 9, 6},
      {true, 28, 33, 9, 8}, {true, 28, 32, 9, 7},   {true, 28, 19, 9, 7},   {true, 28, -3, 9, 5},
      {true, 18, 20, 9, 8}, {false, 28, 20, 9, 8},  {false, 28, 0.5, 7, 6},
  };
  for (const Case& c : cases) {
    DataContext context(folder.path(), c.transfer ? DataClassBuild::transfer("") : DataClassBuild::mainProgram());
    ESCClass& esc = context.esc();
    esc.Setflag(c.mode);
    esc.SetHandicap(c.handicap);
    for (int h = 1; h <= 18; ++h) {
      esc.SetHolePar(h, 4);
      esc.SetHoleScore(h, h == 1 ? c.score : 4);
    }
    esc.SetHoleScore(18, 0);
    // Mode, handicap, pars and scores must all be set before this call, which works out the
    // adjusted scores from them.
    esc.CalculateESC();
    const std::string label = (c.transfer ? "transfer mode " : "main mode ") + std::to_string(c.mode) + " handicap " +
                              std::to_string(c.handicap);
    EXPECT_EQ(esc.HoleAdjScore(1), c.adjusted) << label;
    EXPECT_EQ(esc.HoleAdjScore(18), 0) << label;  // a hole without a score stays empty
    EXPECT_EQ(esc.AdjGross(3), c.adjusted + 16 * 4) << label;
  }
}

TEST(DataClassBuildTest, TheTransferBuildSavesTheFirst1208BytesAndLeavesTheStoredTail) {
  TempFolder folder;
  RawRecord record(1244, 0);
  record.text(0, 50, "Club Cup").text(966, 4, "2005");
  // Alternating letters fill the last 36 bytes, so a save that cleared or shifted them would show.
  for (std::size_t i = 1208; i < 1244; ++i) record.bytes[i] = i % 2 == 0 ? 'a' : 'b';
  testing::writeFile(folder / "X0003.K9C", record.bytes);

  DataContext transfer(folder.path(), DataClassBuild::transfer(""));
  TournamentClass& tournament = transfer.tournament();
  tournament.OpenTournamentControlFile(3);
  tournament.GetRecord();
  EXPECT_EQ(tournament.Name(), "Club Cup");
  // Both stay false although the end of the record is full of letters.
  EXPECT_FALSE(tournament.GUIDAssigned());
  EXPECT_FALSE(tournament.HandicapCarryDecimals());
  tournament.SetName("Club Cup Final");
  tournament.SaveRecord();

  const auto stored = testing::readFile(folder / "X0003.K9C");
  ASSERT_EQ(stored.size(), 1244u);
  EXPECT_EQ(std::string(stored.begin(), stored.begin() + 14), "Club Cup Final");
  EXPECT_TRUE(std::equal(stored.begin() + 1208, stored.end(), record.bytes.begin() + 1208));
}

// The same player record is read by both builds. The main program gives 18.92 and the transfer
// build 19.00, and the difference reaches the adjusted hole score.
TEST(DataClassBuildTest, TheTransferBuildGivesWholeCourseHandicapsWhereTheMainProgramCarriesDecimals) {
  testing::ScoringFixture f(125);
  f.tournament().SetIndextoHandicap(1);
  f.tournament().SetHandicapCarryDecimals(1234);
  f.tournament().SetRoundType(18);
  f.tournament().SetRCGAESC(1);
  f.tournament().SaveRecord();
  const long j = f.addPlayer("Ames", [](PlayerClass& p) {
    p.SetTourIndex(17.1, 1);
    testing::ScoringFixture::card(p, 1, 4, {{1, 9}});
  });
  EXPECT_EQ(f.read(j).TourGrossHandicap(2, 1), "18.92");

  DataContext transfer(f.folder.path(), DataClassBuild::transfer(""));
  // This context starts with nothing loaded. Course, tournament and team come first, because the
  // player's handicap depends on the tournament's settings.
  transfer.course().SetActiveProgram("KR");
  transfer.course().OpenCourseFile();
  transfer.tournament().OpenTournamentControlFile(1);
  transfer.tournament().GetRecord();
  transfer.team().OpenTeamFile(1);
  PlayerClass& p = transfer.player();
  p.OpenRosterFile();
  p.TourOpenTournamentFile(1);
  p.GetRecord(j, true);
  EXPECT_EQ(p.TourGrossHandicap(2, 1), "19.00");
  // The stroke control takes the whole 19 too: par + 3 (18.92 would give par + 2).
  EXPECT_EQ(p.TourHoleAdjusted(1, 1), 7);
}

// The transfer build formats 13 May 1999 by the pattern it was given, in the player and tournament
// classes alike. A birthday of 0 means blank there, whereas the main program starts a new golfer
// with today's date.
TEST(DataClassBuildTest, TheTransferBuildShowsDatesInItsPatternAndLeavesABlankGolfersBirthdayBlank) {
  TempFolder folder;
  const platform::Date may13 = platform::DateSerial(1999, 5, 13);
  DataContext transfer(folder.path(), DataClassBuild::transfer("dd.mm.yy"));
  PlayerClass& player = transfer.player();
  player.BlankPlayerRecord();
  EXPECT_EQ(player.Birthday(), 0);
  EXPECT_EQ(player.DueDate(), platform::Today());
  player.SetDueDate(may13);
  EXPECT_EQ(player.DueDateString(), "13.05.99");
  transfer.tournament().CreateBlankTournament(1);
  transfer.tournament().SetDateofRound(1, may13);
  EXPECT_EQ(transfer.tournament().DateofRound(1), "13.05.99");

  DataContext main(folder.path());
  main.player().BlankPlayerRecord();
  EXPECT_EQ(main.player().Birthday(), platform::Today());
}

}  // namespace
}  // namespace kr::model
