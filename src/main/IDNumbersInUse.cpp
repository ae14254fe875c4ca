#include "main/IDNumbersInUse.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace kr::main {

namespace {

struct IdList {
  std::vector<std::int32_t> entries;  // entries[0..count)
};

IdList& idList() {
  static IdList list;
  return list;
}

bool contains(const IdList& list, std::int32_t id) {
  for (std::int32_t entry : list.entries)
    if (entry == id) return true;
  return false;
}

// Shell sort with halving gaps, each gap passed over until it swaps nothing.
void sortAscending(std::vector<std::int32_t>& entries) {
  const std::size_t count = entries.size();
  std::size_t gap = count;
  while (gap >= 2) {
    gap /= 2;
    bool swapped = true;
    while (swapped) {
      swapped = false;
      for (std::size_t i = 0; i + gap < count; ++i) {
        if (entries[i + gap] < entries[i]) {
          std::swap(entries[i], entries[i + gap]);
          swapped = true;
        }
      }
    }
  }
}

std::int32_t firstFreeNumber(std::vector<std::int32_t>& entries) {
  sortAscending(entries);
  std::size_t i = 0;
  while (i < entries.size() && entries[i] <= 0) ++i;
  if (i == entries.size()) return 1;
  const std::int64_t base = entries[i];
  std::int64_t k = 1;
  for (++i; i < entries.size(); ++i) {
    if (base + k < entries[i]) return static_cast<std::int32_t>(base + k);
    ++k;
  }
  return entries.back() + 1;
}

}  // namespace

std::int32_t IDNumbersInUse(std::int16_t action, std::int32_t id) {
  IdList& list = idList();
  switch (action) {
    case 0:
      list.entries.clear();
      if (id > 0) list.entries.reserve(static_cast<std::size_t>(id));
      return 0;
    case 1:
      list.entries.push_back(id);
      return 0;
    case 2:
      if (!contains(list, id)) list.entries.push_back(id);
      return 0;
    case 3:
      for (std::int32_t& entry : list.entries) {
        if (entry == id) {
          entry = 0;
          break;
        }
      }
      return 0;
    case 10:
      return contains(list, id) ? -1 : 0;
    case 11: {
      const std::int32_t answer = firstFreeNumber(list.entries);
      return answer > id ? 1 : answer;
    }
    default:
      return 0;
  }
}

}  // namespace kr::main
