/*
 * Turns the fixed-layout records of one golfer into the nodes of a player XML file. Three writers
 * fill the same opened document: the golfer's values under the root, the held nine-hole score
 * under rc9, and the score list under a container named after the number of holes. Both score
 * writers ask the course map first and describe the course in the text when it has no identifier.
 * CourseNames supplies those descriptions from the library and remembers them, since many scores
 * share a course.
 */
#include "exporters/avtoxml/HandicapPlayerFile.h"

#include <string>

#include "exporters/ExportStamp.h"
#include "exporters/avtoxml/ExportCourses.h"
#include "model/CourseClass.h"
#include "services/handicap/AV5DataFileFormat.h"
#include "services/handicap/HandicapRecords.h"
#include "services/exchange/PlayerXML.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"

namespace kr::exporters {

using platform::Format;
using platform::RecordBuffer;
using services::appendXmlElement;
using services::AVGolferRecord;
using services::AVScoreEntry;

namespace {

constexpr std::string_view kRoot = "*";
constexpr std::string_view kHeldNine = "/player/rc9";
constexpr std::string_view kHoleElements[] = {"h1",  "h2",  "h3",  "h4",  "h5",  "h6",  "h7",  "h8",  "h9",
                                              "h10", "h11", "h12", "h13", "h14", "h15", "h16", "h17", "h18"};

std::string number(long value) { return std::to_string(value); }

}  // namespace

// Elements are numbered from 1 and the record's arrays from 0, hence the i - 1 in the loops:
// homead1 comes from HomeAddress element 0.
void writeHandicapGolfer(services::PlayerXML& file, const RecordBuffer& golfer) {
  auto put = [&file](std::string_view node, std::string_view value) { file.Setdata(kRoot, node, 0, value); };
  put("print", golfer.byte(AVGolferRecord::Print) != 0 ? "Y" : "");
  put("idnum", number(golfer.longValue(AVGolferRecord::IDNumber)));
  put("firstname", golfer.text(AVGolferRecord::FirstName));
  put("lastname", golfer.text(AVGolferRecord::LastName));
  // Only a stored 1 gives "F"; any other value, a blank 0 included, gives "M".
  put("sex", golfer.byte(AVGolferRecord::Sex) == 1 ? "F" : "M");
  for (int i = 1; i <= 3; ++i) put("homead" + number(i), golfer.text(AVGolferRecord::HomeAddress, i - 1));
  for (int i = 1; i <= 3; ++i) put("workad" + number(i), golfer.text(AVGolferRecord::WorkAddress, i - 1));
  put("homephone", golfer.text(AVGolferRecord::HomePhone));
  put("workphone", golfer.text(AVGolferRecord::WorkPhone));
  put("faxphone", golfer.text(AVGolferRecord::FaxPhone));
  put("email", golfer.text(AVGolferRecord::Email));
  put("password", platform::UCase(golfer.text(AVGolferRecord::WebPassword)));
  put("oninternet", golfer.integer(AVGolferRecord::OnInternet) == 1 ? "Y" : "");
  put("grouptext", golfer.text(AVGolferRecord::GroupText));
  put("flight", golfer.text(AVGolferRecord::Flight));
  put("group", number(golfer.byte(AVGolferRecord::Group)));
  put("index", golfer.text(AVGolferRecord::IndexText));
  put("handicap", golfer.text(AVGolferRecord::HandicapText));
  put("duedate", exportStamp(golfer.date(AVGolferRecord::DueDate)));
  put("dueamount", golfer.currency(AVGolferRecord::DueAmount).toText());
  put("duenotes", golfer.text(AVGolferRecord::DueNotes));
  for (int i = 1; i <= 2; ++i) put("miscdate" + number(i), exportStamp(golfer.date(AVGolferRecord::MiscDate, i - 1)));
  // The five texts are separate fields of the record, unlike the MiscNumber array, so a table of
  // pointers lets one loop number them.
  const platform::FieldDef* miscTexts[] = {&AVGolferRecord::MiscText1, &AVGolferRecord::MiscText2,
                                           &AVGolferRecord::MiscText3, &AVGolferRecord::MiscText4,
                                           &AVGolferRecord::MiscText5};
  for (int i = 1; i <= 5; ++i) put("misctext" + number(i), golfer.text(*miscTexts[i - 1]));
  for (int i = 1; i <= 5; ++i)
    put("miscnumber" + number(i), golfer.currency(AVGolferRecord::MiscNumber, i - 1).toText());
  put("comments", golfer.text(AVGolferRecord::Comments));
}

bool writeHeldNine(services::PlayerXML& file, const RecordBuffer& golfer, const CourseIdentifierMap& courses) {
  // An adjusted score of 0 is the mark for no held nine, so nothing is written, not even an empty
  // rc9.
  const int adjusted = golfer.byte(AVGolferRecord::NineAdjusted);
  if (adjusted == 0) return false;
  auto put = [&file](std::string_view node, std::string_view value) { file.Setdata(kHeldNine, node, 0, value); };
  const std::string course = courses.identifier(golfer.integer(AVGolferRecord::NineCourse));
  if (!course.empty()) {
    put("crs", course);
    put("tee", number(golfer.byte(AVGolferRecord::NineTee)));
  } else {
    // Without a course file there is no tee to point to; the tee text says that rating and slope
    // describe the course instead.
    put("crs", "0");
    put("tee", "R/S");
    put("cname", "(Rating/Slope) Away course");
  }
  // Rating and slope are written in both cases, unlike in writeScoreEntries, which gives them only
  // for a course without an identifier.
  put("rtg", Format(golfer.single(AVGolferRecord::NineRating), "00.00"));
  put("slp", Format(golfer.byte(AVGolferRecord::NineSlope), "0"));
  put("date", "none");
  put("as", number(adjusted));
  put("webscore", "n");
  return true;
}

// The kind is a single letter and later tests overwrite earlier ones, so their order is the
// ranking. Flags 26 (2 + 8 + 16) set "T", then "A", and give "AI"; flags 5 (4 + 1) give "C*". Bit
// 128 has no letter here and is written by writeScoreEntries as an element of its own.
std::string scoreFlagLetters(int flags) {
  char kind = 0;
  if (flags & 2) kind = 'T';
  if (flags & 4) kind = 'C';
  if (flags & 8) kind = 'A';
  if (flags & 32) kind = 'P';
  std::string letters;
  if (kind != 0) letters += kind;
  if (flags & 16) letters += 'I';
  if (flags & 1) letters += '*';
  return letters;
}

// Element 0 is the course name and 1 to 6 are the tees. The returned reference stays valid while
// further courses are added, because a std::map does not move its elements.
const std::array<std::string, 7>& CourseNames::of(long course) {
  const auto known = names_.find(course);
  if (known != names_.end()) return known->second;
  // This changes the library's current record, so code that relies on a record loaded earlier has
  // to load it again after a name lookup.
  library_.GetRecord(course);
  std::array<std::string, 7> names{library_.Name()};
  for (int t = 1; t <= 6; ++t) names[static_cast<std::size_t>(t)] = library_.TeeName(t);
  return names_.emplace(course, std::move(names)).first->second;
}

// The score list of the right golfer and number of holes has to be read into rosters beforehand;
// count must not exceed the entries it holds.
void writeScoreEntries(services::PlayerXML& file, const services::AV5DataFileFormat& rosters, int holes, int count,
                       const CourseIdentifierMap& courses, CourseNames& names) {
  const std::string container = number(holes);
  for (int k = 1; k <= count; ++k) {
    const RecordBuffer score = rosters.scoreEntry(k);
    std::string xml;
    appendXmlElement(xml, "date", exportStamp(score.date(AVScoreEntry::Played)));
    const long courseNumber = score.integer(AVScoreEntry::Course);
    const std::string course = courses.identifier(courseNumber);
    // A course of "0" tells the reader to take name, tee, rating and slope from this entry. With
    // an identifier, the tee is a number that matches a tee id in the course file.
    appendXmlElement(xml, "crs", course.empty() ? "0" : course);
    if (!course.empty()) {
      appendXmlElement(xml, "tee", number(score.byte(AVScoreEntry::Tee)));
    } else {
      appendXmlElement(xml, "cname", names.name(courseNumber));
      appendXmlElement(xml, "tee", names.teeName(courseNumber, score.byte(AVScoreEntry::Tee)));
      appendXmlElement(xml, "rtg", Format(score.single(AVScoreEntry::Rating), "00.0"));
      appendXmlElement(xml, "slp", Format(score.byte(AVScoreEntry::Slope), "0"));
    }
    appendXmlElement(xml, "as", number(score.byte(AVScoreEntry::Adjusted)));
    const int flags = score.byte(AVScoreEntry::Flags);
    appendXmlElement(xml, "flg", scoreFlagLetters(flags));
    if (flags & 128) appendXmlElement(xml, "x", "Y");
    // Holes without strokes are left out, and the element name keeps the hole number: with nothing
    // on hole 3, h4 follows h2.
    for (int h = 1; h <= 18; ++h)
      if (const int strokes = score.byte(AVScoreEntry::HoleScores, h - 1); strokes != 0)
        appendXmlElement(xml, kHoleElements[h - 1], number(strokes));
    appendXmlElement(xml, "gs", number(score.byte(AVScoreEntry::Gross)));
    appendXmlElement(xml, "hcp", number(score.integer(AVScoreEntry::Handicap)));
    std::string id = number(k - 1);
    file.ScoreAddToPlayer(container, id, xml);
  }
}

}  // namespace kr::exporters
