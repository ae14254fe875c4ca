/*
 * Fills the product grid and checks that name and version columns grow to fit their text, while a
 * long message leaves the name column narrower than itself. The order matters: the layout sets the
 * designed widths, the rows are filled, and the finishing call adjusts the columns to what it
 * finds.
 */
#include "updater/ProductGrid.h"

#include <gtest/gtest.h>

#include "platform/grid/GridTextMeasure.h"

namespace kr::updater {
namespace {

// Measures with the cell's own font, so bold or larger text counts at its real width.
long textWidth(const platform::GridModel& grid, long col, long row) {
  return platform::GridTextMeasure::current().measure(grid.Text(col, row), grid.style(col, row).font, 0).width;
}

TEST(ProductGrid, NamesAndVersionsFitTheirColumnsAndMessagesRunAcross) {
  platform::GridModel grid;
  layOutProductGrid(grid);
  // The designed widths have to be noted before finishProductGrid changes them.
  const long designedName = grid.ColWidth(kNameCol);
  const long designedMajor = grid.ColWidth(kMajorCol);
  setProductRow(grid, kFirstInstalledRow, "Velmora Tournament Manager Deluxe Edition", "12", "2012.00.0000");
  setMessage(grid, kFirstInstalledRow + 1,
             "A newer version of this product is available for download; click Information to read what changed.",
             kNewVersionText);
  setProductRow(grid, kFirstOtherRow, "Handicaps", "5", "");
  finishProductGrid(grid, kFirstInstalledRow);

  for (long col : {kNameCol, kMinorCol})
    EXPECT_GE(grid.ColWidth(col), textWidth(grid, col, kFirstInstalledRow) + 2 * platform::kCellPaddingTwips) << col;
  EXPECT_GT(grid.ColWidth(kNameCol), designedName);
  EXPECT_EQ(grid.ColWidth(kMajorCol), designedMajor);  // "12" fits as designed
  // If message rows took part in the fitting, this long sentence would stretch the name column to
  // its full width.
  EXPECT_LT(grid.ColWidth(kNameCol), textWidth(grid, kNameCol, kFirstInstalledRow + 1));
}

}  // namespace
}  // namespace kr::updater
