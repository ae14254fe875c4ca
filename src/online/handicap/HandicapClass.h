#pragma once
// One golfer's handicap index, course handicap and their display texts, computed from the
// golfer's scores and the roster's settings. A pure calculator: the caller gathers the inputs
// and writes the results back into the roster files.
//
// Two kinds of calculation: the index modes (calculation flag 2 or less), which fix their own
// parameters (96 percent of the lowest differentials among the 20 most recent scores, a
// reduction for exceptional tournament scores on an 18-hole roster), and the custom mode
// (flag above 2), driven by the roster's custom settings, which gives a handicap directly.
//
// Examples: five scores in an index mode give the lowest differential x 0.96, cut to one
// decimal; an index of 12.4 on slope 125 is the course handicap 14.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kr::online {

// The roster-wide settings.
struct HandicapSettings {
  static constexpr int kLastIndexMode = 2;
  static constexpr int kDropTableSize = 30;
  // Setup bits.
  static constexpr int kNoSlopeConversion = 1;     // custom
  static constexpr int kTournamentScoresOnly = 2;  // custom
  static constexpr int kNoNineHoleLetter = 4;      // no "N" behind a 9-hole index

  int calculationFlag = 1;
  int holes = 18;                     // 9 or 18
  double scoresOnOrBefore = 0;        // the revision date: later scores do not count
  std::array<float, 2> maxAllowed{};  // by sex: maximum index (index modes) or handicap (custom)
  int setupFlags = 0;
  // Custom mode.
  int handicapPercent = 100;
  int scoresConsidered = 0;                          // the most recent scores considered (at most 300)
  std::array<int, kDropTableSize> discardHighest{};  // by number of scores considered 1..30
  std::array<int, kDropTableSize> discardLowest{};
  bool truncate = false;
  int decimals = 0;  // 0, 1 or 2

  bool indexMode() const { return calculationFlag <= kLastIndexMode; }
};

struct HandicapScore {
  double date = 0;
  int adjusted = 0;
  float rating = 0;
  int slope = 0;
  bool tournament = false;
};

// One golfer: sex 0 man, 1 woman; the scores newest first (at most 300 are read).
struct HandicapGolfer {
  int sex = 0;
  int homeCourseSlope = 113;
  std::vector<HandicapScore> scores;
};

struct HandicapResult {
  float index = 0;
  std::string indexScreen;
  float handicap = 0;
  std::string handicapScreen;
  std::string handicapType = " ";  // " ", "", "N", "L", "NL" or "R"
  // By score, in the order of the golfer's scores.
  std::vector<bool> considered, used;
  std::vector<float> differential;
};

class HandicapClass {
 public:
  static constexpr int kMostScores = 300;

  explicit HandicapClass(HandicapSettings settings) : settings_(settings) {}

  // True when an index (or custom handicap) could be computed and the result is set; false
  // when too few scores qualify: the index is then 0 and no score is marked used (those
  // marked considered stay marked).
  bool Calculate(const HandicapGolfer& golfer, HandicapResult& result) const;

  // The course handicap of an index on a slope (below 55, or 200 and above, counts as 113)
  // into `number`, and its text "#0;+0" followed by "L" or "NL" when the index passes the
  // roster's limit for the sex; sex 2 or more gives an empty text. Holes other than 9 count
  // as 18.
  static std::string CourseHandicap(int& number, float index, int slope, int sex, int holes);

  // The reduction of an index for a difference and a number of eligible tournament scores.
  static float reduction(float difference, int tournamentScores);

 private:
  const HandicapSettings settings_;
};

}  // namespace kr::online
