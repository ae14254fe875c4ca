/*
 * Checks that a flat array of field names maps onto the numbered name fields of the program record
 * and reads back the same way. Rows 0-4 are tournament texts, 5-9 texts, 10-11 dates and 12-16
 * currency fields.
 */
#include "main/RosterFieldNames.h"

#include <gtest/gtest.h>

#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

TEST(RosterFieldNames, EachRowNamesItsFieldInTheMasterRecord) {
  kr::testing::TempFolder folder;
  model::DataContext data(folder.path());
  model::ProgramClass& program = data.program();
  MiscFieldNames names;
  for (int row = 0; row < kMiscFieldRowCount; ++row) names[row] = "Name" + std::to_string(row + 1);
  // Row 16 is the fifth currency field; storing keeps the first 12 characters, "A name far l".
  names[16] = "A name far longer than twelve";
  storeMiscFieldNames(program, names);
  EXPECT_EQ(program.MiscTourTextFieldName(1), "Name1");
  EXPECT_EQ(program.MiscTourTextFieldName(5), "Name5");
  EXPECT_EQ(program.MiscTextFieldName(1), "Name6");
  EXPECT_EQ(program.MiscTextFieldName(5), "Name10");
  EXPECT_EQ(program.MiscDateFieldName(1), "Name11");
  EXPECT_EQ(program.MiscDateFieldName(2), "Name12");
  EXPECT_EQ(program.MiscCurrFieldName(1), "Name13");
  EXPECT_EQ(program.MiscCurrFieldName(5), "A name far l");
  // The expected array takes the shortened name, so that the comparison covers all rows at once.
  names[16] = "A name far l";
  EXPECT_EQ(readMiscFieldNames(program), names);
}

TEST(RosterFieldNames, TypeTexts) {
  EXPECT_EQ(miscFieldTypeText(MiscFieldKind::TourText), "Text - value can be different in each tournament");
  EXPECT_EQ(miscFieldTypeText(MiscFieldKind::Number), "Number #.## - value the same in all tournaments");
}

}  // namespace
}  // namespace kr::main
