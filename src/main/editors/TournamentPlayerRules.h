#pragma once
// The rules of the tournament-player editor "Tournament Info" that need no window: the team
// box, the fields several players share, the team moves with their question and what a save
// of one or several players writes. Every per-round value is that of the active round.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kr::model {
class PlayerClass;
class TournamentClass;
}  // namespace kr::model

namespace kr::main {

// The team box when it is left: a number above the tournament's teams becomes the last team
// (with the notice), "X" (several players on different teams) stays, anything else becomes
// the number kept within 0..teams, formatted "##0".
std::string leaveTeamBox(std::string_view text, int numTeams);
// The team the box names for a player now on `current`: "X" keeps the current team.
int teamNamedByBox(std::string_view text, int current);

// The point quota is typed in (and shown and saved by the editor) only with quota option 3.
inline bool quotaIsTyped(int pointQuotaOption) { return pointQuotaOption == 3; }

// The flight letters "A" up to the tournament's last flight.
std::vector<std::string> flightLetters(int numFlights);
// Item g of the tee group list: g & " - " & tee name & " tees".
std::string teeGroupItem(int group, std::string_view teeName);

// What the editor shows of the tournament player(s); in several mode a check box without a
// value is grayed, the team box shows "X" for differing teams, a list shows " " and a text box
// nothing for values that differ. The flight is the letter as stored: one beyond the
// tournament's flights is in no list item, so it stays unless the user chooses another.
struct TourPlayerFields {
  std::string team;
  std::optional<bool> lock;
  std::optional<bool> cart;
  std::string flight;
  std::string group;  // its first character is the tee group
  std::string preferredTime;
  std::string reportFlags;
  std::string groupText;
  std::array<std::string, 5> misc;
  // Single mode only.
  float index = 0;
  float grossHandicap = 0;
  float quota = 0;
};
// The fields of the tournament player in the buffer (group items named by its tees).
TourPlayerFields tourPlayerFieldsOf(model::PlayerClass& player, model::TournamentClass& tournament);
// Grays, blanks or marks "X" what another selected player does not share.
void keepSharedTourFields(TourPlayerFields& shown, model::PlayerClass& other);

struct TourSave {
  bool teamChanged = false;
  bool completed = true;  // false when a move question was answered No
};
// Saves tournament player `record` from the fields: a new team (above 0) locks the player on
// it, team 0 unlocks; the quota only when it is typed in; flight and tee group only when chosen.
// The team box is left first (see leaveTeamBox); "X" keeps the player's team.
TourSave saveOneTourPlayer(model::PlayerClass& player, model::TournamentClass& tournament, long record,
                           TourPlayerFields& fields);
// Saves each listed player with only what the fields set for all. A player moves when the
// team box names another team (above 0, or "0" to take it off teams); before the first move
// the user confirms when more players than a team holds are selected or the box shows "0".
// No stops the save there: that player and the later ones stay as they were.
TourSave saveSeveralTourPlayers(model::PlayerClass& player, model::TournamentClass& tournament,
                                std::span<const long> records, TourPlayerFields& fields);

// The explanations of the two handicaps the editor shows but does not take.
std::string grossHandicapExplanation(std::string_view indexText, std::string_view slope, std::string_view grossText);
struct TourHandicapTerms {
  std::string grossText;  // the gross handicap box
  float percent = 0;      // the allowance of the player's sex, tee group and the active round
  float adjustment = 0;
  std::string tourText;     // the tour handicap shown
  std::string handicapMax;  // of the player's sex
};
std::string tourHandicapExplanation(const TourHandicapTerms& terms);

// The gross and tournament handicaps of tournament player `record` with the index and gross
// handicap typed so far, as the editor shows them while they are typed; the stored record is
// left as it is (the buffer holds it again afterwards).
struct HandicapsShown {
  std::string gross;
  std::string tour;
};
HandicapsShown handicapsAsTyped(model::PlayerClass& player, long record, float index, float grossHandicap);

}  // namespace kr::main
