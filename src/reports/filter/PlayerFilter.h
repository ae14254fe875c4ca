#pragma once
// The player filter as a value: which golfers of the roster, or which players of the active
// tournament, a report includes. The test of one record, the captions that depend on the
// tournament and the summary the report options show are functions of it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kr::reports {

inline constexpr const char* kAllFlights = "All Flights";

struct PlayerFilter {
  enum Sex { Both = 0, MenOnly = 1, LadiesOnly = 2 };

  bool rosterMode = false;  // golfer records of the roster, else players of the tournament
  // Tournament mode
  std::string flights = kAllFlights;
  std::string reportFlags;  // kept without blanks
  bool playedRound = false;
  // Roster mode
  bool markedToPrint = true;
  int rosterNumber = 0;  // 0 all rosters
  std::string rosterName;
  // Both
  int sex = Both;
};

// What the filter reads of one record.
struct FilteredRecord {
  bool exists = false;  // PlayerExists in roster mode, TourPlayerExists in tournament mode
  std::string flight;
  std::string reportFlags;
  int grossTotal = 0;  // of the active round
  std::array<int, 3> rosters{};
  bool printPlayer = false;
  std::string sex;
};

// The report-flag text without its blanks.
std::string withoutBlanks(std::string_view text);

bool passesPlayerFilter(const PlayerFilter& filter, const FilteredRecord& record);

// The caption of the played-round box: the round is named when the tournament has more
// than one round.
std::string playedRoundCaption(int numRounds, int activeRound);
// The label under the report-flag box for its text.
std::string reportFlagLabel(std::string_view flags);

// The lines of the summary, one per setting in force; playedCaption is the played-round
// box's caption.
std::vector<std::string> filterSummary(const PlayerFilter& filter, std::string_view playedCaption);

inline constexpr const char* kNoPlayersFound =
    "No players were found to print.  Make sure report is filtered to include at least one player";

}  // namespace kr::reports
