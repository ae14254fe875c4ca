/*
 * Keeps the pairing priorities consistent with one another. A change to spouses, flights or the
 * flight mode ends in showPreferredTimeOption, so one call can alter several settings and a window
 * has to reread them all.
 */
#include "pairings/teams/XsomeOptions.h"

namespace kr::pairings {

bool pairedFlightModesOffered(int perTeam) { return perTeam <= 2 || perTeam == 4 || perTeam == 6 || perTeam == 8; }

void XsomeOptions::activate(char tag) {
  // Flights come first because switching them on resets the mode to 0, which would undo mode 1 for
  // "F".
  setFlights(tag == 'B' || tag == 'F');
  if (tag == 'B') selectFlightMode(0);
  if (tag == 'F') selectFlightMode(1);
  setHandicaps(true);
}

bool XsomeOptions::flightModeShown(int mode) const {
  if (!priorities_.flights) return false;
  return mode <= 1 || pairedFlightModesOffered(perTeam_);
}

void XsomeOptions::showPreferredTimeOption() {
  timeShown_ = !priorities_.spouses && !(priorities_.flights && priorities_.flightMode >= 1);
  // A hidden preference must not go on influencing the pairing, so it is cleared and stays off
  // when the option returns.
  if (!timeShown_) priorities_.time = false;
}

void XsomeOptions::setSpouses(bool on) {
  priorities_.spouses = on;
  if (on) selectFlightMode(0);
  // Cleared, the time is offered again unless a flighted mode keeps it away.
  showPreferredTimeOption();
}

void XsomeOptions::setFlights(bool on) {
  priorities_.flights = on;
  if (on) selectFlightMode(0);
  // Runs the spouse rule again with its present value, which also refreshes the time option.
  setSpouses(priorities_.spouses);
}

void XsomeOptions::selectFlightMode(int mode) {
  priorities_.flightMode = mode;
  showPreferredTimeOption();
}

}  // namespace kr::pairings
