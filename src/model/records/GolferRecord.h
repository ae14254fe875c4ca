/*
 * Describes where each piece of a golfer's data lies in the record, as constants that carry type
 * or text width, offset and element count. The fields follow one another without gaps from byte 0
 * to kSize, and layout() gathers them into one table. A change of width or count has to be made up
 * in Reserved and the offsets between adjusted, or stored records no longer fit.
 */
#pragma once
// Record of the golfer file "KRGOLFER.K9D": one roster member per record, 1867 bytes.
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

struct GolferRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;

  static constexpr int kSize = 1867;
  // Belongs to this record type alone; CourseRecord marks an assigned GUID with 12345.
  static constexpr int kGuidAssignedMarker = 11111;

  static constexpr FieldDef Flags1 = platform::field("Flags1", FieldType::Integer, 0);  // bit 0: print player
  static constexpr FieldDef Flags2 = platform::field("Flags2", FieldType::Integer, 2);  // bit 0: cart
  static constexpr FieldDef IDNum = platform::field("IDNum", FieldType::Long, 4);
  // Four two-byte elements fill bytes 8..15, so NameFirst starts at 16.
  static constexpr FieldDef Rosters = platform::field("Rosters", FieldType::Integer, 8, 4);
  static constexpr FieldDef NameFirst = platform::textField("NameFirst", 16, 11);
  static constexpr FieldDef NameLast = platform::textField("NameLast", 27, 16);
  static constexpr FieldDef SexIndice = platform::field("SexIndice", FieldType::Byte, 43);
  static constexpr FieldDef AddressHomeLine = platform::textField("AddressHomeLine", 44, 30, 4);
  static constexpr FieldDef AddressWorkLine = platform::textField("AddressWorkLine", 164, 30, 4);
  static constexpr FieldDef PhoneHome = platform::textField("PhoneHome", 284, 20);
  static constexpr FieldDef PhoneWork = platform::textField("PhoneWork", 304, 20);
  static constexpr FieldDef PhoneFax = platform::textField("PhoneFax", 324, 20);
  static constexpr FieldDef Email = platform::textField("Email", 344, 60);
  static constexpr FieldDef GroupText = platform::textField("GroupText", 404, 20);
  static constexpr FieldDef Flight = platform::textField("Flight", 424, 1);
  // The one-byte Flight before it leaves this number at an odd offset; the record keeps no
  // alignment.
  static constexpr FieldDef GroupTee = platform::field("GroupTee", FieldType::Integer, 425);
  static constexpr FieldDef PreferredTime = platform::field("PreferredTime", FieldType::Integer, 427);
  static constexpr FieldDef ReportFlags = platform::textField("ReportFlags", 429, 12);
  static constexpr FieldDef Index = platform::field("Index", FieldType::Single, 441);
  static constexpr FieldDef Handicap = platform::field("Handicap", FieldType::Single, 445);
  static constexpr FieldDef MiscText = platform::textField("MiscText", 449, 30, 5);
  // A date takes eight bytes: 599 + 2 * 8 = 615, where MiscCurrency starts.
  static constexpr FieldDef MiscDate = platform::field("MiscDate", FieldType::Date, 599, 2);
  // Currency amounts take eight bytes too, so five of them end at 615 + 40 = 655.
  static constexpr FieldDef MiscCurrency = platform::field("MiscCurrency", FieldType::Currency, 615, 5);
  static constexpr FieldDef DueDate = platform::field("DueDate", FieldType::Date, 655);
  static constexpr FieldDef DueAmount = platform::field("DueAmount", FieldType::Currency, 663);
  static constexpr FieldDef DueComment = platform::textField("DueComment", 671, 30);
  static constexpr FieldDef Comments = platform::textField("Comments", 701, 200);
  static constexpr FieldDef MiscInTourText = platform::textField("MiscInTourText", 901, 30, 5);
  static constexpr FieldDef GuidMarker = platform::field("GUIDMarker", FieldType::Integer, 1051);  // 11111 = assigned
  static constexpr FieldDef Guid = platform::textField("GUID", 1053, 32);
  static constexpr FieldDef Birthday = platform::field("Birthday", FieldType::Date, 1085);
  // Pads the record to its full size: 1093 + 774 = 1867.
  static constexpr FieldDef Reserved = platform::reservedField("Reserved", 1093, 774);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::model::records
