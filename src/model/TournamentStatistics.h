#pragma once
// The per-hole statistics of one round over all tournament players: sums, averages, high
// and low scores, players per hole and counts by strokes from par. Index h is a hole 1..18,
// 19 the front nine, 20 the back nine, 21 the round; other indexes read as 0 or empty.
#include <array>
#include <string>

namespace kr::model {

class TournamentStatistics {
 public:
  static constexpr int kMinFromPar = -4;
  static constexpr int kMaxFromPar = 4;
  using FromParCounts = std::array<long, kMaxFromPar - kMinFromPar + 1>;  // element d + 4

  TournamentStatistics() { clear(); }

  void clear();
  // One player's scored hole (gross above 0) with its net and counts by strokes from par.
  void addHole(int h, long gross, long net, const FromParCounts& grossCounts, const FromParCounts& netCounts);
  // Averages of the holes and the sums and averages of the nines and the round.
  void finish();

  long totalGross(int h) const;
  long totalNet(int h) const;
  std::string averageGross(int h) const;
  std::string averageNet(int h) const;
  std::string highGross(int h) const;
  std::string highNet(int h) const;
  std::string lowGross(int h) const;
  std::string lowNet(int h) const;
  std::string playersThatPlayed(int h) const;
  long fromParGross(int strokesFromPar, int h) const;
  long fromParNet(int strokesFromPar, int h) const;

 private:
  struct Hole {
    long grossSum = 0, netSum = 0;
    float grossAverage = 0, netAverage = 0;
    long highGross = -1000, lowGross = 1000, highNet = -1000, lowNet = 1000;
    long players = 0;
    FromParCounts grossCounts{}, netCounts{};
  };
  static bool validIndex(int h) { return h >= 1 && h <= 21; }
  static std::string holeOnly(int h, long value);
  const Hole* hole(int h) const { return validIndex(h) ? &holes_[static_cast<std::size_t>(h)] : nullptr; }
  long fromPar(const FromParCounts Hole::*counts, int strokesFromPar, int h) const;

  std::array<Hole, 22> holes_;
};

}  // namespace kr::model
