#pragma once
// "Transfer Ardvale Courses to the Kestrun": every course of the handicap product's library
// ("avcrs.dat") either overwrites the main program's courses copied from it before (linked by
// their `AVCourseNum`, the handicap record number) or is appended to "krcrs.dat" as a new
// course; then the main program's course index files are rebuilt as the course library
// window's Close does.
#include <functional>
#include <string>
#include <vector>

#include "transfer/TransferProgram.h"

namespace kr::transfer {

struct CourseTransferCounts {
  int added = 0;
  int updated = 0;  // deleted handicap courses overwrite their copies but are not counted
};

// "Number of courses ADDED: 3" and "Number of courses UPDATED: 0", each ending in a carriage
// return (the counts with their leading blank).
std::string courseTransferMessage(const CourseTransferCounts& counts);

class AVCoursestoKRTransfer {
 public:
  // `showCourse` receives the name of each course being copied and "" at the end.
  using ShowCourse = std::function<void(const std::string&)>;
  // Makes the main program's data folder that of the data objects.
  AVCoursestoKRTransfer(TransferProgram& program, ShowCourse showCourse = {});

  // Copies the courses, shows the counts ("Course transfer complete.") and rebuilds the main
  // program's index files; the data objects are made anew. When the main program's library
  // cannot be opened for writing, names it and counts nothing.
  CourseTransferCounts run();

 private:
  CourseTransferCounts copyCourses(std::vector<model::DataContext::FileProblem>& problems);

  TransferProgram& program_;
  ShowCourse showCourse_;
};

}  // namespace kr::transfer
