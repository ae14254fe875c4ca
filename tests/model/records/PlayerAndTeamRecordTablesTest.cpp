/*
 * Checks that the fields of the golfer, tournament player and team layouts follow each other
 * without gaps and end at the fixed record size.
 */
#include <gtest/gtest.h>

#include "model/records/GolferRecord.h"
#include "model/records/TeamRecord.h"
#include "model/records/TournamentPlayerRecord.h"

namespace kr::model::records {
namespace {

TEST(PlayerAndTeamRecordTables, FieldsAreContiguousAndEndAtTheRecordSize) {
  const struct {
    const platform::RecordLayout& layout;
    int size;
  } tables[] = {{GolferRecord::layout(), 1867}, {TournamentPlayerRecord::layout(), 3052}, {TeamRecord::layout(), 1339}};
  // The layout name goes into the message because one loop covers the three tables.
  for (const auto& table : tables) {
    EXPECT_EQ(table.layout.recordSize(), table.size) << table.layout.name();
    EXPECT_EQ(table.layout.checkContiguous(), "") << table.layout.name();
  }
}

}  // namespace
}  // namespace kr::model::records
