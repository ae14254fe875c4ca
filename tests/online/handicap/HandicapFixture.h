/*
 * Builds a handicap data folder from records held in memory and compares the saved files with
 * them. The constructor prepares header and courses; a test changes these buffers, adds golfers
 * and scores, and then calls writeFiles, after which the code under test works on the folder.
 * Golfers and lists run in parallel, element n - 1 of both belonging to golfer n. The buffers do
 * not follow the disk: a test first edits them to the expected outcome and then calls expectFiles,
 * or reads single records back from the files.
 */
#pragma once
// A handicap data folder built by code: roster "Club" (18 holes, on the web) with golfers
// whose every byte outside the fields a test sets is patterned, their score lists, and a
// course library of two courses; tee 2 of course 1 is rated 70.1/121 for men and 73.0/126
// for women.
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "model/records/CourseRecord.h"
#include "services/handicap/HandicapRecords.h"
#include "services/handicap/HandicapScoreList.h"
#include "services/handicap/AV5DataFileFormat.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/RecordFile.h"
#include "support/TempFolder.h"

namespace kr::online::testing {

using model::records::CourseRecord;
using platform::RecordBuffer;

inline const double kNow = platform::DateSerial(2026, 6, 30) + platform::TimeSerial(10, 15, 30);
inline const double kDay = platform::DateSerial(2026, 6, 1);

inline std::string bytesOf(const RecordBuffer& record) {
  // The length is passed along with the pointer, so zero bytes inside a record do not end the
  // string.
  return {reinterpret_cast<const char*>(record.bytes().data()), record.bytes().size()};
}

// The n-th test GUID: 32 hexadecimal digits.
inline std::string guid(int n) {
  // Room for 32 digits and the terminator. The number is written in hexadecimal, so guid(10) ends
  // in A.
  char text[33];
  std::snprintf(text, sizeof text, "%032X", n);
  return text;
}

inline RecordBuffer scoreEntry(double played, int adjusted, double stamp = 0) {
  RecordBuffer e(services::AVScoreEntry::layout());
  // Fields not set below are zero, which makes the entry the same on each run. Scores are stored
  // in one byte and the gross is 3 higher, so adjusted must not exceed 252. With rating 72 and
  // slope 113 the differential is adjusted - 72.
  std::ranges::fill(e.bytes(), 0);
  e.setDate(services::AVScoreEntry::Played, played);
  e.setByte(services::AVScoreEntry::Adjusted, static_cast<std::uint8_t>(adjusted));
  e.setByte(services::AVScoreEntry::Gross, static_cast<std::uint8_t>(adjusted + 3));
  e.setSingle(services::AVScoreEntry::Rating, 72);
  e.setByte(services::AVScoreEntry::Slope, 113);
  e.setByte(services::AVScoreEntry::Tee, 1);
  e.setDate(services::AVScoreEntry::Stamp, stamp);
  return e;
}

// Writes a zip archive of the named entries.
inline void writeZip(const std::filesystem::path& file,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  // The truncate flag empties an archive that is already there, so entries of an earlier call do
  // not remain.
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // A failed assertion leaves just this helper; the calling test goes on unless it checks for the
  // failure itself.
  ASSERT_NE(zip, nullptr);
  for (const auto& [entry, content] : entries) {
    // The source refers to the content without copying it. The strings must live until zip_close,
    // which is why the loop binds to the caller's entries by reference.
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    ASSERT_GE(zip_file_add(zip, entry.c_str(), source, ZIP_FL_OVERWRITE), 0);
  }
  // The archive is written to disk here, not when the entries are added.
  ASSERT_EQ(zip_close(zip), 0);
}

class HandicapFixture : public ::testing::Test {
 protected:
  HandicapFixture() {
    // Members are initialised before this body runs, so files is given its path before the folder
    // exists.
    std::filesystem::create_directories(avdata());
    std::filesystem::create_directories(xml());
    header.setInteger(services::AVRosterHeaderRecord::Version, 20070);
    header.setByte(services::AVRosterHeaderRecord::Holes, 18);
    header.setByte(services::AVRosterHeaderRecord::CalculationMode, 1);
    header.setInteger(services::AVRosterHeaderRecord::OnWeb, 1);
    // The last argument is the sex: 0 for men, 1 for women.
    header.setSingle(services::AVRosterHeaderRecord::MaxIndex, 36.4F, 0);
    header.setSingle(services::AVRosterHeaderRecord::MaxIndex, 40.4F, 1);
    header.setDate(services::AVRosterHeaderRecord::SeasonDate, platform::DateSerial(2026, 1, 1));
    header.setDate(services::AVRosterHeaderRecord::AdjustmentDate, platform::DateSerial(2026, 5, 1));
    header.setDate(services::AVRosterHeaderRecord::PreviousAdjustmentDate, platform::DateSerial(2026, 4, 1));
    RecordBuffer course(CourseRecord::layout());
    course.setText(CourseRecord::Name, "Home");
    course.setInteger(CourseRecord::HoleNumFlag, 18);
    course.setText(CourseRecord::Guid, guid(900));
    // Tee 2 is element 1 in the arrays that have one value per tee, whereas teeSex takes the tee
    // number 2 together with the sex.
    course.setByte(CourseRecord::ActiveTees, 255, 1);
    course.setText(CourseRecord::TeeName, "Blue", 1);
    course.setSingle(CourseRecord::Rating, 70.1F, CourseRecord::teeSex(2, 0));
    course.setInteger(CourseRecord::Slope, 121, CourseRecord::teeSex(2, 0));
    course.setSingle(CourseRecord::Rating, 73.0F, CourseRecord::teeSex(2, 1));
    course.setInteger(CourseRecord::Slope, 126, CourseRecord::teeSex(2, 1));
    courses.push_back(course);
    // The same buffer is renamed and added again, so the second course differs from the first just
    // in name and GUID.
    course.setText(CourseRecord::Name, "Second");
    course.setText(CourseRecord::Guid, guid(901));
    courses.push_back(course);
    // The clock is fixed to the whole day, without the time part of kNow, so dates that the code
    // stamps can be foretold.
    files.setClock([] { return platform::Int(kNow); });
  }

  std::filesystem::path avdata() const { return folder / "avdata"; }
  std::filesystem::path xml() const { return folder / "XML"; }

  // Golfer record n (from 1) with the GUID guid(n), in use and on the internet.
  RecordBuffer& addGolfer(int sex = 0) {
    RecordBuffer g(services::AVGolferRecord::layout());
    // The pattern shifts by one with each golfer: byte 10 is 70 in the first record and 71 in the
    // second. A write to the wrong byte or the wrong record therefore shows up in expectFiles.
    for (std::size_t i = 0; i < g.bytes().size(); ++i) g.bytes()[i] = static_cast<std::uint8_t>(i * 7 + golfers.size());
    g.setInteger(services::AVGolferRecord::InUse, 1);
    g.setByte(services::AVGolferRecord::Sex, static_cast<std::uint8_t>(sex));
    g.setText(services::AVGolferRecord::GolferGUID, guid(static_cast<int>(golfers.size()) + 1));
    g.setInteger(services::AVGolferRecord::OnInternet, 1);
    g.setByte(services::AVGolferRecord::NineOnWeb, 0);
    g.setByte(services::AVGolferRecord::NineAdjusted, 0);
    // The pattern would leave arbitrary counts here, and a golfer without scores must start from
    // zero.
    for (const platform::FieldDef* counter :
         {&services::AVGolferRecord::ScoreCount, &services::AVGolferRecord::SeasonCount,
          &services::AVGolferRecord::AdjustmentCount, &services::AVGolferRecord::PreviousAdjustmentCount})
      g.setInteger(*counter, 0);
    golfers.push_back(g);
    RecordBuffer list(services::AVScoreListRecord::layout());
    // Added together with the golfer, which keeps the two vectors in step.
    lists.push_back(list);
    // The reference points into the vector, so adding another golfer may invalidate it.
    return golfers.back();
  }
  // Puts scores (newest first) on golfer n, counting them.
  void giveScores(int n, const std::vector<RecordBuffer>& scores) {
    RecordBuffer& g = golfers[static_cast<std::size_t>(n - 1)];
    // List positions count from 1, and the newest score goes to position 1. Positions past the
    // given scores keep what they held, so a shorter second call does not clear the rest.
    for (std::size_t k = 0; k < scores.size(); ++k)
      services::SetScoreEntryAt(lists[static_cast<std::size_t>(n - 1)], static_cast<int>(k + 1), scores[k]);
    g.setInteger(services::AVGolferRecord::ScoreCount, static_cast<std::int16_t>(scores.size()));
  }

  void writeFiles() {
    std::string g, s, c;
    for (const RecordBuffer& r : golfers) g += bytesOf(r);
    for (const RecordBuffer& r : lists) s += bytesOf(r);
    for (const RecordBuffer& r : courses) c += bytesOf(r);
    // The header file is spelled in capitals and the golfer files are not, so on a case-sensitive
    // file system opening the roster depends on finding both spellings.
    folder.write("avdata/CLUB.AV5", bytesOf(header));
    folder.write("avdata/Club.avg", g);
    folder.write("avdata/Club.avs", s);
    folder.write("avdata/AVCRS.DAT", c);
  }
  // A course-list index of the library ("18CRSAV.INX"): the count, then the record numbers.
  void writeIndex(const char* name, std::initializer_list<std::int16_t> numbers) {
    std::string bytes;
    // Each number takes two bytes, low byte first, so 2 becomes 02 00. The count is not worked out
    // here; the caller passes it as the first number.
    for (std::int16_t n : numbers) bytes += {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)};
    folder.write(std::string("avdata/") + name, bytes);
  }
  std::string golferFile() const { return kr::testing::TempFolder::read(avdata() / "Club.avg"); }
  std::string scoreFile() const { return kr::testing::TempFolder::read(avdata() / "Club.avs"); }
  std::string headerFile() const { return kr::testing::TempFolder::read(avdata() / "CLUB.AV5"); }
  // The files as the buffers say they should be, byte for byte; a difference is named by
  // record and field.
  void expectFiles() const {
    std::string g, s;
    for (const RecordBuffer& r : golfers) g += bytesOf(r);
    for (const RecordBuffer& r : lists) s += bytesOf(r);
    EXPECT_TRUE(golferFile() == g) << differences(golferFile(), g, services::AVGolferRecord::layout());
    // The score file is split by the size of one entry, so the record number in a message counts
    // entries through the whole file and not golfers. The course library is not compared.
    EXPECT_TRUE(scoreFile() == s) << differences(scoreFile(), s, services::AVScoreEntry::layout());
    EXPECT_TRUE(headerFile() == bytesOf(header))
        << differences(headerFile(), bytesOf(header), services::AVRosterHeaderRecord::layout());
  }
  static std::string differences(const std::string& actual, const std::string& expected,
                                 const platform::RecordLayout& layout) {
    // Must come first: with files of unequal length the comparison below could start past the end
    // of the expected text and throw.
    if (actual.size() != expected.size())
      return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size());
    std::string text;
    const std::size_t size = static_cast<std::size_t>(layout.recordSize());
    for (std::size_t r = 0; r * size < actual.size(); ++r)
      for (const platform::FieldDef& f : layout.fields())
        if (actual.compare(r * size + f.offset, f.size(), expected, r * size + f.offset, f.size()) != 0)
          text += "record " + std::to_string(r + 1) + " field " + std::string(f.name) + "; ";
    // Bytes that belong to no field are not named, so the text can be empty although the files
    // differ.
    return text;
  }
  // Golfer n as saved.
  RecordBuffer savedGolfer(int n) const {
    RecordBuffer g(services::AVGolferRecord::layout());
    // Reads the file afresh, so the result is a separate copy and leaves the buffer in golfers
    // alone. The number counts from 1 and must be that of a golfer already written.
    const std::string bytes = golferFile().substr(static_cast<std::size_t>(n - 1) * services::AVGolferRecord::kSize,
                                                  services::AVGolferRecord::kSize);
    std::copy(bytes.begin(), bytes.end(), g.bytes().begin());
    return g;
  }
  RecordBuffer savedList(int n) const {
    RecordBuffer l(services::AVScoreListRecord::layout());
    // Steps by the size of a whole list, not of one entry, to reach the scores of golfer n.
    const std::string bytes = scoreFile().substr(static_cast<std::size_t>(n - 1) * services::AVScoreListRecord::kSize,
                                                 services::AVScoreListRecord::kSize);
    std::copy(bytes.begin(), bytes.end(), l.bytes().begin());
    return l;
  }

  // Must be declared before files, whose initialiser calls avdata and so needs the folder to be
  // built already.
  kr::testing::TempFolder folder;
  RecordBuffer header{services::AVRosterHeaderRecord::layout()};
  std::vector<RecordBuffer> golfers, lists, courses;
  services::AV5DataFileFormat files{avdata()};
};

}  // namespace kr::online::testing
