#pragma once
// The rules of the X-some builder's pairing priorities: which flight modes and whether the
// preferred tee time are offered. Setting a box or a mode runs the same rules as a click.
#include <array>

#include "pairings/teams/TeamWork.h"

namespace kr::pairings {

class XsomeOptions {
 public:
  explicit XsomeOptions(int perTeam) : perTeam_(perTeam) {}

  // Activation for the caller's tag "E" (Equal), "B" (Balanced) or "F" (Flighted).
  void activate(char tag);
  void setSpouses(bool on);
  void setFlights(bool on);
  void selectFlightMode(int mode);
  void setGroups(bool on) { priorities_.groups = on; }
  void setGender(bool on) { priorities_.gender = on; }
  void setCart(bool on) { priorities_.cart = on; }
  void setTime(bool on) { priorities_.time = on && timeShown_; }
  void setHandicaps(bool on) { priorities_.handicaps = on; }

  const PairingPriorities& priorities() const { return priorities_; }
  bool flightLabelsShown() const { return priorities_.flights; }
  bool flightModeShown(int mode) const;
  bool timeShown() const { return timeShown_; }

 private:
  void showPreferredTimeOption();

  int perTeam_;
  PairingPriorities priorities_{.flightMode = 4};
  bool timeShown_ = true;
};

// The paired modes (AABB/CCDD and the like) split a team in equal halves only for these sizes.
bool pairedFlightModesOffered(int perTeam);

}  // namespace kr::pairings
