// Rebuilding the three course index files when the course library closes, for a library of
// 1,000 courses (three in four of 18 holes, the rest nine-hole courses of either nine).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "model/CourseClass.h"
#include "model/DataContext.h"

namespace {

namespace fs = std::filesystem;
using kr::model::CourseClass;

// Writes a temporary library of course records, then times rebuilding its index files from a list
// of record numbers and reading back how many courses are listed. The library is written through
// one data context and rebuilt through another. The benchmark declares the library before its
// context, so the context is destroyed before the folder is deleted.
constexpr long kCourses = 1000;

class Library {
 public:
  Library() : folder_(fs::temp_directory_path() / ("kr-bench-courses-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder_);
    kr::model::DataContext context(folder_);
    CourseClass& course = context.course();
    course.OpenCourseFile();
    for (long n = 1; n <= kCourses; ++n) {
      course.BuildBlankRecord();
      course.Setactiveflag(1);
      course.SetName("Course " + std::to_string(n));
      // Course 4 gets 9, course 8 gets -9 and course 5 gets 18, which makes 125, 125 and 750
      // courses in all.
      course.SetHoleNumFlag(n % 4 == 0 ? (n % 8 == 0 ? -9 : 9) : 18);
      course.SetActiveTees(1, true);
      course.SaveRecord(n);
    }
  }
  ~Library() {
    // With an error code the removal reports a failure instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

void BM_CourseIndexRebuild1000Courses(benchmark::State& state) {
  Library library;
  kr::model::DataContext context(library.folder());
  CourseClass& course = context.course();
  course.OpenCourseFile();
  std::vector<long> listed;
  // The records are listed from the highest number down, the reverse of the order they were
  // written in.
  for (long n = kCourses; n >= 1; --n) listed.push_back(n);
  for (auto _ : state) {
    if (!course.rebuildIndexFiles(listed)) state.SkipWithError("an index file was not written");
    if (course.CourseALLNumberofCourses() != kCourses) state.SkipWithError("the course list lost courses");
  }
  state.SetItemsProcessed(state.iterations() * kCourses);
}
BENCHMARK(BM_CourseIndexRebuild1000Courses)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
