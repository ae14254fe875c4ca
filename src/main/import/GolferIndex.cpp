/*
 * Walks the golfer records once and builds the lookups by ID number and by name, so later
 * questions need no further reading. Matching by name uses up records, so the order of the calls
 * decides which record a repeated name gets.
 */
#include "main/import/GolferIndex.h"

#include "model/PlayerClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::main::import {

void FreeIdNumbers::add(std::int32_t id) {
  if (id <= 0) return;
  taken_.insert(id);
  // A new lowest number restarts the search: 5 and 6 in use give 7, but adding 3 makes it 4.
  if (lowest_ == 0 || id < lowest_) {
    lowest_ = id;
    candidate_ = id + 1;
  }
}

std::int32_t FreeIdNumbers::first(std::int32_t highest) {
  if (lowest_ == 0) return 1;
  while (taken_.contains(candidate_)) ++candidate_;
  // The number is not reserved; until the caller adds it, the next call returns it again.
  return candidate_ > highest ? 1 : candidate_;
}

std::string nameKey(std::string_view first, std::string_view last) {
  return platform::Trim(platform::Left(first, 11)) + platform::Trim(platform::Left(last, 16));
}

GolferIndex::GolferIndex(model::PlayerClass& player) {
  const long length = player.RosterFileLength();
  for (long record = 1; record <= length; ++record) {
    player.GetRecord(record, false);
    if (!player.PlayerExists()) continue;
    const std::int32_t id = player.idNumber();
    // Keeps the earliest record when an ID number occurs twice.
    firstWithId_.try_emplace(id, record);
    byName_[platform::UCase(player.NameFirst() + player.NameLast())].records.push_back(record);
    freeIds_.add(id);
  }
}

long GolferIndex::firstWithId(std::int32_t id) const {
  const auto found = firstWithId_.find(id);
  return found == firstWithId_.end() ? 0 : found->second;
}

GolferIndex::NameMatch GolferIndex::matchName(const std::string& key) {
  const auto found = byName_.find(platform::UCase(key));
  if (found == byName_.end()) return {};
  NameMembers& members = found->second;
  NameMatch match{0, static_cast<long>(members.matched)};
  // With records 4 and 9 under one key, successive calls give record 4 with 0 already matched, 9
  // with 1, then 0 with 2.
  if (members.matched < members.records.size()) match.record = members.records[members.matched++];
  return match;
}

}  // namespace kr::main::import
