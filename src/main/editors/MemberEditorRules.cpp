/*
 * Carries the rules behind editing, adding and deleting members: ID numbers, roster items, email
 * addresses and the fields edited for several members at once. For a group edit,
 * sharedMemberFieldsOf reads a member, keepSharedMemberFields blanks whatever differs from the
 * next one, and writeSharedMemberFields writes back what is not blank. ID checks and deletions
 * share the state behind IDNumbersInUse, so numbers on file must be noted there before a new one
 * is checked.
 */
#include "main/editors/MemberEditorRules.h"

#include <cctype>
#include <cstdio>

#include "model/IDNumbersInUse.h"
#include "model/PlayerClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "shared/TextRoutines.h"

namespace kr::main {

using platform::EqualsText;
using platform::Val;

// Built like the items of rosterItem, with the number in the last three characters, so choosing it
// yields roster number 0.
const std::string kNoOtherRosterItem = "(Not in another roster)" + std::string(30, ' ') + "000";

std::string rosterItem(std::string_view clubName, int rosterNumber) {
  // The last three characters are the data and the spaces keep them away from the name: 7 is
  // stored as "007". The number must fit three digits, because rosterSlotNumber reads no more.
  return std::string(clubName) + std::string(50, ' ') + platform::Format(rosterNumber, "000");
}

bool isRosterChoice(std::string_view item) { return !item.empty() && item != " "; }

std::string rosterItemName(const std::string& item) {
  // Without this test the unsigned subtraction below would wrap for a text shorter than three
  // characters.
  if (item.size() < 3) return item;
  return platform::RTrim(item.substr(0, item.size() - 3));
}

int rosterSlotNumber(std::string_view item) { return static_cast<int>(Val(platform::Right(item, 3))); }

IdCheck checkIdNumber(std::string_view idText, long oldId, bool editing) {
  const double typed = Val(idText);
  // An unchanged number passes before the lookup, which would otherwise find the golfer's own
  // number and refuse it.
  if (typed == static_cast<double>(oldId)) return {true, std::string(idText)};
  const std::int32_t id = platform::CLng(typed);
  if (model::IDNumbersInUse(10, id) != 0) {
    // An edited golfer with a number above 0 is offered that number again; otherwise the lookup
    // supplies the proposal.
    const long proposal = editing && oldId > 0 ? oldId : model::IDNumbersInUse(11, 99999);
    platform::showMessage("A golfer with ID number " + std::string(idText) +
                              " already exist.  You need to assign a new ID number before this golfer's info can be "
                              "saved. Note: The ID# " +
                              std::to_string(proposal) + " is available for use.",
                          "Invalid ID Number", platform::MessageButtons::Ok, platform::MessageIcon::Information);
    // On refusal the returned text is the proposal, not what was typed.
    return {false, std::to_string(proposal)};
  }
  // Reached only once the new number is accepted; a refusal returns earlier and leaves the old
  // number's entry alone.
  if (editing) model::IDNumbersInUse(3, static_cast<std::int32_t>(oldId));
  return {true, std::string(idText)};
}

void noteIdNumbersOnFile(const model::PlayerClass& player) {
  // Deleted members keep their record with the number -1, so numbers that are not positive are
  // skipped.
  for (const std::int32_t id : player.IDNumbersOnFile())
    if (id > 0) model::IDNumbersInUse(2, id);
}

long recordForNewMember(const model::PlayerClass& player, long chosen) {
  const std::vector<std::int32_t> ids = player.IDNumbersOnFile();
  // Starts at the chosen record, which must be at least 1 because record r is looked up at index r
  // - 1. If records 3 to 5 of 5 are taken, a choice of 3 ends at 6, just past the file.
  long record = chosen;
  while (record <= static_cast<long>(ids.size()) && !model::PlayerClass::isFreeGolferRecord(ids[record - 1])) ++record;
  return record;
}

std::string emailToSave(std::string_view typed) {
  std::string email = platform::Trim(typed);
  // A blank entry is accepted silently; an invalid one is reported and comes back empty, so the
  // save drops it.
  if (email.empty() || shared::EmailAddressValid(email)) return email;
  platform::showMessage(std::string(typed) + " is not a valid email, it will be removed.", "Invalid Email");
  return {};
}

// Nothing stops at zero: paying 25 on 20 due gives -5.
platform::Currency dueAfterPayment(platform::Currency due, platform::Currency payment) { return due - payment; }

std::string mailtoAddress(std::string_view typed) {
  std::string address = "mailto:";
  for (const char c : typed) {
    // isalnum needs a value in the unsigned char range; a negative char would be undefined
    // behaviour there, and would print more than two hex digits below.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '@' || c == '-' || c == '.' || c == '_' || c == '~') {
      address += c;
    } else {
      // Room for the percent sign, two hex digits and the closing null: a space becomes %20 and a
      // plus sign %2B.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      address += escaped;
    }
  }
  return address;
}

SharedMemberFields sharedMemberFieldsOf(model::PlayerClass& player) {
  SharedMemberFields fields;
  fields.printPlayer = player.PrintPlayer();
  fields.cart = player.Cart() != 0;
  for (int i = 1; i <= 3; ++i) fields.rosters[static_cast<std::size_t>(i - 1)] = player.RosterNames(i);
  fields.flight = player.Flight();
  // Held as text so that a blank can stand for members who differ, which a number could not show.
  fields.groupTee = std::to_string(player.GroupTee());
  fields.preferredTime = player.PreferredTime();
  fields.reportFlags = player.ReportFlags();
  fields.groupText = player.GroupText();
  for (int i = 1; i <= 5; ++i) fields.misc[static_cast<std::size_t>(i - 1)] = player.MiscInTourText(i);
  return fields;
}

namespace {

// An empty optional means the members differ. It stays empty through later comparisons, since a
// mismatch merely resets it again.
void grayUnlessEqual(std::optional<bool>& shown, std::optional<bool> other) {
  if (shown != other) shown.reset();
}
void setUnlessEqual(std::string& shown, const std::string& other, const char* differing) {
  if (!EqualsText(shown, other)) shown = differing;
}

}  // namespace

// Start with the first member's fields and call this once for each further member. Flights A, B, A
// end as a blank: after a mismatch the third member cannot bring the A back.
void keepSharedMemberFields(SharedMemberFields& shown, const SharedMemberFields& other) {
  grayUnlessEqual(shown.printPlayer, other.printPlayer);
  grayUnlessEqual(shown.cart, other.cart);
  for (std::size_t i = 0; i < shown.rosters.size(); ++i) setUnlessEqual(shown.rosters[i], other.rosters[i], " ");
  setUnlessEqual(shown.flight, other.flight, " ");
  setUnlessEqual(shown.groupTee, other.groupTee, " ");
  setUnlessEqual(shown.preferredTime, other.preferredTime, " ");
  setUnlessEqual(shown.reportFlags, other.reportFlags, "");
  setUnlessEqual(shown.groupText, other.groupText, "");
  for (std::size_t i = 0; i < shown.misc.size(); ++i) setUnlessEqual(shown.misc[i], other.misc[i], "");
}

void writeSharedMemberFields(const SharedMemberFields& fields, model::PlayerClass& player) {
  // Tests whether a value is present, not whether it is true: an unticked box still writes "N",
  // and just the undecided state leaves the member alone.
  if (fields.printPlayer) player.SetPrintPlayer(*fields.printPlayer ? "Y" : "N");
  if (fields.cart) player.SetCart(*fields.cart);
  for (int i = 1; i <= 3; ++i) {
    const std::string& item = fields.rosters[static_cast<std::size_t>(i - 1)];
    // A blank item leaves the member's roster as it is, while the item ending in "000" writes 0.
    if (isRosterChoice(item)) player.SetRosters(i, rosterSlotNumber(item));
  }
  // The first character decides: the blank that marks differing flights sorts below 'A' and is not
  // written. The group tee works the same way from '1', so "0" is skipped too.
  if (!fields.flight.empty() && fields.flight[0] >= 'A') player.SetFlight(fields.flight);
  if (!fields.groupTee.empty() && fields.groupTee[0] >= '1') player.SetGroupTee(static_cast<int>(Val(fields.groupTee)));
  if (!fields.reportFlags.empty()) player.SetReportFlags(fields.reportFlags);
  // Empty stands for "differs", so emptying this text leaves each member's own text in place.
  if (!fields.groupText.empty()) player.SetGroupText(fields.groupText);
  if (!fields.preferredTime.empty() && fields.preferredTime != " ") player.SetPreferredTime(fields.preferredTime);
  for (int i = 1; i <= 5; ++i) {
    const std::string& text = fields.misc[static_cast<std::size_t>(i - 1)];
    if (!text.empty() && text != " ") player.SetMiscInTourText(i, text);
  }
}

bool confirmMemberDelete(std::size_t players, std::string_view nameFirstLast) {
  // A single member is named in a Yes/No box; any other count needs a typed answer, with "No"
  // filled in beforehand.
  if (players == 1) {
    platform::MessageRequest ask;
    ask.text = "Click 'YES' to delete " + std::string(nameFirstLast) + " from the roster.";
    ask.title = "Delete " + std::string(nameFirstLast) + "?";
    ask.buttons = platform::MessageButtons::YesNo;
    ask.icon = platform::MessageIcon::Warning;
    ask.defaultButton = platform::MessageResult::No;
    return platform::prompter().message(ask) == platform::MessageResult::Yes;
  }
  const std::string answer = platform::inputBox("Type YES if you want to permanently DELETE the" +
                                                    platform::Str(static_cast<double>(players)) + " selected players.",
                                                "Delete?", "No");
  // Just the first letter counts, so "Yes" and "Y" both confirm.
  return EqualsText(platform::Left(answer, 1), "Y");
}

void deleteMembers(model::PlayerClass& player, std::span<const long> records) {
  for (const long record : records) {
    if (isBlindDraw(record)) {
      platform::showMessage("Blind Draw is a permanent player and cannot be deleted", "Notice");
      // The remaining records are still deleted.
      continue;
    }
    player.GetRecord(record, false);
    // Uses the number just read from the record, so it must come before the next line overwrites
    // it with -1.
    model::IDNumbersInUse(3, player.idNumber());
    player.SetIDNum(-1);
    player.SaveRecord(record, false);
  }
}

}  // namespace kr::main
