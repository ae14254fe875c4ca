#pragma once
// The selection of a sheet's grid as the editing commands see it: one block of rows and
// columns, where a first row of -1 means whole columns and a first column of -1 whole rows.
#include <string>

#include "platform/grid/GridModel.h"

namespace kr::sheeteditor {

// The grid's selected block; the current cell when nothing is selected.
platform::GridRange sheetSelection(const platform::GridModel& grid);
// The block with -1 replaced by rows 1 to the row count or columns 1 to the column count.
platform::GridRange resolvedBlock(const platform::GridModel& grid, const platform::GridRange& selection);
// The resolved block of the grid's selection.
platform::GridRange selectedBlock(const platform::GridModel& grid);
// The address the entry label shows: column letters, a colon and the row ("C:5").
std::string cellAddressLabel(long col, long row);
// The whole number at the start of the first `length` characters of an answer ("123" with
// 2 gives 12, "abc" 0), halves going to even.
long leadingWholeNumber(const std::string& answer, std::size_t length);

}  // namespace kr::sheeteditor
