/*
 * Works out the places from top to bottom, each part starting where the one above ends, so a
 * changed height moves all that follows.
 */
#include "sheeteditor/SheetLayout.h"

#include <initializer_list>

namespace kr::sheeteditor {

namespace {
constexpr long kGridsTop = 1400;
constexpr long kPageBlockHeight = 2000;  // header and footer
constexpr long kTitleHeight = 1200;
}  // namespace

SheetLayout layoutSheet(long width, long height, SheetTab tab) {
  SheetLayout l;
  l.barWidth = width;
  l.entryWidth = width - 725;
  const long gridWidth = width - 15;
  for (SheetPlace* p : {&l.head, &l.title, &l.body, &l.foot}) p->width = gridWidth;

  if (tab == SheetTab::TitleAndBody) {
    l.head.visible = l.foot.visible = false;
    l.title.top = kGridsTop;
    l.title.height = kTitleHeight;
    l.body.top = l.title.top + l.title.height;
    l.body.height = height > 2600 ? height - 2600 : 0;
  } else {
    l.head.top = kGridsTop;
    l.head.height = kPageBlockHeight;
    // For a height of 9500 the share is 2000: the title is held to 1200 and the body takes the
    // other 800, giving 2800. The footer then runs from 7400 to 9400. A height of 7500 gives both
    // 1000; below 5500 both get 0.
    long share = (height - 5500) / 2;
    if (share < 0) share = 0;
    l.title.height = share;
    l.body.height = share;
    if (share > kTitleHeight) {
      l.title.height = kTitleHeight;
      l.body.height = 2 * share - kTitleHeight;
    }
    l.title.top = l.head.top + l.head.height;
    l.body.top = l.title.top + l.title.height;
    l.foot.top = l.body.top + l.body.height;
    l.foot.height = kPageBlockHeight;
  }
  l.text = {true, l.body.top - 25, l.body.height, width - 30};
  return l;
}

}  // namespace kr::sheeteditor
