#pragma once
// The undo store of the sheet editor: every recorded change keeps a snapshot of the grid it
// changed, and an undo puts the grid's previous snapshot back. Snapshots are the grids'
// file text kept in memory, so two editors never share or destroy each other's history
// and nothing is written to the data folder.
//
// Per grid letter (0 header, 1 title, 2 body, 3 footer) count changes can still be undone;
// snapshot count + 1 holds the present state, snapshot count the state before the last
// change. At most the 12 latest changes of each grid can be undone. A history of grid
// letters orders undos across grids, newest first.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kr::sheeteditor {

class SheetDocument;

class SheetUndo {
 public:
  enum Mode { kReset = 0, kUndo = 1, kRecord = 2, kCaption = 3 };
  static constexpr long kMaxUndos = 12;
  // What the caption lookup returns when nothing can be undone.
  static constexpr std::string_view kNothing = "X";

  // Runs one step on the document's grids (see SheetDocument::UndoStep).
  std::string step(SheetDocument& document, int mode, std::string_view caption);

  // Memory held by the snapshots, in bytes.
  std::size_t snapshotBytes() const;
  long count(int letter) const { return count_[letter]; }

 private:
  using Key = std::pair<int, long>;
  void reset(SheetDocument& document);
  void record(SheetDocument& document, int letter, std::string_view caption);
  void undo(SheetDocument& document);
  std::string caption(SheetDocument& document);
  void keep(SheetDocument& document, int letter, long number);

  bool busy_ = false;
  bool fresh_ = false;
  std::array<long, 4> count_{};
  std::map<Key, std::string> captions_;
  std::map<Key, std::string> snapshots_;
  std::vector<int> history_{0};  // entry 0: the grid in use at the last reset
};

}  // namespace kr::sheeteditor
