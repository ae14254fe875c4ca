/*
 * Cuts a stored list entry down to the part a person reads.
 */
#include "transfer/ShownEntry.h"

#include <algorithm>

#include "platform/runtime/BasicText.h"

namespace kr::transfer {

std::string shownEntry(std::string_view entry, std::size_t codeLength) {
  // remove_suffix must not exceed the length, so an entry shorter than its code becomes empty.
  entry.remove_suffix(std::min(codeLength, entry.size()));
  return platform::RTrim(entry);
}

}  // namespace kr::transfer
