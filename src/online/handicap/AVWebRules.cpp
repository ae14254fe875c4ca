/*
 * Gathers and checks what a website synchronisation needs, apart from any window. Rosters and
 * courses are read from their files into plain rows, and the options pass between the settings and
 * WebOptions. webOptionsProblem touches no file: it judges values the caller has already collected
 * and returns the first obstacle. The course functions share the library's current course and
 * record buffer and move them as they go, so a caller cannot count on its own course still being
 * current afterwards.
 */
#include "online/handicap/AVWebRules.h"

#include "model/records/CourseRecord.h"
#include "services/handicap/HandicapRecords.h"
#include "online/OnlineSettings.h"
#include "services/handicap/AV5DataFileFormat.h"
#include "online/handicap/RosterOptionValues.h"
#include "platform/runtime/BasicText.h"

namespace kr::online {

namespace {

using model::records::CourseRecord;
using Header = services::AVRosterHeaderRecord;

// Bits of a course's activeflag, tested separately: 9 is active and on the web, 1 is active only,
// and 8 is on the web but not active.
constexpr int kActive = 1;
constexpr int kOnWeb = 8;

// Makes the course current and leaves its record in the library's buffer. The callers rely on this
// when they edit the record or ask for Holes() afterwards.
int courseFlags(services::OX5DataFileFormat& library, long course) {
  library.SetCurrentCourse(static_cast<int>(course));
  library.ReadCourseRecord();
  return library.course().integer(CourseRecord::activeflag);
}

void writeFiveDigits(const shared::NumberSetting& setting, std::string_view entry) {
  // Passes on the last five characters as they stand, without turning them into a number.
  shared::settingsDocument(setting.document).Setdata(setting.path, setting.element, 0, platform::Right(entry, 5));
}

}  // namespace

std::vector<RosterRow> loadRosterRows(const std::filesystem::path& dataFolder) {
  std::vector<RosterRow> rows;
  services::AV5DataFileFormat files(dataFolder);
  for (const std::string& name : services::handicapRosterNames(dataFolder)) {
    // A roster that does not open gets no row, and the others are still listed.
    if (!files.OpenRosterFiles(name)) continue;
    files.GetHeader();
    if (files.header().integer(Header::Version) < kRosterListUpgradeVersion)
      files.UpgradeRosterFiles(kRosterListUpgradeVersion);
    // The header is taken from the buffer after a possible upgrade, and its texts are trimmed into
    // the row before the next roster uses the same buffer.
    const platform::RecordBuffer& header = files.header();
    rows.push_back({name, header.integer(Header::OnWeb) == 1, platform::Trim(header.text(Header::WebOrgName)),
                    platform::Trim(header.text(Header::WebOrgPhone)), platform::Trim(header.text(Header::WebOrgEmail)),
                    platform::Trim(header.text(Header::MasterPassword))});
    files.CloseRosterFiles();
  }
  return rows;
}

CourseLists loadCourseLists(services::OX5DataFileFormat& library) {
  CourseLists lists;
  library.LoadCourseList(18);
  library.LoadCourseList(9);
  lists.list18 = library.CourseList18();
  lists.list9 = library.CourseList9();
  for (const std::vector<std::string>* list : {&lists.list18, &lists.list9}) {
    // Starts at 1 because entry 0 is the away course, which gets no row.
    for (std::size_t i = 1; i < list->size(); ++i) {
      const long course = services::OX5DataFileFormat::entryCourse((*list)[i]);
      const int flags = courseFlags(library, course);
      if ((flags & kActive) == 0) continue;
      // Holes() is asked while this course is still the current one, set by courseFlags above.
      lists.rows.push_back({course, (flags & kOnWeb) != 0, (*list)[i], library.Holes()});
    }
  }
  return lists;
}

void switchCourseOnWeb(services::OX5DataFileFormat& library, long course) {
  const int flags = courseFlags(library, course);
  // The exclusive or flips the web bit alone: 9 becomes 1 and 1 becomes 9, with any other bits
  // kept. The record was read just before, so its other fields go back unchanged.
  library.course().setInteger(CourseRecord::activeflag, static_cast<std::int16_t>(flags ^ kOnWeb));
  library.SaveCourseRecord();
}

bool anyCourseOnWeb(services::OX5DataFileFormat& library) {
  // Course numbers run from 1 to the file length. The search stops at the first match, and both
  // bits have to be set on the same course.
  for (long course = 1; course <= library.CourseFileLength(); ++course) {
    const int flags = courseFlags(library, course);
    if ((flags & kActive) != 0 && (flags & kOnWeb) != 0) return true;
  }
  return false;
}

int defaultCourseEntry(const std::vector<std::string>& list, long storedCourse) {
  const int entry = courseEntryFor(list, storedCourse);
  // Falling back to 0 means the result is never negative, so it passes the check for a chosen
  // default course.
  return entry < 0 ? 0 : entry;
}

WebOptions WebOptions::load() {
  WebOptions options;
  // Only the exact text "1" turns an option on; an empty or different value loads as off.
  options.calculateHandicaps = shared::readSetting(settings::calculatehandicaps) == "1";
  options.viewOnly = shared::readSetting(shared::settings::viewonly) == "1";
  options.allow9to18 = shared::readSetting(shared::settings::allow9to18) == "1";
  options.noIFlag = shared::readSetting(shared::settings::noiflag) == "1";
  options.holeByHole = shared::readSetting(shared::settings::enterholes) == "Y";
  return options;
}

void WebOptions::save() const {
  const auto flag = [](bool on) { return on ? "1" : "0"; };
  shared::writeSetting(settings::calculatehandicaps, flag(calculateHandicaps));
  shared::writeSetting(shared::settings::viewonly, flag(viewOnly));
  shared::writeSetting(shared::settings::allow9to18, flag(allow9to18));
  shared::writeSetting(shared::settings::noiflag, flag(noIFlag));
  // Hole-by-hole entry has its own pair of texts, "Y" and empty, instead of "1" and "0"; load
  // compares with "Y".
  shared::writeSetting(shared::settings::enterholes, holeByHole ? "Y" : "");
}

void saveDefaultCourses(std::string_view entry18, std::string_view entry9) {
  writeFiveDigits(shared::settings::course18, entry18);
  writeFiveDigits(shared::settings::course9, entry9);
}

std::optional<WebOptionsProblem> webOptionsProblem(bool rosterOnWeb, bool courseOnWeb, int entry18, int entry9) {
  using Focus = WebOptionsProblem::Focus;
  if (!rosterOnWeb) {
    return WebOptionsProblem{"You must select at least one Roster for Web Entry to work.",
                             platform::MessageIcon::Information, Focus::RosterGrid};
  }
  if (!courseOnWeb) {
    return WebOptionsProblem{"You must select at least one course for Web Entry to work.",
                             platform::MessageIcon::Critical, Focus::CourseGrid};
  }
  // The 18-hole list is checked first, so when both entries are -1 the message and the focus
  // concern that one. Entry 0, the away course, counts as chosen.
  for (const auto& [entry, holes, focus] :
       {std::tuple{entry18, "18", Focus::Course18}, std::tuple{entry9, "9", Focus::Course9}}) {
    if (entry < 0) {
      return WebOptionsProblem{
          std::string("You must select a default ") + holes + " hole course\\tee for Easy Entry to work.",
          platform::MessageIcon::Information, focus};
    }
  }
  return std::nullopt;
}

std::string synchronizeInstructions(std::string_view website) {
  // Copied into a string because the text is joined with +, which does not accept a string_view
  // here.
  const std::string host(website);
  return "Click the 'Synchronize' button above to update players, scores, and other info onto the internet.  This "
         "button also downloads any scores or other changes players have made on the website to your computer.\n\n"
         "Players can go to the website  " +
         host +
         "  at anytime to view their information and post scores.  To login, a player needs his/her VQID (Velmora ID "
         "Number) and password.  To view or change any player's VQID and password, double-click his/her name on the "
         "main screen to see the player's info and click the tab 'Website/Internet'.\n\n"
         "To see all player's VQIDs and passwords in one list, pull down the VIEW menu, select 'Custom Views', and "
         "load the 'Website Info' view.";
}

}  // namespace kr::online
