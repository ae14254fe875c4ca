#pragma once
// Holds a grid's redrawing while a command changes many cells, so that a view over it
// updates once at the end.
#include "platform/grid/GridModel.h"

namespace kr::sheeteditor {

class GridRedrawPause {
 public:
  explicit GridRedrawPause(platform::GridModel& grid) : grid_(grid), was_(grid.ReDraw()) { grid_.SetReDraw(false); }
  ~GridRedrawPause() { grid_.SetReDraw(was_); }
  GridRedrawPause(const GridRedrawPause&) = delete;
  GridRedrawPause& operator=(const GridRedrawPause&) = delete;

 private:
  platform::GridModel& grid_;
  bool was_;
};

}  // namespace kr::sheeteditor
