/*
 * Walks the course library record by record, writes the web courses as XML files and returns which
 * record got which identifier. The course object holds one current record, so each helper works on
 * whatever GetRecord loaded last. The main loop repairs missing identifiers and sets aside the two
 * default courses; these are written after the index has been built and sorted, so that their
 * entries land in front. The returned map is the link to the roster and player files: an empty
 * identifier there means that no course file can be referred to.
 */
#include "exporters/avtoxml/ExportCourses.h"

#include <cstdlib>
#include <system_error>

#include "exporters/avtoxml/CourseXML.h"
#include "exporters/avtoxml/HandicapIdentifiers.h"
#include "model/CourseClass.h"
#include "services/exchange/ExchangeFileXML.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/Guid.h"

namespace kr::exporters {

namespace fs = std::filesystem;
using model::CourseClass;
using services::appendXmlElement;

namespace {

// Bits of the record's active flag: a value of 9 (1 + 8) means both in the library and on the web,
// which the main loop requires of a course that is not a default.
constexpr int kInLibrary = 1;
constexpr int kOnWeb = 8;
constexpr int kExportedTees = 5;
constexpr std::string_view kRoot = "*";

std::string teeXml(CourseClass& course, int t, int holes) {
  const bool active = course.ActiveTees(t);
  std::string xml = "<tee id=\"" + std::to_string(t) + "\" ia=\"" + (active ? "" : "Y") + "\">";
  appendXmlElement(xml, "name", course.TeeName(t));
  appendXmlElement(xml, "abv", course.TeeNameAbv(t));
  appendXmlElement(xml, "ratingm", course.Rating(t, 0));
  appendXmlElement(xml, "ratingf", course.Rating(t, 1));
  appendXmlElement(xml, "slopem", course.Slope(t, 0));
  appendXmlElement(xml, "slopef", course.Slope(t, 1));
  appendXmlElement(xml, "lengthout", std::to_string(course.YardOut(t)));
  appendXmlElement(xml, "lengthin", std::to_string(course.YardIn(t)));
  appendXmlElement(xml, "lengthtotal", std::to_string(course.YardTotal(t)));
  appendXmlElement(xml, "parout", std::to_string(course.ParOut(t)));
  appendXmlElement(xml, "parin", std::to_string(course.ParIn(t)));
  appendXmlElement(xml, "partotal", std::to_string(course.ParTotal(t)));
  for (int h = 1; h <= holes; ++h) {
    xml += "<hole>";
    appendXmlElement(xml, "number", course.HoleNumber(t, h));
    appendXmlElement(xml, "length", course.HoleYard(t, h));
    appendXmlElement(xml, "par", course.HolePar(t, h));
    appendXmlElement(xml, "handicap", course.HoleHandicap(t, h));
    appendXmlElement(xml, "stroke", std::to_string(course.StrkSqnc(t, h)));
    xml += "</hole>";
  }
  return xml + "</tee>";
}

// A tee is left out only when all conditions hold together. An inactive tee that has a real name
// or a rating is still exported, marked ia="Y".
bool skippedTee(const CourseClass& course, int t) {
  return !course.ActiveTees(t) && platform::EqualsText(course.TeeName(t), "noname") &&
         platform::Val(course.Rating(t, 0)) == 0 && platform::Val(course.Rating(t, 1)) == 0;
}

// The file of the course read last; its identifier goes into the map. A stored identifier
// that is not 32 hexadecimal digits names no file.
void writeCourseFile(CourseXML& file, CourseClass& course, long record, CourseIdentifierMap& map) {
  std::string identifier = platform::Trim(course.GUID());
  // Leaving before map.note keeps the map entry empty, so later users treat the course as one
  // without a file.
  if (!isHandicapIdentifier(identifier)) return;
  file.NewFile(identifier);
  map.note(record, identifier);
  // NewFile starts with an empty ia. Of the courses written here, only a default can lack the
  // library bit, as the main loop has tested it for the others.
  if ((course.activeflag() & kInLibrary) == 0) file.SetdataAttribute(kRoot, "@ia", "Y");
  // The stored hole count can carry a sign; -9 and 9 both give nine holes.
  const int holes = std::abs(course.HoleNumFlag());
  file.Setdata(kRoot, "name", 0, course.Name());
  file.Setdata(kRoot, "holes", 0, std::to_string(holes));
  file.Setdata(kRoot, "address1", 0, course.Address1());
  file.Setdata(kRoot, "address2", 0, course.Address2());
  if (!course.City().empty())
    file.Setdata(kRoot, "address3", 0, course.City() + ", " + course.State() + " " + course.Zipcode());
  file.Setdata(kRoot, "phone", 0, course.Phone());
  file.Setdata(kRoot, "golfpro", 0, course.GolfPro());
  file.Setdata(kRoot, "unittype", 0, course.YardsOrMeters());
  // Skipped tees leave no gap in the elements, so the id attribute and not the position tells the
  // tee number: without tee 2, the second element has id 3.
  for (int t = 1; t <= kExportedTees; ++t)
    if (!skippedTee(course, t)) file.appendXML(kRoot, teeXml(course, t, holes));
  file.SaveOpenedFile();
}

// A default course's file and its index entry; only a record of the library has one.
void writeDefaultCourse(CourseXML& file, CourseClass& course, long record, CourseIdentifierMap& map) {
  // A default of 0, meaning none chosen, ends here as well.
  if (record < 1 || record > course.CourseFileLength()) return;
  course.GetRecord(record);
  writeCourseFile(file, course, record, map);
  // A filled map entry shows that the file was written; the index entry is then read back from
  // that file.
  if (const std::string identifier = map.identifier(record); !identifier.empty()) file.IndexUpdateNode(identifier);
}

}  // namespace

void CourseIdentifierMap::note(long course, std::string identifier) {
  if (course >= 1 && course <= static_cast<long>(identifiers_.size()))
    identifiers_[static_cast<std::size_t>(course - 1)] = std::move(identifier);
}

std::string CourseIdentifierMap::identifier(long course) const {
  if (course < 1 || course > static_cast<long>(identifiers_.size())) return {};
  return identifiers_[static_cast<std::size_t>(course - 1)];
}

CourseIdentifierMap ExportCourses(CourseClass& course, const CourseExportOptions& options,
                                  const std::function<void()>& step) {
  course.SetActiveProgram("AV");
  std::error_code error;
  // The file is looked for before it is opened, so a missing library is not created by opening it.
  const bool library = fs::is_regular_file(platform::resolveInFolder(options.libraryFolder, "AVcrs.dat"), error);
  if (library) course.OpenCourseFile();
  const long courses = library ? course.CourseFileLength() : 0;
  CourseIdentifierMap map;
  map.resize(courses);
  // The e-mail export still needs the opened library and a map of the right size; with all
  // identifiers empty, scores name their courses in the text.
  if (!options.web) return map;

  CourseXML file;
  file.SetDataPath(options.outputFolder);
  for (long i = 1; i <= courses; ++i) {
    step();
    course.GetRecord(i);
    // The new identifier is saved in the library at once, so the next export finds it and uses the
    // same file name again.
    if (!course.GUIDAssigned()) {
      course.SetGUID(shared::NewGuidHex());
      course.SetGUIDAssigned(true);
      course.SaveRecord(i);
      course.GetRecord(i);
    }
    // Defaults are held back from this loop, yet get their web bit here; a flag of 1 becomes 9.
    // The record is saved only if the bit was missing.
    if (i == options.course18 || i == options.course9) {
      if ((course.activeflag() & kOnWeb) == 0) {
        course.Setactiveflag(course.activeflag() | kOnWeb);
        course.SaveRecord(i);
      }
      continue;
    }
    const int flags = course.activeflag();
    if ((flags & kInLibrary) != 0 && (flags & kOnWeb) != 0) writeCourseFile(file, course, i, map);
  }
  file.IndexCreateEntireFile();
  // Each entry is inserted as the first course, so the 9-hole default goes in before the 18-hole
  // one, which then ends on top.
  writeDefaultCourse(file, course, options.course9, map);
  writeDefaultCourse(file, course, options.course18, map);
  file.IndexSaveOpenedFile();
  return map;
}

}  // namespace kr::exporters
