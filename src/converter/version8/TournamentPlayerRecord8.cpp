/*
 * Builds the player record's layout once and returns the same object on every call. The braces
 * list the fields in offset order, read row by row, with the reserved ranges in their places.
 */
#include "converter/version8/TournamentPlayerRecord8.h"

namespace kr::converter::version8 {

const platform::RecordLayout& TournamentPlayerRecord8::layout() {
  static const platform::RecordLayout layout(
      "TournamentPlayerRecord8", kSize,
      {GolferRecord, LockWord,  CartWord, PreferredTime,  TeamInTrial, Team,      Unused66,
       Flight,       TeeGroup,  Unused84, HoleScores,     NineTotals,  Unused276, AdjustedScore,
       Unused428,    Unused884, Earnings, MiscInTourText, Index,       Handicap,  ReportFlags,
       Unused1031,   Putts,     Fairways, Greens,         Unused1075,  Unused1141});
  return layout;
}

}  // namespace kr::converter::version8
