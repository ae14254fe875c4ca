#pragma once
// "Transfer GOLFERS from Ardvale to Pennick": the golfers of one handicap roster are copied
// onto the players and substitutes of one league division that carry their ID number (names,
// home address, telephones, e-mail, sex), each with a handicap for the league's current event
// from the golfer's handicap, a percentage and the 9-hole option. No league record is added.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/TransferProgram.h"

namespace kr::transfer {

// What the window holds when the user presses Transfer.
struct AVtoPNChoices {
  std::string sourcePath;    // the handicap roster
  std::string destLabel;     // the league entry chosen
  bool nineHole = false;     // " 9 Hole Handicap" (divide by 2)
  std::string handicapPrct;  // "% of handicap"
};

// What the window shows afterwards; an empty member leaves its control as it was.
struct AVtoPNOutcome {
  std::optional<std::string> message;
  std::optional<std::string> handicapPrct;
};

// The percentage typed: rounded to a whole number (halves to even); below 10 or above 100 it
// is 100.
int handicapPercent(std::string_view typed);
// The event handicap of a golfer's handicap at a percentage, halved for 9 holes, plus 0.001.
float eventHandicap(int percent, float handicap, bool nineHole);

class AVtoPNTransfer {
 public:
  using Working = std::function<void(const std::string&)>;
  AVtoPNTransfer(TransferProgram& program, Working working = {}, std::function<void()> beep = {});

  // The transfer; its notices and its question go through the prompt seam. Every file is
  // closed afterwards.
  AVtoPNOutcome run(const AVtoPNChoices& choices);

 private:
  void working(const std::string& text) const;

  TransferProgram& program_;
  Working working_;
  std::function<void()> beep_;
};

// "AVtoPN.DAT" in the program folder: the roster, the league entry, "True" or "False" for the
// 9-hole option and the percentage, one unquoted line each. Loading gives the lines there are
// (none for a missing file); saving is skipped when the file cannot be written.
std::vector<std::string> LoadAVtoPNSettings(const std::filesystem::path& programFolder);
void SaveAVtoPNSettings(const std::filesystem::path& programFolder, const AVtoPNChoices& choices);

}  // namespace kr::transfer
