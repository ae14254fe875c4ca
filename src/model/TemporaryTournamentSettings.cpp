#include "model/TemporaryTournamentSettings.h"

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"

namespace kr::model {

namespace {
constexpr int kTeeGroups = 5;
}

void shiftTeeHandicapAdjustments(TournamentClass& tournament, double strokes, double share) {
  const int round = tournament.ActiveRound();
  for (int sex = 0; sex <= 1; ++sex)
    for (int group = 1; group <= kTeeGroups; ++group) {
      const double adjusted = tournament.TeeHandicapAdjustment(sex, group, round) * share + strokes;
      tournament.SetTeeHandicapAdjustment(sex, group, round, platform::CStr(platform::CSng(adjusted)));
    }
}

TemporaryTournamentSettings::TemporaryTournamentSettings(DataContext& context) : context_(context) {
  TournamentClass& tournament = context_.tournament();
  tournament.SaveRecord();
  const auto bytes = tournament.record().bytes();
  saved_.assign(bytes.begin(), bytes.end());
}

TemporaryTournamentSettings::~TemporaryTournamentSettings() { restore(); }

// The copy taken at the start rather than the file read again: the same settings when the
// save worked, and still the user's own when it did not.
void TemporaryTournamentSettings::restore() {
  context_.tournament().restoreRecord(saved_);
  context_.player().CalculateSetToRecalculate();
}

}  // namespace kr::model
