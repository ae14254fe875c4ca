#pragma once
// Page breaks that keep row groups together: a row whose item data is not 0 continues the
// group of the row above it (the report viewer marks a golfer's address block or a team
// this way), and no page may start inside a group.
#include <functional>

#include "platform/print/GridPageLayout.h"

namespace kr::reports {

// Called with the rows placed so far and the number of rows.
using PageBreakProgress = std::function<void(long done, long total)>;

// Does nothing and returns false when no row carries item data. Otherwise removes every
// forced break and goes down the pages: each page ends before the last group start
// (a row with item data 0) at or above the row that would start the next page; a group
// longer than a page keeps that natural break. Breaks strictly increase, so this ends.
bool SetPageBreaks(platform::GridModel& grid, const platform::PaperSize& paper, const PageBreakProgress& progress = {});

}  // namespace kr::reports
