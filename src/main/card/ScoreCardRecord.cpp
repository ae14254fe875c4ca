/*
 * Moves one tournament player's card between the data objects and the texts of the window. show
 * loads the player and remembers the record number and the entry mode; close relies on both, so
 * show must run first. CalculateCard writes the typed scores into the player in memory and reads
 * the computed results back, without saving. Only close writes the record.
 */
#include "main/card/ScoreCardRecord.h"

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/ESCClass.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"

namespace kr::main {

namespace {

// Passed in place of a hole number to read or set the gross score of the whole round; the holes
// themselves are 1 to 18.
constexpr int kRoundHole = 21;

std::string number(long value) { return std::to_string(value); }

}  // namespace

CardTexts ScoreCardShown::scores() const {
  CardTexts texts;
  for (int h = 0; h < kCardHoles; ++h) texts[static_cast<std::size_t>(h)] = holes[static_cast<std::size_t>(h)].score;
  return texts;
}

ScoreCardShown ScoreCardRecord::show(long record) {
  model::PlayerClass& player = data_.player();
  model::CourseClass& course = data_.course();
  model::TournamentClass& tournament = data_.tournament();
  record_ = record;
  player.GetRecord(record, true);

  ScoreCardShown shown;
  shown.caption = "Score Card for " + player.NameLF();
  shown.courseHandicap = player.TourGrossHandicap(0);
  shown.tourHandicap = player.TourHandicap();
  shown.course = player.TourCoursePlayedName();
  shown.tee = player.TourCourseTeePlayedName();
  const int tee = player.TourCourseTeePlayedNumber();
  shown.teeNumber = tee;
  shown.mensRating = course.Rating(tee, 0);
  shown.mensSlope = course.Slope(tee, 0);
  shown.ladiesRating = course.Rating(tee, 1);
  shown.ladiesSlope = course.Slope(tee, 1);

  totalEntry_ = tournament.ScoreEntryTotal() != 0;
  shown.totalEntry = totalEntry_;
  shown.nineHoles = tournament.RoundType() != 18;
  // Box indexes count from 0, so nine holes end at box 8 and the loop below runs over holes 1 to
  // 9. The other entries of holes then stay blank.
  shown.lastScoreBox = shown.nineHoles ? 8 : kCardHoles - 1;
  if (totalEntry_) {
    shown.gross = player.TourScoreGross(kRoundHole);
    shown.adjusted = player.TourScoreAdjusted();
  } else {
    int parOut = 0, parIn = 0;
    for (int h = 1; h <= shown.lastScoreBox + 1; ++h) {
      ScoreCardHole& hole = shown.holes[static_cast<std::size_t>(h - 1)];
      hole.number = platform::Trim(course.HoleNumber(tee, h));
      hole.handicap = course.HoleHandicap(tee, h);
      hole.par = course.HolePar(tee, h);
      // The par is kept as text for display and as a number for the sums.
      hole.parValue = static_cast<int>(platform::Val(hole.par));
      hole.score = platform::Trim(player.TourScoreGross(h));
      (h <= 9 ? parOut : parIn) += hole.parValue;
    }
    shown.parOut = platform::Format(parOut, "#0");
    // For nine holes parIn stays blank, not "0", and the total equals the par of the first nine.
    if (!shown.nineHoles) shown.parIn = platform::Format(parIn, "#0");
    shown.parTotal = number(parOut + parIn);
    // Only hole 1 is looked at, as a sign of whether the tee's data was entered at all. When the
    // card is entered by totals the flag stays false.
    shown.missingPars = platform::Val(course.HoleHandicap(tee, 1)) < 1 || platform::Val(course.HolePar(tee, 1)) < 1;
  }
  shown.putts = number(player.TourPutts());
  shown.fairways = number(player.TourFairways());
  shown.greens = number(player.TourGreens());
  shown.earnings = player.TourEarnings();
  return shown;
}

ScoreCardTotals ScoreCardRecord::CalculateCard(const CardTexts& scores) {
  model::PlayerClass& player = data_.player();
  ScoreCardTotals totals;
  // All 18 scores are stored before the first adjusted score is asked for, so that no result is
  // computed from a mix of new and old scores. On a nine-hole card the boxes 10 to 18 are stored
  // as well.
  for (int h = 1; h <= kCardHoles; ++h) player.SetTourScoreGross(h, boxScore(scores[static_cast<std::size_t>(h - 1)]));
  for (int h = 1; h <= kCardHoles; ++h)
    totals.adjusted[static_cast<std::size_t>(h - 1)] = number(player.TourHoleAdjusted(h));
  // The stroke control holds the card of the last hole computed, with all 18 scores.
  const model::ESCClass& esc = data_.esc();
  // Index 1 is the first nine, 2 the second nine and 3 the total, for gross and adjusted alike.
  totals.scoreOut = number(esc.Gross(1));
  totals.scoreIn = number(esc.Gross(2));
  totals.scoreTotal = number(esc.Gross(3));
  totals.adjustedOut = number(esc.AdjGross(1));
  totals.adjustedIn = number(esc.AdjGross(2));
  totals.adjustedTotal = number(esc.AdjGross(3));
  player.CalculateSetToRecalculate();
  totals.netLine = netLine(player.TourScoreGross(kRoundHole), player.TourHandicap(), player.TourScoreNet(kRoundHole));
  return totals;
}

void ScoreCardRecord::close(const ScoreCardEntries& entries) {
  model::PlayerClass& player = data_.player();
  // Uses the mode show found, not the tournament's present setting, so the entries are read the
  // way the card was laid out.
  if (totalEntry_) {
    const TypedTotals totals = typedTotals(entries.gross, entries.adjusted);
    player.SetTourScoreGross(kRoundHole, totals.gross);
    player.SetTourScoreAdjusted(totals.adjusted);
  } else {
    // Called for its storing; the totals it returns are not needed here. It also picks up a score
    // typed in a box that was never left, for which no calculation had been asked.
    CalculateCard(entries.scores);
  }
  player.SetTourPutts(static_cast<int>(platform::Val(entries.putts)));
  player.SetTourFairways(static_cast<int>(platform::Val(entries.fairways)));
  player.SetTourGreens(static_cast<int>(platform::Val(entries.greens)));
  player.SetTourEarnings(platform::Val(entries.earnings));
  player.SaveRecord(record_, true);
}

}  // namespace kr::main
