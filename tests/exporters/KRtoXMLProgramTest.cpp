// krtoxml started as its own process against a test program folder: the command line, the
// status nodes and the files of "XML\"; and the heartbeat of each mode on a stepped clock.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "exporters/ExporterTestFolder.h"
#include "exporters/RunExporterProgram.h"
#include "exporters/krtoxml/ExporterIdentifiers.h"
#include "exporters/krtoxml/KRtoXMLMod.h"

namespace kr::exporters {
namespace {

namespace fs = std::filesystem;
using testing::ExporterTestFolder;
using testing::rootValue;

int runKrtoxml(const ExporterTestFolder& folder, std::vector<std::string> arguments) {
  return testing::runExporterProgram("krtoxml", folder, std::move(arguments));
}

class KRtoXMLProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.addRosters({{"North"}, {"South"}});
    folder_.addGolfers({{1, 11, "Al", "Adams", {1, 0, 0}}, {2, 12, "Bo", "Baker", {2, 1, 0}}});
    folder_.setActiveRoster(1);
  }
  // Loads the file on each call, so it sees what the separate process saved.
  std::string status(const char* node) const { return rootValue(folder_.globalSettings(), node); }

  ExporterTestFolder folder_;
};

// Compares the raw text of the file, so even a save that changed only the formatting would fail.
TEST_F(KRtoXMLProgramTest, AnEmptyCommandLineTouchesNothing) {
  const std::string settings = kr::testing::TempFolder::read(folder_.globalSettings());
  EXPECT_EQ(runKrtoxml(folder_, {}), 0);
  EXPECT_EQ(kr::testing::TempFolder::read(folder_.globalSettings()), settings);
  EXPECT_FALSE(fs::exists(folder_.emailFolder()));
}

TEST_F(KRtoXMLProgramTest, ModeWordsAndFolderNamesAreReadWithoutRegardToCase) {
  // Differs from emailFolder() only in case. Where file names are case-sensitive these are two
  // folders, and the last check proves that the existing one was used and no second one created.
  const fs::path emailFolder = folder_.home() / "KRDataXML";
  fs::create_directories(emailFolder);
  EXPECT_EQ(runKrtoxml(folder_, {"exportemail:1"}), 0);
  EXPECT_EQ(status("krprocess"), "OK");
  // Both golfers count for roster 1: Adams through his first slot, Baker through his second.
  EXPECT_EQ(status("krplayersconverted"), "2");
  EXPECT_EQ(status("other"), "kept");
  EXPECT_TRUE(fs::exists(emailFolder / (rosterIdentifier(1) + ".rst")));
  EXPECT_FALSE(fs::exists(folder_.emailFolder()));
}

TEST_F(KRtoXMLProgramTest, UnknownModesAndExportWebEndWithNothingConverted) {
  for (const char* mode : {"Foo", "ExportWeb", "ExportWeb:7"}) {
    // Written anew for each mode, so the "OK" left by the previous pass cannot satisfy the checks
    // of this one.
    std::ofstream(folder_.globalSettings())
        << "<globalmachineconfig><krprocess>stale</krprocess></globalmachineconfig>";
    EXPECT_EQ(runKrtoxml(folder_, {mode}), 0) << mode;
    EXPECT_EQ(status("krplayersconverted"), "0") << mode;
    EXPECT_EQ(status("krprocess"), "OK") << mode;
  }
}

TEST_F(KRtoXMLProgramTest, ExportAllShowsItsWindowAndExportsEveryRoster) {
  EXPECT_EQ(runKrtoxml(folder_, {"ExportAll"}), 0);
  // Counts memberships and not people: Adams once for roster 1, Baker once each for rosters 1 and
  // 2, so two golfers give 3.
  EXPECT_EQ(status("krplayersconverted"), "3");
  EXPECT_TRUE(fs::exists(folder_.emailFolder() / (rosterIdentifier(2) + ".rst")));
}

TEST_F(KRtoXMLProgramTest, OnlyRosterFilesAreRemovedFromTheHandOverFolder) {
  // The folder exists in another case, as data copied from Windows may have it.
  const fs::path xml = folder_.home() / "xml";
  fs::create_directories(xml);
  // "B.RST" checks that the extension is matched without regard to case; the last three names must
  // survive.
  for (const char* name : {"a.rst", "B.RST", "b.txt", "KRR.imp", "working.webs"}) std::ofstream(xml / name) << "x";
  EXPECT_EQ(runKrtoxml(folder_, {"I:1"}), 0);
  EXPECT_FALSE(fs::exists(xml / "a.rst"));
  EXPECT_FALSE(fs::exists(xml / "B.RST"));
  for (const char* name : {"b.txt", "KRR.imp", "working.webs"}) EXPECT_TRUE(fs::exists(xml / name)) << name;
  EXPECT_FALSE(fs::exists(folder_.home() / "XML"));
  EXPECT_EQ(status("krprocess"), "OK");
}

// Calls runExporter() in the test's own process, so that the work can be replaced by a function
// that throws.
TEST(ExporterRun, WorkThatBreaksOffEndsWithCodeOneAndNoStatus) {
  ExporterTestFolder folder;
  // Starts with "OK" so that the empty status afterwards proves the old result was removed and not
  // just never written.
  std::ofstream(folder.globalSettings()) << "<globalmachineconfig><krprocess>OK</krprocess></globalmachineconfig>";
  const int code =
      runExporter(kKRtoXML, "ExportAll", [](ExporterRun&) -> long { throw std::runtime_error("disk gone"); });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(rootValue(folder.globalSettings(), "krprocess"), "");
  // A second run in the same process must reach "OK", so the broken one may leave nothing behind
  // that blocks it.
  EXPECT_EQ(runExporter(kKRtoXML, "Foo", [](ExporterRun&) { return 0L; }), 0);
  EXPECT_EQ(rootValue(folder.globalSettings(), "krprocess"), "OK");
}

TEST(KRtoXMLHeartbeat, AliveChangesInEveryFiveSecondsOfEachModesWork) {
  for (const char* mode : {"ExportAll", "ExportEmail:1", "I:1"}) {
    SCOPED_TRACE(mode);
    ExporterTestFolder folder;
    folder.addRosters({{"North"}});
    // Each golfer goes into the record of its own number, all in roster 1, which gives every mode
    // enough work for the more than 30 readings asked for below.
    for (long n = 1; n <= 30; ++n) folder.addGolfers({{n, n, "First", "Last", {1, 0, 0}}});
    folder.setActiveRoster(1);
    // This mode starts from what an email export of roster 1 leaves behind. The export runs before
    // the watch exists, so its heartbeats are not counted.
    if (std::string(mode) == "I:1") runExporter(kKRtoXML, "ExportEmail:1", runKRtoXML);

    testing::AliveWatch watch(folder.globalSettings());
    // std::ref hands over the watch itself; a copy would collect the readings and leave this one
    // without any.
    EXPECT_EQ(runExporter(kKRtoXML, mode, runKRtoXML, std::ref(watch)), 0) << mode;
    // Guards against an empty pass: a watch that was hardly ever called would have had nothing to
    // object to.
    EXPECT_GT(watch.readings(), 30) << mode;
    EXPECT_EQ(rootValue(folder.globalSettings(), "krprocess"), "OK") << mode;
  }
}

}  // namespace
}  // namespace kr::exporters
