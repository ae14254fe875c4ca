/*
 * Keeps one program-wide list of golfers' ID numbers and serves it through a numbered action:
 * reset, add, release, test or find a free number. The list lives between calls, so action 0 has
 * to come before a new load, or the numbers of the previous load would still count.
 */
#include "main/IDNumbersInUse.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kr::main {

namespace {

// The one list for the whole program.
std::vector<std::int32_t>& idList() {
  static std::vector<std::int32_t> list;
  return list;
}

bool contains(const std::vector<std::int32_t>& list, std::int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Sorts the list in place and returns the first gap above the lowest positive number: 0, 5, 6, 6,
// 9 gives 7. Numbers below the lowest are not offered.
std::int32_t firstFreeNumber(std::vector<std::int32_t>& entries) {
  std::sort(entries.begin(), entries.end());
  std::size_t i = 0;
  while (i < entries.size() && entries[i] <= 0) ++i;
  if (i == entries.size()) return 1;
  const std::int64_t base = entries[i];
  std::int64_t k = 1;
  for (++i; i < entries.size(); ++i) {
    if (entries[i] == entries[i - 1]) continue;  // two golfers sharing a number use it once
    if (base + k < entries[i]) return static_cast<std::int32_t>(base + k);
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
    case 1:
      list.push_back(id);
      return 0;
    case 2:
      if (!contains(list, id)) list.push_back(id);
      return 0;
    case 3:
      // Zeroes one entry only, so a number shared by two golfers stays in use; the zero is skipped
      // by the search for a free number.
      if (auto entry = std::find(list.begin(), list.end(), id); entry != list.end()) *entry = 0;
      return 0;
    case 10:
      return contains(list, id) ? -1 : 0;
    case 11: {
      const std::int32_t answer = firstFreeNumber(list);
      return answer > id ? 1 : answer;
    }
    default:
      return 0;
  }
}

}  // namespace kr::main
