/*
 * Runs over the rosters flagged as on the web and gives each golfer in use a new index and
 * handicap. A roster's header becomes one HandicapSettings, and each golfer's record and score
 * list, held in the buffers of the data files object, become the input of HandicapClass. The
 * result goes back into the same buffers, which are saved golfer by golfer, with the header last.
 * The course library is shared by the whole run, and CourseValues moves its current course, so the
 * home slopes have to be read before the first golfer.
 */
#include "online/handicap/HandicapRecalculation.h"

#include <algorithm>
#include <unordered_map>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::online {

namespace fs = std::filesystem;
using Header = services::AVRosterHeaderRecord;
using Golfer = services::AVGolferRecord;
using Score = services::AVScoreEntry;
using platform::RecordBuffer;

namespace {

constexpr int kNineHoleLetterOption = 1 << 3;  // "Display 9 hole handicaps with an 'N'"
// Bits of a score's flags byte: kTournament is only read here, the other two are rewritten, and
// the remaining bits pass through unchanged.
constexpr std::uint8_t kUsed = 1, kTournament = 2, kConsidered = 128;
// Stored as the handicap number when the calculation fails and the golfer had no index text to
// fall back on.
constexpr float kNoIndexHandicap = 40;

// The text right-aligned in the width, or its first `width` characters when longer.
std::string fitRight(const std::string& text, long width) {
  const long length = platform::Len(text);
  return length >= width ? platform::Left(text, width) : platform::Space(width - length) + text;
}

// Ends the text in one star. Text without one is first cut to `keep` characters, so the star still
// fits the field: "12.4" with keep 4 gives "12.4*", "12.4*" stays as it is, and a blank text gives
// "*".
std::string marked(std::string text, long keep) {
  text = platform::Trim(text);
  if (text.empty() || text.back() != '*') text = platform::Left(text, keep) + "*";
  return text;
}

// The ratings and slopes of tees 1 to 5 of one course, by sex.
struct TeeValues {
  std::array<std::array<float, 2>, 5> rating{};
  std::array<std::array<int, 2>, 5> slope{};
};

// Course values read once a run from the course library.
class CourseValues {
 public:
  explicit CourseValues(services::OX5DataFileFormat& library) : library_(library) {}
  // Null for a course not in the library.
  const TeeValues* of(int course) {
    if (course < 1 || course > library_.CourseFileLength()) return nullptr;
    // A course is read from the library on its first request and served from the map afterwards.
    // Pointers handed out earlier stay valid, since an unordered_map does not move its elements
    // when it grows.
    auto [it, added] = courses_.try_emplace(course);
    if (added) {
      library_.SetCurrentCourse(course);
      library_.ReadCourseRecord();
      for (int t = 1; t <= 5; ++t)
        for (int s = 0; s <= 1; ++s) {
          it->second.rating[t - 1][s] = library_.Rating(t, s);
          it->second.slope[t - 1][s] = library_.Slope(t, s);
        }
    }
    return &it->second;
  }

 private:
  services::OX5DataFileFormat& library_;
  std::unordered_map<int, TeeValues> courses_;
};

// The golfer and score list in the buffers recalculated.
void recalculateGolfer(services::AV5DataFileFormat& files, const HandicapSettings& settings,
                       const std::array<int, 2>& homeSlopes, CourseValues& courses) {
  RecordBuffer& golfer = files.golfer();
  RecordBuffer& list = files.scoreList();
  const RecordBuffer& header = files.header();
  const int sex = golfer.byte(Golfer::Sex) == 1 ? 1 : 0;
  // The count is held to the list's capacity, so a negative or too large count in the record
  // cannot lead the loops below outside the list.
  const int n = std::clamp<int>(golfer.integer(Golfer::ScoreCount), 0, services::AVScoreListRecord::kEntries);
  const services::ScoreListDates dates = services::ScoreListDates::of(header);
  HandicapGolfer input{sex, homeSlopes[sex], {}};
  int season = 0, adjustment = 0, previous = 0;
  std::vector<RecordBuffer> entries;
  for (int k = 1; k <= n; ++k) {
    RecordBuffer entry = services::ScoreEntryAt(list, k);
    const int tee = entry.byte(Score::Tee);
    if (const TeeValues* course = courses.of(entry.integer(Score::Course))) {
      const int t = tee >= 1 && tee <= 5 ? tee - 1 : 0;
      const float rating = course->rating[t][sex];
      const int slope = course->slope[t][sex];
      // The entry keeps its slope in one byte, so a library slope outside 0 to 255 leaves both old
      // values in place; 300 would otherwise be stored as 44.
      if ((rating != entry.single(Score::Rating) || slope != entry.byte(Score::Slope)) && slope >= 0 && slope <= 255) {
        entry.setSingle(Score::Rating, rating);
        entry.setByte(Score::Slope, static_cast<std::uint8_t>(slope));
      }
    }
    const double played = entry.date(Score::Played);
    input.scores.push_back(HandicapScore{played, entry.byte(Score::Adjusted), entry.single(Score::Rating),
                                         entry.byte(Score::Slope), (entry.byte(Score::Flags) & kTournament) != 0});
    // A score played on the season date itself counts for the season, while one on either
    // adjustment date does not count as after it.
    season += played >= dates.season;
    adjustment += played > dates.adjustment;
    previous += played > dates.previousAdjustment;
    entries.push_back(std::move(entry));
  }

  HandicapResult result;
  const bool calculated = HandicapClass(settings).Calculate(input, result);
  for (int k = 1; k <= n; ++k) {
    RecordBuffer& entry = entries[static_cast<std::size_t>(k - 1)];
    // The used mark is dropped even when the calculation failed; the considered mark is replaced
    // only by a successful one.
    std::uint8_t flags = entry.byte(Score::Flags) & ~kUsed;
    if (calculated) {
      flags &= static_cast<std::uint8_t>(~kConsidered);
      if (result.used[k - 1]) flags |= kUsed;
      if (result.considered[k - 1]) flags |= kConsidered;
    }
    entry.setByte(Score::Flags, flags);
    services::SetScoreEntryAt(list, k, entry);
  }
  if (calculated) {
    // Compared before the new values overwrite the stored ones. The index decides in an index
    // mode, the handicap in the custom mode.
    const bool changed = settings.indexMode() ? result.index != golfer.single(Golfer::Index)
                                              : result.handicap != golfer.single(Golfer::Handicap);
    golfer.setByte(Golfer::IndexChanged, changed ? 1 : 0);
    golfer.setSingle(Golfer::Index, result.index);
    golfer.setText(Golfer::IndexText, fitRight(result.indexScreen, 5));
    golfer.setSingle(Golfer::Handicap, result.handicap);
    golfer.setText(Golfer::HandicapText, fitRight(result.handicapScreen, 6));
  } else {
    const std::string indexText = marked(golfer.text(Golfer::IndexText), 4);
    golfer.setText(Golfer::IndexText, fitRight(indexText, 5));
    // In a custom mode the old handicap stays as it is; in an index mode it is worked out again
    // from the kept index. A kept index of 12.4 on slope 125 gives 14, stored as "   14*".
    if (header.byte(Header::CalculationMode) < services::AV5DataFileFormat::kFirstCustomMode) {
      if (indexText == "*") {
        golfer.setText(Golfer::HandicapText, fitRight("*", 6));
        golfer.setSingle(Golfer::Handicap, kNoIndexHandicap);
      } else {
        int number = 0;
        const std::string text =
            HandicapClass::CourseHandicap(number, golfer.single(Golfer::Index), homeSlopes[sex], sex, settings.holes);
        golfer.setText(Golfer::HandicapText, fitRight(marked(text, 5), 6));
        golfer.setSingle(Golfer::Handicap, static_cast<float>(number));
      }
    }
  }
  golfer.setInteger(Golfer::SeasonCount, static_cast<std::int16_t>(season));
  golfer.setInteger(Golfer::AdjustmentCount, static_cast<std::int16_t>(adjustment));
  golfer.setInteger(Golfer::PreviousAdjustmentCount, static_cast<std::int16_t>(previous));
}

}  // namespace

HandicapRecalculation::HandicapRecalculation(services::AV5DataFileFormat& files, fs::path dataFolder)
    : files_(files), dataFolder_(std::move(dataFolder)) {}

HandicapSettings HandicapRecalculation::rosterSettings(double revisionDate) {
  const RecordBuffer& header = files_.header();
  HandicapSettings s;
  s.calculationFlag = header.byte(Header::CalculationMode);
  s.holes = header.byte(Header::Holes);
  s.scoresOnOrBefore = revisionDate;
  // The header bit asks for the "N" while the setup flag suppresses it, so the bit is turned
  // round: clear gives kNoNineHoleLetter, set gives 0.
  s.setupFlags =
      (header.longValue(Header::Options) & kNineHoleLetterOption) == 0 ? HandicapSettings::kNoNineHoleLetter : 0;
  if (s.indexMode()) {
    s.maxAllowed = {header.single(Header::MaxIndex, 0), header.single(Header::MaxIndex, 1)};
    return s;
  }
  s.handicapPercent = platform::CInt(header.single(Header::Percent));
  s.scoresConsidered = header.integer(Header::ScoresConsidered);
  // Slot k - 1 serves k considered scores. The tables are filled up to the number considered, 30
  // at most: with 12 considered, slots 0 to 11 are read and the rest stay 0.
  for (int k = 1; k <= std::min(s.scoresConsidered, HandicapSettings::kDropTableSize); ++k) {
    s.discardHighest[k - 1] = header.integer(Header::DropHigh, k - 1);
    s.discardLowest[k - 1] = header.integer(Header::DropLow, k - 1);
  }
  s.maxAllowed = {static_cast<float>(header.integer(Header::MaxHandicap, 0)),
                  static_cast<float>(header.integer(Header::MaxHandicap, 1))};
  s.decimals = header.integer(Header::Decimals);
  s.truncate = header.integer(Header::Truncate) != 0;
  if (header.integer(Header::NoSlope) != 0) s.setupFlags |= HandicapSettings::kNoSlopeConversion;
  if (header.integer(Header::OnlyTournamentScores) != 0) s.setupFlags |= HandicapSettings::kTournamentScoresOnly;
  return s;
}

bool HandicapRecalculation::CalculatePlayerHandicaps(double revisionDate) {
  services::OX5DataFileFormat& library = files_.courseLibrary();
  library.OpenCourseFile();
  CourseValues courses(library);
  for (const std::string& roster : services::handicapRosterNames(dataFolder_)) {
    if (!files_.OpenRosterFiles(roster)) continue;
    files_.GetHeader();
    RecordBuffer& header = files_.header();
    if (header.integer(Header::OnWeb) == 1) {
      // Set before the golfers are read, because recalculateGolfer takes its counting dates from
      // this header.
      header.setDate(Header::AdjustmentDate, revisionDate);
      const HandicapSettings settings = rosterSettings(revisionDate);
      int length = 50;
      files_.CourseNameWithTees(3, length);
      const std::array<int, 2> homeSlopes = {library.Slope(header.integer(Header::HomeTees, 0), 0),
                                             library.Slope(header.integer(Header::HomeTees, 1), 1)};
      const long golfers = files_.GolferFileLength();
      if (progress_) progress_(-1, static_cast<double>(golfers), "Calculating Handicaps...");
      for (long n = 1; n <= golfers; ++n) {
        if (progress_) progress_(static_cast<double>(n), static_cast<double>(golfers), "Calculating Handicaps...");
        files_.GetGolfer(n);
        if (files_.golfer().integer(Golfer::InUse) <= 0) continue;
        files_.GetScoreList(n);
        recalculateGolfer(files_, settings, homeSlopes, courses);
        files_.SaveGolfer(n);
        files_.SaveScoreList(n);
      }
      if (progress_) progress_(0, 0, "");
      files_.SaveHeader();
    }
    files_.CloseRosterFiles();
  }
  return true;
}

}  // namespace kr::online
