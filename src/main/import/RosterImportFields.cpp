/*
 * Builds the list of roster fields a column can be mapped to and writes single cells into the
 * record held by the player object. The list pairs the text shown for a field with its RosterField
 * and a number, and findRosterField leads from that text back to the item. applyRosterCell then
 * switches on the item to convert and store the cell. It works on the object in memory; loading
 * the record before and saving it after are left to the caller.
 */
#include "main/import/RosterImportFields.h"

#include "main/import/ImportValues.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"

namespace kr::main::import {

using platform::Left;
using platform::Trim;

namespace {

// The names are also the keys that findRosterField compares, so after a change of text a mapping
// that holds the old one finds nothing. An item listed without a number gets 0.
const RosterFieldItem kFixedItems[] = {
    {"(None)", RosterField::None},
    {"ID# - Player's ID number", RosterField::IDNum},
    {"First name", RosterField::NameFirst},
    {"Last name", RosterField::NameLast},
    {"LastName, FirstName -- Last name and first separated by a comma", RosterField::LastCommaFirst},
    {"FirstName LastName -- First name and last separated by a space", RosterField::FirstSpaceLast},
    {"Sex -- Male indicated by M or 0, Female indicated by F,W, or 1", RosterField::Sex},
    {"Index -- Handicap Index", RosterField::Index},
    {"Handicap", RosterField::Handicap},
    {"Home Address line #1 (Max of 30 characters per line)", RosterField::HomeLine, 1},
    {"Home Address line #2", RosterField::HomeLine, 2},
    {"Home Address line #3", RosterField::HomeLine, 3},
    {"City", RosterField::City},
    {"State", RosterField::State},
    {"Zipcode (Postal code)", RosterField::Zipcode},
    {"Work Address line #1 (Max of 30 characters per line)", RosterField::WorkLine, 1},
    {"Work Address line #2", RosterField::WorkLine, 2},
    {"Work Address line #3", RosterField::WorkLine, 3},
    {"Home Phone", RosterField::PhoneHome},
    {"Work Phone", RosterField::PhoneWork},
    {"Fax Phone", RosterField::PhoneFax},
    {"Email", RosterField::Email},
    {"Group Text -- Up 20 characters in length", RosterField::GroupText},
    {"Dues Date", RosterField::DueDate},
    {"Dues Amount", RosterField::DueAmount},
    {"Dues Notes", RosterField::DueComment},
    {"Comments", RosterField::Comments},
    {"Birthday (Date MM/DD/YYYY)", RosterField::Birthday},
};

// City, state and zip code have no lines of their own; they share this one with the "Home Address
// line #3" item.
constexpr int kHomeCityLine = 3;

// The setter runs just for a readable date, so on failure the record keeps its former value and
// the false result lets the caller report the cell. The two helpers below work the same way.
bool applyDate(std::string_view cell, const auto& store) {
  const std::optional<platform::Date> date = platform::ParseDate(cell);
  if (date) store(*date);
  return date.has_value();
}

bool applyMoney(std::string_view cell, const auto& store) {
  const std::optional<double> value = currencyValue(cell);
  if (value) store(*value);
  return value.has_value();
}

bool applyHandicap(std::string_view cell, const auto& store) {
  const std::optional<double> value = handicapValue(cell);
  if (value) store(*value);
  return value.has_value();
}

}  // namespace

std::vector<RosterFieldItem> rosterFieldItems(const model::ProgramClass& program) {
  std::vector<RosterFieldItem> items(std::begin(kFixedItems), std::end(kFixedItems));
  auto addMisc = [&items](const std::string& name, RosterField field, int number, const char* suffix) {
    // The number is j and not a position in the list: with just names 1 and 4 in use, the items
    // carry 1 and 4.
    if (!Trim(name).empty()) items.push_back({name + suffix, field, number});
  };
  for (int j = 1; j <= 5; ++j) addMisc(program.MiscTextFieldName(j), RosterField::MiscText, j, "");
  for (int j = 1; j <= 2; ++j) addMisc(program.MiscDateFieldName(j), RosterField::MiscDate, j, " -- Date");
  for (int j = 1; j <= 5; ++j) addMisc(program.MiscCurrFieldName(j), RosterField::MiscCurrency, j, " -- Number");
  for (int j = 1; j <= 5; ++j) addMisc(program.MiscTourTextFieldName(j), RosterField::MiscInTourText, j, "");
  // The 28 fixed items and at most 17 misc items make 45, so the resize to 49 drops nothing and
  // pads with empty items, and "End" lands at index 49.
  items.resize(kRosterFieldItems - 1);
  items.push_back({"End", RosterField::End});
  return items;
}

// The first match wins, so a misc field named exactly like a fixed item yields the fixed one.
// Empty items are passed over, so an empty name does not find one of them. The pointer leads into
// items and is good until that vector changes.
const RosterFieldItem* findRosterField(const std::vector<RosterFieldItem>& items, std::string_view name) {
  for (const RosterFieldItem& item : items)
    if (item.field != RosterField::Empty && item.field != RosterField::End && platform::EqualsText(item.name, name))
      return &item;
  return nullptr;
}

NameParts splitName(RosterField field, std::string_view cell) {
  const char separator = field == RosterField::LastCommaFirst ? ',' : ' ';
  if (field != RosterField::LastCommaFirst && field != RosterField::FirstSpaceLast)
    return {std::string(cell), std::string(cell)};
  // Splits at the first separator: "Mary Ann Smith" gives Mary and "Ann Smith", while "Smith, Ann"
  // gives Ann and Smith. Without a separator both parts are empty, which makes TransferRecords
  // refuse the row.
  const std::size_t at = cell.find(separator);
  if (at == std::string_view::npos) return {};
  const std::string before = Trim(cell.substr(0, at));
  const std::string after = Trim(cell.substr(at + 1));
  return field == RosterField::LastCommaFirst ? NameParts{after, before} : NameParts{before, after};
}

bool applyRosterCell(model::PlayerClass& player, const RosterFieldItem& item, std::string_view cell) {
  switch (item.field) {
    case RosterField::IDNum: {
      const long id = idValue(cell);
      if (id <= 0) return false;
      player.SetIDNum(id);
      return true;
    }
    // Trimmed after the cut, which can end in a space: "Mary Elisa Beth" is cut to 11 characters
    // and stored as "Mary Elisa".
    case RosterField::NameFirst: player.SetNameFirst(Trim(Left(cell, 11))); return true;
    case RosterField::NameLast: player.SetNameLast(Trim(Left(cell, 16))); return true;
    case RosterField::LastCommaFirst:
    case RosterField::FirstSpaceLast: {
      const NameParts name = splitName(item.field, cell);
      player.SetNameFirst(name.first);
      player.SetNameLast(name.last);
      return true;
    }
    case RosterField::Sex: {
      // An empty cell says nothing about the golfer: the stored sex stays.
      if (cell.empty()) return true;
      // The first letter decides, in upper or lower case: "woman" gives F, and text that starts
      // with none of F, W and 1 gives M.
      const std::string letter = platform::UCase(Left(cell, 1));
      player.SetSex(letter == "F" || letter == "W" || letter == "1" ? "F" : "M");
      return true;
    }
    case RosterField::Index: return applyHandicap(cell, [&player](double v) { player.SetIndex(v); });
    case RosterField::Handicap: return applyHandicap(cell, [&player](double v) { player.SetHandicap(v); });
    case RosterField::HomeLine: player.SetAddressHomeLine(item.number, cell); return true;
    // Replaces the whole line, while state and zip code append to it, so the columns need the
    // order city, state, zip code: "Salem", "OR" and "97301" build "Salem, OR" and then "Salem, OR
    // 97301".
    case RosterField::City: player.SetAddressHomeLine(kHomeCityLine, cell); return true;
    case RosterField::State:
      player.SetAddressHomeLine(kHomeCityLine, Trim(player.AddressHomeLine(kHomeCityLine)) + ", " + std::string(cell));
      return true;
    case RosterField::Zipcode:
      player.SetAddressHomeLine(kHomeCityLine, Trim(player.AddressHomeLine(kHomeCityLine)) + " " + std::string(cell));
      return true;
    case RosterField::WorkLine: player.SetAddressWorkLine(item.number, cell); return true;
    case RosterField::PhoneHome: player.SetPhoneHome(cell); return true;
    case RosterField::PhoneWork: player.SetPhoneWork(cell); return true;
    case RosterField::PhoneFax: player.SetPhoneFax(cell); return true;
    case RosterField::Email: player.SetEmail(cell); return true;
    case RosterField::GroupText: player.SetGroupText(cell); return true;
    case RosterField::DueDate: return applyDate(cell, [&player](platform::Date d) { player.SetDueDate(d); });
    case RosterField::DueAmount: return applyMoney(cell, [&player](double v) { player.SetDueAmount(v); });
    case RosterField::DueComment: player.SetDueComment(cell); return true;
    case RosterField::Comments: player.SetComments(cell); return true;
    case RosterField::Birthday: return applyDate(cell, [&player](platform::Date d) { player.SetBirthday(d); });
    case RosterField::MiscText: player.SetMiscText(item.number, cell); return true;
    case RosterField::MiscDate:
      return applyDate(cell, [&player, &item](platform::Date d) { player.SetMiscDate(item.number, d); });
    case RosterField::MiscCurrency:
      return applyMoney(cell, [&player, &item](double v) { player.SetMiscCurrency(item.number, v); });
    case RosterField::MiscInTourText: player.SetMiscInTourText(item.number, cell); return true;
    // These store nothing and count as success, so no error line is reported for them.
    case RosterField::None:
    case RosterField::Empty:
    case RosterField::End: return true;
  }
  return true;
}

}  // namespace kr::main::import
