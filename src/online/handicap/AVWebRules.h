#pragma once
// The rules of the synchronisation window that need no window: its roster and course lists,
// the website options of the handicap product's data settings and their check before a
// synchronisation, and the instructions it shows.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/handicap/OX5DataFileFormat.h"
#include "platform/prompt/Prompter.h"

namespace kr::online {

// The version a roster header gets when the roster list upgrades it (below 20060).
inline constexpr int kRosterListUpgradeVersion = 20060;

struct RosterRow {
  std::string name;  // the roster file's name without extension
  bool onWeb = false;
  std::string organisation, phone, email, masterPassword;  // trimmed
};
// One row per roster of the data folder; a roster whose header is older than 20060 is
// upgraded first (version 20060, new roster and golfer GUIDs, golfers on the internet with
// their last name as web password).
std::vector<RosterRow> loadRosterRows(const std::filesystem::path& dataFolder);

struct CourseRow {
  long course = 0;
  bool onWeb = false;
  std::string entry;  // the list entry, its number in the last five characters
  int holes = 0;
};
struct CourseLists {
  std::vector<std::string> list18, list9;  // entry 0 the away course
  std::vector<CourseRow> rows;             // the active courses of both lists, 18 holes first
};
// The course library's 18-hole and 9-hole lists and the rows of its active courses; the
// library is open.
CourseLists loadCourseLists(services::OX5DataFileFormat& library);
// Switches the course's "on the web" flag and writes its record.
void switchCourseOnWeb(services::OX5DataFileFormat& library, long course);
// True when a course of the library is both active and on the web.
bool anyCourseOnWeb(services::OX5DataFileFormat& library);
// The entry of a default-course list that holds the stored course; 0 (the away course)
// when none does.
int defaultCourseEntry(const std::vector<std::string>& list, long storedCourse);

// The options of the website, kept in the handicap product's data settings.
struct WebOptions {
  bool calculateHandicaps = false;
  bool viewOnly = false;
  bool allow9to18 = false;
  bool noIFlag = false;
  bool holeByHole = false;  // "enterholes" "Y"; else golfers post totals
  static WebOptions load();
  void save() const;
};
// Stores a default course as the five digits of its list entry.
void saveDefaultCourses(std::string_view entry18, std::string_view entry9);

// Why the options do not allow a synchronisation, and where the window puts the focus.
struct WebOptionsProblem {
  enum class Focus { RosterGrid, CourseGrid, Course18, Course9 };
  std::string text;
  platform::MessageIcon icon = platform::MessageIcon::Information;
  Focus focus = Focus::RosterGrid;
};
// Checked in this order: a roster on the web, a course on the web, a default course chosen
// in each list (an index below 0 is none).
std::optional<WebOptionsProblem> webOptionsProblem(bool rosterOnWeb, bool courseOnWeb, int entry18, int entry9);

// The instructions of the first tab, naming the website.
std::string synchronizeInstructions(std::string_view website);

}  // namespace kr::online
