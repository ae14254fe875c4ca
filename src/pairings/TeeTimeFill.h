#pragma once
// The tee-time dialog's rules without a window: the automatic fill of the rows below the
// highlighted team, the correction of its entry boxes, and the hole bounds of a round.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/BasicDate.h"

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

struct TeeTimeFillStart {
  std::optional<platform::Date> time;  // the highlighted row's tee time; none for an empty cell
  std::string hole;                    // its start hole text, such as "10" or "1A"
};

struct TeeTimeFillRules {
  int teamsPerStep = 1;
  bool shotgun = false;
  std::string minutes = "00";  // the time increment of a regular start
  std::string seconds = "00";
  int firstHole = 1;  // holes a shotgun start goes round
  int lastHole = 18;
};

struct TeeTimeFillRow {
  std::string teeTime;  // "hh:mm am"
  std::string hole;
};

// The tee time and hole of each of the rows below the start row. A regular start keeps the
// hole and adds the increment every teamsPerStep rows; a shotgun start keeps the time and moves
// on a hole (or from letter A to B) every teamsPerStep rows, wrapping from the last hole to the
// first. Nothing is filled from a start row without a time.
std::vector<TeeTimeFillRow> fillTeeTimes(const TeeTimeFillStart& start, int rowsBelow, const TeeTimeFillRules& rules);

// The start hole text in the one form the fill writes every hole: its number, then its letter
// upper-cased ("01" gives "1", "10a" gives "10A"); an empty text stays empty.
std::string startHoleText(std::string_view hole);
// A tee time cell takes only a time of day ("08:30 am", "8:30 PM", "17:05").
bool isTeeTimeText(std::string_view text);
// What the cell says when it refuses a text.
std::string teeTimeRefusal(std::string_view text);

// A minutes or seconds box left: 0..59 as two digits.
std::string minuteSecondText(std::string_view typed);
// The teams-per-step box left: 1..6, anything else 1.
int teamsPerStepValue(std::string_view typed);
// The increment "00:<minutes>:<seconds>" as a fraction of a day (0 when it is no time).
platform::Date teeTimeIncrement(std::string_view minutes, std::string_view seconds);

struct HoleBounds {
  int first = 1;
  int last = 18;
};
// First and last hole of the active round: 1..holes per round, or the hole labels of the tee
// played by tee group 1 (men's, else ladies') when the tournament has tee groups.
HoleBounds roundHoleBounds(model::DataContext& data);

}  // namespace kr::pairings
