#pragma once
// The records an editor works on, as its caller hands them over: first the number of players
// selected, then record i of 1..n. One record is single mode, several records several mode.
#include <cstdint>
#include <vector>

namespace kr::main {

class SelectedPlayers {
 public:
  void SetNumberofPlayersSelected(long players) {
    records_.assign(players > 0 ? static_cast<std::size_t>(players) : 0, 0);
  }
  void SetGolferRecordPt(long i, std::int16_t record) {
    if (i >= 1 && i <= static_cast<long>(records_.size())) records_[static_cast<std::size_t>(i - 1)] = record;
  }
  const std::vector<long>& records() const { return records_; }
  long GolferRecordPt(long i) const {
    return i >= 1 && i <= static_cast<long>(records_.size()) ? records_[static_cast<std::size_t>(i - 1)] : 0;
  }
  bool severalMode() const { return records_.size() > 1; }

 private:
  std::vector<long> records_;
};

}  // namespace kr::main
