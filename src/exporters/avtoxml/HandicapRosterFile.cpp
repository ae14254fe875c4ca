/*
 * Copies the settings of one handicap roster from its header record into the root of a roster XML
 * file. Values are turned into text by small helpers, so that numbers, flags and modes have one
 * form throughout. Most nodes are set directly under the root; the courses and the calculation
 * rules are nested, and their parent elements are added before anything is put into them. The
 * course map has to be filled by the course export first, because the roster's courses are written
 * by identifier. The last few values come from the stored settings and not from the header.
 */
#include "exporters/avtoxml/HandicapRosterFile.h"

#include <string>

#include "exporters/ExportStamp.h"
#include "exporters/avtoxml/ExportCourses.h"
#include "services/handicap/HandicapRecords.h"
#include "services/exchange/RosterXML.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "shared/Settings.h"

namespace kr::exporters {

using platform::RecordBuffer;
using services::AVRosterHeaderRecord;

namespace {

constexpr std::string_view kRoot = "*";

std::string number(long value) { return std::to_string(value); }
// CStr gives the number without a fixed count of decimals, unlike the Format patterns used for
// ratings in the player file.
std::string single(float value) { return platform::CStr(value); }
std::string boolean(bool value) { return value ? "True" : "False"; }

// Eight letters: the changed mark, then option bits 0 to 6, lowest first. With the mark clear and
// options 5 (bits 0 and 2), the result is "NYNYNNNN". Readers depend on the position, so a new
// letter can only go at the end.
std::string flags(const RecordBuffer& header) {
  std::string letters = header.byte(AVRosterHeaderRecord::Changed) != 0 ? "Y" : "N";
  const std::int32_t options = header.longValue(AVRosterHeaderRecord::Options);
  for (int bit = 0; bit <= 6; ++bit) letters += (options >> bit) & 1 ? "Y" : "N";
  return letters;
}

// Modes from 100 up are tested first and share "C"; 2 gives "R", and all the rest, 0 included,
// fall to "U".
std::string calculationMode(int mode) {
  if (mode >= 100) return "C";
  return mode == 2 ? "R" : "U";
}

}  // namespace

void writeHandicapRosterSettings(services::RosterXML& file, const RecordBuffer& header,
                                 const CourseIdentifierMap& courses) {
  // Option 0 sets the value of a node by name. Option 1, used below for course and calculate, adds
  // a new element, which is how six elements can share one name.
  auto put = [&file](std::string_view node, std::string_view value) { file.Setdata(kRoot, node, 0, value); };
  put("version", number(header.integer(AVRosterHeaderRecord::Version)));
  put("orgname", header.text(AVRosterHeaderRecord::WebOrgName));
  for (int i = 1; i <= 3; ++i) put("orgaddress" + number(i), header.text(AVRosterHeaderRecord::OrgAddress, i - 1));
  put("orgphone", header.text(AVRosterHeaderRecord::WebOrgPhone));
  put("orgemail", header.text(AVRosterHeaderRecord::WebOrgEmail));
  put("password", platform::UCase(header.text(AVRosterHeaderRecord::MasterPassword)));
  put("oninternet", header.integer(AVRosterHeaderRecord::OnWeb) == 1 ? "Y" : "");
  put("holes", number(header.byte(AVRosterHeaderRecord::Holes)));
  put("flags", flags(header));

  // The home course, then the additional courses 1 to 5 with their men's and ladies' tees.
  for (int i = 1; i <= 6; ++i) file.Setdata(kRoot, "course", 1, "");
  // The slot is a position among the elements just added, so all six must exist before the first
  // call. A course outside the map gets an empty crs but keeps its tee numbers, and the slots
  // after it do not shift.
  auto putCourse = [&](int slot, long course, int men, int ladies) {
    const std::string path = "*/course[" + number(slot) + "]";
    file.Setdata(path, "crs", 0, courses.identifier(course));
    file.Setdata(path, "teem", 0, number(men));
    file.Setdata(path, "teef", 0, number(ladies));
  };
  // HomeTees holds the men's tee at 0 and the ladies' tee at 1, the same order as the default tees
  // below.
  putCourse(1, header.integer(AVRosterHeaderRecord::HomeCourse), header.integer(AVRosterHeaderRecord::HomeTees, 0),
            header.integer(AVRosterHeaderRecord::HomeTees, 1));
  // CourseTees holds the five men's tees first and the five ladies' tees after them. For k = 2
  // this fills slot 4 from Courses 2 with tees 2 and 7.
  for (int k = 0; k < 5; ++k)
    putCourse(k + 2, header.integer(AVRosterHeaderRecord::Courses, k),
              header.integer(AVRosterHeaderRecord::CourseTees, k),
              header.integer(AVRosterHeaderRecord::CourseTees, k + 5));

  // The defaults are written as record numbers of the course library, not as identifiers like the
  // crs of the course elements.
  put("defaultcourse", number(header.integer(AVRosterHeaderRecord::DefaultCourse)));
  put("defaultteem", number(header.integer(AVRosterHeaderRecord::DefaultTees, 0)));
  put("defaultteef", number(header.integer(AVRosterHeaderRecord::DefaultTees, 1)));
  // The header keeps one rating and one slope per default; the website reads them per sex.
  for (const char* sex : {"m", "f"}) {
    put(std::string("defaultrating") + sex, single(header.single(AVRosterHeaderRecord::DefaultRating)));
    put(std::string("defaultslope") + sex, number(header.byte(AVRosterHeaderRecord::DefaultSlope)));
  }
  // The nine-hole defaults repeat the pattern above with their own fields, again giving both sexes
  // the same rating and slope.
  put("default9course", number(header.integer(AVRosterHeaderRecord::Default9Course)));
  put("default9teem", number(header.integer(AVRosterHeaderRecord::Default9Tees, 0)));
  put("default9teef", number(header.integer(AVRosterHeaderRecord::Default9Tees, 1)));
  for (const char* sex : {"m", "f"}) {
    put(std::string("default9rating") + sex, single(header.single(AVRosterHeaderRecord::Default9Rating)));
    put(std::string("default9slope") + sex, number(header.byte(AVRosterHeaderRecord::Default9Slope)));
  }
  put("adjustmentdate", exportStamp(header.date(AVRosterHeaderRecord::AdjustmentDate)));
  put("previousadjdate", exportStamp(header.date(AVRosterHeaderRecord::PreviousAdjustmentDate)));
  put("seasondate", exportStamp(header.date(AVRosterHeaderRecord::SeasonDate)));
  put("historydate", exportStamp(header.date(AVRosterHeaderRecord::HistoryDate)));
  put("calcmode", calculationMode(header.byte(AVRosterHeaderRecord::CalculationMode)));

  // The parent is added once here; the lambda below addresses it by path, so this line has to stay
  // ahead of the first calculate call.
  file.Setdata(kRoot, "calculate", 1, "");
  auto calculate = [&file](std::string_view node, std::string_view value) {
    file.Setdata("*/calculate", node, 0, value);
  };
  calculate("percent", single(header.single(AVRosterHeaderRecord::Percent)));
  calculate("considerscores", number(header.integer(AVRosterHeaderRecord::ScoresConsidered)));
  calculate("scoresneeded", number(header.integer(AVRosterHeaderRecord::ScoresNeeded)));
  // All 30 steps are written, unused ones too, so the element number is the step: drophigh1 comes
  // from element 0 and drophigh30 from element 29.
  for (int i = 1; i <= 30; ++i) {
    calculate("drophigh" + number(i), number(header.integer(AVRosterHeaderRecord::DropHigh, i - 1)));
    calculate("droplow" + number(i), number(header.integer(AVRosterHeaderRecord::DropLow, i - 1)));
  }
  calculate("maxhcpm", number(header.integer(AVRosterHeaderRecord::MaxHandicap, 0)));
  calculate("maxhcpf", number(header.integer(AVRosterHeaderRecord::MaxHandicap, 1)));
  calculate("decimals", number(header.integer(AVRosterHeaderRecord::Decimals)));
  // These switches are stored as integers, and any value other than 0, such as -1, counts as true.
  calculate("truncate", boolean(header.integer(AVRosterHeaderRecord::Truncate) != 0));
  calculate("onlytscores", boolean(header.integer(AVRosterHeaderRecord::OnlyTournamentScores) != 0));
  calculate("noslope", boolean(header.integer(AVRosterHeaderRecord::NoSlope) != 0));
  calculate("stroke", number(header.integer(AVRosterHeaderRecord::Stroke)));
  for (int i = 1; i <= 3; ++i)
    calculate("holestroke" + number(i), number(header.integer(AVRosterHeaderRecord::HoleStroke, i - 1)));

  // The maximum index is kept per sex, men at 0 and ladies at 1, like the maximum handicap above.
  put("indexmaxm", single(header.single(AVRosterHeaderRecord::MaxIndex, 0)));
  put("indexmaxf", single(header.single(AVRosterHeaderRecord::MaxIndex, 1)));
  // These are the captions of the user-defined fields. The player file uses the same element names
  // for the golfer's values, so the numbering must agree: misctext3 here labels misctext3 there.
  for (int i = 1; i <= 2; ++i) put("miscdate" + number(i), header.text(AVRosterHeaderRecord::MiscDateCaptions, i - 1));
  for (int i = 1; i <= 5; ++i) put("misctext" + number(i), header.text(AVRosterHeaderRecord::MiscTextCaptions, i - 1));
  for (int i = 1; i <= 5; ++i)
    put("miscnumber" + number(i), header.text(AVRosterHeaderRecord::MiscNumberCaptions, i - 1));
  // Each of the three sort levels has a column number and a direction, paired by the same index; a
  // direction other than 0 becomes "True".
  for (int i = 1; i <= 3; ++i) {
    put("columnsorted" + number(i), number(header.integer(AVRosterHeaderRecord::SortColumns, i - 1)));
    put("columnsortednow" + number(i), boolean(header.integer(AVRosterHeaderRecord::SortDirections, i - 1) != 0));
  }
  // The texts are passed on as stored, without the "Y" or "True" forms used above. They are the
  // same for whichever roster is exported, as no header field takes part.
  put("allow9to18", shared::storedSetting(shared::settings::allow9to18));
  put("viewonly", shared::storedSetting(shared::settings::viewonly));
  put("enterholes", shared::storedSetting(shared::settings::enterholes));
  put("noiflag", shared::storedSetting(shared::settings::noiflag));
}

}  // namespace kr::exporters
