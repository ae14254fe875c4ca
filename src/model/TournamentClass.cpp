/*
 * Keeps the settings of one tournament in a single in-memory record and moves that record to and
 * from its control file. OpenTournamentControlFile picks the file, GetRecord fills the record from
 * it, getters and setters then work on the record alone, and SaveRecord writes it back. Some
 * getters correct a stored value that is out of range, and the correction too reaches the file
 * with the next SaveRecord. New tournaments are built from defaults or a template, along with
 * their team records. Course names and score totals come from the course and player objects of the
 * shared context, which are moved to other records on the way.
 */
#include "model/TournamentClass.h"

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/GolfHelpers.h"
#include "model/PlayerClass.h"
#include "model/RecordGuid.h"
#include "model/TeamClass.h"
#include "model/TournamentFiles.h"
#include "model/records/TeamRecord.h"
#include "model/records/TournamentRecord.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/FileRoutines.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kr::model {

using platform::Format;
using platform::Trim;
using records::TournamentRecord;

namespace {

// Both the mark that upgradeUnstampedRecord looks for and the one it writes. With another value
// here, each record stamped so far would count as unstamped and have its handicap maximum,
// team-name pattern and flight ranges reset.
constexpr std::string_view kVersionStamp = "2005";
// The closing # matters: writeTeamRecords puts the number straight behind it, without a space.
constexpr std::string_view kDefaultTeamNames = "Team #";
constexpr float kUpgradeHandicapMax = 99.0F;
constexpr int kDefaultPoints[11] = {8, 8, 8, 8, 4, 2, 1, 0, 0, 0, 0};  // -5..5 strokes from par

// Turns strokes from par into an element of the points table: -5 becomes 0, par becomes 5, +5
// becomes 10. One under par is therefore element 4, worth 4 points by default. A score outside
// that span gives -1, which is passed on as the element number.
int pointsElement(int strokesFromPar) { return strokesFromPar >= -5 && strokesFromPar <= 5 ? strokesFromPar + 5 : -1; }

}  // namespace

TournamentClass::TournamentClass(DataContext& context) : context_(context), record_(TournamentRecord::layout()) {}

// The template has a fixed name in the data folder; other numbers get their name from
// tournamentFilePath. Opening, deleting and the template check all come through here, so they
// agree on the path.
std::filesystem::path TournamentClass::controlFilePath(long n) const {
  if (n == kTemplate) return platform::resolveInFolder(context_.dataFolder(), "Default.K9C");
  return tournamentFilePath(context_.dataFolder(), n, "K9C");
}

// ---- Files and record ----

void TournamentClass::OpenTournamentControlFile(long n) {
  // One file object serves all control files, so the one open before is let go first. Settings
  // changed in the record but not saved stay in memory; they are not written here.
  file_.close();
  const std::filesystem::path path = controlFilePath(n);
  // With an error code file_size does not throw on a missing file. It returns the largest possible
  // value, which does not match the converter's size, so a new tournament takes the ordinary way
  // below.
  std::error_code error;
  const bool converterForm = std::filesystem::file_size(path, error) == records::TournamentRecord::kConverterSize;
  // The converter's shorter control record is a form of its own, not a file cut short.
  if (converterForm || context_.build().controlRecordLength != records::TournamentRecord::kSize) {
    // The file is opened with the build's own record length even when it holds the shorter form;
    // readControlRecord deals with the difference. A failed open is reported to the context, not
    // thrown.
    if (!file_.open(path, context_.build().controlRecordLength))
      context_.noteUnwritableFile(path, file_.openError().message());
  } else
    context_.openDataFile(file_, path, TournamentRecord::layout());
  // Set whether or not the open succeeded. The record still holds the former settings until
  // GetRecord is called.
  idNum_ = n;
}

void TournamentClass::CloseTournamentControlFile() { file_.close(); }

// The build's part of the record; the bytes behind it read as zeros. A file that holds
// exactly the converter's shorter record is that record, not a damaged one.
void TournamentClass::readControlRecord() {
  // The span covers the full record, whose size can be larger than what the build stores. The
  // build's length must not exceed it, or first() and the fill would run outside the record.
  const std::span<std::uint8_t> bytes = record_.bytes();
  const std::size_t length = context_.build().controlRecordLength;
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(length), bytes.end(), 0);
  // A full read ends the work here. The steps below are for a file that could not give a record of
  // the build's length.
  if (file_.read(1, bytes.first(length))) return;
  // The shorter form is tried only if the build expects more than that, and only on an exact match
  // of the file length. A file of another length falls through to the blank record.
  if (length > static_cast<std::size_t>(TournamentRecord::kConverterSize) &&
      shared::FileLength(file_.path()) == static_cast<std::uintmax_t>(TournamentRecord::kConverterSize)) {
    // A second file object is needed because file_ was opened with the longer record length. It is
    // local, so file_ keeps its own length for the next SaveRecord.
    platform::RecordFile converterForm;
    converterForm.open(file_.path(), TournamentRecord::kConverterSize);
    // Cleared as a whole this time, so the fields behind the shorter form are zero whatever the
    // first attempt put there.
    std::fill(bytes.begin(), bytes.end(), 0);
    if (converterForm.read(1, bytes.first(TournamentRecord::kConverterSize))) return;
  }
  // Reached when neither length could be read: the caller gets a blank record, not the settings of
  // the tournament that was loaded before.
  record_.blank();
}

// Reading and upgrading belong together: a record from the file goes through the stamp check
// before a getter sees it. The upgrade changes memory only, so reading alone does not alter the
// file.
void TournamentClass::GetRecord() {
  readControlRecord();
  upgradeUnstampedRecord();
}

// A record without the version stamp predates the handicap maximum, the team-name pattern
// and the flight ranges; it gets their defaults, saved with the next SaveRecord.
void TournamentClass::upgradeUnstampedRecord() {
  // Builds that do not upgrade keep the record exactly as read, stamp included.
  if (!context_.build().upgradeControlRecord) return;
  // The stamp makes the upgrade happen once. Without this check a handicap maximum or flight range
  // set by the user would be reset at each read.
  if (platform::EqualsText(record_.text(TournamentRecord::VersionStamp), kVersionStamp)) return;
  // Elements 0 and 1 are the two sexes, as in HandicapMax(sex).
  record_.setSingle(TournamentRecord::HandicapMax, kUpgradeHandicapMax, 0);
  record_.setSingle(TournamentRecord::HandicapMax, kUpgradeHandicapMax, 1);
  record_.setText(TournamentRecord::VersionStamp, kVersionStamp);
  record_.setText(TournamentRecord::TeamNamesMat, kDefaultTeamNames);
  for (int i = 0; i < TournamentRecord::kFlights; ++i) {
    record_.setSingle(TournamentRecord::PlayerFlightRange, 0, i);
    record_.setSingle(TournamentRecord::TeamFlightRange, 0, i);
  }
}

// Writes to whichever control file was opened last. Only the build's part goes out, so fields
// behind that length live in memory and are zeroed at the next read.
void TournamentClass::SaveRecord() { file_.write(1, record_.bytes().first(context_.build().controlRecordLength)); }

// Puts back a copy of the full record, as TemporaryTournamentSettings takes it, including fields
// behind the build's length. A copy of another size is ignored and the record stays as it is. The
// file is not touched.
void TournamentClass::restoreRecord(std::span<const std::uint8_t> saved) {
  if (saved.size() == record_.bytes().size()) std::copy(saved.begin(), saved.end(), record_.bytes().begin());
}

void TournamentClass::DeleteTournamentControlFile(long n) {
  // Closed first because the file to be removed may be the one held open, and Windows can refuse
  // to delete an open file. This happens for any n, so a control file must be opened again before
  // the next read or save.
  file_.close();
  shared::RemoveFile(controlFilePath(n));
}

// Works on the files, not on the record in memory, so settings not yet saved are missing from the
// clone. The copying stops at the first failure; files copied before it remain.
bool TournamentClass::CloneTournament(long source, long clone) {
  const std::filesystem::path& folder = context_.dataFolder();
  for (std::string_view extension : {"K9C", "K9G", "K9T"}) {
    if (!shared::CopyFile(tournamentFilePath(folder, source, extension), tournamentFilePath(folder, clone, extension)))
      return false;
  }
  return true;
}

// Changes the record in memory without saving it. Fields not set here, such as the handicap
// maximum, the team-name pattern and the version stamp, keep what the record already held.
void TournamentClass::setNewTournamentDefaults() {
  record_.setText(TournamentRecord::Name, "");
  record_.setInteger(TournamentRecord::NumRounds, 1);
  record_.setInteger(TournamentRecord::NumTeams, 10);
  record_.setInteger(TournamentRecord::NumPlayersPerTeam, 4);
  record_.setInteger(TournamentRecord::NumFlights, 4);
  record_.setInteger(TournamentRecord::NumTeamFlights, 4);
  record_.setInteger(TournamentRecord::NumTeesMenPlay, 1);
  record_.setInteger(TournamentRecord::NumTeesLadiesPlay, 1);
  record_.setInteger(TournamentRecord::RoundType, 18);
  record_.setBoolean(TournamentRecord::IndextoHandicap, false);
  record_.setBoolean(TournamentRecord::HandicapDecimalPlaces, false);
  record_.setBoolean(TournamentRecord::ScoreEntryTotal, false);
  record_.setBoolean(TournamentRecord::RCGAESC, false);
  record_.setInteger(TournamentRecord::TeamHandicapOption, 1);
  record_.setSingle(TournamentRecord::TeamHandicapPercent, 25);
  record_.setInteger(TournamentRecord::PointQuotaOption, 1);
  record_.setInteger(TournamentRecord::PointQuotaFromHandicap, 36);
  // Element 0 is five under par, so i runs in the same order as pointsElement: i = 4 is one under
  // par with 4 points, i = 5 is par with 2, i = 6 is one over with 1.
  for (int i = 0; i < 11; ++i)
    record_.setInteger(TournamentRecord::PointsGiven, static_cast<std::int16_t>(kDefaultPoints[i]), i);
  record_.setInteger(TournamentRecord::PositionOption, 1);
  record_.setInteger(TournamentRecord::ActiveRound, 1);
  const platform::Date today = platform::Today();
  // Rounds count from 1 and the record's elements from 0, hence r - 1. teeGroup takes the round
  // and the group as counted from 1 and works out the element itself.
  for (int r = 1; r <= TournamentRecord::kRounds; ++r) {
    record_.setDate(TournamentRecord::DateofRound, today, r - 1);
    record_.setInteger(TournamentRecord::CourseNumberPlayed, 0, r - 1);
    // All rounds and tee groups are filled, not just the one round and one group per sex set
    // above. Raising those numbers later then finds 100 percent and no adjustment, not leftovers.
    for (int group = 1; group <= TournamentRecord::kTeeGroups; ++group) {
      for (int sex = 0; sex <= 1; ++sex) {
        record_.setInteger(TournamentRecord::TeeNumberPlayed, 0, TournamentRecord::teeGroup(sex, group, r));
        record_.setSingle(TournamentRecord::TeeHandicapPercent, 100, TournamentRecord::teeGroup(sex, group, r));
        record_.setSingle(TournamentRecord::TeeHandicapAdjustment, 0, TournamentRecord::teeGroup(sex, group, r));
      }
    }
  }
  for (int i = 0; i < TournamentRecord::kFlights; ++i) {
    record_.setSingle(TournamentRecord::PlayerFlightRange, 0, i);
    record_.setSingle(TournamentRecord::TeamFlightRange, 0, i);
  }
  record_.setInteger(TournamentRecord::HandicapCarryDecimals, 0);
}

// Team records 1..200, named after the pattern: "Team #" gives "Team #1", "Group" gives "Group 1".
void TournamentClass::writeTeamRecords(long n) {
  // Uses the context's shared team object, which afterwards has the team file of tournament n open
  // and its last record loaded.
  TeamClass& team = context_.team();
  // A build whose record is too short for the pattern cannot have one stored, so the default is
  // taken instead of the field.
  const std::string pattern = context_.build().controlRecordHolds(TournamentRecord::TeamNamesMat)
                                  ? TeamNamesMat()
                                  : std::string(kDefaultTeamNames);
  // The empty test must come first, as back() on an empty string is undefined.
  const std::string separator = !pattern.empty() && pattern.back() == '#' ? "" : " ";
  team.OpenTeamFile(n);
  for (long t = 1; t <= records::TeamRecord::kMaxTeams; ++t) {
    // Blanked anew for each team, so nothing but the name is carried into the record. Existing
    // team records with these numbers are overwritten.
    team.BlankTeamRecord();
    team.SetTeamName(pattern + separator + std::to_string(t));
    team.SaveRecord(t);
  }
}

// Leaves the new tournament's control file open and its settings in the record, but does not save
// them; that is left to the caller's SaveRecord. The order counts: template first, then what must
// differ from it, then the new file.
void TournamentClass::CreateBlankTournament(long n) {
  // These defaults matter when there is no template. If there is one, GetRecord replaces the whole
  // record, not just some fields.
  setNewTournamentDefaults();
  if (shared::FileExists(controlFilePath(kTemplate))) {
    OpenTournamentControlFile(kTemplate);
    GetRecord();
  }
  // A template may carry a GUID of its own. It is cleared so that two tournaments made from the
  // same template do not share one identity.
  record_.setInteger(TournamentRecord::GuidMarker, 0);
  record_.setText(TournamentRecord::Guid, "");
  // Comes after the template is read, because the team names follow the pattern in the record.
  writeTeamRecords(n);
  // The template may have been saved with another round or trial active; a new tournament starts
  // at the first of each.
  record_.setInteger(TournamentRecord::ActiveRound, 1);
  record_.setInteger(TournamentRecord::ActiveTrial, 1);
  record_.setInteger(TournamentRecord::NumTrials, 1);
  // Moves file_ away from the template. Without this the next SaveRecord would overwrite the
  // template.
  OpenTournamentControlFile(n);
  // Upgraded now, not at the first read, which would undo what is set before the first save.
  upgradeUnstampedRecord();
}

long TournamentClass::NumPlayersInTournament() { return context_.player().TourNumberofPlayersInTournament(); }

// Goes through all player records and adds each played hole to the statistics. The shared player
// object is used for reading, so afterwards it no longer stands on the record the caller had
// loaded.
void TournamentClass::CalculateTotals() {
  using Counts = TournamentStatistics::FromParCounts;
  PlayerClass& player = context_.player();
  // Without this a second call would add to the totals of the first.
  statistics_.clear();
  const long players = player.TourFileLength();
  for (long n = 1; n <= players; ++n) {
    player.GetRecord(n, true);
    // The loop runs over the length of the file, and a record in it need not hold a player.
    if (!player.TourPlayerExists()) continue;
    for (int h = 1; h <= 18; ++h) {
      const long gross = player.TourScoreGrossValue(h);
      // A gross value of zero or less means there is no score to count, so the hole stays out of
      // the totals.
      if (gross <= 0) continue;
      Counts grossCounts{}, netCounts{};
      for (int d = TournamentStatistics::kMinFromPar; d <= TournamentStatistics::kMaxFromPar; ++d) {
        // Shifts strokes from par to an element starting at 0: the lowest value, kMinFromPar,
        // lands in element 0.
        const auto i = static_cast<std::size_t>(d - TournamentStatistics::kMinFromPar);
        grossCounts[i] = player.tourPBEGrossCount(d, h);
        netCounts[i] = player.tourPBENetCount(d, h);
      }
      // The net score comes as text. It is turned into a number and cut to a whole one, so a net
      // of 4.6 would be added as 4.
      statistics_.addHole(h, gross, static_cast<long>(platform::Val(player.TourScoreNet(h))), grossCounts, netCounts);
    }
  }
  // Called once, after the last hole has been added.
  statistics_.finish();
}

// ---- Getter repairs ----

int TournamentClass::repairedInteger(const platform::FieldDef& field, int low, int high, int repair) {
  const int stored = record_.integer(field);
  if (stored >= low && stored <= high) return stored;
  record_.setInteger(field, static_cast<std::int16_t>(repair));
  return repair;
}

// For counts: LimitValue decides what a value outside low and high becomes, with no separate
// default as in repairedInteger. The record is written only if the value changed.
int TournamentClass::limitedInteger(const platform::FieldDef& field, double low, double high) {
  const int stored = record_.integer(field);
  // LimitValue gets a copy as a double, so stored keeps the old value for the comparison below.
  double value = stored;
  const int limited = LimitValue(value, low, high);
  if (limited != stored) record_.setInteger(field, static_cast<std::int16_t>(limited));
  return limited;
}

// ---- Settings ----

std::string TournamentClass::Name() const { return Trim(record_.text(TournamentRecord::Name)); }
void TournamentClass::SetName(std::string_view value) { record_.setText(TournamentRecord::Name, Trim(value)); }

int TournamentClass::NumRounds() { return limitedInteger(TournamentRecord::NumRounds, 1, 5); }
// Stored without a check; the limits are applied when NumRounds() is next read. The other setters
// for flights and tees work the same way.
void TournamentClass::SetNumRounds(int value) {
  record_.setInteger(TournamentRecord::NumRounds, static_cast<std::int16_t>(value));
}

int TournamentClass::NumTeams() { return limitedInteger(TournamentRecord::NumTeams, 1, 200); }
// Limited when stored and again when read, since a value from the file has not passed this way.
// The upper limit of 200 goes with the team records written for a new tournament.
void TournamentClass::SetNumTeams(double value) {
  record_.setInteger(TournamentRecord::NumTeams, static_cast<std::int16_t>(LimitValue(value, 1, 200)));
}

// Given as stored, without limits, unlike the counts around it.
int TournamentClass::NumPlayersPerTeam() const { return record_.integer(TournamentRecord::NumPlayersPerTeam); }
void TournamentClass::SetNumPlayersPerTeam(int value) {
  record_.setInteger(TournamentRecord::NumPlayersPerTeam, static_cast<std::int16_t>(value));
}

int TournamentClass::NumFlights() { return limitedInteger(TournamentRecord::NumFlights, 1, 26); }
void TournamentClass::SetNumFlights(int value) {
  record_.setInteger(TournamentRecord::NumFlights, static_cast<std::int16_t>(value));
}
int TournamentClass::NumTeamFlights() { return limitedInteger(TournamentRecord::NumTeamFlights, 1, 26); }
void TournamentClass::SetNumTeamFlights(int value) {
  record_.setInteger(TournamentRecord::NumTeamFlights, static_cast<std::int16_t>(value));
}

int TournamentClass::NumTeesMenPlay() { return limitedInteger(TournamentRecord::NumTeesMenPlay, 0, 5); }
void TournamentClass::SetNumTeesMenPlay(int value) {
  record_.setInteger(TournamentRecord::NumTeesMenPlay, static_cast<std::int16_t>(value));
}
int TournamentClass::NumTeesLadiesPlay() { return limitedInteger(TournamentRecord::NumTeesLadiesPlay, 0, 5); }
void TournamentClass::SetNumTeesLadiesPlay(int value) {
  record_.setInteger(TournamentRecord::NumTeesLadiesPlay, static_cast<std::int16_t>(value));
}
// The larger of the two sexes' counts, so a loop over groups covers both: 2 for men and 0 for
// ladies gives 2. Both may be 0, and the 1 then keeps at least one group.
int TournamentClass::NumTeeGroups() { return std::max({NumTeesMenPlay(), NumTeesLadiesPlay(), 1}); }

// Two values are valid, so a range check would not do: a stored 12 becomes 18, in the record too.
int TournamentClass::RoundType() {
  const int stored = record_.integer(TournamentRecord::RoundType);
  if (stored == 9 || stored == 18) return stored;
  record_.setInteger(TournamentRecord::RoundType, 18);
  return 18;
}
void TournamentClass::SetRoundType(int value) {
  record_.setInteger(TournamentRecord::RoundType, static_cast<std::int16_t>(value));
}

int TournamentClass::IndextoHandicap() const { return record_.boolean(TournamentRecord::IndextoHandicap) ? 1 : 0; }
void TournamentClass::SetIndextoHandicap(int value) {
  record_.setBoolean(TournamentRecord::IndextoHandicap, value != 0);
}

// Only the marker counts as on, not any nonzero value. The setter stores its argument unchanged,
// so a caller has to pass the marker itself to switch this on; 0 switches it off.
bool TournamentClass::HandicapCarryDecimals() const {
  return record_.integer(TournamentRecord::HandicapCarryDecimals) == TournamentRecord::kCarryDecimalsMarker;
}
void TournamentClass::SetHandicapCarryDecimals(int value) {
  record_.setInteger(TournamentRecord::HandicapCarryDecimals, static_cast<std::int16_t>(value));
}

// Stored as yes or no, so the number does not survive: setting 1 reads back as 2.
int TournamentClass::HandicapDecimalPlaces() const {
  return record_.boolean(TournamentRecord::HandicapDecimalPlaces) ? 2 : 0;
}
void TournamentClass::SetHandicapDecimalPlaces(int value) {
  record_.setBoolean(TournamentRecord::HandicapDecimalPlaces, value != 0);
}

int TournamentClass::ScoreEntryTotal() const { return record_.boolean(TournamentRecord::ScoreEntryTotal) ? 1 : 0; }
void TournamentClass::SetScoreEntryTotal(int value) {
  record_.setBoolean(TournamentRecord::ScoreEntryTotal, value != 0);
}

int TournamentClass::RCGAESC() const { return record_.boolean(TournamentRecord::RCGAESC) ? 1 : 0; }
void TournamentClass::SetRCGAESC(int value) { record_.setBoolean(TournamentRecord::RCGAESC, value != 0); }

int TournamentClass::TeamHandicapOption() { return repairedInteger(TournamentRecord::TeamHandicapOption, 1, 3, 1); }
void TournamentClass::SetTeamHandicapOption(int value) {
  record_.setInteger(TournamentRecord::TeamHandicapOption, static_cast<std::int16_t>(value));
}

std::string TournamentClass::TeamHandicapPercent() const {
  return Format(record_.single(TournamentRecord::TeamHandicapPercent), "0");
}
// The percentage as a number for calculations, rounded to a whole one with halves away from zero:
// 32.5 gives 33. A stored value that is infinite or not a number gives 0.
double TournamentClass::teamHandicapPercentNumber() const {
  const double percent = record_.single(TournamentRecord::TeamHandicapPercent);
  return std::isfinite(percent) ? std::round(percent) : 0;
}
void TournamentClass::SetTeamHandicapPercent(double value) {
  // The return value is not used: LimitValue changes value in place, and the next line stores the
  // result.
  LimitValue(value, 0, 100, 25, 25);
  record_.setSingle(TournamentRecord::TeamHandicapPercent, static_cast<float>(value));
}

int TournamentClass::PointQuotaOption() { return repairedInteger(TournamentRecord::PointQuotaOption, 1, 3, 1); }
void TournamentClass::SetPointQuotaOption(int value) {
  record_.setInteger(TournamentRecord::PointQuotaOption, static_cast<std::int16_t>(value));
}

// Returned as text while the setter takes a number; PointsGiven and the team percentage follow the
// same pattern.
std::string TournamentClass::PointQuotaFromHandicap() const {
  return Format(record_.integer(TournamentRecord::PointQuotaFromHandicap), "0");
}
void TournamentClass::SetPointQuotaFromHandicap(double value) {
  record_.setInteger(TournamentRecord::PointQuotaFromHandicap,
                     static_cast<std::int16_t>(LimitValue(value, 0, 100, 36, 36)));
}

std::string TournamentClass::PointsGiven(int strokesFromPar) const {
  return Format(record_.integer(TournamentRecord::PointsGiven, pointsElement(strokesFromPar)), "0");
}
void TournamentClass::SetPointsGiven(int strokesFromPar, int value) {
  record_.setInteger(TournamentRecord::PointsGiven, static_cast<std::int16_t>(value), pointsElement(strokesFromPar));
}

int TournamentClass::PositionOption() { return repairedInteger(TournamentRecord::PositionOption, 1, 2, 1); }
void TournamentClass::SetPositionOption(int value) {
  record_.setInteger(TournamentRecord::PositionOption, static_cast<std::int16_t>(value));
}

// Gives an empty text for an invalid round and for a date that cannot be shown, so callers need no
// check before displaying it.
std::string TournamentClass::DateofRound(int r) const {
  if (!validRound(r)) return {};
  // The date is a day number with a fraction, and a file can hold any bit pattern there. The upper
  // bound is exclusive so that times on the last day still pass: 2958465.5 is noon on 31 December
  // 9999.
  const platform::Date date = record_.date(TournamentRecord::DateofRound, roundElement(r));
  // Day numbers of the years 100..9999, the range a date can be shown in.
  if (!std::isfinite(date) || date < -657434.0 || date >= 2958466.0) return {};
  return platform::FormatDate(date, context_.build().datePattern(shared::LocalDateFormat2()));
}
void TournamentClass::SetDateofRound(int r, platform::Date value) {
  record_.setDate(TournamentRecord::DateofRound, value, roundElement(r));
}

int TournamentClass::CourseNumberPlayed(int r) const {
  return record_.integer(TournamentRecord::CourseNumberPlayed, roundElement(r));
}
void TournamentClass::SetCourseNumberPlayed(int r, int value) {
  record_.setInteger(TournamentRecord::CourseNumberPlayed, static_cast<std::int16_t>(value), roundElement(r));
}

// Loads the round's course into the shared course object, which stays on that course afterwards.
std::string TournamentClass::CourseNamePlayed(int r) {
  CourseClass& course = context_.course();
  course.GetRecord(CourseNumberPlayed(r));
  return course.Name();
}

int TournamentClass::TeeNumberPlayed(int sex, int group, int r) const {
  return record_.integer(TournamentRecord::TeeNumberPlayed, TournamentRecord::teeGroup(sex, group, r));
}
void TournamentClass::SetTeeNumberPlayed(int sex, int group, int r, int value) {
  record_.setInteger(TournamentRecord::TeeNumberPlayed, static_cast<std::int16_t>(value),
                     TournamentRecord::teeGroup(sex, group, r));
}

// Tee names belong to a course, so the round's course is loaded first and the tee number is then
// looked up in it. This too leaves the shared course object on that course.
std::string TournamentClass::TeeNamePlayed(int sex, int group, int r) {
  CourseClass& course = context_.course();
  course.GetRecord(CourseNumberPlayed(r));
  int tee = TeeNumberPlayed(sex, group, r);
  return course.TeeName(tee);
}

float TournamentClass::TeeHandicapPercent(int sex, int group, int r) const {
  return record_.single(TournamentRecord::TeeHandicapPercent, TournamentRecord::teeGroup(sex, group, r));
}
void TournamentClass::SetTeeHandicapPercent(int sex, int group, int r, double value) {
  // Outside 1 to 200 the value is not moved to the nearest limit but set to 100, which is also the
  // default: both 0 and 250 become 100.
  if (value > 200 || value < 1) value = 100;
  record_.setSingle(TournamentRecord::TeeHandicapPercent, static_cast<float>(value),
                    TournamentRecord::teeGroup(sex, group, r));
}

float TournamentClass::TeeHandicapAdjustment(int sex, int group, int r) const {
  return record_.single(TournamentRecord::TeeHandicapAdjustment, TournamentRecord::teeGroup(sex, group, r));
}
// Takes text, while the getter gives a number. shiftTeeHandicapAdjustments combines the two: a
// stored 3 with share 0.5 and 1 stroke is written back as 2.5.
void TournamentClass::SetTeeHandicapAdjustment(int sex, int group, int r, std::string_view value) {
  record_.setSingle(TournamentRecord::TeeHandicapAdjustment, static_cast<float>(platform::Val(value)),
                    TournamentRecord::teeGroup(sex, group, r));
}

// Sex must be 0 or 1; anything else is passed on as element -1 and does not reach the other sex's
// value.
std::string TournamentClass::HandicapMax(int sex) const {
  return Format(record_.single(TournamentRecord::HandicapMax, sex == 0 || sex == 1 ? sex : -1), "0.00");
}
void TournamentClass::SetHandicapMax(int sex, double value) {
  // Negative values become 0; there is no upper limit here.
  record_.setSingle(TournamentRecord::HandicapMax, static_cast<float>(std::max(value, 0.0)),
                    sex == 0 || sex == 1 ? sex : -1);
}

// Checked against the rounds the record has room for, not against the number of rounds in play,
// which SetActiveRound looks at.
int TournamentClass::ActiveRound() {
  return repairedInteger(TournamentRecord::ActiveRound, 1, TournamentRecord::kRounds, 1);
}
void TournamentClass::SetActiveRound(int value) {
  // A round beyond the tournament's own number goes back to 1: with 2 rounds, asking for 3
  // activates 1. The number of rounds must therefore be set before the active round.
  if (value <= 0 || value > record_.integer(TournamentRecord::NumRounds)) value = 1;
  record_.setInteger(TournamentRecord::ActiveRound, static_cast<std::int16_t>(value));
}

int TournamentClass::NumTrials() const { return record_.integer(TournamentRecord::NumTrials); }
void TournamentClass::SetNumTrials(int value) {
  record_.setInteger(TournamentRecord::NumTrials, static_cast<std::int16_t>(value));
}
int TournamentClass::ActiveTrial() const { return record_.integer(TournamentRecord::ActiveTrial); }
void TournamentClass::SetActiveTrial(int value) {
  record_.setInteger(TournamentRecord::ActiveTrial, static_cast<std::int16_t>(value));
}

// Any nonzero stored value reads as 1, though the setter keeps the value it was given.
int TournamentClass::ShowTeamsonSheet() const {
  return record_.integer(TournamentRecord::ShowTeamsonSheet) != 0 ? 1 : 0;
}
void TournamentClass::SetShowTeamsonSheet(int value) {
  record_.setInteger(TournamentRecord::ShowTeamsonSheet, static_cast<std::int16_t>(value));
}

// Positions count from 1 for callers and from 0 in the record; the sorting accessors below do the
// same. The first gives the column, its SortedHow partner the yes or no stored with it.
int TournamentClass::SheetColumnSorted(int i) const {
  return record_.integer(TournamentRecord::SheetColumnSorted, i - 1);
}
void TournamentClass::SetSheetColumnSorted(int i, int value) {
  record_.setInteger(TournamentRecord::SheetColumnSorted, static_cast<std::int16_t>(value), i - 1);
}
bool TournamentClass::SheetColumnSortedHow(int i) const {
  return record_.boolean(TournamentRecord::SheetColumnSortedHow, i - 1);
}
void TournamentClass::SetSheetColumnSortedHow(int i, bool value) {
  record_.setBoolean(TournamentRecord::SheetColumnSortedHow, value, i - 1);
}
int TournamentClass::TeamSheetColumnSorted(int i) const {
  return record_.integer(TournamentRecord::TeamSheetColumnSorted, i - 1);
}
void TournamentClass::SetTeamSheetColumnSorted(int i, int value) {
  record_.setInteger(TournamentRecord::TeamSheetColumnSorted, static_cast<std::int16_t>(value), i - 1);
}
bool TournamentClass::TeamSheetColumnSortedHow(int i) const {
  return record_.boolean(TournamentRecord::TeamSheetColumnSortedHow, i - 1);
}
void TournamentClass::SetTeamSheetColumnSortedHow(int i, bool value) {
  record_.setBoolean(TournamentRecord::TeamSheetColumnSortedHow, value, i - 1);
}

int TournamentClass::TeeTimeStartOption() const { return record_.integer(TournamentRecord::TeeTimeStartOption); }
void TournamentClass::SetTeeTimeStartOption(int value) {
  record_.setInteger(TournamentRecord::TeeTimeStartOption, static_cast<std::int16_t>(value));
}
float TournamentClass::TeeTimeInc() const { return record_.single(TournamentRecord::TeeTimeInc); }
void TournamentClass::SetTeeTimeInc(double value) {
  record_.setSingle(TournamentRecord::TeeTimeInc, static_cast<float>(value));
}
int TournamentClass::TeeTimeIncEveryXTeams() const { return record_.integer(TournamentRecord::TeeTimeIncEveryXTeams); }
void TournamentClass::SetTeeTimeIncEveryXTeams(int value) {
  record_.setInteger(TournamentRecord::TeeTimeIncEveryXTeams, static_cast<std::int16_t>(value));
}

// Here 0 is a valid choice and also the replacement for anything outside 0 to 7. The team version
// allows 0 to 4.
int TournamentClass::PlayerFlightsDeterminedBy() {
  return repairedInteger(TournamentRecord::PlayerFlightsDeterminedBy, 0, 7, 0);
}
void TournamentClass::SetPlayerFlightsDeterminedBy(int value) {
  record_.setInteger(TournamentRecord::PlayerFlightsDeterminedBy, static_cast<std::int16_t>(value));
}
int TournamentClass::TeamFlightsDeterminedBy() {
  return repairedInteger(TournamentRecord::TeamFlightsDeterminedBy, 0, 4, 0);
}
void TournamentClass::SetTeamFlightsDeterminedBy(int value) {
  record_.setInteger(TournamentRecord::TeamFlightsDeterminedBy, static_cast<std::int16_t>(value));
}

// Flights count from 1, so flight 1 is element 0. A range of 0 is what new and upgraded records
// start with.
float TournamentClass::PlayerFlightRange(int i) const {
  return record_.single(TournamentRecord::PlayerFlightRange, i - 1);
}
void TournamentClass::SetPlayerFlightRange(int i, double value) {
  record_.setSingle(TournamentRecord::PlayerFlightRange, static_cast<float>(value), i - 1);
}
float TournamentClass::TeamFlightRange(int i) const { return record_.single(TournamentRecord::TeamFlightRange, i - 1); }
void TournamentClass::SetTeamFlightRange(int i, double value) {
  record_.setSingle(TournamentRecord::TeamFlightRange, static_cast<float>(value), i - 1);
}

// Holes count from 1, stored from element 0.
int TournamentClass::PeoriaHole(int h) const { return record_.integer(TournamentRecord::PeoriaHole, h - 1); }
void TournamentClass::SetPeoriaHole(int h, int value) {
  record_.setInteger(TournamentRecord::PeoriaHole, static_cast<std::int16_t>(value), h - 1);
}

std::string TournamentClass::TeamNamesMat() const { return Trim(record_.text(TournamentRecord::TeamNamesMat)); }
void TournamentClass::SetTeamNamesMat(std::string_view value) {
  // Trimmed before the test, so a pattern of blanks counts as empty and gets the default. The
  // getter has no such fallback and can still return an empty text from a record that holds none.
  const std::string pattern = Trim(value);
  record_.setText(TournamentRecord::TeamNamesMat, pattern.empty() ? std::string(kDefaultTeamNames) : pattern);
}

// The four GUID methods pass the record to RecordGuid and hold no state of their own, so a change
// is saved with the rest of the settings by SaveRecord.
bool TournamentClass::GUIDAssigned() const { return RecordGuid<TournamentRecord>::assigned(record_); }
void TournamentClass::SetGUIDAssigned(bool value) { RecordGuid<TournamentRecord>::setAssigned(record_, value); }
std::string TournamentClass::GUID() const { return RecordGuid<TournamentRecord>::guid(record_); }
void TournamentClass::SetGUID(std::string_view value) { RecordGuid<TournamentRecord>::setGuid(record_, value); }

}  // namespace kr::model
