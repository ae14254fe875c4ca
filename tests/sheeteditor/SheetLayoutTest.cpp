/*
 * Checks the arithmetic that places head, title, body, foot and the text box for a given width,
 * height and tab. Each place is compared as shown flag, top, height and width.
 */
#include "sheeteditor/SheetLayout.h"

#include <gtest/gtest.h>

namespace kr::sheeteditor {

TEST(SheetLayout, PlacesThePartsForTheTabAndHeight) {
  struct Case {
    SheetTab tab;
    long height;
    SheetPlace head, title, body, foot;
  };
  const long w = 9015;  // grids W - 15
  // With the Header or Footer tab, head and foot take 2000 each below a top of 1400, and 100 stays
  // free at the bottom. Height 8100 leaves 2600, split into 1200 and 1400; height 7000 leaves
  // 1500, split evenly; height 5500 leaves nothing.
  const Case cases[] = {
      {SheetTab::Header,
       8100,
       {true, 1400, 2000, w},
       {true, 3400, 1200, w},
       {true, 4600, 1400, w},
       {true, 6000, 2000, w}},
      {SheetTab::Footer, 5500, {true, 1400, 2000, w}, {true, 3400, 0, w}, {true, 3400, 0, w}, {true, 3400, 2000, w}},
      {SheetTab::Header,
       7000,
       {true, 1400, 2000, w},
       {true, 3400, 750, w},
       {true, 4150, 750, w},
       {true, 4900, 2000, w}},
      {SheetTab::TitleAndBody, 8100, {false, 0, 0, w}, {true, 1400, 1200, w}, {true, 2600, 5500, w}, {false, 0, 0, w}},
  };
  for (const Case& c : cases) {
    const SheetLayout l = layoutSheet(9030, c.height, c.tab);
    EXPECT_EQ(l.head, c.head) << c.height;
    EXPECT_EQ(l.title, c.title) << c.height;
    EXPECT_EQ(l.body, c.body) << c.height;
    EXPECT_EQ(l.foot, c.foot) << c.height;
    EXPECT_EQ(l.text, (SheetPlace{true, c.body.top - 25, c.body.height, 9000})) << c.height;
    EXPECT_EQ(l.barWidth, 9030);
    EXPECT_EQ(l.entryWidth, 9030 - 725);
  }
}

TEST(SheetLayout, ABodyTabTooLowForTheBodyGivesItNoHeight) {
  // The body would start at 2600, below the height of 2000, so its height is held at 0 instead of
  // becoming negative.
  EXPECT_EQ(layoutSheet(5000, 2000, SheetTab::TitleAndBody).body.height, 0);
}

}  // namespace kr::sheeteditor
