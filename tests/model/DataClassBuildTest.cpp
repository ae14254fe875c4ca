// The converter's build of the data classes, and how the main program reads what it wrote.
#include "model/DataClassBuild.h"

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/RawRecord.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"

#include <gtest/gtest.h>

namespace kr::model {
namespace {

using testing::RawRecord;
using testing::TempFolder;

TEST(DataClassBuildTest, TheConvertersControlFileHoldsTheRecordUpToThePeoriaHolesAndTheMainProgramUpgradesIt) {
  TempFolder folder;
  {
    DataContext converter(folder.path(), DataClassBuild::converter());
    TournamentClass& tournament = converter.tournament();
    tournament.CreateBlankTournament(1);
    tournament.SetName("Spring Open");
    tournament.SetNumRounds(3);
    tournament.SetPeoriaHole(18, 1);
    tournament.SaveRecord();
    converter.team().OpenTeamFile(1);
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
    EXPECT_EQ(stored[709] | (stored[710] << 8), c.adjusted300);
  }
}

}  // namespace
}  // namespace kr::model
