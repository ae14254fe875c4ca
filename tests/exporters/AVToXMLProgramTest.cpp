// avtoxml started as its own process against a test program folder: the command line, the
// status nodes and the other programs' files in "XML\"; and the heartbeat of the web export
// on a stepped clock.
#include <gtest/gtest.h>

#include <functional>

#include "exporters/HandicapTestFolder.h"
#include "exporters/RunExporterProgram.h"
#include "exporters/avtoxml/AVToXMLMod.h"

namespace kr::exporters {
namespace {

namespace fs = std::filesystem;
using services::AVGolferRecord;
using testing::guid;
using testing::HandicapTestFolder;
using testing::rootValue;

int runAvtoxml(const HandicapTestFolder& folder, std::vector<std::string> arguments) {
  return testing::runExporterProgram("avtoxml", folder, std::move(arguments));
}

// The roster has two golfers on the Internet and one, Baker, who is not. That difference tells the
// web export's count of 2 from the e-mail export's count of 3.
class AVToXMLProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.writeCourse(1, HandicapTestFolder::course("Lakeview", 7, 9));
    folder_.writeHeader("Club", HandicapTestFolder::header(1));
    folder_.writeGolfer("Club", 1, HandicapTestFolder::golfer(11, "Jo", "Smith"));
    folder_.writeGolfer("Club", 2, HandicapTestFolder::golfer(12, "Al", "Adams"));
    testing::RecordBuffer offline = HandicapTestFolder::golfer(13, "Bo", "Baker");
    offline.setInteger(AVGolferRecord::OnInternet, 0);
    folder_.writeGolfer("Club", 3, offline);
  }
  std::string status(const char* node) const { return rootValue(folder_.globalSettings(), node); }

  HandicapTestFolder folder_;
};

// The settings are compared as bytes, so not even a status node may be written when there is no
// argument.
TEST_F(AVToXMLProgramTest, AnEmptyCommandLineTouchesNothing) {
  const std::string settings = kr::testing::TempFolder::read(folder_.globalSettings());
  EXPECT_EQ(runAvtoxml(folder_, {}), 0);
  EXPECT_EQ(kr::testing::TempFolder::read(folder_.globalSettings()), settings);
  EXPECT_FALSE(fs::exists(folder_.xml()));
}

// The folder is shared with other programs, so the cleaning goes by file kind. Names are matched
// without regard to case: OLD.RST and CourseIndex.xml have to go, while working.webs and the ZIP
// file stay. The mode in lower case is accepted as well.
TEST_F(AVToXMLProgramTest, TheWebExportReplacesOnlyItsOwnFilesInTheHandOverFolder) {
  fs::create_directories(folder_.xml());
  const char* others[] = {"KRR.imp", "working.webs", "working.ssb", "1AVTransactions.ZIP"};
  for (const char* name : others) std::ofstream(folder_.xml() / name) << "kept";
  for (const char* name : {"old.ply", "OLD.RST", "old.crs", "CourseIndex.xml"})
    std::ofstream(folder_.xml() / name) << "x";

  EXPECT_EQ(runAvtoxml(folder_, {"exportweb:500"}), 0);

  for (const char* name : others) EXPECT_EQ(kr::testing::TempFolder::read(folder_.xml() / name), "kept") << name;
  for (const char* name : {"old.ply", "OLD.RST", "old.crs", "CourseIndex.xml"})
    EXPECT_FALSE(fs::exists(folder_.xml() / name)) << name;
  // One roster, its two Internet golfers, the course and the index make up the new set of files.
  for (const std::string& name :
       {guid(1) + ".rst", guid(11) + ".ply", guid(12) + ".ply", guid(7) + ".crs", std::string("courseindex.xml")})
    EXPECT_TRUE(fs::exists(folder_.xml() / name)) << name;
  EXPECT_EQ(status("avplayersconverted"), "2");
  EXPECT_EQ(status("avprocess"), "OK");
  // A node that the exporter does not own must survive the rewriting of the settings file.
  EXPECT_EQ(status("other"), "kept");
}

TEST_F(AVToXMLProgramTest, ExportAllShowsItsWindowAndExportsNothing) {
  EXPECT_EQ(runAvtoxml(folder_, {"ExportAll"}), 0);
  EXPECT_EQ(status("avplayersconverted"), "0");
  EXPECT_EQ(status("avprocess"), "OK");
  EXPECT_FALSE(fs::exists(folder_.emailFolder() / (guid(1) + ".rst")));
}

// An argument that is no GUID still ends with exit code 0 and a count of 0, so the count is what
// tells it from real work. With the right GUID golfers who are off the Internet are exported too.
TEST_F(AVToXMLProgramTest, TheEmailExportNeedsARosterGuid) {
  EXPECT_EQ(runAvtoxml(folder_, {"ExportEmail:../../x"}), 0);
  EXPECT_EQ(status("avplayersconverted"), "0");
  EXPECT_EQ(runAvtoxml(folder_, {"ExportEmail:" + guid(1)}), 0);
  EXPECT_EQ(status("avplayersconverted"), "3");
  EXPECT_TRUE(fs::exists(folder_.emailFolder() / (guid(1) + ".rst")));
}

// Enough courses and golfers are written to keep the export busy over many steps of the clock, so
// the watch can see whether the alive value stands still.
TEST(AVToXMLHeartbeat, AliveChangesInEveryFiveSecondsOfTheWebExport) {
  HandicapTestFolder folder;
  for (long n = 1; n <= 20; ++n) folder.writeCourse(n, HandicapTestFolder::course("Course", static_cast<int>(n), 9));
  for (const char* roster : {"North", "South"}) {
    // The first letters N and S have different codes and so give the two rosters different
    // identifiers.
    folder.writeHeader(roster, HandicapTestFolder::header(roster[0]));
    for (long n = 1; n <= 30; ++n)
      folder.writeGolfer(roster, n, HandicapTestFolder::golfer(static_cast<int>(1000 + n), "First", "Last"));
  }
  testing::AliveWatch watch(folder.globalSettings());
  // The watch is passed by reference; a copy would collect the readings and leave this object's
  // count at zero.
  EXPECT_EQ(runExporter(kAVToXML, "ExportWeb:1", runAVToXML, std::ref(watch)), 0);
  EXPECT_GT(watch.readings(), 80);
  // Both rosters use the golfer numbers 1001 to 1030, yet each roster's golfers are counted: 2
  // times 30 is 60.
  EXPECT_EQ(rootValue(folder.globalSettings(), "avplayersconverted"), "60");
  EXPECT_EQ(rootValue(folder.globalSettings(), "avprocess"), "OK");
}

}  // namespace
}  // namespace kr::exporters
