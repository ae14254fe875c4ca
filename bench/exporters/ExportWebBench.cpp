// The handicap exporter's ExportWeb over 10 rosters of 500 golfers, each with a full list of
// 300 scores, and a course library of 40 courses: the time of one export, the longest time
// between two writes of the heartbeat `alive` (from the start of the work to its end), the
// longest time between two heartbeat steps (so between two chances to write `alive`), and
// the bytes the process read meanwhile against the size of the score files (each score
// record read once gives about that size plus the golfer files).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "exporters/avtoxml/AVToXMLMod.h"
#include "model/records/CourseRecord.h"
#include "services/handicap/HandicapRecords.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/ProgramFolder.h"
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

constexpr int kRosters = 10;
constexpr int kGolfers = 500;
constexpr int kCourses = 40;

// Builds a complete program folder: the settings files, the course library and ten rosters in
// avdata. It must outlive the export, which finds it through the program folder setting.
class Data {
 public:
  Data() : home_(fs::temp_directory_path() / ("kr-bench-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(avdata());
    std::ofstream(home_ / "GlobalMachineConfig.xml") << "<globalmachineconfig/>";
    std::ofstream(home_ / "AVMachineConfig.xml") << "<memachineconfig/>";
    std::ofstream(avdata() / "AVDataConfig.xml")
        << "<medataconfig><course18>1</course18><course9>2</course9></medataconfig>";
    std::ofstream courses(avdata() / "AVcrs.dat", std::ios::binary);
    for (long c = 1; c <= kCourses; ++c) {
      RecordBuffer course(CourseRecord::layout());
      course.setInteger(CourseRecord::activeflag, c % 2 ? 9 : 1);  // half of them on the web
      course.setInteger(CourseRecord::HoleNumFlag, 18);
      course.setText(CourseRecord::Name, "Course " + std::to_string(c));
      // Tees are named from 1 but stored from element 0. Three tees are active, which matches the
      // tee numbers 1 to 3 used by the scores.
      for (int t = 1; t <= 3; ++t) {
        course.setByte(CourseRecord::ActiveTees, 255, t - 1);
        course.setText(CourseRecord::TeeName, "Tee " + std::to_string(t), t - 1);
      }
      course.setInteger(CourseRecord::GuidMarker, CourseRecord::kGuidAssignedMarker);
      // The ids come from separate ranges, so no two records share one: rosters use 1 to 10,
      // golfers 10001 to 100500 and courses 900001 to 900040.
      course.setText(CourseRecord::Guid, hexId(900000 + c));
      append(courses, course);
    }
    for (int r = 1; r <= kRosters; ++r) writeRoster(r);
  }
  ~Data() {
    std::error_code ec;
    fs::remove_all(home_, ec);
  }
  const fs::path& home() const { return home_; }
  fs::path avdata() const { return home_ / "avdata"; }
  // Calculated from the counts and the record size, not read from disk. The cast comes first so
  // that the whole product is worked out in double and can't overflow an int.
  double scoreFileBytes() const { return static_cast<double>(kRosters) * kGolfers * AVScoreListRecord::kSize; }
  double golferFileBytes() const { return static_cast<double>(kRosters) * kGolfers * AVGolferRecord::kSize; }

 private:
  // Writes three files under one name: the header (.av5), the golfers (.avg) and the score lists
  // (.avs). Golfers and lists are appended in step, so record j of one file goes with record j of
  // the other.
  void writeRoster(int r) {
    const std::string name = "Roster" + std::to_string(r);
    RecordBuffer header(AVRosterHeaderRecord::layout());
    header.setInteger(AVRosterHeaderRecord::Version, 20070);
    header.setByte(AVRosterHeaderRecord::Holes, 18);
    header.setInteger(AVRosterHeaderRecord::OnWeb, 1);
    header.setText(AVRosterHeaderRecord::RosterGUID, hexId(r));
    header.setText(AVRosterHeaderRecord::WebOrgName, "Club " + std::to_string(r));
    // The stream is a temporary, so the header is flushed and closed at the end of this statement.
    std::ofstream(avdata() / (name + ".av5"), std::ios::binary)
        .write(reinterpret_cast<const char*>(header.bytes().data()), AVRosterHeaderRecord::kSize);
    std::ofstream golfers(avdata() / (name + ".avg"), std::ios::binary);
    std::ofstream scores(avdata() / (name + ".avs"), std::ios::binary);
    RecordBuffer golfer(AVGolferRecord::layout());
    RecordBuffer list(AVScoreListRecord::layout());
    RecordBuffer entry(AVScoreEntry::layout());
    for (long j = 1; j <= kGolfers; ++j) {
      // Unique across rosters because j stays below 10000: golfer 25 of roster 3 gets 30025.
      const long n = r * 10000L + j;
      golfer.blank();
      golfer.setInteger(AVGolferRecord::InUse, 1);
      golfer.setLong(AVGolferRecord::IDNumber, static_cast<std::int32_t>(n));
      golfer.setText(AVGolferRecord::FirstName, "First" + std::to_string(j % 97));
      // Mixes the name order within a roster: golfer 1 gets 419. As 7919 and 500 share no factor,
      // no number repeats.
      golfer.setText(AVGolferRecord::LastName, "Golfer " + std::to_string(j * 7919 % kGolfers));
      golfer.setText(AVGolferRecord::Email, "golfer" + std::to_string(n) + "@example.org");
      golfer.setText(AVGolferRecord::IndexText, " 12.3");
      golfer.setInteger(AVGolferRecord::OnInternet, 1);
      golfer.setText(AVGolferRecord::GolferGUID, hexId(n));
      golfer.setText(AVGolferRecord::WebPassword, "secret");
      golfer.setInteger(AVGolferRecord::ScoreCount, 300);
      // Golfers 10, 20 and so on up to 500 carry this value, 50 in each roster. The others keep it
      // blank thanks to the blank() above.
      if (j % 10 == 0) golfer.setByte(AVGolferRecord::NineAdjusted, 40);
      append(golfers, golfer);
      // Fills every slot of the list, so `list` itself needs no blanking between golfers.
      for (int k = 1; k <= AVScoreListRecord::kEntries; ++k) {
        entry.blank();
        // Runs from 0 to 40. Entry 40 uses course 40, and entry 41 gets 0, which is none of the
        // course numbers 1 to 40; this happens seven times in 300 entries.
        entry.setInteger(AVScoreEntry::Course, static_cast<std::int16_t>(k % (kCourses + 1)));
        entry.setByte(AVScoreEntry::Tee, static_cast<std::uint8_t>(k % 3 + 1));
        entry.setSingle(AVScoreEntry::Rating, 70.5f);
        entry.setByte(AVScoreEntry::Slope, 125);
        // Each entry is dated one day before the previous one, so the list runs from newest to
        // oldest.
        entry.setDate(AVScoreEntry::Played, 46000 - k);
        // Scores cycle through 3 to 6 and start one step further with each entry: hole 1 of entry
        // 1 has 4, hole 1 of entry 2 has 5.
        for (int h = 0; h < 18; ++h)
          entry.setByte(AVScoreEntry::HoleScores, static_cast<std::uint8_t>(3 + (h + k) % 4), h);
        entry.setByte(AVScoreEntry::Gross, 88);
        entry.setByte(AVScoreEntry::Adjusted, 86);
        // Every third entry (3, 6, 9 and so on) gets 1 and the rest get 18. Those entries are also
        // the ones with tee 1.
        entry.setByte(AVScoreEntry::Flags, static_cast<std::uint8_t>(k % 3 ? 18 : 1));
        // Copies the entry into its slot. Slots count from 0, so entry 1 starts at byte 0 and
        // entry 2 at kSize.
        std::copy(entry.bytes().begin(), entry.bytes().end(), list.bytes().begin() + (k - 1) * AVScoreEntry::kSize);
      }
      append(scores, list);
    }
  }

  fs::path home_;
};

// Returns the tag, which is 7 characters long, with up to 14 characters after it, or an empty
// string if the file or the tag is missing. The result is just compared with an earlier one, so
// its content needn't be parsed.
std::string aliveIn(const fs::path& settings) {
  std::ifstream in(settings);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.find("<alive>");
  return at == std::string::npos ? std::string() : text.substr(at, 21);
}

void BM_ExportWeb10RostersOf500GolfersWith300Scores(benchmark::State& state) {
  Data data;
  // Has to come before the export, which is given no folder of its own.
  kr::platform::setProgramFolder(data.home());
  const fs::path settings = data.home() / "GlobalMachineConfig.xml";
  double longestAliveGap = 0;
  double longestStep = 0;
  double bytesRead = 0;
  long converted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double readBefore = bytesReadSoFar();
    state.ResumeTiming();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastWrite = start;
    Clock::time_point lastStep = start;
    // The value already in the file is taken as the starting point, so it isn't mistaken for a
    // write by this export.
    std::string lastAlive = aliveIn(settings);
    // The real time, as the heartbeat reads it at every step; each change of `alive` in the
    // settings file since the step before counts as a write.
    auto clock = [&] {
      const std::string alive = aliveIn(settings);
      const Clock::time_point now = Clock::now();
      longestStep = std::max(longestStep, std::chrono::duration<double>(now - lastStep).count());
      lastStep = now;
      // A write is noticed at the first step after it, so a gap is exact to about one step. If
      // changes are seen 10 and 25 seconds after the start, the gaps are 10 and 15 seconds.
      if (alive != lastAlive) {
        longestAliveGap = std::max(longestAliveGap, std::chrono::duration<double>(now - lastWrite).count());
        lastWrite = now;
        lastAlive = alive;
      }
      return kr::platform::Now();
    };
    kr::exporters::runExporter(kr::exporters::kAVToXML, "ExportWeb:5000", kr::exporters::runAVToXML, clock);
    // Counts the stretch from the last noticed write to the end. Without it, a long silence at the
    // end of the export would not show up.
    longestAliveGap = std::max(longestAliveGap, std::chrono::duration<double>(Clock::now() - lastWrite).count());
    bytesRead = bytesReadSoFar() - readBefore;
    std::ifstream status(settings);
    const std::string text((std::istreambuf_iterator<char>(status)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find("<avplayersconverted>");
    // The opening tag is 20 characters long, so the number begins right after it, and stol stops
    // at the next tag. A missing tag gives -1.
    converted = at == std::string::npos ? -1 : std::stol(text.substr(at + 20));
  }
  // Clears the setting before `data` deletes the folder it points to.
  kr::platform::setProgramFolder({});
  state.counters["golfersWritten"] = static_cast<double>(converted);
  state.counters["longestAliveGapSeconds"] = longestAliveGap;
  state.counters["longestStepSeconds"] = longestStep;
  // Uses millions of bytes, like the two file sizes below, so the three can be compared directly.
  state.counters["bytesReadMB"] = bytesRead / 1e6;
  state.counters["scoreFilesMB"] = data.scoreFileBytes() / 1e6;
  state.counters["golferFilesMB"] = data.golferFileBytes() / 1e6;
}
BENCHMARK(BM_ExportWeb10RostersOf500GolfersWith300Scores)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
