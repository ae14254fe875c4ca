/*
 * Updates the players and substitutes of one league from a handicap roster, looking golfers up by
 * ID number. run() validates the choices, opens the roster and the league, checks the current
 * event and asks before replacing handicaps of an event with scores; only then does it write. Two
 * maps from ID number to record, built beforehand, tell which league records each golfer touches,
 * and one shared buffer is read, changed and written for each of them. The settings functions keep
 * the window's choices as four lines whose order both must share.
 */
#include "transfer/AVtoPNTransfer.h"

#include <unordered_map>

#include "services/handicap/HandicapRecords.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"
#include "transfer/LeagueFiles.h"
#include "transfer/LeagueRecords.h"

namespace kr::transfer {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::RecordBuffer;
using platform::showMessage;
using services::AVGolferRecord;
using LeaguePlayer = LeaguePlayerRecord;

namespace {

constexpr std::string_view kSettingsFile = "AVtoPN.DAT";
constexpr std::string_view kCrLf = "\r\n";
constexpr int kFirstSubstitute = 6;

// An empty field, or one that starts with a blank, sorts before "!".
bool sortsBeforeBang(std::string_view text) { return text < std::string_view("!"); }

// The first record, from record 1, of each ID number among the players.
std::unordered_map<std::int32_t, long> firstPlayers(const LeagueFiles& league, int event, int& entered) {
  // `entered` is counted in the same pass, over all players and not just those who match a golfer.
  // `event` counts from 1 and the field's elements from 0, so the caller must have checked its
  // range. Blank ID numbers may enter the map but are never looked up, as run() skips IDs below 1.
  std::unordered_map<std::int32_t, long> first;
  RecordBuffer record(LeaguePlayer::layout());
  entered = 0;
  for (long j = 1; j <= league.playerFileLength(); ++j) {
    league.readPlayer(j, record);
    if (record.integer(LeaguePlayer::EventEntered, event - 1) > 0) ++entered;
    first.try_emplace(record.longValue(LeaguePlayer::IDNumber), j);
  }
  return first;
}

// The highest record of each ID number among substitutes 6 to LastSubstitute; records past
// the file's end are blank and match no golfer.
std::unordered_map<std::int32_t, long> lastSubstitutes(const LeagueFiles& league) {
  std::unordered_map<std::int32_t, long> last;
  RecordBuffer record(LeaguePlayer::layout());
  const long highest =
      std::min<long>(league.header().integer(LeagueHeaderRecord::LastSubstitute), league.substituteFileLength());
  // Walking downwards while keeping the first entry gives the highest record: if substitutes 8 and
  // 11 share an ID number, 11 is stored and 8 is ignored.
  for (long s = highest; s >= kFirstSubstitute; --s) {
    league.readSubstitute(s, record);
    last.try_emplace(record.longValue(LeaguePlayer::IDNumber), s);
  }
  return last;
}

// Sets only the golfer's personal fields and one event's handicap. `player` must already hold the
// league record, or its other fields, such as the other events' handicaps, would be lost on
// writing.
void copyGolfer(const RecordBuffer& golfer, RecordBuffer& player, int event, float handicap) {
  using AVGolfer = AVGolferRecord;
  player.setText(LeaguePlayer::NameLast, golfer.text(AVGolfer::LastName));
  player.setText(LeaguePlayer::NameFirst, golfer.text(AVGolfer::FirstName));
  for (int i = 0; i < LeaguePlayer::AddressLine.count; ++i)
    player.setText(LeaguePlayer::AddressLine, golfer.text(AVGolfer::HomeAddress, i), i);
  player.setText(LeaguePlayer::PhoneHome, golfer.text(AVGolfer::HomePhone));
  player.setText(LeaguePlayer::PhoneWork, golfer.text(AVGolfer::WorkPhone));
  player.setText(LeaguePlayer::Email, golfer.text(AVGolfer::Email));
  // Any nonzero code becomes 1, so the league field holds just 0 or 1.
  player.setInteger(LeaguePlayer::Sex, golfer.byte(AVGolfer::Sex) != 0 ? 1 : 0);
  player.setSingle(LeaguePlayer::EventHandicap, handicap, event - 1);
}

}  // namespace

int handicapPercent(std::string_view typed) {
  // Rounding comes before the range check: "9.5" becomes 10 and is kept, whereas "9" is out of
  // range and gives 100. An empty entry reads as 0 and so gives 100 too.
  const int percent = platform::CInt(platform::Val(typed));
  return percent < 10 || percent > 100 ? 100 : percent;
}

float eventHandicap(int percent, float handicap, bool nineHole) {
  // Worked in double and narrowed to single at the end. At 80 percent a handicap of 15.5 gives
  // 12.4, halved for nine holes 6.2, and the result is 6.201.
  double value = percent / 100.0 * handicap;
  if (nineHole) value /= 2;
  return platform::CSng(value + 0.001);
}

AVtoPNTransfer::AVtoPNTransfer(TransferProgram& program, Working working, std::function<void()> beep)
    : program_(program), working_(std::move(working)), beep_(std::move(beep)) {}

void AVtoPNTransfer::working(const std::string& text) const {
  if (working_) working_(text);
}

AVtoPNOutcome AVtoPNTransfer::run(const AVtoPNChoices& choices) {
  AVtoPNOutcome outcome;
  const fs::path& leagueFolder = program_.values.leagueDataFolder;
  const std::string key = leagueKeyOf(choices.destLabel);
  // The label must also lead to a league key known in the league folder, so a label left over from
  // another folder is refused with the same notice.
  if (sortsBeforeBang(choices.sourcePath) || sortsBeforeBang(choices.destLabel) || !isLeagueKey(leagueFolder, key)) {
    showMessage("You must select both source roster and destination league before you can transfer golfers.", "Info",
                MessageButtons::Ok, MessageIcon::Information);
    return outcome;
  }
  program_.ResetDataObjects();
  AV5DataFileFormat& roster = program_.rosterFiles;
  if (!roster.OpenRosterFiles(choices.sourcePath)) {
    showMessage("Cannot open the Ardvale roster", "Notice");
    outcome.message = "0 golfers transferred.";
    program_.ResetDataObjects();
    return outcome;
  }
  if (const auto problem = roster.rosterOpenProblem()) {
    showMessage(rosterOpenNotice(*problem), "Notice", MessageButtons::Ok, MessageIcon::Critical);
    program_.ResetDataObjects();
    return outcome;
  }
  LeagueFiles league(leagueFolder);
  league.open(key);
  // Once the league is open, every way out of run() goes through here, so that the league is
  // closed and the data objects are renewed. It returns the outcome as it stands at the call, so
  // members must be set before.
  const auto stop = [&] {
    league.close();
    program_.ResetDataObjects();
    return outcome;
  };
  if (const std::string notice = league.problemsNotice(); !notice.empty()) {
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Warning);
    return stop();
  }
  const int event = league.header().integer(LeagueHeaderRecord::CurrentEvent);
  // Must come before firstPlayers() and copyGolfer(), which use event - 1 as an element number.
  if (const std::string notice = eventOutOfRangeNotice(event); !notice.empty()) {
    showMessage(notice, "Notice", MessageButtons::Ok, MessageIcon::Information);
    return stop();
  }

  int entered = 0;
  const auto players = firstPlayers(league, event, entered);
  // The question appears only if at least one player has a score for the event. "No" is the
  // default, and any reply but "Yes" leaves before a league record is written.
  if (entered != 0) {
    if (beep_) beep_();
    platform::MessageRequest question;
    question.text = platform::Str(entered) + " scores have already been entered for event" + platform::Str(event) +
                    ".  Do you really want to assign a new handicap for this event?  Goto PN and move to the next "
                    "event to be played before transferring handicaps.";
    question.title = "Question";
    question.buttons = MessageButtons::YesNo;
    question.icon = MessageIcon::Question;
    question.defaultButton = platform::MessageResult::No;
    if (platform::prompter().message(question) != platform::MessageResult::Yes) return stop();
  }

  std::string text = choices.sourcePath + std::string(kCrLf) + "<< TRANSFERED TO >>" + std::string(kCrLf) +
                     platform::Left(choices.destLabel, 30) + std::string(kCrLf) + std::string(kCrLf);
  const int percent = handicapPercent(choices.handicapPrct);
  // Hands the percentage really used back to the window: a typed 5 comes back as "100".
  outcome.handicapPrct = std::to_string(percent);
  const auto substitutes = lastSubstitutes(league);

  using AVGolfer = AVGolferRecord;
  RecordBuffer record(LeaguePlayer::layout());
  int count = 0;
  // Works on the shared `record`, so the matching league record must be read into it just before
  // and written just after. It counts league records and not golfers: someone who is both player
  // and substitute is listed and counted twice.
  const auto update = [&](const RecordBuffer& golfer) {
    text += golfer.text(AVGolfer::FirstName) + golfer.text(AVGolfer::LastName) + " TRANSFERRED" + std::string(kCrLf);
    ++count;
    copyGolfer(golfer, record, event, eventHandicap(percent, golfer.single(AVGolfer::Handicap), choices.nineHole));
  };
  for (long r = 1; r <= roster.GolferFileLength(); ++r) {
    roster.GetGolfer(r);
    const RecordBuffer& golfer = roster.golfer();
    const std::int32_t id = golfer.longValue(AVGolfer::IDNumber);
    // IDs below 1 are skipped because blank league records carry no real ID number and would
    // otherwise match.
    if (golfer.integer(AVGolfer::InUse) < 1 || id < 1) continue;
    working("SEARCHING for " + golfer.text(AVGolfer::LastName));
    if (const auto found = players.find(id); found != players.end()) {
      league.readPlayer(found->second, record);
      update(golfer);
      league.writePlayer(found->second, record);
    }
    // Not an alternative to the player match: the same golfer may be updated in both files.
    if (const auto found = substitutes.find(id); found != substitutes.end()) {
      league.readSubstitute(found->second, record);
      update(golfer);
      league.writeSubstitute(found->second, record);
    }
  }
  outcome.message = text + std::to_string(count) + " golfers transferred.";
  working("");
  return stop();
}

std::vector<std::string> LoadAVtoPNSettings(const fs::path& programFolder) {
  std::vector<std::string> lines;
  const auto contents = shared::ReadWholeFile(platform::resolveInFolder(programFolder, std::string(kSettingsFile)));
  if (!contents) return lines;
  // `rest` only views the text in `contents`, which has to stay alive until the loop ends.
  std::string_view rest = *contents;
  // Stops after four lines. A last line without a line break still counts, and an empty line is
  // kept as an empty string, so that the lines after it hold their positions.
  while (!rest.empty() && lines.size() < 4) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(platform::Cp1252ToUtf8(line));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return lines;
}

void SaveAVtoPNSettings(const fs::path& programFolder, const AVtoPNChoices& choices) {
  std::string contents;
  // The caller of LoadAVtoPNSettings() gets these by position, so the order here is part of the
  // file format: roster, league, option, percentage.
  for (const std::string& line :
       {choices.sourcePath, choices.destLabel, std::string(choices.nineHole ? "True" : "False"), choices.handicapPrct})
    contents += platform::Utf8ToCp1252(line) + std::string(kCrLf);
  platform::writeFileAtomically(platform::resolveInFolder(programFolder, std::string(kSettingsFile)), contents);
}

}  // namespace kr::transfer
