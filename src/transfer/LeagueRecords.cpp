/*
 * Builds the run-time layout table of each league record from the field definitions in the header.
 * Each table is a function-local static: the first call constructs it, later calls return the same
 * object, and the reference stays valid until the program ends.
 */
#include "transfer/LeagueRecords.h"

namespace kr::transfer {

const platform::RecordLayout& LeagueHeaderRecord::layout() {
  // The fields stand in offset order with the unused spans among them, so the list covers all 405
  // bytes without a gap. A new field has to be cut out of an unused span.
  static const platform::RecordLayout table(
      "LeagueHeaderRecord", kSize,
      {Unused0, LeagueName, Unused42, LastSubstitute, Unused84, TeamCount, PlayersPerTeam, EventCount, CurrentEvent,
       Unused96, Unused132, HoleCount, Unused194, Unused314, Unused373});
  return table;
}

const platform::RecordLayout& LeaguePlayerRecord::layout() {
  static const platform::RecordLayout table(
      "LeaguePlayerRecord", kSize,
      {Unused0,     IDNumber,     NameFirst,  NameLast,   AddressLine,   Email,      Unused168,        Unused184,
       Unused214,   Unused364,    Sex,        PhoneHome,  PhoneWork,     Unused408,  Unused458,        EventTeam,
       Unused570,   EventEntered, EventScore, Unused1070, EventHandicap, Unused1470, ExtraBeforeEvent, ExtraScore,
       ExtraRating, ExtraSlope,   Unused4578, Unused5513, Spare});
  return table;
}

const platform::RecordLayout& LeagueTeamRecord::layout() {
  static const platform::RecordLayout table(
      "LeagueTeamRecord", kSize, {Unused0, Unused25, Unused50, Unused52, EventCourse, Unused2400, EventTees, Spare});
  return table;
}

const platform::RecordLayout& LeagueEventRecord::layout() {
  static const platform::RecordLayout table(
      "LeagueEventRecord", kSize,
      {Unused0, EventDate, Unused6, Unused14, Unused15, Unused16, Unused22, Unused32, Spare});
  return table;
}

}  // namespace kr::transfer
