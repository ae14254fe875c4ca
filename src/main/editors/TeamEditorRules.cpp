/*
 * Turns a stored tee time into hour, minute and AM/PM texts, and such texts back into one time
 * text or a fraction of a day. The two clamp functions serve both ways back and the test for an
 * edit, so a half-typed box is judged alike everywhere. The save fills the team buffer and then
 * writes it.
 */
#include "main/editors/TeamEditorRules.h"

#include "model/TeamClass.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/Format.h"

namespace kr::main {

using platform::Val;

namespace {

std::string twoDigits(double value) { return platform::Format(value, "00"); }

}  // namespace

TeeTimeParts teeTimePartsOf(double value) {
  const int hour = platform::Hour(value);
  // Hours 0 and 12 both leave 0 and show as 12: hour 0 is 12 AM, hour 12 is 12 PM, hour 13 is 01
  // PM.
  return {twoDigits(hour % 12 == 0 ? 12 : hour % 12), twoDigits(platform::Minute(value)), hour < 12 ? "AM" : "PM"};
}

// Both sides are clamped first, so a typed "7" against a shown "07" is no edit.
bool teeTimeEdited(const TeeTimeParts& shown, const TeeTimeParts& typed) {
  const auto inRange = [](const TeeTimeParts& parts) {
    return TeeTimeParts{clampTeeHour(parts.hour), clampTeeMinute(parts.minute), parts.ampm == "AM" ? "AM" : "PM"};
  };
  return inRange(shown) != inRange(typed);
}

std::string clampTeeHour(std::string_view text) {
  const double hour = Val(text);
  return twoDigits(hour > 12 ? 12 : hour <= 1 ? 1 : hour);
}

std::string clampTeeMinute(std::string_view text) {
  const double minute = Val(text);
  return twoDigits(minute > 59 ? 59 : minute <= 0 ? 0 : minute);
}

std::string teeTimeText(const TeeTimeParts& parts) {
  return clampTeeHour(parts.hour) + ":" + clampTeeMinute(parts.minute) + " " + (parts.ampm == "AM" ? "AM" : "PM");
}

double teeTimeFraction(const TeeTimeParts& parts) {
  // An hour of 12 becomes 0 before PM adds its 12, so 12:15 PM is 12 * 60 + 15 = 735 of 1440
  // minutes.
  const int hour = static_cast<int>(Val(clampTeeHour(parts.hour))) % 12 + (parts.ampm == "AM" ? 0 : 12);
  return (hour * 60 + Val(clampTeeMinute(parts.minute))) / (24.0 * 60);
}

void saveTeam(model::TeamClass& team, int number, const TeamFields& fields) {
  team.SetTeamName(fields.name);
  team.SetSponsor(fields.sponsor);
  team.SetFlight(fields.flight);
  if (teeTimeEdited(fields.shownTime, fields.typedTime)) team.SetTeeTimeValue(teeTimeText(fields.typedTime));
  team.SetTeeStartHole(fields.startHole);
  team.SetCart1(fields.cart1);
  team.SetCart2(fields.cart2);
  team.SaveRecord(number);
}

}  // namespace kr::main
