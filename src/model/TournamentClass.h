#pragma once
// The tournament control record: record 1 of "X<nnnn>.K9C" (or of the template
// "Default.K9C", tournament number -1) with the tournament's settings; creating, cloning
// and deleting tournaments.
#include "model/RoundArgument.h"
#include "model/TournamentStatistics.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace kr::model {

class DataContext;

class TournamentClass {
 public:
  static constexpr long kTemplate = -1;

  explicit TournamentClass(DataContext& context);

  void OpenTournamentControlFile(long n);
  void CloseTournamentControlFile();
  void GetRecord();
  // The record as stored, for the scoring, which reads numbers rather than their texts.
  const platform::RecordBuffer& record() const { return record_; }
  void SaveRecord();
  // Puts back bytes taken from record() (TemporaryTournamentSettings); other sizes are ignored.
  void restoreRecord(std::span<const std::uint8_t> saved);
  void DeleteTournamentControlFile(long n);
  bool CloneTournament(long source, long clone);
  void CreateBlankTournament(long n);
  long IDNum() const { return idNum_; }
  long NumPlayersInTournament();
  // Hole statistics of the active round over all tournament players; the player object's
  // buffers end on the last record read.
  void CalculateTotals();

  std::string Name() const;
  void SetName(std::string_view value);
  int NumRounds();
  void SetNumRounds(int value);
  int NumTeams();
  void SetNumTeams(double value);
  int NumPlayersPerTeam() const;
  void SetNumPlayersPerTeam(int value);
  int NumFlights();
  void SetNumFlights(int value);
  int NumTeamFlights();
  void SetNumTeamFlights(int value);
  int NumTeesMenPlay();
  void SetNumTeesMenPlay(int value);
  int NumTeesLadiesPlay();
  void SetNumTeesLadiesPlay(int value);
  int NumTeeGroups();
  int RoundType();
  void SetRoundType(int value);
  int IndextoHandicap() const;
  void SetIndextoHandicap(int value);
  bool HandicapCarryDecimals() const;
  void SetHandicapCarryDecimals(int value);
  int HandicapDecimalPlaces() const;
  void SetHandicapDecimalPlaces(int value);
  int ScoreEntryTotal() const;
  void SetScoreEntryTotal(int value);
  int RCGAESC() const;
  void SetRCGAESC(int value);
  int TeamHandicapOption();
  void SetTeamHandicapOption(int value);
  std::string TeamHandicapPercent() const;
  // The percent as TeamHandicapPercent shows it: whole, halves away from zero.
  double teamHandicapPercentNumber() const;
  void SetTeamHandicapPercent(double value);
  int PointQuotaOption();
  void SetPointQuotaOption(int value);
  std::string PointQuotaFromHandicap() const;
  void SetPointQuotaFromHandicap(double value);
  std::string PointsGiven(int strokesFromPar) const;
  void SetPointsGiven(int strokesFromPar, int value);
  int PositionOption();
  void SetPositionOption(int value);
  std::string DateofRound(int r) const;
  void SetDateofRound(int r, platform::Date value);
  int CourseNumberPlayed(int r) const;
  void SetCourseNumberPlayed(int r, int value);
  std::string CourseNamePlayed(int r);
  int TeeNumberPlayed(int sex, int group, int r) const;
  void SetTeeNumberPlayed(int sex, int group, int r, int value);
  std::string TeeNamePlayed(int sex, int group, int r);
  float TeeHandicapPercent(int sex, int group, int r) const;
  void SetTeeHandicapPercent(int sex, int group, int r, double value);
  float TeeHandicapAdjustment(int sex, int group, int r) const;
  void SetTeeHandicapAdjustment(int sex, int group, int r, std::string_view value);
  std::string HandicapMax(int sex) const;
  void SetHandicapMax(int sex, double value);
  // A stored round outside 1..7 reads (and is repaired) as 1.
  int ActiveRound();
  void SetActiveRound(int value);
  int NumTrials() const;
  void SetNumTrials(int value);
  int ActiveTrial() const;
  void SetActiveTrial(int value);
  int ShowTeamsonSheet() const;
  void SetShowTeamsonSheet(int value);
  int SheetColumnSorted(int i) const;
  void SetSheetColumnSorted(int i, int value);
  bool SheetColumnSortedHow(int i) const;
  void SetSheetColumnSortedHow(int i, bool value);
  int TeamSheetColumnSorted(int i) const;
  void SetTeamSheetColumnSorted(int i, int value);
  bool TeamSheetColumnSortedHow(int i) const;
  void SetTeamSheetColumnSortedHow(int i, bool value);
  int TeeTimeStartOption() const;
  void SetTeeTimeStartOption(int value);
  float TeeTimeInc() const;
  void SetTeeTimeInc(double value);
  int TeeTimeIncEveryXTeams() const;
  void SetTeeTimeIncEveryXTeams(int value);
  int PlayerFlightsDeterminedBy();
  void SetPlayerFlightsDeterminedBy(int value);
  int TeamFlightsDeterminedBy();
  void SetTeamFlightsDeterminedBy(int value);
  float PlayerFlightRange(int i) const;
  void SetPlayerFlightRange(int i, double value);
  float TeamFlightRange(int i) const;
  void SetTeamFlightRange(int i, double value);
  int PeoriaHole(int h) const;
  void SetPeoriaHole(int h, int value);
  std::string TeamNamesMat() const;
  void SetTeamNamesMat(std::string_view value);
  bool GUIDAssigned() const;
  void SetGUIDAssigned(bool value);
  std::string GUID() const;
  void SetGUID(std::string_view value);

  // Statistics of the last CalculateTotals (h 1..21); the round argument is accepted and
  // ignored: the figures are those of the round that was active then.
  long ScoreTotalGross(int h, OptionalRound = {}) const { return statistics_.totalGross(h); }
  long ScoreTotalNet(int h, OptionalRound = {}) const { return statistics_.totalNet(h); }
  std::string ScoreAverageGross(int h, OptionalRound = {}) const { return statistics_.averageGross(h); }
  std::string ScoreAverageNet(int h, OptionalRound = {}) const { return statistics_.averageNet(h); }
  std::string ScoreHighGross(int h, OptionalRound = {}) const { return statistics_.highGross(h); }
  std::string ScoreHighNet(int h, OptionalRound = {}) const { return statistics_.highNet(h); }
  std::string ScoreLowGross(int h, OptionalRound = {}) const { return statistics_.lowGross(h); }
  std::string ScoreLowNet(int h, OptionalRound = {}) const { return statistics_.lowNet(h); }
  std::string ScorePlayersThatPlayed(int h, OptionalRound = {}) const { return statistics_.playersThatPlayed(h); }
  long ScorePBEStatsGross(int pbe, int h, OptionalRound = {}) const { return statistics_.fromParGross(pbe, h); }
  long ScorePBEStatsNet(int pbe, int h, OptionalRound = {}) const { return statistics_.fromParNet(pbe, h); }

 private:
  std::filesystem::path controlFilePath(long n) const;
  void readControlRecord();
  // A record without the version stamp gets the defaults of what came after it.
  void upgradeUnstampedRecord();
  int repairedInteger(const platform::FieldDef& field, int low, int high, int repair);
  int limitedInteger(const platform::FieldDef& field, double low, double high);
  void setNewTournamentDefaults();
  void writeTeamRecords(long n);

  DataContext& context_;
  platform::RecordFile file_;
  platform::RecordBuffer record_;
  long idNum_ = 0;
  TournamentStatistics statistics_;
};

}  // namespace kr::model
