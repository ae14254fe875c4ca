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
#include <vector>

#include "model/RoundArgument.h"
#include "model/scoring/TeamRoundScoring.h"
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
  // Results of the current team (TeamNumber) gathered from its players, computed once per
  // round and kept until GetRecord or SaveRecord. h is a hole 1..18, 19 the front nine, 20 the
  // back nine, 21 the round. Sums use the players of the active round; the best-ball values
  // use the players of round r. Computing loads player and course records.
  std::string Handicap(OptionalRound r = {});
  long ScoreGross(int h, OptionalRound r = {});
  // A Single, so a decimal sum reads as its seven significant digits (141.4, not 141.399993...).
  platform::Single ScoreNet(int h, OptionalRound r = {});
  long PointsGross(int h, OptionalRound r = {});
  long PointsNet(int h, OptionalRound r = {});
  long Putts(OptionalRound r = {});
  long Greens(OptionalRound r = {});
  long Fairways(OptionalRound r = {});
  platform::Currency Earnings(OptionalRound r = {});
  std::string BestBallGross(int x, int h, OptionalRound r = {});
  std::string BestBallNet(int x, int h, OptionalRound r = {});
  std::string BestBallGrossNet(int h, OptionalRound r = {});
  std::string BestBallPointsGross(int x, int h, OptionalRound r = {});
  std::string BestBallPointsNet(int x, int h, OptionalRound r = {});
  std::string BestTotalXofYGross(int x, int h, OptionalRound r = {});
  std::string BestTotalXofYNet(int x, int h, OptionalRound r = {});
  std::string GrossTotalTiebreakUSGA(OptionalRound r = {});
  std::string GrossTotalTiebreakHandicapHole(OptionalRound r = {});
  std::string GrossTotalTiebreak1to18(OptionalRound r = {});
  std::string GrossTotalTiebreak18to1(OptionalRound r = {});
  std::string NetTotalTiebreakUSGA(OptionalRound r = {});
  std::string NetTotalTiebreakHandicapHole(OptionalRound r = {});
  std::string NetTotalTiebreak1to18(OptionalRound r = {});
  std::string NetTotalTiebreak18to1(OptionalRound r = {});
  std::string ScrambleGross(int h, OptionalRound r = {});
  // No value while the team has no player with a gross round.
  std::optional<long> ScrambleNet(int h, OptionalRound r = {});
  std::string GrossScrambleTiebreakUSGA(OptionalRound r = {});
  std::string GrossScrambleTiebreak1to18(OptionalRound r = {});
  std::string GrossScrambleTiebreak18to1(OptionalRound r = {});
  std::string NetScrambleTiebreakUSGA(OptionalRound r = {});
  std::string NetScrambleTiebreakHandicapHole(OptionalRound r = {});
  std::string NetScrambleTiebreak1to18(OptionalRound r = {});
  std::string NetScrambleTiebreak18to1(OptionalRound r = {});
  std::string Quota(OptionalRound r = {});
  std::string QuotaResults(int h, OptionalRound r = {});  // 1 front, 2 back, 3 round
  std::string TotalGross();
  std::string TotalNet();
  std::string TotalNetScramble();
  std::string NameofPlayersOnTeam(int i, OptionalRound r = {});
  // Holes of round `round` in stroke-index order (rank 1 first), from the course and men's
  // tee (women's without men's tee groups) of tee group 1; reads the course record.
  std::array<int, 18> handicapHoleOrder(int round);

 private:
  // The round's sums (computed when marked); blank for a round outside 1..7.
  const scoring::TeamRoundSums& teamRound(OptionalRound r);
  const scoring::TeamHoleValues& teamHoleValues(OptionalRound r);
  // Scramble nets of the round, none without a scoring player.
  const std::optional<scoring::HoleTotals>& scrambleNets(OptionalRound r);
  void CalculateTeamRound(int round);
  // Records of the team's players in round `round`; none without a team or outside 1..7.
  std::vector<long> teamPlayers(int round);
  bool twoDecimals();

  std::array<scoring::TeamRoundSums, 7> sums_{};
  std::array<scoring::TeamHoleValues, 7> holeValues_{};
  std::array<std::optional<scoring::HoleTotals>, 7> scramble_{};
  std::array<bool, 7> scrambleKnown_{};

 private:
  // 0-based element of round r (missing r: the active round); -1 when r is not 1..7.
  int roundElement(OptionalRound r) const;
  void markForRecalculation();

  DataContext& context_;
  platform::RecordFile file_;
  platform::RecordBuffer record_;
  int teamNumber_ = 0;
  // Team sums and hole values of round r are stale when the mark at r - 1 is set.
  std::array<bool, 7> recalculate_{true, true, true, true, true, true, true};
};

}  // namespace kr::model
