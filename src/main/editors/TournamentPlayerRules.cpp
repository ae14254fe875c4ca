/*
 * Carries tournament player values between the player buffer and the editor's fields. For several
 * players the fields are read from one and then narrowed by each other player in turn; what no
 * longer agrees becomes a marker ("X", a blank, an empty text or a check box without a value), and
 * the save for several reads those markers as "leave alone". Both saves first bring the team box
 * into range, then load, change and write one record at a time through the same buffer. The
 * remaining functions build explanation texts and try out typed handicaps without saving them.
 */
#include "main/editors/TournamentPlayerRules.h"

#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "shared/TextRoutines.h"

namespace kr::main {

using platform::EqualsText;
using platform::Val;

namespace {

// A blank sorts below both "A" and "1", so the " " of a list with differing values counts as not
// chosen, as does an empty text.
bool chosenLetter(const std::string& text, char first) { return !text.empty() && text[0] >= first; }
bool setText(const std::string& text) { return !text.empty() && text != " "; }

bool confirmMove(const std::string& teamText) {
  platform::MessageRequest ask;
  if (teamText == "0") {
    ask.title = "REMOVE players from teams?";
    ask.text = "Do you really want to remove all highlighted players from teams and put on team #0 ?";
  } else {
    ask.title = "Move players to team #" + teamText + "?";
    ask.text = "Do you really want to put all highlighted players on team #" + teamText + "?";
  }
  ask.buttons = platform::MessageButtons::YesNo;
  ask.icon = platform::MessageIcon::Question;
  // No is the default, so pressing Enter by habit moves nobody.
  ask.defaultButton = platform::MessageResult::No;
  return platform::prompter().message(ask) == platform::MessageResult::Yes;
}

}  // namespace

std::string leaveTeamBox(std::string_view text, int numTeams) {
  // Val reads "X" as 0, so the marker never sets off the notice below. With 10 teams, "12" shows
  // the notice and becomes "10", while an empty box becomes "0".
  double team = Val(text);
  if (team > numTeams)
    platform::showMessage("You have type in a team number (" + std::string(text) +
                              ") that is more than the number of teams set for this tournament.  Player will be put "
                              "on last team (" +
                              std::to_string(numTeams) + ").",
                          "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
  if (EqualsText(text, "X")) return std::string(text);
  return shared::FormatInRange(team, 0, numTeams, "##0");
}

int teamNamedByBox(std::string_view text, int current) {
  return EqualsText(text, "X") ? current : platform::CLng(Val(text));
}

std::vector<std::string> flightLetters(int numFlights) {
  std::vector<std::string> letters;
  // The cap of 26 keeps the letters from running past "Z"; a count of 0 or less gives an empty
  // list.
  for (int f = 0; f < numFlights && f < 26; ++f) letters.emplace_back(1, static_cast<char>('A' + f));
  return letters;
}

std::string teeGroupItem(int group, std::string_view teeName) {
  return std::to_string(group) + " - " + std::string(teeName) + " tees";
}

TourPlayerFields tourPlayerFieldsOf(model::PlayerClass& player, model::TournamentClass& tournament) {
  TourPlayerFields fields;
  fields.team = std::to_string(player.TourTeamOn());
  fields.lock = player.TourLockFlag() != 0;
  fields.cart = player.TourCart() != 0;
  fields.flight = player.tourFlightAsStored();
  const int group = player.TourGroupTee();
  fields.group = teeGroupItem(group, tournament.TeeNamePlayed(player.SexIndice(), group, tournament.ActiveRound()));
  fields.preferredTime = player.TourPreferredTime();
  fields.reportFlags = player.TourReportFlags();
  fields.groupText = player.TourGroupText();
  for (int i = 1; i <= 5; ++i) fields.misc[static_cast<std::size_t>(i - 1)] = player.TourMiscInTourText(i);
  fields.index = static_cast<float>(Val(player.TourIndexValue()));
  fields.grossHandicap = static_cast<float>(Val(player.TourGrossHandicapValue(2)));
  fields.quota = static_cast<float>(player.tourQuotaNumber());
  return fields;
}

// Expects `shown` to come from the first player and the buffer to hold the next one, and is
// repeated for the rest. A marker survives later calls: a check box without a value equals neither
// true nor false, and "X", which Val reads as 0, stays "X" even when the next player is on team 0.
// The index, gross handicap and quota are not compared.
void keepSharedTourFields(TourPlayerFields& shown, model::PlayerClass& other) {
  if (shown.lock != (other.TourLockFlag() != 0)) shown.lock.reset();
  if (shown.cart != (other.TourCart() != 0)) shown.cart.reset();
  if (other.TourTeamOn() != Val(shown.team)) shown.team = "X";
  if (!EqualsText(shown.flight, other.tourFlightAsStored())) shown.flight = " ";
  if (!EqualsText(shown.preferredTime, other.TourPreferredTime())) shown.preferredTime = " ";
  // Only the group number is compared, since the tee name in the item depends on the player's sex:
  // two players in group 2 may have differently named tees and still share the group.
  if (platform::Left(shown.group, 1) != std::to_string(other.TourGroupTee())) shown.group = " ";
  if (!EqualsText(shown.reportFlags, other.TourReportFlags())) shown.reportFlags.clear();
  if (!EqualsText(shown.groupText, other.TourGroupText())) shown.groupText.clear();
  for (int i = 1; i <= 5; ++i) {
    std::string& misc = shown.misc[static_cast<std::size_t>(i - 1)];
    if (!EqualsText(misc, other.TourMiscInTourText(i))) misc.clear();
  }
}

TourSave saveOneTourPlayer(model::PlayerClass& player, model::TournamentClass& tournament, long record,
                           TourPlayerFields& fields) {
  TourSave save;
  fields.team = leaveTeamBox(fields.team, tournament.NumTeams());
  player.GetRecord(record, true);
  // The record must be loaded by now, because "X" resolves to the team this player is on, which
  // then counts as no move.
  const int team = teamNamedByBox(fields.team, player.TourTeamOn());
  bool lock = fields.lock.value_or(false);
  if (team != player.TourTeamOn()) {
    if (team > 0) lock = true;
    save.teamChanged = true;
    player.SetTourTeamOn(team);
  }
  // This comes after the move so that team 0 wins over a ticked box. From team 3, a box of "5"
  // moves and locks the player; "0" moves and unlocks; "3" leaves the lock as ticked.
  if (team == 0) lock = false;
  // The team and lock finally saved go back into the caller's fields, which may differ from what
  // was typed or ticked.
  fields.lock = lock;
  player.SetTourLockFlag(lock ? "Y" : "N");
  player.SetTourIndex(fields.index);
  player.SetTourGrossHandicap(fields.grossHandicap);
  if (quotaIsTyped(tournament.PointQuotaOption())) player.SetTourQuota(fields.quota);
  if (chosenLetter(fields.flight, 'A')) player.SetTourFlight(fields.flight);
  // The item "2 - Blue tees" is stored as group 2.
  if (chosenLetter(fields.group, '1')) player.SetTourGroupTee(static_cast<int>(Val(platform::Left(fields.group, 1))));
  player.SetTourReportFlags(fields.reportFlags);
  player.SetTourCart(fields.cart.value_or(false) ? 1 : 0);
  player.SetTourPreferredTime(fields.preferredTime);
  player.SetTourGroupText(fields.groupText);
  for (int i = 1; i <= 5; ++i) player.SetTourMiscInTourText(i, fields.misc[static_cast<std::size_t>(i - 1)]);
  player.SaveRecord(record, true);
  return save;
}

TourSave saveSeveralTourPlayers(model::PlayerClass& player, model::TournamentClass& tournament,
                                std::span<const long> records, TourPlayerFields& fields) {
  TourSave save;
  fields.team = leaveTeamBox(fields.team, tournament.NumTeams());
  // With four players to a team, five selected players bring up the question and four do not,
  // unless the box shows "0". The text is compared after leaveTeamBox, so an emptied box also
  // counts as "0".
  const bool askFirst = records.size() > static_cast<std::size_t>(tournament.NumPlayersPerTeam()) || fields.team == "0";
  bool moved = false;
  for (const long record : records) {
    player.GetRecord(record, true);
    if (fields.lock) player.SetTourLockFlag(*fields.lock ? "Y" : "N");
    const int team = platform::CLng(Val(fields.team));
    // "X" gives team 0 as well, so the number alone cannot tell "differing teams" from "take off
    // teams"; the comparison with "0" does.
    if (team != player.TourTeamOn() && (team > 0 || fields.team == "0")) {
      // The question comes at the first player who would really move, and `moved` keeps it from
      // being asked again for the later ones.
      if (!moved && askFirst && !confirmMove(fields.team)) {
        save.completed = false;
        // Leaving before SaveRecord drops the lock already set in the buffer for this player.
        // Players handled earlier needed no move, and their other changes are already saved.
        return save;
      }
      moved = true;
      save.teamChanged = true;
      player.SetTourTeamOn(team);
    }
    if (chosenLetter(fields.flight, 'A')) player.SetTourFlight(fields.flight);
    if (chosenLetter(fields.group, '1')) player.SetTourGroupTee(static_cast<int>(Val(platform::Left(fields.group, 1))));
    if (fields.cart) player.SetTourCart(*fields.cart ? 1 : 0);
    // Only an empty text stands for differing values here, so a single blank is written and can be
    // used to blank the flags for all; the same holds for the group text. The preferred time and
    // misc texts below treat a blank as not set.
    if (!fields.reportFlags.empty()) player.SetTourReportFlags(fields.reportFlags);
    if (!fields.groupText.empty()) player.SetTourGroupText(fields.groupText);
    if (setText(fields.preferredTime)) player.SetTourPreferredTime(fields.preferredTime);
    for (int i = 1; i <= 5; ++i) {
      const std::string& misc = fields.misc[static_cast<std::size_t>(i - 1)];
      if (setText(misc)) player.SetTourMiscInTourText(i, misc);
    }
    player.SaveRecord(record, true);
  }
  return save;
}

std::string grossHandicapExplanation(std::string_view indexText, std::string_view slope, std::string_view grossText) {
  return "In Tournament Parameters you have marked the option 'Use player's index to calculate handicap', thus this "
         "value cannot be edited. It is calculated as follows...\n\nGross Hcp = Index X (Slope of tee played / 113 )"
         "\n\nGross Hcp = " +
         std::string(indexText) + " X (" + std::string(slope) + " / 113) = " + std::string(grossText) +
         "\n\n* Index- player's index that you typed in\n* Slope- Slope of the course\\tee the player is playing.  "
         "Slopes are entered in the course library.";
}

// The terms are only laid out, not calculated, so the caller must pass a result that fits them. A
// percent of 90 is shown as 0.90.
std::string tourHandicapExplanation(const TourHandicapTerms& terms) {
  return "This value cannot be edited. It is calculated as follows...\n\nTour Hcp = (Gross Handicap X Allowance) + "
         "Handicap adjustment\n\nTour Hcp = (" +
         terms.grossText + " X " + platform::Format(terms.percent / 100.0, "0.00") + ") + " +
         platform::CStr(terms.adjustment) + " = " + terms.tourText + "\n\n* Max allowed handicap is " +
         terms.handicapMax +
         "\n* Gross Handicap- player's handicap before any adjustments\n* Allowance- Handicap percent % allowance "
         "set in Tournament Parameters\n* Handicap adjustment- Adjustment to player's handicap set in Tournament "
         "Parameters";
}

HandicapsShown handicapsAsTyped(model::PlayerClass& player, long record, float index, float grossHandicap) {
  player.GetRecord(record, true);
  player.SetTourIndex(index);
  player.SetTourGrossHandicap(grossHandicap);
  // The handicaps must be taken between the two reads: the setters above put the typed values into
  // the buffer, and the second read replaces them with the stored ones, so a later save cannot
  // pick up a half-typed number.
  HandicapsShown shown{player.TourGrossHandicap(2), player.TourHandicap()};
  player.GetRecord(record, true);
  return shown;
}

}  // namespace kr::main
