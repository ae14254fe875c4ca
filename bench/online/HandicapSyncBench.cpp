// The handicap synchronisation's work on the roster files: ApplyTransactions of 1,000 web
// transactions, one for each of 1,000 of a roster's 2,000 golfers (the transaction document is
// saved after each golfer's, so the bytes written are reported), and CalculatePlayerHandicaps of 2,000 golfers of
// 300 scores each over a course library of 40 courses (the bytes read show that each course
// record is read once).
#include <benchmark/benchmark.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/records/CourseRecord.h"
#include "services/handicap/HandicapRecords.h"
#include "online/handicap/HandicapRecalculation.h"
#include "online/handicap/WebTransactions.h"
#include "support/ProcessIo.h"
#include "support/RecordOutput.h"

namespace {

namespace fs = std::filesystem;
using kr::model::records::CourseRecord;
using kr::platform::RecordBuffer;
using kr::services::AVGolferRecord;
using kr::services::AVRosterHeaderRecord;
using kr::services::AVScoreEntry;
using kr::services::AVScoreListRecord;

constexpr int kGolfers = 2000;
constexpr int kCourses = 40;
constexpr int kTransactions = 1000;

// Owns a temporary home folder with a course library, a roster header, golfers and their score
// lists. The constructor writes all of it, the benchmarks open it through avdata() and xml(), and
// the destructor deletes it.
class Folder {
 public:
  // The score count must fit both a 16-bit field and the fixed list record, as entries are copied
  // in with no further check; the callers use 20 and 300. The random suffix gives each object its
  // own folder. The named streams close when the constructor returns, so the files are complete
  // before anyone opens them.
  explicit Folder(int scoresEach)
      : home_(fs::temp_directory_path() / ("kr-bench-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(avdata());
    fs::create_directories(xml());
    std::ofstream courses(avdata() / "AVcrs.dat", std::ios::binary);
    for (long c = 1; c <= kCourses; ++c) {
      RecordBuffer course(CourseRecord::layout());
      course.setInteger(CourseRecord::HoleNumFlag, 18);
      course.setText(CourseRecord::Name, "Course " + std::to_string(c));
      for (int t = 1; t <= 5; ++t)
        for (int s = 0; s <= 1; ++s) {
          // Every tee and sex gets its own pair of values: tee 2 with sex 1 has rating 73 and
          // slope 118.
          course.setSingle(CourseRecord::Rating, 70.0F + static_cast<float>(t + s), CourseRecord::teeSex(t, s));
          course.setInteger(CourseRecord::Slope, static_cast<std::int16_t>(115 + t + s), CourseRecord::teeSex(t, s));
        }
      // Starting at 900001 keeps course ids apart from the golfer ids, which run from 1 to 2000.
      course.setText(CourseRecord::Guid, hexId(900000 + c));
      append(courses, course);
    }
    RecordBuffer header(AVRosterHeaderRecord::layout());
    header.setInteger(AVRosterHeaderRecord::Version, 20070);
    header.setByte(AVRosterHeaderRecord::Holes, 18);
    header.setByte(AVRosterHeaderRecord::CalculationMode, 1);
    header.setInteger(AVRosterHeaderRecord::OnWeb, 1);
    header.setInteger(AVRosterHeaderRecord::HomeCourse, 1);
    header.setInteger(AVRosterHeaderRecord::HomeTees, 2, 0);
    header.setInteger(AVRosterHeaderRecord::HomeTees, 2, 1);
    header.setSingle(AVRosterHeaderRecord::MaxIndex, 36.4F, 0);
    header.setSingle(AVRosterHeaderRecord::MaxIndex, 40.4F, 1);
    std::ofstream(avdata() / "Club.av5", std::ios::binary)
        .write(reinterpret_cast<const char*>(header.bytes().data()), AVRosterHeaderRecord::kSize);
    std::ofstream golfers(avdata() / "Club.avg", std::ios::binary);
    std::ofstream scores(avdata() / "Club.avs", std::ios::binary);
    RecordBuffer golfer(AVGolferRecord::layout());
    RecordBuffer list(AVScoreListRecord::layout());
    RecordBuffer entry(AVScoreEntry::layout());
    // Golfer and score list are appended in the same pass. The list is given no golfer id, so its
    // position in the file is all that ties it to its golfer, and neither append may be skipped
    // alone.
    for (long j = 1; j <= kGolfers; ++j) {
      golfer.blank();
      golfer.setInteger(AVGolferRecord::InUse, 1);
      golfer.setByte(AVGolferRecord::Sex, static_cast<std::uint8_t>(j % 2));
      golfer.setText(AVGolferRecord::GolferGUID, hexId(j));
      golfer.setInteger(AVGolferRecord::ScoreCount, static_cast<std::int16_t>(scoresEach));
      append(golfers, golfer);
      // The buffers are reused, so each is cleared before it is filled; otherwise the previous
      // golfer's scores would remain in it.
      std::ranges::fill(list.bytes(), 0);
      for (int k = 1; k <= scoresEach; ++k) {
        std::ranges::fill(entry.bytes(), 0);
        // The remainder runs from 0 to 40 while the library numbers its courses from 1 to 40.
        // Scores 41, 82 and so on therefore carry course 0, which makes 7 of 300 entries, and the
        // others cover all 40 courses.
        entry.setInteger(AVScoreEntry::Course, static_cast<std::int16_t>(k % (kCourses + 1)));
        entry.setByte(AVScoreEntry::Tee, static_cast<std::uint8_t>(k % 5 + 1));
        entry.setSingle(AVScoreEntry::Rating, 70.5F);
        entry.setByte(AVScoreEntry::Slope, 125);
        // Entry 1 is the newest, dated 45999, and each later entry is a day older. The stamp below
        // is half a day after the date played.
        entry.setDate(AVScoreEntry::Played, 46000 - k);
        // Scores stay between 75 and 99: golfer 1 has 83 in his first entry. As 7 and 25 share no
        // factor, 25 entries in a row take 25 different values.
        entry.setByte(AVScoreEntry::Adjusted, static_cast<std::uint8_t>(75 + (k * 7 + j) % 25));
        entry.setByte(AVScoreEntry::Flags, static_cast<std::uint8_t>(k % 7 == 0 ? 2 : 0));
        entry.setDate(AVScoreEntry::Stamp, 46000 - k + 0.5);
        // Entry k starts at k - 1 entry sizes into the list; the space behind the last one stays
        // zero.
        std::copy(entry.bytes().begin(), entry.bytes().end(), list.bytes().begin() + (k - 1) * AVScoreEntry::kSize);
      }
      append(scores, list);
    }
  }
  ~Folder() {
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(home_, ec);
  }
  fs::path avdata() const { return home_ / "avdata"; }
  fs::path xml() const { return home_ / "XML"; }

  // An archive of transactions: new scores, edits and deletions by stamp, contact edits and
  // nines, spread over the golfers.
  void writeTransactions() const {
    std::string text;
    for (int i = 0; i < kTransactions; ++i) {
      // As 7 and 2000 share no factor, the 1,000 steps hit 1,000 different golfers: 1, 8, 15 and
      // so on, with i = 286 wrapping round to golfer 3.
      const std::string id = hexId(1 + (i * 7) % kGolfers);
      const std::string score = "<hcp>12</hcp><crs>" + std::to_string(i % kCourses) +
                                "</crs><tee>2</tee><rtg>71.5</rtg><slp>128</slp><date>20260610000000</date><as>84</as>"
                                "<gs>88</gs><h1>4</h1><h2>5</h2><flg>T</flg>";
      // Of each five transactions two are new scores, one an edit by stamp, one a contact edit
      // with an e-mail address, and one a nine.
      switch (i % 5) {
        case 0:
        case 1: text += "<t id=\"" + id + "\"><a id=\"20260620101010\">A</a>" + score + "</t>\r\n"; break;
        case 2: text += "<t id=\"" + id + "\"><a id=\"20251225120000\">E</a>" + score + "</t>\r\n"; break;
        case 3: text += "<t id=\"" + id + "\"><a id=\"\">E</a><email>new@example.org</email></t>\r\n"; break;
        default: text += "<t id=\"" + id + "\"><a id=\"\">AC9</a>" + score + "</t>\r\n"; break;
      }
    }
    int error = 0;
    // Truncating makes each call start from an empty archive, even if one of that name exists.
    zip_t* zip = zip_open((xml() / "00001AVTransactions.ZIP").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // libzip does not copy this buffer and reads it only in zip_close, so the text must stay alive
    // and unchanged until then. The final 0 of the source call leaves freeing it to the string.
    zip_file_add(zip, "AVTransactions.txt", zip_source_buffer(zip, text.data(), text.size(), 0), 0);
    zip_close(zip);
  }

 private:
  // Set in the initialiser list, because the constructor's body already uses it through avdata()
  // and xml().
  fs::path home_;
};

void BM_ApplyTransactions2000Golfers1000Transactions(benchmark::State& state) {
  Folder folder(20);
  long applied = 0;
  double written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    folder.writeTransactions();
    kr::services::AV5DataFileFormat files(folder.avdata());
    kr::online::WebTransactions transactions(files, folder.avdata(), folder.xml());
    // Read after the archive is written, so that only the bytes of ApplyTransactions count.
    const double before = bytesWrittenSoFar();
    state.ResumeTiming();
    transactions.ApplyTransactions();
    state.PauseTiming();
    written = bytesWrittenSoFar() - before;
    applied = transactions.transactionCount();
    // The timer has to be running again when the loop ends or comes round to its next PauseTiming.
    state.ResumeTiming();
  }
  state.counters["transactions"] = static_cast<double>(applied);
  state.counters["bytesWrittenMB"] = written / 1e6;
}
// One iteration, as the folder is built once and a second pass would meet files the first has
// already worked on.
BENCHMARK(BM_ApplyTransactions2000Golfers1000Transactions)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CalculatePlayerHandicaps2000GolfersOf300Scores(benchmark::State& state) {
  Folder folder(300);
  double read = 0;
  for (auto _ : state) {
    state.PauseTiming();
    kr::services::AV5DataFileFormat files(folder.avdata());
    kr::online::HandicapRecalculation recalculation(files, folder.avdata());
    const double before = bytesReadSoFar();
    state.ResumeTiming();
    // Day 46000 is one day after the newest score of every golfer.
    recalculation.CalculatePlayerHandicaps(46000);
    state.PauseTiming();
    read = bytesReadSoFar() - before;
    state.ResumeTiming();
  }
  state.counters["bytesReadMB"] = read / 1e6;
  // The size of one full read of both files, to hold against bytesReadMB; what exceeds it should
  // be little more than the course library below.
  state.counters["scoreAndGolferFilesMB"] =
      static_cast<double>(kGolfers) * (AVScoreListRecord::kSize + AVGolferRecord::kSize) / 1e6;
  state.counters["courseLibraryKB"] = static_cast<double>(kCourses) * CourseRecord::kSize / 1e3;
}
BENCHMARK(BM_CalculatePlayerHandicaps2000GolfersOf300Scores)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
