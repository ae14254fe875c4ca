/*
 * Posts one tournament round into a handicap roster, player by player, and reports the counts.
 * KRtoAVTransfer::run checks the choices, opens both sides, compares their hole counts and then
 * walks the player file; for each existing player Run::check decides whether the score may go, and
 * Run::post writes it. Run holds the state of one transfer: references to the open files, the
 * course, the date and the lines for the report. The record buffers are shared and hold one
 * player, golfer or entry at a time, so a player is finished before the next record is read.
 */
#include "transfer/KRtoAVTransfer.h"

#include <vector>

#include "model/CourseClass.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "model/records/TournamentRecord.h"
#include "services/handicap/HandicapRecords.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "transfer/JoinedNines.h"
#include "transfer/KRtoAVLists.h"
#include "transfer/MainDataFiles.h"
#include "transfer/TransferRosterRecords.h"

namespace kr::transfer {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;
using platform::RecordBuffer;
using platform::showMessage;
using platform::Val;
using ScoreEntry = services::AVScoreEntry;
using HandicapGolfer = services::AVGolferRecord;
using RosterHeader = services::AVRosterHeaderRecord;

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr int kHoles = 18;
// Asks the player's score and points methods for the round's total instead of a hole.
constexpr int kTotal = 21;
// The hole flag of a handicap course for which the scores of holes 1 to 9 are moved to holes 10 to
// 18.
constexpr int kBackNineCourse = -9;

bool fitsByte(int value) { return value >= 0 && value <= 255; }

// The values of round r of the tournament player in memory that a score entry takes.
struct RoundValues {
  // Counted from 0, while the player's methods count holes from 1: hole 1 is holes[0].
  std::array<int, kHoles> holes{};
  int gross = 0;
  int adjusted = 0;
  int points = 0;
  float rating = 0;
  int slope = 0;
  int handicap = 0;  // signed: a plus handicap is negative
  int putts = 0;
  int fairways = 0;

  RoundValues(model::PlayerClass& player, int r) {
    for (int h = 1; h <= kHoles; ++h) holes[static_cast<std::size_t>(h - 1)] = player.TourScoreGrossValue(h, r);
    gross = player.TourScoreGrossValue(kTotal, r);
    // The adjusted score, points, rating, slope and handicap pass through Val, so a blank field
    // counts as 0.
    adjusted = platform::CInt(Val(player.TourScoreAdjusted(r)));
    points = platform::CInt(Val(player.TourPointsGross(kTotal, r)));
    rating = static_cast<float>(Val(player.TourCourseTeePlayedRating(r)));
    slope = platform::CInt(Val(player.TourCourseTeePlayedSlope(r)));
    handicap = platform::CInt(Val(player.TourGrossHandicapValue(0, r)));
    putts = player.TourPutts(r);
    fairways = player.TourFairways(r);
  }
};

}  // namespace

// The working state of one run. It keeps references to the player and tournament, so it must be
// built after the data objects are made anew and not used once they are reset again.
struct KRtoAVTransfer::Run {
  Run(TransferProgram& program, const ScoreTransferChoices& choices, ScoreTransferOutcome& outcome)
      : roster(program.rosterFiles),
        player(program.objects.data().player()),
        tournament(program.objects.data().tournament()),
        choices(choices),
        outcome(outcome),
        r(choices.round) {}

  void line(const std::string& text) { lines += text + std::string(kCrLf); }

  // Checks the player of tournament record i and posts his score when it may be.
  void check(long i) {
    const std::string name = player.NameLF();
    const std::int32_t id = player.idNumber();
    // An ID number of 0 would find a handicap record without a golfer.
    const long golfer = id > 0 ? roster.FindGolferRecord(id) : 0;
    // The golfer was looked up first, so the question is put only when there is a record to post
    // to. A marked round without a golfer counts as already transferred, not as not found.
    if (player.TourScoreTransferredtoAV(r)) {
      const bool again = golfer > 0 && platform::prompter().message(
                                           {.text = "The score for '" + name + "' (round #" + std::to_string(r) +
                                                    ") has already been transferred.  Do you want to "
                                                    "transfer it again?",
                                            .title = "Transfer again?",
                                            .buttons = MessageButtons::YesNo,
                                            .icon = MessageIcon::Question,
                                            .defaultButton = MessageResult::No}) == MessageResult::Yes;
      if (!again) {
        ++outcome.alreadyTransferred;
        return;
      }
    }
    if (!complete()) {
      line(name + " (Round " + std::to_string(r) + " not complete)");
      ++outcome.notTransferred;
      return;
    }
    if (golfer == 0) {
      line(name + " (No ID# match found)");
      ++outcome.notTransferred;
      // Such a player is in both counts: notFound is a part of notTransferred, kept apart for the
      // closing notice.
      ++outcome.notFound;
      return;
    }
    post(i, golfer, name);
  }

  bool complete() {
    // When ScoreEntryTotal is not 0 the holes are not looked at: the adjusted score must be above
    // 20, and a points transfer is refused. Otherwise each hole of the round needs a score above
    // 0, holes 1 to 9 for a nine-hole round.
    if (tournament.ScoreEntryTotal() != 0) return !choices.points && Val(player.TourScoreAdjusted(r)) > 20;
    for (int h = 1; h <= tournament.RoundType(); ++h)
      if (player.TourScoreGrossValue(h, r) <= 0) return false;
    return true;
  }

  // True when every value that goes into a byte of the entry or the held nine fits it.
  bool fits(const RoundValues& v, int held) const {
    for (int score : v.holes)
      if (!fitsByte(score)) return false;
    // The sum with the held nine is tested because it is what gets stored: 45 held and 215 posted
    // make 260, which a byte would keep as 4. Gross, adjusted score and points are tested
    // whichever of them is posted.
    const int posted = choices.points ? v.points : v.adjusted;
    return fitsByte(v.gross) && fitsByte(v.adjusted) && fitsByte(v.points) && fitsByte(held + posted) &&
           fitsByte(v.slope) && fitsByte(v.putts) && fitsByte(v.fairways);
  }

  void post(long i, long n, const std::string& name) {
    const RoundValues v(player, r);
    // Applies to a points transfer too; such a player adds neither a count nor a line to the
    // report.
    if (v.adjusted <= 0) return;
    RecordBuffer& golfer = roster.golfer();
    // The adjusted score or points of a nine waiting in the golfer record; 0 stands for none
    // waiting, and is used for rosters that do not join nines.
    const int held = nineToEighteen ? golfer.byte(HandicapGolfer::NineAdjusted) : 0;
    // Tested before anything is changed, so a refused player leaves golfer, history and mark as
    // they were.
    if (!fits(v, held)) {
      line(name + " (value out of range)");
      ++outcome.notTransferred;
      return;
    }
    ++outcome.transferred;
    // The entry buffer is shared by all players; blanking it keeps the last player's values out of
    // fields not set below.
    roster.BlankScoreRecord();
    RecordBuffer& entry = roster.scoreEntry();
    const int posted = choices.points ? v.points : v.adjusted;
    // A first nine makes no score entry. It waits in the golfer record, is saved with it, and so
    // can be completed by a later run; it already counts as transferred.
    if (nineToEighteen && held == 0) {
      golfer.setByte(HandicapGolfer::NineAdjusted, static_cast<std::uint8_t>(posted));
      golfer.setInteger(HandicapGolfer::NineCourse, 0);
      golfer.setByte(HandicapGolfer::NineTee, 1);
      golfer.setSingle(HandicapGolfer::NineRating, v.rating);
      golfer.setByte(HandicapGolfer::NineSlope, static_cast<std::uint8_t>(v.slope));
      roster.SaveGolfer(n);
    } else {
      // The second nine completes the score. A held 45 with rating 35.1 and slope 118, joined by
      // 43 with 34.9 and 121, gives an adjusted score of 88, rating 70.0 and slope 120. Hole
      // scores and gross stay blank, and the date is that of the second nine, as none is held for
      // the first.
      if (nineToEighteen) {
        entry.setInteger(ScoreEntry::Course, 0);
        entry.setByte(ScoreEntry::Tee, 1);
        entry.setSingle(ScoreEntry::Rating,
                        choices.points ? 0.0F : golfer.single(HandicapGolfer::NineRating) + v.rating);
        entry.setByte(ScoreEntry::Slope,
                      static_cast<std::uint8_t>(joinedNineSlope(golfer.byte(HandicapGolfer::NineSlope), v.slope)));
        entry.setDate(ScoreEntry::Played, date);
        entry.setByte(ScoreEntry::Adjusted, static_cast<std::uint8_t>(held + posted));
        entry.setByte(ScoreEntry::Flags, 4);
        // The first nine's handicap is not held, so the second one's is doubled: 5 gives 10.
        entry.setInteger(ScoreEntry::Handicap, static_cast<std::int16_t>(2 * v.handicap));
        // Frees the place for the next pair. The old value is still in held, and the SaveGolfer
        // below writes the change.
        golfer.setByte(HandicapGolfer::NineAdjusted, 0);
      } else {
        fillEntry(entry, v);
      }
      // The golfer's own history must be loaded before the entry is added, or the entry would join
      // the history read for someone else.
      roster.GetScoreHistory(n);
      roster.AddScoreToHistory();
      roster.SaveGolfer(n);
      roster.SaveScoreHistory(n);
    }
    // Marked after the handicap files are saved, so an interruption leaves the round open to
    // posting again rather than marked but absent. The mark also covers a held nine, which keeps a
    // repeated run from pairing that nine with itself unless the user agrees.
    player.SetTourScoreTransferredtoAV(r, true);
    player.SaveRecord(i, true);
  }

  void fillEntry(RecordBuffer& entry, const RoundValues& v) {
    // Any other value than "F" takes the men's tees.
    const bool ladies = player.Sex() == "F";
    const int group = player.TourGroupTee(r);
    const auto& tees = ladies ? choices.ladiesTees : choices.menTees;
    // Groups are counted from 1, the array from 0. A group outside 1 to 5, or one whose list is
    // hidden, gives no tee and stores tee 0. The reference keeps the chosen value alive to the end
    // of the method.
    const std::optional<std::string>& tee =
        group >= 1 && group <= kTeeGroups ? tees[static_cast<std::size_t>(group - 1)] : std::nullopt;
    entry.setInteger(ScoreEntry::Course, static_cast<std::int16_t>(courseRecord));
    entry.setByte(ScoreEntry::Tee, static_cast<std::uint8_t>(tee ? teeOfEntry(*tee) : 0));
    entry.setDate(ScoreEntry::Played, date);
    entry.setSingle(ScoreEntry::Rating, v.rating);
    entry.setByte(ScoreEntry::Slope, static_cast<std::uint8_t>(v.slope));
    for (int h = 1; h <= kHoles; ++h)
      entry.setByte(ScoreEntry::HoleScores, static_cast<std::uint8_t>(v.holes[static_cast<std::size_t>(h - 1)]), h - 1);
    entry.setByte(ScoreEntry::Gross, static_cast<std::uint8_t>(v.gross));
    entry.setByte(ScoreEntry::Adjusted, static_cast<std::uint8_t>(v.adjusted));
    // Hole 1 goes to hole 10, up to hole 9 to hole 18, and the first nine is cleared. Source and
    // target do not overlap, so the order of the loop does not matter; the totals stay unchanged.
    if (courseHoles == kBackNineCourse) {
      for (int h = 10; h <= kHoles; ++h) {
        entry.setByte(ScoreEntry::HoleScores, entry.byte(ScoreEntry::HoleScores, h - 10), h - 1);
        entry.setByte(ScoreEntry::HoleScores, 0, h - 10);
      }
    }
    // Comes after the normal filling because it replaces parts of it: points take the place of the
    // adjusted score, and course, tee and rating are cleared. Slope, gross and hole scores remain.
    if (choices.points) {
      entry.setByte(ScoreEntry::Adjusted, static_cast<std::uint8_t>(v.points));
      entry.setInteger(ScoreEntry::Course, 0);
      entry.setByte(ScoreEntry::Tee, 0);
      entry.setSingle(ScoreEntry::Rating, 0);
    }
    if (choices.tournamentScores) entry.setByte(ScoreEntry::Flags, 2);
    entry.setByte(TransferScoreEntry::Putts, static_cast<std::uint8_t>(v.putts));
    entry.setByte(TransferScoreEntry::Fairways, static_cast<std::uint8_t>(v.fairways));
    // Stored as a signed integer, not a byte, because a plus handicap is negative.
    entry.setInteger(ScoreEntry::Handicap, static_cast<std::int16_t>(v.handicap));
  }

  AV5DataFileFormat& roster;
  model::PlayerClass& player;
  model::TournamentClass& tournament;
  const ScoreTransferChoices& choices;
  ScoreTransferOutcome& outcome;
  int r;
  bool nineToEighteen = false;
  // The course's hole flag rather than a plain count, since it can be kBackNineCourse.
  int courseHoles = 18;
  long courseRecord = 0;
  double date = 0;
  // One line for each player refused with a reason, added below the counts in the final message.
  std::string lines;
};

KRtoAVTransfer::KRtoAVTransfer(TransferProgram& program, Working working, std::function<void()> beep, Messages messages)
    : program_(program), working_(std::move(working)), beep_(std::move(beep)), messages_(std::move(messages)) {
  program_.values.dataObjectsFolder = program_.values.mainDataFolder;
}

void KRtoAVTransfer::working(const std::string& text) const {
  // Calling an empty std::function throws, so this callback, like the beep and the messages, is
  // tested before use.
  if (working_) working_(text);
}

void KRtoAVTransfer::beep() const {
  if (beep_) beep_();
}

ScoreTransferOutcome KRtoAVTransfer::run(const ScoreTransferChoices& choices) {
  ScoreTransferOutcome outcome;
  // "!" is the character right after the blank, so this catches an empty text as well as one that
  // starts with a blank.
  if (choices.handicapRoster < std::string("!") || choices.tournamentEntry < std::string("!")) {
    showMessage("You must select both source and destination rosters before you can transfer golfers.", "Info",
                MessageButtons::Ok, MessageIcon::Information);
    return outcome;
  }
  if (choices.coursePosition < 0) {
    showMessage("You must select a course to transfer to.", "Info", MessageButtons::Ok, MessageIcon::Information);
    return outcome;
  }
  const long courseRecord = courseOfEntry(choices.courseEntry);
  model::CourseClass& handicapCourses = program_.objects.course1();
  handicapCourses.SetCourseFolder(program_.values.handicapDataFolder);
  handicapCourses.SetActiveProgram("AV");
  handicapCourses.OpenCourseFile();
  handicapCourses.GetRecord(courseRecord);
  // Copied into a local now, because the data objects are made anew just below.
  const int courseHoles = handicapCourses.HoleNumFlag();

  program_.ResetDataObjects();
  AV5DataFileFormat& roster = program_.rosterFiles;
  if (!roster.OpenRosterFiles(choices.handicapRoster)) {
    showMessage("Cannot open Handicap Roster.", "Notice", MessageButtons::Ok, MessageIcon::Information);
    return outcome;
  }
  if (const auto problem = roster.rosterOpenProblem()) {
    showMessage(rosterOpenNotice(*problem), "Notice", MessageButtons::Ok, MessageIcon::Critical);
    program_.ResetDataObjects();
    return outcome;
  }

  Run run(program_, choices, outcome);
  run.courseHoles = courseHoles;
  run.courseRecord = courseRecord;
  const long tournamentNumber = tournamentOfEntry(choices.tournamentEntry);
  model::TournamentClass& tournament = run.tournament;
  openTournamentFiles(program_.objects.data(), tournamentNumber);
  model::PlayerClass& player = run.player;
  player.OpenRosterFile();
  model::CourseClass& mainCourses = program_.objects.course2();
  mainCourses.SetCourseFolder(program_.values.mainDataFolder);
  mainCourses.SetActiveProgram("KR");
  mainCourses.OpenCourseFile();
  // Asked once after the main program's files have been opened and before the first record is
  // saved, so a refusal here leaves both sides without a changed record.
  if (const std::string notice = mainFilesNotice(program_.objects.data()); !notice.empty()) {
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Critical);
    program_.ResetDataObjects();
    return outcome;
  }
  tournament.GetRecord();
  // The header is read before one byte of it is changed, as SaveHeader writes it back. This
  // happens ahead of the hole check, so a roster refused there carries the changed mark too.
  roster.GetHeader();
  roster.header().setByte(RosterHeader::Changed, 1);
  roster.SaveHeader();
  outcome.playedCourse = tournament.CourseNamePlayed(run.r);
  // The round's stored date, not its short text with a two-digit year.
  run.date = tournament.record().date(model::records::TournamentRecord::DateofRound, run.r - 1);

  const int rosterHoles = roster.header().byte(RosterHeader::Holes);
  // Equal hole counts pass without a question. A nine-hole round for another roster needs the
  // user's consent and switches on the joining of nines; an 18-hole round for a nine-hole roster
  // is refused.
  if (tournament.RoundType() != rosterHoles) {
    if (tournament.RoundType() != 9) {
      beep();
      showMessage("You have selected an " + std::to_string(rosterHoles) + " hole Handicap Roster for a " +
                      std::to_string(tournament.RoundType()) + " hole tournament.",
                  "Can not contine", MessageButtons::Ok, MessageIcon::Critical);
      return outcome;
    }
    if (showMessage("Transfers 9 hole scores to an 18 hole roster?", "Continue", MessageButtons::YesNo,
                    MessageIcon::Question) != MessageResult::Yes)
      return outcome;
    run.nineToEighteen = true;
  }
  outcome.ran = true;

  // Player records count from 1, so the last number is included.
  const long players = player.TourFileLength();
  for (long i = 1; i <= players; ++i) {
    player.GetRecord(i, true);
    if (!player.TourPlayerExists()) continue;
    run.check(i);
    working(" " + std::to_string(i) + " " + player.NameLF());
  }

  std::string counts;
  if (outcome.notTransferred > 0)
    counts += std::to_string(outcome.notTransferred) + " Scores TO transfer." + std::string(kCrLf);
  if (outcome.alreadyTransferred > 0)
    counts += std::to_string(outcome.alreadyTransferred) + " Scores already transferred." + std::string(kCrLf);
  counts += std::to_string(outcome.transferred) + " Scores transferred." + std::string(kCrLf);
  // The counts come first, then the refused players; the transferred count is shown even when it
  // is 0.
  outcome.message = counts + run.lines;
  if (messages_) messages_(outcome.message);
  working("");
  if (outcome.notFound > 0) {
    beep();
    showMessage(std::to_string(outcome.notFound) + " golfers were NOT found.", "Notice", MessageButtons::Ok,
                MessageIcon::Information);
  }
  showMessage(std::to_string(outcome.transferred) + " Scores transferred.", "Notice", MessageButtons::Ok,
              MessageIcon::Information);
  return outcome;
}

}  // namespace kr::transfer
