#pragma once
// The score transfer of "Transfer Kestrun to Ardvale": the scores of one round of a main-program
// tournament posted into the score histories of one handicap roster. Each player with a
// complete score not posted yet finds the handicap golfer with his ID number, gets one score
// entry and his round marked as posted. Nine-hole rounds posted into an 18-hole roster are
// held in the golfer record until a second nine arrives and then posted as one score.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "transfer/TransferProgram.h"

namespace kr::transfer {

inline constexpr int kTeeGroups = 5;

struct ScoreTransferChoices {
  std::string handicapRoster;
  std::string tournamentEntry;
  int coursePosition = -1;  // the course list's position (0 = the away course, -1 none)
  std::string courseEntry;
  int round = 1;
  // The selected entry of each tee list that is shown; none for a hidden list.
  std::array<std::optional<std::string>, kTeeGroups> menTees, ladiesTees;
  bool tournamentScores = false;  // "Transfer scores as Tournament scores"
  bool points = false;            // points won instead of the adjusted score
};

struct ScoreTransferOutcome {
  bool ran = false;  // past the start checks: the transfer button stays hidden
  std::string playedCourse;
  std::string message;  // the new text of the messages box
  int transferred = 0;
  int alreadyTransferred = 0;
  int notTransferred = 0;
  int notFound = 0;
};

class KRtoAVTransfer {
 public:
  using Working = std::function<void(const std::string&)>;
  // Shows the new text of the messages box; called before the closing notices.
  using Messages = std::function<void(const std::string&)>;
  // Makes the main program's data folder that of the data objects.
  KRtoAVTransfer(TransferProgram& program, Working working = {}, std::function<void()> beep = {},
                 Messages messages = {});

  ScoreTransferOutcome run(const ScoreTransferChoices& choices);

 private:
  struct Run;
  void working(const std::string& text) const;
  void beep() const;

  TransferProgram& program_;
  Working working_;
  std::function<void()> beep_;
  Messages messages_;
};

}  // namespace kr::transfer
