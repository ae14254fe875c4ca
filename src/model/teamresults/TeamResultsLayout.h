#pragma once
// A custom team-results layout: for every hole of up to five rounds (score index 1..90,
// (round - 1) x 18 + hole) two ball selections, each naming the players considered and the
// gross and net score codes; how the balls are shared between gross and net; and the
// report's fonts and header. The rules of holes 1..n repeat through hole 90.
#include <array>
#include <string>
#include <string_view>

#include "model/teamresults/TeamResultsChoices.h"

namespace kr::model::teamresults {

inline constexpr int kScoreIndexes = 90;
inline constexpr int kSelections = 2;
// Title line 1 of a new layout; the report shows the layout's name in its place.
inline constexpr const char* kNewLayoutTitle = "Report Name";

struct BallRule {
  std::string players{kNoPlayers};
  std::string gross{kNoScore};
  std::string net{kNoScore};
  bool operator==(const BallRule&) const = default;
};

// Name, whole-point size and style (1 bold plus 2 italic).
struct LayoutFont {
  std::string name = "Arial";
  int size = 10;
  int style = 0;
  bool operator==(const LayoutFont&) const = default;
};

class TeamResultsLayout {
 public:
  // The layout a new report starts from: one hole scored differently, four players,
  // different balls gross first, every hole considering all players in the first selection.
  static TeamResultsLayout newLayout();

  // 1..90; anything else chooses 1.
  int HoleNumberUsed() const { return holesUsed_; }
  void SetHoleNumberUsed(int n);
  // 1..8; anything else chooses 1. Codes the new team size does not offer become the
  // first choice.
  int PlayersPerTeam() const { return players_; }
  void SetPlayersPerTeam(int n);
  // "D" different balls for gross and net, "S" the same ball may count for both.
  const std::string& BallSelectionOption() const { return option_; }
  void SetBallSelectionOption(std::string_view value);
  // "G" gross first, "N" net first, "B" the better combination.
  const std::string& BallSelection() const { return style_; }
  void SetBallSelection(std::string_view value);
  // The rule engine's name for option and style together: "DG", "DN", "DB", "SG", ...
  std::string rule() const { return option_ + style_; }

  // Selection s (0, 1) of score index i (1..90); outside them "" and nothing is set.
  // A code the team size does not offer chooses the first entry.
  std::string ConsiderPlayers(int s, int i) const;
  void SetConsiderPlayers(int s, int i, std::string_view code);
  std::string GrossScoresToUse(int s, int i) const;
  void SetGrossScoresToUse(int s, int i, std::string_view code);
  std::string NetScoresToUse(int s, int i) const;
  void SetNetScoresToUse(int s, int i, std::string_view code);
  const BallRule& ruleAt(int s, int i) const { return rules_[s][i - 1]; }

  // Copies the rules of score index i to i + n for i = 1 .. 90 - n, so the first n holes
  // repeat through hole 90.
  void CopyFormatForward();

  std::string description;
  // 0 report header, 1 column headers, 2 report body.
  std::array<LayoutFont, 3> fonts{};
  bool horizontalGridLines = false;
  bool verticalGridLines = false;
  std::array<std::string, 3> headerTexts{};
  std::string reportNumber;
  bool pageNumber = false;
  bool reportDate = false;
  bool showReportNumber = false;

  bool operator==(const TeamResultsLayout&) const = default;

 private:
  static bool inRange(int s, int i) { return s >= 0 && s < kSelections && i >= 1 && i <= kScoreIndexes; }

  int holesUsed_ = 1;
  int players_ = 1;
  std::string option_ = "D";
  std::string style_ = "G";
  std::array<std::array<BallRule, kScoreIndexes>, kSelections> rules_{};
};

}  // namespace kr::model::teamresults
