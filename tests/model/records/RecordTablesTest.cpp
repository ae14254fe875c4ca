/*
 * Runs one parameterised check over five record layouts: contiguous fields, the expected record
 * size, and a blank record of that same size.
 */
#include "model/records/CourseIndexRecord.h"
#include "model/records/CourseRecord.h"
#include "model/records/MasterRecord.h"
#include "model/records/RosterListRecord.h"
#include "model/records/TournamentRecord.h"

#include <gtest/gtest.h>

namespace kr::model::records {
namespace {

// Holds a pointer to the accessor instead of the layout, so layout() is called inside the running
// test and not while the parameters are registered.
struct TableCase {
  const platform::RecordLayout& (*layout)();
  int size;
};

class RecordTablesTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(RecordTablesTest, FieldsAreContiguousAndEndAtTheRecordSize) {
  const platform::RecordLayout& layout = GetParam().layout();
  EXPECT_EQ(layout.recordSize(), GetParam().size) << layout.name();
  // An empty string means that no break between fields was reported.
  EXPECT_EQ(layout.checkContiguous(), "") << layout.name();
  EXPECT_EQ(static_cast<int>(layout.blankRecord().size()), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Tables, RecordTablesTest,
                         ::testing::Values(TableCase{&TournamentRecord::layout, 1244},
                                           TableCase{&MasterRecord::layout, 1042},
                                           TableCase{&RosterListRecord::layout, 413},
                                           TableCase{&CourseRecord::layout, 3226},
                                           TableCase{&CourseIndexRecord::layout, 2}));

}  // namespace
}  // namespace kr::model::records
