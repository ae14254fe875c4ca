#pragma once
// The course library "<prefix>crs.dat" of the data folder with its three index files
// ("18CRS", "9CRS", "ALLCRS" & prefix & ".INX"): one course record buffer, the course lists
// built from the index files and the tee lists of the current course.
#include "model/CourseListEntries.h"
#include "platform/runtime/KeptRecords.h"
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::model {

class DataContext;

class CourseClass {
 public:
  explicit CourseClass(DataContext& context);

  void OpenCourseFile();
  void CloseCourseFile();
  void OpenCourseIndexFile(std::string_view indexName);
  long CourseFileLength() const;
  // The file itself, for a caller that writes it directly (the records kept in memory are
  // dropped, since they may no longer match).
  platform::RecordFile& CourseFileNumber();
  void CopyCourseRecord(long sourceRecord, const platform::RecordFile& sourceFile, long targetRecord,
                        platform::RecordFile& targetFile);
  void BuildBlankRecord();
  void GetRecord(long n);
  // The record as stored, for the scoring, which reads numbers rather than their texts.
  const platform::RecordBuffer& record() const { return course_; }
  void SaveRecord(long n);
  void UpdateAllCourseLists();
  void SaveIndexRecord(long n);
  int Index() const;
  void SetIndex(int value);
  // Rewrites the three index files from the courses listed in the course library, in list
  // order, then rebuilds the course lists; false when an index file could not be written
  // (that file keeps its old content).
  bool rebuildIndexFiles(const std::vector<long>& listedCourses);

  // The data folder of the program, where the tournaments that play the courses are.
  const std::filesystem::path& dataFolder() const;
  // The folder of the course library; empty (the default) is the data folder of the context.
  const std::filesystem::path& CourseFolder() const { return courseFolder_; }
  void SetCourseFolder(std::filesystem::path folder) { courseFolder_ = std::move(folder); }
  const std::string& ActiveProgram() const { return activeProgram_; }
  void SetActiveProgram(std::string_view value) { activeProgram_ = value; }
  bool Allow18HoleCourses() const { return allow18HoleCourses_; }
  void SetAllow18HoleCourses(bool value) { allow18HoleCourses_ = value; }
  bool Allow9HoleCourses() const { return allow9HoleCourses_; }
  void SetAllow9HoleCourses(bool value) { allow9HoleCourses_ = value; }
  bool RequireHoleHandicaps() const { return requireHoleHandicaps_; }
  void SetRequireHoleHandicaps(bool value) { requireHoleHandicaps_ = value; }
  bool RequirePars() const { return requirePars_; }
  void SetRequirePars(bool value) { requirePars_ = value; }
  bool RequireRatingandSlope() const { return requireRatingandSlope_; }
  void SetRequireRatingandSlope(bool value) { requireRatingandSlope_ = value; }

  long Course9NumberofCourses() const { return listCount(course9_); }
  long Course18NumberofCourses() const { return listCount(course18_); }
  long CourseALLNumberofCourses() const { return listCount(courseAll_); }
  std::string Course9Name(long i) const { return entry(course9_, i); }
  std::string Course18Name(long i) const { return entry(course18_, i); }
  std::string CourseALLName(long i) const { return entry(courseAll_, i); }

  // The tee lists are those of the record as GetRecord read it; they are built on first use.
  long TeeNumberofTees() const { return static_cast<long>(teeLists().all.size()); }
  std::string TeeMensTees(long i) const { return entry(teeLists().mens, i - 1); }
  std::string TeeLadiesTees(long i) const { return entry(teeLists().ladies, i - 1); }
  std::string TeeAllTees(long i) const { return entry(teeLists().all, i - 1); }

  int activeflag() const;
  void Setactiveflag(int value);
  int HoleNumFlag() const;
  void SetHoleNumFlag(int value);
  int ParsFlag() const;
  void SetParsFlag(int value);
  int HandicapFlag() const;
  void SetHandicapFlag(int value);
  int AVCourseNum() const;
  void SetAVCourseNum(int value);

  std::string Name() const;
  void SetName(std::string_view value);
  std::string Address1() const;
  void SetAddress1(std::string_view value);
  std::string Address2() const;
  void SetAddress2(std::string_view value);
  std::string City() const;
  void SetCity(std::string_view value);
  std::string State() const;
  void SetState(std::string_view value);
  std::string Zipcode() const;
  void SetZipcode(std::string_view value);
  std::string GolfPro() const;
  void SetGolfPro(std::string_view value);
  std::string Phone() const;
  void SetPhone(std::string_view value);

  bool ActiveTees(int t) const;
  void SetActiveTees(int t, bool value);
  // A tee number outside 1..6 reads tee 1; given a variable, the variable is set to 1 too.
  std::string TeeName(int& t) const;
  std::string TeeName(const int& t) const;
  void SetTeeName(int t, std::string_view value);
  std::string TeeNameAbv(int& t) const;
  std::string TeeNameAbv(const int& t) const;
  void SetTeeNameAbv(int t, std::string_view value);
  std::string Rating(int t, int s) const;
  void SetRating(int t, int s, double value);
  std::string Slope(int t, int s) const;
  void SetSlope(int t, int s, int value);
  std::string HoleYard(int t, int h) const;
  void SetHoleYard(int t, int h, int value);
  std::string HolePar(int t, int h) const;
  void SetHolePar(int t, int h, int value);
  std::string HoleHandicap(int t, int h) const;
  void SetHoleHandicap(int t, int h, int value);
  int YardOut(int t) const;
  void SetYardOut(int t, int value);
  int YardIn(int t) const;
  void SetYardIn(int t, int value);
  int YardTotal(int t) const;
  void SetYardTotal(int t, int value);
  int ParOut(int t) const;
  void SetParOut(int t, int value);
  int ParIn(int t) const;
  void SetParIn(int t, int value);
  int ParTotal(int t) const;
  void SetParTotal(int t, int value);
  // The hole position (1..18) with the h-th lowest hole handicap; a stored value outside
  // 1..18 reads as the nearest of them.
  int StrkSqnc(int t, int h) const;
  void SetStrkSqnc(int t, int h, int value);
  // Two characters, the number right-aligned; an impossible stored number is repaired in
  // the buffer first.
  std::string HoleNumber(int t, int h);
  void SetHoleNumber(int t, int h, int value);
  std::string YardsOrMeters() const;
  void SetYardsOrMeters(std::string_view value);
  bool GUIDAssigned() const;
  void SetGUIDAssigned(bool value);
  std::string GUID() const;
  void SetGUID(std::string_view value);

  // Record number of the course in the buffer (0 for the away and invalid courses).
  long currentRecord() const { return currentRecord_; }

 private:
  static long listCount(const std::vector<std::string>& list) {
    return list.empty() ? 0 : static_cast<long>(list.size()) - 1;
  }
  static std::string entry(const std::vector<std::string>& list, long i);
  std::filesystem::path dataFile(std::string_view name) const;
  std::vector<std::string> buildCourseList(std::string_view indexName, std::string_view awayLabel);
  bool writeIndexFile(std::string_view indexName, const std::vector<long>& courses);
  const TeeListEntries& teeLists() const;

  DataContext& context_;
  std::string activeProgram_ = "KR";
  std::filesystem::path courseFolder_;
  platform::RecordFile courseFile_;
  platform::RecordFile indexFile_;
  platform::RecordBuffer course_;
  platform::RecordBuffer index_;
  long currentRecord_ = 0;
  bool allow18HoleCourses_ = false;
  bool allow9HoleCourses_ = false;
  bool requireHoleHandicaps_ = false;
  bool requirePars_ = false;
  bool requireRatingandSlope_ = false;
  std::vector<std::string> course18_, course9_, courseAll_;
  platform::RecordBuffer teeListSource_;  // the record as GetRecord read it
  // Course records as read from the file, kept for the run: scoring reads the same course for
  // every player and round.
  platform::KeptRecords readRecords_{courseFile_};
  mutable std::optional<TeeListEntries> teeLists_;
};

}  // namespace kr::model
