#pragma once
// A sheet whose body, in use, is 5,000 rows by 20 columns of text.
#include <string>

#include "sheeteditor/SheetDocument.h"

namespace kr::bench {

inline void fillLargeBody(sheeteditor::SheetDocument& document) {
  platform::GridModel& body = document.grid(sheeteditor::kBody);
  body.SetMaxCols(20);
  body.SetMaxRows(5000);
  for (long row = 1; row <= 5000; ++row)
    for (long col = 1; col <= 20; ++col)
      body.SetText(col, row, "Cell " + std::to_string(row * 100 + col) + (col % 3 == 0 ? " and some more text" : ""));
  document.setActiveGrid(sheeteditor::kBody);
}

}  // namespace kr::bench
