/*
 * Copies golfers from one league division into the main golfer file, matching them by name. The
 * run first checks the choices and both sets of files, and a refusal there returns before any
 * golfer is written. It then builds an index of names and notes the ID numbers in use, which must
 * happen before the first golfer is added. Team members and, on request, substitutes then pass one
 * at a time through the same step, which either updates the matched record or fills a free one.
 * That step works on the single player object, so a record has to be loaded or blanked before its
 * fields are set.
 */
#include "transfer/PNtoKRTransfer.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "model/IDNumbersInUse.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "transfer/LeagueFiles.h"
#include "transfer/LeagueRecords.h"
#include "transfer/MainDataFiles.h"

namespace kr::transfer {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::RecordBuffer;
using platform::showMessage;
using platform::Trim;
using platform::UCase;
using LeaguePlayer = LeaguePlayerRecord;
using LeagueHeader = LeagueHeaderRecord;

namespace {

// Golfers in records 1 to 9 stay out of the name index, so a league golfer never matches one of
// them.
constexpr long kFirstMatchedGolfer = 10;
constexpr long kFirstSubstitute = 6;
constexpr std::int32_t kHighestIdNumber = 99999;
constexpr std::string_view kCrLf = "\r\n";

// The golfers from record 10, by the upper-case text of their last name followed by their first
// name: the lowest record of each name.
std::unordered_map<std::string, long> golfersByName(model::PlayerClass& player, long count) {
  std::unordered_map<std::string, long> names;
  for (long r = kFirstMatchedGolfer; r <= count; ++r) {
    // Loads record r into the shared player object, which the getters below then read.
    player.GetRecord(r, false);
    if (!player.PlayerExists()) continue;
    // Done before the name is looked at, so a golfer whose name is a duplicate still has his ID
    // number noted.
    model::IDNumbersInUse(1, player.idNumber());
    // An existing key is left alone and r only climbs, so a second golfer of the same name does
    // not displace the first.
    names.try_emplace(UCase(Trim(player.NameLast() + player.NameFirst())), r);
  }
  return names;
}

}  // namespace

std::string tournamentRosterText(model::ProgramClass& program) {
  const int active = program.ActiveRoster();
  std::string name = "Show ALL Rosters";
  if (active > 0) {
    // ClubName reads the roster record loaded here, so this call has to come first.
    program.GetRosterRecord(active);
    name = program.ClubName();
  }
  // The main program keeps -1 for all rosters; its number here must not read as roster 1.
  return name + platform::Space(25) + platform::Format(std::max(active, 0), "000");
}

PNtoKRTransfer::PNtoKRTransfer(TransferProgram& program, Working working, std::function<void()> beep,
                               Messages appendMessages)
    : program_(program),
      working_(std::move(working)),
      beep_(std::move(beep)),
      appendMessages_(std::move(appendMessages)) {
  // Only the value changes here; data objects already made keep their folder until the reset in
  // run makes them anew.
  program_.values.dataObjectsFolder = program_.values.mainDataFolder;
}

void PNtoKRTransfer::working(const std::string& text) const {
  // Calling an empty std::function throws, and the callbacks are optional, so each is tested
  // before use.
  if (working_) working_(text);
}

void PNtoKRTransfer::beep() const {
  if (beep_) beep_();
}

PNtoKROutcome PNtoKRTransfer::run(const PNtoKRChoices& choices) {
  PNtoKROutcome outcome;
  const std::string key = leagueKeyOf(Trim(choices.leagueRoster));
  if (!isLeagueKey(program_.values.leagueDataFolder, key)) {
    beep();
    showMessage("First select the source league", "Message", MessageButtons::Ok, MessageIcon::Information);
    outcome.focusSource = true;
    return outcome;
  }
  // "!" is the first printable character after the blank, so this refuses an empty text and one
  // that begins with a blank.
  if (choices.tournamentRoster < std::string("!")) {
    showMessage("You must select a Kestrun roster before you can transfer golfers.", "Notice");
    return outcome;
  }
  // Comes before the player object is fetched below, since a reset destroys the objects and would
  // leave that reference dangling.
  program_.ResetDataObjects();
  LeagueFiles league(program_.values.leagueDataFolder);
  league.open(key);
  if (const std::string notice = league.problemsNotice(); !notice.empty()) {
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Warning);
    return outcome;
  }
  const RecordBuffer& header = league.header();
  const int event = header.integer(LeagueHeader::CurrentEvent);
  // The event number becomes an array index further down, so a bad one has to stop the run here.
  if (const std::string notice = eventOutOfRangeNotice(event); !notice.empty()) {
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Information);
    return outcome;
  }

  model::PlayerClass& player = program_.objects.data().player();
  player.OpenRosterFile();
  if (const std::string notice = mainFilesNotice(program_.objects.data()); !notice.empty()) {
    league.close();
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Critical);
    // The roster file has been opened by now; making the objects anew lets go of it.
    program_.ResetDataObjects();
    return outcome;
  }
  const long count = player.RosterFileLength();
  // Starts the record of used numbers, so it must precede the index walk, which adds each golfer's
  // number to it.
  model::IDNumbersInUse(0, static_cast<std::int32_t>(count));
  const auto names = golfersByName(player, count);

  // The last three characters carry the number: a text ending in "007" gives 7, and the "000" of
  // all rosters gives 0.
  const int rosterNumber = platform::CInt(platform::Val(platform::Right(choices.tournamentRoster, 3)));
  int updated = 0;
  int added = 0;
  // Each free record found is handed to the next search as its hint.
  long hint = 0;
  // Saves one golfer for each record with a last name. The index is not extended along the way:
  // two league records that match one golfer both update him, the later one prevailing, while two
  // with the same unmatched name become two golfers.
  const auto transferRecord = [&](const RecordBuffer& record) {
    const std::string last = record.text(LeaguePlayer::NameLast);
    const std::string first = record.text(LeaguePlayer::NameFirst);
    // A blank last name marks an unused slot, which is neither shown nor counted.
    if (Trim(last).empty()) return;
    working("Transfering: " + Trim(first) + " " + last);
    // Shared by both paths. It leaves ID number and rosters alone, so a matched golfer keeps his
    // own.
    const auto setFields = [&] {
      player.SetNameLast(last);
      player.SetNameFirst(first);
      // Code 1 gives "F"; every other value, 0 included, gives "M".
      player.SetSex(record.integer(LeaguePlayer::Sex) == 1 ? "F" : "M");
      for (int i = 1; i <= LeaguePlayer::AddressLine.count; ++i)
        player.SetAddressHomeLine(i, record.text(LeaguePlayer::AddressLine, i - 1));
      player.SetPhoneHome(record.text(LeaguePlayer::PhoneHome));
      player.SetPhoneWork(record.text(LeaguePlayer::PhoneWork));
      // A matched golfer's index is replaced by 0 as well.
      player.SetIndex(0);
      // Events count from 1 and the array from 0, so event 5 reads element 4.
      player.SetHandicap(record.single(LeaguePlayer::EventHandicap, event - 1));
      // Reads back the handicap just set, so it must follow that call: one that reads as 9 becomes
      // 18.
      if (choices.handicapTo18) player.SetHandicap(2 * platform::Val(player.HandicapValue(1)));
    };
    // Builds the key as the index does: "Smith" and "Ann" look up "SMITHANN".
    if (const auto found = names.find(UCase(Trim(last)) + UCase(Trim(first))); found != names.end()) {
      // The whole record is loaded first, so fields not set here are saved back as they were.
      player.GetRecord(found->second, false);
      setFields();
      player.SaveRecord(found->second, false);
      ++updated;
      return;
    }
    const long target = player.FindAvailableRecordInRosterFile(hint);
    hint = target;
    // Clears what the golfer handled before left in the shared object.
    player.BlankPlayerRecord();
    const std::int32_t id = model::IDNumbersInUse(11, kHighestIdNumber);
    player.SetIDNum(id);
    // Noted at once, so that the next new golfer gets a different number.
    model::IDNumbersInUse(1, id);
    player.SetRosters(3, rosterNumber);
    setFields();
    ++added;
    player.SaveRecord(target, false);
  };

  RecordBuffer record(LeaguePlayer::layout());
  // Records past a file's end are blank and pass over, so the walks stop there.
  const long teamMembers = std::min<long>(
      static_cast<long>(header.integer(LeagueHeader::TeamCount)) * header.integer(LeagueHeader::PlayersPerTeam),
      league.playerFileLength());
  // With 12 teams of 4 and a file of 45 records, the walk ends at 45 rather than 48.
  for (long j = 1; j <= teamMembers; ++j) {
    league.readPlayer(j, record);
    transferRecord(record);
  }
  if (choices.transferSubs) {
    // A last substitute below 6 makes the loop run no times.
    const long last = std::min<long>(header.integer(LeagueHeader::LastSubstitute), league.substituteFileLength());
    for (long s = kFirstSubstitute; s <= last; ++s) {
      league.readSubstitute(s, record);
      transferRecord(record);
    }
  }
  league.close();

  outcome.messageAppend = " Transfered" + std::string(kCrLf) + std::to_string(updated) + " golfers updated." +
                          std::string(kCrLf) + std::to_string(added) + " new golfers added." + std::string(kCrLf) +
                          std::string(30, '=') + std::string(kCrLf);
  if (appendMessages_) appendMessages_(outcome.messageAppend);
  working("");
  beep();
  showMessage(std::to_string(updated + added) + " golfers transfered.", "Message", MessageButtons::Ok,
              MessageIcon::Information);
  // Reached only by a full run; the refusals above all leave it false.
  outcome.done = true;
  return outcome;
}

}  // namespace kr::transfer
