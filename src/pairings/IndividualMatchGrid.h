#pragma once
// The grids of the individual match window: one block of three rows (title, player 1,
// player 2) for every possible pair of the tournament's players, the file's matches read
// into them, Build all (every pair in the order (1, 2), (1, 3), .. (n - 1, n) of the players
// grid) and the complete matches that Close writes.
#include <string>
#include <string_view>
#include <vector>

#include "model/MatchFiles.h"
#include "pairings/MatchGrid.h"

namespace kr::pairings {

class IndividualMatchGrid : public MatchGrid {
 public:
  explicit IndividualMatchGrid(std::vector<MatchPlayer> players);

  // n (n - 1) / 2 for n players.
  long matchCount() const { return matchCount_; }
  // Fills block k with the k-th match; matches beyond the last block are left out.
  void load(const std::vector<model::IndividualMatch>& matches);
  // Every block with both players, in block order.
  std::vector<model::IndividualMatch> completeMatches() const;

  std::string buildAllCaption() const;
  std::string buildAllPrompt() const;
  // Build all goes on only for an answer that starts with "y" in either case.
  static bool buildAllConfirmed(std::string_view answer);
  void buildAll();

 protected:
  void place(long record, long row) override;

 private:
  long matchCount_;
};

}  // namespace kr::pairings
