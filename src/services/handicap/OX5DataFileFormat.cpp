/*
 * Reads and writes course records by number through one current buffer, and builds list entries
 * whose last characters carry the course or tee number. Reads go through kept_, which holds
 * records of the open file, so opening, closing and saving have to keep it in step with
 * courseFile_. Searches and list building read into scratch_, which leaves the current course in
 * course_ untouched. A caller opens the file, sets the course and tee, calls ReadCourseRecord and
 * then uses the values or builds the tee lists.
 */
#include "services/handicap/OX5DataFileFormat.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <tuple>

#include "model/records/CourseIndexRecord.h"
#include "model/records/CourseRecord.h"
#include "model/records/RecordIo.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/Guid.h"

namespace kr::services {

namespace fs = std::filesystem;
using model::records::CourseIndexRecord;
using model::records::CourseRecord;

namespace {

constexpr int kBlankFlags = 9;  // in the library and on the web
constexpr int kBlankSlope = 113;
constexpr std::uint8_t kTeeInUse = 255;
constexpr std::size_t kGuidTextFrom = 6;  // shorter course texts are record numbers

bool listedTee(int tee) { return tee >= 1 && tee <= model::kListedTees; }

}  // namespace

OX5DataFileFormat::OX5DataFileFormat(fs::path courseFolder, std::string prefix)
    : folder_(std::move(courseFolder)),
      prefix_(std::move(prefix)),
      course_(CourseRecord::layout()),
      scratch_(CourseRecord::layout()) {}

std::string OX5DataFileFormat::OpenCourseFile() {
  // Closing first drops the kept records, which could otherwise answer for the same course numbers
  // in the file opened now.
  CloseCourseFile();
  return model::records::openRecordFile(courseFile_, platform::resolveInFolder(folder_, prefix_ + "crs.dat"),
                                        CourseRecord::layout());
}

void OX5DataFileFormat::CloseCourseFile() {
  kept_.forget();
  courseFile_.close();
}

bool OX5DataFileFormat::readCourse(long n, platform::RecordBuffer& buffer) {
  // The range test turns away 0, negative numbers and records past the end before kept_ is asked.
  return n >= 1 && n <= CourseFileLength() && model::records::readRecord(kept_, n, buffer);
}

void OX5DataFileFormat::BuildBlankRecord() {
  course_.blank();
  course_.setInteger(CourseRecord::activeflag, kBlankFlags);
  // The name arrays count tees from 0, while teeSex takes the tee from 1 and the sex as 0 or 1.
  for (int t = 1; t <= CourseRecord::kTees; ++t) {
    course_.setText(CourseRecord::TeeName, "NoName", t - 1);
    course_.setText(CourseRecord::TeeNameAbv, "", t - 1);
    for (int s = 0; s <= 1; ++s) course_.setInteger(CourseRecord::Slope, kBlankSlope, CourseRecord::teeSex(t, s));
  }
  course_.setInteger(CourseRecord::GuidMarker, CourseRecord::kGuidAssignedMarker);
  // Drawn anew on each call, so CourseRecordByGuid can tell one new course from another.
  course_.setText(CourseRecord::Guid, shared::NewGuidHex());
}

void OX5DataFileFormat::ReadCourseRecord() {
  // Done before the read, since a course that is found returns on the next line with the tee as it
  // stands.
  if (!listedTee(currentTee_)) currentTee_ = 1;
  if (readCourse(currentCourse_, course_)) return;
  BuildBlankRecord();
  // Worked out before currentCourse_ is set to 0 below. After course -1 the buffer has 9 holes,
  // but reading again without setting -1 anew gives 18.
  const bool away = currentCourse_ == kAwayCourse || currentCourse_ == kAwayNine;
  course_.setText(CourseRecord::Name, away ? "(Away course)" : "**Invalid Course**");
  course_.setInteger(CourseRecord::HoleNumFlag, currentCourse_ == kAwayNine ? 9 : 18);
  course_.setByte(CourseRecord::ActiveTees, kTeeInUse, 0);
  course_.setText(CourseRecord::TeeName, "R\\S", 0);
  course_.setText(CourseRecord::TeeNameAbv, "\\", 0);
  currentCourse_ = kAwayCourse;
  currentTee_ = 1;
}

void OX5DataFileFormat::SaveCourseRecord() {
  // The range test also keeps the blank record of an away or invalid course from being written, as
  // ReadCourseRecord has set the current course to 0 for those.
  if (!listedTee(currentTee_) || currentCourse_ < 1 || currentCourse_ > CourseFileLength()) return;
  // Kept only after the write succeeded, so later reads of this course give what was saved.
  if (model::records::writeRecord(courseFile_, currentCourse_, course_)) kept_.keep(currentCourse_, course_.bytes());
}

std::string OX5DataFileFormat::CourseName() const { return platform::Trim(course_.text(CourseRecord::Name)); }
int OX5DataFileFormat::Holes() const { return course_.integer(CourseRecord::HoleNumFlag); }
std::string OX5DataFileFormat::TeeName(int tee) const {
  return CourseRecord::validTee(tee) ? platform::Trim(course_.text(CourseRecord::TeeName, tee - 1)) : std::string();
}
float OX5DataFileFormat::Rating(int tee, int sex) const {
  return course_.single(CourseRecord::Rating, CourseRecord::teeSex(tee, sex));
}
int OX5DataFileFormat::Slope(int tee, int sex) const {
  return course_.integer(CourseRecord::Slope, CourseRecord::teeSex(tee, sex));
}

fs::path OX5DataFileFormat::indexFile(std::string_view indexName) const {
  // The prefix follows the index name: "18CRS" with prefix "AV" gives "18CRSAV.INX".
  return platform::resolveInFolder(folder_, std::string(indexName) + prefix_ + ".INX");
}

long OX5DataFileFormat::LoadCourseList(int holes) {
  const auto [indexName, awayLabel, list] =
      holes == 18  ? std::tuple{"18CRS", ".(Rating\\Slope)   18 Hole away course", &list18_}
      : holes == 9 ? std::tuple{"9CRS", ".(Rating\\Slope)   9 Hole away course", &list9_}
                   : std::tuple{"ALLCRS", ".(Rating\\Slope)   Away course", &listAll_};
  // Starts the list afresh with the away course. The five digits at the end are what entryCourse
  // reads, here 0, which is kAwayCourse.
  list->assign(1, model::padTo(awayLabel, 75) + "00000");
  platform::RecordFile index;
  std::error_code error;
  const fs::path path = indexFile(indexName);
  if (!fs::is_regular_file(path, error) || !index.open(path, CourseIndexRecord::kSize)) return 0;
  platform::RecordBuffer number(CourseIndexRecord::layout());
  model::records::readRecord(index, 1, number);
  // The first index record holds the count and record i + 1 the number of course i. An index file
  // of 9 records that claims 12 courses lists 8.
  const long count =
      std::clamp<long>(number.integer(CourseIndexRecord::Index), 0, std::max(0L, index.recordCount() - 1));
  for (long i = 1; i <= count; ++i) {
    model::records::readRecord(index, i + 1, number);
    const long r = number.integer(CourseIndexRecord::Index);
    // A number without a readable course still gets an entry, made from a blank record, so the
    // list stays count + 1 entries long.
    if (!readCourse(r, scratch_)) scratch_.blank();
    list->push_back(model::courseListEntry(scratch_.text(CourseRecord::Name), r));
  }
  return count;
}

int OX5DataFileFormat::BuildTeeLists() {
  teeLists_ = model::teeListEntries(course_);
  return static_cast<int>(teeLists_.all.size());
}

long OX5DataFileFormat::CourseRecordByGuid(std::string_view text) {
  // A short text is taken as a number without a look at whether such a record exists: "00012"
  // gives 12.
  if (text.size() < kGuidTextFrom) return platform::CLng(platform::Val(text));
  for (long n = 1; n <= CourseFileLength(); ++n)
    if (readCourse(n, scratch_) && platform::EqualsText(platform::Trim(scratch_.text(CourseRecord::Guid)), text))
      return n;
  return 0;
}

long OX5DataFileFormat::entryCourse(std::string_view entry) {
  return platform::CLng(platform::Val(platform::Right(entry, 5)));
}

int OX5DataFileFormat::entryTee(std::string_view entry) {
  return static_cast<int>(platform::Val(platform::Right(entry, 1)));
}

}  // namespace kr::services
