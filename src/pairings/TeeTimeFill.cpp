/*
 * Works out tee times and start holes for the rows below a chosen team, and cleans up the typed
 * values that steer this. fillTeeTimes() carries time, hole and letter from row to row and changes
 * them only when a step is full. The text helpers bring any typed number into range instead of
 * reporting an error.
 */
#include "pairings/TeeTimeFill.h"

#include <algorithm>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"

namespace kr::pairings {

std::vector<TeeTimeFillRow> fillTeeTimes(const TeeTimeFillStart& start, int rowsBelow, const TeeTimeFillRules& rules) {
  std::vector<TeeTimeFillRow> rows;
  if (!start.time) return rows;
  platform::Date time = *start.time;
  const platform::Date increment = teeTimeIncrement(rules.minutes, rules.seconds);
  const std::string holeText = startHoleText(start.hole);
  int hole = platform::CInt(platform::Val(holeText));
  const std::string baseLetter =
      !holeText.empty() && holeText.back() >= 'A' ? holeText.substr(holeText.size() - 1) : "";
  std::string letter = baseLetter;
  int inStep = 0;
  for (int r = 0; r < rowsBelow; ++r) {
    // The start row counts as the first team of its step. With two teams per step the first row
    // below it therefore shares its time, and the second one moves on.
    if (++inStep >= rules.teamsPerStep) {
      if (!rules.shotgun) {
        time += increment;
      } else if (letter == "A") {
        letter = "B";
      } else {
        // A letter other than A ends the hole: 1A, 1B, 2A with one team per step. Without a letter
        // each step goes straight to the next hole.
        letter = baseLetter;
        hole = hole + 1 > rules.lastHole ? rules.firstHole : hole + 1;
      }
      inStep = 0;
    }
    // With several teams per step the letter follows the place in the step, so two per step from
    // 1A give 1B, 2A, 2B.
    if (rules.shotgun && rules.teamsPerStep > 1 && !letter.empty()) letter = platform::Chr(65 + inStep);
    rows.push_back({platform::FormatDate(time, "hh:mm am/pm"), std::to_string(hole) + letter});
  }
  return rows;
}

std::string startHoleText(std::string_view hole) {
  const std::string upper = platform::UCase(platform::Trim(hole));
  if (upper.empty()) return upper;
  const std::string letter = upper.back() >= 'A' ? upper.substr(upper.size() - 1) : "";
  return std::to_string(platform::CInt(platform::Val(upper))) + letter;
}

bool isTeeTimeText(std::string_view text) {
  const std::optional<platform::Date> time = platform::TimeValue(text);
  return time && *time >= 0 && *time < 1;
}

std::string teeTimeRefusal(std::string_view text) {
  return "\"" + std::string(text) + "\" is not a time of day. Type the tee time as hh:mm am or pm, such as 08:30 am.";
}

std::string minuteSecondText(std::string_view typed) {
  double value = platform::Val(typed);
  // Capping at 59 before formatting keeps rounding from ever producing 60.
  if (value > 59) value = 59;
  if (value <= 0) value = 0;
  return platform::Format(value, "00");
}

int teamsPerStepValue(std::string_view typed) {
  // The clamp keeps a huge number from overflowing the integer conversion. Its ends lie outside
  // 1..6, so 900 becomes 7 and then 1.
  const int value = platform::CInt(std::clamp(platform::Val(typed), -1.0, 7.0));
  return value < 1 || value > 6 ? 1 : value;
}

platform::Date teeTimeIncrement(std::string_view minutes, std::string_view seconds) {
  const std::string text = "00:" + std::string(minutes) + ":" + std::string(seconds);
  return platform::TimeValue(text).value_or(0.0);
}

HoleBounds roundHoleBounds(model::DataContext& data) {
  model::TournamentClass& tournament = data.tournament();
  const int holes = tournament.RoundType();
  HoleBounds bounds{1, holes};
  const bool men = tournament.NumTeesMenPlay() > 0;
  if (!men && tournament.NumTeesLadiesPlay() <= 0) return bounds;
  const int round = tournament.ActiveRound();
  const int tee = tournament.TeeNumberPlayed(men ? 0 : 1, 1, round);
  model::CourseClass& course = data.course();
  // This moves the shared course object to the round's course, and the hole labels below are read
  // from that record.
  course.GetRecord(tournament.CourseNumberPlayed(round));
  bounds.first = platform::CInt(platform::Val(course.HoleNumber(tee, 1)));
  bounds.last = platform::CInt(platform::Val(course.HoleNumber(tee, holes)));
  return bounds;
}

}  // namespace kr::pairings
