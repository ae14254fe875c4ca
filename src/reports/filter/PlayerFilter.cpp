/*
 * Decides whether one record belongs in a report and words the filter for the user.
 * passesPlayerFilter first applies the settings of the current mode, tournament or roster, and
 * then the sex test that both modes share; the settings of the other mode are not looked at. The
 * functions work on their arguments alone, so the caller must have filled the FilteredRecord for
 * the same mode.
 */
#include "reports/filter/PlayerFilter.h"

#include <algorithm>

#include "platform/runtime/BasicText.h"

namespace kr::reports {
namespace {

bool containsText(std::string_view text, std::string_view part) {
  return !part.empty() && platform::InStr(1, text, part, true) > 0;
}

// The two text tests run in opposite directions: the player's flight must occur in the filter's
// flights, while each flag of the filter must occur in the player's flags. With the filter flags
// "A B", a player with "BCA" passes and one with "AC" fails at B. Empty flights or flags in the
// filter let everyone through.
bool passesTournamentSettings(const PlayerFilter& filter, const FilteredRecord& record) {
  const std::string flights = platform::Trim(filter.flights);
  if (!flights.empty() && !platform::EqualsText(flights, kAllFlights) &&
      !containsText(flights, platform::Trim(record.flight)))
    return false;
  for (const char flag : withoutBlanks(filter.reportFlags)) {
    if (!containsText(record.reportFlags, std::string(1, flag))) return false;
  }
  return !filter.playedRound || record.grossTotal > 0;
}

bool passesRosterSettings(const PlayerFilter& filter, const FilteredRecord& record) {
  // With roster number 0 the search is skipped, so golfers who are on no roster pass too.
  if (filter.rosterNumber > 0 &&
      std::find(record.rosters.begin(), record.rosters.end(), filter.rosterNumber) == record.rosters.end())
    return false;
  return !filter.markedToPrint || record.printPlayer;
}

}  // namespace

std::string withoutBlanks(std::string_view text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return c != ' '; });
  return kept;
}

bool passesPlayerFilter(const PlayerFilter& filter, const FilteredRecord& record) {
  if (!record.exists) return false;
  if (!(filter.rosterMode ? passesRosterSettings(filter, record) : passesTournamentSettings(filter, record)))
    return false;
  // A record with a blank sex fails both this test and the next, and passes when both sexes are
  // wanted.
  if (filter.sex == PlayerFilter::MenOnly) return platform::EqualsText(platform::Trim(record.sex), "M");
  if (filter.sex == PlayerFilter::LadiesOnly) return platform::EqualsText(platform::Trim(record.sex), "F");
  return true;
}

std::string playedRoundCaption(int numRounds, int activeRound) {
  const std::string round = numRounds > 1 ? " in the current round #" + std::to_string(activeRound) : std::string();
  return "Include ONLY players that played" + round +
         ".  A player will be assumed to have played if their gross score" + round + " is not 0.";
}

std::string reportFlagLabel(std::string_view flags) {
  return "Only players whose 'report flag' includes (" + std::string(flags) +
         ") will be included in the report.  Leave this blank if you want a player with any 'report flag' included in "
         "the report.";
}

std::vector<std::string> filterSummary(const PlayerFilter& filter, std::string_view playedCaption) {
  std::vector<std::string> lines;
  if (!filter.rosterMode) {
    lines.push_back("Flight(s) " + filter.flights);
    if (!filter.reportFlags.empty()) lines.push_back("Player with report flag(s) " + filter.reportFlags);
    // Mid counts from 1, so 9 drops the eight characters "Include " and the line begins "ONLY
    // players that played". The opening words of playedRoundCaption and this number must change
    // together.
    if (filter.playedRound) lines.push_back(platform::Mid(playedCaption, 9));
  } else {
    if (filter.markedToPrint) lines.push_back("Only players marked to print");
    lines.push_back((filter.rosterNumber > 0 ? "Only players in roster " : "Players in ") + filter.rosterName);
  }
  if (filter.sex == PlayerFilter::MenOnly) lines.push_back("Only Men");
  if (filter.sex == PlayerFilter::LadiesOnly) lines.push_back("Only Ladies");
  return lines;
}

}  // namespace kr::reports
