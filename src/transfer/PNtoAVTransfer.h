#pragma once
// "Transfer Pennick Scores to Ardvale": the scores of one league event, or the league's extra
// scores of one period, posted into the score histories of the handicap golfers with the same
// ID number. An event score finds its course and tee in the handicap product's course library
// by the names, rating and slope the team played; extra scores go in as away scores. Two
// 9-hole league scores are joined for a roster of 18-hole scores; a score that looks posted
// already is posted again only when the user says so.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/LeagueFiles.h"
#include "transfer/TransferProgram.h"

namespace kr::transfer {

// The league's event list: "Practice Scores" (code 501), then for each event k "Event #k
// scores <date>" (code k), with "Non-Event scores after event #k-1 but before #k" (code 500 + k)
// between events k-1 and k. Each entry ends in its code as three digits.
std::vector<std::string> eventListEntries(const LeagueFiles& league);
// The entry chosen at opening (0-based): that of the current event when the list holds it,
// else the first; -1 for an empty list.
int currentEventEntry(int entries, int currentEvent);
// The code an entry ends in.
int eventCode(std::string_view entry);

struct PNtoAVChoices {
  std::string leagueRoster;    // the league entry chosen
  std::string handicapRoster;  // the handicap roster's name
  std::string eventEntry;      // the entry of EventList chosen; empty for none
};

struct PNtoAVOutcome {
  bool ran = false;                    // the transfer reached its end (TransferButton hides)
  std::optional<std::string> message;  // the list of scores posted, for Message
  int posted = 0;
};

class PNtoAVTransfer {
 public:
  using Working = std::function<void(const std::string&)>;
  // Shows the new text of the messages box: its first line when the posting starts, every
  // line before the closing notice.
  using Messages = std::function<void(const std::string&)>;
  PNtoAVTransfer(TransferProgram& program, Working working = {}, Messages messages = {});
  ~PNtoAVTransfer();

  // Opens the division of the league field's text and gives its event list; an empty list
  // when the text names no division.
  std::vector<std::string> OpenLeagueFiles(std::string_view leagueRoster);
  const LeagueFiles& league() const { return league_; }

  PNtoAVOutcome run(const PNtoAVChoices& choices);

 private:
  struct Run;
  void working(const std::string& text) const;

  TransferProgram& program_;
  Working working_;
  Messages messages_;
  LeagueFiles league_;
};

}  // namespace kr::transfer
