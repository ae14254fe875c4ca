#pragma once
// What the roster saves into the golfer file: "Roster Info"'s one member with every field the
// editor shows or several members with only the fields they share, and the print mark the
// roster grid turns over.
#include <array>
#include <span>
#include <string>

#include "main/editors/MemberEditorRules.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/Currency.h"

namespace kr::model {
class PlayerClass;
}

namespace kr::main {

// The fields of one member as the editor holds them.
struct MemberFields {
  long idNumber = 0;
  std::string nameFirst, nameLast;
  std::string sex = "M";  // "M" or "F"
  std::array<std::string, 3> addressHome, addressWork;
  std::string phoneHome, phoneWork, phoneFax;
  std::string email;  // as typed
  float index = 0;
  float handicap = 0;
  SharedMemberFields shared;  // one member's check boxes are never grayed
  platform::Date dueDate = 0;
  platform::Currency dueAmount;
  std::string dueComment;
  std::array<platform::Date, 2> miscDates{};
  platform::Date birthday = 0;
  std::array<std::string, 5> miscTexts;
  std::array<platform::Currency, 5> miscCurrencies{};
  std::string comments;
};

// Writes every field into the golfer in the buffer and saves it as golfer record `record`:
// the ID number joins the numbers in use, the e-mail is the one emailToSave keeps, and a list
// or box saves what it shows, empty or not.
void saveMember(model::PlayerClass& player, long record, const MemberFields& fields);

// Saves into each listed golfer but a Blind Draw what the fields set for all (see
// writeSharedMemberFields).
void saveSharedMemberFields(model::PlayerClass& player, std::span<const long> records,
                            const SharedMemberFields& fields);

// Turns the print mark of golfer record `record` over and saves it; false when the golfer file
// has no such record.
bool toggleMemberPrintMark(model::PlayerClass& player, long record);

}  // namespace kr::main
