/*
 * Holds one team of the open tournament in a record buffer and serves its fields, finding the
 * element of a per-round field from the round asked for or the active one. GetRecord picks the
 * team; reading and saving both mark the cached scoring results stale, so the scoring methods
 * compute them anew. Some getters do more than read: Flight and TeeStartHole put a repaired value
 * into the buffer, and TeamName and CourseNamePlayed can move the shared player and course objects
 * to other records.
 */
#include "model/TeamClass.h"

#include <algorithm>
#include <cmath>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "model/TournamentFiles.h"
#include "model/records/RecordIo.h"
#include "model/records/TeamRecord.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "shared/FileRoutines.h"

namespace kr::model {

using platform::EqualsText;
using platform::Trim;
using records::readRecord;
using records::TeamRecord;
using records::writeRecord;

namespace {

// Times are stored as a fraction of a day: 17/24, about 0.708, is 5:00 PM.
constexpr float kDefaultTeeTime = 17.0f / 24.0f;
constexpr std::string_view kPlayersLastNames = "[Player's Last Names]";

}  // namespace

TeamClass::TeamClass(DataContext& context) : context_(context), record_(TeamRecord::layout()) {
  // The unused halves of the start-hole pairs are zero bytes in a new object.
  for (int e = 1; e < TeamRecord::TeeStartHole.count; e += 2) {
    // Rounds use the even elements, so round 3 has element 4 and the odd element 5 is cleared
    // here, found by its byte offset.
    auto first = record_.bytes().begin() + TeamRecord::TeeStartHole.offset + e * TeamRecord::TeeStartHole.width;
    std::fill(first, first + TeamRecord::TeeStartHole.width, std::uint8_t{0});
  }
}

// --- File and record

void TeamClass::OpenTeamFile(long tournamentNumber) {
  // The buffer and team number keep their old values until GetRecord reads from the new file.
  file_.close();
  context_.openDataFile(file_, tournamentFilePath(context_.dataFolder(), tournamentNumber, "K9T"),
                        TeamRecord::layout());
}

void TeamClass::CloseTeamFile() { file_.close(); }

void TeamClass::DeleteTeamFile(long tournamentNumber) {
  // An open file may not be removable, so the open team file is closed first, whichever tournament
  // it belongs to.
  file_.close();
  shared::RemoveFile(tournamentFilePath(context_.dataFolder(), tournamentNumber, "K9T"));
}

bool TeamClass::GetRecord(double n) {
  // The negated test also refuses a NaN, for which both comparisons are false. It runs before
  // CInt, so 0.9 and 200.4 are refused instead of being rounded into range.
  if (!(n >= 1 && n <= TeamRecord::kMaxTeams)) return false;
  teamNumber_ = platform::CInt(n);
  readRecord(file_, teamNumber_, record_);
  // The cached results belong to the team read before.
  markForRecalculation();
  return true;
}

// A text that does not start with a number has the value 0, which the range check refuses.
bool TeamClass::GetRecord(std::string_view n) { return GetRecord(platform::Val(n)); }

void TeamClass::SaveRecord(std::optional<long> n) {
  // Given a number, the buffer is written as that team, which then becomes the current one.
  if (n) teamNumber_ = static_cast<int>(*n);
  writeRecord(file_, teamNumber_, record_);
  markForRecalculation();
}

// Resets the buffer only: the team number stays, and SaveRecord has to follow to store the blank
// team.
void TeamClass::BlankTeamRecord() {
  record_.setText(TeamRecord::TeamName, "");
  record_.setText(TeamRecord::Sponsor, "");
  for (int e = 0; e < TeamRecord::kRounds; ++e) {
    record_.setText(TeamRecord::Flight, "A", e);
    record_.setInteger(TeamRecord::CourseNumberPlayed, 0, e);
    // Tee times and start holes are stored in pairs with the round's value first, so e = 3 (round
    // 4) uses element 6.
    record_.setSingle(TeamRecord::TeeTimeValue, kDefaultTeeTime, 2 * e);
    record_.setText(TeamRecord::TeeStartHole, "1", 2 * e);
    record_.setText(TeamRecord::Cart1, "", e);
    record_.setText(TeamRecord::Cart2, "", e);
  }
  record_.setText(TeamRecord::Spare, "");
}

int TeamClass::TeamNumber() const { return teamNumber_; }

// --- Stored properties

std::vector<long> TeamClass::teamPlayers(int round) {
  if (teamNumber_ < 1 || teamNumber_ > TeamRecord::kMaxTeams || !validRound(round)) return {};
  // Asking the index may rebuild it, which reads the whole player file and moves the player
  // buffers.
  return context_.player().tourIndexPlayersOnTeam(teamNumber_, round);
}

void TeamClass::forEachPlayerOnTeam(int round, const std::function<void(PlayerClass&)>& visit) {
  PlayerClass& player = context_.player();
  // The record numbers are a copy, so the walk keeps its list even if a visit changes the index.
  for (long record : teamPlayers(round)) {
    player.GetRecord(record, true);
    // The loaded record is checked against the index; a player who is not on the team ends the
    // walk instead of being skipped.
    if (player.TourTeamOn(round) != teamNumber_) break;
    visit(player);
  }
}

std::string TeamClass::TeamName() {
  if (EqualsText(context_.tournament().TeamNamesMat(), kPlayersLastNames)) {
    std::string names;
    // The names come from the active round, because TeamName takes no round.
    forEachPlayerOnTeam(activeRound(context_), [&names](PlayerClass& player) {
      if (!names.empty()) names += ", ";
      names += player.NameLast();
    });
    if (!names.empty()) return names;
  }
  return Trim(record_.text(TeamRecord::TeamName));
}
void TeamClass::SetTeamName(std::string_view value) { record_.setText(TeamRecord::TeamName, Trim(value)); }

std::string TeamClass::Sponsor() const { return Trim(record_.text(TeamRecord::Sponsor)); }
void TeamClass::SetSponsor(std::string_view value) { record_.setText(TeamRecord::Sponsor, Trim(value)); }

std::string TeamClass::Flight(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  const std::string letter = record_.text(TeamRecord::Flight, e);
  // Anything but one capital letter becomes "A" in the buffer, so a stored "b" turns into "A", not
  // "B".
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') record_.setText(TeamRecord::Flight, "A", e);
  return record_.text(TeamRecord::Flight, e);
}
void TeamClass::SetFlight(std::string_view value, OptionalRound r) {
  // Keeps the first letter as a capital: "blue" is stored as "B".
  record_.setText(TeamRecord::Flight, platform::UCase(platform::Left(value, 1)), roundElement(r));
}

platform::Single TeamClass::TeeTimeValue(OptionalRound r) const {
  const int e = roundElement(r);
  return e < 0 ? 0.0f : record_.single(TeamRecord::TeeTimeValue, 2 * e);
}

void TeamClass::SetTeeTimeValue(std::string_view time, OptionalRound r) {
  const int e = roundElement(r);
  const std::optional<platform::Date> value = platform::TimeValue(time);
  if (e < 0 || !value) return;
  record_.setSingle(TeamRecord::TeeTimeValue, platform::CSng(*value), 2 * e);
}

std::string TeamClass::TeeTimeHHMMAMPM(OptionalRound r) const {
  return platform::FormatDate(TeeTimeValue(r), "hh:mm am/pm");
}

std::string TeamClass::TeeStartHole(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  // Repairs in three steps: capitals, then "1" for a value below 1, then a leading zero up to 9.
  // An empty text gives "01", "7a" gives "07A", and "12" and "05" stay as they are.
  const std::string stored = platform::UCase(Trim(record_.text(TeamRecord::TeeStartHole, 2 * e)));
  const std::string_view hole = platform::Val(stored) < 1 ? std::string_view("1") : std::string_view(stored);
  const std::string repaired =
      platform::Val(hole) <= 9 && !hole.starts_with("0") ? "0" + std::string(hole) : std::string(hole);
  record_.setText(TeamRecord::TeeStartHole, repaired, 2 * e);
  return repaired;
}
void TeamClass::SetTeeStartHole(std::string_view value, OptionalRound r) {
  const int e = roundElement(r);
  // Stored as given; the next TeeStartHole call repairs it.
  if (e >= 0) record_.setText(TeamRecord::TeeStartHole, value, 2 * e);
}

std::string TeamClass::Cart1(OptionalRound r) const { return Trim(record_.text(TeamRecord::Cart1, roundElement(r))); }
void TeamClass::SetCart1(std::string_view value, OptionalRound r) {
  record_.setText(TeamRecord::Cart1, value, roundElement(r));
}
std::string TeamClass::Cart2(OptionalRound r) const { return Trim(record_.text(TeamRecord::Cart2, roundElement(r))); }
void TeamClass::SetCart2(std::string_view value, OptionalRound r) {
  record_.setText(TeamRecord::Cart2, value, roundElement(r));
}

std::string TeamClass::CourseNamePlayed(OptionalRound r) {
  context_.course().GetRecord(CourseNumberPlayed(r));
  return context_.course().Name();
}
int TeamClass::CourseNumberPlayed(OptionalRound r) const {
  return record_.integer(TeamRecord::CourseNumberPlayed, roundElement(r));
}
void TeamClass::SetCourseNumberPlayed(int value, OptionalRound r) {
  record_.setInteger(TeamRecord::CourseNumberPlayed, platform::CInt(value), roundElement(r));
}

// --- Helpers

int TeamClass::roundElement(OptionalRound r) const {
  const int round = r ? *r : activeRound(context_);
  // The qualifier is needed because this member hides the free function of the same name.
  return model::roundElement(round);
}

void TeamClass::markForRecalculation() { recalculate_.fill(true); }

}  // namespace kr::model
