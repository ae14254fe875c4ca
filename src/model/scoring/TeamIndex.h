#pragma once
// The tournament players ordered by team and by position within the team, per round: the
// key of a player is team x 1000 + position, and players of one key stand in record order.
// Built in full, then kept up to date one saved record at a time, so saving a player does not
// force a walk of the whole file.
#include <array>
#include <cstdint>
#include <vector>

#include "model/RoundArgument.h"
namespace kr::model::scoring {

class TeamIndex {
 public:
  static constexpr int kRounds = model::kRounds;
  static constexpr int kPositionsPerTeam = 1000;

  // Empties the index; rounds 1..rounds are indexed, teams 0..numTeams (0: no team).
  void reset(int rounds, int numTeams);
  int rounds() const { return rounds_; }
  int numTeams() const { return numTeams_; }

  // Full build: add every existing player of every indexed round, then sortAll().
  void add(int round, std::int32_t record, int team, int position);
  void sortAll();

  // Places (or removes, when it no longer exists) one saved record in every indexed round.
  void update(std::int32_t record, bool exists, const std::array<int, kRounds>& teams,
              const std::array<int, kRounds>& positions);

  // Players in the index (the same in every indexed round).
  std::int32_t count() const;
  // Record number at index position j (1-based) of round r; 0 outside the index.
  std::int32_t recordAt(int round, std::int32_t j) const;
  // Index position of the first player of team t in round r; 0 when the team has none.
  std::int32_t firstPosition(int round, int team) const;
  // Records of the players of team t in round r, in index order.
  std::vector<std::int32_t> teamRecords(int round, int team) const;

 private:
  struct Round {
    std::vector<float> keys;            // ascending
    std::vector<std::int32_t> records;  // record at each position
    std::vector<float> keyOfRecord;     // by record number; kAbsent when not indexed
  };
  static constexpr float kAbsent = -1;

  bool indexed(int round) const { return round >= 1 && round <= rounds_; }
  float keyFor(int team, int position) const;
  void remove(Round& round, std::int32_t record);

  int rounds_ = 0;
  int numTeams_ = 0;
  std::array<Round, kRounds> round_;
};

}  // namespace kr::model::scoring
