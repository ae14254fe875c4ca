#include "exporters/avtoxml/HandicapPlayerFile.h"

#include <string>

#include "exporters/ExportStamp.h"
#include "exporters/avtoxml/ExportCourses.h"
#include "model/CourseClass.h"
#include "online/AV5DataFileFormat.h"
#include "online/HandicapRecords.h"
#include "online/PlayerXML.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"

namespace kr::exporters {

using G = online::AVGolferRecord;
using S = online::AVScoreEntry;
using online::appendXmlElement;
using platform::Format;
using platform::RecordBuffer;

namespace {

constexpr std::string_view kRoot = "*";
constexpr std::string_view kHeldNine = "/player/rc9";
constexpr std::string_view kHoleElements[] = {"h1",  "h2",  "h3",  "h4",  "h5",  "h6",  "h7",  "h8",  "h9",
                                              "h10", "h11", "h12", "h13", "h14", "h15", "h16", "h17", "h18"};

std::string number(long value) { return std::to_string(value); }

}  // namespace

void writeHandicapGolfer(online::PlayerXML& file, const RecordBuffer& golfer) {
  auto put = [&file](std::string_view node, std::string_view value) { file.Setdata(kRoot, node, 0, value); };
  put("print", golfer.byte(G::Print) != 0 ? "Y" : "");
  put("idnum", number(golfer.longValue(G::IDNumber)));
  put("firstname", golfer.text(G::FirstName));
  put("lastname", golfer.text(G::LastName));
  put("sex", golfer.byte(G::Sex) == 1 ? "F" : "M");
  for (int i = 1; i <= 3; ++i) put("homead" + number(i), golfer.text(G::HomeAddress, i - 1));
  for (int i = 1; i <= 3; ++i) put("workad" + number(i), golfer.text(G::WorkAddress, i - 1));
  put("homephone", golfer.text(G::HomePhone));
  put("workphone", golfer.text(G::WorkPhone));
  put("faxphone", golfer.text(G::FaxPhone));
  put("email", golfer.text(G::Email));
  put("password", platform::UCase(golfer.text(G::WebPassword)));
  put("oninternet", golfer.integer(G::OnInternet) == 1 ? "Y" : "");
  put("grouptext", golfer.text(G::GroupText));
  put("flight", golfer.text(G::Flight));
  put("group", number(golfer.byte(G::Group)));
  put("index", golfer.text(G::IndexText));
  put("handicap", golfer.text(G::HandicapText));
  put("duedate", exportStamp(golfer.date(G::DueDate)));
  put("dueamount", golfer.currency(G::DueAmount).toText());
  put("duenotes", golfer.text(G::DueNotes));
  for (int i = 1; i <= 2; ++i) put("miscdate" + number(i), exportStamp(golfer.date(G::MiscDate, i - 1)));
  const platform::FieldDef* miscTexts[] = {&G::MiscText1, &G::MiscText2, &G::MiscText3, &G::MiscText4, &G::MiscText5};
  for (int i = 1; i <= 5; ++i) put("misctext" + number(i), golfer.text(*miscTexts[i - 1]));
  for (int i = 1; i <= 5; ++i) put("miscnumber" + number(i), golfer.currency(G::MiscNumber, i - 1).toText());
  put("comments", golfer.text(G::Comments));
}

bool writeHeldNine(online::PlayerXML& file, const RecordBuffer& golfer, const CourseIdentifierMap& courses) {
  const int adjusted = golfer.byte(G::NineAdjusted);
  if (adjusted == 0) return false;
  auto put = [&file](std::string_view node, std::string_view value) { file.Setdata(kHeldNine, node, 0, value); };
  const std::string course = courses.identifier(golfer.integer(G::NineCourse));
  if (!course.empty()) {
    put("crs", course);
    put("tee", number(golfer.byte(G::NineTee)));
  } else {
    put("crs", "0");
    put("tee", "R/S");
    put("cname", "(Rating/Slope) Away course");
  }
  put("rtg", Format(golfer.single(G::NineRating), "00.00"));
  put("slp", Format(golfer.byte(G::NineSlope), "0"));
  put("date", "none");
  put("as", number(adjusted));
  put("webscore", "n");
  return true;
}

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

const std::array<std::string, 7>& CourseNames::of(long course) {
  const auto known = names_.find(course);
  if (known != names_.end()) return known->second;
  library_.GetRecord(course);
  std::array<std::string, 7> names{library_.Name()};
  for (int t = 1; t <= 6; ++t) names[static_cast<std::size_t>(t)] = library_.TeeName(t);
  return names_.emplace(course, std::move(names)).first->second;
}

void writeScoreEntries(online::PlayerXML& file, const online::AV5DataFileFormat& rosters, int holes, int count,
                       const CourseIdentifierMap& courses, CourseNames& names) {
  const std::string container = number(holes);
  for (int k = 1; k <= count; ++k) {
    const RecordBuffer score = rosters.scoreEntry(k);
    std::string xml;
    appendXmlElement(xml, "date", exportStamp(score.date(S::Played)));
    const long courseNumber = score.integer(S::Course);
    const std::string course = courses.identifier(courseNumber);
    appendXmlElement(xml, "crs", course.empty() ? "0" : course);
    if (!course.empty()) {
      appendXmlElement(xml, "tee", number(score.byte(S::Tee)));
    } else {
      appendXmlElement(xml, "cname", names.name(courseNumber));
      appendXmlElement(xml, "tee", names.teeName(courseNumber, score.byte(S::Tee)));
      appendXmlElement(xml, "rtg", Format(score.single(S::Rating), "00.0"));
      appendXmlElement(xml, "slp", Format(score.byte(S::Slope), "0"));
    }
    appendXmlElement(xml, "as", number(score.byte(S::Adjusted)));
    const int flags = score.byte(S::Flags);
    appendXmlElement(xml, "flg", scoreFlagLetters(flags));
    if (flags & 128) appendXmlElement(xml, "x", "Y");
    for (int h = 1; h <= 18; ++h)
      if (const int strokes = score.byte(S::HoleScores, h - 1); strokes != 0) appendXmlElement(xml, kHoleElements[h - 1], number(strokes));
    appendXmlElement(xml, "gs", number(score.byte(S::Gross)));
    appendXmlElement(xml, "hcp", number(score.integer(S::Handicap)));
    std::string id = number(k - 1);
    file.ScoreAddToPlayer(container, id, xml);
  }
}

}  // namespace kr::exporters
