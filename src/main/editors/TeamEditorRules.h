#pragma once
// The rules of the team editor "Team Information" that need no window: the tee time shown
// as hour, minute and AM/PM, its parts kept in range, the time stored as a fraction of a day,
// and what OK saves.
#include <string>
#include <string_view>

namespace kr::model {
class TeamClass;
}

namespace kr::main {

struct TeeTimeParts {
  std::string hour;    // "01".."12"
  std::string minute;  // "00".."59"
  std::string ampm;    // "AM" or "PM"
  friend bool operator==(const TeeTimeParts&, const TeeTimeParts&) = default;
};
// The parts shown for a stored tee time (a fraction of a day), the time taken to the second as
// the sheet shows it: 0.75 is 06:00 PM, 07:59:57 is 07:59 AM.
TeeTimeParts teeTimePartsOf(double value);
// OK stores the time of the parts only when they differ from those shown, so that an
// unchanged dialog keeps the time it read to the second.
bool teeTimeEdited(const TeeTimeParts& shown, const TeeTimeParts& typed);

// The hour box when it is left: above 12 becomes "12", 1 or less "01".
std::string clampTeeHour(std::string_view text);
// The minute box when it is left: above 59 becomes "59", 0 or less "00".
std::string clampTeeMinute(std::string_view text);
// The tee time of the parts as the team record takes it: "hh:mm AM" (parts kept in range).
std::string teeTimeText(const TeeTimeParts& parts);
// The same time as a fraction of a day: 07:30 PM is 19.5 / 24, 12:15 AM is 0.25 / 24.
double teeTimeFraction(const TeeTimeParts& parts);

// Team names come from the players' last names with this pattern; a name typed in the
// editor is then not shown.
inline constexpr std::string_view kLastNamesTeamPattern = "[Player's Last Names]";
inline constexpr const char* kTeamNameFromPlayersNotice =
    "On Tournament Parameters (Advanced Options) you have told KR to automatically fill in player's last name as "
    "the team name. Any changes made here will not be saved.";

// What the editor holds of a team when OK is pressed.
struct TeamFields {
  std::string name, sponsor, flight;
  TeeTimeParts shownTime;  // as the editor opened
  TeeTimeParts typedTime;  // its parts kept in range
  std::string startHole, cart1, cart2;
};
// Stores the fields in the team in the buffer (the tee time only when edited) and saves it as
// team `number`.
void saveTeam(model::TeamClass& team, int number, const TeamFields& fields);

}  // namespace kr::main
