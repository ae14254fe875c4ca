#pragma once
// The handicap exporter's work: the handicap product's rosters as roster files
// "<roster GUID>.rst" and their golfers as player files "<golfer GUID>.ply", for e-mail into
// "AVDATAXML\" or for the website into "XML\" with the course files; and the e-mail
// addresses edited in the player files taken back into the golfer records.
//
// The handicap product may have the same files open, so a record is read and written whole
// and written only when one of its bytes changes. Roster and player files hold passwords and
// are readable by their owner alone.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "exporters/ExporterRun.h"
#include "exporters/avtoxml/ExportCourses.h"
#include "model/DataContext.h"
#include "services/handicap/AV5DataFileFormat.h"

namespace kr::exporters {

class AVToXMLMod {
 public:
  explicit AVToXMLMod(ExporterRun& run);

  // The e-mail export (the roster whose GUID is the run's argument) or the web export (every
  // roster on the web, with its golfers on the web). Returns the golfers written.
  long ExportRosters(bool web);
  // One roster, named by its header file without extension.
  void ExportRosterFile(std::string_view rosterName);
  // Takes the marked values of the roster's player files in "AVDATAXML\" back.
  void ImportEmailChanges(std::string_view rosterIdentifier);

 private:
  std::filesystem::path xmlFolder() const { return handOverFolder(run_.programFolder, "XML"); }
  std::filesystem::path emailFolder() const { return handOverFolder(run_.programFolder, "AVDATAXML"); }
  // The first golfer record holding that GUID (compared without regard to case), read into
  // the golfer buffer; 0 when none does.
  long golferRecordOf(std::string_view guid);

  ExporterRun& run_;
  bool web_ = false;
  model::DataContext data_;
  services::AV5DataFileFormat rosters_;
  CourseIdentifierMap courses_;
  long converted_ = 0;
  std::optional<std::unordered_map<std::string, long>> golferRecords_;  // GUID in upper case
};

// The program's run after the shared start; returns the players-converted count. The e-mail
// export and import need a roster GUID (32 hexadecimal digits) as argument; without one the
// run does no work.
long runAVToXML(ExporterRun& run);

inline constexpr ExporterProgram kAVToXML{
    "AV", "avdata", {shared::settings::avprocess, shared::settings::avplayersconverted}};

}  // namespace kr::exporters
