/*
 * Holds one course record at a time for reading and editing, and builds three display lists of
 * courses from index files. GetRecord fills the buffer course_, the field getters and setters work
 * on that buffer alone, and SaveRecord writes it to the course file. Building the lists reads
 * through the same buffer, so after opening, saving or rebuilding the indexes course_ may hold
 * another course; call GetRecord before using fields again. The tee lists come from a separate
 * copy taken by GetRecord.
 */
#include "model/CourseClass.h"

#include "model/CourseListEntries.h"
#include "model/DataContext.h"
#include "model/RecordGuid.h"
#include "model/records/CourseIndexRecord.h"
#include "model/records/CourseRecord.h"
#include "model/records/RecordIo.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"

#include <algorithm>
#include <cstdlib>

namespace kr::model {

using platform::Format;
using platform::Left;
using platform::Space;
using platform::Trim;
using records::CourseIndexRecord;
using records::CourseRecord;

namespace {

constexpr std::string_view kIndex18 = "18CRS";
constexpr std::string_view kIndex9 = "9CRS";
constexpr std::string_view kIndexAll = "ALLCRS";
// Written for a tee in use; when read, a byte other than 0 counts as in use.
constexpr std::uint8_t kTeeInUse = 255;
// 113 is the slope rating of a golf course of standard difficulty.
constexpr int kBlankSlope = 113;

int validTeeOrFirst(int t) { return CourseRecord::validTee(t) ? t : 1; }

}  // namespace

CourseClass::CourseClass(DataContext& context)
    : context_(context),
      course_(CourseRecord::layout()),
      index_(CourseIndexRecord::layout()),
      teeListSource_(CourseRecord::layout()) {}

// A course folder, when set, takes the place of the data folder for the course file and the index
// files alike.
std::filesystem::path CourseClass::dataFile(std::string_view name) const {
  return platform::resolveInFolder(courseFolder_.empty() ? context_.dataFolder() : courseFolder_, name);
}

// ---- Files ----

void CourseClass::OpenCourseFile() {
  // Kept records belong to the file about to be closed; left in place, they could answer for the
  // same record numbers of the next file.
  readRecords_.forget();
  courseFile_.close();
  context_.openDataFile(courseFile_, dataFile(activeProgram_ + "crs.dat"), CourseRecord::layout());
  // Comes after the open because the lists take the course names from courseFile_.
  UpdateAllCourseLists();
}

void CourseClass::CloseCourseFile() {
  readRecords_.forget();
  courseFile_.close();
  indexFile_.close();
}

// One index file is open at a time, and opening another closes it. The program name follows the
// index name here but leads in the course file: for a program "X" the files are 18CRSX.INX and
// Xcrs.dat.
void CourseClass::OpenCourseIndexFile(std::string_view indexName) {
  indexFile_.close();
  context_.openDataFile(indexFile_, dataFile(std::string(indexName) + activeProgram_ + ".INX"),
                        CourseIndexRecord::layout());
}

long CourseClass::CourseFileLength() const { return courseFile_.recordCount(); }

// The copy passes through course_ and so replaces the course held there. The course lists are not
// rebuilt here.
void CourseClass::CopyCourseRecord(long sourceRecord, const platform::RecordFile& sourceFile, long targetRecord,
                                   platform::RecordFile& targetFile) {
  records::readRecord(sourceFile, sourceRecord, course_);
  records::writeRecord(targetFile, targetRecord, course_);
  // A write into the own course file makes kept copies out of date; a copy to another file leaves
  // them valid.
  if (&targetFile == &courseFile_) readRecords_.forget();
}

// The caller can write to the file behind the kept records, so they are dropped on each call.
// Fetch the reference anew right before writing instead of holding on to it.
platform::RecordFile& CourseClass::CourseFileNumber() {
  readRecords_.forget();
  return courseFile_;
}

const std::filesystem::path& CourseClass::dataFolder() const { return context_.dataFolder(); }

// Fills course_ in memory only. Tees and holes count from 1, while fields with one element per tee
// are addressed from 0, hence t - 1; teeSex and teeHole take the tee number itself.
void CourseClass::BuildBlankRecord() {
  course_.blank();
  for (int t = 1; t <= CourseRecord::kTees; ++t) {
    course_.setText(CourseRecord::TeeName, "NoName", t - 1);
    for (int s = 0; s <= 1; ++s) course_.setInteger(CourseRecord::Slope, kBlankSlope, CourseRecord::teeSex(t, s));
    for (int h = 1; h <= CourseRecord::kHoles; ++h)
      course_.setInteger(CourseRecord::HoleNumber, static_cast<std::int16_t>(h), CourseRecord::teeHole(t, h));
  }
}

void CourseClass::GetRecord(long n) {
  // Scoring asks for the round's course again and again: the record already held, unchanged,
  // needs no copying.
  if (n >= 1 && n == currentRecord_ && readRecords_.holds(n, course_.bytes())) return;
  currentRecord_ = n;
  // A record past the end of the file cannot be read: it becomes the placeholder course.
  if (n < 1 || !readRecords_.read(n, course_.bytes())) {
    BuildBlankRecord();
    // 0 asks for the 18-hole away course and -1 for the 9-hole one. Another number that cannot be
    // read gives the invalid course, with 18 holes. Each placeholder has tee 1 in use, so callers
    // find a tee to show.
    const bool away = n == 0 || n == -1;
    SetName(away ? "(Away course)" : "**Invalid Course**");
    SetHoleNumFlag(n == -1 ? 9 : 18);
    SetActiveTees(1, true);
    SetTeeName(1, "R\\S");
    SetTeeNameAbv(1, "\\");
    // With 0 here the shortcut at the top cannot match, so a later request for the same number
    // tries the file again and finds a record added since.
    currentRecord_ = 0;
  }
  // The tee lists are built from this copy, so edits made through the setters, or other courses
  // read into course_, do not show in them.
  teeListSource_ = course_;
  teeLists_.reset();
}

// One past the end is allowed and appends: with 40 records in the file, 41 adds a course and 42 is
// ignored.
void CourseClass::SaveRecord(long n) {
  if (n < 1 || n > CourseFileLength() + 1) return;
  // Kept only after a successful write, so that the kept copy never claims what the file does not
  // hold.
  if (records::writeRecord(courseFile_, n, course_)) readRecords_.keep(n, course_.bytes());
  // Picks up a changed name. A newly appended course joins the lists only once the index files
  // name it, which rebuildIndexFiles does.
  UpdateAllCourseLists();
}

// Writes to whichever index file was opened last. After the lists are rebuilt that is the 9-hole
// index, so open the wanted one first.
void CourseClass::SaveIndexRecord(long n) { records::writeRecord(indexFile_, n, index_); }

int CourseClass::Index() const { return index_.integer(CourseIndexRecord::Index); }
// The number is stored in 16 bits, so counts and course numbers must not exceed 32767.
void CourseClass::SetIndex(int value) { index_.setInteger(CourseIndexRecord::Index, static_cast<std::int16_t>(value)); }

// ---- Course lists ----

void CourseClass::UpdateAllCourseLists() {
  courseAll_ = buildCourseList(kIndexAll, ".(Rating\\Slope)   Away course" + Space(45));
  course18_ = buildCourseList(kIndex18, ".(Rating\\Slope)   18 Hole away course" + Space(38));
  course9_ = buildCourseList(kIndex9, ".(Rating\\Slope)   9 Hole away course" + Space(38));
}

// The count in record 1 is trusted only as far as the index file has records, so a damaged
// count never makes a list longer than its file.
std::vector<std::string> CourseClass::buildCourseList(std::string_view indexName, std::string_view awayLabel) {
  OpenCourseIndexFile(indexName);
  records::readRecord(indexFile_, 1, index_);
  // Record 1 holds the count and the courses start at record 2, hence the - 1: a count of 500 in a
  // file of 41 records gives 40. A negative count gives 0.
  const long count = std::clamp<long>(Index(), 0, std::max(0L, indexFile_.recordCount() - 1));
  std::vector<std::string> list;
  list.reserve(static_cast<std::size_t>(count) + 1);
  // The away course is entry 0 and carries course number 0, which GetRecord turns into the
  // placeholder. Listed courses therefore start at position 1.
  list.push_back(padTo(std::string(awayLabel) + "00000", kCourseListEntryWidth));
  for (long i = 1; i <= count; ++i) {
    records::readRecord(indexFile_, i + 1, index_);
    const int courseNumber = Index();
    // Reads past the kept records straight into course_, replacing the course that was held there.
    records::readRecord(courseFile_, courseNumber, course_);
    list.push_back(courseListEntry(course_.text(CourseRecord::Name), courseNumber));
  }
  return list;
}

// A position outside the list gives an empty string, so callers may ask without checking the
// length.
std::string CourseClass::entry(const std::vector<std::string>& list, long i) {
  return i >= 0 && i < static_cast<long>(list.size()) ? list[static_cast<std::size_t>(i)] : std::string();
}

// The whole index file is written to a temporary file and renamed over the old one, so the
// library never lacks a readable index; numbers past the new list's end are kept as they were.
bool CourseClass::writeIndexFile(std::string_view indexName, const std::vector<long>& courses) {
  // Closed first because Windows can refuse to rename over a file that is open.
  indexFile_.close();
  const std::filesystem::path path = dataFile(std::string(indexName) + activeProgram_ + ".INX");
  std::string bytes = shared::ReadWholeFile(path).value_or(std::string());
  // One record more than there are courses, for the count: 3 courses need 4 records. The file
  // grows with zero bytes but never shrinks, and a missing file starts out empty.
  bytes.resize(std::max(bytes.size(), (courses.size() + 1) * CourseIndexRecord::kSize), '\0');
  // Records count from 1. The number goes into the first two bytes, low byte first: 300 is stored
  // as 2C 01. Any further bytes of the record stay as they were.
  const auto put = [&bytes](std::size_t record, long value) {
    const auto number = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes[(record - 1) * CourseIndexRecord::kSize] = static_cast<char>(number & 0xFF);
    bytes[(record - 1) * CourseIndexRecord::kSize + 1] = static_cast<char>(number >> 8);
  };
  put(1, static_cast<long>(courses.size()));
  for (std::size_t i = 0; i < courses.size(); ++i) put(i + 2, courses[i]);
  return platform::writeFileAtomically(path, bytes);
}

// Sorts the courses by their hole flag, keeping the given order in each list. A flag of 9 or -9
// goes to the nine-hole index and 18 to the other; a course with a different flag appears only in
// the full list. The record held before the call is lost.
bool CourseClass::rebuildIndexFiles(const std::vector<long>& listedCourses) {
  std::vector<long> nine, eighteen;
  for (long course : listedCourses) {
    GetRecord(course);
    if (std::abs(HoleNumFlag()) == 9) nine.push_back(course);
    if (HoleNumFlag() == 18) eighteen.push_back(course);
  }
  // The first write that fails stops the rest, so the remaining index files keep their old
  // contents. The full list is written last.
  const bool written =
      writeIndexFile(kIndex9, nine) && writeIndexFile(kIndex18, eighteen) && writeIndexFile(kIndexAll, listedCourses);
  // Runs after a failure too, so the lists match the index files as they now stand. It also
  // reopens an index file, which writing had closed.
  UpdateAllCourseLists();
  return written;
}

// ---- Tee lists ----

const TeeListEntries& CourseClass::teeLists() const {
  // Built on the first request after GetRecord has dropped the old lists, so courses read only for
  // scoring do not pay for them. Do not hold the returned reference across a GetRecord.
  if (!teeLists_) teeLists_ = teeListEntries(teeListSource_);
  return *teeLists_;
}

// ---- Record fields ----

int CourseClass::activeflag() const { return course_.integer(CourseRecord::activeflag); }
void CourseClass::Setactiveflag(int value) {
  course_.setInteger(CourseRecord::activeflag, static_cast<std::int16_t>(value));
}
int CourseClass::HoleNumFlag() const { return course_.integer(CourseRecord::HoleNumFlag); }
void CourseClass::SetHoleNumFlag(int value) {
  course_.setInteger(CourseRecord::HoleNumFlag, static_cast<std::int16_t>(value));
}
int CourseClass::ParsFlag() const { return course_.integer(CourseRecord::ParsFlag); }
void CourseClass::SetParsFlag(int value) {
  course_.setInteger(CourseRecord::ParsFlag, static_cast<std::int16_t>(value));
}
int CourseClass::HandicapFlag() const { return course_.integer(CourseRecord::HandicapFlag); }
void CourseClass::SetHandicapFlag(int value) {
  course_.setInteger(CourseRecord::HandicapFlag, static_cast<std::int16_t>(value));
}
int CourseClass::AVCourseNum() const { return course_.integer(CourseRecord::AVCourseNum); }
void CourseClass::SetAVCourseNum(int value) {
  course_.setInteger(CourseRecord::AVCourseNum, static_cast<std::int16_t>(value));
}

std::string CourseClass::Name() const { return Trim(course_.text(CourseRecord::Name)); }
// Stored as given, while the address and contact setters below trim first; the getters trim in
// both cases.
void CourseClass::SetName(std::string_view value) { course_.setText(CourseRecord::Name, value); }
std::string CourseClass::Address1() const { return Trim(course_.text(CourseRecord::Address1)); }
void CourseClass::SetAddress1(std::string_view value) { course_.setText(CourseRecord::Address1, Trim(value)); }
std::string CourseClass::Address2() const { return Trim(course_.text(CourseRecord::Address2)); }
void CourseClass::SetAddress2(std::string_view value) { course_.setText(CourseRecord::Address2, Trim(value)); }
std::string CourseClass::City() const { return Trim(course_.text(CourseRecord::City)); }
void CourseClass::SetCity(std::string_view value) { course_.setText(CourseRecord::City, Trim(value)); }
std::string CourseClass::State() const { return Trim(course_.text(CourseRecord::State)); }
void CourseClass::SetState(std::string_view value) { course_.setText(CourseRecord::State, Trim(value)); }
std::string CourseClass::Zipcode() const { return Trim(course_.text(CourseRecord::Zipcode)); }
void CourseClass::SetZipcode(std::string_view value) { course_.setText(CourseRecord::Zipcode, Trim(value)); }
std::string CourseClass::GolfPro() const { return Trim(course_.text(CourseRecord::GolfPro)); }
void CourseClass::SetGolfPro(std::string_view value) { course_.setText(CourseRecord::GolfPro, Trim(value)); }
std::string CourseClass::Phone() const { return Trim(course_.text(CourseRecord::Phone)); }
void CourseClass::SetPhone(std::string_view value) { course_.setText(CourseRecord::Phone, Trim(value)); }

bool CourseClass::ActiveTees(int t) const { return course_.byte(CourseRecord::ActiveTees, t - 1) != 0; }
void CourseClass::SetActiveTees(int t, bool value) {
  course_.setByte(CourseRecord::ActiveTees, value ? kTeeInUse : 0, t - 1);
}

// An invalid tee number is set to 1 in the caller's variable as well, so that what the caller does
// next uses the tee whose name it got.
std::string CourseClass::TeeName(int& t) const {
  t = validTeeOrFirst(t);
  return Trim(course_.text(CourseRecord::TeeName, t - 1));
}
// Taken for constants and temporaries, which cannot be corrected: the fallback to tee 1 then
// affects the returned name only.
std::string CourseClass::TeeName(const int& t) const {
  int tee = t;
  return TeeName(tee);
}
void CourseClass::SetTeeName(int t, std::string_view value) { course_.setText(CourseRecord::TeeName, value, t - 1); }

// Corrects t as TeeName does, but returns the text untrimmed.
std::string CourseClass::TeeNameAbv(int& t) const {
  t = validTeeOrFirst(t);
  return course_.text(CourseRecord::TeeNameAbv, t - 1);
}
std::string CourseClass::TeeNameAbv(const int& t) const {
  int tee = t;
  return TeeNameAbv(tee);
}
// Keeps the first character in upper case: "blue" becomes "B".
void CourseClass::SetTeeNameAbv(int t, std::string_view value) {
  course_.setText(CourseRecord::TeeNameAbv, platform::UCase(Left(value, 1)), t - 1);
}

// Gives display text with one decimal, so 72 reads "72.0". s is 0 or 1, t counts from 1.
std::string CourseClass::Rating(int t, int s) const {
  return Format(course_.single(CourseRecord::Rating, CourseRecord::teeSex(t, s)), "0.0");
}
// Narrowed to single precision; the one decimal shown by Rating hides the difference.
void CourseClass::SetRating(int t, int s, double value) {
  course_.setSingle(CourseRecord::Rating, static_cast<float>(value), CourseRecord::teeSex(t, s));
}
std::string CourseClass::Slope(int t, int s) const {
  return Format(course_.integer(CourseRecord::Slope, CourseRecord::teeSex(t, s)), "0");
}
void CourseClass::SetSlope(int t, int s, int value) {
  course_.setInteger(CourseRecord::Slope, static_cast<std::int16_t>(value), CourseRecord::teeSex(t, s));
}

std::string CourseClass::HoleYard(int t, int h) const {
  return Format(course_.integer(CourseRecord::HoleYard, CourseRecord::teeHole(t, h)), "0");
}
// Changes this hole alone. The out, in and total yards are stored fields of their own and must be
// set separately, as must the par sums after SetHolePar.
void CourseClass::SetHoleYard(int t, int h, int value) {
  course_.setInteger(CourseRecord::HoleYard, static_cast<std::int16_t>(value), CourseRecord::teeHole(t, h));
}
std::string CourseClass::HolePar(int t, int h) const {
  return Format(course_.integer(CourseRecord::HolePar, CourseRecord::teeHole(t, h)), "0");
}
void CourseClass::SetHolePar(int t, int h, int value) {
  course_.setInteger(CourseRecord::HolePar, static_cast<std::int16_t>(value), CourseRecord::teeHole(t, h));
}
std::string CourseClass::HoleHandicap(int t, int h) const {
  return Format(course_.integer(CourseRecord::HoleHandicap, CourseRecord::teeHole(t, h)), "0");
}
void CourseClass::SetHoleHandicap(int t, int h, int value) {
  course_.setInteger(CourseRecord::HoleHandicap, static_cast<std::int16_t>(value), CourseRecord::teeHole(t, h));
}

int CourseClass::YardOut(int t) const { return course_.integer(CourseRecord::YardOut, t - 1); }
void CourseClass::SetYardOut(int t, int value) {
  course_.setInteger(CourseRecord::YardOut, static_cast<std::int16_t>(value), t - 1);
}
int CourseClass::YardIn(int t) const { return course_.integer(CourseRecord::YardIn, t - 1); }
void CourseClass::SetYardIn(int t, int value) {
  course_.setInteger(CourseRecord::YardIn, static_cast<std::int16_t>(value), t - 1);
}
int CourseClass::YardTotal(int t) const { return course_.integer(CourseRecord::YardTotal, t - 1); }
void CourseClass::SetYardTotal(int t, int value) {
  course_.setInteger(CourseRecord::YardTotal, static_cast<std::int16_t>(value), t - 1);
}
int CourseClass::ParOut(int t) const { return course_.integer(CourseRecord::ParOut, t - 1); }
void CourseClass::SetParOut(int t, int value) {
  course_.setInteger(CourseRecord::ParOut, static_cast<std::int16_t>(value), t - 1);
}
int CourseClass::ParIn(int t) const { return course_.integer(CourseRecord::ParIn, t - 1); }
void CourseClass::SetParIn(int t, int value) {
  course_.setInteger(CourseRecord::ParIn, static_cast<std::int16_t>(value), t - 1);
}
int CourseClass::ParTotal(int t) const { return course_.integer(CourseRecord::ParTotal, t - 1); }
void CourseClass::SetParTotal(int t, int value) {
  course_.setInteger(CourseRecord::ParTotal, static_cast<std::int16_t>(value), t - 1);
}

// Limited on reading, so the result can serve as a hole position even for a blank record: a stored
// 0 gives 1. The stored value itself stays unchanged.
int CourseClass::StrkSqnc(int t, int h) const {
  return std::clamp<int>(course_.integer(CourseRecord::StrkSqnc, CourseRecord::teeHole(t, h)), 1, CourseRecord::kHoles);
}
void CourseClass::SetStrkSqnc(int t, int h, int value) {
  course_.setInteger(CourseRecord::StrkSqnc, static_cast<std::int16_t>(value), CourseRecord::teeHole(t, h));
}

// A nine may be numbered from any first hole 1..64, so positions 1 and 10 accept 1..64 and
// the others 1..72.
std::string CourseClass::HoleNumber(int t, int h) {
  const int element = CourseRecord::teeHole(t, h);
  int number = course_.integer(CourseRecord::HoleNumber, element);
  const bool startOfNine = h == 1 || h == 10;
  // 65 is replaced by 10 at position 10 but accepted at position 11. Zero and negative numbers are
  // replaced by the position itself.
  if (number <= 0 || number > (startOfNine ? 64 : 72)) {
    number = h;
    // The repair goes into course_, which is why this getter is not const; it reaches the file
    // only with SaveRecord.
    course_.setInteger(CourseRecord::HoleNumber, static_cast<std::int16_t>(number), element);
  }
  // Two characters wide so that numbers line up: 7 gives " 7" and 12 gives "12".
  return platform::Right(" " + std::to_string(number), 2);
}
void CourseClass::SetHoleNumber(int t, int h, int value) {
  course_.setInteger(CourseRecord::HoleNumber, static_cast<std::int16_t>(value), CourseRecord::teeHole(t, h));
}

// A byte other than 1 reads as yards, so a zeroed field means yards.
std::string CourseClass::YardsOrMeters() const {
  return course_.byte(CourseRecord::YardsOrMeters) == 1 ? "Meters" : "Yards";
}
void CourseClass::SetYardsOrMeters(std::string_view value) {
  course_.setByte(CourseRecord::YardsOrMeters, platform::EqualsText(value, "Meters") ? 1 : 0);
}

bool CourseClass::GUIDAssigned() const { return RecordGuid<CourseRecord>::assigned(course_); }
// Like the other setters, this and SetGUID change only course_; SaveRecord makes the change
// lasting.
void CourseClass::SetGUIDAssigned(bool value) { RecordGuid<CourseRecord>::setAssigned(course_, value); }
std::string CourseClass::GUID() const { return RecordGuid<CourseRecord>::guid(course_); }
void CourseClass::SetGUID(std::string_view value) { RecordGuid<CourseRecord>::setGuid(course_, value); }

}  // namespace kr::model
