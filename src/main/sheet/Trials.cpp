/*
 * Turns a typed answer into a trial number and moves the stored tournament to that trial, one
 * player record at a time.
 */
#include "main/sheet/Trials.h"

#include <cmath>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"

namespace kr::main {

std::string selectTrialPrompt(int numTrials) { return "Type trial # to view.\n1 to " + std::to_string(numTrials); }

std::optional<int> trialFromAnswer(std::string_view answer, int numTrials) {
  const double value = platform::Val(answer);
  // With four trials, "0" and "5" fail the range and "2.5" fails the comparison with its floor.
  if (value < 1 || value > numTrials || value != std::floor(value)) return std::nullopt;
  return static_cast<int>(value);
}

void selectTrial(model::DataContext& data, int trial) {
  data.tournament().SetActiveTrial(trial);
  model::PlayerClass& player = data.player();
  const long players = player.TourFileLength();
  for (long i = 1; i <= players; ++i) {
    player.GetRecord(i, true);
    const int team = player.TourTeamOnInTrial(trial);
    // A negative team leaves the player's present team alone; the record is written back either
    // way.
    if (team >= 0) player.SetTourTeamOn(team);
    player.SaveRecord(i, true);
  }
  data.tournament().SaveRecord();
}

}  // namespace kr::main
