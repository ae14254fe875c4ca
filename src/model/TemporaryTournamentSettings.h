#pragma once
// Tournament settings changed in memory for the time of one computation (a report's own
// handicap basis, a match handicap). Opening the scope saves the tournament record, so any
// setting not saved yet reaches the file as well; restore() and the end of the scope, however
// it is left, put every setting back as saved and have the player's results computed again.
// Nothing of the change can be saved by anyone afterwards.
#include <cstdint>
#include <vector>

namespace kr::model {

class DataContext;
class TournamentClass;

// Every tee group (1 to 5, both sexes) of the active round: its handicap adjustment times
// share, plus strokes.
void shiftTeeHandicapAdjustments(TournamentClass& tournament, double strokes, double share = 1);

class TemporaryTournamentSettings {
 public:
  explicit TemporaryTournamentSettings(DataContext& context);
  ~TemporaryTournamentSettings();
  TemporaryTournamentSettings(const TemporaryTournamentSettings&) = delete;
  TemporaryTournamentSettings& operator=(const TemporaryTournamentSettings&) = delete;

  // The settings as saved, again; the scope stays open for further changes.
  void restore();

 private:
  DataContext& context_;
  std::vector<std::uint8_t> saved_;
};

}  // namespace kr::model
