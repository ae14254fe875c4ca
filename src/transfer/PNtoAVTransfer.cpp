/*
 * Posts league scores into the histories of a handicap roster. OpenLeagueFiles() lists the events,
 * each entry ending in a three-digit code that run() decodes again. run() checks the choices,
 * opens the roster, groups its golfers by ID number, then walks the league's players and
 * substitutes and hands each match to Run::postRecord(), which builds the scores for post(). The
 * struct Run carries the state of one transfer: date, count, refusals and report. The roster
 * object has one current golfer and one current history, so both are loaded before a score is
 * added and saved right after.
 */
#include "transfer/PNtoAVTransfer.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "model/CourseClass.h"
#include "services/handicap/HandicapRecords.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"
#include "shared/TipBox.h"
#include "transfer/JoinedNines.h"
#include "transfer/LeagueRecords.h"

namespace kr::transfer {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::RecordBuffer;
using platform::showMessage;
using platform::Space;
using platform::Trim;
using services::AVGolferRecord;
using services::AVRosterHeaderRecord;
using services::AVScoreEntry;
using AVGolfer = AVGolferRecord;
using LeagueHeader = LeagueHeaderRecord;
using LeaguePlayer = LeaguePlayerRecord;

namespace {

// Codes below this are event numbers; 500 + k means the extra scores before event k. So 7 is event
// 7, and 507 the scores between events 6 and 7.
constexpr int kExtraCodes = 500;
// Practice scores are simply period 1, the scores before event 1, and need no branch of their own.
constexpr int kPractice = 501;
// Substitute records 1 to 5 are not read by the transfer.
constexpr long kFirstSubstitute = 6;
// A team number above this, or below 1, counts as no team.
constexpr int kTeams = 100;
constexpr std::string_view kCrLf = "\r\n";

// The width is fixed because eventCode() reads exactly the last three characters of an entry.
std::string threeDigits(int code) { return platform::Format(code, "000"); }

std::string dateText(double date) { return platform::FormatDate(date, "mm/dd/yy"); }

// The events of the division: its header's count, of which a league keeps no more than 50.
int eventCountOf(const LeagueFiles& league) {
  // Keeps a damaged or odd count from driving event loops past the 50 elements of the by-event
  // arrays.
  return std::clamp<int>(league.header().integer(LeagueHeader::EventCount), 0, kLeagueEvents);
}

// The day number of an event record.
double eventDate(const LeagueFiles& league, int event) {
  RecordBuffer record(LeagueEventRecord::layout());
  league.readEvent(event, record);
  return record.single(LeagueEventRecord::EventDate);
}

// The notice refusing an event list code that names no event this program can post; empty
// for a code it can.
std::string codeRefusal(int code, int eventCount) {
  // Event numbers are held against the fixed limit of 50, periods against the league's own count.
  // With 10 events, 510 passes and 511 is refused. A list entry without digits decodes to 0 and is
  // refused as an event.
  if (code < kExtraCodes) {
    if (code >= 1 && code <= kLeagueEvents) return {};
    return "Event #" + std::to_string(code) +
           " cannot be transferred: a league keeps events 1 to 50 only.  No scores were transferred.";
  }
  const int period = code - kExtraCodes;
  if (period >= 1 && period <= eventCount) return {};
  return "The league has no non-event scores before event #" + std::to_string(period) +
         ".  No scores were transferred.";
}

// A course library of a product's data folder, opened only when it is there.
void openLibrary(model::CourseClass& course, const fs::path& folder, std::string_view code) {
  // Closed first because the handicap course object belongs to the program and may still have
  // another library open. When the file is missing, the object stays closed.
  course.CloseCourseFile();
  course.SetCourseFolder(folder);
  course.SetActiveProgram(code);
  std::error_code error;
  if (fs::is_regular_file(platform::resolveInFolder(folder, std::string(code) + "crs.dat"), error))
    course.OpenCourseFile();
}

// The library gives the rating as text. Both libraries pass through this same conversion to
// Single, so equal texts give equal values and eventScore() can compare them with ==.
float ratingOf(const model::CourseClass& course, int tee, int sex) {
  return platform::CSng(platform::Val(course.Rating(tee, sex)));
}
int slopeOf(const model::CourseClass& course, int tee, int sex) {
  return platform::CInt(platform::Val(course.Slope(tee, sex)));
}

// Scores and slopes are stored in one byte each; without this test 260 would be stored as 4.
bool fitsByte(int value) { return value >= 0 && value <= 255; }

// Entry k (1 to 300) of a score history.
RecordBuffer historyEntry(const RecordBuffer& history, int k) {
  // Entry 1 starts at byte 0 and entry 3 at 2 * kSize. The bytes are copied, so the returned
  // buffer does not depend on the history staying loaded.
  RecordBuffer entry(AVScoreEntry::layout());
  const auto from = history.bytes().subspan(static_cast<std::size_t>(k - 1) * AVScoreEntry::kSize, AVScoreEntry::kSize);
  std::copy(from.begin(), from.end(), entry.bytes().begin());
  return entry;
}

}  // namespace

// The order is fixed: practice, event 1, then for each further event its non-event entry and the
// event itself. Event e therefore stands at index 2 * e - 1, and currentEventEntry() relies on
// that.
std::vector<std::string> eventListEntries(const LeagueFiles& league) {
  std::vector<std::string> entries{"Practice Scores" + Space(90) + threeDigits(kPractice)};
  const int events = eventCountOf(league);
  for (int k = 1; k <= events; ++k) {
    // Event 1 has no such entry, as the scores before it are the practice scores at the top.
    if (k >= 2) {
      entries.push_back("Non-Event scores after event #" + std::to_string(k - 1) + " but before #" + std::to_string(k) +
                        Space(50) + threeDigits(kExtraCodes + k));
    }
    entries.push_back("Event #" + std::to_string(k) + " scores " + dateText(eventDate(league, k)) + Space(50) +
                      threeDigits(k));
  }
  return entries;
}

// Gives the index to preselect, or -1 for an empty list. With 10 events there are 20 entries:
// event 4 gives index 7, while event 11 fails the test 22 <= 20 and falls back to 0, the practice
// scores.
int currentEventEntry(int entries, int currentEvent) {
  if (entries <= 0) return -1;
  return currentEvent >= 1 && 2L * currentEvent <= entries ? 2 * currentEvent - 1 : 0;
}

// "... 007" gives 7 and "... 507" gives 507, whatever text stands before the digits.
int eventCode(std::string_view entry) { return platform::CInt(platform::Val(platform::Right(entry, 3))); }

// One transfer: the roster, the courses and what has been posted so far.
struct PNtoAVTransfer::Run {
  // One score as it goes into a history.
  struct Score {
    // Stays 0 when no course of the handicap library matches; rating and slope are then the only
    // course data in the entry.
    int course = 0;
    int tee = 1;
    int adjusted = 0;
    float rating = 0;
    int slope = 0;
    double date = 0;
  };
  // Next also covers a score that was skipped. Cancel is passed up through post() and postRecord()
  // and ends both loops in run().
  enum class Step { Next, Cancel };

  // The handicap courses use the program's shared object, the league courses one of their own,
  // because eventScore() needs both libraries open at once.
  Run(TransferProgram& program, const LeagueFiles& league)
      : roster(program.rosterFiles),
        league(league),
        handicapCourses(program.objects.course1()),
        leagueCourses(std::make_unique<model::CourseClass>(program.objects.data())) {}

  // Reads the loaded header, so it is meaningful only after GetHeader().
  bool nineRoster() const { return roster.header().byte(AVRosterHeaderRecord::Holes) == 9; }
  int holeCount() const { return league.header().integer(LeagueHeader::HoleCount); }

  // The handicap course and tee played by a league record in event e; nothing for a record
  // without a team in that event.
  std::optional<Score> eventScore(const RecordBuffer& player, int event) {
    // Events count from 1 and array elements from 0, hence event - 1 here and below.
    const int team = player.integer(LeaguePlayer::EventTeam, event - 1);
    if (team < 1 || team > kTeams) return std::nullopt;
    RecordBuffer teamRecord(LeagueTeamRecord::layout());
    league.readTeam(team, teamRecord);
    leagueCourses->GetRecord(teamRecord.integer(LeagueTeamRecord::EventCourse, event - 1));
    int mensTee = teamRecord.byte(LeagueTeamRecord::EventTees, LeagueTeamRecord::teeSlot(1, event));
    int ladiesTee = teamRecord.byte(LeagueTeamRecord::EventTees, LeagueTeamRecord::teeSlot(2, event));
    // A tee outside 1 to 5 is replaced by tee 2 for men and tee 3 for women, so a valid tee is
    // always looked up.
    if (mensTee < 1 || mensTee > 5) mensTee = 2;
    if (ladiesTee < 1 || ladiesTee > 5) ladiesTee = 3;
    const int sex = player.integer(LeaguePlayer::Sex) == 0 ? 0 : 1;
    const int tee = sex == 0 ? mensTee : ladiesTee;
    Score score;
    // Rating and slope come from the league's library, so the score keeps them even when the
    // handicap library has no such course.
    score.rating = ratingOf(*leagueCourses, tee, sex);
    score.slope = slopeOf(*leagueCourses, tee, sex);
    score.adjusted = player.integer(LeaguePlayer::EventScore, event - 1);
    score.date = date;
    // Default tee for a score without a matching course; the search below overwrites it.
    score.tee = nineRoster() ? 2 : 1;
    const std::string courseName = platform::UCase(Trim(leagueCourses->Name()));
    const std::string teeName = Trim(leagueCourses->TeeName(tee));
    // Searches the whole library without stopping at a hit, so the last match decides. It also
    // moves the current record of the shared course object.
    for (long i = 1; i <= handicapCourses.CourseFileLength(); ++i) {
      handicapCourses.GetRecord(i);
      if (platform::UCase(Trim(handicapCourses.Name())) != courseName) continue;
      for (int j = 1; j <= 5; ++j) {
        // Name, tee name, rating and slope must all agree. A tee rated differently in the two
        // libraries does not match, and the score goes in with course 0.
        if (handicapCourses.ActiveTees(j) && platform::EqualsText(Trim(handicapCourses.TeeName(j)), teeName) &&
            ratingOf(handicapCourses, j, sex) == score.rating && slopeOf(handicapCourses, j, sex) == score.slope) {
          score.course = static_cast<int>(i);
          score.tee = j;
        }
      }
    }
    return score;
  }

  // True when one of the golfer's scores has the same date, course, tee, score, rating and slope.
  bool alreadyPosted(const Score& score) {
    // Limited to the number of entries a history holds, as the golfer's count could be larger and
    // would read past its end.
    const int count =
        std::min<int>(roster.golfer().integer(AVGolfer::ScoreCount), services::AVScoreListRecord::kEntries);
    for (int k = 1; k <= count; ++k) {
      const RecordBuffer entry = historyEntry(roster.scoreHistory(), k);
      // The full set of values is compared, so two equal scores on one day still differ if tee,
      // rating or slope do.
      if (entry.date(AVScoreEntry::Played) == score.date && entry.integer(AVScoreEntry::Course) == score.course &&
          entry.byte(AVScoreEntry::Tee) == score.tee && entry.byte(AVScoreEntry::Adjusted) == score.adjusted &&
          entry.single(AVScoreEntry::Rating) == score.rating && entry.byte(AVScoreEntry::Slope) == score.slope)
        return true;
    }
    return false;
  }

  // Asks whether a score posted already goes in again; three refusals in a row bring the
  // question whether to cancel the transfer. Nothing when the score is to be posted.
  std::optional<Step> refuseRepeat(const Score& score) {
    // The box is a shared single instance, so type, title and text are all set before its result
    // is asked for.
    shared::TipBox& box = shared::TipBox::instance();
    box.SetMessageType(11);
    box.SetMessageTitle("Re-transfer score?");
    box.SetMessageText("A score (" + std::to_string(score.adjusted) + ") with the same date (" + dateText(score.date) +
                       ") has already been transfered to the Ardvale. Do you want to transfer this score again?");
    // Any other result counts as a refusal. A YES starts the count again.
    if (box.ResultReturned() == "YES") {
      refusals = 0;
      return std::nullopt;
    }
    // The first and second refusal only skip the score; the third brings the question below.
    // Scores posted without a question leave the count unchanged.
    if (++refusals < 3) return Step::Next;
    if (showMessage("Would you like to cancel this transfer?", "Cancel Transfer?", MessageButtons::YesNo,
                    MessageIcon::Question) == platform::MessageResult::Yes)
      return Step::Cancel;
    // Going on allows three more refusals before the question returns.
    refusals = 0;
    return Step::Next;
  }

  // Adds one entry to the history now loaded but saves nothing; the caller must save the history
  // and the golfer. Flags are 4 for two joined nines and 0 otherwise.
  void putEntry(const Score& score, int flags) {
    // Blanked first, so fields not set below do not carry over from the entry before.
    roster.BlankScoreRecord();
    RecordBuffer& entry = roster.scoreEntry();
    entry.setInteger(AVScoreEntry::Course, static_cast<std::int16_t>(score.course));
    entry.setByte(AVScoreEntry::Tee, static_cast<std::uint8_t>(score.tee));
    entry.setByte(AVScoreEntry::Adjusted, static_cast<std::uint8_t>(score.adjusted));
    entry.setSingle(AVScoreEntry::Rating, score.rating);
    entry.setByte(AVScoreEntry::Slope, static_cast<std::uint8_t>(score.slope));
    entry.setDate(AVScoreEntry::Played, score.date);
    entry.setByte(AVScoreEntry::Flags, static_cast<std::uint8_t>(flags));
    roster.AddScoreToHistory();
  }

  // Posts one score for golfer r, or holds it as the first of two nines.
  Step post(long r, const Score& score, const RecordBuffer& player) {
    // Only 21 to 199 is posted. The rest, such as the 0 of an event not played, is dropped without
    // a line in the report.
    if (score.adjusted <= 20 || score.adjusted >= 200) return Step::Next;
    // Loaded afresh for each score, because the pass over the roster and earlier postings leave
    // another golfer in the shared buffers.
    roster.GetGolfer(r);
    roster.GetScoreHistory(r);
    RecordBuffer& golfer = roster.golfer();
    std::string line = std::to_string(score.adjusted) + " - " + Trim(player.text(LeaguePlayer::NameFirst)) + " " +
                       player.text(LeaguePlayer::NameLast);
    // A 9 hole league feeding an 18 hole roster: the first nine waits in the golfer record and the
    // second completes it. As the golfer is saved, a nine can wait until a later transfer.
    if (!nineRoster() && holeCount() == 9) {
      // Zero can mean "none held" because no score below 21 gets this far.
      const int held = golfer.byte(AVGolfer::NineAdjusted);
      // Tests the sum before anything is changed: 120 held plus 140 gives 260, which is listed and
      // leaves the held nine waiting.
      if (!fitsByte(score.slope) || !fitsByte(held + score.adjusted)) return outOfRange(line);
      if (held > 0) {
        // For example 45 held at 35.1 and now 43 at 34.9 become 88 at 70.0. Course and tee keep
        // their defaults of 0 and 1, and the date is that of the second nine.
        Score joined;
        joined.date = score.date;
        joined.adjusted = held + score.adjusted;
        joined.rating = golfer.single(AVGolfer::NineRating) + score.rating;
        joined.slope = joinedNineSlope(golfer.byte(AVGolfer::NineSlope), score.slope);
        putEntry(joined, 4);
        // Empties the place for the next nine; without it the following score would be joined to
        // this one again.
        golfer.setByte(AVGolfer::NineAdjusted, 0);
        roster.SaveScoreHistory(r);
      } else {
        // Only the golfer record changes here; the history is untouched and so is not saved.
        golfer.setInteger(AVGolfer::NineCourse, 0);
        golfer.setByte(AVGolfer::NineTee, 1);
        golfer.setByte(AVGolfer::NineAdjusted, static_cast<std::uint8_t>(score.adjusted));
        golfer.setSingle(AVGolfer::NineRating, score.rating);
        golfer.setByte(AVGolfer::NineSlope, static_cast<std::uint8_t>(score.slope));
      }
      roster.SaveGolfer(r);
    } else {
      if (!fitsByte(score.slope)) return outOfRange(line);
      // The repeat check belongs to scores posted whole. It comes before putEntry(), so a refusal
      // leaves the loaded history unchanged.
      if (alreadyPosted(score)) {
        if (const auto refused = refuseRepeat(score)) return *refused;
      }
      putEntry(score, 0);
      roster.SaveGolfer(r);
      roster.SaveScoreHistory(r);
    }
    message += line + std::string(kCrLf);
    // Counts league scores, not history entries: two joined nines count as 2 but make one entry.
    ++posted;
    return Step::Next;
  }

  // A score whose slope or joined score does not fit its byte is listed and not posted.
  Step outOfRange(const std::string& line) {
    message += line + " (value out of range)" + std::string(kCrLf);
    return Step::Next;
  }

  // Posts the scores of one league record for each golfer with its ID number.
  Step postRecord(const RecordBuffer& player, const std::vector<long>& golfers) {
    // The score of an event is worked out once and then posted to each golfer sharing the ID
    // number, which saves repeating the course search.
    if (code < kExtraCodes) {
      const auto score = eventScore(player, code);
      if (!score) return Step::Next;
      for (long r : golfers) {
        if (post(r, *score, player) == Step::Cancel) return Step::Cancel;
      }
      return Step::Next;
    }
    // At least 1 after codeRefusal(), so an empty slot, marked 0, never matches below.
    const int period = code - kExtraCodes;
    for (long r : golfers) {
      for (int j = 0; j < LeaguePlayer::kExtraScores; ++j) {
        if (player.byte(LeaguePlayer::ExtraBeforeEvent, j) != period) continue;
        Score score;
        score.adjusted = player.integer(LeaguePlayer::ExtraScore, j);
        // A stored 712 becomes 71.2, rounded to Single like the ratings in the history.
        score.rating = platform::CSng(player.integer(LeaguePlayer::ExtraRating, j) / 10.0);
        score.slope = player.integer(LeaguePlayer::ExtraSlope, j);
        // Extra scores have no date of their own and get the day before the event they precede:
        // event day 45000 gives 44999.
        score.date = date - 1;
        if (post(r, score, player) == Step::Cancel) return Step::Cancel;
      }
    }
    return Step::Next;
  }

  // The references must outlive the Run, which exists only inside one call of run().
  AV5DataFileFormat& roster;
  const LeagueFiles& league;
  model::CourseClass& handicapCourses;
  std::unique_ptr<model::CourseClass> leagueCourses;
  int code = 0;
  // Day of the chosen event, or of the event that ends the chosen period.
  double date = 0;
  int refusals = 0;
  int posted = 0;
  std::string message;
};

PNtoAVTransfer::PNtoAVTransfer(TransferProgram& program, Working working, Messages messages)
    : program_(program),
      working_(std::move(working)),
      messages_(std::move(messages)),
      league_(program.values.leagueDataFolder) {}

PNtoAVTransfer::~PNtoAVTransfer() = default;

void PNtoAVTransfer::working(const std::string& text) const {
  if (working_) working_(text);
}

std::vector<std::string> PNtoAVTransfer::OpenLeagueFiles(std::string_view leagueRoster) {
  // Closed before the key is tested, so a choice that fails does not leave the previous league
  // open.
  league_.close();
  const std::string key = leagueKeyOf(leagueRoster);
  if (platform::Val(key) <= 0 || !league_.open(key)) return {};
  return eventListEntries(league_);
}

// The result has ran set only when finish() was reached; each refusal returns the outcome with ran
// untouched.
PNtoAVOutcome PNtoAVTransfer::run(const PNtoAVChoices& choices) {
  PNtoAVOutcome outcome;
  const std::string key = leagueKeyOf(choices.leagueRoster);
  // An empty name, or one that starts with a blank, sorts before "!" and counts as nothing
  // selected.
  if (choices.handicapRoster < std::string("!") || choices.leagueRoster < std::string("!") ||
      !isLeagueKey(program_.values.leagueDataFolder, key)) {
    showMessage("You must select both source league and destination roster before you can transfer scores.", "Info",
                MessageButtons::Ok, MessageIcon::Information);
    return outcome;
  }
  // A league opened for the event list is used again if the key is the same.
  if (!league_.isOpen() || league_.key() != key) league_.open(key);
  if (const std::string notice = league_.problemsNotice(); !notice.empty()) {
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Warning);
    return outcome;
  }
  Run run(program_, league_);
  // Common ending for the paths that count as a run. It captures by reference, so it reports the
  // count and message as they stand when it is called.
  const auto finish = [&] {
    run.handicapCourses.CloseCourseFile();
    if (outcome.message && messages_) messages_(*outcome.message);
    working("");
    showMessage("Transfer Complete..." + std::to_string(run.posted) + " scores transfered.", "Notice",
                MessageButtons::Ok, MessageIcon::Information);
    outcome.ran = true;
    outcome.posted = run.posted;
    return outcome;
  };
  AV5DataFileFormat& roster = program_.rosterFiles;
  if (!roster.OpenRosterFiles(choices.handicapRoster)) return finish();
  if (const auto problem = roster.rosterOpenProblem()) {
    showMessage(rosterOpenNotice(*problem), "Notice", MessageButtons::Ok, MessageIcon::Critical);
    roster.CloseRosterFiles();
    return outcome;
  }
  // Must come before nineRoster(), which reads the holes from this header.
  roster.GetHeader();
  // An 18 hole score cannot be split into nines; the opposite case is handled by joining in
  // post().
  if (run.nineRoster() && run.holeCount() == 18) {
    showMessage("Can not transfer scores from an 18 hole league to a 9 hole handicap roster", "Notice");
    return outcome;
  }
  run.code = eventCode(choices.eventEntry);
  if (const std::string notice = codeRefusal(run.code, eventCountOf(league_)); !notice.empty()) {
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Information);
    return outcome;
  }
  // Marked and saved before the first score, so a transfer that breaks off halfway still leaves
  // the roster marked as changed.
  roster.header().setByte(AVRosterHeaderRecord::Changed, 1);
  roster.SaveHeader();
  run.message = "===Scores Transfered===" + std::string(kCrLf);
  if (messages_) messages_(run.message);
  // For a period this is the event after it; postRecord() then takes one day off.
  run.date = eventDate(league_, run.code < kExtraCodes ? run.code : run.code - kExtraCodes);
  openLibrary(run.handicapCourses, program_.values.handicapDataFolder, "AV");
  openLibrary(*run.leagueCourses, program_.values.leagueDataFolder, "PN");

  // The golfers in use by ID number, each list in record order.
  std::unordered_map<std::int32_t, std::vector<long>> golfersById;
  // One pass over the roster replaces a search for each league record. Several golfers may share
  // an ID number, and each of them gets the scores.
  for (long r = 1; r <= roster.GolferFileLength(); ++r) {
    roster.GetGolfer(r);
    if (roster.golfer().integer(AVGolfer::InUse) > 0)
      golfersById[roster.golfer().longValue(AVGolfer::IDNumber)].push_back(r);
  }
  // One buffer serves all league records; each read replaces the record before it.
  RecordBuffer record(LeaguePlayer::layout());
  const auto visit = [&](const RecordBuffer& player) {
    working("SEARCHING for " + player.text(LeaguePlayer::NameFirst));
    const std::int32_t id = player.longValue(LeaguePlayer::IDNumber);
    // Without an ID number there is nothing to match, and golfers stored with 0 must not be taken
    // for a match.
    if (id <= 0) return Run::Step::Next;
    const auto golfers = golfersById.find(id);
    if (golfers == golfersById.end()) return Run::Step::Next;
    return run.postRecord(player, golfers->second);
  };
  bool cancelled = false;
  for (long j = 1; j <= league_.playerFileLength() && !cancelled; ++j) {
    league_.readPlayer(j, record);
    cancelled = visit(record) == Run::Step::Cancel;
  }
  // The smaller of the header's number and the file's length, so a header that promises more does
  // not lead to reads past the end.
  const long lastSubstitute =
      std::min<long>(league_.header().integer(LeagueHeader::LastSubstitute), league_.substituteFileLength());
  // Runs from the last substitute down, and not at all when the header gives less than 6 or the
  // players were cancelled.
  for (long s = lastSubstitute; s >= kFirstSubstitute && !cancelled; --s) {
    league_.readSubstitute(s, record);
    cancelled = visit(record) == Run::Step::Cancel;
  }
  // Set after a cancel as well: scores posted up to then are already saved, so they are reported
  // and counted.
  outcome.message = run.message;
  // finish() closes only the handicap library, so the league's is closed here.
  run.leagueCourses->CloseCourseFile();
  return finish();
}

}  // namespace kr::transfer
