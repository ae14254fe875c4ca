/*
 * Copies a golfer's roster values into a free tournament-player record, using the one PlayerClass
 * object for both sides. The order matters: the golfer is read and the tournament part blanked
 * before the setters run, and the save comes last.
 */
#include "main/TournamentPlayerFromRoster.h"

#include "model/PlayerClass.h"
#include "platform/runtime/Basic.h"

namespace kr::main {

namespace {
constexpr int kLastRound = 7;
constexpr int kInTournamentTexts = 5;
}  // namespace

long addTournamentPlayer(model::PlayerClass& player, long golfer, int fromRound, int team, long searchFrom) {
  const long record = player.TourFindAvailableRecordInFile(searchFrom);
  player.GetRecord(golfer, false);
  player.TourBlankPlayerRecord();
  player.SetTourRosterRecordPointer(static_cast<int>(golfer));
  // With fromRound 3, rounds 3 to 7 are filled and rounds 1 and 2 stay as the blanking left them.
  for (int r = fromRound; r <= kLastRound; ++r) {
    player.SetTourTeamOn(team, r);
    player.SetTourTeamPositionIn(1, r);
    player.SetTourIndex(platform::Val(player.IndexValue()), r);
    player.SetTourGrossHandicap(platform::Val(player.HandicapValue(2)), r);
    player.SetTourFlight(player.Flight(), r);
    player.SetTourGroupTee(player.GroupTee(), r);
    player.SetTourGroupText(player.GroupText(), r);
    player.SetTourCart(player.Cart(), r);
    player.SetTourReportFlags(player.ReportFlags(), r);
    player.SetTourPreferredTime(player.PreferredTime(), r);
  }
  for (int i = 1; i <= kInTournamentTexts; ++i) player.SetTourMiscInTourText(i, player.MiscInTourText(i));
  player.SaveRecord(record, true);
  return record;
}

}  // namespace kr::main
