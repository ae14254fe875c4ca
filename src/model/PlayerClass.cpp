#include "model/PlayerClass.h"

#include <cmath>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "model/RecordGuid.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "model/TournamentFiles.h"
#include "model/scoring/HandicapFormat.h"
#include "model/records/GolferRecord.h"
#include "model/records/RecordIo.h"
#include "model/records/TournamentPlayerRecord.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/FileRoutines.h"

namespace kr::model {

using platform::Currency;
using platform::Date;
using platform::EqualsText;
using platform::Format;
using platform::Trim;
using records::GolferRecord;
using records::readRecord;
using records::TournamentPlayerRecord;
using records::writeRecord;

namespace {

constexpr std::string_view kGolferFileName = "KRGOLFER.K9D";
constexpr int kFirstHandedOutGolfer = 10;  // records 1..9 are never given to new golfers
constexpr int kTypedTotalHole = 21;
constexpr int kLastTeam = 200;
constexpr int kLastRoster = 255;
constexpr int kTees = 6;

// The date in the build's four-digit-year pattern; empty for a value that is no date.
std::string dateString(Date date, const DataClassBuild& build) {
  constexpr Date kFirstDate = -657434;  // 1 Jan 100
  constexpr Date kLastDate = 2958466;   // after 31 Dec 9999
  if (!std::isfinite(date) || date < kFirstDate || date >= kLastDate) return {};
  return platform::FormatDate(date, build.datePattern(shared::LocalDateFormat4()));
}

std::string preferredTimeName(int code) {
  switch (code) {
    case 1: return "Early";
    case 2: return "Middle";
    case 3: return "Late";
    default: return "None";
  }
}

int preferredTimeCode(std::string_view name) {
  if (EqualsText(name, "Early")) return 1;
  if (EqualsText(name, "Middle")) return 2;
  if (EqualsText(name, "Late")) return 3;
  return 0;
}

std::string firstCharacter(std::string_view value) { return platform::Left(value, 1); }

bool isCapitalLetterUpTo(const std::string& letter, char last) {
  return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= last;
}

}  // namespace

PlayerClass::PlayerClass(DataContext& context)
    : context_(context), golfer_(GolferRecord::layout()), tour_(TournamentPlayerRecord::layout()) {}

// --- Files and records

void PlayerClass::OpenRosterFile() {
  playersGolfers_.forget();
  rosterFile_.close();
  context_.openDataFile(rosterFile_, platform::resolveInFolder(context_.dataFolder(), kGolferFileName),
                        GolferRecord::layout());
}

void PlayerClass::CloseRosterFile() {
  playersGolfers_.forget();
  rosterFile_.close();
}

long PlayerClass::RosterFileLength() const { return rosterFile_.recordCount(); }

void PlayerClass::TourOpenTournamentFile(long tournamentNumber) {
  keptTours_.forget();
  tourFile_.close();
  context_.openDataFile(tourFile_, tournamentFilePath(context_.dataFolder(), tournamentNumber, "K9G"),
                        TournamentPlayerRecord::layout());
  rebuildTeamIndex_ = true;
}

void PlayerClass::TourCloseTournamentFile() {
  keptTours_.forget();
  tourFile_.close();
}

void PlayerClass::TourDeleteTournamentFile(long tournamentNumber) {
  keptTours_.forget();
  tourFile_.close();
  shared::RemoveFile(tournamentFilePath(context_.dataFolder(), tournamentNumber, "K9G"));
}

long PlayerClass::TourFileLength() const { return tourFile_.recordCount(); }

// A record past the end of its file reads as a blank record and gives false; the number is
// still remembered, so a following SaveRecord writes there.
bool PlayerClass::GetRecord(long recordNumber, bool tournamentPlayer) {
  if (recordNumber <= 0) return false;
  if (!tournamentPlayer) {
    golferRecordNumber_ = recordNumber;
    tournamentMode_ = false;
    const bool read = readRecord(rosterFile_, recordNumber, golfer_);
    if (read) playersGolfers_.update(recordNumber, golfer_.bytes());
    return read;
  }
  tourRecordNumber_ = recordNumber;
  tournamentMode_ = true;
  const bool found = readRecord(keptTours_, recordNumber, tour_);
  markForRecalculation();
  golferRecordNumber_ = TourRosterRecordPointer();
  if (golferRecordNumber_ > 0 && !playersGolfers_.read(golferRecordNumber_, golfer_.bytes())) golfer_.blank();
  return found;
}

void PlayerClass::SaveRecord(std::optional<long> recordNumber, std::optional<bool> tournamentPlayer) {
  if (tournamentPlayer) tournamentMode_ = *tournamentPlayer;
  if (!tournamentMode_) {
    if (recordNumber) golferRecordNumber_ = *recordNumber;
    if (writeRecord(rosterFile_, golferRecordNumber_, golfer_))
      playersGolfers_.update(golferRecordNumber_, golfer_.bytes());
    return;
  }
  if (recordNumber) tourRecordNumber_ = *recordNumber;
  if (writeRecord(tourFile_, tourRecordNumber_, tour_))
    keptTours_.keep(tourRecordNumber_, tour_.bytes());
  else
    keptTours_.forget();
  markForRecalculation();
  teamIndexRecordSaved();
}

void PlayerClass::BlankPlayerRecord() {
  golfer_.blank();
  golfer_.setText(GolferRecord::Flight, "A");
  const Date today = platform::Today();
  golfer_.setDate(GolferRecord::MiscDate, today, 0);
  golfer_.setDate(GolferRecord::MiscDate, today, 1);
  golfer_.setDate(GolferRecord::DueDate, today);
  if (context_.build().golferBirthday) golfer_.setDate(GolferRecord::Birthday, today);
}

void PlayerClass::TourBlankPlayerRecord() {
  const auto bytes = tour_.bytes();
  const std::vector<std::uint8_t> reserved44(bytes.begin() + TournamentPlayerRecord::Reserved44.offset,
                                             bytes.begin() + TournamentPlayerRecord::Reserved44.end());
  tour_.blank();
  std::copy(reserved44.begin(), reserved44.end(), tour_.bytes().begin() + TournamentPlayerRecord::Reserved44.offset);
  for (int e = 0; e < TournamentPlayerRecord::kRounds; ++e) {
    tour_.setText(TournamentPlayerRecord::Flight, "A", e);
    tour_.setInteger(TournamentPlayerRecord::GroupTee, 1, e);
    tour_.setText(TournamentPlayerRecord::ReportFlags, "0", e);
  }
}

long PlayerClass::FindAvailableRecordInRosterFile(long& start) {
  if (start < kFirstHandedOutGolfer) start = kFirstHandedOutGolfer;
  const long length = RosterFileLength();
  long n = start;
  for (; n <= length; ++n) {
    GetRecord(n, false);
    if (isFreeGolferRecord(golfer_.longValue(GolferRecord::IDNum))) break;
  }
  return n;
}

std::vector<std::int32_t> PlayerClass::IDNumbersOnFile() const {
  platform::RecordBuffer record(GolferRecord::layout());
  std::vector<std::int32_t> ids;
  const long length = rosterFile_.recordCount();
  for (long n = 1; n <= length; ++n) {
    if (rosterFile_.read(n, record.bytes()) == 0) break;
    ids.push_back(record.longValue(GolferRecord::IDNum));
  }
  return ids;
}

// A start below 1 counts from record 1, so the result is always a usable record number.
long PlayerClass::TourFindAvailableRecordInFile(long start) {
  const long length = TourFileLength();
  long n = std::max(start, 1L);
  for (; n <= length; ++n) {
    GetRecord(n, true);
    if (!TourPlayerExists()) break;
  }
  return n;
}

long PlayerClass::TourNumberofPlayersInTournament() {
  const long length = TourFileLength();
  long players = 0;
  for (long n = 1; n <= length; ++n) {
    GetRecord(n, true);
    if (TourPlayerExists()) ++players;
  }
  return players;
}

std::string PlayerClass::RecordNumber() const { return Format(static_cast<double>(golferRecordNumber_), "000"); }

bool PlayerClass::PlayerExists() const { return golfer_.longValue(GolferRecord::IDNum) > 0; }

bool PlayerClass::TourPlayerExists() const {
  const int pointer = TourRosterRecordPointer();
  return pointer > 0 && pointer <= RosterFileLength();
}

// --- Golfer properties

std::string PlayerClass::IDNum() const { return Format(idNumber(), "0;;"); }
std::int32_t PlayerClass::idNumber() const { return golfer_.longValue(GolferRecord::IDNum); }
void PlayerClass::SetIDNum(long value) {
  golfer_.setLong(GolferRecord::IDNum, platform::CLng(static_cast<double>(value)));
}

std::string PlayerClass::NameFirst() const { return Trim(golfer_.text(GolferRecord::NameFirst)); }
void PlayerClass::SetNameFirst(std::string_view value) { golfer_.setText(GolferRecord::NameFirst, Trim(value)); }
std::string PlayerClass::NameLast() const { return Trim(golfer_.text(GolferRecord::NameLast)); }
void PlayerClass::SetNameLast(std::string_view value) { golfer_.setText(GolferRecord::NameLast, Trim(value)); }
std::string PlayerClass::PhoneHome() const { return Trim(golfer_.text(GolferRecord::PhoneHome)); }
void PlayerClass::SetPhoneHome(std::string_view value) { golfer_.setText(GolferRecord::PhoneHome, Trim(value)); }
std::string PlayerClass::PhoneWork() const { return Trim(golfer_.text(GolferRecord::PhoneWork)); }
void PlayerClass::SetPhoneWork(std::string_view value) { golfer_.setText(GolferRecord::PhoneWork, Trim(value)); }
std::string PlayerClass::PhoneFax() const { return Trim(golfer_.text(GolferRecord::PhoneFax)); }
void PlayerClass::SetPhoneFax(std::string_view value) { golfer_.setText(GolferRecord::PhoneFax, Trim(value)); }
std::string PlayerClass::Email() const { return Trim(golfer_.text(GolferRecord::Email)); }
void PlayerClass::SetEmail(std::string_view value) { golfer_.setText(GolferRecord::Email, Trim(value)); }
std::string PlayerClass::GroupText() const { return Trim(golfer_.text(GolferRecord::GroupText)); }
void PlayerClass::SetGroupText(std::string_view value) { golfer_.setText(GolferRecord::GroupText, Trim(value)); }
std::string PlayerClass::ReportFlags() const { return Trim(golfer_.text(GolferRecord::ReportFlags)); }
void PlayerClass::SetReportFlags(std::string_view value) { golfer_.setText(GolferRecord::ReportFlags, Trim(value)); }
std::string PlayerClass::DueComment() const { return Trim(golfer_.text(GolferRecord::DueComment)); }
void PlayerClass::SetDueComment(std::string_view value) { golfer_.setText(GolferRecord::DueComment, Trim(value)); }
std::string PlayerClass::Comments() const { return Trim(golfer_.text(GolferRecord::Comments)); }
void PlayerClass::SetComments(std::string_view value) { golfer_.setText(GolferRecord::Comments, Trim(value)); }

std::string PlayerClass::AddressHomeLine(int i) const {
  return Trim(golfer_.text(GolferRecord::AddressHomeLine, i - 1));
}
void PlayerClass::SetAddressHomeLine(int i, std::string_view value) {
  golfer_.setText(GolferRecord::AddressHomeLine, Trim(value), i - 1);
}
std::string PlayerClass::AddressWorkLine(int i) const {
  return Trim(golfer_.text(GolferRecord::AddressWorkLine, i - 1));
}
void PlayerClass::SetAddressWorkLine(int i, std::string_view value) {
  golfer_.setText(GolferRecord::AddressWorkLine, Trim(value), i - 1);
}
std::string PlayerClass::MiscText(int i) const { return Trim(golfer_.text(GolferRecord::MiscText, i - 1)); }
void PlayerClass::SetMiscText(int i, std::string_view value) {
  golfer_.setText(GolferRecord::MiscText, Trim(value), i - 1);
}
std::string PlayerClass::MiscInTourText(int i) const { return Trim(golfer_.text(GolferRecord::MiscInTourText, i - 1)); }
void PlayerClass::SetMiscInTourText(int i, std::string_view value) {
  golfer_.setText(GolferRecord::MiscInTourText, Trim(value), i - 1);
}

std::string PlayerClass::NameLF() const {
  const std::string name = NameLast() + ", " + NameFirst();
  return name.starts_with(",") ? std::string() : name;
}

std::string PlayerClass::NameFL() const { return NameFirst() + " " + NameLast(); }

std::string PlayerClass::AddressHomeFull() const {
  const std::string line2 = AddressHomeLine(2);
  const std::string full = line2.empty() ? AddressHomeLine(1) + "; " + AddressHomeLine(3)
                                         : AddressHomeLine(1) + "; " + line2 + "; " + AddressHomeLine(3);
  return full == "; " || full == "; ; " ? std::string() : full;
}

std::string PlayerClass::AddressWorkFull() const {
  const std::string full = AddressWorkLine(1) + "; " + AddressWorkLine(2) + "; " + AddressWorkLine(3);
  return full == "; ; " ? std::string() : full;
}

int PlayerClass::SexIndice() {
  if (golfer_.byte(GolferRecord::SexIndice) > 1) golfer_.setByte(GolferRecord::SexIndice, 0);
  return golfer_.byte(GolferRecord::SexIndice);
}

std::string PlayerClass::Sex() { return SexIndice() != 0 ? "F" : "M"; }
void PlayerClass::SetSex(std::string_view value) {
  golfer_.setByte(GolferRecord::SexIndice, EqualsText(value, "F") ? 1 : 0);
}

std::string PlayerClass::Flight() {
  if (!isCapitalLetterUpTo(golfer_.text(GolferRecord::Flight), 'Z')) golfer_.setText(GolferRecord::Flight, "A");
  return golfer_.text(GolferRecord::Flight);
}
void PlayerClass::SetFlight(std::string_view value) { golfer_.setText(GolferRecord::Flight, firstCharacter(value)); }

int PlayerClass::GroupTee() {
  const int tee = golfer_.integer(GolferRecord::GroupTee);
  if (tee < 1 || tee > context_.build().highestGroupTee) golfer_.setInteger(GolferRecord::GroupTee, 1);
  return golfer_.integer(GolferRecord::GroupTee);
}
void PlayerClass::SetGroupTee(int value) {
  golfer_.setInteger(GolferRecord::GroupTee, value < 1 || value > context_.build().highestGroupTee ? 1 : value);
}

std::string PlayerClass::PreferredTime() const {
  return preferredTimeName(golfer_.integer(GolferRecord::PreferredTime));
}
void PlayerClass::SetPreferredTime(std::string_view value) {
  golfer_.setInteger(GolferRecord::PreferredTime, preferredTimeCode(value));
}

bool PlayerClass::PrintPlayer() const { return (golfer_.integer(GolferRecord::Flags1) & 1) != 0; }
void PlayerClass::SetPrintPlayer(std::string_view value) {
  const std::int16_t word = golfer_.integer(GolferRecord::Flags1);
  golfer_.setInteger(GolferRecord::Flags1, EqualsText(value, "Y") ? word | 1 : word & 510);
}

int PlayerClass::Cart() const { return golfer_.integer(GolferRecord::Flags2) & 1; }
void PlayerClass::SetCart(bool value) {
  const std::int16_t word = golfer_.integer(GolferRecord::Flags2);
  golfer_.setInteger(GolferRecord::Flags2, value ? word | 1 : word & 510);
}
std::string PlayerClass::CartString() const { return Cart() ? "Y" : " "; }

int PlayerClass::Rosters(int i) const { return i >= 1 && i <= 3 ? golfer_.integer(GolferRecord::Rosters, i - 1) : 0; }

void PlayerClass::SetRosters(int i, int rosterNumber) {
  if (i < 1 || i > 3) return;
  auto slot = [this](int k) { return golfer_.integer(GolferRecord::Rosters, k - 1); };
  auto setSlot = [this](int k, int value) { golfer_.setInteger(GolferRecord::Rosters, platform::CInt(value), k - 1); };
  if (rosterNumber != 0) {
    for (int k = 1; k <= 3; ++k)
      if (k != i && slot(k) == rosterNumber) setSlot(k, 0);
  }
  setSlot(i, rosterNumber);
  if (slot(2) <= 0) {
    setSlot(2, slot(3));
    setSlot(3, 0);
  }
  if (slot(1) <= 0) {
    setSlot(1, slot(2));
    setSlot(2, slot(3));
    setSlot(3, 0);
  }
}

// A roster number beyond the roster list names no roster record, so its name reads empty
// rather than that of the roster read before.
std::string PlayerClass::RosterNames(int i) {
  ProgramClass& program = context_.program();
  auto clubName = [&program](int roster) {
    if (roster > program.RosterListFileLength()) return std::string();
    program.GetRosterRecord(roster);
    return program.ClubName();
  };
  auto valid = [](int roster) { return roster >= 1 && roster <= kLastRoster; };
  if (i == 0) {
    std::string names;
    for (int k = 1; k <= 3; ++k) {
      const int roster = Rosters(k);
      if (!valid(roster)) continue;
      if (k > 1) names += ";  ";
      names += clubName(roster);
    }
    return names;
  }
  if (i < 1 || i > 3) return {};
  const int roster = Rosters(i);
  if (valid(roster)) return clubName(roster) + std::string(50, ' ') + Format(roster, "000");
  return std::string(i == 1 ? "(Not in a roster)" : "(Not in another roster)") + std::string(30, ' ') + "000";
}

std::string PlayerClass::Index() const { return Format(golfer_.single(GolferRecord::Index), "#0.0;+0.0"); }
void PlayerClass::SetIndex(double value) { golfer_.setSingle(GolferRecord::Index, platform::CSng(value)); }
std::string PlayerClass::IndexValue() const { return Format(golfer_.single(GolferRecord::Index), "#0.0;-0.0"); }

std::string PlayerClass::Handicap(int decimals) const {
  return FormatPlusSigned(golfer_.single(GolferRecord::Handicap), decimals);
}
void PlayerClass::SetHandicap(double value) { golfer_.setSingle(GolferRecord::Handicap, platform::CSng(value)); }
std::string PlayerClass::HandicapValue(int decimals) const {
  return FormatSigned(golfer_.single(GolferRecord::Handicap), decimals);
}

Date PlayerClass::MiscDate(int i) const { return golfer_.date(GolferRecord::MiscDate, i - 1); }
void PlayerClass::SetMiscDate(int i, Date value) { golfer_.setDate(GolferRecord::MiscDate, value, i - 1); }
std::string PlayerClass::MiscDateString(int i) const {
  return i >= 1 && i <= GolferRecord::MiscDate.count ? dateString(MiscDate(i), context_.build()) : std::string();
}
Date PlayerClass::DueDate() const { return golfer_.date(GolferRecord::DueDate); }
void PlayerClass::SetDueDate(Date value) { golfer_.setDate(GolferRecord::DueDate, value); }
std::string PlayerClass::DueDateString() const { return dateString(DueDate(), context_.build()); }
Date PlayerClass::Birthday() const { return golfer_.date(GolferRecord::Birthday); }
void PlayerClass::SetBirthday(Date value) { golfer_.setDate(GolferRecord::Birthday, value); }
std::string PlayerClass::BirthdayString() const { return dateString(Birthday(), context_.build()); }

std::string PlayerClass::MiscCurrency(int i) const {
  return golfer_.currency(GolferRecord::MiscCurrency, i - 1).toCentsText();
}
void PlayerClass::SetMiscCurrency(int i, double value) {
  golfer_.setCurrency(GolferRecord::MiscCurrency, Currency::fromDouble(value), i - 1);
}
std::string PlayerClass::DueAmount() const { return golfer_.currency(GolferRecord::DueAmount).toCentsText(); }
Currency PlayerClass::miscCurrencyAmount(int i) const {
  return golfer_.currency(GolferRecord::MiscCurrency, i - 1).roundedToCents();
}
Currency PlayerClass::dueAmountCurrency() const { return golfer_.currency(GolferRecord::DueAmount).roundedToCents(); }
void PlayerClass::SetDueAmount(double value) {
  golfer_.setCurrency(GolferRecord::DueAmount, Currency::fromDouble(value));
}

// Years counted by taking 365 days off the distance to today, 366 on every fourth pass from
// the third; the birthday itself counts as 0.
int PlayerClass::Age() const {
  const double birthday = Birthday();
  constexpr double kLongestSpan = 4.0e6;  // more days than any date range holds
  if (!std::isfinite(birthday) || std::fabs(platform::Today() - birthday) > kLongestSpan) return 0;
  double days = std::fabs(std::floor(platform::Today()) - std::floor(birthday));
  int years = -1;
  for (int pass = 1; days >= 0; ++pass) {
    ++years;
    days -= pass % 4 == 3 ? 366 : 365;
  }
  return years;
}

bool PlayerClass::GUIDAssigned() const { return RecordGuid<GolferRecord>::assigned(golfer_); }
void PlayerClass::SetGUIDAssigned(bool value) { RecordGuid<GolferRecord>::setAssigned(golfer_, value); }
std::string PlayerClass::GUID() const { return RecordGuid<GolferRecord>::guid(golfer_); }
void PlayerClass::SetGUID(std::string_view value) { RecordGuid<GolferRecord>::setGuid(golfer_, value); }

// --- Tournament-player properties

int PlayerClass::TourRosterRecordPointer() const { return tour_.integer(TournamentPlayerRecord::RosterRecordPointer); }
void PlayerClass::SetTourRosterRecordPointer(int value) {
  tour_.setInteger(TournamentPlayerRecord::RosterRecordPointer, platform::CInt(value));
}

int PlayerClass::TourTeamOn(OptionalRound r) const {
  return tour_.integer(TournamentPlayerRecord::TeamOn, roundElement(r));
}
void PlayerClass::SetTourTeamOn(int value, OptionalRound r) {
  tour_.setInteger(TournamentPlayerRecord::TeamOn, platform::CInt(value), roundElement(r));
}
int PlayerClass::TourTeamPositionIn(OptionalRound r) const {
  return tour_.integer(TournamentPlayerRecord::TeamPositionIn, roundElement(r));
}
void PlayerClass::SetTourTeamPositionIn(int value, OptionalRound r) {
  tour_.setInteger(TournamentPlayerRecord::TeamPositionIn, platform::CInt(value), roundElement(r));
}
int PlayerClass::TourFairways(OptionalRound r) const {
  return tour_.integer(TournamentPlayerRecord::Fairways, roundElement(r));
}
void PlayerClass::SetTourFairways(int value, OptionalRound r) {
  tour_.setInteger(TournamentPlayerRecord::Fairways, platform::CInt(value), roundElement(r));
}
int PlayerClass::TourGreens(OptionalRound r) const {
  return tour_.integer(TournamentPlayerRecord::Greens, roundElement(r));
}
void PlayerClass::SetTourGreens(int value, OptionalRound r) {
  tour_.setInteger(TournamentPlayerRecord::Greens, platform::CInt(value), roundElement(r));
}

int PlayerClass::TourTeamOnInTrial(int trial) const {
  return tour_.integer(TournamentPlayerRecord::TeamOnInTrial, trial - 1);
}
void PlayerClass::SetTourTeamOnInTrial(int trial, int value) {
  tour_.setInteger(TournamentPlayerRecord::TeamOnInTrial, platform::CInt(value), trial - 1);
}

int PlayerClass::TourLockFlag(OptionalRound r) const {
  return tour_.integer(TournamentPlayerRecord::RoundFlags, roundElement(r)) & 1;
}
void PlayerClass::SetTourLockFlag(std::string_view value, OptionalRound r) {
  const int e = roundElement(r);
  const std::int16_t word = tour_.integer(TournamentPlayerRecord::RoundFlags, e);
  const bool locked = value == "1" || EqualsText(value, "Y");
  tour_.setInteger(TournamentPlayerRecord::RoundFlags, locked ? word | 1 : word & 510, e);
}

bool PlayerClass::TourScoreTransferredtoAV(int r) const {
  return (tour_.integer(TournamentPlayerRecord::RoundFlags, roundElement(r)) & 2) != 0;
}
void PlayerClass::SetTourScoreTransferredtoAV(int r, bool value) {
  const int e = roundElement(r);
  const std::int16_t word = tour_.integer(TournamentPlayerRecord::RoundFlags, e);
  tour_.setInteger(TournamentPlayerRecord::RoundFlags, value ? word | 2 : word & 509, e);
}

std::string PlayerClass::TourFlight(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  const int flights = context_.tournament().NumFlights();
  if (!isCapitalLetterUpTo(tour_.text(TournamentPlayerRecord::Flight, e), static_cast<char>('A' - 1 + flights)))
    tour_.setText(TournamentPlayerRecord::Flight, "A", e);
  return tour_.text(TournamentPlayerRecord::Flight, e);
}
std::string PlayerClass::tourFlightAsStored(OptionalRound r) const {
  const int e = roundElement(r);
  return e < 0 ? std::string() : tour_.text(TournamentPlayerRecord::Flight, e);
}
void PlayerClass::SetTourFlight(std::string_view value, OptionalRound r) {
  tour_.setText(TournamentPlayerRecord::Flight, firstCharacter(value), roundElement(r));
}

int PlayerClass::TourGroupTee(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return 0;
  const int groups =
      SexIndice() != 0 ? context_.tournament().NumTeesLadiesPlay() : context_.tournament().NumTeesMenPlay();
  const int tee = tour_.integer(TournamentPlayerRecord::GroupTee, e);
  if (tee <= 0 || tee > groups) tour_.setInteger(TournamentPlayerRecord::GroupTee, 1, e);
  return tour_.integer(TournamentPlayerRecord::GroupTee, e);
}
void PlayerClass::SetTourGroupTee(int value, OptionalRound r) {
  tour_.setInteger(TournamentPlayerRecord::GroupTee, platform::CInt(value), roundElement(r));
}

std::string PlayerClass::TourPreferredTime(OptionalRound r) const {
  return preferredTimeName(TourPreferredTimeNumber(r));
}
void PlayerClass::SetTourPreferredTime(std::string_view value, OptionalRound r) {
  tour_.setInteger(TournamentPlayerRecord::PreferredTime, preferredTimeCode(value), roundElement(r));
}
int PlayerClass::TourPreferredTimeNumber(OptionalRound r) const {
  return tour_.integer(TournamentPlayerRecord::PreferredTime, roundElement(r));
}

int PlayerClass::TourCart(OptionalRound r) const {
  return tour_.integer(TournamentPlayerRecord::Cart, roundElement(r)) != 0 ? 1 : 0;
}
void PlayerClass::SetTourCart(int value, OptionalRound r) {
  tour_.setInteger(TournamentPlayerRecord::Cart, platform::CInt(value), roundElement(r));
}
std::string PlayerClass::TourCartString(OptionalRound r) const { return TourCart(r) ? "Y" : " "; }

std::string PlayerClass::TourReportFlags(OptionalRound r) const {
  return tour_.text(TournamentPlayerRecord::ReportFlags, roundElement(r));
}
void PlayerClass::SetTourReportFlags(std::string_view value, OptionalRound r) {
  tour_.setText(TournamentPlayerRecord::ReportFlags, Trim(value), roundElement(r));
}

std::string PlayerClass::TourGroupText(OptionalRound r) const {
  return Trim(tour_.text(TournamentPlayerRecord::GroupText, roundElement(r)));
}
void PlayerClass::SetTourGroupText(std::string_view value, OptionalRound r) {
  tour_.setText(TournamentPlayerRecord::GroupText, Trim(value), roundElement(r));
}

std::string PlayerClass::TourMiscInTourText(int i) const {
  return Trim(tour_.text(TournamentPlayerRecord::MiscInTourText, i - 1));
}
void PlayerClass::SetTourMiscInTourText(int i, std::string_view value) {
  tour_.setText(TournamentPlayerRecord::MiscInTourText, Trim(value), i - 1);
}

std::string PlayerClass::TourIndex(OptionalRound r) const {
  return Format(tour_.single(TournamentPlayerRecord::Index, roundElement(r)), "#0.0;+0.0");
}
void PlayerClass::SetTourIndex(double value, OptionalRound r) {
  tour_.setSingle(TournamentPlayerRecord::Index, platform::CSng(value), roundElement(r));
}
std::string PlayerClass::TourIndexValue(OptionalRound r) const {
  return Format(tour_.single(TournamentPlayerRecord::Index, roundElement(r)), "#0.0");
}

void PlayerClass::SetTourGrossHandicap(double value, OptionalRound r) {
  tour_.setSingle(TournamentPlayerRecord::GrossHandicap, platform::CSng(value), roundElement(r));
}
void PlayerClass::SetTourQuota(double value, OptionalRound r) {
  tour_.setSingle(TournamentPlayerRecord::Quota, platform::CSng(value), roundElement(r));
}

int PlayerClass::TourPutts(OptionalRound r) const {
  return tour_.integer(TournamentPlayerRecord::Putts, roundElement(r));
}
void PlayerClass::SetTourPutts(int value, OptionalRound r) {
  if (const std::optional<int> limit = context_.build().puttsLimit) value = std::min(value, *limit);
  tour_.setInteger(TournamentPlayerRecord::Putts, platform::CInt(value), roundElement(r));
}

std::string PlayerClass::TourEarnings(OptionalRound r) const {
  return tour_.currency(TournamentPlayerRecord::Earnings, roundElement(r)).toCentsText();
}
void PlayerClass::SetTourEarnings(double value, OptionalRound r) {
  tour_.setCurrency(TournamentPlayerRecord::Earnings, Currency::fromDouble(value), roundElement(r));
}

void PlayerClass::SetTourScoreGross(int hole, double value, OptionalRound r) {
  if (hole == kTypedTotalHole)
    tour_.setInteger(TournamentPlayerRecord::TypedTotal, platform::CInt(value), roundElement(r));
  else
    tour_.setInteger(TournamentPlayerRecord::HoleScores, platform::CInt(value), holeElement(hole, r));
}

void PlayerClass::SetTourScoreAdjusted(double value, OptionalRound r) {
  if (const std::optional<int> limit = context_.build().adjustedScoreLimit)
    value = std::min(value, static_cast<double>(*limit));
  tour_.setInteger(TournamentPlayerRecord::TypedAdjusted, platform::CInt(value), roundElement(r));
}

// --- Course, tee and team of a round

bool PlayerClass::GetCourseForRound(OptionalRound r) {
  context_.course().GetRecord(TourCoursePlayedNumber(r));
  return true;
}

bool PlayerClass::GetTeamForRound(OptionalRound r) {
  const int team = TourTeamOn(r);
  if (team < 1 || team > kLastTeam) return false;
  context_.team2().GetRecord(team);
  return true;
}

// A round outside 1..7 has no course: it reads as course 0, the away course.
int PlayerClass::TourCoursePlayedNumber(OptionalRound r) {
  const int e = roundElement(r);
  return e < 0 ? 0 : context_.tournament().CourseNumberPlayed(e + 1);
}

std::string PlayerClass::TourCoursePlayedName(OptionalRound r) {
  GetCourseForRound(r);
  return context_.course().Name();
}

// 0 (no tee) for a round outside 1..7.
int PlayerClass::TourCourseTeePlayedNumber(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return 0;
  const int round = e + 1;
  return context_.tournament().TeeNumberPlayed(SexIndice(), TourGroupTee(round), round);
}

std::string PlayerClass::TourCourseTeePlayedAbrv(OptionalRound r) {
  GetCourseForRound(r);
  int tee = TourCourseTeePlayedNumber(r);
  return context_.course().TeeNameAbv(tee);
}

std::string PlayerClass::TourCourseTeePlayedName(OptionalRound r) {
  GetCourseForRound(r);
  int tee = TourCourseTeePlayedNumber(r);
  return context_.course().TeeName(tee);
}

// A round whose tee is not 1..6 (no tee chosen yet) has no rating or slope: empty text.
std::string PlayerClass::TourCourseTeePlayedRating(OptionalRound r) {
  GetCourseForRound(r);
  const int tee = TourCourseTeePlayedNumber(r);
  if (tee < 1 || tee > kTees) return {};
  return context_.course().Rating(tee, SexIndice());
}

std::string PlayerClass::TourCourseTeePlayedSlope(OptionalRound r) {
  GetCourseForRound(r);
  const int tee = TourCourseTeePlayedNumber(r);
  if (tee < 1 || tee > kTees) return {};
  return context_.course().Slope(tee, SexIndice());
}

std::string PlayerClass::TourTeeTime(OptionalRound r) {
  const int e = roundElement(r);
  if (!GetTeamForRound(r)) return "None";
  return context_.team2().TeeTimeHHMMAMPM(e + 1);
}

std::string PlayerClass::TourTeeStartHole(OptionalRound r) {
  const int e = roundElement(r);
  if (!GetTeamForRound(r)) return "None";
  return context_.team2().TeeStartHole(e + 1);
}

// --- Formats

std::string PlayerClass::FormatSigned(double value, int decimals) {
  return scoring::formatHandicap(value, decimals != 0, false);
}

std::string PlayerClass::FormatPlusSigned(double value, int decimals) {
  return scoring::formatHandicap(value, decimals != 0, true);
}

// --- Helpers

int PlayerClass::holeElement(int hole, OptionalRound r) const {
  const int e = roundElement(r);
  if (e < 0 || hole < 1 || hole > TournamentPlayerRecord::kHoles) return -1;
  return e * TournamentPlayerRecord::kHoles + hole - 1;
}

void PlayerClass::markForRecalculation() {
  recalculate_.fill(true);
  markedInputs_ = {};
}

}  // namespace kr::model
