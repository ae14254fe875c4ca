/*
 * Moves golfers from a handicap roster into the main program's golfer file and can then carry
 * indexes and handicaps on into the active tournament. items() supplies the captions for the
 * choices that run() takes. run() checks both rosters and opens the files before it writes
 * anything, maps the existing golfers by ID number, then loads or blanks a player record, fills it
 * through copyGolfer(), joins it to the roster and saves it. offerTournamentUpdate() starts again
 * with new data objects, so references taken from the old ones must not be used past that call.
 */
#include "transfer/AVtoKRTransfer.h"

#include <optional>
#include <unordered_map>

#include "model/CourseClass.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "services/handicap/HandicapRecords.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "shared/TipBox.h"
#include "transfer/MainDataFiles.h"

namespace kr::transfer {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::RecordBuffer;
using platform::showMessage;
using platform::Trim;
using HandicapGolfer = services::AVGolferRecord;
using RosterHeader = services::AVRosterHeaderRecord;

namespace {

// Records below this one are left out of the ID match, so a golfer whose ID number stands only
// there is added as a new one.
constexpr long kFirstMatchedGolfer = 10;
constexpr int kRounds = 7;
constexpr int kCustomCalculation = 100;
constexpr std::string_view kCrLf = "\r\n";

// Rows 2 to 16 of the item grid: the first row of each kind (two dates, five texts, five numbers).
enum ItemRowNumber { kFlight = 2, kGroup, kGroupText, kDate1, kText1 = kDate1 + 2, kNumber1 = kText1 + 5 };

// i runs from 1 to 5, like the item numbers of the player's setters, and is not range-checked
// here.
const platform::FieldDef& miscTextField(int i) {
  static const platform::FieldDef fields[] = {HandicapGolfer::MiscText1, HandicapGolfer::MiscText2,
                                              HandicapGolfer::MiscText3, HandicapGolfer::MiscText4,
                                              HandicapGolfer::MiscText5};
  return fields[i - 1];
}

// Tests the sort order and not the length: an empty string counts as empty, and so does other text
// that sorts before "!".
bool empty(const std::string& text) { return platform::StrCompText(text, "!") < 0; }

// The golfers from record 10 by ID number: the lowest record of each.
std::unordered_map<std::int32_t, long> golfersById(model::PlayerClass& player) {
  std::unordered_map<std::int32_t, long> ids;
  const long count = player.RosterFileLength();
  for (long r = kFirstMatchedGolfer; r <= count; ++r) {
    player.GetRecord(r, false);
    if (player.PlayerExists()) ids.try_emplace(player.idNumber(), r);
  }
  return ids;
}

// Changes only the record held in `player`: the caller loads or blanks it first and saves it
// afterwards. Items that are not ticked keep what that record held.
void copyGolfer(const RecordBuffer& golfer, const RecordBuffer& header, const AVtoKRChoices& choices,
                model::PlayerClass& player) {
  player.SetIDNum(golfer.longValue(HandicapGolfer::IDNumber));
  player.SetNameFirst(golfer.text(HandicapGolfer::FirstName));
  player.SetNameLast(golfer.text(HandicapGolfer::LastName));
  player.SetEmail(golfer.text(HandicapGolfer::Email));
  player.SetPhoneHome(golfer.text(HandicapGolfer::HomePhone));
  player.SetPhoneWork(golfer.text(HandicapGolfer::WorkPhone));
  player.SetSex(golfer.byte(HandicapGolfer::Sex) == 1 ? "F" : "M");
  player.SetIndex(golfer.single(HandicapGolfer::Index));
  player.SetHandicap(golfer.single(HandicapGolfer::Handicap));
  // From this calculation mode on, the index just set is replaced by the golfer's handicap, so
  // index and handicap start from the same number.
  if (header.byte(RosterHeader::CalculationMode) >= kCustomCalculation)
    player.SetIndex(golfer.single(HandicapGolfer::Handicap));
  // The handicap text decides whether the numbers count: when it is blank or sorts no higher than
  // "*", both become 0. This comes before the conversion, which then only scales zeros.
  const std::string handicapText = Trim(golfer.text(HandicapGolfer::HandicapText));
  if (handicapText.empty() || platform::StrCompText(handicapText, "*") <= 0) {
    player.SetIndex(0);
    player.SetHandicap(0);
  }
  // Halving wins if both options are set. With neither, the factor is 1 and the stored values are
  // not read back through their shown text, so they are not rounded. A shown index of 12.4 becomes
  // 6.2 when halved and 24.8 when doubled.
  const double factor = choices.convert18to9 ? 0.5 : choices.convert9to18 ? 2.0 : 1.0;
  if (factor != 1.0) {
    // The values as shown, with their sign: the index to one decimal, the handicap to two.
    const double index = platform::Val(player.IndexValue());
    const double handicap = platform::Val(player.HandicapValue(1));
    player.SetIndex(index * factor);
    player.SetHandicap(handicap * factor);
  }
  for (int i = 1; i <= 3; ++i) {
    player.SetAddressHomeLine(i, golfer.text(HandicapGolfer::HomeAddress, i - 1));
    player.SetAddressWorkLine(i, golfer.text(HandicapGolfer::WorkAddress, i - 1));
  }
  player.SetPhoneFax(golfer.text(HandicapGolfer::FaxPhone));

  // The grid's row 1 has no tick, so row 2 is element 0: the flight (row 2) reads element 0, the
  // first date (row 5) element 3 and the fifth number (row 16) element 14.
  const auto ticked = [&](int row) { return choices.copyItem[static_cast<std::size_t>(row - 2)]; };
  if (ticked(kFlight)) player.SetFlight(golfer.text(HandicapGolfer::Flight));
  if (ticked(kGroup)) player.SetGroupTee(golfer.byte(HandicapGolfer::Group));
  if (ticked(kGroupText)) player.SetGroupText(golfer.text(HandicapGolfer::GroupText));
  for (int i = 1; i <= 2; ++i)
    if (ticked(kDate1 + i - 1)) player.SetMiscDate(i, golfer.date(HandicapGolfer::MiscDate, i - 1));
  for (int i = 1; i <= 5; ++i) {
    if (ticked(kText1 + i - 1)) player.SetMiscText(i, golfer.text(miscTextField(i)));
    if (ticked(kNumber1 + i - 1))
      player.SetMiscCurrency(i, golfer.currency(HandicapGolfer::MiscNumber, i - 1).toDouble());
  }
}

// The destination roster joins the golfer's rosters in slot 3, unless he is in it already
// (slot 3 would then lose the roster it holds); "all rosters" (0) leaves his rosters alone.
void joinRoster(model::PlayerClass& player, int roster) {
  if (roster <= 0) return;
  for (int i = 1; i <= 3; ++i)
    if (player.Rosters(i) == roster) return;
  // With roster 12 as destination, a golfer in rosters 4, 7 and 9 ends up in 4, 7 and 12; with
  // roster 7 he keeps all three.
  player.SetRosters(3, roster);
}

}  // namespace

bool confirmsTournamentUpdate(const std::string& answer) {
  // Only the start of the answer counts: "yes please" confirms, while " yes" with a leading blank
  // does not.
  return platform::EqualsText(platform::Left(answer, 3), "Yes");
}

AVtoKRTransfer::AVtoKRTransfer(TransferProgram& program, Working working, std::function<void()> finished)
    : program_(program), working_(std::move(working)), finished_(std::move(finished)) {
  program_.values.dataObjectsFolder = program_.values.mainDataFolder;
}

void AVtoKRTransfer::working(const std::string& text) const {
  if (working_) working_(text);
}

AVtoKRItems AVtoKRTransfer::items(const std::string& handicapRoster) {
  program_.ResetDataObjects();
  AV5DataFileFormat& files = program_.rosterFiles;
  RecordBuffer& header = files.header();
  // Blanked before the open, so that a roster that does not open yields empty captions and not
  // those of a roster read earlier. The holes then differ from 18 as well.
  header.blank();
  if (files.OpenRosterFiles(handicapRoster)) files.GetHeader();
  AVtoKRItems items;
  items.eighteenHoles = header.byte(RosterHeader::Holes) == 18;

  model::ProgramClass& master = program_.objects.data().program();
  master.OpenMasterFile();
  master.OpenRosterListFile();
  master.GetMasterRecord();
  // Row numbers start at 1 and elements at 0, so a fixed row subtracts 1. The loops below count i
  // from 1 and subtract 2: kDate1 is 5, so the first date goes to element 4.
  auto& rows = items.rows;
  const std::string always = "ID#, name, addresses, phone#s, email, hcp, index";
  rows[0] = {always, always};
  rows[kFlight - 1] = {"Flight", "Flight"};
  rows[kGroup - 1] = {"Group #", "Tee Group"};
  rows[kGroupText - 1] = {"Group Text", "Group Text"};
  for (int i = 1; i <= 2; ++i)
    rows[static_cast<std::size_t>(kDate1 + i - 2)] = {Trim(header.text(RosterHeader::MiscDateCaptions, i - 1)),
                                                      master.MiscDateFieldName(i)};
  for (int i = 1; i <= 5; ++i) {
    rows[static_cast<std::size_t>(kText1 + i - 2)] = {Trim(header.text(RosterHeader::MiscTextCaptions, i - 1)),
                                                      master.MiscTextFieldName(i)};
    rows[static_cast<std::size_t>(kNumber1 + i - 2)] = {Trim(header.text(RosterHeader::MiscNumberCaptions, i - 1)),
                                                        master.MiscCurrFieldName(i)};
  }
  return items;
}

AVtoKROutcome AVtoKRTransfer::run(const AVtoKRChoices& choices) {
  AVtoKROutcome outcome;
  if (empty(choices.handicapRoster)) {
    showMessage("You must select a Ardvale roster before you can transfer golfers.", "Notice", MessageButtons::Ok,
                MessageIcon::Information);
    return outcome;
  }
  if (empty(choices.tournamentRoster)) {
    showMessage("You must select a Kestrun roster before you can transfer golfers.", "Notice", MessageButtons::Ok,
                MessageIcon::Information);
    return outcome;
  }
  program_.ResetDataObjects();
  AV5DataFileFormat& files = program_.rosterFiles;
  if (!files.OpenRosterFiles(choices.handicapRoster)) {
    showMessage("Cannot open Handicap Roster.", "Notice", MessageButtons::Ok, MessageIcon::Information);
    return outcome;
  }
  // The open can succeed and still leave a problem to report, so both results are checked before
  // the header is read.
  if (const auto problem = files.rosterOpenProblem()) {
    showMessage(rosterOpenNotice(*problem), "Notice", MessageButtons::Ok, MessageIcon::Critical);
    files.CloseRosterFiles();
    return outcome;
  }
  files.GetHeader();
  const RecordBuffer& header = files.header();

  model::PlayerClass& player = program_.objects.data().player();
  player.OpenRosterFile();
  // Checked before the ID map is built and before the first save, so a main file with a problem
  // ends the run with no golfer changed.
  if (const std::string notice = mainFilesNotice(program_.objects.data()); !notice.empty()) {
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Critical);
    program_.ResetDataObjects();
    return outcome;
  }
  // The map is taken once, before the loop; golfers added during this run do not enter it.
  const auto ids = golfersById(player);
  // The number is the last three characters of the label: "012" gives roster 12, and "000" gives
  // 0, which joinRoster() takes as no roster to join.
  const int roster = platform::CInt(platform::Val(platform::Right(choices.tournamentRoster, 3)));

  std::string skipped;
  long hint = 0;
  // The loop relies on this being the buffer that GetGolfer() fills: it is bound once and shows
  // the current golfer after each read.
  const RecordBuffer& golfer = files.golfer();
  const long count = files.GolferFileLength();
  for (long g = 1; g <= count; ++g) {
    files.GetGolfer(g);
    // Records not in use are passed over silently, as are unmarked golfers when only marked ones
    // are wanted; neither appears in the report.
    if (golfer.integer(HandicapGolfer::InUse) < 1 || (choices.markedToPrint && golfer.byte(HandicapGolfer::Print) == 0))
      continue;
    working("Transferring: " + std::to_string(outcome.updated + outcome.added) + " " +
            golfer.text(HandicapGolfer::LastName));
    const std::int32_t id = golfer.longValue(HandicapGolfer::IDNumber);
    if (id <= 0) {
      // Without an ID number the golfer would match no one and be overwritten by the next new one.
      skipped += Trim(golfer.text(HandicapGolfer::LastName)) + ", " + Trim(golfer.text(HandicapGolfer::FirstName)) +
                 " (no ID#, not transferred)" + std::string(kCrLf);
      continue;
    }
    if (const auto found = ids.find(id); found != ids.end()) {
      // The stored record is loaded before the copy, so that unticked items, and the rosters
      // joinRoster() looks at, are the golfer's own.
      player.GetRecord(found->second, false);
      copyGolfer(golfer, header, choices, player);
      joinRoster(player, roster);
      player.SaveRecord(found->second, false);
      ++outcome.updated;
      continue;
    }
    // The slot found last is handed to the next search as its hint. Each new golfer is saved
    // before that search runs.
    const long target = player.FindAvailableRecordInRosterFile(hint);
    hint = target;
    // `player` may still hold the golfer handled before; without the blanking his unticked items
    // and rosters would be saved with the new one.
    player.BlankPlayerRecord();
    copyGolfer(golfer, header, choices, player);
    joinRoster(player, roster);
    ++outcome.added;
    player.SaveRecord(target, false);
  }

  outcome.report = choices.handicapRoster + " TRANSFERED:" + std::string(kCrLf) + std::to_string(outcome.updated) +
                   " golfers updated." + std::string(kCrLf) + std::to_string(outcome.added) + " new golfers added." +
                   std::string(kCrLf) + skipped + std::string(30, '=') + std::string(kCrLf);
  working("");
  if (finished_) finished_();
  shared::TipBox& tip = shared::TipBox::instance();
  tip.SetMessageType(2);
  tip.SetMessageTitle("Golfers Transfered");
  tip.SetMessageText(outcome.report);
  offerTournamentUpdate();
  // Set whatever becomes of the tournament update: declining it or failing to open its files does
  // not undo the golfers already saved.
  outcome.done = true;
  return outcome;
}

void AVtoKRTransfer::offerTournamentUpdate() {
  // Drops the data objects used for the transfer; everything below fetches its references from the
  // new ones.
  program_.ResetDataObjects();
  model::DataContext& data = program_.objects.data();
  model::ProgramClass& master = data.program();
  master.OpenMasterFile();
  master.OpenRosterListFile();
  master.GetMasterRecord();
  const std::int32_t tournamentNumber = master.ActiveTournament();
  if (tournamentNumber <= 0) return;
  model::PlayerClass& player = data.player();
  player.OpenRosterFile();
  openTournamentFiles(data, tournamentNumber);
  // The notice carries its own ending, because at this point the golfers may already be
  // transferred and only the tournament is left as it was.
  if (const std::string notice = mainFilesNotice(data, "the active tournament's handicaps were not updated");
      !notice.empty()) {
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Critical);
    program_.ResetDataObjects();
    return;
  }
  model::TournamentClass& tournament = data.tournament();
  tournament.GetRecord();
  const std::string name = tournament.Name();
  const std::optional<std::string> answer = platform::prompter().input(
      {.prompt = "Type 'YES' if you also want to update handicaps and indexes from the Membership Roster to the "
                 "active tournament '" +
                 name + "'.",
       .title = "Update Handicaps?",
       .defaultText = "No"});
  // A cancelled prompt gives no answer and counts as a refusal, like the default "No".
  if (!answer || !confirmsTournamentUpdate(*answer)) return;

  program_.objects.setCourseFolder(program_.values.mainDataFolder);
  program_.objects.course2().OpenCourseFile();
  const long players = player.TourFileLength();
  for (long i = 1; i <= players; ++i) {
    player.GetRecord(i, true);
    // A tournament entry without a roster pointer has no golfer to take values from, so it keeps
    // its handicaps.
    if (player.TourRosterRecordPointer() <= 0) continue;
    // Both values are read as shown text and turned back into numbers before the rounds are set,
    // so each round gets the same rounded figures.
    const double index = platform::Val(player.IndexValue());
    const double handicap = platform::Val(player.HandicapValue(1));
    // Rounds 1 to 7 are all overwritten, whatever index or handicap a round had before.
    for (int r = 1; r <= kRounds; ++r) {
      player.SetTourIndex(index, r);
      player.SetTourGrossHandicap(handicap, r);
    }
    player.SaveRecord(i, true);
  }
  showMessage("Tournament '" + name + "' handicaps updated.", "Notice", MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace kr::transfer
