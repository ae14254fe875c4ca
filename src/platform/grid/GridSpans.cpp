/*
 * Keeps a list of joined blocks that do not overlap and finds the one covering a cell. The row map
 * and the tall list hold positions in that list, so whatever removes or reshapes spans has to
 * rebuild them afterwards. Adding tests for overlap through the index, and the look-up in turn
 * relies on that test having kept the blocks apart.
 */
#include "platform/grid/GridSpans.h"

#include <algorithm>

namespace kr::platform {

namespace {

// Ends are exclusive, so blocks that merely touch do not overlap: columns 1..2 and 3..4 fail on 3
// < 1 + 2.
bool overlaps(const CellSpan& a, const CellSpan& b) {
  return a.col < b.col + b.cols && b.col < a.col + a.cols && a.row < b.row + b.rows && b.row < a.row + a.rows;
}

// A span's first line and number of lines along one direction.
struct Extent {
  long start;
  long length;
};

Extent afterInsert(Extent span, long at, long count) {
  if (at <= span.start) {
    span.start += count;
  } else if (at < span.start + span.length) {
    span.length += count;
  }
  return span;
}

// The start drops by the deleted lines ahead of the span, the length by those within it. Deleting
// 2..4 from a span on 3..6 gives before = 1 and inside = 2, so it ends up on 2..3.
Extent afterDelete(Extent span, long at, long count) {
  const long end = at + count;
  const long before = std::clamp(std::min(span.start, end) - at, 0L, count);
  const long inside = std::max(0L, std::min(span.start + span.length, end) - std::max(span.start, at));
  return {span.start - before, span.length - inside};
}

bool joinsNothing(const CellSpan& span) { return span.cols < 1 || span.rows < 1 || (span.cols == 1 && span.rows == 1); }

// Changes every span's extent along rows or columns (the members given) and drops the spans
// left joining nothing.
template <class Change>
void reshape(std::vector<CellSpan>& spans, long CellSpan::*start, long CellSpan::*length, Change change) {
  for (CellSpan& s : spans) {
    const Extent changed = change(Extent{s.*start, s.*length});
    s.*start = changed.start;
    s.*length = changed.length;
  }
  // A span whose lines were all deleted has length 0 by now and goes too.
  std::erase_if(spans, joinsNothing);
}

}  // namespace

const CellSpan* GridSpans::at(long col, long row) const {
  const auto found = byRow_.find(row);
  if (found != byRow_.end()) {
    const std::vector<std::uint32_t>& inRow = found->second;
    const auto after = std::upper_bound(inRow.begin(), inRow.end(), col,
                                        [&](long c, std::uint32_t index) { return c < spans_[index].col; });
    // A row's entries are sorted by first column and do not overlap, so the last one starting at
    // or before col is the only candidate.
    if (after != inRow.begin() && spans_[*(after - 1)].contains(col, row)) return &spans_[*(after - 1)];
  }
  for (std::uint32_t index : tall_)
    if (spans_[index].contains(col, row)) return &spans_[index];
  return nullptr;
}

bool GridSpans::overlapsAny(const CellSpan& span) const {
  for (std::uint32_t index : tall_)
    if (overlaps(spans_[index], span)) return true;
  // Scans the whole list rather than looking up each of the many rows of a tall span.
  if (span.rows > kIndexedRows) {
    return std::any_of(spans_.begin(), spans_.end(), [&](const CellSpan& s) { return overlaps(s, span); });
  }
  for (long row = span.row; row < span.row + span.rows; ++row) {
    const auto found = byRow_.find(row);
    if (found == byRow_.end()) continue;
    for (std::uint32_t index : found->second)
      if (overlaps(spans_[index], span)) return true;
  }
  return false;
}

bool GridSpans::add(const CellSpan& span) {
  if (overlapsAny(span)) return false;
  spans_.push_back(span);
  indexSpan(static_cast<std::uint32_t>(spans_.size() - 1));
  return true;
}

bool GridSpans::remove(const CellSpan& span) {
  // Erasing shifts the positions of later spans, so the index points at wrong ones until it is
  // rebuilt.
  if (std::erase(spans_, span) == 0) return false;
  rebuildIndex();
  return true;
}

void GridSpans::removeIf(const std::function<bool(const CellSpan&)>& drop) {
  if (std::erase_if(spans_, drop) > 0) rebuildIndex();
}

void GridSpans::insertRows(long at, long count) {
  reshape(spans_, &CellSpan::row, &CellSpan::rows, [&](Extent e) { return afterInsert(e, at, count); });
  rebuildIndex();
}

void GridSpans::deleteRows(long at, long count) {
  reshape(spans_, &CellSpan::row, &CellSpan::rows, [&](Extent e) { return afterDelete(e, at, count); });
  rebuildIndex();
}

void GridSpans::insertCols(long at, long count) {
  reshape(spans_, &CellSpan::col, &CellSpan::cols, [&](Extent e) { return afterInsert(e, at, count); });
  rebuildIndex();
}

void GridSpans::deleteCols(long at, long count) {
  reshape(spans_, &CellSpan::col, &CellSpan::cols, [&](Extent e) { return afterDelete(e, at, count); });
  rebuildIndex();
}

void GridSpans::indexSpan(std::uint32_t index) {
  const CellSpan& span = spans_[index];
  if (span.rows > kIndexedRows) {
    tall_.push_back(index);
    return;
  }
  for (long row = span.row; row < span.row + span.rows; ++row) {
    std::vector<std::uint32_t>& inRow = byRow_[row];
    // Keeps the row sorted by first column, as the binary search in at() needs.
    const auto place = std::upper_bound(inRow.begin(), inRow.end(), span.col,
                                        [&](long c, std::uint32_t other) { return c < spans_[other].col; });
    inRow.insert(place, index);
  }
}

void GridSpans::rebuildIndex() {
  byRow_.clear();
  tall_.clear();
  for (std::uint32_t index = 0; index < spans_.size(); ++index) indexSpan(index);
}

}  // namespace kr::platform
