/*
 * Describes where each value lies in an old golfer record, as byte offsets, types and lengths that
 * a RecordBuffer uses to read it. The fields follow one another without padding, so each offset is
 * the previous field's offset plus its size: an Integer takes 2 bytes, a Long or Single 4, a text
 * its length times its count. A wrong offset would make a read return bytes of a neighbouring
 * field.
 */
#pragma once
// A record of the version-8 golfer file "krgolfer.dat": record n is old golfer n.
#include "platform/runtime/RecordLayout.h"

namespace kr::converter::version8 {

struct GolferRecord8 {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // Size of one record in bytes, and so the distance between records in the file.
  static constexpr int kSize = 1283;

  static constexpr FieldDef PrintWord = platform::field("PrintWord", FieldType::Integer, 0);  // bit 2: print list
  static constexpr FieldDef CartWord = platform::field("CartWord", FieldType::Integer, 2);    // bit 2: cart
  static constexpr FieldDef IDMarker = platform::field("IDMarker", FieldType::Long, 4);       // above 0: the ID counts
  static constexpr FieldDef IDNumber = platform::field("IDNumber", FieldType::Long, 8);
  // Three codes of one character each, at offsets 12, 13 and 14.
  static constexpr FieldDef RosterCodes = platform::textField("RosterCodes", 12, 1, 3);
  // An odd offset is right here: the fields are packed, not aligned.
  static constexpr FieldDef TeeGroup = platform::field("TeeGroup", FieldType::Integer, 15);  // counted from 0
  static constexpr FieldDef NameLast = platform::textField("NameLast", 17, 13);
  static constexpr FieldDef NameFirst = platform::textField("NameFirst", 30, 10);
  static constexpr FieldDef Index = platform::field("Index", FieldType::Single, 40);
  static constexpr FieldDef Handicap = platform::field("Handicap", FieldType::Single, 44);
  static constexpr FieldDef Unused48 = platform::reservedField("Unused48", 48, 1);
  static constexpr FieldDef Unused49 = platform::reservedField("Unused49", 49, 2);
  static constexpr FieldDef Sex = platform::field("Sex", FieldType::Integer, 51);  // 0 male, else female
  // Three lines of 30 characters, at 53, 83 and 113, ending where PhoneHome starts.
  static constexpr FieldDef AddressHomeLine = platform::textField("AddressHomeLine", 53, 30, 3);
  static constexpr FieldDef PhoneHome = platform::textField("PhoneHome", 143, 12);
  static constexpr FieldDef PhoneWork = platform::textField("PhoneWork", 155, 12);
  static constexpr FieldDef GroupText = platform::textField("GroupText", 167, 20);
  static constexpr FieldDef Flight = platform::field("Flight", FieldType::Integer, 187);  // counted from 0
  static constexpr FieldDef PreferredTime = platform::field("PreferredTime", FieldType::Integer, 189);
  static constexpr FieldDef Unused191 = platform::reservedField("Unused191", 191, 4);
  // The numbered texts are not stored in the order of their numbers: 2 and 3 come here, 4 at 250
  // and 1 at 283.
  static constexpr FieldDef MiscText2 = platform::textField("MiscText2", 195, 20);
  static constexpr FieldDef MiscText3 = platform::textField("MiscText3", 215, 20);
  static constexpr FieldDef MiscInTourText = platform::textField("MiscInTourText", 235, 5, 3);
  static constexpr FieldDef MiscText4 = platform::textField("MiscText4", 250, 5);
  static constexpr FieldDef ReportFlags = platform::textField("ReportFlags", 255, 12);
  static constexpr FieldDef Unused267 = platform::reservedField("Unused267", 267, 16);
  static constexpr FieldDef MiscText1 = platform::textField("MiscText1", 283, 6);
  // Fills the record to its end: 289 + 994 = 1283, which is kSize.
  static constexpr FieldDef Unused289 = platform::reservedField("Unused289", 289, 994);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::converter::version8
