#pragma once
// The grids of the team match window: 100 blocks of ten rows (title, side 1 places 1..4,
// "--versus--", side 2 places 1..4), the handicap rule applied when a player signs up, the
// file's matches read into the blocks and the matches that Close writes (each side packed to
// its first places; only matches with two players or more on each side).
#include <vector>

#include "model/MatchFiles.h"
#include "pairings/MatchGrid.h"

namespace kr::pairings {

class TeamMatchGrid : public MatchGrid {
 public:
  static constexpr long kBlocks = 100;
  static constexpr long kBlockRows = 10;
  static constexpr long kColumns = 8;

  explicit TeamMatchGrid(std::vector<MatchPlayer> players);

  // "Low handicap plays from scratch" (the default) or "No handicap adjustment".
  bool lowPlaysFromScratch() const { return lowPlaysFromScratch_; }
  void setLowPlaysFromScratch(bool on) { lowPlaysFromScratch_ = on; }

  // Puts a player into the active row of the matches grid unless he is in its match already;
  // with adjust and "Low handicap plays from scratch" every player of the match then gets his
  // tour handicap less the lowest one (rounded) as match handicap.
  void placeInTeamMatch(long record, bool adjust);

  void load(const std::vector<model::TeamMatch>& matches);
  std::vector<model::TeamMatch> completeMatches() const;

 protected:
  void place(long record, long row) override;

 private:
  bool lowPlaysFromScratch_ = true;
};

}  // namespace kr::pairings
