/*
 * Gathers the field definitions of the control record into one layout object that code reading the
 * record can share. The object is built on the first call to layout() and lives until the program
 * ends, so a reference to it can be kept. No tournament data is held here, only the description of
 * where each value lies.
 */
#include "converter/version8/TournamentControlRecord8.h"

namespace kr::converter::version8 {

const platform::RecordLayout& TournamentControlRecord8::layout() {
  // The list runs in offset order, from byte 0 to byte 453, and includes the reserved ranges, so
  // together the entries cover the whole record. A field added to the struct is not part of the
  // layout until it is also named here. C++ makes the initialization of this local static
  // thread-safe.
  static const platform::RecordLayout layout("TournamentControlRecord8", kSize,
                                             {Unused0,
                                              Name,
                                              Unused52,
                                              NumRounds,
                                              Unused58,
                                              RoundType,
                                              NumTeams,
                                              NumPlayersPerTeam,
                                              Unused68,
                                              CourseNumber,
                                              MensTee,
                                              Unused80,
                                              LadiesTee,
                                              Unused83,
                                              AlternateTeeGroup,
                                              AlternateMensTee,
                                              Unused88,
                                              AlternateLadiesTee,
                                              Unused91,
                                              MensPercent,
                                              LadiesPercent,
                                              AlternateMensPercent,
                                              AlternateLadiesPercent,
                                              NumFlights,
                                              Unused102,
                                              TeesPlayed,
                                              Unused312,
                                              Unused336,
                                              Unused346,
                                              Unused348,
                                              Unused358,
                                              ActiveRound,
                                              Unused362,
                                              ScoreEntryTotal,
                                              IndextoHandicap,
                                              Unused402,
                                              PlayerRecords,
                                              Unused420,
                                              DateofRound});
  // Returned by reference, so all callers see the same layout object.
  return layout;
}

}  // namespace kr::converter::version8
