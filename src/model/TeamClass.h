#pragma once
// One team record of the open tournament's team file "X<nnnn>.K9T" at a time (record number
// = team number, 1..200), with the properties that read and repair it. Properties change
// the record in memory only; SaveRecord writes it.
//
// Rounds: a per-round member takes the round 1..7, a missing round meaning the tournament's
// ActiveRound. A round outside 1..7 is skipped: getters give the blank value without
// repairing anything and setters change nothing.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/RoundArgument.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::model {

class DataContext;
class PlayerClass;

class TeamClass {
 public:
  explicit TeamClass(DataContext& context);

  // --- File and record
  void OpenTeamFile(long tournamentNumber);
  void CloseTeamFile();
  void DeleteTeamFile(long tournamentNumber);
  // Reads team n when 1 <= n <= 200; otherwise false and nothing changes.
  bool GetRecord(double n);
  bool GetRecord(std::string_view n);
  void SaveRecord(std::optional<long> n = std::nullopt);
  void BlankTeamRecord();
  int TeamNumber() const;

  // Walks the players of the current team in round r through the team index, in team order,
  // loading each into the player object (whose buffers end on the last record read). No team
  // read yet (team 0) or a round outside 1..7 has no players.
  void forEachPlayerOnTeam(int round, const std::function<void(PlayerClass&)>& visit);

  // --- Stored properties
  // With the team names pattern "[Player's Last Names]" the players' last names joined by
  // ", "; otherwise, or when the team has no players, the stored name.
  std::string TeamName();
  void SetTeamName(std::string_view value);
  std::string Sponsor() const;
  void SetSponsor(std::string_view value);
  std::string Flight(OptionalRound r = {});
  void SetFlight(std::string_view value, OptionalRound r = {});
  std::string TeeTimeHHMMAMPM(OptionalRound r = {}) const;
  platform::Single TeeTimeValue(OptionalRound r = {}) const;
  // A text that denotes no time ("5:00 PM", "17:00" do) leaves the tee time unchanged.
  void SetTeeTimeValue(std::string_view time, OptionalRound r = {});
  std::string TeeStartHole(OptionalRound r = {});
  void SetTeeStartHole(std::string_view value, OptionalRound r = {});
  std::string Cart1(OptionalRound r = {}) const;
  void SetCart1(std::string_view value, OptionalRound r = {});
  std::string Cart2(OptionalRound r = {}) const;
  void SetCart2(std::string_view value, OptionalRound r = {});
  // Reads the round's course into the course object and gives its name.
  std::string CourseNamePlayed(OptionalRound r = {});
  int CourseNumberPlayed(OptionalRound r = {}) const;
  void SetCourseNumberPlayed(int value, OptionalRound r = {});

  // Team round scoring
  // (members of team round scoring and the x-ball engine go in this section)

 private:
  // 0-based element of round r (missing r: the active round); -1 when r is not 1..7.
  int roundElement(OptionalRound r) const;
  void markForRecalculation();

  DataContext& context_;
  platform::RecordFile file_;
  platform::RecordBuffer record_;
  int teamNumber_ = 0;
  // Team sums and hole values of round r are stale when the mark at r - 1 is set.
  std::array<bool, 7> recalculateSums_{true, true, true, true, true, true, true};
  std::array<bool, 7> recalculateHoles_{true, true, true, true, true, true, true};
};

}  // namespace kr::model
