/*
 * Runs undo requests through one guarded entry, step, over text snapshots keyed by grid letter and
 * number. Recording stores the state after a change, undoing loads the one before it, and the
 * history of letters tells which grid is next. A reset must precede the first recording, because
 * it stores snapshot 1 of the grids.
 */
#include "sheeteditor/SheetUndo.h"

#include "platform/grid/GridFile.h"
#include "sheeteditor/SheetDocument.h"

namespace kr::sheeteditor {

std::string SheetUndo::step(SheetDocument& document, int mode, std::string_view text) {
  // The flag is cleared before busy_ is tested; a call nested in a running step then returns empty
  // and leaves the store alone.
  if (mode == kReset) document.SetChanged(false);
  if (busy_) return {};
  // A text body has no undo; typing there is a change, a caption lookup is none.
  if (document.textMode() && mode != kReset) {
    if (mode != kCaption) document.SetChanged(true);
    return {};
  }
  busy_ = true;
  std::string result;
  switch (mode) {
    case kReset: reset(document); break;
    case kUndo: undo(document); break;
    case kRecord: record(document, document.activeGrid(), text); break;
    case kCaption: result = caption(document); break;
    default: break;
  }
  busy_ = false;
  return result;
}

std::size_t SheetUndo::snapshotBytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, text] : snapshots_) bytes += text.capacity();
  return bytes;
}

void SheetUndo::keep(SheetDocument& document, int letter, long number) {
  snapshots_[{letter, number}] = platform::gridToText(document.grid(letter));
}

void SheetUndo::reset(SheetDocument& document) {
  fresh_ = true;
  captions_.clear();
  snapshots_.clear();
  count_ = {};
  history_.assign(1, document.activeGrid());
  for (int letter = 0; letter < 4; ++letter) keep(document, letter, 1);
}

void SheetUndo::record(SheetDocument& document, int letter, std::string_view text) {
  const long n = ++count_[letter];
  captions_[{letter, n}] = std::string(text);
  history_.push_back(letter);
  // In an unbroken run, change 13 erases snapshot 1 and stores 14, leaving 2 to 13 to go back to.
  snapshots_.erase({letter, n - kMaxUndos});
  document.SetChanged(true);
  keep(document, letter, n + 1);
}

void SheetUndo::undo(SheetDocument& document) {
  // Entry 0 is never popped, so history_.back() stays valid here and in caption.
  if (history_.size() <= 1) return;
  const int letter = history_.back();
  history_.pop_back();
  document.setActiveGrid(letter);
  platform::GridModel& grid = document.grid(letter);
  const long col = grid.ActiveCol(), row = grid.ActiveRow();
  const auto snapshot = snapshots_.find({letter, count_[letter]});
  if (snapshot != snapshots_.end()) {
    platform::gridFromText(grid, snapshot->second);
    grid.SetActiveCell(col, row);
    snapshots_.erase(snapshot);
  }
  if (count_[letter] > 0) --count_[letter];
}

std::string SheetUndo::caption(SheetDocument& document) {
  const int letter = history_.back();
  const Key key{letter, count_[letter]};
  if (snapshots_.count(key) != 0) {
    fresh_ = false;
    return captions_[key];
  }
  // fresh_ spares repeated lookups with nothing to undo from storing the four grids again.
  if (!fresh_) reset(document);
  return std::string(kNothing);
}

}  // namespace kr::sheeteditor
