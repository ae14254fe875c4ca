#pragma once
// What the sheet, the reports and the scoring read of the record in a player or team object,
// for every round 0 to 8 (0 the active round, 8 one past the last): tests of damaged and
// extreme stored values, and the fuzz targets, check that each read gives a defined result.
#include "model/PlayerClass.h"
#include "model/TeamClass.h"

namespace kr::model::testing {

inline constexpr int kLastRoundRead = 8;

inline void readPlayerScoring(PlayerClass& player) {
  (void)player.BirthdayString();
  (void)player.Age();
  (void)player.MiscDateString(1);
  (void)player.DueAmount();
  (void)player.TourTotalEarnings();
  for (int r = 0; r <= kLastRoundRead; ++r) {
    (void)player.TourHandicap(r);
    (void)player.TourIndex(r);
    (void)player.TourQuota(2, r);
    (void)player.TourTeeTime(r);
    (void)player.TourEarnings(r);
    (void)player.TourNetTotalTiebreakUSGA(r);
    (void)player.TourGrossTotalTiebreakHandicapHole(r);
    (void)player.TourNetTotalTiebreakHandicapHole(r);
    (void)player.TourNetTotalTiebreak18to1(r);
    for (int h = 1; h <= 21; ++h) {
      (void)player.TourScoreNet(h, r);
      (void)player.TourPointsNet(h, r);
    }
  }
}

inline void readTeamScoring(TeamClass& team) {
  for (int r = 0; r <= kLastRoundRead; ++r) {
    (void)team.TeeTimeHHMMAMPM(r);
    (void)team.TeeStartHole(r);
    (void)team.Handicap(r);
    (void)team.Earnings(r);
    (void)team.NetTotalTiebreakUSGA(r);
    (void)team.BestBallNet(2, 21, r);
    (void)team.Quota(r);
  }
  (void)team.TotalNet();
}

}  // namespace kr::model::testing
