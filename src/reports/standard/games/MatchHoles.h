#pragma once
// A match scored hole by hole, without the report: the player's value against the other
// side's on each hole, lower wins. "+" a hole won, "--" a hole lost, empty a hole halved.
// The front and back counts add 1 for a hole won and take 1 for a hole lost.
//
// A hole where either value is missing (a player without a score, a side where nobody
// scored) is not scored: it stays empty and counts for neither side.
#include <array>
#include <optional>
#include <string>

namespace kr::reports {

inline constexpr int kMatchHoles = 18;
using HoleValues = std::array<std::optional<int>, kMatchHoles>;

struct MatchHoleMarks {
  std::array<std::string, kMatchHoles> marks;
  int front = 0, back = 0;
  int total() const { return front + back; }
};

MatchHoleMarks compareHoles(const HoleValues& mine, const HoleValues& theirs);

// A count as the report shows it: "+2", "-1", "0".
std::string matchCount(int count);

// One "°" per handicap stroke received, one "*" per stroke given back; at most four.
std::string strokeMarks(int strokes);

// The net row's label for the match handicaps a (the player's) and b (the opponent's):
// "Receives 4 strokes     Net " when the opponent receives, "Gives 1 stroke     Net " when
// the player does, "Even 0 strokes     Net " when neither.
std::string handicapDifferenceLabel(double a, double b);

// The best net of a side on each hole: the lowest of its players' nets where they scored.
class SideBestNet {
 public:
  void take(const HoleValues& nets);
  const HoleValues& values() const { return best_; }

 private:
  HoleValues best_{};
};

}  // namespace kr::reports
