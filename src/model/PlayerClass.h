#pragma once
// One golfer record of "KRGOLFER.K9D" and one tournament-player record of the open
// tournament's "X<nnnn>.K9G" at a time, their fields as properties that trim, repair and
// format. Properties change the buffers only; SaveRecord writes them. Walks over a file
// leave the buffers on the last record read.
//
// Rounds: a per-round member takes the round 1..7, a missing round meaning the tournament's
// ActiveRound. A round outside 1..7 (a damaged active round, say) is skipped: getters give the
// blank value without repairing anything and setters change nothing.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/RoundArgument.h"
#include "model/scoring/PlayerRoundScoring.h"
#include "model/scoring/TeamIndex.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/KeptRecords.h"
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::model {

class DataContext;

class PlayerClass {
 public:
  explicit PlayerClass(DataContext& context);

  // --- Files and records
  void OpenRosterFile();
  void CloseRosterFile();
  long RosterFileLength() const;
  void TourOpenTournamentFile(long tournamentNumber);
  void TourCloseTournamentFile();
  void TourDeleteTournamentFile(long tournamentNumber);
  long TourFileLength() const;
  bool GetRecord(long recordNumber, bool tournamentPlayer);
  void SaveRecord(std::optional<long> recordNumber = std::nullopt, std::optional<bool> tournamentPlayer = std::nullopt);
  void BlankPlayerRecord();
  void TourBlankPlayerRecord();
  // A start below 10 is raised to 10, in the caller's variable too.
  long FindAvailableRecordInRosterFile(long& start);
  // A golfer record with this ID number is free for a new golfer (a deleted golfer's, -1, is not).
  static bool isFreeGolferRecord(std::int32_t idNumber) { return idNumber <= 0 && idNumber != -1; }
  // The ID numbers of the golfer records on file as it is now (another running copy may have
  // saved some since this one read the file); the record buffers stay as they are.
  std::vector<std::int32_t> IDNumbersOnFile() const;
  long TourFindAvailableRecordInFile(long start);
  long TourNumberofPlayersInTournament();
  std::string RecordNumber() const;
  bool PlayerExists() const;
  bool TourPlayerExists() const;

  // --- Golfer properties
  std::string IDNum() const;
  void SetIDNum(long value);
  std::string NameFirst() const;
  void SetNameFirst(std::string_view value);
  std::string NameLast() const;
  void SetNameLast(std::string_view value);
  std::string PhoneHome() const;
  void SetPhoneHome(std::string_view value);
  std::string PhoneWork() const;
  void SetPhoneWork(std::string_view value);
  std::string PhoneFax() const;
  void SetPhoneFax(std::string_view value);
  std::string Email() const;
  void SetEmail(std::string_view value);
  std::string GroupText() const;
  void SetGroupText(std::string_view value);
  std::string ReportFlags() const;
  void SetReportFlags(std::string_view value);
  std::string DueComment() const;
  void SetDueComment(std::string_view value);
  std::string Comments() const;
  void SetComments(std::string_view value);
  std::string AddressHomeLine(int i) const;  // i 1..4
  void SetAddressHomeLine(int i, std::string_view value);
  std::string AddressWorkLine(int i) const;  // i 1..4
  void SetAddressWorkLine(int i, std::string_view value);
  std::string MiscText(int i) const;  // i 1..5
  void SetMiscText(int i, std::string_view value);
  std::string MiscInTourText(int i) const;  // i 1..5
  void SetMiscInTourText(int i, std::string_view value);
  std::string NameLF() const;
  std::string NameFL() const;
  std::string AddressHomeFull() const;
  std::string AddressWorkFull() const;
  int SexIndice();
  std::string Sex();
  void SetSex(std::string_view value);
  std::string Flight();
  void SetFlight(std::string_view value);
  int GroupTee();
  void SetGroupTee(int value);
  std::string PreferredTime() const;
  void SetPreferredTime(std::string_view value);
  bool PrintPlayer() const;
  void SetPrintPlayer(std::string_view value);
  int Cart() const;
  void SetCart(bool value);
  std::string CartString() const;
  int Rosters(int i) const;  // i 1..3
  void SetRosters(int i, int rosterNumber);
  std::string RosterNames(int i);  // i 0..3; reads roster records
  std::string Index() const;
  void SetIndex(double value);
  std::string IndexValue() const;
  std::string Handicap(int decimals) const;  // decimals non-zero: two decimals
  void SetHandicap(double value);
  std::string HandicapValue(int decimals) const;
  platform::Date MiscDate(int i) const;  // i 1..2
  void SetMiscDate(int i, platform::Date value);
  std::string MiscDateString(int i) const;
  platform::Date DueDate() const;
  void SetDueDate(platform::Date value);
  std::string DueDateString() const;
  platform::Date Birthday() const;
  void SetBirthday(platform::Date value);
  std::string BirthdayString() const;
  std::string MiscCurrency(int i) const;  // i 1..5
  void SetMiscCurrency(int i, double value);
  std::string DueAmount() const;
  void SetDueAmount(double value);
  // The values of IDNum, MiscCurrency and DueAmount for callers that compute with them: the ID
  // number (0 where IDNum shows nothing) and the amounts rounded to cents as the texts show them.
  std::int32_t idNumber() const;
  platform::Currency miscCurrencyAmount(int i) const;  // i 1..5
  platform::Currency dueAmountCurrency() const;
  int Age() const;
  bool GUIDAssigned() const;
  void SetGUIDAssigned(bool value);
  std::string GUID() const;
  void SetGUID(std::string_view value);

  // --- Tournament-player properties
  int TourRosterRecordPointer() const;
  void SetTourRosterRecordPointer(int value);
  int TourTeamOn(OptionalRound r = {}) const;
  void SetTourTeamOn(int value, OptionalRound r = {});
  int TourTeamPositionIn(OptionalRound r = {}) const;
  void SetTourTeamPositionIn(int value, OptionalRound r = {});
  int TourTeamOnInTrial(int trial) const;  // trial 1..24
  void SetTourTeamOnInTrial(int trial, int value);
  int TourLockFlag(OptionalRound r = {}) const;
  void SetTourLockFlag(std::string_view value, OptionalRound r = {});
  bool TourScoreTransferredtoAV(int r) const;
  void SetTourScoreTransferredtoAV(int r, bool value);
  std::string TourFlight(OptionalRound r = {});
  void SetTourFlight(std::string_view value, OptionalRound r = {});
  // The flight letter as stored, also one beyond the tournament's flights, which TourFlight
  // reads as "A".
  std::string tourFlightAsStored(OptionalRound r = {}) const;
  int TourGroupTee(OptionalRound r = {});
  void SetTourGroupTee(int value, OptionalRound r = {});
  std::string TourPreferredTime(OptionalRound r = {}) const;
  void SetTourPreferredTime(std::string_view value, OptionalRound r = {});
  int TourPreferredTimeNumber(OptionalRound r = {}) const;
  int TourCart(OptionalRound r = {}) const;
  void SetTourCart(int value, OptionalRound r = {});
  std::string TourCartString(OptionalRound r = {}) const;
  std::string TourReportFlags(OptionalRound r = {}) const;
  void SetTourReportFlags(std::string_view value, OptionalRound r = {});
  std::string TourGroupText(OptionalRound r = {}) const;
  void SetTourGroupText(std::string_view value, OptionalRound r = {});
  std::string TourMiscInTourText(int i) const;  // i 1..5
  void SetTourMiscInTourText(int i, std::string_view value);
  std::string TourIndex(OptionalRound r = {}) const;
  void SetTourIndex(double value, OptionalRound r = {});
  std::string TourIndexValue(OptionalRound r = {}) const;
  // The typed course handicap and quota; their getters compute (round scoring below).
  void SetTourGrossHandicap(double value, OptionalRound r = {});
  void SetTourQuota(double value, OptionalRound r = {});
  int TourPutts(OptionalRound r = {}) const;
  void SetTourPutts(int value, OptionalRound r = {});
  int TourFairways(OptionalRound r = {}) const;
  void SetTourFairways(int value, OptionalRound r = {});
  int TourGreens(OptionalRound r = {}) const;
  void SetTourGreens(int value, OptionalRound r = {});
  std::string TourEarnings(OptionalRound r = {}) const;
  void SetTourEarnings(double value, OptionalRound r = {});
  // Hole 1..18 stores the hole score, 21 the typed round total; other holes are ignored.
  void SetTourScoreGross(int hole, double value, OptionalRound r = {});
  // The typed adjusted score, at most 250 (the limits of putts and adjusted score follow the build).
  void SetTourScoreAdjusted(double value, OptionalRound r = {});

  // --- Course, tee and team of a round (these load the course and second team objects)
  bool GetCourseForRound(OptionalRound r = {});
  bool GetTeamForRound(OptionalRound r = {});
  int TourCoursePlayedNumber(OptionalRound r = {});
  std::string TourCoursePlayedName(OptionalRound r = {});
  int TourCourseTeePlayedNumber(OptionalRound r = {});
  std::string TourCourseTeePlayedAbrv(OptionalRound r = {});
  std::string TourCourseTeePlayedName(OptionalRound r = {});
  std::string TourCourseTeePlayedRating(OptionalRound r = {});
  std::string TourCourseTeePlayedSlope(OptionalRound r = {});
  std::string TourTeeTime(OptionalRound r = {});
  std::string TourTeeStartHole(OptionalRound r = {});

  // The class's two handicap formats: value + 0.00001 as "0.00;-0.00" / "0.00;+0.00" with
  // decimals, else "0;-0" / "0;+0".
  static std::string FormatSigned(double value, int decimals);
  static std::string FormatPlusSigned(double value, int decimals);

  // Round scoring and tie-break keys
  // Results are computed once per round (CalculateRound) and kept until the tournament-player
  // record is read or saved again or CalculateSetToRecalculate is called. h is a hole 1..18,
  // 19 the front nine, 20 the back nine, 21 the round. "decimals" non-zero means two decimals.
  void CalculateRound(OptionalRound r = {});
  // CalculateRound of each round in turn, reading the course once for rounds in a row played
  // on the same course.
  void calculateRounds(std::span<const int> rounds);
  void CalculateSetToRecalculate();
  std::string TourGrossHandicap(int decimals, OptionalRound r = {});
  std::string TourGrossHandicapValue(int decimals, OptionalRound r = {});
  std::string TourHandicap(OptionalRound r = {});
  std::string TourHandicapValue(OptionalRound r = {});
  std::string TourHandicapWholeNumber(OptionalRound r = {});
  int TourHoleStrokes(int h, OptionalRound r = {});
  int TourHolePar(int h, OptionalRound r = {});
  // Runs the shared stroke control on the round's card and gives hole h's adjusted score.
  int TourHoleAdjusted(double h, OptionalRound r = {});
  std::string TourScoreGross(int h, OptionalRound r = {});
  int TourScoreGrossValue(int h, OptionalRound r = {});
  std::string TourScoreNet(int h, OptionalRound r = {});
  std::string TourScoreAdjusted(OptionalRound r = {});
  std::string TourPointsGross(int h, OptionalRound r = {});
  std::string TourPointsNet(int h, OptionalRound r = {});
  std::string TourPBEStatsGross(int d, int h, OptionalRound r = {});  // d = -5..5 strokes from par
  std::string TourPBEStatsNet(int d, int h, OptionalRound r = {});
  // The counts of TourPBEStatsGross and TourPBEStatsNet; 0 where they show nothing.
  long tourPBEGrossCount(int d, int h, OptionalRound r = {});
  long tourPBENetCount(int d, int h, OptionalRound r = {});
  std::string TourQuota(int decimals, OptionalRound r = {});
  std::string TourPointsQuotaResults(int i, OptionalRound r = {});  // 1 front, 2 back, 3 round
  // Totals over rounds from..to; a missing `to` means rounds 1..ActiveRound.
  std::string TourTotalGross(std::optional<int> from = {}, std::optional<int> to = {});
  std::string TourTotalNet(std::optional<int> from = {}, std::optional<int> to = {});
  std::string TourTotalGrossPoints(std::optional<int> from = {}, std::optional<int> to = {});
  std::string TourTotalNetPoints(std::optional<int> from = {}, std::optional<int> to = {});
  std::string TourTotalQuotaResults(std::optional<int> from = {}, std::optional<int> to = {});
  std::string TourTotalPutts(std::optional<int> from = {}, std::optional<int> to = {});
  std::string TourTotalFairways(std::optional<int> from = {}, std::optional<int> to = {});
  std::string TourTotalGreens(std::optional<int> from = {}, std::optional<int> to = {});
  std::string TourTotalEarnings(std::optional<int> from = {}, std::optional<int> to = {});
  // The numbers team scoring adds up: the net of h (0 without a gross; the decimal round net
  // when two decimals are shown), and the round's results (blank for a round outside 1..7).
  double tourScoreNetNumber(int h, OptionalRound r = {});
  // TourScoreGrossValue and tourScoreNetNumber of every hole index 1..21 of a round at once.
  struct HoleNumbers {
    scoring::HoleTotals gross{};
    std::array<double, 21> net{};
  };
  HoleNumbers tourHoleNumbers(OptionalRound r = {});
  const scoring::RoundResults& tourRoundResults(OptionalRound r = {});
  // TourQuota with two decimals as a number.
  double tourQuotaNumber(OptionalRound r = {});
  // The earnings of a round as TourEarnings shows them (to the cent).
  platform::Currency tourEarningsShown(OptionalRound r = {}) const;
  // Record number of the tournament-player record in the buffer.
  long tourRecordNumber() const { return tourRecordNumber_; }

  std::string TourGrossTotalTiebreakUSGA(OptionalRound r = {});
  std::string TourNetTotalTiebreakUSGA(OptionalRound r = {});
  std::string TourGrossTotalTiebreakHandicapHole(OptionalRound r = {});
  std::string TourNetTotalTiebreakHandicapHole(OptionalRound r = {});
  std::string TourGrossTotalTiebreak1to18(OptionalRound r = {});
  std::string TourNetTotalTiebreak1to18(OptionalRound r = {});
  std::string TourGrossTotalTiebreak18to1(OptionalRound r = {});
  std::string TourNetTotalTiebreak18to1(OptionalRound r = {});

  // Team index: the players by team and position, per round. A walk leaves the player
  // buffers on the last record it read.
  void IndexPlayersByTeam();
  long TourIndexNumberofPlayersInIndex();
  long TourIndexPlayerbyTeam(long j, OptionalRound r = {}) const;
  long TourIndex1stPlayerOnTeam(int t, int r);
  // Records of the players of team t in round r, in team order, without reading the file.
  std::vector<long> tourIndexPlayersOnTeam(int t, int r);

 private:
  struct TournamentTotals;
  scoring::RoundSettings roundSettings();
  scoring::PlayerRound storedRound(int round);
  // Loads the round's course into the course object (unless it is already there) and reads
  // the tee played.
  scoring::TeePlayed teePlayed(int round, bool courseLoaded = false);
  void calculateRound(int round, bool courseLoaded);
  HoleArray storedHoleScores(int round) const;
  double pointQuotaValue(int round);
  HoleArray roundHoleValues(int round, bool net);
  TournamentTotals calculateTournamentTotals(std::optional<int> from, std::optional<int> to);
  bool twoDecimals();
  platform::Single handicapMaximum(int sex);
  // Keeps the index in step with the record just saved (or asks for a rebuild).
  void teamIndexRecordSaved();
  bool teamIndexIsCurrent();

  std::array<scoring::RoundResults, 7> results_{};
  // HandicapMax of men and ladies as last read: the stored Single and the number shown.
  std::array<std::pair<std::optional<float>, platform::Single>, 2> handicapMaximum_{};
  scoring::TeamIndex teamIndex_;
  bool indexingTeams_ = false;

 private:
  // 0-based element of round r (missing r: the active round); -1 when r is not 1..7.
  int roundElement(OptionalRound r) const {
    const int round = r ? *r : activeRound(context_);
    return model::roundElement(round);
  }
  // 0-based element of hole 1..18 of round r in the hole scores; -1 when either is out of range.
  int holeElement(int hole, OptionalRound r) const;
  void markForRecalculation();

  DataContext& context_;
  platform::RecordFile rosterFile_;
  platform::RecordFile tourFile_;
  platform::RecordBuffer golfer_;
  // The golfers of the tournament players as read, so that reading a tournament player takes
  // one read of a file (its own record); a roster walk reads the golfer file itself.
  platform::KeptRecords playersGolfers_{rosterFile_};
  platform::RecordBuffer tour_;
  // The tournament players as read and saved: the results of a tournament read each player
  // again for every team, round and report column.
  platform::KeptRecords keptTours_{tourFile_};
  long golferRecordNumber_ = 0;
  long tourRecordNumber_ = 0;
  bool tournamentMode_ = false;  // mode of the last GetRecord/SaveRecord
  // What the rounds computed since the last mark share: the tournament's settings, and the
  // holes of the tee last used (course, tee and sex).
  struct MarkedInputs {
    std::optional<scoring::RoundSettings> settings;
    std::optional<std::array<int, 3>> teeKey;
    scoring::TeePlayed tee;
  };
  MarkedInputs markedInputs_;
  // Round results of round r are stale when recalculate_[r - 1] is set.
  std::array<bool, 7> recalculate_{true, true, true, true, true, true, true};
  bool rebuildTeamIndex_ = true;
};

}  // namespace kr::model
