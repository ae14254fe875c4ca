#pragma once
// What the transfer program keeps differently in the handicap product's roster files, beside
// the online library's tables: the older, shorter roster header it reads and writes, the two
// counts it stores in a score entry, and the system file "AVSYSTEM.FIL".
#include "services/handicap/HandicapRecords.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::transfer {

// The header revision this program writes: the first 781 bytes of the online header; the
// bytes behind them are never written.
inline constexpr int kRosterHeaderSize = services::AVRosterHeaderRecord::OnWeb.offset;

// A score entry as this program posts it: putts and fairways hit in the two bytes the online
// program keeps as read, then the online program's score stamp (greens hit are not stored).
struct TransferScoreEntry {
  static constexpr platform::FieldDef Putts = platform::field("Putts", platform::FieldType::Byte, 39);
  static constexpr platform::FieldDef Fairways = platform::field("Fairways", platform::FieldType::Byte, 40);
};

// "AVSYSTEM.FIL" in the program folder, record 1 of 733 bytes.
struct AVSystemRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  static constexpr int kSize = 733;
  static constexpr int kInitialisedVersion = 500;
  static constexpr int kFonts = 9;

  static constexpr FieldDef Version = platform::field("Version", FieldType::Integer, 0);
  static constexpr FieldDef Text128 = platform::textField("Text128", 2, 128);
  static constexpr FieldDef Text60 = platform::textField("Text60", 130, 60);
  static constexpr FieldDef Number = platform::field("Number", FieldType::Integer, 190);
  static constexpr FieldDef Marker = platform::field("Marker", FieldType::Byte, 192);
  static constexpr FieldDef FontNames = platform::textField("FontNames", 193, 60, kFonts);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::transfer
