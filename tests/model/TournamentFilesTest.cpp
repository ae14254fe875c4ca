/*
 * Checks how tournament file names are built from number and extension, and that a lookup returns
 * the spelling already on disk.
 */
#include "model/TournamentFiles.h"

#include "RawRecord.h"

#include <gtest/gtest.h>

namespace kr::model {
namespace {

TEST(TournamentFiles, NamesCarryTheNumberInFourDigits) {
  EXPECT_EQ(tournamentFileName(42, "K9G"), "X0042.K9G");
  EXPECT_EQ(tournamentFileName(7, "K9T"), "X0007.K9T");
  // Four digits are a minimum width, so longer numbers stay whole.
  EXPECT_EQ(tournamentFileName(12345, "K9C"), "X12345.K9C");
}

TEST(TournamentFiles, ExistingFilesAreFoundWithoutRegardToCase) {
  testing::TempFolder folder;
  testing::writeFile(folder / "x0042.k9g", {});
  EXPECT_EQ(tournamentFilePath(folder.path(), 42, "K9G"), folder / "x0042.k9g");
  EXPECT_EQ(tournamentFilePath(folder.path(), 43, "K9G"), folder / "X0043.K9G");
}

}  // namespace
}  // namespace kr::model
