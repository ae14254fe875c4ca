// The handicap exporter's work on roster files and a course library written from the layout
// tables: the roster, player and course files it writes (compared as element outlines), the
// data files it changes (and only those), and the e-mail import.
#include <gtest/gtest.h>

#include <set>

#include "exporters/HandicapTestFolder.h"
#include "exporters/avtoxml/AVToXMLMod.h"
#include "exporters/avtoxml/HandicapPlayerFile.h"
#include "services/handicap/AV5DataFileFormat.h"
#include "platform/runtime/BasicText.h"
#include "shared/DateStamps.h"

namespace kr::exporters {
namespace {

namespace fs = std::filesystem;
using platform::RecordBuffer;
using services::AVGolferRecord;
using services::AVRosterHeaderRecord;
using testing::childNames;
using testing::guid;
using testing::HandicapTestFolder;
using testing::outline;
using testing::rootValue;

// Gives the text of the first match. A missing file, a missing node and an empty node all give an
// empty string, so tests that must tell them apart use xmlCount.
std::string xmlValue(const fs::path& file, const char* xpath) {
  pugi::xml_document document;
  document.load_file(file.c_str());
  return document.select_node(xpath).node().child_value();
}

// The path has to select an attribute, such as "/roster/player/@lfname"; no match gives an empty
// string.
std::string xmlAttribute(const fs::path& file, const char* xpath) {
  pugi::xml_document document;
  document.load_file(file.c_str());
  return document.select_node(xpath).attribute().value();
}

// Counts the matches of a path; a file that cannot be loaded counts as 0.
long xmlCount(const fs::path& file, const char* xpath) {
  pugi::xml_document document;
  document.load_file(file.c_str());
  return static_cast<long>(document.select_nodes(xpath).size());
}

// Runs the exporter in this process against a fresh folder. The path helpers separate the two
// destinations, the web folder and the e-mail folder, since a test often has to show that a file
// is in one and not in the other.
class AVToXMLTest : public ::testing::Test {
 protected:
  int run(const std::string& commandLine) { return runExporter(kAVToXML, commandLine, runAVToXML); }
  std::string status(const char* node) const { return rootValue(folder_.globalSettings(), node); }
  fs::path webRoster(int n) const { return folder_.xml() / (guid(n) + ".rst"); }
  fs::path webPlayer(int n) const { return folder_.xml() / (guid(n) + ".ply"); }
  fs::path webCourse(int n) const { return folder_.xml() / (guid(n) + ".crs"); }
  fs::path emailRoster(int n) const { return folder_.emailFolder() / (guid(n) + ".rst"); }
  fs::path emailPlayer(int n) const { return folder_.emailFolder() / (guid(n) + ".ply"); }

  // Each file of the fixture, compared with what it holds now.
  void expectDataFilesUnchanged(const std::map<std::string, std::string>& before,
                                const std::set<std::string>& except = {}) {
    // Goes by the earlier snapshot, so a file that appeared later is not noticed. Files named in
    // except are expected to change and are checked by the tests themselves.
    for (const auto& [name, bytes] : before) {
      if (except.contains(name)) continue;
      EXPECT_EQ(folder_.readData(name.c_str()), bytes) << name;
    }
  }

  HandicapTestFolder folder_;
};

// One export covers four rosters that differ in their changed byte, options and calculation mode,
// while their ratings and slopes are equal.
TEST_F(AVToXMLTest, RosterSettingsFollowTheHeader) {
  struct Case {
    const char* roster;
    int changed;
    int options;
    int mode;
    const char* flags;
    const char* calcmode;
  };
  // The first flag letter follows the changed byte, the others follow option bits. Options 5 is 1
  // + 4, which sets the second and fourth letters: "YYNYNNNN". 639 sets all seven of them while
  // the unchanged header keeps N in front. Mode 100 gives C, 2 gives R, and both 1 and 0 give U.
  const Case cases[] = {{"R1", 1, 5, 100, "YYNYNNNN", "C"},
                        {"R2", 0, 639, 2, "NYYYYYYY", "R"},
                        {"R3", 0, 0, 1, "NNNNNNNN", "U"},
                        {"R4", 0, 0, 0, "NNNNNNNN", "U"}};
  int n = 0;
  for (const Case& c : cases) {
    // Counting n up gives the rosters the identifiers 1 to 4. The checking loop starts again from
    // 0 and must go through the cases in the same order to open the matching files.
    RecordBuffer header = HandicapTestFolder::header(++n);
    header.setByte(AVRosterHeaderRecord::Changed, static_cast<std::uint8_t>(c.changed));
    header.setLong(AVRosterHeaderRecord::Options, c.options);
    header.setByte(AVRosterHeaderRecord::CalculationMode, static_cast<std::uint8_t>(c.mode));
    header.setSingle(AVRosterHeaderRecord::DefaultRating, 71.3f);
    header.setByte(AVRosterHeaderRecord::DefaultSlope, 130);
    header.setSingle(AVRosterHeaderRecord::Default9Rating, 35.5f);
    header.setByte(AVRosterHeaderRecord::Default9Slope, 118);
    folder_.writeHeader(c.roster, header);
    folder_.writeGolfer(c.roster, 1, HandicapTestFolder::golfer(100 + n, "Jo", "Smith"));
  }
  EXPECT_EQ(run("ExportWeb:0"), 0);
  n = 0;
  for (const Case& c : cases) {
    const fs::path file = webRoster(++n);
    EXPECT_EQ(xmlValue(file, "/roster/flags"), c.flags) << c.roster;
    EXPECT_EQ(xmlValue(file, "/roster/calcmode"), c.calcmode) << c.roster;
    // The header has one rating and one slope for both sexes, and the export writes each of them
    // twice, once with m and once with f.
    for (const char* sex : {"m", "f"}) {
      EXPECT_EQ(xmlValue(file, (std::string("/roster/defaultrating") + sex).c_str()), "71.3") << c.roster;
      EXPECT_EQ(xmlValue(file, (std::string("/roster/defaultslope") + sex).c_str()), "130") << c.roster;
      EXPECT_EQ(xmlValue(file, (std::string("/roster/default9rating") + sex).c_str()), "35.5") << c.roster;
      EXPECT_EQ(xmlValue(file, (std::string("/roster/default9slope") + sex).c_str()), "118") << c.roster;
    }
    EXPECT_EQ(xmlAttribute(file, "/roster/player/@lfname"), "Smith, Jo") << c.roster;
  }
}

// Compares the order of the nodes as well as their values, so a node that is added, lost or moved
// in the roster file shows up here.
TEST_F(AVToXMLTest, RosterFileNodesComeInTheirOrderAndCourseSlotsNameExportedCourses) {
  folder_.writeCourse(1, HandicapTestFolder::course("Home", 7, 9));
  folder_.setDataSettings(
      "<allow9to18>Y</allow9to18><viewonly>N</viewonly><enterholes>Y</enterholes><noiflag>N</noiflag>");
  RecordBuffer header = HandicapTestFolder::header(1);
  header.setText(AVRosterHeaderRecord::WebOrgName, "Lakeside Club");
  // The address lines are indexed from 0 in the record and numbered from 1 in the file.
  for (int i = 0; i < 3; ++i) header.setText(AVRosterHeaderRecord::OrgAddress, "Line " + std::to_string(i + 1), i);
  header.setText(AVRosterHeaderRecord::WebOrgPhone, "555-0100");
  header.setText(AVRosterHeaderRecord::WebOrgEmail, "club@example.org");
  header.setText(AVRosterHeaderRecord::MasterPassword, "master");
  // Courses are referred to by their record number in the library. Record 1 has the identifier 7,
  // so the file must show guid(7) and not the number 1.
  header.setInteger(AVRosterHeaderRecord::HomeCourse, 1);
  header.setInteger(AVRosterHeaderRecord::HomeTees, 2, 0);
  header.setInteger(AVRosterHeaderRecord::HomeTees, 3, 1);
  header.setInteger(AVRosterHeaderRecord::Courses, 4, 0);  // beyond the library: no identifier
  header.setText(AVRosterHeaderRecord::MiscTextCaptions, "Locker", 0);
  header.setDate(AVRosterHeaderRecord::SeasonDate, 46000);
  folder_.writeHeader("Club", header);
  folder_.writeGolfer("Club", 1, HandicapTestFolder::golfer(11, "Jo", "Smith"));
  folder_.writeGolfer("Club", 2, HandicapTestFolder::golfer(12, "Al", "Adams"));

  EXPECT_EQ(run("ExportWeb:1"), 0);

  const fs::path file = webRoster(1);
  // Builds the expected names of the calculate node: 30 pairs of drophigh and droplow, numbered
  // from 1, stand between the fixed names.
  std::string calculate = "percent considerscores scoresneeded";
  for (int i = 1; i <= 30; ++i) calculate += " drophigh" + std::to_string(i) + " droplow" + std::to_string(i);
  calculate += " maxhcpm maxhcpf decimals truncate onlytscores noslope stroke holestroke1 holestroke2 holestroke3";
  // Six course nodes are written whatever the number of courses in use, and the players close the
  // file, one node for each golfer.
  EXPECT_EQ(childNames(file),
            "version orgname orgaddress1 orgaddress2 orgaddress3 orgphone orgemail password oninternet holes flags "
            "course course course course course course defaultcourse defaultteem defaultteef defaultratingm "
            "defaultslopem defaultratingf defaultslopef default9course default9teem default9teef default9ratingm "
            "default9slopem default9ratingf default9slopef adjustmentdate previousadjdate seasondate historydate "
            "calcmode calculate indexmaxm indexmaxf misctext1 columnsorted1 columnsortednow1 columnsorted2 "
            "columnsortednow2 columnsorted3 columnsortednow3 allow9to18 viewonly enterholes noiflag player player");
  pugi::xml_document document;
  document.load_file(file.c_str());
  std::string calculateNames;
  for (pugi::xml_node child : document.select_node("/roster/calculate").node().children())
    calculateNames += (calculateNames.empty() ? "" : " ") + std::string(child.name());
  EXPECT_EQ(calculateNames, calculate);
  EXPECT_EQ(xmlValue(file, "/roster/version"), "20070");
  // The password was stored in small letters and is exported in capitals.
  EXPECT_EQ(xmlValue(file, "/roster/password"), "MASTER");
  EXPECT_EQ(xmlValue(file, "/roster/oninternet"), "Y");
  EXPECT_EQ(xmlValue(file, "/roster/seasondate"), shared::DateToStamp(46000.0));
  // A date that was not set in the header is written as the stamp for never, not as an empty text.
  EXPECT_EQ(xmlValue(file, "/roster/adjustmentdate"), std::string(shared::kNeverStamp));
  // Joining the two values shows where truncate stands: it is a child of calculate, and a second
  // one directly under roster would add its text.
  EXPECT_EQ(xmlValue(file, "/roster/truncate") + xmlValue(file, "/roster/calculate/truncate"), "False");
  EXPECT_EQ(xmlValue(file, "/roster/allow9to18") + xmlValue(file, "/roster/noiflag"), "YN");
  std::string courses;
  for (pugi::xpath_node course : document.select_nodes("/roster/course")) {
    std::string text;
    testing::outlineOf(course.node(), text);
    courses += text + " ";
  }
  // The first slot is the home course with its tees 2 and 3. The second holds course number 4,
  // which the library lacks, so it looks like the empty slots: no crs node and both tees 0.
  EXPECT_EQ(courses, "course{crs\"" + guid(7) + "\" teem\"2\" teef\"3\"} course{teem\"0\" teef\"0\"} " +
                         "course{teem\"0\" teef\"0\"} course{teem\"0\" teef\"0\"} course{teem\"0\" teef\"0\"} "
                         "course{teem\"0\" teef\"0\"} ");
  // Sorted by name.
  EXPECT_EQ(xmlAttribute(file, "/roster/player[1]/@lfname"), "Adams, Al");
  // Adams was written as the second golfer but comes first by name, which puts Smith, guid(11), in
  // second place.
  EXPECT_EQ(xmlAttribute(file, "/roster/player[2]/@id"), guid(11));
  EXPECT_EQ(status("avplayersconverted"), "2");
  EXPECT_EQ(status("avprocess"), "OK");
}

// The highest of the kind bits decides the letter: 2 is T, 2 + 4 is C, 2 + 4 + 8 is A, and 46,
// which adds 32, is P. Adding 1 and 16 to 2 gives 19 and "TI*"; without a kind bit 17 gives "I*".
// The value 128 has no letter.
TEST(ScoreFlagLetters, OneKindLetterThenInternetThenUsed) {
  const std::pair<int, const char*> cases[] = {{2, "T"},    {6, "C"},   {14, "A"}, {46, "P"},
                                               {19, "TI*"}, {17, "I*"}, {128, ""}, {0, ""}};
  for (const auto& [flags, letters] : cases) EXPECT_EQ(scoreFlagLetters(flags), letters) << flags;
}

// Checks the limit on scores and their fields, and which golfers are left out. Two golfers stay
// out for different reasons: one is off the Internet in an exported roster, the other is on it in
// a roster that is not on the web.
TEST_F(AVToXMLTest, TheWebGetsTheNewestThirtyScoresOfGolfersOnTheInternet) {
  folder_.writeCourse(1, HandicapTestFolder::course("Known", 7, 9));
  folder_.writeHeader("Club", HandicapTestFolder::header(1));
  RecordBuffer golfer = HandicapTestFolder::golfer(11, "Jo", "Smith");
  golfer.setInteger(AVGolferRecord::ScoreCount, 45);
  folder_.writeGolfer("Club", 1, golfer);
  const int flags[] = {2, 6, 14, 46, 19, 17, 128, 0};
  std::vector<RecordBuffer> scores;
  // Dates fall as k rises, so k = 1, dated 46099, is the newest score. The first eight scores take
  // the flags from the list, and the ninth alone was played on library course 1; the others have
  // course 0.
  for (int k = 1; k <= 45; ++k) {
    RecordBuffer score = HandicapTestFolder::score(46100 - k, 70 + k % 20, k <= 8 ? flags[k - 1] : 0, k == 9 ? 1 : 0);
    score.setSingle(services::AVScoreEntry::Rating, 70.5f);
    score.setByte(services::AVScoreEntry::Slope, 125);
    // Holes are indexed from 0, so these are holes 1 and 18. The holes in between stay at 0 and
    // must not appear in the file.
    score.setByte(services::AVScoreEntry::HoleScores, 4, 0);
    score.setByte(services::AVScoreEntry::HoleScores, 5, 17);
    score.setInteger(services::AVScoreEntry::Handicap, -2);
    scores.push_back(score);
  }
  folder_.writeScores("Club", 1, scores);
  RecordBuffer offline = HandicapTestFolder::golfer(12, "Al", "Adams");
  offline.setInteger(AVGolferRecord::OnInternet, 0);
  folder_.writeGolfer("Club", 2, offline);
  RecordBuffer away = HandicapTestFolder::header(2);
  away.setInteger(AVRosterHeaderRecord::OnWeb, 0);
  folder_.writeHeader("Away", away);
  folder_.writeGolfer("Away", 1, HandicapTestFolder::golfer(13, "Bo", "Baker"));
  const auto before = folder_.dataFiles();

  // The number after the colon does not choose what is exported; other tests here use 0, 1 or
  // nothing at all.
  EXPECT_EQ(run("ExportWeb:9"), 0);

  const fs::path file = webPlayer(11);
  // Of the 45 scores 30 are written, all as 18-hole rounds.
  EXPECT_EQ(xmlCount(file, "/player/r18/rnd"), 30);
  EXPECT_EQ(xmlCount(file, "/player/r9/rnd"), 0);
  // Position, id and k agree when the newest round comes first: round 30 has the date 46070, and
  // the 15 older ones are missing.
  for (int k = 1; k <= 30; ++k) {
    const std::string rnd = "/player/r18/rnd[" + std::to_string(k) + "]";
    EXPECT_EQ(xmlAttribute(file, (rnd + "/@id").c_str()), std::to_string(k));
    EXPECT_EQ(xmlValue(file, (rnd + "/date").c_str()), shared::DateToStamp(46100.0 - k)) << k;
  }
  const std::string letters[] = {"T", "C", "A", "P", "TI*", "I*", "", ""};
  for (int k = 1; k <= 8; ++k) {
    const std::string rnd = "/player/r18/rnd[" + std::to_string(k) + "]";
    EXPECT_EQ(xmlValue(file, (rnd + "/flg").c_str()), letters[k - 1]) << k;
    // The flag 128 of the seventh score has no letter and appears as a node named x instead.
    EXPECT_EQ(xmlCount(file, (rnd + "/x").c_str()), k == 7 ? 1 : 0) << k;
  }
  std::string first;
  pugi::xml_document document;
  document.load_file(file.c_str());
  testing::outlineOf(document.select_node("/player/r18/rnd[1]").node(), first);
  // Without a library course the round needs its own rating and slope, so it carries rtg and slp,
  // a course name for display, and "R\S" in place of a tee.
  EXPECT_EQ(first,
            "rnd[id=1]{date\"" + shared::DateToStamp(46099.0) +
                "\" crs\"0\" cname\"(Away course)\" tee\"R\\S\" rtg\"70.5\" slp\"125\" as\"71\" flg\"T\" h1\"4\" "
                "h18\"5\" gs\"73\" hcp\"-2\"}");
  std::string known;
  testing::outlineOf(document.select_node("/player/r18/rnd[9]").node(), known);
  // With a known course the identifier and the tee number are enough, and the rating, slope and
  // course name are left out. The score has no flags, so there is no flg node either.
  EXPECT_EQ(known, "rnd[id=9]{date\"" + shared::DateToStamp(46091.0) + "\" crs\"" + guid(7) +
                       "\" tee\"1\" as\"79\" h1\"4\" h18\"5\" gs\"81\" hcp\"-2\"}");

  EXPECT_FALSE(fs::exists(webPlayer(12)));
  EXPECT_FALSE(fs::exists(webRoster(2)));
  EXPECT_FALSE(fs::exists(webPlayer(13)));
  EXPECT_EQ(status("avplayersconverted"), "1");
  // A web export may mark a held nine in the golfer file; nobody holds one here, so no data file
  // may change.
  expectDataFilesUnchanged(before);
}

// Sets up a golfer who holds a nine-hole score that is still waiting for its second half, beside
// one full 18-hole score.
class HeldNineTest : public AVToXMLTest {
 protected:
  void SetUp() override {
    folder_.writeCourse(1, HandicapTestFolder::course("Other", 6, 9));
    folder_.writeCourse(2, HandicapTestFolder::course("Nine", 7, 9));
    folder_.writeHeader("Club", HandicapTestFolder::header(1));
    RecordBuffer golfer = HandicapTestFolder::golfer(11, "Jo", "Smith");
    // The nine was played on library record 2, whose identifier is 7. The different numbers make a
    // mix-up of record number and identifier visible.
    golfer.setInteger(AVGolferRecord::NineCourse, 2);
    golfer.setByte(AVGolferRecord::NineTee, 1);
    golfer.setSingle(AVGolferRecord::NineRating, 35.1f);
    golfer.setByte(AVGolferRecord::NineSlope, 120);
    golfer.setByte(AVGolferRecord::NineAdjusted, 40);
    golfer.setInteger(AVGolferRecord::ScoreCount, 1);
    folder_.writeGolfer("Club", 1, golfer);
    folder_.writeScores("Club", 1, {HandicapTestFolder::score(46000, 80)});
    // Taken last, after each file of the fixture is written, so that later differences come from
    // the exporter alone.
    before_ = folder_.dataFiles();
  }
  std::string heldNine(const fs::path& file) {
    pugi::xml_document document;
    document.load_file(file.c_str());
    std::string text;
    testing::outlineOf(document.select_node("/player/rc9").node(), text);
    return text;
  }
  std::map<std::string, std::string> before_;
};

// For e-mail the course is not named by its identifier but described as an away course with its
// rating and slope, even though the library knows it.
TEST_F(HeldNineTest, TheEmailExportWritesItAsAnAwayNineAndLeavesTheGolferAlone) {
  EXPECT_EQ(run("ExportEmail:" + guid(1)), 0);
  EXPECT_EQ(heldNine(emailPlayer(11)),
            "rc9{crs\"0\" tee\"R/S\" cname\"(Rating/Slope) Away course\" rtg\"35.10\" "
            "slp\"120\" date\"none\" as\"40\" webscore\"n\"}");
  // The golfer's full score is in the data files but must not go out by e-mail.
  EXPECT_EQ(outline(emailPlayer(11)).find("rnd"), std::string::npos);
  EXPECT_EQ(xmlValue(emailPlayer(11), "/player/password"), "");
  EXPECT_TRUE(fs::exists(emailRoster(1)));
  EXPECT_FALSE(fs::exists(webRoster(1)));
  // The golfer's on-web mark for the nine has to stay unset, since nothing was sent to the web.
  expectDataFilesUnchanged(before_);
}

// The same nine now carries the identifier of its course and no away name. The export also records
// in the golfer file that it was sent.
TEST_F(HeldNineTest, TheWebExportNamesItsCourseAndMarksItOnTheWeb) {
  EXPECT_EQ(run("ExportWeb:"), 0);
  EXPECT_EQ(heldNine(webPlayer(11)), "rc9{crs\"" + guid(7) +
                                         "\" tee\"1\" rtg\"35.10\" slp\"120\" date\"none\" as\"40\" "
                                         "webscore\"n\"}");
  expectDataFilesUnchanged(before_, {"Club.avg"});
  std::string expected = before_.at("Club.avg");
  // The golfer is the first record of the file, so the field's offset is also its position in the
  // file. That one byte is the whole expected difference.
  expected[AVGolferRecord::NineOnWeb.offset] = 1;
  EXPECT_EQ(folder_.readData("Club.avg"), expected);
}

// Two things have different reach here: the export is limited to the roster asked for, while the
// upgrade of old data files covers the whole data folder.
TEST_F(AVToXMLTest, TheEmailExportTakesOnlyTheNamedRosterButUpgradesEveryOldOne) {
  folder_.writeHeader("Club", HandicapTestFolder::header(1));
  RecordBuffer golfer = HandicapTestFolder::golfer(11, "Jo", "Smith");
  golfer.setText(AVGolferRecord::WebPassword, "pw");
  golfer.setText(AVGolferRecord::Email, "jo@example.org");
  folder_.writeGolfer("Club", 1, golfer);
  RecordBuffer old = HandicapTestFolder::header(2);
  // 20050 is below the current version 20070, which makes this roster one that has to be upgraded.
  old.setInteger(AVRosterHeaderRecord::Version, 20050);
  folder_.writeHeader("Old", old);
  // The last name has 16 characters, more than the 12 that the upgrade takes over as a password.
  RecordBuffer oldGolfer = HandicapTestFolder::golfer(12, "Al", "Longlastnamehere");
  oldGolfer.setInteger(AVGolferRecord::OnInternet, 0);
  folder_.writeGolfer("Old", 1, oldGolfer);
  const auto before = folder_.dataFiles();

  EXPECT_EQ(run("ExportEmail:" + guid(1)), 0);

  EXPECT_EQ(status("avplayersconverted"), "1");
  // Like the roster's password, the golfer's is exported in capitals.
  EXPECT_EQ(xmlValue(emailPlayer(11), "/player/password"), "PW");
  EXPECT_EQ(xmlValue(emailPlayer(11), "/player/email"), "jo@example.org");
  // The files contain passwords and addresses, so both must be readable and writable by their
  // owner and closed to everyone else.
  EXPECT_EQ(fs::status(emailPlayer(11)).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(emailRoster(1)).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(emailPlayer(12)));
  // Both files of the old roster change, the header for its version and the golfer file for the
  // new values; those of Club may not.
  expectDataFilesUnchanged(before, {"Old.av5", "Old.avg"});
  services::AV5DataFileFormat rosters(folder_.avdata());
  ASSERT_TRUE(rosters.OpenRosterFiles("Old"));
  rosters.GetHeader();
  EXPECT_EQ(rosters.header().integer(AVRosterHeaderRecord::Version), 20070);
  rosters.GetGolfer(1);
  // "Longlastnamehere" is cut to its first 12 characters, and the Internet mark goes from 0 to 1.
  EXPECT_EQ(rosters.golfer().text(AVGolferRecord::WebPassword), "Longlastname");
  EXPECT_EQ(rosters.golfer().integer(AVGolferRecord::OnInternet), 1);
}

// Marks a child of the root of a player file as edited, with a new text.
void markEdited(const fs::path& file, const char* node, const std::string& text) {
  // The file has to exist already, so an export must come first. A failed ASSERT leaves this
  // helper but does not stop the calling test.
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(file.c_str()));
  pugi::xml_node root = document.document_element();
  // A node that the export did not write, as may happen with an empty value, is added first.
  pugi::xml_node element = root.child(node) ? root.child(node) : root.append_child(node);
  element.text().set(text.c_str());
  element.append_attribute("x").set_value("Y");
  ASSERT_TRUE(document.save_file(file.c_str()));
}

// Plays the whole round trip: export, edits in the player files, import. Of the marked values only
// the e-mail address reaches the golfer record, yet the marks are removed from both players'
// files.
TEST_F(AVToXMLTest, TheImportTakesMarkedEmailAddressesAndDropsTheOtherMarks) {
  folder_.writeHeader("Club", HandicapTestFolder::header(1));
  RecordBuffer ann = HandicapTestFolder::golfer(11, "Ann", "Ames");
  ann.setText(AVGolferRecord::Email, "old@example.org");
  folder_.writeGolfer("Club", 1, ann);
  RecordBuffer bob = HandicapTestFolder::golfer(12, "Bob", "Burns");
  bob.setText(AVGolferRecord::Email, "bob@example.org");
  folder_.writeGolfer("Club", 2, bob);
  ASSERT_EQ(run("ExportEmail:" + guid(1)), 0);

  // The address has 58 + 12 = 70 characters, longer than the 60 that the record can hold.
  const std::string address = std::string(58, 'a') + "@example.org";
  markEdited(emailPlayer(11), "email", address);
  markEdited(emailPlayer(11), "homephone", "555-0101");
  markEdited(emailPlayer(12), "homephone", "555-0102");
  // Players the roster file names that are no golfers of the roster, or no GUIDs at all.
  pugi::xml_document roster;
  ASSERT_TRUE(roster.load_file(emailRoster(1).c_str()));
  roster.child("roster").append_child("player").append_attribute("id").set_value("../x");
  roster.child("roster").append_child("player").append_attribute("id").set_value(guid(99).c_str());
  ASSERT_TRUE(roster.save_file(emailRoster(1).c_str()));
  const std::string marked =
      "<?xml version=\"1.0\"?><player id=\"" + guid(99) + "\"><email x=\"Y\">new@x.org</email></player>";
  const fs::path unknown = emailPlayer(99);
  // Both stray files hold a marked address, so following guid(99) or "../x" to them and clearing
  // the mark would show as a changed file.
  std::ofstream(unknown) << marked;
  std::ofstream(folder_.home() / "x.ply") << marked;
  // Taken after the export and just before the import, so the differences found below belong to
  // the import.
  const auto before = folder_.dataFiles();

  EXPECT_EQ(run("ImportEmail:" + guid(1)), 0);

  std::string expected = before.at("Club.avg");
  // Ann is the first record, so the field's offset is its place in the file. Of the 70 characters
  // the first 60 are stored, ending in "@e"; Bob's record and Ann's other fields stay as they
  // were.
  expected.replace(AVGolferRecord::Email.offset, 60, address.substr(0, 60));
  EXPECT_EQ(folder_.readData("Club.avg"), expected);
  expectDataFilesUnchanged(before, {"Club.avg"});
  EXPECT_EQ(xmlCount(emailPlayer(11), "//@x"), 0);
  EXPECT_EQ(xmlCount(emailPlayer(12), "//@x"), 0);
  // Shortening applies to the record alone; the player file keeps the full address.
  EXPECT_EQ(xmlValue(emailPlayer(11), "/player/email"), address);
  EXPECT_EQ(kr::testing::TempFolder::read(unknown), marked);
  EXPECT_EQ(kr::testing::TempFolder::read(folder_.home() / "x.ply"), marked);
  // The count is about exported players, so it stays 0 although an address was taken over.
  EXPECT_EQ(status("avplayersconverted"), "0");
}

// The header and the argument may differ in case in either direction, and both the export and the
// import have to find the roster.
TEST_F(AVToXMLTest, TheImportFindsTheRosterWhateverCaseItsIdentifierIsWrittenIn) {
  const std::string upper = "A0B1C2D3E4F5A6B7C8D9EAFBACBDCECF";
  const std::string lower = platform::LCase(upper);
  const std::string mixed = "a0B1c2D3e4F5a6B7c8D9eAfBaCbDcEcF";
  struct Case {
    std::string header, argument;
  };
  const Case cases[] = {{upper, upper}, {upper, lower}, {upper, mixed}, {lower, upper}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header + " / " + c.argument);
    RecordBuffer header = HandicapTestFolder::header(1);
    header.setText(AVRosterHeaderRecord::RosterGUID, c.header);
    folder_.writeHeader("Club", header);
    RecordBuffer golfer = HandicapTestFolder::golfer(11, "Ann", "Ames");
    golfer.setText(AVGolferRecord::Email, "old@example.org");
    folder_.writeGolfer("Club", 1, golfer);
    // Each case rewrites the same roster, so files from the case before are removed; otherwise an
    // export that found nothing could go unnoticed.
    fs::remove_all(folder_.emailFolder());
    ASSERT_EQ(run("ExportEmail:" + c.argument), 0);
    // The address differs in each round, new1 to new4, so a value left from an earlier round
    // cannot pass.
    const std::string address = "new" + std::to_string(++n) + "@example.org";
    markEdited(emailPlayer(11), "email", address);

    EXPECT_EQ(run("ImportEmail:" + c.argument), 0);

    // A new reader is opened after the import so that the values come from the disk. The stored
    // text is padded to the field's width and is trimmed before comparing.
    services::AV5DataFileFormat rosters(folder_.avdata());
    ASSERT_TRUE(rosters.OpenRosterFiles("Club"));
    rosters.GetGolfer(1);
    EXPECT_EQ(platform::Trim(rosters.golfer().text(AVGolferRecord::Email)), address);
    EXPECT_EQ(xmlCount(emailPlayer(11), "//@x"), 0);
  }
}

// Covers a path in place of a GUID, an empty or absent argument, a GUID with text behind it, a
// GUID that no roster has, and two modes that export no roster. Each ends like a normal run, with
// exit code 0 and status OK, and differs only in having done nothing.
TEST_F(AVToXMLTest, ABadRosterArgumentDoesNoWork) {
  folder_.writeHeader("Club", HandicapTestFolder::header(1));
  folder_.writeGolfer("Club", 1, HandicapTestFolder::golfer(11, "Jo", "Smith"));
  for (const std::string& mode :
       std::vector<std::string>{"ExportEmail:../x", "ExportEmail:", "ExportEmail", "ImportEmail:" + guid(1) + "/..",
                                "ExportEmail:" + guid(2), "ExportAll", "Foo:" + guid(1)}) {
    EXPECT_EQ(run(mode), 0) << mode;
    EXPECT_EQ(status("avprocess"), "OK") << mode;
    EXPECT_EQ(status("avplayersconverted"), "0") << mode;
    EXPECT_FALSE(fs::exists(emailPlayer(11))) << mode;
  }
}

}  // namespace
}  // namespace kr::exporters
