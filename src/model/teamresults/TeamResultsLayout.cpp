/*
 * Holds the editable rules of a layout and keeps them valid: codes passed to the setters go
 * through the choice lists for the current team size, and unknown ones become the first entry. The
 * team size therefore has to be set before the codes that depend on it. Rules are stored from 0
 * but addressed from 1.
 */
#include "model/teamresults/TeamResultsLayout.h"

#include "platform/runtime/BasicText.h"

namespace kr::model::teamresults {

TeamResultsLayout TeamResultsLayout::newLayout() {
  TeamResultsLayout layout;
  layout.SetPlayersPerTeam(4);
  for (int i = 1; i <= kScoreIndexes; ++i) layout.rules_[0][i - 1].players = kAllPlayers;
  layout.headerTexts[0] = kNewLayoutTitle;
  layout.pageNumber = true;
  layout.reportDate = true;
  layout.fonts = {LayoutFont{"Arial", 16, 1}, LayoutFont{"Arial", 10, 1}, LayoutFont{"Arial", 10, 0}};
  return layout;
}

void TeamResultsLayout::SetHoleNumberUsed(int n) { holesUsed_ = n >= 1 && n <= kScoreIndexes ? n : 1; }

void TeamResultsLayout::SetPlayersPerTeam(int n) {
  players_ = n >= 1 && n <= 8 ? n : 1;
  for (auto& selection : rules_) {
    for (BallRule& rule : selection) {
      // Going from four players to three keeps "L12" but turns "L1234" into NONE and the player
      // set "34" into "0". Growing the team again does not bring the lost codes back.
      rule.players = choiceWithCode(playerSetChoices(players_), rule.players).code;
      rule.gross = choiceWithCode(scoreCodeChoices(players_), rule.gross).code;
      rule.net = choiceWithCode(scoreCodeChoices(players_), rule.net).code;
    }
  }
}

void TeamResultsLayout::SetBallSelectionOption(std::string_view value) {
  option_.assign(1, platform::EqualsText(value, "S") ? 'S' : 'D');
}

void TeamResultsLayout::SetBallSelection(std::string_view value) {
  const std::string letter = platform::UCase(platform::Left(value, 1));
  // Only the first letter counts, in either case, so "net" gives N; other text, even empty, gives
  // G.
  style_.assign(1, letter == "N" || letter == "B" ? letter[0] : 'G');
}

// The range test comes first because ruleAt indexes the arrays without checking.
std::string TeamResultsLayout::ConsiderPlayers(int s, int i) const { return inRange(s, i) ? ruleAt(s, i).players : ""; }
std::string TeamResultsLayout::GrossScoresToUse(int s, int i) const { return inRange(s, i) ? ruleAt(s, i).gross : ""; }
std::string TeamResultsLayout::NetScoresToUse(int s, int i) const { return inRange(s, i) ? ruleAt(s, i).net : ""; }

void TeamResultsLayout::SetConsiderPlayers(int s, int i, std::string_view code) {
  if (inRange(s, i)) rules_[s][i - 1].players = choiceWithCode(playerSetChoices(players_), code).code;
}
void TeamResultsLayout::SetGrossScoresToUse(int s, int i, std::string_view code) {
  if (inRange(s, i)) rules_[s][i - 1].gross = choiceWithCode(scoreCodeChoices(players_), code).code;
}
void TeamResultsLayout::SetNetScoresToUse(int s, int i, std::string_view code) {
  if (inRange(s, i)) rules_[s][i - 1].net = choiceWithCode(scoreCodeChoices(players_), code).code;
}

void TeamResultsLayout::CopyFormatForward() {
  // Running upwards in place makes the pattern spread: with 3 holes used, 4 copies 1, and 7 then
  // copies 4, which already holds the rule of 1. With 90 used nothing is copied.
  for (auto& selection : rules_)
    for (int i = 1; i <= kScoreIndexes - holesUsed_; ++i) selection[i - 1 + holesUsed_] = selection[i - 1];
}

}  // namespace kr::model::teamresults
