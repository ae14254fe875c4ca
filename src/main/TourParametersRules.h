#pragma once
// The rules of the "Tournament Parameters" window without its controls.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::main {

// "Any #" in the players-per-team list.
inline constexpr int kAnyPlayersPerTeam = 8;
inline constexpr int kMostPlayersOnTeams = 400;

// The number of teams kept so that teams x players per team stay within 400 places.
int cappedTeamCount(int numTeams, int playersPerTeam);

// The number-of-teams box when it loses the focus: the value limited to 1..200.
int teamCountFromText(std::string_view text);

// Points for strokes from par -5..+5 out of the nine boxes for -4..+4: -5 takes the value of
// -4 and +5 that of +4.
std::map<int, int> pointsFromBoxes(const std::array<int, 9>& boxes);

// The tee-group counts after one of them changed: at least one group always exists, the other
// count becoming 1 when both are 0.
struct TeeGroupCounts {
  int men = 1;
  int ladies = 1;
};
TeeGroupCounts balanceTeeGroups(TeeGroupCounts counts, bool menChanged);

// The tee grid: row 1 dates, row 2 courses, then five tee groups of eight rows.
enum class TeeRow { Date, Course, Tee, Allowance, Adjustment, Empty };
struct TeeRowMeaning {
  TeeRow kind = TeeRow::Empty;
  int group = 0;  // 1..5 for the tee groups
  int sex = 0;    // 0 men, 1 ladies
};
inline constexpr int kTeeGridRows = 42;
inline constexpr int kTeeGroups = 5;
TeeRowMeaning teeRowMeaning(int row);
int teeRow(TeeRow kind, int group, int sex);
std::string teeRowLabel(int row);
// A row is shown for the round count and the tee groups each sex plays.
bool teeRowVisible(int row, TeeGroupCounts counts);

// Allowance 10..200 (step 5) and adjustment -49..49 cells take typed values into range.
int clampAllowance(int value);
int clampAdjustment(int value);

// The question whether to stop using the index: more than 3 players examined, the option on
// and at least half of them without an index.
bool asksToDropIndex(int examined, int withoutIndex, bool useIndex);
std::string dropIndexQuestion(int withoutIndex);

// The question when players sit on teams above a reduced number of teams.
std::string decreaseTeamsQuestion(int storedTeams, int typedTeams);

// A team's name from the pattern: a blank before the number unless the pattern ends in "#".
std::string teamNameFromPattern(std::string_view pattern, int teamNumber);

// Course and tee list entries end in their number: five digits for a course, one for a tee.
inline constexpr int kCourseNumberDigits = 5;
inline constexpr int kTeeNumberDigits = 1;
int listEntryNumber(std::string_view entry, int digits);
// The entry as a list shows it: without its number, long runs of blanks shortened.
std::string listEntryCaption(std::string_view entry, int digits);
// The list index a stored number selects: the first entry with that number, else the last entry
// (-1 for an empty list).
int entryIndexFor(const std::vector<int>& entryNumbers, int number);
// The same for a round's stored course or tee, which the window never changes unasked: none when
// the list lacks a number that was chosen (not 0), so that it is shown as missing and kept.
std::optional<int> storedEntryIndex(const std::vector<int>& entryNumbers, int number);
std::string missingCourseCaption(std::string_view courseName);
std::string missingTeeCaption(std::string_view teeName);

// A course (group 0) or the tee of a tee group that a round keeps although the lists no longer
// offer it; OK needs another choice for each one shown.
struct MissingChoice {
  int round = 1;
  int group = 0;
  int sex = 0;
  friend bool operator==(const MissingChoice&, const MissingChoice&) = default;
};
struct MissingChoices {
  std::array<bool, 7> course{};
  std::array<std::array<std::array<bool, kTeeGroups>, 2>, 7> tee{};  // [round - 1][sex][group - 1]
};
// The first one of the rounds and tee groups played, round by round (the course first).
std::optional<MissingChoice> firstMissingChoice(const MissingChoices& missing, int numRounds, TeeGroupCounts counts);
std::string missingChoiceMessage(const MissingChoice& missing);
std::string missingChoiceTitle(const MissingChoice& missing);

std::string resetTeamNamesQuestion(std::string_view pattern);

std::string noCourseMessage(int roundType);
std::string changeRoundTypeQuestion(std::string_view optionCaption);

}  // namespace kr::main
