/*
 * Holds the calculations, row layout and message texts behind the tournament settings, as
 * functions that depend on their arguments alone. The tee grid rests on one numbering:
 * teeRowMeaning splits a row into kind, group and sex, teeRow goes the other way, and label and
 * visibility build on the first. List entries are text with a number in their last characters,
 * which listEntryNumber and listEntryCaption take apart. The remaining functions limit typed
 * values, find stored choices that have gone missing and word the questions.
 */
#include "main/TourParametersRules.h"

#include <algorithm>
#include <cstdlib>

#include "platform/runtime/Basic.h"

namespace kr::main {

// The division rounds down, so the result never needs more places than allowed: with 400 places
// and 7 players a team, 60 teams become 57. A team size of 0 skips the cap and so avoids a
// division by zero.
int cappedTeamCount(int numTeams, int playersPerTeam) {
  if (playersPerTeam > 0 && numTeams * playersPerTeam > kMostPlayersOnTeams)
    return kMostPlayersOnTeams / playersPerTeam;
  return numTeams;
}

int teamCountFromText(std::string_view text) {
  // strtol needs a terminated string, hence the copy. It stops at the first character that is no
  // digit, so "12x" gives 12, while empty text gives 0 and is raised to 1; "500" ends at 200.
  const long value = std::strtol(std::string(text).c_str(), nullptr, 10);
  return static_cast<int>(std::clamp(value, 1L, 200L));
}

std::map<int, int> pointsFromBoxes(const std::array<int, 9>& boxes) {
  std::map<int, int> points;
  for (int j = 0; j < 9; ++j) points[j - 4] = boxes[j];
  // The outer entries have no box of their own, so five strokes from par score the same as four.
  points[-5] = points[-4];
  points[5] = points[4];
  return points;
}

TeeGroupCounts balanceTeeGroups(TeeGroupCounts counts, bool menChanged) {
  // At least one group must remain. The count the user did not just change is the one raised, so
  // setting men to 0 with no ladies' groups keeps the 0 and makes ladies 1.
  if (counts.men == 0 && counts.ladies == 0) (menChanged ? counts.ladies : counts.men) = 1;
  return counts;
}

TeeRowMeaning teeRowMeaning(int row) {
  if (row == 1) return {TeeRow::Date};
  if (row == 2) return {TeeRow::Course};
  if (row < 3 || row > kTeeGridRows) return {};
  // Each group takes eight rows, four for men and then four for ladies. Row 16 has offset 5 and
  // group 2, which makes it the allowance row of the ladies.
  const int offset = (row - 3) % 8;
  const int group = (row - 3) / 8 + 1;
  static constexpr TeeRow kinds[4] = {TeeRow::Tee, TeeRow::Allowance, TeeRow::Adjustment, TeeRow::Empty};
  return {kinds[offset % 4], group, offset / 4};
}

// Inverse of teeRowMeaning, and the two must change together: allowance, group 2, ladies gives 4 +
// 8 + 4 = 16. Date and Course ignore group and sex.
int teeRow(TeeRow kind, int group, int sex) {
  switch (kind) {
    case TeeRow::Date: return 1;
    case TeeRow::Course: return 2;
    case TeeRow::Tee: return 3 + 8 * (group - 1) + 4 * sex;
    case TeeRow::Allowance: return 4 + 8 * (group - 1) + 4 * sex;
    case TeeRow::Adjustment: return 5 + 8 * (group - 1) + 4 * sex;
    case TeeRow::Empty: return 6 + 8 * (group - 1) + 4 * sex;
  }
  return 0;
}

std::string teeRowLabel(int row) {
  const TeeRowMeaning m = teeRowMeaning(row);
  switch (m.kind) {
    case TeeRow::Date: return "Date:  ";
    case TeeRow::Course: return "Course:  ";
    case TeeRow::Tee: return "Tee Group #" + std::to_string(m.group) + (m.sex == 0 ? "- Men:  " : "- Ladies:  ");
    case TeeRow::Allowance: return "Handicap percent(%) allowance:  ";
    case TeeRow::Adjustment: return "Adjust all player's handicaps by:  ";
    case TeeRow::Empty: return "";
  }
  return "";
}

bool teeRowVisible(int row, TeeGroupCounts counts) {
  const TeeRowMeaning m = teeRowMeaning(row);
  if (m.kind == TeeRow::Date || m.kind == TeeRow::Course) return true;
  // Group 0 marks a row outside the grid, since Date and Course have already returned.
  if (m.group == 0) return false;
  // With two men's groups and one ladies' group, row 12 of men's group 2 shows and row 16 of
  // ladies' group 2 does not.
  return m.group <= (m.sex == 0 ? counts.men : counts.ladies);
}

int clampAllowance(int value) { return std::clamp(value, 10, 200); }
int clampAdjustment(int value) { return std::clamp(value, -49, 49); }

bool asksToDropIndex(int examined, int withoutIndex, bool useIndex) {
  // Asks from four players on, when at least half lack an index. Doubling avoids the rounding of a
  // division: 3 of 5 gives 6 and asks, 2 of 5 gives 4 and does not.
  return useIndex && examined > 3 && 2 * withoutIndex >= examined;
}

std::string dropIndexQuestion(int withoutIndex) {
  return "You have set Kestrun to use the player's index to calculate the handicap.  However " +
         std::to_string(withoutIndex) +
         " of your players have NO index entered.  Do you want KR to 'uncheck' this option?";
}

std::string decreaseTeamsQuestion(int storedTeams, int typedTeams) {
  return "Do you want to decreased the number of teams from " + std::to_string(storedTeams) + " to " +
         std::to_string(typedTeams) + "?\r\n\r\nAny players on team " + std::to_string(typedTeams + 1) +
         " or more will not be placed on any team.";
}

std::string teamNameFromPattern(std::string_view pattern, int teamNumber) {
  std::string name(pattern);
  // A pattern ending in # takes the number directly, any other gets a blank first: "Team #" gives
  // "Team #7" and "Team" gives "Team 7".
  if (!name.ends_with('#')) name += ' ';
  return name + std::to_string(teamNumber);
}

int listEntryNumber(std::string_view entry, int digits) {
  // An entry too short to hold the number counts as 0; this also keeps the subtraction below from
  // wrapping around.
  if (entry.size() < static_cast<std::size_t>(digits)) return 0;
  return static_cast<int>(platform::Val(entry.substr(entry.size() - static_cast<std::size_t>(digits))));
}

std::string listEntryCaption(std::string_view entry, int digits) {
  // Taking off no more than the entry's own length leaves an empty caption for a short entry.
  const std::string_view text =
      entry.substr(0, entry.size() - std::min(entry.size(), static_cast<std::size_t>(digits)));
  std::string caption;
  int blanks = 0;
  for (char c : text) {
    if (c == ' ') {
      ++blanks;
      continue;
    }
    // Blanks are written only once another character follows, so leading and trailing ones vanish
    // and a run inside shrinks to three at most.
    if (!caption.empty() && blanks > 0) caption.append(static_cast<std::size_t>(std::min(blanks, 3)), ' ');
    blanks = 0;
    caption += c;
  }
  return caption;
}

// A number not in the list selects the last entry; an empty list gives -1, meaning no entry.
int entryIndexFor(const std::vector<int>& entryNumbers, int number) {
  const auto found = std::find(entryNumbers.begin(), entryNumbers.end(), number);
  return found != entryNumbers.end() ? static_cast<int>(found - entryNumbers.begin())
                                     : static_cast<int>(entryNumbers.size()) - 1;
}

std::optional<int> storedEntryIndex(const std::vector<int>& entryNumbers, int number) {
  const auto found = std::ranges::find(entryNumbers, number);
  if (found != entryNumbers.end()) return static_cast<int>(found - entryNumbers.begin());
  // A stored number that is not in the list is reported as missing, except 0, which falls back to
  // the last entry. With entries 3 and 8, the number 8 gives index 1, 5 gives none and 0 gives
  // index 1.
  if (number != 0) return std::nullopt;
  return entryIndexFor(entryNumbers, number);
}

std::string missingCourseCaption(std::string_view courseName) { return "Missing course: " + std::string(courseName); }

std::string missingTeeCaption(std::string_view teeName) { return "Missing tee: " + std::string(teeName); }

// Searches in round order, the course before its tees and men before ladies, so a missing course
// is reported ahead of the tees of that round. The clamps keep the indexes within the arrays
// whatever counts are passed.
std::optional<MissingChoice> firstMissingChoice(const MissingChoices& missing, int numRounds, TeeGroupCounts counts) {
  for (int r = 1; r <= std::clamp(numRounds, 1, 7); ++r) {
    const std::size_t round = static_cast<std::size_t>(r - 1);
    if (missing.course[round]) return MissingChoice{r, 0, 0};
    for (int sex = 0; sex <= 1; ++sex)
      for (int g = 1; g <= std::clamp(sex == 0 ? counts.men : counts.ladies, 0, kTeeGroups); ++g)
        if (missing.tee[round][static_cast<std::size_t>(sex)][static_cast<std::size_t>(g - 1)])
          return MissingChoice{r, g, sex};
  }
  return std::nullopt;
}

std::string missingChoiceMessage(const MissingChoice& missing) {
  const std::string round = "round " + std::to_string(missing.round);
  // Group 0 stands for the course, as firstMissingChoice sets it; tee groups count from 1.
  if (missing.group == 0)
    return "The course of " + round +
           " is no longer in the course list (deleted, or not of the holes the rounds are played on).  Choose the "
           "course of " +
           round + ".";
  return "The tee of " + std::string(missing.sex == 0 ? "the men's" : "the ladies'") + " tee group #" +
         std::to_string(missing.group) + " in " + round +
         " is no longer an active tee of its course.  Choose the tee of that tee group.";
}

std::string missingChoiceTitle(const MissingChoice& missing) {
  return missing.group == 0 ? "Choose a course" : "Choose a tee";
}

std::string resetTeamNamesQuestion(std::string_view pattern) {
  return "Any 'manual' team name changes will be lost and team names set to " + std::string(pattern) +
         ".  Do you wish to reset team names?";
}

std::string noCourseMessage(int roundType) {
  return "You must have at least one " + std::to_string(roundType) +
         " hole golf COURSE entered to play on.  On the next form enter your golf course to play on.";
}

std::string changeRoundTypeQuestion(std::string_view optionCaption) {
  return "Change to " + std::string(optionCaption) + "?";
}

}  // namespace kr::main
