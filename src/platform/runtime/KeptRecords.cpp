/*
 * Serves repeated record reads from memory and falls back to the record file. A read tries the
 * kept copy first, then the file, and stores what it got; lookups first compare the file's stamp,
 * at most once a second, and drop everything when it has moved.
 */
#include "platform/runtime/KeptRecords.h"

#include <algorithm>

namespace kr::platform {

void KeptRecords::forgetWhenChangedElsewhere() {
  const auto now = std::chrono::steady_clock::now();
  if (now - checked_ < std::chrono::seconds(1)) return;
  checked_ = now;
  const RecordFile::Stamp stamp = file_.stamp();
  if (stamp == stamp_) return;
  records_.clear();
  stamp_ = stamp;
}

bool KeptRecords::recall(long n, std::span<std::uint8_t> buffer) {
  forgetWhenChangedElsewhere();
  const auto kept = records_.find(n);
  // A kept copy of another length counts as a miss, so read fetches the record again at the size
  // asked for and replaces the copy.
  if (kept == records_.end() || kept->second.size() != buffer.size()) return false;
  std::ranges::copy(kept->second, buffer.begin());
  return true;
}

bool KeptRecords::read(long n, std::span<std::uint8_t> buffer) {
  if (recall(n, buffer)) return true;
  if (!file_.read(n, buffer)) return false;
  keep(n, buffer);
  return true;
}

bool KeptRecords::holds(long n, std::span<const std::uint8_t> buffer) {
  forgetWhenChangedElsewhere();
  const auto kept = records_.find(n);
  return kept != records_.end() && std::ranges::equal(kept->second, buffer);
}

void KeptRecords::keep(long n, std::span<const std::uint8_t> record) {
  records_.insert_or_assign(n, std::vector<std::uint8_t>(record.begin(), record.end()));
}

void KeptRecords::update(long n, std::span<const std::uint8_t> record) {
  if (records_.contains(n)) keep(n, record);
}

void KeptRecords::forget() {
  records_.clear();
  stamp_ = {};
  checked_ = {};
}

}  // namespace kr::platform
