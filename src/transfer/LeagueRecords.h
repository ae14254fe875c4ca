/*
 * Maps four fixed-size league records to named fields, each with a type, a byte offset and, for
 * arrays, an element count. The constants are compile-time values; layout() gives them as a
 * run-time table, on which a RecordBuffer is built to read or set fields by name. In each struct
 * the fields follow one another from byte 0 to kSize with no gap or overlap, so an offset, a
 * length and the next offset must be changed together. The records are tied together by numbers: a
 * player holds a team number per event, and a team holds a course record and tees per event.
 */
#pragma once
// The league product's division files as this program reads and writes them: the league
// header "<key>.PL8", the players "<key>.PP8" and substitutes "<stem>.PS8" (one layout), the
// teams "<key>.PT8" and the events "<key>.PE8". Spans this program does not use are fields of
// their own, so a record written back keeps their bytes.
#include "platform/runtime/RecordLayout.h"

namespace kr::transfer {

// Element count of the by-event arrays. The offsets behind those arrays are literals: EventTeam
// starts at 470, takes 50 * 2 bytes and ends where Unused570 begins. A larger count here would
// make the arrays run into the fields after them.
inline constexpr int kLeagueEvents = 50;

struct LeagueHeaderRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // Equals the end of the last field, 373 + 32. Both sides must stay equal, as the file is read in
  // steps of this size.
  static constexpr int kSize = 405;

  static constexpr FieldDef Unused0 = platform::field("Unused0", FieldType::Byte, 0, 2);
  static constexpr FieldDef LeagueName = platform::textField("LeagueName", 2, 40);
  static constexpr FieldDef Unused42 = platform::textField("Unused42", 42, 40);
  // Highest substitute record a transfer looks at. The transfer also limits it to the real length
  // of the substitute file.
  static constexpr FieldDef LastSubstitute = platform::field("LastSubstitute", FieldType::Integer, 82);
  static constexpr FieldDef Unused84 = platform::field("Unused84", FieldType::Byte, 84, 4);
  static constexpr FieldDef TeamCount = platform::field("TeamCount", FieldType::Integer, 88);
  static constexpr FieldDef PlayersPerTeam = platform::field("PlayersPerTeam", FieldType::Integer, 90);
  // Comes straight from the file, so the transfer clamps it to 0 to kLeagueEvents before using it
  // as a loop limit.
  static constexpr FieldDef EventCount = platform::field("EventCount", FieldType::Integer, 92);
  static constexpr FieldDef CurrentEvent = platform::field("CurrentEvent", FieldType::Integer, 94);
  static constexpr FieldDef Unused96 = platform::field("Unused96", FieldType::Byte, 96, 36);
  static constexpr FieldDef Unused132 = platform::textField("Unused132", 132, 60);
  // Decides how scores can be posted: with 9, two rounds are joined for an 18 hole roster; with
  // 18, a 9 hole roster is refused.
  static constexpr FieldDef HoleCount = platform::field("HoleCount", FieldType::Integer, 192);
  // The last argument is an element count: ten texts of 12 bytes take 120 bytes and end at 314,
  // where the next field starts.
  static constexpr FieldDef Unused194 = platform::textField("Unused194", 194, 12, 10);
  static constexpr FieldDef Unused314 = platform::field("Unused314", FieldType::Byte, 314, 59);
  static constexpr FieldDef Unused373 = platform::textField("Unused373", 373, 32);

  static const platform::RecordLayout& layout();
};

// A player or a substitute. Arrays by event are 1-based events stored from element 0.
struct LeaguePlayerRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  static constexpr int kSize = 8012;
  static constexpr int kExtraScores = 100;

  static constexpr FieldDef Unused0 = platform::field("Unused0", FieldType::Byte, 0, 4);
  // Links the player to the golfers of a handicap roster that carry the same number. A value of 0
  // or less is skipped by the transfer.
  static constexpr FieldDef IDNumber = platform::field("IDNumber", FieldType::Long, 4);
  static constexpr FieldDef NameFirst = platform::textField("NameFirst", 8, 15);
  static constexpr FieldDef NameLast = platform::textField("NameLast", 23, 15);
  static constexpr FieldDef AddressLine = platform::textField("AddressLine", 38, 30, 3);
  static constexpr FieldDef Email = platform::textField("Email", 128, 40);
  static constexpr FieldDef Unused168 = platform::field("Unused168", FieldType::Byte, 168, 16);
  static constexpr FieldDef Unused184 = platform::textField("Unused184", 184, 30);
  static constexpr FieldDef Unused214 = platform::textField("Unused214", 214, 30, 5);
  static constexpr FieldDef Unused364 = platform::field("Unused364", FieldType::Byte, 364, 18);
  static constexpr FieldDef Sex = platform::field("Sex", FieldType::Integer, 382);  // 0 man, 1 woman
  static constexpr FieldDef PhoneHome = platform::textField("PhoneHome", 384, 12);
  static constexpr FieldDef PhoneWork = platform::textField("PhoneWork", 396, 12);
  static constexpr FieldDef Unused408 = platform::textField("Unused408", 408, 1, 50);
  static constexpr FieldDef Unused458 = platform::field("Unused458", FieldType::Byte, 458, 12);
  // Element e - 1 holds the team for event e. The transfer takes a value outside 1 to 100 as no
  // team and posts nothing for that event.
  static constexpr FieldDef EventTeam = platform::field("EventTeam", FieldType::Integer, 470, kLeagueEvents);
  static constexpr FieldDef Unused570 = platform::field("Unused570", FieldType::Byte, 570, 300);
  static constexpr FieldDef EventEntered = platform::field("EventEntered", FieldType::Integer, 870, kLeagueEvents);
  // Element e - 1 is the score of event e. The transfer posts only values from 21 to 199, so a 0
  // is passed over.
  static constexpr FieldDef EventScore = platform::field("EventScore", FieldType::Integer, 970, kLeagueEvents);
  static constexpr FieldDef Unused1070 = platform::field("Unused1070", FieldType::Byte, 1070, 200);
  static constexpr FieldDef EventHandicap = platform::field("EventHandicap", FieldType::Single, 1270, kLeagueEvents);
  static constexpr FieldDef Unused1470 = platform::field("Unused1470", FieldType::Byte, 1470, 2408);
  // For extra score k: the first event after it (1 also for practice scores); 0 = empty slot.
  static constexpr FieldDef ExtraBeforeEvent = platform::field("ExtraBeforeEvent", FieldType::Byte, 3878, kExtraScores);
  // Element j belongs to the same score as element j of ExtraBeforeEvent, ExtraRating and
  // ExtraSlope. Code that moves or clears a score has to treat all four arrays alike.
  static constexpr FieldDef ExtraScore = platform::field("ExtraScore", FieldType::Integer, 3978, kExtraScores);
  // A rating of 71.2 is stored as 712; the reader divides by 10.0 to keep the decimal.
  static constexpr FieldDef ExtraRating =
      platform::field("ExtraRating", FieldType::Integer, 4178, kExtraScores);  // x 10
  static constexpr FieldDef ExtraSlope = platform::field("ExtraSlope", FieldType::Integer, 4378, kExtraScores);
  static constexpr FieldDef Unused4578 = platform::field("Unused4578", FieldType::Byte, 4578, 935);
  static constexpr FieldDef Unused5513 = platform::textField("Unused5513", 5513, 32);
  static constexpr FieldDef Spare = platform::textField("Spare", 5545, 2467);

  static const platform::RecordLayout& layout();
};

struct LeagueTeamRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // The end of Spare, 3600 + 800.
  static constexpr int kSize = 4400;
  static constexpr int kTeeSlots = 4;  // men's tee, ladies' tee, two not used

  static constexpr FieldDef Unused0 = platform::textField("Unused0", 0, 25);
  static constexpr FieldDef Unused25 = platform::textField("Unused25", 25, 25);
  static constexpr FieldDef Unused50 = platform::field("Unused50", FieldType::Byte, 50, 2);
  static constexpr FieldDef Unused52 = platform::field("Unused52", FieldType::Byte, 52, 2248);
  // Record number in the league's course library of the course played in event e.
  static constexpr FieldDef EventCourse = platform::field("EventCourse", FieldType::Integer, 2300, kLeagueEvents);
  static constexpr FieldDef Unused2400 = platform::field("Unused2400", FieldType::Byte, 2400, 1000);
  // One byte per tee, four for each event in turn. Slot 2 of event 3 is element (2 - 1) + 4 * (3 -
  // 1) = 9, which is byte 3409 of the record.
  static constexpr FieldDef EventTees = platform::field("EventTees", FieldType::Byte, 3400, kTeeSlots* kLeagueEvents);
  static constexpr FieldDef Spare = platform::textField("Spare", 3600, 800);

  // Element of EventTees for slot 1 to 4 of event e.
  static constexpr int teeSlot(int slot, int event) { return (slot - 1) + kTeeSlots * (event - 1); }

  static const platform::RecordLayout& layout();
};

struct LeagueEventRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // The end of Spare, 34 + 188.
  static constexpr int kSize = 222;

  static constexpr FieldDef Unused0 = platform::field("Unused0", FieldType::Byte, 0, 2);
  // Day number of the event (day 0 = 30 December 1899) as a Single.
  static constexpr FieldDef EventDate = platform::field("EventDate", FieldType::Single, 2);
  static constexpr FieldDef Unused6 = platform::field("Unused6", FieldType::Byte, 6, 8);
  static constexpr FieldDef Unused14 = platform::textField("Unused14", 14, 1);
  static constexpr FieldDef Unused15 = platform::textField("Unused15", 15, 1);
  static constexpr FieldDef Unused16 = platform::field("Unused16", FieldType::Byte, 16, 6);
  static constexpr FieldDef Unused22 = platform::textField("Unused22", 22, 10);
  static constexpr FieldDef Unused32 = platform::field("Unused32", FieldType::Byte, 32, 2);
  static constexpr FieldDef Spare = platform::textField("Spare", 34, 188);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::transfer
