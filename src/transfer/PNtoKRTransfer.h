#pragma once
// "Transfer GOLFERS from Pennick to Kestrun": the players (and on request the substitutes) of
// one league division into the main program's golfer file. A league golfer whose last and
// first name match a golfer (trimmed, without regard to case) updates that golfer's name, sex,
// home address, telephones and handicap; any other becomes a new golfer with the next free ID
// number, in the chosen roster. The handicap is the league's for its current event.
#include <functional>
#include <string>

#include "transfer/TransferProgram.h"

namespace kr::model {
class ProgramClass;
}

namespace kr::transfer {

struct PNtoKRChoices {
  std::string leagueRoster;      // the league entry chosen
  std::string tournamentRoster;  // the roster's name, 25 blanks and its number in three digits
  bool handicapTo18 = false;     // "Convert to 18 hole handicap (Double handicap)"
  bool transferSubs = false;     // "Transfer Substitutes"
};

struct PNtoKROutcome {
  bool done = false;          // the transfer ran; the window closes
  bool focusSource = false;   // no league chosen: the focus goes to the source button
  std::string messageAppend;  // the summary added to the window's messages
};

// The roster field's text for the master record's active roster: its club name, or "Show ALL
// Rosters" for all rosters, then 25 blanks and the number as three digits (000 for all).
std::string tournamentRosterText(model::ProgramClass& program);

class PNtoKRTransfer {
 public:
  using Working = std::function<void(const std::string&)>;
  // Appends the summary to the messages box; called before the closing notice.
  using Messages = std::function<void(const std::string&)>;
  // Makes the main program's data folder that of the data objects.
  PNtoKRTransfer(TransferProgram& program, Working working = {}, std::function<void()> beep = {},
                 Messages appendMessages = {});

  PNtoKROutcome run(const PNtoKRChoices& choices);

 private:
  void working(const std::string& text) const;
  void beep() const;

  TransferProgram& program_;
  Working working_;
  std::function<void()> beep_;
  Messages appendMessages_;
};

}  // namespace kr::transfer
