#pragma once
// The score card's work on the data objects: what the card shows for one tournament player in
// the active round, the calculation while scores are typed, and the save when it closes.
// It uses the global player, course and stroke-control objects as the card does.
#include <array>
#include <string>

#include "main/card/ScoreCardRules.h"

namespace kr::model {
class DataContext;
}

namespace kr::main {

inline constexpr int kCardHoles = 18;
using CardTexts = std::array<std::string, kCardHoles>;

struct ScoreCardHole {
  std::string number;    // as the tee numbers the hole
  std::string handicap;  // hole handicap
  std::string par;
  int parValue = 0;
  std::string score;  // blank for no score, "F" for a forfeit
};

struct ScoreCardShown {
  std::string caption;  // "Score Card for " and the name
  std::string course, tee;
  int teeNumber = 0;
  std::string courseHandicap, tourHandicap;
  std::string mensRating, mensSlope, ladiesRating, ladiesSlope;
  bool totalEntry = false;
  bool nineHoles = false;
  int lastScoreBox = kCardHoles - 1;
  std::array<ScoreCardHole, kCardHoles> holes;
  std::string parOut, parIn, parTotal;
  // Hole 1 of the tee has no par or no hole handicap: results will be wrong.
  bool missingPars = false;
  std::string gross, adjusted;
  std::string putts, fairways, greens, earnings;

  CardTexts scores() const;
};

struct ScoreCardTotals {
  CardTexts adjusted;  // the adjusted score of each hole
  std::string scoreOut, scoreIn, scoreTotal;
  std::string adjustedOut, adjustedIn, adjustedTotal;
  std::string netLine;
};

// What the boxes hold when the card closes; the hole scores are read only hole by hole.
struct ScoreCardEntries {
  CardTexts scores;
  std::string gross, adjusted;
  std::string putts, fairways, greens, earnings;
};

inline constexpr const char* kMissingParsWarning =
    "KR will not calculate results correctly until you enter pars and hole handicaps for this course. ";

class ScoreCardRecord {
 public:
  explicit ScoreCardRecord(model::DataContext& data) : data_(data) {}

  // Reads the tournament player and its golfer and gives what the card shows.
  ScoreCardShown show(long record);
  // `CalculateCard`: stores the boxes' scores in the player in memory and computes the card.
  ScoreCardTotals CalculateCard(const CardTexts& scores);
  // Stores what the boxes hold and saves the tournament-player record.
  void close(const ScoreCardEntries& entries);

 private:
  model::DataContext& data_;
  long record_ = 0;
  bool totalEntry_ = false;
};

}  // namespace kr::main
