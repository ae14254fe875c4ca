/*
 * Settles skins from plain scores. The constructor numbers the players' groups and makes one pass
 * that keeps each hole's lowest score and single holder; the free functions work out and word
 * single scores.
 */
#include "reports/standard/games/SkinsGame.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::reports {

namespace {
constexpr int kLowestLimitedPar = 3, kHighestLimitedPar = 6;
const SkinsHole kNoSkin{};
}  // namespace

// Flights A, A, B give 1, 1, 2. A flight that returns later opens a new group, so players must
// come sorted. Leading players with an empty flight stay in group 0.
std::vector<int> SkinsGames::groupsOf(std::span<const SkinsPlayer> players, bool byFlight) {
  std::vector<int> groups;
  groups.reserve(players.size());
  int group = 0;
  std::string flight;
  for (const SkinsPlayer& player : players) {
    if (byFlight && !platform::EqualsText(player.flight, flight)) {
      flight = player.flight;
      ++group;
    }
    groups.push_back(group);
  }
  return groups;
}

SkinsGames::SkinsGames(std::span<const SkinsPlayer> players, bool byFlight) {
  const std::vector<int> groups = groupsOf(players, byFlight);
  for (std::size_t i = 0; i < players.size(); ++i) {
    const std::size_t group = static_cast<std::size_t>(groups[i]);
    if (group >= groups_.size()) groups_.resize(group + 1);
    for (int h = 0; h < kSkinHoles; ++h) {
      const std::optional<int>& score = players[i].scores[static_cast<std::size_t>(h)];
      if (!score) continue;
      SkinsHole& hole = groups_[group][static_cast<std::size_t>(h)];
      if (*score > hole.best) continue;
      if (*score == hole.best) {
        // A tie clears the holder but keeps the score, so a later lower score can still win: 4, 4,
        // 3 goes to the third player.
        hole.holder = 0;
      } else {
        hole.best = *score;
        hole.holder = players[i].record;
      }
    }
  }
}

const SkinsHole& SkinsGames::hole(int group, int hole) const {
  if (group < 0 || group >= groupCount() || hole < 1 || hole > kSkinHoles) return kNoSkin;
  return groups_[static_cast<std::size_t>(group)][static_cast<std::size_t>(hole - 1)];
}

std::string NetSkinsHoleScore(std::string_view net, int gross, int par, int strokes, const StrokeMaxima& maxima) {
  if (gross <= 0 || par < kLowestLimitedPar || par > kHighestLimitedPar) return std::string(net);
  const int maximum = maxima[static_cast<std::size_t>(par - kLowestLimitedPar)];
  // Gross 7 on a par 4 with three strokes and a maximum of one gives 6.
  if (strokes <= maximum) return std::string(net);
  return std::to_string(gross - maximum);
}

std::string skinLine(std::string_view name, int hole, int score) {
  // Str puts a blank before numbers that are not negative, hence no blank after "Hole:".
  return std::string(name) + " (Hole:" + platform::Str(hole) + "  Score: " + platform::Str(score) + ")";
}

}  // namespace kr::reports
