// The status nodes in the shared settings file: another program saving its own node at the
// same time loses nothing and never meets a half-written file.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include "exporters/ExporterStatus.h"
#include "exporters/ExporterTestFolder.h"
#include "exporters/Heartbeat.h"
#include "exporters/krtoxml/KRtoXMLMod.h"
#include "shared/GlobalXMLFileRoutines.h"

namespace kr::exporters {
namespace {

namespace fs = std::filesystem;

// A missing file and a malformed one both count as not parsing.
bool parses(const fs::path& file) {
  pugi::xml_document document;
  return static_cast<bool>(document.load_file(file.c_str()));
}

// The exporter's settings documents opened as its start opens them.
class ExporterStatusTest : public ::testing::Test {
 protected:
  // The folder member is constructed before SetUp() runs, so the settings documents are already on
  // disk when they are opened.
  void SetUp() override { shared::OpenConfigFiles("KR", folder_.data()); }
  void TearDown() override { shared::CloseConfigFiles(); }

  testing::ExporterTestFolder folder_;
};

// Parent and child each save their own node 40 times into the same file. A save that wrote back an
// outdated copy of the document would take the other's node back to an older value or drop it.
TEST_F(ExporterStatusTest, ASecondProgramSavingItsNodeMeanwhileLosesNothing) {
  const fs::path path = folder_.globalSettings();
  constexpr int kWrites = 40;

  const pid_t other = ::fork();
  // The child opens the file through its own XMLClass and leaves with _exit, so the fixture's
  // destructors and the remaining tests do not run a second time in the copied process.
  if (other == 0) {
    shared::XMLClass settings;
    bool ok = settings.OpenFile(path);
    settings.SetFileSharing(true);
    // Setdata stands left of && so that it still runs after an earlier failure, while ok stays
    // false once any write has failed.
    for (int i = 1; i <= kWrites; ++i) ok = settings.Setdata("*", "avprocess", 0, std::to_string(i)) && ok;
    ::_exit(ok ? 0 : 1);
  }
  ExporterStatus status(kKRtoXML.statusNodes);
  int unreadable = 0;
  for (int i = 1; i <= kWrites; ++i) {
    status.writeAlive(std::to_string(i));
    // Parses the file from disk while the child may be in the middle of a save, so a partly
    // written file would be counted here.
    if (!parses(path)) ++unreadable;
  }
  // Comes before the wait, so these last writes too may overlap with the child's.
  status.finish(7);
  int exitStatus = 0;
  ::waitpid(other, &exitStatus, 0);
  // Exit code 0 means that the child ended normally and that its opening and all its writes
  // reported success.
  EXPECT_TRUE(WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0);

  EXPECT_EQ(unreadable, 0);
  pugi::xml_document result;
  ASSERT_TRUE(result.load_file(path.c_str()));
  const pugi::xml_node root = result.document_element();
  EXPECT_STREQ(root.child_value("avprocess"), std::to_string(kWrites).c_str());
  EXPECT_STREQ(root.child_value("alive"), std::to_string(kWrites).c_str());
  EXPECT_STREQ(root.child_value("krplayersconverted"), "7");
  EXPECT_STREQ(root.child_value("krprocess"), "OK");
}

TEST_F(ExporterStatusTest, ClearingRemovesOnlyTheProgramsOwnStatus) {
  // Replaces the file after SetUp() has opened it. The temporary stream closes at the end of the
  // statement, so the text is on disk before clear() runs.
  std::ofstream(folder_.globalSettings())
      << "<globalmachineconfig><krprocess>OK</krprocess><avprocess>OK</avprocess></globalmachineconfig>";
  ExporterStatus(kKRtoXML.statusNodes).clear();
  pugi::xml_document result;
  ASSERT_TRUE(result.load_file(folder_.globalSettings().c_str()));
  // An empty node handle tests false, so the element itself must be gone and not just its text.
  EXPECT_FALSE(result.document_element().child("krprocess"));
  EXPECT_STREQ(result.document_element().child_value("avprocess"), "OK");
}

TEST(Heartbeat, WritesTheTimeOfDayOnceFiveSecondsHavePassed) {
  // The clock counts in days, with the time of day as the fraction: .5 is 12:00:00.
  double now = 46000.5;  // noon
  std::vector<std::string> written;
  // The clock is captured by reference, so the loop moves the heartbeat's time by changing now.
  Heartbeat heartbeat([&now] { return now; }, [&written](std::string_view stamp) { written.emplace_back(stamp); });
  const double second = 1.0 / 86400;
  for (double step : {2.0, 2.0, 2.0, 4.0, 2.0, -60.0}) {
    now += step * second;
    heartbeat.step();
  }
  // 6 s after the start, 6 s after that (4 s was too soon), and at once for the clock set back.
  ASSERT_EQ(written.size(), 3u);
  // The whole days are dropped, leaving day zero, 1899-12-30, in front of the time: 46000.5 plus 6
  // s gives 12:00:06.
  EXPECT_EQ(written[0], "18991230120006");
  EXPECT_EQ(written[1], "18991230120012");
  EXPECT_EQ(written[2], "18991230115912");
}

}  // namespace
}  // namespace kr::exporters
