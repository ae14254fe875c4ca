/*
 * Keeps, per round, parallel arrays of keys and record numbers in key order, plus a table from
 * record number to key. A full build runs reset, then add for the players, then sortAll; the
 * binary searches in update and the lookups rely on that sort having run. Afterwards update moves
 * one record at a time and preserves the order. Lookups turn a team into a range of keys and
 * answer with 1-based positions, 0 meaning nothing found.
 */
#include "model/scoring/TeamIndex.h"

#include <algorithm>
#include <numeric>

namespace kr::model::scoring {

void TeamIndex::reset(int rounds, int numTeams) {
  // Held within kRounds because indexed() and the loops below trust rounds_ as the bound for
  // round_[round - 1].
  rounds_ = std::clamp(rounds, 0, kRounds);
  numTeams_ = numTeams;
  for (Round& r : round_) {
    r.keys.clear();
    r.records.clear();
    r.keyOfRecord.clear();
  }
}

// A team outside 0..numTeams counts as no team; a position outside 0..999 is held at the
// nearest end, so one team's players never sort in among another team's.
float TeamIndex::keyFor(int team, int position) const {
  const int t = team >= 0 && team <= numTeams_ ? team : 0;
  // Team 3 at position 12 gives 3012, and position 1500 gives 3999. A float holds whole numbers
  // exactly up to 16777216, so comparing keys with == is exact for teams up to 16776.
  return static_cast<float>(t * kPositionsPerTeam + std::clamp(position, 0, kPositionsPerTeam - 1));
}

void TeamIndex::add(int round, std::int32_t record, int team, int position) {
  if (!indexed(round) || record < 1) return;
  Round& r = round_[round - 1];
  const float key = keyFor(team, position);
  r.keys.push_back(key);
  r.records.push_back(record);
  // The table is indexed directly by record number, so it grows to the highest record seen and
  // fills the gaps with kAbsent.
  if (r.keyOfRecord.size() <= static_cast<std::size_t>(record)) r.keyOfRecord.resize(record + 1, kAbsent);
  r.keyOfRecord[record] = key;
}

// Players of one team and position stand in the order of their records, in a full build as
// after single saves, so the sheet does not reorder them when the index is built again.
void TeamIndex::sortAll() {
  for (int i = 1; i <= rounds_; ++i) {
    Round& r = round_[i - 1];
    // Sorting a list of indexes instead of the keys lets both arrays be rearranged alike, so
    // keys[j] and records[j] still describe one player.
    std::vector<std::size_t> order(r.keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, [&r](std::size_t a, std::size_t b) {
      return r.keys[a] != r.keys[b] ? r.keys[a] < r.keys[b] : r.records[a] < r.records[b];
    });
    std::vector<float> keys(order.size());
    std::vector<std::int32_t> records(order.size());
    for (std::size_t j = 0; j < order.size(); ++j) {
      keys[j] = r.keys[order[j]];
      records[j] = r.records[order[j]];
    }
    r.keys = std::move(keys);
    r.records = std::move(records);
  }
}

void TeamIndex::remove(Round& r, std::int32_t record) {
  if (static_cast<std::size_t>(record) >= r.keyOfRecord.size() || r.keyOfRecord[record] == kAbsent) return;
  const float key = r.keyOfRecord[record];
  // The remembered key leads straight to the run of equal keys; only that run is scanned for the
  // record.
  auto first = std::lower_bound(r.keys.begin(), r.keys.end(), key);
  for (auto it = first; it != r.keys.end() && *it == key; ++it) {
    const auto at = it - r.keys.begin();
    if (r.records[at] != record) continue;
    r.keys.erase(it);
    r.records.erase(r.records.begin() + at);
    break;
  }
  r.keyOfRecord[record] = kAbsent;
}

void TeamIndex::update(std::int32_t record, bool exists, const std::array<int, kRounds>& teams,
                       const std::array<int, kRounds>& positions) {
  if (record < 1) return;
  for (int i = 1; i <= rounds_; ++i) {
    Round& r = round_[i - 1];
    // The old entry goes first, found by its old key, so a player who changes team is not listed
    // twice.
    remove(r, record);
    if (!exists) continue;
    const float key = keyFor(teams[i - 1], positions[i - 1]);
    // Starts at the run of equal keys and steps past lower records: record 7 lands between 4 and
    // 9, just where sortAll would put it.
    auto at = std::lower_bound(r.keys.begin(), r.keys.end(), key) - r.keys.begin();
    while (at < static_cast<std::ptrdiff_t>(r.keys.size()) && r.keys[at] == key && r.records[at] < record) ++at;
    r.keys.insert(r.keys.begin() + at, key);
    r.records.insert(r.records.begin() + at, record);
    if (r.keyOfRecord.size() <= static_cast<std::size_t>(record)) r.keyOfRecord.resize(record + 1, kAbsent);
    r.keyOfRecord[record] = key;
  }
}

std::int32_t TeamIndex::count() const {
  return rounds_ > 0 ? static_cast<std::int32_t>(round_[rounds_ - 1].records.size()) : 0;
}

std::int32_t TeamIndex::recordAt(int round, std::int32_t j) const {
  if (!indexed(round)) return 0;
  const Round& r = round_[round - 1];
  return j >= 1 && static_cast<std::size_t>(j) <= r.records.size() ? r.records[j - 1] : 0;
}

std::int32_t TeamIndex::firstPosition(int round, int team) const {
  if (!indexed(round) || team < 0 || team > numTeams_) return 0;
  const Round& r = round_[round - 1];
  const float low = static_cast<float>(team * kPositionsPerTeam);
  const auto it = std::lower_bound(r.keys.begin(), r.keys.end(), low);
  // For team 3 the range is 3000 to 3999; a first key of 4000 or more belongs to a later team.
  if (it == r.keys.end() || *it >= low + kPositionsPerTeam) return 0;
  return static_cast<std::int32_t>(it - r.keys.begin()) + 1;
}

std::vector<std::int32_t> TeamIndex::teamRecords(int round, int team) const {
  std::vector<std::int32_t> records;
  const std::int32_t first = firstPosition(round, team);
  if (first == 0) return records;
  const Round& r = round_[round - 1];
  const float end = static_cast<float>((team + 1) * kPositionsPerTeam);
  for (std::size_t j = first - 1; j < r.keys.size() && r.keys[j] < end; ++j) records.push_back(r.records[j]);
  return records;
}

}  // namespace kr::model::scoring
