/*
 * Copies the course records of "avcrs.dat" into "krcrs.dat" a whole record at a time, matching
 * them by the handicap record number kept in each copy. run() leaves the file work to
 * copyCourses(), reports the counts and then opens the freshly written library through new data
 * objects to rebuild its indexes. A main library that fails to open ends the run after a notice,
 * with no index rebuilt.
 */
#include "transfer/AVCoursestoKRTransfer.h"

#include <vector>

#include "model/CourseClass.h"
#include "model/CourseIndexes.h"
#include "model/records/CourseRecord.h"
#include "model/records/RecordIo.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "transfer/MainDataFiles.h"

namespace kr::transfer {

using model::records::CourseRecord;
using model::records::openRecordFile;
using model::records::readRecord;
using model::records::writeRecord;

std::string courseTransferMessage(const CourseTransferCounts& counts) {
  return "Number of courses ADDED: " + std::to_string(counts.added) +
         "\rNumber of courses UPDATED: " + std::to_string(counts.updated) + "\r";
}

AVCoursestoKRTransfer::AVCoursestoKRTransfer(TransferProgram& program, ShowCourse showCourse)
    : program_(program), showCourse_(std::move(showCourse)) {
  program_.values.dataObjectsFolder = program_.values.mainDataFolder;
}

CourseTransferCounts AVCoursestoKRTransfer::copyCourses(std::vector<model::DataContext::FileProblem>& problems) {
  CourseTransferCounts counts;
  platform::RecordBuffer course(CourseRecord::layout());
  platform::RecordFile mainLibrary;
  const std::filesystem::path mainPath = platform::resolveInFolder(program_.values.mainDataFolder, "krcrs.dat");
  if (std::string why = openRecordFile(mainLibrary, mainPath, CourseRecord::layout()); !why.empty()) {
    problems.push_back({mainPath, std::move(why)});
    return counts;
  }
  const long n = mainLibrary.recordCount();
  // The links are read before any course is written, so the matching below uses the library as it
  // stood at the start. The extra element lets record numbers, which begin at 1, serve as indexes.
  std::vector<int> linkOf(static_cast<std::size_t>(n) + 1, 0);
  for (long k = 1; k <= n; ++k) {
    readRecord(mainLibrary, k, course);
    linkOf[static_cast<std::size_t>(k)] = course.integer(CourseRecord::AVCourseNum);
  }

  platform::RecordFile handicapLibrary;
  openRecordFile(handicapLibrary, platform::resolveInFolder(program_.values.handicapDataFolder, "avcrs.dat"),
                 CourseRecord::layout());
  const long m = handicapLibrary.recordCount();
  for (long j = 1; j <= m; ++j) {
    readRecord(handicapLibrary, j, course);
    // Stamps the link into the buffer, so that an overwritten copy and an appended one are both
    // found again by the next transfer.
    course.setInteger(CourseRecord::AVCourseNum, static_cast<std::int16_t>(j));
    const bool inLibrary = (course.integer(CourseRecord::activeflag) & 1) != 0;
    if (inLibrary && showCourse_) showCourse_(platform::Trim(course.text(CourseRecord::Name)));
    bool matched = false;
    for (long k = 1; k <= n; ++k) {
      // The search goes on after a match: when several library records hold the same link, each is
      // overwritten. A link of 0 matches nothing, as j starts at 1.
      if (linkOf[static_cast<std::size_t>(k)] != j) continue;
      matched = true;
      writeRecord(mainLibrary, k, course);
      if (inLibrary) ++counts.updated;
    }
    if (!matched) {
      ++counts.added;
      // n keeps the starting length and the count is raised first, so with 40 records at the start
      // the first new course becomes record 41 and the third record 43.
      writeRecord(mainLibrary, n + counts.added, course);
    }
  }
  if (showCourse_) showCourse_("");
  return counts;
}

CourseTransferCounts AVCoursestoKRTransfer::run() {
  std::vector<model::DataContext::FileProblem> problems;
  const CourseTransferCounts counts = copyCourses(problems);
  program_.ResetDataObjects();
  if (!problems.empty()) {
    platform::showMessage(mainFilesNotice(problems), "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Critical);
    return counts;
  }
  platform::showMessage(courseTransferMessage(counts), "Course transfer complete.", platform::MessageButtons::Ok,
                        platform::MessageIcon::Information);

  program_.objects.setCourseFolder(program_.values.mainDataFolder);
  model::CourseClass& library = program_.objects.course2();
  library.SetActiveProgram("KR");
  library.OpenCourseFile();
  model::rebuildCourseIndexes(library);
  program_.ResetDataObjects();
  return counts;
}

}  // namespace kr::transfer
