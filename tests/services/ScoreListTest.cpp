// A golfer's score list in the roster files: adding, editing and removing scores with the
// counters kept against the header's dates, the course handicap text and the course name
// with tees. Every write is checked on the whole files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/records/CourseRecord.h"
#include "services/handicap/HandicapRecords.h"
#include "services/handicap/AV5DataFileFormat.h"
#include "platform/runtime/RecordFile.h"
#include "support/TempFolder.h"

namespace kr::services {
namespace {

using kr::testing::TempFolder;
using model::records::CourseRecord;
using platform::RecordBuffer;

// Day numbers ordered season, previous adjustment, adjustment, today, lying 200, 150 and 100 days
// before today. The gaps differ, so a counter kept against the wrong date gives another number in
// the full-list test.
constexpr double kSeason = 46000, kAdjustment = 46100, kPrevious = 46050, kToday = 46200;

std::string bytesOf(const RecordBuffer& record) {
  return {reinterpret_cast<const char*>(record.bytes().data()), record.bytes().size()};
}

// A score entry marked by its gross score.
RecordBuffer entry(double played, int mark) {
  RecordBuffer e(AVScoreEntry::layout());
  std::ranges::fill(e.bytes(), 0);
  e.setDate(AVScoreEntry::Played, played);
  e.setByte(AVScoreEntry::Gross, static_cast<std::uint8_t>(mark));
  e.setByte(AVScoreEntry::Kept, 0xA5);
  return e;
}

// header_, golfer_ and list_ keep the records as first written; files_ is the object under test. A
// test calls writeRoster first, changes scores through files_, calls save and then compares the
// files on disk with the kept records.
class ScoreList : public ::testing::Test {
 protected:
  // Golfer 1 of roster "Club" with the scores dated as given (newest first), marked 1, 2, ...
  // in list order; every byte of the golfer record outside the counters is patterned.
  void writeRoster(const std::vector<double>& dates) {
    header_.setInteger(AVRosterHeaderRecord::Version, 20070);
    header_.setByte(AVRosterHeaderRecord::Holes, 18);
    header_.setDate(AVRosterHeaderRecord::SeasonDate, kSeason);
    header_.setDate(AVRosterHeaderRecord::AdjustmentDate, kAdjustment);
    header_.setDate(AVRosterHeaderRecord::PreviousAdjustmentDate, kPrevious);
    // The pattern goes in before the named fields, which overwrite their own places. Byte 0 is 1,
    // byte 1 is 14 and byte 20 is 261 cut to 5, so a shifted or cleared byte shows up.
    for (std::size_t i = 0; i < golfer_.bytes().size(); ++i) golfer_.bytes()[i] = static_cast<std::uint8_t>(i * 13 + 1);
    golfer_.setInteger(AVGolferRecord::InUse, 1);
    golfer_.setLong(AVGolferRecord::IDNumber, 1234);
    golfer_.setInteger(AVGolferRecord::ScoreCount, static_cast<std::int16_t>(dates.size()));
    const ScoreListDates d{kSeason, kAdjustment, kPrevious};
    int season = 0, adjustment = 0, previous = 0;
    std::ranges::fill(list_.bytes(), 0);
    for (std::size_t k = 0; k < dates.size(); ++k) {
      SetScoreEntryAt(list_, static_cast<int>(k + 1), entry(dates[k], static_cast<int>(k + 1)));
      // A score on the season date itself counts, while the adjustment counters need a later day:
      // a score of 46100 raises season and previous but not adjustment.
      season += dates[k] >= d.season;
      adjustment += dates[k] > d.adjustment;
      previous += dates[k] > d.previousAdjustment;
    }
    golfer_.setInteger(AVGolferRecord::SeasonCount, static_cast<std::int16_t>(season));
    golfer_.setInteger(AVGolferRecord::AdjustmentCount, static_cast<std::int16_t>(adjustment));
    golfer_.setInteger(AVGolferRecord::PreviousAdjustmentCount, static_cast<std::int16_t>(previous));
    // The three names differ in case, so opening "Club" has to find them without regard to case.
    data_.write("CLUB.AV5", bytesOf(header_));
    data_.write("club.avg", bytesOf(golfer_));
    data_.write("Club.avs", bytesOf(list_));
    // A fixed clock frees the results from the day of the run; RemoveScore puts this date into the
    // entry it blanks.
    files_.setClock([] { return kToday; });
    ASSERT_TRUE(files_.OpenRosterFiles("Club"));
    files_.GetHeader();
    files_.GetGolfer(1);
    files_.GetScoreList(1);
  }
  void save() {
    files_.SaveGolfer(1);
    files_.SaveScoreList(1);
  }
  // The marks of the first `count` entries of the list as saved.
  std::vector<int> savedMarks(int count) const {
    RecordBuffer saved(AVScoreListRecord::layout());
    // Read from disk and not from files_, so the marks show what was saved. The file must not be
    // longer than one list record, which holds with golfer 1 alone.
    const std::string bytes = TempFolder::read(data_ / "Club.avs");
    std::copy(bytes.begin(), bytes.end(), saved.bytes().begin());
    std::vector<int> marks;
    for (int k = 1; k <= count; ++k) marks.push_back(ScoreEntryAt(saved, k).byte(AVScoreEntry::Gross));
    return marks;
  }
  // The golfer file must be the golfer as written with only these counters changed.
  void expectGolferFile(int count, int season, int adjustment, int previous) {
    // Starting from the golfer as first written makes a change outside the four counters fail. The
    // header must also be untouched by score changes.
    RecordBuffer expected = golfer_;
    expected.setInteger(AVGolferRecord::ScoreCount, static_cast<std::int16_t>(count));
    expected.setInteger(AVGolferRecord::SeasonCount, static_cast<std::int16_t>(season));
    expected.setInteger(AVGolferRecord::AdjustmentCount, static_cast<std::int16_t>(adjustment));
    expected.setInteger(AVGolferRecord::PreviousAdjustmentCount, static_cast<std::int16_t>(previous));
    EXPECT_EQ(TempFolder::read(data_ / "club.avg"), bytesOf(expected));
    EXPECT_EQ(TempFolder::read(data_ / "CLUB.AV5"), bytesOf(header_));
  }
  // AddScore takes no argument but reads currentScore(), so that has to be filled before the call.
  void add(double played, int mark) {
    files_.ClearScoreRecord();
    files_.currentScore() = entry(played, mark);
    files_.AddScore();
  }

  TempFolder data_;
  RecordBuffer header_{AVRosterHeaderRecord::layout()};
  RecordBuffer golfer_{AVGolferRecord::layout()};
  RecordBuffer list_{AVScoreListRecord::layout()};
  AV5DataFileFormat files_{data_.path()};
};

TEST_F(ScoreList, AGolferWrittenBackKeepsEveryByte) {
  writeRoster({kToday, kToday - 1});
  save();
  files_.SaveHeader();
  EXPECT_EQ(TempFolder::read(data_ / "club.avg"), bytesOf(golfer_));
  EXPECT_EQ(TempFolder::read(data_ / "Club.avs"), bytesOf(list_));
  EXPECT_EQ(TempFolder::read(data_ / "CLUB.AV5"), bytesOf(header_));
  EXPECT_EQ(files_.golfer().longValue(AVGolferRecord::IDNumber), 1234);
}

TEST_F(ScoreList, AFullListDropsItsOldestScore) {
  std::vector<double> dates;
  // 300 scores, dated 46199 down to 45900, fill the list. The new one takes entry 1 and pushes the
  // rest back, so mark 300 falls off and mark 299 ends up last.
  for (int k = 0; k < 300; ++k) dates.push_back(kToday - 1 - k);
  writeRoster(dates);
  add(kToday, 77);
  save();
  std::vector<int> marks = savedMarks(300);
  EXPECT_EQ(marks.front(), 77);
  EXPECT_EQ(marks[1], 1);
  EXPECT_EQ(marks.back(), 299 % 256);                     // the mark is a byte
  // Of the old scores 200 count for the season, 99 for the adjustment and 149 for the previous
  // one. The new score adds one to each and the dropped one, of 45900, was in none: 201, 100 and
  // 150.
  const int season = static_cast<int>(kToday - kSeason);  // dates kToday-1 .. kSeason, plus the new score
  const int adjustment = static_cast<int>(kToday - kAdjustment);
  const int previous = static_cast<int>(kToday - kPrevious);
  expectGolferFile(300, std::min(season + 1, 300), adjustment, previous);
}

TEST_F(ScoreList, AnOlderScoreIsPlacedByDateBeforeScoresOfItsDay) {
  writeRoster({kToday, kToday - 5, kToday - 5, kToday - 9});
  add(kToday - 5, 50);
  save();
  // The new score goes ahead of marks 2 and 3, which share its date. The sixth entry reads 0
  // because the list is zero-filled past its scores.
  EXPECT_EQ(savedMarks(6), (std::vector<int>{1, 50, 2, 3, 4, 0}));
  add(kToday - 20, 60);  // older than every score: placed last
  save();
  EXPECT_EQ(savedMarks(7), (std::vector<int>{1, 50, 2, 3, 4, 60, 0}));
  expectGolferFile(6, 6, 6, 6);
}

TEST_F(ScoreList, AnEditedDateMovesTheCountersAndTheScore) {
  writeRoster({kToday, kSeason - 10, kSeason - 20});
  RecordBuffer edited = files_.scoreEntry(3);
  // At 46101 mark 3 enters the three date counters, taking each from 1 to 2, and moves from entry
  // 3 to entry 2.
  edited.setDate(AVScoreEntry::Played, kAdjustment + 1);  // across all three dates
  files_.currentScore() = edited;
  files_.ReplaceScore(3);
  save();
  EXPECT_EQ(savedMarks(3), (std::vector<int>{1, 3, 2}));
  expectGolferFile(3, 2, 2, 2);

  // The score now sits at entry 2. Its new date, 45970, is older than the 45990 of mark 2, so it
  // returns to the end and the counters fall back to 1.
  edited.setDate(AVScoreEntry::Played, kSeason - 30);
  files_.currentScore() = edited;
  files_.ReplaceScore(2);
  save();
  EXPECT_EQ(savedMarks(3), (std::vector<int>{1, 2, 3}));
  expectGolferFile(3, 1, 1, 1);
}

TEST_F(ScoreList, ARemovedScoreLeavesItsCountersAndABlankLastEntry) {
  // The score of 46051 counts for the season and the previous adjustment only. Removing it takes
  // those two counters from 2 to 1 and leaves the adjustment counter at 1.
  writeRoster({kToday, kPrevious + 1, kSeason - 1});
  files_.RemoveScore(2);
  save();
  EXPECT_EQ(savedMarks(3), (std::vector<int>{1, 3, 0}));
  expectGolferFile(2, 1, 1, 1);
  RecordBuffer blank(AVScoreEntry::layout());
  std::ranges::fill(blank.bytes(), 0);
  blank.setDate(AVScoreEntry::Played, kToday);
  const std::string list = TempFolder::read(data_ / "Club.avs");
  // Entries are 49 bytes, so entry 300 starts at byte 14651. The substring runs to the end of the
  // file, which fixes the file's length too.
  EXPECT_EQ(list.substr(299 * 49), bytesOf(blank));
}

TEST_F(ScoreList, CourseHandicapText) {
  writeRoster({});
  struct Case {
    int mode, holes, sex;
    const char* indexText;
    float index;
    int slope;
    const char* text;
    int number;
  };
  // Where the text holds no number, the index of 5 is ignored for a fixed value: 36.4 for sex 0,
  // 40.4 for sex 1, half of that for 9 holes. A star behind a number changes nothing. A negative
  // result is written with a plus, so -2.6 gives "+3" and the number -3. In the row with slope 40,
  // 12 x 40 / 113 would give 4, so the 12 proves another slope was used.
  const Case cases[] = {
      {1, 18, 0, "    *", 5, 130, "42", 42},                                              // no index: 36.4 x 130 / 113
      {1, 18, 1, "     ", 5, 113, "40", 40},                                              // 40.4
      {1, 9, 0, "*", 5, 113, "18", 18},                                                   // 18.2
      {1, 18, 0, " -2.6", -2.6F, 113, "+3", -3}, {1, 18, 0, "-9.0", -9.0F, 130, "0", 0},  // -10.35 is below -9
      {1, 18, 0, "12.0*", 12.0F, 40, "12", 12},  // slope from the away course's tee 1 (113)
      {100, 18, 0, "*", 5, 130, "36", 36},       // custom: the handicap, no slope
      {100, 9, 1, "", 5, 130, "20", 20},         {100, 18, 0, "12.6", 12.6F, 130, "13", 13},
  };
  for (const Case& c : cases) {
    files_.header().setByte(AVRosterHeaderRecord::CalculationMode, static_cast<std::uint8_t>(c.mode));
    files_.header().setByte(AVRosterHeaderRecord::Holes, static_cast<std::uint8_t>(c.holes));
    files_.golfer().setByte(AVGolferRecord::Sex, static_cast<std::uint8_t>(c.sex));
    files_.golfer().setText(AVGolferRecord::IndexText, c.indexText);
    files_.golfer().setSingle(AVGolferRecord::Index, c.index);
    files_.golfer().setText(AVGolferRecord::HandicapText, c.indexText);
    files_.golfer().setSingle(AVGolferRecord::Handicap, c.index);
    // No row expects 99, so a number left unset fails.
    int number = 99;
    EXPECT_EQ(files_.CourseHandicapText(number, c.slope), c.text) << c.indexText << "/" << c.mode;
    EXPECT_EQ(number, c.number) << c.indexText << "/" << c.mode;
  }
}

TEST_F(ScoreList, CourseNameWithTees) {
  writeRoster({});
  RecordBuffer course(CourseRecord::layout());
  course.setText(CourseRecord::Name, "Pine Hill Country Club");
  course.setText(CourseRecord::TeeName, "Blue", 1);
  course.setText(CourseRecord::TeeName, "Red", 3);
  platform::RecordFile library;
  ASSERT_TRUE(library.open(data_ / "AVcrs.dat", CourseRecord::kSize));
  ASSERT_TRUE(library.write(1, course.bytes()));
  ASSERT_TRUE(library.write(2, course.bytes()));
  library.close();
  ASSERT_EQ(files_.courseLibrary().OpenCourseFile(), "");
  files_.header().setInteger(AVRosterHeaderRecord::HomeCourse, 2);
  files_.header().setInteger(AVRosterHeaderRecord::HomeTees, 2, 0);
  files_.header().setInteger(AVRosterHeaderRecord::HomeTees, 4, 1);
  struct Case {
    int mode, length, course;
    const char* text;
    int lengthAfter;
  };
  // The tee part stays whole and the name is cut to the room left, which comes back in length. Of
  // 12 characters " (Blue)" takes 7, leaving 5 for "Pine ", hence the two spaces. With 30 the room
  // is 24, although the name has just 22 characters. Mode -3 gives a text of its own, cut at 8.
  for (const Case& c :
       {Case{0, 12, 0, "Pine  (Blue)", 5}, Case{1, 30, 0, "Pine Hill Country Club (Red)", 24},
        Case{2, 16, 0, "Pin (Blue / Red)", 3}, Case{-2, 50, 1, "Pine Hill Country Club (Blue / Red)", 37},
        Case{3, 50, 0, "Pine Hill Country Club", 50}, Case{-3, 8, 0, "(Away co", 8}}) {
    int length = c.length;
    EXPECT_EQ(files_.CourseNameWithTees(c.mode, length, c.course, 2, 4), c.text) << c.mode;
    EXPECT_EQ(length, c.lengthAfter) << c.mode;
  }
  // The calls above pass course and tees and leave the library without a current course; the call
  // below omits them and leaves it on home course 2.
  EXPECT_EQ(files_.courseLibrary().CurrentCourse(), 0);
  int length = 50;
  files_.CourseNameWithTees(3, length);
  EXPECT_EQ(files_.courseLibrary().CurrentCourse(), 2);
}

}  // namespace
}  // namespace kr::services
