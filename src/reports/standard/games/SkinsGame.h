#pragma once
// The skins of a round, without the report: a skin is won on a hole by the one player with
// the lowest score on it; a tie for the lowest score leaves the hole to nobody and nothing
// carries over. Players sorted by flight play one game per flight.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kr::reports {

inline constexpr int kSkinHoles = 18;

// One listed player in report order: his record, his flight and his score on each hole
// (none where he has no gross score: he takes no part in that hole's skin).
struct SkinsPlayer {
  long record = 0;
  std::string flight;
  std::array<std::optional<int>, kSkinHoles> scores{};
};

struct SkinsHole {
  int best = 1000;  // the lowest score so far
  long holder = 0;  // record of its single holder; 0 for nobody or a tie
};

class SkinsGames {
 public:
  // Group of each player, in order: 0 for all when not sorted by flight, else counted up from
  // 1 whenever the flight differs (without regard to case) from the player before.
  static std::vector<int> groupsOf(std::span<const SkinsPlayer> players, bool byFlight);

  // The skins pass over the players in report order.
  SkinsGames(std::span<const SkinsPlayer> players, bool byFlight);

  // Hole 1..18 of group; a group the pass never reached has no holders.
  const SkinsHole& hole(int group, int hole) const;
  long holder(int group, int holeNumber) const { return hole(group, holeNumber).holder; }
  int groupCount() const { return static_cast<int>(groups_.size()); }

 private:
  std::vector<std::array<SkinsHole, kSkinHoles>> groups_;
};

// Strokes a player may receive on a hole of par 3, 4, 5 and 6 (99 for no maximum).
using StrokeMaxima = std::array<int, 4>;
inline constexpr StrokeMaxima kNoStrokeMaxima{99, 99, 99, 99};

// The net score text of one hole in the net skins game: the hole's net text, or, when the hole
// has a gross score and a par of 3 to 6 and the player's strokes on it exceed that par's
// maximum, the gross less the maximum (the strokes above it are lost). Other pars keep the net.
std::string NetSkinsHoleScore(std::string_view net, int gross, int par, int strokes, const StrokeMaxima& maxima);

// "Jones, Al (Hole: 7  Score:  3)"
std::string skinLine(std::string_view name, int hole, int score);

}  // namespace kr::reports
