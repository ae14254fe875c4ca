// The rules of the synchronisation window: the roster list with its upgrade of old rosters,
// the course lists and their web flags, the website options, and the check before a run.
#include "online/handicap/AVWebRules.h"

#include "online/OnlineSettings.h"
#include "online/handicap/HandicapFixture.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"

namespace kr::online::testing {
namespace {

using H = services::AVRosterHeaderRecord;
using Focus = WebOptionsProblem::Focus;

// Adds a scripted prompter to the data folder of HandicapFixture. Members are built in the order
// declared and destroyed in reverse, so the prompter has to stand before the scope that holds a
// reference to it.
class AVWebRulesTest : public HandicapFixture {
 protected:
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
};

TEST_F(AVWebRulesTest, ARosterOlderThan20060IsUpgradedWhenListed) {
  // Goes below 20060 before writeFiles copies the header to disk; the fixture's own 20070 would
  // not be upgraded.
  header.setInteger(H::Version, 20050);
  header.setText(H::WebOrgName, "  Lakeside GC ");
  header.setText(H::MasterPassword, "abc123");
  RecordBuffer& golfer = addGolfer();
  golfer.setText(services::AVGolferRecord::LastName, "Montgomeryshire");
  golfer.setInteger(services::AVGolferRecord::OnInternet, 0);
  writeFiles();

  // The listing call does the upgrade itself, so the roster is opened again below to see what
  // reached the disk.
  const std::vector<RosterRow> rows = loadRosterRows(avdata());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "CLUB");
  EXPECT_TRUE(rows[0].onWeb);
  EXPECT_EQ(rows[0].organisation, "Lakeside GC");
  EXPECT_EQ(rows[0].masterPassword, "abc123");

  files.OpenRosterFiles("Club");
  files.GetHeader();
  EXPECT_EQ(files.header().integer(H::Version), 20060);
  // The buffer header still holds the GUID as written before the listing, so a difference means
  // that the file got a new one.
  EXPECT_NE(files.header().text(H::RosterGUID), header.text(H::RosterGUID));
  files.GetGolfer(1);
  EXPECT_EQ(files.golfer().integer(services::AVGolferRecord::OnInternet), 1);
  // The web password is the first 12 characters of the last name: Montgomeryshire has 15 and loses
  // its last three.
  EXPECT_EQ(files.golfer().text(services::AVGolferRecord::WebPassword), "Montgomerysh");
  EXPECT_NE(files.golfer().text(services::AVGolferRecord::GolferGUID), guid(1));

  // A current roster is only read.
  const std::string bytes = headerFile();
  files.CloseRosterFiles();
  loadRosterRows(avdata());
  EXPECT_EQ(headerFile(), bytes);
}

TEST_F(AVWebRulesTest, ActiveCoursesAreListedAndTheirWebFlagSwitches) {
  // Bit 1 makes a course active and bit 8 puts it on the web. Course 1 has both, course 2 neither,
  // and the nine-hole course just bit 1.
  courses[0].setInteger(CourseRecord::activeflag, 1 | 8);
  courses[1].setInteger(CourseRecord::activeflag, 0);
  RecordBuffer nine = courses[0];
  nine.setText(CourseRecord::Name, "Nine");
  nine.setInteger(CourseRecord::HoleNumFlag, 9);
  nine.setInteger(CourseRecord::activeflag, 1);
  courses.push_back(nine);
  writeFiles();
  // The first number is the count: two courses, records 1 and 2. The nine-hole index holds one,
  // record 3.
  writeIndex("18CRSAV.INX", {2, 1, 2});
  writeIndex("9CRSAV.INX", {1, 3});
  services::OX5DataFileFormat& library = files.courseLibrary();
  ASSERT_EQ(library.OpenCourseFile(), "");

  CourseLists lists = loadCourseLists(library);
  // Each list is one longer than the count in its index, 3 for two courses and 2 for one. The rows
  // differ: inactive course 2 gets none, so record 3 follows record 1.
  EXPECT_EQ(lists.list18.size(), 3u);
  EXPECT_EQ(lists.list9.size(), 2u);
  ASSERT_EQ(lists.rows.size(), 2u);
  EXPECT_EQ(lists.rows[0].course, 1);
  EXPECT_TRUE(lists.rows[0].onWeb);
  EXPECT_EQ(lists.rows[0].holes, 18);
  EXPECT_EQ(lists.rows[1].course, 3);
  EXPECT_FALSE(lists.rows[1].onWeb);
  EXPECT_EQ(lists.rows[1].holes, 9);
  EXPECT_TRUE(anyCourseOnWeb(library));

  // A switch turns the flag over, whatever it was: course 1 goes off and course 3 goes on. The
  // lists are a snapshot, so they are loaded again to see it.
  switchCourseOnWeb(library, 1);
  EXPECT_FALSE(anyCourseOnWeb(library));
  switchCourseOnWeb(library, 3);
  lists = loadCourseLists(library);
  EXPECT_FALSE(lists.rows[0].onWeb);
  EXPECT_TRUE(lists.rows[1].onWeb);

  // Course 2 is found at entry 2; course 7 is not in the list and falls back to entry 0.
  EXPECT_EQ(defaultCourseEntry(lists.list18, 2), 2);
  EXPECT_EQ(defaultCourseEntry(lists.list18, 7), 0);
}

TEST_F(AVWebRulesTest, OptionsAndDefaultCoursesGoToTheDataSettings) {
  shared::CreateEmptyConfigFiles("AV", avdata());
  shared::OpenConfigFiles("AV", avdata());
  WebOptions options;
  options.calculateHandicaps = true;
  options.noIFlag = true;
  options.holeByHole = true;
  options.save();
  // Each text is 75 blanks followed by a five-digit number, and just the digits are stored.
  saveDefaultCourses(std::string(75, ' ') + "00012", std::string(75, ' ') + "00000");
  // The flags are not stored alike: holeByHole is written as Y, while viewOnly switched off is
  // written as 0.
  EXPECT_EQ(shared::storedSetting(shared::settings::enterholes), "Y");
  EXPECT_EQ(shared::storedSetting(shared::settings::viewonly), "0");
  EXPECT_EQ(shared::settingsDocument(shared::SettingsDocument::Data).data("*", "course18"), "00012");
  EXPECT_EQ(shared::settingsDocument(shared::SettingsDocument::Data).data("*", "course9"), "00000");
  const WebOptions read = WebOptions::load();
  EXPECT_TRUE(read.calculateHandicaps && read.noIFlag && read.holeByHole);
  EXPECT_FALSE(read.viewOnly || read.allow9to18);
  // A second save with the option off must overwrite the stored Y, not just skip the option.
  options.holeByHole = false;
  options.save();
  EXPECT_FALSE(WebOptions::load().holeByHole);
  shared::CloseConfigFiles();
}

TEST(WebOptionsCheck, TheFirstMissingChoiceIsNamedWithItsPlace) {
  struct Case {
    bool roster, course;
    int entry18, entry9;
    std::optional<Focus> focus;
    const char* text;
  };
  for (const Case& c : {
           // The checks run in the order roster, course, 18-hole entry, 9-hole entry. Here all
           // four fail and the roster is named. An entry of -1 means no choice, while 0 is a valid
           // one, as the last case shows.
           Case{false, false, -1, -1, Focus::RosterGrid, "You must select at least one Roster for Web Entry to work."},
           Case{true, false, 0, 0, Focus::CourseGrid, "You must select at least one course for Web Entry to work."},
           Case{true, true, -1, 0, Focus::Course18,
                "You must select a default 18 hole course\\tee for Easy Entry to work."},
           Case{true, true, 2, -1, Focus::Course9,
                "You must select a default 9 hole course\\tee for Easy Entry to work."},
           Case{true, true, 0, 0, std::nullopt, ""},
       }) {
    const auto problem = webOptionsProblem(c.roster, c.course, c.entry18, c.entry9);
    // Stops the test on a mismatch, so the focus is not read below when the case has none.
    ASSERT_EQ(problem.has_value(), c.focus.has_value()) << c.text;
    if (!problem) continue;
    EXPECT_EQ(problem->focus, *c.focus);
    EXPECT_EQ(problem->text, c.text);
  }
}

}  // namespace
}  // namespace kr::online::testing
