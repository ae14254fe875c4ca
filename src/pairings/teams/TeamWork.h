#pragma once
// The work data of one run of the team builder: one record per team place, the team table and
// the pairing priorities checked. Kept apart from the player file, so the engine runs on plain
// data and the caller reads and writes the records.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kr::pairings {

inline constexpr int kMaxTrials = 12;
inline constexpr int kTeamCells = 9;  // cells of a team row; 1..players per team are used

struct TeamWorkRecord {
  long ID = 0;           // tournament player record number
  std::string LastName;  // exactly 13 characters
  int Locked = 0;
  int Cart = 0;
  int Sex = 0;
  int TeeGroup = 0;
  int TimePref = 3;  // 2 early, 3 middle or none, 4 late
  int FlightNo = 0;  // A = 1
  int Hcp = 0;
  int Free = 1;
  std::array<int, kMaxTrials + 1> TrialTeam{};  // 1..12
};

struct PairingPriorities {
  bool spouses = false;
  bool groups = false;
  bool gender = false;
  bool cart = false;
  bool flights = false;
  int flightMode = 0;  // 0 Balanced .. 4 Flighted AADD/BBCC
  bool time = false;
  bool handicaps = false;
};

// Teams 1..T, positions 1..X; a cell holds an index into the work list (1-based) or 0.
class TeamTable {
 public:
  TeamTable(int teams, int perTeam) : perTeam_(perTeam), cells_((teams + 1) * kTeamCells, 0) {}
  int teams() const { return static_cast<int>(cells_.size()) / kTeamCells - 1; }
  int perTeam() const { return perTeam_; }
  int& at(int team, int position) { return cells_[team * kTeamCells + position - 1]; }
  int at(int team, int position) const { return cells_[team * kTeamCells + position - 1]; }
  void clear() { std::fill(cells_.begin(), cells_.end(), 0); }

 private:
  int perTeam_;
  std::vector<int> cells_;
};

struct Slot {
  int team = 0;
  int position = 0;
};

// Progress of a run: the bar position out of T x trials.
using TeamProgress = std::function<void(long position)>;

// The work list (1-based: element 0 is unused) with the table it is placed in.
struct TeamWork {
  std::vector<TeamWorkRecord> records;  // records[1..S]
  TeamTable table;
  int numTeeGroups = 0;
  int numFlights = 0;

  TeamWorkRecord& occupant(Slot s) { return records[table.at(s.team, s.position)]; }
  int size() const { return static_cast<int>(records.size()) - 1; }
};

}  // namespace kr::pairings
