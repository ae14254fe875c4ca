/*
 * A scope object writes the current tournament settings to their file when it is made, lets a
 * computation change them in memory, and puts them back when it ends or when restore is called.
 * The tests compare the settings in memory with what a second data context reads from the same
 * file.
 */
#include "model/TemporaryTournamentSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/ScoringFixture.h"

namespace kr::model {
namespace {

using testing::ScoringFixture;

class TemporaryTournamentSettingsTest : public ::testing::Test {
 protected:
  // The settings as the file holds them, read by a second data context.
  float fileAdjustment() {
    // A separate context has its own buffer, so the value comes from the disk and not from the
    // settings being changed.
    DataContext reader(data.folder.path());
    reader.tournament().OpenTournamentControlFile(1);
    reader.tournament().GetRecord();
    return reader.tournament().TeeHandicapAdjustment(0, 1, 1);
  }
  void changeForTheComputation() {
    data.tournament().SetTeeHandicapAdjustment(0, 1, 1, "-5");
    data.tournament().SetHandicapMax(0, 3);
  }

  ScoringFixture data;
};

TEST_F(TemporaryTournamentSettingsTest, UnsavedSettingsReachTheFileAndTheChangeDoesNot) {
  data.tournament().SetTeeHandicapAdjustment(0, 1, 1, "2");  // changed by a dialog, not saved yet
  {
    // The scope must save before the change; without that, restoring would lose the value 2 that
    // was never saved.
    TemporaryTournamentSettings scope(data.context);
    EXPECT_EQ(fileAdjustment(), 2);
    changeForTheComputation();
    EXPECT_EQ(data.tournament().TeeHandicapAdjustment(0, 1, 1), -5);
  }
  EXPECT_EQ(data.tournament().TeeHandicapAdjustment(0, 1, 1), 2);
  EXPECT_EQ(data.tournament().HandicapMax(0), "99.00");
  // If any temporary value were still in the buffer, this save would put it in the file.
  data.tournament().SaveRecord();  // as the main window does after its dialogs
  EXPECT_EQ(fileAdjustment(), 2);
}

TEST_F(TemporaryTournamentSettingsTest, AnExceptionLeavesTheSettingsAsSaved) {
  EXPECT_THROW(
      {
        TemporaryTournamentSettings scope(data.context);
        changeForTheComputation();
        throw std::runtime_error("stopped");
      },
      std::runtime_error);
  EXPECT_EQ(data.tournament().TeeHandicapAdjustment(0, 1, 1), 0);
  EXPECT_EQ(data.tournament().HandicapMax(0), "99.00");
}

TEST_F(TemporaryTournamentSettingsTest, RestoreMidWayUndoesOneChangeAndThePlayerFollows) {
  const long record = data.addPlayer("Ames", [](PlayerClass& p) {
    p.SetTourGrossHandicap(12, 1);
    ScoringFixture::card(p, 1, 5);
  });
  TemporaryTournamentSettings scope(data.context);
  changeForTheComputation();
  // The adjustment is applied before the limit: 12 - 5 = 7, cut to 3. The other order would give
  // -2.
  EXPECT_EQ(data.read(record).TourHandicap(1), "3");
  scope.restore();
  EXPECT_EQ(data.tournament().TeeHandicapAdjustment(0, 1, 1), 0);
  EXPECT_EQ(data.player().TourHandicap(1), "12") << "the player's results are computed again";
}

}  // namespace
}  // namespace kr::model
