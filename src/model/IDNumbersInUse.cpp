#include "model/IDNumbersInUse.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kr::model {

namespace {

// The one list for the whole program, kept in ascending order as numbers come in, so the
// first free number needs no sorting however often it is asked for.
std::vector<std::int32_t>& idList() {
  static std::vector<std::int32_t> list;
  return list;
}

bool contains(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::binary_search(list.begin(), list.end(), id);
}

void insertInOrder(std::vector<std::int32_t>& list, std::int32_t id) {
  list.insert(std::upper_bound(list.begin(), list.end(), id), id);
}

std::int32_t firstFreeNumber(const std::vector<std::int32_t>& entries) {
  auto i = std::upper_bound(entries.begin(), entries.end(), 0);
  if (i == entries.end()) return 1;
  const std::int64_t base = *i;
  std::int64_t k = 1;
  for (++i; i != entries.end(); ++i) {
    if (*i == *(i - 1)) continue;  // two golfers sharing a number use it once
    if (base + k < *i) return static_cast<std::int32_t>(base + k);
    ++k;
  }
  return entries.back() + 1;
}

}  // namespace

std::int32_t IDNumbersInUse(std::int16_t action, std::int32_t id) {
  std::vector<std::int32_t>& list = idList();
  switch (action) {
    case 0:
      list.clear();
      if (id > 0) list.reserve(static_cast<std::size_t>(id));
      return 0;
    case 1: insertInOrder(list, id); return 0;
    case 2:
      if (!contains(list, id)) insertInOrder(list, id);
      return 0;
    case 3:
      if (auto entry = std::lower_bound(list.begin(), list.end(), id); entry != list.end() && *entry == id) {
        list.erase(entry);
        insertInOrder(list, 0);
      }
      return 0;
    case 10: return contains(list, id) ? -1 : 0;
    case 11: {
      const std::int32_t answer = firstFreeNumber(list);
      return answer > id ? 1 : answer;
    }
    default: return 0;
  }
}

}  // namespace kr::model
