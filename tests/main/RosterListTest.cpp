/*
 * Checks the roster list against real record files in a temporary folder. Each test stores rosters
 * through the fixture's helper, then reads them back as list rows, as in-use flags or through the
 * record buffer. The program object holds one current roster record, so a test has to get a record
 * before it looks at its fields.
 */
#include "main/RosterList.h"

#include <gtest/gtest.h>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

// The members depend on their order: the context is built on the folder's path, the program
// reference is taken from the context, and destruction runs in reverse, so the context goes before
// its folder.
class RosterListTest : public ::testing::Test {
 protected:
  void SetUp() override { program.OpenRosterListFile(); }
  void store(long key, const char* name) { storeRoster(program, {key, name, {"1 Main St", "", ""}, "555-1234"}); }

  testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::ProgramClass& program = context.program();
};

TEST_F(RosterListTest, AllRostersRowThenRostersInUseByName) {
  EXPECT_EQ(rosterListRows(program).size(), 1u);
  store(1, "Men's Club");
  store(2, "ladies league");
  store(3, "Juniors");
  program.DeleteRosterRecord(3);
  const auto rows = rosterListRows(program);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].key, kAllRostersKey);
  EXPECT_EQ(rows[0].name, kAllRostersName);
  // Sorting ignores case: by byte value "Men's Club" would come before "ladies league".
  EXPECT_EQ(rows[1].name, "ladies league");
  EXPECT_EQ(rows[2].key, 1);
  EXPECT_EQ(rows[2].phone, "555-1234");
  // A deleted record keeps its place as false, so the position still gives the key.
  EXPECT_EQ(rostersInUse(program), (std::vector<bool>{true, true, false}));
}

TEST_F(RosterListTest, ANewRosterInAFreedSlotCarriesNothingOfTheOldOne) {
  store(1, "Old Club");
  program.GetRosterRecord(1);
  program.SetGUIDAssigned(true);
  program.SetGUID("{ABC}");
  program.SaveRosterRecord(1);
  program.DeleteRosterRecord(1);
  store(2, "Other");
  program.GetRosterRecord(2);  // the buffer holds another roster when the new one is stored
  store(1, "New Club");
  program.GetRosterRecord(1);
  EXPECT_EQ(program.ClubName(), "New Club");
  EXPECT_FALSE(program.GUIDAssigned());
  EXPECT_EQ(program.GUID().find("ABC"), std::string::npos);
}

TEST_F(RosterListTest, DeletingTheActiveRosterShowsAllRosters) {
  store(1, "Men's Club");
  store(2, "Ladies");
  context.player().OpenRosterFile();
  struct Case {
    int active;
    long deleted;
    int activeAfter;
  };
  // Roster 2 is active both times: deleting roster 1 leaves it active, and deleting roster 2
  // itself switches to the all-rosters key.
  for (const Case& c : {Case{2, 1, 2}, Case{2, 2, static_cast<int>(kAllRostersKey)}}) {
    program.SetActiveRoster(c.active);
    deleteRoster(program, context.player(), c.deleted);
    EXPECT_EQ(program.ActiveRoster(), c.activeAfter) << c.deleted;
  }
  context.player().CloseRosterFile();
}

}  // namespace
}  // namespace kr::main
