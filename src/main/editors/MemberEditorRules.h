#pragma once
// The rules of the roster-member editor "Roster Info" that need no window: roster list
// items, the ID number check with its proposal of a free number, the e-mail kept on save,
// payments, the fields several members share and what a save of several members writes,
// and deleting members.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/Currency.h"

namespace kr::model {
class PlayerClass;
}

namespace kr::main {

// The old ID number of a member being added.
inline constexpr long kNewMemberOldId = -999999;
// Tournament players point at golfers with a 16-bit number, so the golfer file ends here.
inline constexpr long kLastGolferRecord = 32767;
inline constexpr const char* kRosterFullNotice =
    "No more golfers can be added: the golfer file holds at most 32,767 golfers.";
// Golfer records 1 and 2 are the two Blind Draw players, never edited or deleted.
inline bool isBlindDraw(long record) { return record == 1 || record == 2; }

// A roster list item: the club name, 50 blanks and the roster number as "000"; only the
// last three characters count.
std::string rosterItem(std::string_view clubName, int rosterNumber);
// The item of lists 2 and 3 for no roster.
extern const std::string kNoOtherRosterItem;
// A roster item or the empty item is a choice; nothing and the one-blank item " " are not.
bool isRosterChoice(std::string_view item);
// The name an item shows: the item without its roster number and the blanks before it.
std::string rosterItemName(const std::string& item);
// The roster number in the item's last three characters (0 for the empty item).
int rosterSlotNumber(std::string_view item);

// The ID number typed for a member who had oldId. A number another member holds is refused
// with a message that proposes a free number (the member's own old one while editing), and
// the proposal is put in place of the typed text. A new number that passes while editing
// takes the old one off the list of numbers in use.
struct IdCheck {
  bool passed = false;
  std::string idText;  // what the ID box shows afterwards
};
IdCheck checkIdNumber(std::string_view idText, long oldId, bool editing);
// The numbers on the golfer file as it is now join the numbers in use: another running copy
// may have saved members since this one built its list. Called before a number is proposed or
// checked; the player's record buffer stays as it is.
void noteIdNumbersOnFile(const model::PlayerClass& player);
// The golfer record a new member is saved into: `chosen` while it is still free on the golfer
// file as it is now, else the first free record after it, as another running copy may have
// saved a member there since this one chose it. The player's record buffer stays as it is.
long recordForNewMember(const model::PlayerClass& player, long chosen);

// The e-mail address saved for the typed text: empty, the text, or, for a text that is no
// address, empty after a notice that it is removed.
std::string emailToSave(std::string_view typed);

// A payment is taken off the amount due.
platform::Currency dueAfterPayment(platform::Currency due, platform::Currency payment);

// The address the local e-mail program is opened with: "mailto:" and the typed address with
// every character but letters, digits, "@" and "-._~" percent-encoded, so that no typed text
// can add headers or arguments.
std::string mailtoAddress(std::string_view typed);

// The fields of the tab "Tournament Defaults" and the print and roster choices as the editor
// shows them for several members: a check box without a value is grayed, a list that shows
// " " and a text box that shows nothing stand for values that differ.
struct SharedMemberFields {
  std::optional<bool> printPlayer;
  std::optional<bool> cart;
  std::array<std::string, 3> rosters;  // roster items (RosterNames)
  std::string flight;                  // "A".."Z"
  std::string groupTee;                // "1".."5"
  std::string preferredTime;           // "None", "Early", "Middle", "Late"
  std::string reportFlags;
  std::string groupText;
  std::array<std::string, 5> misc;
};
// The fields of the golfer in the player buffer.
SharedMemberFields sharedMemberFieldsOf(model::PlayerClass& player);
// Grays or empties what another selected member does not share (texts compared in any case).
void keepSharedMemberFields(SharedMemberFields& shown, const SharedMemberFields& other);
// Writes into the golfer in the buffer only what the fields set for all: check boxes not
// grayed; a roster choice (the empty item clears the slot); a flight "A" or after and a tee
// group "1" or after; report flags and group text when not empty (a blank clears them); a
// preferred time and each misc text that is neither empty nor one blank.
void writeSharedMemberFields(const SharedMemberFields& fields, model::PlayerClass& player);

// Asks whether to delete: Yes/No for one member (named first-last), the typed "YES" for
// several. True when confirmed.
bool confirmMemberDelete(std::size_t players, std::string_view nameFirstLast);
// Marks each listed golfer deleted (ID number -1) and takes its number off the list of
// numbers in use; a Blind Draw stays, with a notice.
void deleteMembers(model::PlayerClass& player, std::span<const long> records);

}  // namespace kr::main
