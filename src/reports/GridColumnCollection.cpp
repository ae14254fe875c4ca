/*
 * Keeps columns in a vector in insertion order and maps each upper-case key to its position there.
 * Positions stay right because entries are only appended or cleared as a whole; renaming a stored
 * column's DataFieldName does not update the map.
 */
#include "platform/runtime/BasicText.h"
#include "reports/GridColumnClass.h"

namespace kr::reports {

// Defaulted here because GridColumnClass, the element type, is still incomplete where the header
// declares this class.
GridColumnCollection::GridColumnCollection() = default;
GridColumnCollection::~GridColumnCollection() = default;
GridColumnCollection::GridColumnCollection(const GridColumnCollection&) = default;
GridColumnCollection& GridColumnCollection::operator=(const GridColumnCollection&) = default;
GridColumnCollection::GridColumnCollection(GridColumnCollection&&) noexcept = default;
GridColumnCollection& GridColumnCollection::operator=(GridColumnCollection&&) noexcept = default;

bool GridColumnCollection::Add(GridColumnClass column) {
  auto [it, added] = index_.emplace(platform::UCase(column.DataFieldName), entries_.size());
  if (!added) return false;
  // May reallocate, which invalidates pointers from Find() and references from Item().
  entries_.push_back(std::move(column));
  return true;
}

GridColumnClass* GridColumnCollection::Find(std::string_view key) {
  auto it = index_.find(platform::UCase(key));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

const GridColumnClass* GridColumnCollection::Find(std::string_view key) const {
  auto it = index_.find(platform::UCase(key));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

// at() throws std::out_of_range for a bad index; 0 wraps to the largest size_t and throws too.
GridColumnClass& GridColumnCollection::Item(std::size_t i) { return entries_.at(i - 1); }
const GridColumnClass& GridColumnCollection::Item(std::size_t i) const { return entries_.at(i - 1); }

std::size_t GridColumnCollection::Count() const { return entries_.size(); }

void GridColumnCollection::Clear() {
  entries_.clear();
  index_.clear();
}

std::vector<GridColumnClass>::const_iterator GridColumnCollection::begin() const { return entries_.begin(); }
std::vector<GridColumnClass>::const_iterator GridColumnCollection::end() const { return entries_.end(); }

}  // namespace kr::reports
