/*
 * Moves handicap data between the product's rosters and XML files. runAVToXML checks the mode and
 * argument, then starts either an export or the import on one AVToXMLMod. An export writes the
 * courses first, then passes each roster name to ExportRosterFile, which decides whether that
 * roster is wanted. The import finds its roster by GUID and carries marked e-mail addresses back.
 * Both directions share the record buffers of rosters_, so each GetGolfer replaces the golfer read
 * before.
 */
#include "exporters/avtoxml/AVToXMLMod.h"

#include <algorithm>
#include <optional>

#include "exporters/MarkedValues.h"
#include "exporters/avtoxml/HandicapIdentifiers.h"
#include "exporters/avtoxml/HandicapPlayerFile.h"
#include "exporters/avtoxml/HandicapRosterFile.h"
#include "model/CourseClass.h"
#include "services/exchange/PlayerXML.h"
#include "services/exchange/RosterXML.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"
#include "shared/Settings.h"

namespace kr::exporters {

namespace fs = std::filesystem;
using platform::Trim;
using services::AVGolferRecord;
using services::AVRosterHeaderRecord;

namespace {

// Upper limit of the scores written for one golfer in a web export.
constexpr int kWebScores = 30;

// What a web export leaves in "XML\" from its last run; the other programs' hand-over files
// there stay.
void removeWebFiles(const fs::path& folder) {
  for (const char* pattern : {"*.ply", "*.rst", "*.crs"}) shared::RemoveFile(folder / pattern);
  shared::RemoveFile(platform::resolveInFolder(folder, "courseindex.xml"));
}

std::string nameLF(const platform::RecordBuffer& golfer) {
  return Trim(golfer.text(AVGolferRecord::LastName)) + ", " + Trim(golfer.text(AVGolferRecord::FirstName));
}

}  // namespace

AVToXMLMod::AVToXMLMod(ExporterRun& run) : run_(run), data_(run.dataFolder), rosters_(run.dataFolder) {}

long AVToXMLMod::ExportRosters(bool web) {
  web_ = web;
  // Has to come before ExportCourses, which is given the same folder for its output.
  if (web) removeWebFiles(xmlFolder());
  CourseExportOptions options{web, 0, 0, xmlFolder(), run_.dataFolder};
  if (web) {
    options.course18 = static_cast<long>(shared::readSetting(shared::settings::course18));
    options.course9 = static_cast<long>(shared::readSetting(shared::settings::course9));
  }
  // Filled before the rosters, because the roster settings, held nines and score entries written
  // below look courses up in it.
  courses_ = ExportCourses(data_.course(), options, run_.step);
  for (const std::string& name : services::handicapRosterNames(run_.dataFolder)) ExportRosterFile(name);
  rosters_.CloseRosterFiles();
  return converted_;
}

void AVToXMLMod::ExportRosterFile(std::string_view rosterName) {
  rosters_.CloseRosterFiles();
  const fs::path output = web_ ? xmlFolder() : emailFolder();
  if (!web_) shared::RemoveFile(xmlFolder() / "*.rst");
  if (!rosters_.OpenRosterFiles(rosterName)) return;
  rosters_.GetHeader();
  platform::RecordBuffer& header = rosters_.header();
  if (header.integer(AVRosterHeaderRecord::Version) < AVRosterHeaderRecord::kUpgradeBelowVersion)
    rosters_.UpgradeRosterFiles();

  std::string identifier = Trim(header.text(AVRosterHeaderRecord::RosterGUID));
  // The identifier becomes a file name below, so anything but a GUID ends here, before a roster
  // file is removed or created.
  if (!isHandicapIdentifier(identifier)) return;
  if (!web_ && !platform::EqualsText(identifier, Trim(run_.command.argument))) return;
  if (web_ && header.integer(AVRosterHeaderRecord::OnWeb) != 1) return;

  services::RosterXML roster;
  roster.SetDataPath(output);
  roster.SetOwnerOnly(true);
  // A reader waits for the roster file to appear; last run's must not stand in for this one's.
  shared::RemoveFile(output / (identifier + ".rst"));
  roster.NewFile(identifier);
  writeHandicapRosterSettings(roster, header, courses_);

  // A byte other than 9, such as 0, counts as 18 holes.
  const int holes = header.byte(AVRosterHeaderRecord::Holes) == 9 ? 9 : 18;
  services::PlayerXML player;
  player.SetDataPath(output);
  player.SetOwnerOnly(true);
  CourseNames courseNames(data_.course());
  const long golfers = rosters_.GolferFileLength();
  for (long j = 1; j <= golfers; ++j) {
    run_.step();
    rosters_.GetGolfer(j);
    platform::RecordBuffer& golfer = rosters_.golfer();
    // A record not in use is skipped in both modes; the web export also wants the golfer's own web
    // flag to be exactly 1.
    if (golfer.integer(AVGolferRecord::InUse) <= 0 || (web_ && golfer.integer(AVGolferRecord::OnInternet) != 1))
      continue;
    const std::string guid = Trim(golfer.text(AVGolferRecord::GolferGUID));
    if (!isHandicapIdentifier(guid)) continue;
    // An existing file is continued, so a golfer on two exported web rosters shares one player
    // file, yet adds two to converted_.
    if (!player.OpenFile(guid)) player.NewFile(guid);
    writeHandicapGolfer(player, golfer);
    // Only the website shows the held nine, and the web transactions rely on this mark.
    if (writeHeldNine(player, golfer, courses_) && web_) {
      golfer.setByte(AVGolferRecord::NineOnWeb, 1);
      // The mark is set in the buffer that GetGolfer filled, so it must be saved under the same j
      // before another golfer is read.
      rosters_.SaveGolfer(j);
    }
    if (web_) {
      // A stored count of 45 becomes 30 and one of -2 becomes 0, which skips the scores.
      const int count = std::clamp<int>(golfer.integer(AVGolferRecord::ScoreCount), 0, kWebScores);
      if (count > 0) {
        // Loads golfer j's scores into rosters_, from where writeScoreEntries takes them.
        rosters_.GetScoreList(j);
        writeScoreEntries(player, rosters_, holes, count, courses_, courseNames);
      }
    }
    player.SaveOpenedFile();
    ++converted_;
    roster.PlayerAddToRoster(guid, std::to_string(golfer.longValue(AVGolferRecord::IDNumber)), nameLF(golfer));
  }
  roster.SortNodes("*/player", "@lfname");
  // Comes after the loop, when the player files the roster lists have been saved.
  roster.SaveOpenedFile();
}

long AVToXMLMod::golferRecordOf(std::string_view guid) {
  // The index is built on the first call and then reused, which spares a pass over the golfer file
  // for each player.
  if (!golferRecords_) {
    golferRecords_.emplace();
    // Runs backwards so that the lowest record wins: a GUID in records 4 and 9 is first stored as
    // 9, then overwritten with 4.
    for (long n = rosters_.GolferFileLength(); n >= 1; --n) {
      rosters_.GetGolfer(n);
      (*golferRecords_)[platform::UCase(Trim(rosters_.golfer().text(AVGolferRecord::GolferGUID)))] = n;
    }
  }
  const auto found = golferRecords_->find(platform::UCase(guid));
  if (found == golferRecords_->end()) return 0;
  // Read again because building the index, or an earlier player, left another golfer in the
  // buffer.
  rosters_.GetGolfer(found->second);
  return found->second;
}

void AVToXMLMod::ImportEmailChanges(std::string_view rosterIdentifier) {
  rosters_.CloseRosterFiles();
  bool found = false;
  for (const std::string& name : services::handicapRosterNames(run_.dataFolder)) {
    if (!rosters_.OpenRosterFiles(name)) continue;
    rosters_.GetHeader();
    found = platform::EqualsText(Trim(rosters_.header().text(AVRosterHeaderRecord::RosterGUID)), rosterIdentifier);
    // Leaves the matching roster open; the golfer reads and saves below work on it.
    if (found) break;
  }
  if (!found) return;
  // Record numbers hold for one roster's golfer file, so an index from another roster must not be
  // used.
  golferRecords_.reset();
  services::RosterXML roster;
  roster.SetDataPath(emailFolder());
  if (!roster.OpenFile(rosterIdentifier)) return;
  services::PlayerXML file;
  file.SetDataPath(emailFolder());
  file.SetOwnerOnly(true);
  const long players = roster.PlayersNumberInRosterIncludingInActive();
  for (long k = 1; k <= players; ++k) {
    run_.step();
    // The ids name files and golfers: only GUIDs count.
    const std::string id = roster.PlayerGUID(k);
    // The GUID test comes first because the id names the file to open; a file without any x
    // attribute is passed over unchanged.
    if (!isHandicapIdentifier(id) || !file.OpenFile(id) || file.NumberOfNodes("*", "*[@x]") == 0) continue;
    // The record is looked up by the id inside the file, not by the one in the roster list.
    const std::string guid = file.data("*", "@id");
    const long record = isHandicapIdentifier(guid) ? golferRecordOf(guid) : 0;
    if (record == 0) continue;
    const std::optional<std::string> email = takeMarkedValues(file);
    // golferRecordOf has left this golfer in the buffer; reading another one before SaveGolfer
    // would put the address in the wrong record.
    if (email) rosters_.golfer().setText(AVGolferRecord::Email, *email);
    // Saved ahead of the file, so the address is in the golfer record before the file is saved
    // without its marks.
    rosters_.SaveGolfer(record);
    file.SaveOpenedFile();
  }
  rosters_.CloseRosterFiles();
}

long runAVToXML(ExporterRun& run) {
  const bool email = run.command.isMode("ExportEmail");
  const bool web = run.command.isMode("ExportWeb");
  const bool import = run.command.isMode("ImportEmail");
  const std::string argument = Trim(run.command.argument);
  // The web export ignores the argument; an unknown mode, or an e-mail mode without a GUID, ends
  // here with a count of 0.
  if (!web && !((email || import) && isHandicapIdentifier(argument))) return 0;
  AVToXMLMod mod(run);
  if (import) {
    mod.ImportEmailChanges(argument);
    // An import reports 0 however many addresses it took back.
    return 0;
  }
  return mod.ExportRosters(web);
}

}  // namespace kr::exporters
