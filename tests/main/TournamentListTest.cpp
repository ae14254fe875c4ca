/*
 * Exercises the tournament list on real files in a temporary folder: creating, deleting, cloning
 * and listing tournaments, and storing the active one. Rows read from the folder go into the next
 * create call, which takes its number from them. Results are checked by reopening the control file
 * or by listing again.
 */
#include "main/TournamentList.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "model/records/TournamentRecord.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

TEST(TournamentListTest, NewTournamentsFillTheFirstGapAndListLatestFirst) {
  testing::TempFolder folder;
  model::DataContext context{folder.path()};
  const platform::Date spring = platform::DateSerial(2026, 4, 1);
  const platform::Date summer = platform::DateSerial(2026, 7, 1);
  EXPECT_EQ(createTournament(context, tournamentListRows(context), "Spring", spring), 1);
  EXPECT_EQ(createTournament(context, tournamentListRows(context), "Summer", summer), 2);
  // Ten days before 1 July is 21 June, so Autumn's date falls between Spring's and Summer's
  // although it is created last.
  EXPECT_EQ(createTournament(context, tournamentListRows(context), "Autumn", summer - 10), 3);
  ASSERT_TRUE(deleteTournament(context, 2));
  auto rows = tournamentListRows(context);
  ASSERT_EQ(rows.size(), 2u);
  // With Summer gone, 21 June comes before 1 April in a list that starts with the latest date.
  EXPECT_EQ(rows[0].name, "Autumn");
  EXPECT_EQ(rows[1].fileName, "X0001.K9C");
  // The rows hold numbers 1 and 3, so the deleted 2 is the first gap.
  EXPECT_EQ(createTournament(context, rows, "Summer again", summer), 2);

  context.tournament().OpenTournamentControlFile(2);
  context.tournament().GetRecord();
  // Round dates are indexed from 0: round 1 is summer itself and round 7 is summer + 6, 7 July.
  for (int r = 1; r <= 7; ++r)
    EXPECT_EQ(context.tournament().record().date(model::records::TournamentRecord::DateofRound, r - 1), summer + r - 1);
}

TEST(TournamentListTest, DeleteRefusesNumbersOfZeroOrLess) {
  testing::TempFolder folder;
  model::DataContext context{folder.path()};
  // Both files really exist, so a refusal can be told from a delete that found nothing.
  std::ofstream(folder.path() / "X0000.K9C") << "x";
  std::ofstream(folder.path() / "Default.K9C") << "x";
  EXPECT_FALSE(deleteTournament(context, 0));
  EXPECT_FALSE(deleteTournament(context, -1));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "X0000.K9C"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Default.K9C"));
}

TEST(TournamentListTest, TheWholeNumberNamesTheTournament) {
  testing::TempFolder folder;
  model::DataContext context{folder.path()};
  createTournament(context, {}, "One", platform::DateSerial(2026, 1, 1));
  std::filesystem::copy_file(folder.path() / "X0001.K9C", folder.path() / "X10000.K9C");
  const auto rows = tournamentListRows(context);
  ASSERT_EQ(rows.size(), 2u);
  // The sum holds in either row order. Reading just four digits of X10000 would give 1000 and a
  // sum of 1001.
  EXPECT_EQ(rows[0].number + rows[1].number, 10001);
}

TEST(TournamentListTest, CloneCopiesTheTournamentUnderItsNewName) {
  testing::TempFolder folder;
  model::DataContext context{folder.path()};
  const platform::Date first = platform::DateSerial(2026, 6, 1);
  createTournament(context, {}, "Source", first);
  // Nothing opens tournament 1 here: the test relies on createTournament leaving it as the current
  // record.
  context.tournament().SetNumFlights(7);
  context.tournament().SaveRecord();
  ASSERT_TRUE(cloneTournament(context, 1, 2, "Copy of Source"));
  const auto rows = tournamentListRows(context);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(tournamentListed(rows, 2));
  context.tournament().OpenTournamentControlFile(2);
  context.tournament().GetRecord();
  EXPECT_EQ(context.tournament().Name(), "Copy of Source");
  EXPECT_EQ(context.tournament().NumFlights(), 7);
  EXPECT_EQ(context.tournament().record().date(model::records::TournamentRecord::DateofRound, 0), first);

  // A clone without a source must fail and must not leave a listed tournament 3 behind.
  EXPECT_FALSE(cloneTournament(context, 5, 3, "No source"));
  EXPECT_FALSE(tournamentListed(tournamentListRows(context), 3));
}

TEST(TournamentListTest, LoadingWritesTheActiveTournamentIntoTheMasterRecord) {
  testing::TempFolder folder;
  {
    // The inner block destroys the first context, so the second one can know the 12 only from the
    // file.
    model::DataContext context{folder.path()};
    context.program().OpenMasterFile();
    context.program().GetMasterRecord();
    makeTournamentActive(context, 12);
    context.program().CloseMasterFile();
  }
  model::DataContext context{folder.path()};
  context.program().OpenMasterFile();
  context.program().GetMasterRecord();
  EXPECT_EQ(context.program().ActiveTournament(), 12);
}

}  // namespace
}  // namespace kr::main
