#pragma once
// The roster fields a column of an import can go to, and what a cell does to the golfer
// record in the player object.
#include <string>
#include <string_view>
#include <vector>

namespace kr::model {
class PlayerClass;
class ProgramClass;
}  // namespace kr::model

namespace kr::main::import {

enum class RosterField {
  None,
  IDNum,
  NameFirst,
  NameLast,
  LastCommaFirst,
  FirstSpaceLast,
  Sex,
  Index,
  Handicap,
  HomeLine,
  City,
  State,
  Zipcode,
  WorkLine,
  PhoneHome,
  PhoneWork,
  PhoneFax,
  Email,
  GroupText,
  DueDate,
  DueAmount,
  DueComment,
  Comments,
  Birthday,
  MiscText,
  MiscDate,
  MiscCurrency,
  MiscInTourText,
  Empty,
  End
};

struct RosterFieldItem {
  std::string name;
  RosterField field = RosterField::Empty;
  int number = 0;  // the address line or the misc field, from 1
};

inline constexpr int kRosterFieldItems = 50;

// Items 0..49: the fixed fields, the master record's misc field names in use, empty items and
// "End" as item 49.
std::vector<RosterFieldItem> rosterFieldItems(const model::ProgramClass& program);

// The item named `name` (without regard to case); null for an unknown name.
const RosterFieldItem* findRosterField(const std::vector<RosterFieldItem>& items, std::string_view name);

// First and last name as a column of that field gives them (a plain name column gives its
// whole text to both).
struct NameParts {
  std::string first;
  std::string last;
};
NameParts splitName(RosterField field, std::string_view cell);

// Applies a trimmed cell; false when the cell cannot be stored (not a date, a number out of
// range, an ID number not above 0).
bool applyRosterCell(model::PlayerClass& player, const RosterFieldItem& item, std::string_view cell);

}  // namespace kr::main::import
