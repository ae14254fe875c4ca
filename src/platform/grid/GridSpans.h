#pragma once
// The joined cells of a grid. A look-up finds the span of a cell through an index by row, so
// it costs the same however many spans the grid holds; rows or columns inserted or deleted
// inside a span grow or shrink it, as in any spreadsheet.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/grid/GridTypes.h"

namespace kr::platform {

class GridSpans {
 public:
  const std::vector<CellSpan>& all() const { return spans_; }
  // The span the cell belongs to, or null.
  const CellSpan* at(long col, long row) const;
  // False (nothing added) when the span overlaps another.
  bool add(const CellSpan& span);
  bool remove(const CellSpan& span);
  void removeIf(const std::function<bool(const CellSpan&)>& drop);

  // Lines inserted before `at` (at counts from 1) move the spans at or after it and grow
  // those they fall inside; deleted lines shrink the spans they cross. A span left with a
  // single cell joins nothing and goes.
  void insertRows(long at, long count);
  void deleteRows(long at, long count);
  void insertCols(long at, long count);
  void deleteCols(long at, long count);

 private:
  // Taller spans sit in a list of their own, so that a span down a long column does not put
  // an index entry in each of its rows.
  static constexpr long kIndexedRows = 64;

  void rebuildIndex();
  void indexSpan(std::uint32_t index);
  bool overlapsAny(const CellSpan& span) const;

  std::vector<CellSpan> spans_;
  std::unordered_map<long, std::vector<std::uint32_t>> byRow_;  // spans in each row, by column
  std::vector<std::uint32_t> tall_;
};

}  // namespace kr::platform
