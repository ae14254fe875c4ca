/*
 * Checks how joined cells follow changes to the grid's rows and columns, and that spanAt agrees
 * with the list of spans. A table describes one span, one command and the expected outcome; the
 * first test replays each entry on a fresh 6 by 6 grid and then sends the result through the file
 * text. The second test fills a larger grid with hundreds of spans and compares the look-up with a
 * plain search after the grid has been changed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"

using namespace kr::platform;

namespace {

// Lets a table entry name the grid call as data; run turns it into the call itself.
enum class Command { InsertRows, DeleteRows, InsertCols, DeleteCols, SetMaxRows, SetMaxCols };

// Spans are written as column, row, number of columns, number of rows, counted from 1.
struct SpanCase {
  const char* name;
  CellSpan before;
  Command command;
  // First row or column affected, or the new maximum for SetMaxRows and SetMaxCols.
  long at;
  long count;  // unused for SetMaxRows / SetMaxCols
  // Empty when the span has to vanish: either nothing of it is left or just a single cell, which
  // joins nothing. One column of three rows is still a span.
  std::optional<CellSpan> after;
};

// There is no default branch, so a new Command without a case here would leave the grid unchanged.
void run(GridModel& grid, Command command, long at, long count) {
  switch (command) {
    case Command::InsertRows: grid.InsertRows(at, count); break;
    case Command::DeleteRows: grid.DeleteRows(at, count); break;
    case Command::InsertCols: grid.InsertCols(at, count); break;
    case Command::DeleteCols: grid.DeleteCols(at, count); break;
    case Command::SetMaxRows: grid.SetMaxRows(at); break;
    case Command::SetMaxCols: grid.SetMaxCols(at); break;
  }
}

// The grid is 6 columns by 6 rows.
const SpanCase kSpanCases[] = {
    {"col delete before the span moves it", {4, 1, 2, 1}, Command::DeleteCols, 2, 1, CellSpan{3, 1, 2, 1}},
    {"col delete after the span leaves it", {1, 1, 2, 2}, Command::DeleteCols, 4, 1, CellSpan{1, 1, 2, 2}},
    {"col delete inside shrinks", {2, 1, 4, 1}, Command::DeleteCols, 3, 1, CellSpan{2, 1, 3, 1}},
    {"col delete inside a span to the last column", {1, 1, 6, 1}, Command::DeleteCols, 4, 1, CellSpan{1, 1, 5, 1}},
    {"col delete of the last column", {2, 2, 5, 2}, Command::DeleteCols, 6, 1, CellSpan{2, 2, 4, 2}},
    {"col delete of the first column of the span", {3, 1, 3, 1}, Command::DeleteCols, 3, 1, CellSpan{3, 1, 2, 1}},
    {"col delete from before into the span", {3, 2, 3, 1}, Command::DeleteCols, 2, 2, CellSpan{2, 2, 2, 1}},
    {"col delete of the whole span", {3, 1, 2, 3}, Command::DeleteCols, 3, 2, std::nullopt},
    {"col delete leaving one cell", {3, 1, 2, 1}, Command::DeleteCols, 4, 1, std::nullopt},
    {"col delete leaving one column of rows", {3, 1, 2, 3}, Command::DeleteCols, 4, 1, CellSpan{3, 1, 1, 3}},
    {"col insert at the span's start moves it", {2, 1, 3, 1}, Command::InsertCols, 2, 2, CellSpan{4, 1, 3, 1}},
    {"col insert inside grows", {2, 1, 3, 1}, Command::InsertCols, 3, 2, CellSpan{2, 1, 5, 1}},
    {"col insert after the span leaves it", {2, 1, 3, 1}, Command::InsertCols, 5, 1, CellSpan{2, 1, 3, 1}},
    {"col insert after the last column", {1, 1, 6, 1}, Command::InsertCols, 7, 1, CellSpan{1, 1, 6, 1}},
    {"row delete before the span moves it", {1, 4, 2, 2}, Command::DeleteRows, 1, 2, CellSpan{1, 2, 2, 2}},
    {"row delete inside shrinks", {1, 2, 2, 4}, Command::DeleteRows, 3, 2, CellSpan{1, 2, 2, 2}},
    {"row delete of the span's first row", {1, 2, 2, 3}, Command::DeleteRows, 2, 1, CellSpan{1, 2, 2, 2}},
    {"row delete inside a span to the last row", {2, 3, 1, 4}, Command::DeleteRows, 5, 1, CellSpan{2, 3, 1, 3}},
    {"row delete of the whole span", {1, 2, 2, 2}, Command::DeleteRows, 1, 4, std::nullopt},
    {"row delete leaving one cell", {2, 2, 1, 2}, Command::DeleteRows, 2, 1, std::nullopt},
    {"row insert at the span's start moves it", {1, 2, 2, 2}, Command::InsertRows, 2, 1, CellSpan{1, 3, 2, 2}},
    {"row insert inside grows", {1, 2, 2, 2}, Command::InsertRows, 3, 3, CellSpan{1, 2, 2, 5}},
    {"row insert after the span leaves it", {1, 2, 2, 2}, Command::InsertRows, 4, 1, CellSpan{1, 2, 2, 2}},
    {"fewer columns cut the span", {2, 1, 5, 1}, Command::SetMaxCols, 4, 0, CellSpan{2, 1, 3, 1}},
    {"fewer columns drop a span beyond them", {5, 1, 2, 1}, Command::SetMaxCols, 4, 0, std::nullopt},
    {"fewer rows cut the span", {1, 3, 1, 4}, Command::SetMaxRows, 4, 0, CellSpan{1, 3, 1, 2}},
};

// A delete that starts before a span and ends inside it both moves and shrinks it: columns 3 to 5
// with columns 2 and 3 deleted keep the old 4 and 5, now 2 and 3. An insert at the span's first
// line pushes it along, while one further inside makes it grow.
TEST(GridSpans, RowAndColumnCommandsMoveGrowAndShrinkSpansAndTheGridStillReads) {
  for (const SpanCase& c : kSpanCases) {
    // Adds the case name to failures. An ASSERT that fails ends the whole test, so later entries
    // are then not run.
    SCOPED_TRACE(c.name);
    GridModel grid(6, 6);
    ASSERT_TRUE(grid.addSpan(c.before));
    grid.SetText(c.before.col, c.before.row, "joined");
    run(grid, c.command, c.at, c.count);
    if (c.after) {
      ASSERT_EQ(grid.spans().size(), 1u);
      EXPECT_EQ(grid.spans()[0], *c.after);
      EXPECT_LE(c.after->col + c.after->cols - 1, grid.MaxCols());
      EXPECT_LE(c.after->row + c.after->rows - 1, grid.MaxRows());
      // Looks at each data cell, inside and outside the span, because the look-up could be stale
      // even when the span list is right.
      for (long r = 1; r <= grid.MaxRows(); ++r)
        for (long col = 1; col <= grid.MaxCols(); ++col)
          EXPECT_EQ(grid.spanAt(col, r) != nullptr, c.after->contains(col, r)) << col << "," << r;
    } else {
      EXPECT_TRUE(grid.spans().empty());
    }

    // The reader refuses records that do not fit the sheet, so writing and reading back shows that
    // the changed spans are still valid for the grid's new size.
    GridModel loaded;
    ASSERT_TRUE(gridFromText(loaded, gridToText(grid)).ok);
    EXPECT_EQ(loaded.spans(), grid.spans());
  }
}

TEST(GridSpans, LookUpFindsTheSpanOfEveryCellAmongManyShortAndTallSpans) {
  GridModel grid(40, 300);
  std::vector<CellSpan> added;
  // Gives 100 rows of 7 spans, each 3 columns by 2 rows, with a free column and a free row between
  // neighbours.
  for (long row = 1; row + 1 <= 300; row += 3)
    for (long col = 1; col + 2 <= 30; col += 4) added.push_back({col, row, 3, 2});
  added.push_back({32, 1, 2, 200});  // taller than the rows the index keeps one by one
  added.push_back({35, 50, 1, 120});
  for (const CellSpan& span : added) ASSERT_TRUE(grid.addSpan(span));
  // Would cover columns 33 to 35 in row 150 and so hit both tall spans; the next one lies inside
  // the very first span.
  EXPECT_FALSE(grid.addSpan({33, 150, 3, 1}));
  EXPECT_FALSE(grid.addSpan({2, 2, 1, 1}));
  // Column 2 is the middle of the leftmost spans, which shrink to two columns while the others
  // move left.
  grid.DeleteCols(2, 1);
  // Row 100 is the first row of a band of short spans, since 1 + 3 x 33 = 100, so these move down
  // whole. The two tall spans contain it further in and grow by two rows.
  grid.InsertRows(100, 2);
  for (long row = 1; row <= grid.MaxRows(); ++row)
    for (long col = 1; col <= grid.MaxCols(); ++col) {
      // Plain search as the reference. Spans never overlap, so at most one matches. The comparison
      // is by address, so spanAt has to return the element of spans() itself and not an equal
      // copy.
      const CellSpan* expected = nullptr;
      for (const CellSpan& span : grid.spans())
        if (span.contains(col, row)) expected = &span;
      ASSERT_EQ(grid.spanAt(col, row), expected) << col << "," << row;
    }
}

}  // namespace
