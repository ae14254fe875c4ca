#pragma once
// A program folder for the handicap exporter: the handicap product's roster files and course
// library written byte by byte from the record layouts into "avdata", its settings files, and
// a snapshot of every data file to compare after a run.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "exporters/ExporterTestFolder.h"
#include "model/records/CourseRecord.h"
#include "services/handicap/HandicapRecords.h"

namespace kr::exporters::testing {

using model::records::CourseRecord;
using platform::RecordBuffer;
using services::AVGolferRecord;
using services::AVRosterHeaderRecord;
using services::AVScoreEntry;

// The n-th test GUID: 32 hexadecimal digits.
inline std::string guid(int n) {
  char text[33];
  std::snprintf(text, sizeof text, "%032x", n);
  return text;
}

class HandicapTestFolder : public ExporterTestFolder {
 public:
  HandicapTestFolder() {
    fs::create_directories(avdata());
    std::ofstream(home() / "AVMachineConfig.xml") << "<memachineconfig/>";
    setDataSettings("");
  }

  fs::path avdata() const { return home() / "avdata"; }
  fs::path xml() const { return home() / "XML"; }
  fs::path emailFolder() const { return home() / "AVDATAXML"; }
  fs::path courseLibrary() const { return avdata() / "AVcrs.dat"; }

  // The children of the root of "AVDataConfig.xml".
  void setDataSettings(std::string_view children) const {
    std::ofstream(avdata() / "AVDataConfig.xml") << "<medataconfig>" << children << "</medataconfig>";
  }

  // A current header (version 20070) of an 18-hole roster on the web.
  static RecordBuffer header(int rosterGuid) {
    RecordBuffer h(AVRosterHeaderRecord::layout());
    h.setInteger(AVRosterHeaderRecord::Version, 20070);
    h.setByte(AVRosterHeaderRecord::Holes, 18);
    h.setInteger(AVRosterHeaderRecord::OnWeb, 1);
    h.setText(AVRosterHeaderRecord::RosterGUID, guid(rosterGuid));
    return h;
  }
  // A golfer in use and on the internet.
  static RecordBuffer golfer(int golferGuid, const char* first, const char* last) {
    RecordBuffer g(AVGolferRecord::layout());
    g.setInteger(AVGolferRecord::InUse, 1);
    g.setLong(AVGolferRecord::IDNumber, golferGuid);
    g.setText(AVGolferRecord::FirstName, first);
    g.setText(AVGolferRecord::LastName, last);
    g.setInteger(AVGolferRecord::OnInternet, 1);
    g.setText(AVGolferRecord::GolferGUID, guid(golferGuid));
    return g;
  }
  static RecordBuffer score(double played, int adjusted, int flags = 0, int course = 0) {
    RecordBuffer s(AVScoreEntry::layout());
    s.setDate(AVScoreEntry::Played, played);
    s.setByte(AVScoreEntry::Adjusted, static_cast<std::uint8_t>(adjusted));
    s.setByte(AVScoreEntry::Gross, static_cast<std::uint8_t>(adjusted + 2));
    s.setByte(AVScoreEntry::Flags, static_cast<std::uint8_t>(flags));
    s.setInteger(AVScoreEntry::Course, static_cast<std::int16_t>(course));
    s.setByte(AVScoreEntry::Tee, 1);
    return s;
  }
  // An 18-hole course in the library (flags 1) with its identifier, tee 1 "White" active.
  static RecordBuffer course(const char* name, int courseGuid, int flags = 1) {
    RecordBuffer c(CourseRecord::layout());
    c.setInteger(CourseRecord::activeflag, static_cast<std::int16_t>(flags));
    c.setInteger(CourseRecord::HoleNumFlag, 18);
    c.setText(CourseRecord::Name, name);
    for (int t = 1; t <= CourseRecord::kTees; ++t) c.setText(CourseRecord::TeeName, "NoName", t - 1);
    c.setByte(CourseRecord::ActiveTees, 255, 0);
    c.setText(CourseRecord::TeeName, "White", 0);
    for (int h = 1; h <= 18; ++h)
      c.setInteger(CourseRecord::HoleNumber, static_cast<std::int16_t>(h), CourseRecord::teeHole(1, h));
    if (courseGuid > 0) {
      c.setInteger(CourseRecord::GuidMarker, CourseRecord::kGuidAssignedMarker);
      c.setText(CourseRecord::Guid, guid(courseGuid));
    }
    return c;
  }

  void writeHeader(const char* roster, const RecordBuffer& h) const {
    writeRecord(avdata() / (std::string(roster) + ".av5"), 1, h);
  }
  void writeGolfer(const char* roster, long n, const RecordBuffer& g) const {
    writeRecord(avdata() / (std::string(roster) + ".avg"), n, g);
  }
  void writeScores(const char* roster, long n, const std::vector<RecordBuffer>& entries) const {
    RecordBuffer list(services::AVScoreListRecord::layout());
    for (std::size_t k = 0; k < entries.size(); ++k)
      std::copy(entries[k].bytes().begin(), entries[k].bytes().end(),
                list.bytes().begin() + static_cast<long>(k) * AVScoreEntry::kSize);
    writeRecord(avdata() / (std::string(roster) + ".avs"), n, list);
  }
  void writeCourse(long n, const RecordBuffer& c) const { writeRecord(courseLibrary(), n, c); }

  // Every data file of "avdata" but the settings, by name.
  std::map<std::string, std::string> dataFiles() const {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(avdata()))
      if (entry.path().extension() != ".xml")
        files[entry.path().filename().string()] = kr::testing::TempFolder::read(entry.path());
    return files;
  }
  std::string readData(const char* name) const { return kr::testing::TempFolder::read(avdata() / name); }
};

// The names of the root's children in order, joined with blanks.
inline std::string childNames(const fs::path& file) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) return "(no file)";
  std::string names;
  for (pugi::xml_node child : document.document_element().children()) {
    if (!names.empty()) names += ' ';
    names += child.name();
  }
  return names;
}

}  // namespace kr::exporters::testing
