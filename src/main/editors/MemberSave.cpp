/*
 * Moves the editor's values into the one golfer held in the player buffer and writes that buffer
 * to the golfer file. The save of a single member fills the buffer without reading the record, so
 * whatever it does not set is saved as the caller left it there. The shared save and the print
 * mark read a record first, change part of it and write it back.
 */
#include "main/editors/MemberSave.h"

#include "model/IDNumbersInUse.h"
#include "model/PlayerClass.h"
#include "platform/runtime/Basic.h"

namespace kr::main {

void saveMember(model::PlayerClass& player, long record, const MemberFields& fields) {
  const SharedMemberFields& shared = fields.shared;
  player.SetPrintPlayer(shared.printPlayer.value_or(false) ? "Y" : "N");
  player.SetIDNum(fields.idNumber);
  model::IDNumbersInUse(2, static_cast<std::int32_t>(fields.idNumber));
  player.SetNameFirst(fields.nameFirst);
  player.SetNameLast(fields.nameLast);
  player.SetSex(fields.sex);
  for (int i = 1; i <= 3; ++i) {
    player.SetAddressHomeLine(i, fields.addressHome[static_cast<std::size_t>(i - 1)]);
    player.SetAddressWorkLine(i, fields.addressWork[static_cast<std::size_t>(i - 1)]);
  }
  player.SetPhoneHome(fields.phoneHome);
  player.SetEmail(emailToSave(fields.email));
  player.SetPhoneWork(fields.phoneWork);
  player.SetPhoneFax(fields.phoneFax);
  for (int i = 1; i <= 3; ++i) player.SetRosters(i, rosterSlotNumber(shared.rosters[static_cast<std::size_t>(i - 1)]));
  player.SetIndex(fields.index);
  player.SetHandicap(fields.handicap);
  player.SetFlight(shared.flight);
  // Val gives 0 for an empty text, so a box that shows nothing is stored as tee group 0 rather
  // than left as it was.
  player.SetGroupTee(static_cast<int>(platform::Val(shared.groupTee)));
  player.SetReportFlags(shared.reportFlags);
  player.SetCart(shared.cart.value_or(false));
  player.SetPreferredTime(shared.preferredTime);
  player.SetGroupText(shared.groupText);
  for (int i = 1; i <= 5; ++i) player.SetMiscInTourText(i, shared.misc[static_cast<std::size_t>(i - 1)]);
  player.SetDueDate(fields.dueDate);
  player.SetDueAmount(fields.dueAmount.toDouble());
  player.SetDueComment(fields.dueComment);
  for (int i = 1; i <= 2; ++i) player.SetMiscDate(i, fields.miscDates[static_cast<std::size_t>(i - 1)]);
  player.SetBirthday(fields.birthday);
  for (int i = 1; i <= 5; ++i) {
    player.SetMiscText(i, fields.miscTexts[static_cast<std::size_t>(i - 1)]);
    player.SetMiscCurrency(i, fields.miscCurrencies[static_cast<std::size_t>(i - 1)].toDouble());
  }
  player.SetComments(fields.comments);
  player.SaveRecord(record, false);
}

void saveSharedMemberFields(model::PlayerClass& player, std::span<const long> records,
                            const SharedMemberFields& fields) {
  for (const long record : records) {
    if (isBlindDraw(record)) continue;
    // Fields the selection does not share keep what the buffer holds, so without this read the
    // previous golfer's values would be saved into this record.
    player.GetRecord(record, false);
    writeSharedMemberFields(fields, player);
    player.SaveRecord(record, false);
  }
}

bool toggleMemberPrintMark(model::PlayerClass& player, long record) {
  // Returning here keeps a failed read from saving whatever the buffer holds under this record
  // number.
  if (!player.GetRecord(record, false)) return false;
  player.SetPrintPlayer(player.PrintPlayer() ? "N" : "Y");
  player.SaveRecord(record, false);
  return true;
}

}  // namespace kr::main
