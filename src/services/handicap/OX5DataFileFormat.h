#pragma once
// The handicap product's course library: the course file "<prefix>crs.dat" of the course
// folder (3226-byte course records, prefix "AV") with its three index files, one course
// record buffer, the current course and tee, and the 80-character course and tee list entries
// the synchronisation and the roster options show. Course records read in a run are kept in
// memory, so a recalculation that reads the same course for every score reads it once.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/CourseListEntries.h"
#include "platform/runtime/KeptRecords.h"
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::services {

class OX5DataFileFormat {
 public:
  static constexpr int kAwayCourse = 0;
  static constexpr int kAwayNine = -1;

  explicit OX5DataFileFormat(std::filesystem::path courseFolder, std::string prefix = "AV");

  // Opens the course file of the prefix in the course folder (created empty when missing);
  // empty when it opened, else why not.
  std::string OpenCourseFile();
  void CloseCourseFile();
  long CourseFileLength() const { return courseFile_.recordCount(); }

  int CurrentCourse() const { return currentCourse_; }
  void SetCurrentCourse(int course) { currentCourse_ = course; }
  int CurrentTee() const { return currentTee_; }
  void SetCurrentTee(int tee) { currentTee_ = tee; }

  // Reads the current course into the buffer. A tee outside 1 to 5 becomes 1. A course below
  // 1 or past the last record reads as a blank record named "(Away course)" (course 0: 18
  // holes; -1: 9 holes) or "**Invalid Course**" (18 holes) with tee 1 "R\S" in use, and the
  // current course becomes 0, the tee 1.
  void ReadCourseRecord();
  // Writes the buffer as the current course's record when the tee is 1 to 5 and the course
  // 1 to the number of records; otherwise writes nothing.
  void SaveCourseRecord();
  // The blank course record: flags 9, slopes 113, tee names "NoName", the identifier marker
  // and a new identifier.
  void BuildBlankRecord();

  platform::RecordBuffer& course() { return course_; }
  const platform::RecordBuffer& course() const { return course_; }
  // Values of the buffer; a tee outside 1 to 6 or a sex other than 0 and 1 reads as 0.
  std::string CourseName() const;  // trimmed
  int Holes() const;
  std::string TeeName(int tee) const;  // trimmed
  float Rating(int tee, int sex) const;
  int Slope(int tee, int sex) const;

  // Builds the 18-hole list (holes 18), the 9-hole list (holes 9) or the all-course list
  // from its index file and gives the number of courses n; entry 0 is the away course. The
  // count is trusted only as far as the index file has records; a missing index file lists
  // no course. The course buffer is left as it was.
  long LoadCourseList(int holes);
  const std::vector<std::string>& CourseList18() const { return list18_; }
  const std::vector<std::string>& CourseList9() const { return list9_; }
  const std::vector<std::string>& CourseListAll() const { return listAll_; }

  // Builds the three tee lists of the course in the buffer; gives the number of tees in use.
  int BuildTeeLists();
  const model::TeeListEntries& TeeLists() const { return teeLists_; }

  // The course record number of a course text: the number itself when shorter than 6
  // characters, else the first record whose identifier equals it without regard to case,
  // 0 when none. The buffer is left as it was.
  long CourseRecordByGuid(std::string_view text);

  // The course number of a course list entry (its last five characters) and the tee of a tee
  // list entry (its last character).
  static long entryCourse(std::string_view entry);
  static int entryTee(std::string_view entry);

 private:
  std::filesystem::path indexFile(std::string_view indexName) const;
  bool readCourse(long n, platform::RecordBuffer& buffer);

  std::filesystem::path folder_;
  std::string prefix_;
  platform::RecordFile courseFile_;
  platform::KeptRecords kept_{courseFile_};
  platform::RecordBuffer course_;
  platform::RecordBuffer scratch_;
  int currentCourse_ = 0;
  int currentTee_ = 1;
  std::vector<std::string> list18_, list9_, listAll_;
  model::TeeListEntries teeLists_;
};

}  // namespace kr::services
