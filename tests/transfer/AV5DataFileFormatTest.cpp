// The handicap roster files as the transfer program writes them, checked byte by byte at the
// offsets the handicap product reads.
#include "transfer/AV5DataFileFormat.h"

#include <gtest/gtest.h>

#include "model/RawRecord.h"
#include "services/handicap/HandicapRecords.h"
#include "shared/DateStamps.h"

namespace kr::transfer {
namespace {

namespace fs = std::filesystem;
using model::testing::RawRecord;
using model::testing::readFile;
using model::testing::TempFolder;
using model::testing::writeFile;

// A header save writes kHeader bytes, while a full header file has 186 more behind them. A history
// holds 300 entries of 49 bytes, which makes 14700.
constexpr std::size_t kHeader = 781, kFullHeader = 967, kGolfer = 2804, kEntry = 49, kHistory = 14700;

template <typename T>
T at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  // Copied rather than cast, since the fields are packed and many offsets are not aligned for
  // their type.
  T value{};
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// A roster of golfers with the given ID numbers and their score histories, each entry dated
// as given (newest first) and marked by its putts byte.
struct RosterFixture {
  RosterFixture() {
    fs::create_directories(avdata);
    // The clock reads now at each call, so a test can move time on by assigning to it.
    files.setClock([this] { return now; });
  }
  void header(double season = 0, double adjustment = 0, double previous = 0) {
    RawRecord h(kFullHeader);
    // The pattern fills the bytes after the first 781, so a test can tell whether a save touched
    // them. The three dates sit at 220, 228 and 236, which is not the order of the parameters.
    h.i16(0, 5000).f64(220, adjustment).f64(228, previous).f64(236, season).pattern(kHeader, kFullHeader - kHeader);
    writeFile(avdata / "CLUB.av5", h.bytes);
  }
  void golfers(const std::vector<std::int32_t>& ids) {
    std::vector<std::uint8_t> all;
    for (std::int32_t id : ids) {
      RawRecord g(kGolfer);
      // The pattern from byte 855 to the record's end serves the same purpose for golfer saves.
      // Each call replaces the whole file, and record numbers follow the order of ids, starting at
      // 1.
      g.i16(0, 1).i32(4, id).pattern(855, kGolfer - 855);
      all.insert(all.end(), g.bytes.begin(), g.bytes.end());
    }
    writeFile(avdata / "CLUB.avg", all);
  }
  // Golfer 1's history: entries dated as given, entry k marked with putts k.
  void history(const std::vector<double>& dates, std::int16_t counters = -1) {
    // The list always has its full size; entries beyond the given dates stay zero.
    RawRecord list(kHistory, 0);
    for (std::size_t k = 0; k < dates.size(); ++k)
      list.f64(k * kEntry + 8, dates[k]).u8(k * kEntry + 39, static_cast<std::uint8_t>(k + 1));
    writeFile(avdata / "CLUB.avs", list.bytes);
    // Changes golfer 1's record in place, so golfers() must have been called before. The first
    // counter, at 455, gets the number of dates; the other three get the same number unless
    // counters is given.
    auto golfer = readFile(avdata / "CLUB.avg");
    const std::int16_t n = static_cast<std::int16_t>(dates.size());
    for (std::size_t offset : {455u, 457u, 459u, 461u}) {
      const std::int16_t value = counters < 0 || offset == 455 ? n : counters;
      std::memcpy(golfer.data() + offset, &value, 2);
    }
    writeFile(avdata / "CLUB.avg", golfer);
  }
  // Posts a score dated `played` with putts `mark` to golfer 1.
  void post(double played, std::uint8_t mark) {
    // AddScoreToHistory takes no arguments and works on what the object holds, so the header,
    // golfer and history are loaded first. Both records are saved afterwards, because the counters
    // are in the golfer's and the entries in the history.
    files.GetHeader();
    files.GetGolfer(1);
    files.GetScoreHistory(1);
    files.BlankScoreRecord();
    files.scoreEntry().setDate(services::AVScoreEntry::Played, played);
    files.scoreEntry().bytes()[39] = mark;
    files.scoreEntry().bytes()[40] = 9;
    files.AddScoreToHistory();
    files.SaveGolfer(1);
    files.SaveScoreHistory(1);
  }
  std::vector<int> marks() const {
    const auto list = readFile(avdata / "CLUB.avs");
    const auto golfer = readFile(avdata / "CLUB.avg");
    std::vector<int> result;
    // Reads only as many entries as the golfer's counter says, so a wrong counter shows up here as
    // well as a wrong order.
    for (int k = 0; k < at<std::int16_t>(golfer, 455); ++k) result.push_back(list[k * kEntry + 39]);
    return result;
  }
  std::vector<int> counters() const {
    const auto golfer = readFile(avdata / "CLUB.avg");
    return {at<std::int16_t>(golfer, 455), at<std::int16_t>(golfer, 457), at<std::int16_t>(golfer, 459),
            at<std::int16_t>(golfer, 461)};
  }

  // The order of these members matters: avdata is built from program, and files from both.
  TempFolder program;
  fs::path avdata = program / "avdata";
  double now = 46000.5;
  AV5DataFileFormat files{avdata, program.path()};
};

TEST(AV5DataFileFormatTest, ANewRosterHeaderHoldsTheProductsStartingValues) {
  // Each number of holes gets a fixture and folder of its own, so the second pass cannot read the
  // first one's file.
  for (int holes : {18, 9}) {
    RosterFixture f;
    ASSERT_TRUE(f.files.OpenHeaderFile("NEW"));
    f.files.BlankRosterHeader(holes);
    f.files.SaveHeader();
    const auto h = readFile(f.avdata / "NEW.av5");
    ASSERT_EQ(h.size(), kHeader);
    const bool nine = holes == 9;
    EXPECT_EQ(at<std::int16_t>(h, 0), 5000);
    EXPECT_EQ(h[152], holes);
    EXPECT_EQ(h[153], 0);
    EXPECT_EQ(at<std::int32_t>(h, 154), 639);
    EXPECT_EQ(at<std::int16_t>(h, 158), 1);
    EXPECT_EQ(h[200], 113);
    EXPECT_EQ(at<float>(h, 209), 36.0F);
    EXPECT_EQ(at<std::int16_t>(h, 214), 1);
    // The season date starts as the clock's current value.
    EXPECT_EQ(at<double>(h, 236), f.now);
    EXPECT_EQ(h[252], 1);
    EXPECT_EQ(at<float>(h, 253), 80.0F);
    EXPECT_EQ(at<std::int16_t>(h, 257), 10);
    // The limits for nine holes are half of those for eighteen: 18 for 36, 20 for 40, 18.2 for
    // 36.4 and 20.2 for 40.4.
    EXPECT_EQ(at<std::int16_t>(h, 381), nine ? 18 : 36);
    EXPECT_EQ(at<std::int16_t>(h, 383), nine ? 20 : 40);
    EXPECT_EQ(at<float>(h, 401), nine ? 18.2F : 36.4F);
    EXPECT_EQ(at<float>(h, 405), nine ? 20.2F : 40.4F);
    EXPECT_EQ(at<std::int16_t>(h, 409), 1);
    EXPECT_EQ(at<std::int16_t>(h, 415), -1);
    EXPECT_EQ(at<std::int16_t>(h, 419), -1);
    // The labels are 12 characters wide and padded with blanks. The twentieth text starts at 421 +
    // 19 * 12 = 649, and the last label ends at 781, exactly where the saved header ends.
    EXPECT_EQ(std::string(h.begin() + 421, h.begin() + 433), "Misc Text1  ");
    EXPECT_EQ(std::string(h.begin() + 649, h.begin() + 661), "Misc Text20 ");
    EXPECT_EQ(std::string(h.begin() + 661, h.begin() + 673), "Misc Date1  ");
    EXPECT_EQ(std::string(h.begin() + 769, h.begin() + 781), "Misc Curr5  ");
  }
}

TEST(AV5DataFileFormatTest, AHeaderSaveWritesOnlyItsFirst781Bytes) {
  RosterFixture f;
  f.header();
  const auto before = readFile(f.avdata / "CLUB.av5");
  // Opened in lower case on purpose: the name must find CLUB whatever its case.
  ASSERT_TRUE(f.files.OpenRosterFiles("club"));
  f.files.GetHeader();
  f.files.header().setByte(services::AVRosterHeaderRecord::Changed, 1);
  f.files.SaveHeader();
  const auto after = readFile(f.avdata / "CLUB.av5");
  ASSERT_EQ(after.size(), kFullHeader);
  EXPECT_EQ(after[153], 1);
  EXPECT_TRUE(std::equal(after.begin() + kHeader, after.end(), before.begin() + kHeader));

  // The opposite case: a file that has only the 781 bytes must not grow when it is saved.
  RawRecord shortHeader(kHeader);
  writeFile(f.avdata / "OLD.av5", shortHeader.i16(0, 5000).bytes);
  ASSERT_TRUE(f.files.OpenRosterFiles("OLD"));
  f.files.GetHeader();
  f.files.SaveHeader();
  EXPECT_EQ(fs::file_size(f.avdata / "OLD.av5"), kHeader);
}

TEST(AV5DataFileFormatTest, OpeningARosterWithoutAHeaderLeavesTheOpenRosterOpen) {
  RosterFixture f;
  f.header();
  f.golfers({7});
  ASSERT_TRUE(f.files.OpenRosterFiles("CLUB"));
  EXPECT_FALSE(f.files.OpenRosterFiles("NONE"));
  // The path would lead to an existing roster, so the refusal comes from the folder parts in the
  // name and not from a missing file.
  EXPECT_FALSE(f.files.OpenRosterFiles("../avdata/CLUB"));
  // Counted in records, not bytes. The one golfer of CLUB shows that the failed openings did not
  // replace the open roster.
  EXPECT_EQ(f.files.GolferFileLength(), 1);
  EXPECT_TRUE(fs::exists(f.avdata / "CLUB.avs"));  // created empty on opening
  EXPECT_FALSE(fs::exists(f.avdata / "NONE.avg"));
}

TEST(AV5DataFileFormatTest, FindGolferRecordGivesTheLowestRecordAndLeavesItInTheBuffer) {
  RosterFixture f;
  f.header();
  f.golfers({});
  ASSERT_TRUE(f.files.OpenRosterFiles("CLUB"));
  EXPECT_EQ(f.files.FindGolferRecord(5), 0);  // an empty golfer file

  // ID 8 is in records 2 and 4, and the lower one must win. The file was rewritten, so the roster
  // is opened again before searching.
  f.golfers({5, 8, 0, 8, 12});
  ASSERT_TRUE(f.files.OpenRosterFiles("CLUB"));
  EXPECT_EQ(f.files.FindGolferRecord(8), 2);
  EXPECT_EQ(f.files.golfer().longValue(services::AVGolferRecord::IDNumber), 8);
  EXPECT_EQ(f.files.FindGolferRecord(0), 3);  // in use is not tested
  EXPECT_EQ(f.files.FindGolferRecord(99), 0);
  // A search without a match leaves the last record in the buffer, so callers must check for 0
  // before using golfer().
  EXPECT_EQ(f.files.golfer().longValue(services::AVGolferRecord::IDNumber), 12);  // the last record

  // A save that changes a golfer's ID number is found at once.
  f.files.GetGolfer(1);
  f.files.golfer().setLong(services::AVGolferRecord::IDNumber, 99);
  f.files.SaveGolfer(1);
  // Record 1 held 5 and now holds 99, so both answers change; a lookup remembered from before the
  // save would get them wrong.
  EXPECT_EQ(f.files.FindGolferRecord(99), 1);
  EXPECT_EQ(f.files.FindGolferRecord(5), 0);
}

TEST(AV5DataFileFormatTest, AScoreIsPlacedByDateBeforeOlderScoresOfTheSameDate) {
  // The list runs from newest to oldest. A score played on 8 goes in front of both entries of that
  // date, and one played on 5 in front of the existing 5, not at the end.
  const struct {
    std::vector<double> dates;
    double played;
    std::vector<int> marks;  // the new score is 99
  } cases[] = {
      {{10, 8, 8, 5}, 8, {1, 99, 2, 3, 4}},
      {{10, 8, 8, 5}, 11, {99, 1, 2, 3, 4}},
      {{10, 8, 8, 5}, 4, {1, 2, 3, 4, 99}},
      {{10, 8, 8, 5}, 5, {1, 2, 3, 99, 4}},
      {{}, 3, {99}},
  };
  for (const auto& c : cases) {
    RosterFixture f;
    f.header();
    f.golfers({1});
    f.history(c.dates);
    ASSERT_TRUE(f.files.OpenRosterFiles("CLUB"));
    f.post(c.played, 99);
    EXPECT_EQ(f.marks(), c.marks) << "played " << c.played;
  }
}

TEST(AV5DataFileFormatTest, TheCountersCountOnTheSeasonDateButNotOnAnAdjustmentDate) {
  // The season counter includes its own date, while the adjustment counters want a later one. A
  // score played on 20 counts for the season from 20 and for the adjustment of 19, but not for the
  // adjustment of 20.
  const struct {
    double played;
    std::vector<int> counters;  // scores, season, adjustment, previous adjustment
  } cases[] = {
      {20, {1, 1, 0, 1}},  // season 20, adjustment 20, previous adjustment 19
      {19, {1, 0, 0, 0}},
      {21, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    RosterFixture f;
    f.header(20, 20, 19);
    f.golfers({1});
    // An empty history sets all four counters to 0, so the values checked below come from the one
    // post.
    f.history({});
    ASSERT_TRUE(f.files.OpenRosterFiles("CLUB"));
    f.post(c.played, 1);
    EXPECT_EQ(f.counters(), c.counters) << "played " << c.played;
  }
}

TEST(AV5DataFileFormatTest, AFullHistoryDropsItsOldestScoreAndCountsNoFurtherThan300) {
  RosterFixture f;
  f.header();
  f.golfers({1});
  std::vector<double> dates;
  // Dates run from 1000 down to 701, so the entries are newest first and the one dated 701 is the
  // one to be dropped.
  for (int k = 0; k < 300; ++k) dates.push_back(1000 - k);
  f.history(dates, 300);
  ASSERT_TRUE(f.files.OpenRosterFiles("CLUB"));
  // Newer than all the others, so it goes to the front and moves each entry down by one.
  f.post(2000, 77);
  EXPECT_EQ(f.counters(), (std::vector<int>{300, 300, 300, 300}));
  const auto list = readFile(f.avdata / "CLUB.avs");
  EXPECT_EQ(list[39], 77);
  // The mark is one byte, so 299 is stored as 43. That entry was dated 1000 - 298 = 702.
  EXPECT_EQ(list[299 * kEntry + 39], 299 % 256);  // entry 299 before is entry 300 now; the old 300th is gone
  EXPECT_EQ(at<double>(list, 299 * kEntry + 8), 1000 - 298);
}

TEST(AV5DataFileFormatTest, AGolfersBytesAfterTheCommentsSurviveASave) {
  RosterFixture f;
  f.header();
  f.golfers({4});
  f.history({});
  const auto before = readFile(f.avdata / "CLUB.avg");
  ASSERT_TRUE(f.files.OpenRosterFiles("CLUB"));
  f.post(30, 1);
  const auto after = readFile(f.avdata / "CLUB.avg");
  // Shows that the save really wrote the record; otherwise the unchanged bytes below would prove
  // nothing.
  EXPECT_EQ(at<std::int16_t>(after, 455), 1);
  EXPECT_TRUE(std::equal(after.begin() + 855, after.end(), before.begin() + 855));
}

TEST(AV5DataFileFormatTest, APostedScoreReadsInTheOnlineTableWithPuttsFairwaysAndAStampOfItsOwnSecond) {
  RosterFixture f;
  f.header();
  f.golfers({1});
  f.history({});
  ASSERT_TRUE(f.files.OpenRosterFiles("CLUB"));
  // 10:30:15 is 37815 seconds into the day, given as a fraction of 86400.
  f.now = 46000.0 + (10 * 3600 + 30 * 60 + 15) / 86400.0;  // 10:30:15
  f.post(46000, 31);
  // The second 10:30:15 is already taken by the first score, so this one is stamped 10:30:16.
  f.post(46000, 32);  // in the same second
  // The clock now shows 10:30:17, which is past the stamp that was moved on, so the third score
  // keeps its real time.
  f.now += 2 / 86400.0;
  f.post(46000, 33);  // two seconds on: its own second is free

  const auto list = readFile(f.avdata / "CLUB.avs");
  std::vector<std::string> stamps;
  for (int k = 0; k < 3; ++k) {
    platform::RecordBuffer entry(services::AVScoreEntry::layout());
    std::copy_n(list.begin() + k * kEntry, kEntry, entry.bytes().begin());
    // All three have the same date, so each post goes in front of the earlier ones and the putts
    // read 33, 32, 31.
    EXPECT_EQ(entry.bytes()[39], 33 - k);  // putts
    EXPECT_EQ(entry.bytes()[40], 9);       // fairways
    stamps.push_back(shared::DateToStamp(entry.date(services::AVScoreEntry::Stamp)));
  }
  // The first eight characters of a stamp are its day; the time of day follows as six digits.
  const std::string day = shared::DateToStamp(platform::Date{46000}).substr(0, 8);
  EXPECT_EQ(stamps, (std::vector<std::string>{day + "103017", day + "103016", day + "103015"}));
}

TEST(AV5DataFileFormatTest, TheSystemFileIsInitialisedOnceAndKeptAfterwards) {
  RosterFixture f;
  f.files.OpenSystemFile();
  auto system = readFile(f.program / "AVSYSTEM.FIL");
  ASSERT_EQ(system.size(), 733u);
  EXPECT_EQ(at<std::int16_t>(system, 0), 500);
  EXPECT_EQ(std::string(system.begin() + 2, system.begin() + 6), "None");
  EXPECT_EQ(std::string(system.begin() + 130, system.begin() + 134), "None");
  EXPECT_EQ(system[192], 255);
  EXPECT_EQ(std::string(system.begin() + 673, system.begin() + 686), "MS Sans Serif");

  // A changed byte marks the file, so setting it up again on the second opening would show.
  system[2] = 'X';
  writeFile(f.program / "AVSYSTEM.FIL", system);
  f.files.OpenSystemFile();
  EXPECT_EQ(readFile(f.program / "AVSYSTEM.FIL")[2], 'X');
}

}  // namespace
}  // namespace kr::transfer
