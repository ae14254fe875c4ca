#pragma once
// Sorting of any grid by up to three of its columns and the standings positions over the
// sorted rows. One instance serves the whole program; its key choices, the directions of
// the last sort and the last positions stay for the next caller. The "Sort by..." window
// shows and edits the choices kept here.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/GridModel.h"

namespace kr::model {

class GridSort {
 public:
  static constexpr int kKeys = 3;
  // Marks in a column's item data that make it sort by value: a number, a number in which "+"
  // marks a value below zero (plus handicaps), or a time of day ("01:00 pm" after "08:00 am").
  static constexpr long kNumericMark = 1;
  static constexpr long kPlusHandicapMark = 2;
  static constexpr long kTimeOfDayMark = 4;

  // "OK" after the window's OK, "Cancel" after its Cancel.
  const std::string& Action() const { return action_; }

  // Presets the given keys (a missing argument keeps the current choice) and sorts.
  // False, without sorting, as soon as a given column has no entry in the key lists.
  bool GridAutoSort(std::optional<long> col1 = {}, std::optional<bool> asc1 = {}, std::optional<long> col2 = {},
                    std::optional<bool> asc2 = {}, std::optional<long> col3 = {}, std::optional<bool> asc3 = {});

  platform::GridModel* GridToSort() const { return grid_; }
  void SetGridToSort(platform::GridModel* grid) { grid_ = grid; }

  // Key i (1..3) of the last sort: its grid column and whether it was ascending.
  long ColumnSorted(int i) const;
  bool ColumnSortedHow(int i) const;

  // Last row the next sort includes; 0 = all rows. Lasts for one sort only.
  long LastRowToSort() const { return lastRowToSort_; }
  void SetLastRowToSort(long row) { lastRowToSort_ = row; }

  // Dense (1, 2, 2, 3) and competition (1, 2, 2, 4) position of the i-th row (1-based)
  // of the last CalculatePositions range; 0 outside it.
  long PositionNumber122334(long i) const;
  long PositionNumber122446(long i) const;
  // The position the tournament shows: dense when its PositionOption is 1, else competition.
  long position(long i, int positionOption) const;

  // Positions of rows startRow..endRow after a sort: style "1" ranks by the first two keys,
  // "11" does the same within each group of equal first keys (flights), any other style
  // ranks by the first key alone.
  void CalculatePositions(long startRow, long endRow, std::string_view style);
  void CalculatePositions(long startRow, long endRow, long style);

  // The chosen keys as a sentence, "Sorted by Flight then by Net Score"; empty when every
  // key is a "No sort" column.
  std::string HowSortedDescription() const;
  // Writes the chosen keys, one a row, into the grid.
  void HowPlayersAreSorted(platform::GridModel& grid) const;

  // Presets keys and directions as GridAutoSort does, without sorting.
  bool GridSetSortParameters(std::optional<long> col1 = {}, std::optional<bool> asc1 = {},
                             std::optional<long> col2 = {}, std::optional<bool> asc2 = {},
                             std::optional<long> col3 = {}, std::optional<bool> asc3 = {});

  // ---- What the "Sort by..." window works with
  // Rebuilds the key lists from the header row of the grid, keeping each list's choice
  // while its index still exists.
  void rebuildKeyLists();
  // The entries of the key lists (all three lists hold the same entries).
  const std::vector<std::string>& keyEntries() const { return entries_; }
  int selectedEntry(int i) const { return selected_[i - 1]; }
  void setSelectedEntry(int i, int index) { selected_[i - 1] = index; }
  bool ascending(int i) const { return ascending_[i - 1]; }
  void setAscending(int i, bool on) { ascending_[i - 1] = on; }
  // OK: sorts by the chosen keys. Cancel: forgets LastRowToSort.
  void ok();
  void cancel();

  // A key entry: the header text (line breaks as spaces, trimmed), 90 spaces and the
  // column as "000".
  static std::string sortEntry(std::string_view header, long col);
  // The column a key entry stands for.
  static long entryColumn(std::string_view entry);

 private:
  bool presetKeys(const std::array<std::optional<long>, kKeys>& cols,
                  const std::array<std::optional<bool>, kKeys>& asc);
  void sort();
  std::string chosenKeyCaption(int i) const;

  platform::GridModel* grid_ = nullptr;
  std::string action_;
  std::vector<std::string> entries_;
  std::array<int, kKeys> selected_{-1, -1, -1};
  std::array<bool, kKeys> ascending_{true, true, true};
  std::array<long, kKeys> columnSorted_{0, 0, 0};
  std::array<bool, kKeys> columnSortedHow_{true, true, true};
  long lastRowToSort_ = 0;
  std::vector<long> dense_;
  std::vector<long> competition_;
};

}  // namespace kr::model
