/*
 * Checks how the XML settings documents are opened, rebuilt, saved and shared between programs.
 * OpenConfigFiles finds the global and machine documents in the program folder and the data
 * document in the folder it is given, and then holds them for the whole process until
 * CloseConfigFiles. A missing or unusable file leads to a notice and an empty document, so the
 * tests compare the collected messages with what is on disk. The program folder must be set before
 * the open.
 */
#include "shared/GlobalXMLFileRoutines.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/Settings.h"
#include "support/TempFolder.h"

namespace kr::shared {
namespace {

using testing::TempFolder;

// The notice for a file that was rebuilt; when a damaged copy was kept, the tests add that
// sentence themselves.
std::string rebuiltNotice(const std::filesystem::path& path) {
  return "Important data file (" + path.string() +
         ") is missing or corrupt!  The software rebuilt an empty file to work with.";
}

// Gives each test an empty program folder and a prompter that collects the notices. The order of
// the members matters: dataFolder is built from programFolder, and scope refers to prompts, so
// each must come after the one it uses.
class SettingsDocuments : public ::testing::Test {
 protected:
  TempFolder programFolder;
  std::filesystem::path dataFolder = programFolder / "krdata";
  platform::ScriptedPrompter prompts;
  platform::ScriptedPrompter::Scope scope{prompts};

  void SetUp() override { platform::setProgramFolder(programFolder.path()); }
  // The open documents outlive a test unless they are closed here, and this runs while the
  // temporary folder still exists, because members are destroyed after TearDown.
  void TearDown() override { CloseConfigFiles(); }
};

TEST_F(SettingsDocuments, MissingFilesAreRebuiltEmptyAfterANotice) {
  // The krdata folder does not exist yet, so the open has to create it before it can write the
  // data document. The messages below also show the order of opening: global, machine, data.
  OpenConfigFiles("KR", dataFolder);
  const auto global = programFolder / "GlobalMachineConfig.xml";
  const auto machine = programFolder / "KRMachineConfig.xml";
  const auto data = dataFolder / "KRDataConfig.xml";
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[0].text, rebuiltNotice(global));
  EXPECT_EQ(prompts.messages[1].text, rebuiltNotice(machine));
  EXPECT_EQ(prompts.messages[2].text, rebuiltNotice(data));
  EXPECT_EQ(prompts.messages[0].title, "Notice");
  EXPECT_EQ(prompts.messages[0].icon, platform::MessageIcon::Critical);
  EXPECT_EQ(TempFolder::read(global), "<?xml version=\"1.0\"?><globalmachineconfig/>");
  EXPECT_EQ(TempFolder::read(machine), "<?xml version=\"1.0\"?><memachineconfig/>");
  EXPECT_EQ(TempFolder::read(data), "<?xml version=\"1.0\"?><medataconfig/>");
}

TEST_F(SettingsDocuments, AnEmptyProductCodeOpensOnlyTheGlobalDocument) {
  OpenConfigFiles("", dataFolder);
  EXPECT_EQ(prompts.messages.size(), 1u);
  // The product code is the front of the file name, so an empty code would have led to this file.
  EXPECT_FALSE(std::filesystem::exists(programFolder / "MachineConfig.xml"));
}

TEST_F(SettingsDocuments, ValuesAreOnDiskAtOnceAndSurviveAReopen) {
  OpenConfigFiles("KR", dataFolder);
  writeSetting(settings::fontsheet, "DejaVu Sans");
  dataConfig().Setdata("medataconfig/import", "delimiter", 0, ",");
  {
    // A separate object has to read the file, so it sees what was saved and not the values held in
    // memory by the open documents.
    XMLClass reader;  // another program reading while this one still runs
    ASSERT_TRUE(reader.OpenFile(programFolder / "GlobalMachineConfig.xml"));
    EXPECT_EQ(reader.data("*", "fontsheet"), "DejaVu Sans");
  }
  CloseConfigFiles();
  // The first open gave a notice for each missing file; they are cleared so that the next check
  // sees only those of the reopen.
  prompts.messages.clear();

  OpenConfigFiles("KR", dataFolder);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(readSetting(settings::fontsheet), "DejaVu Sans");
  // This setting was never written, so its fallback is read.
  EXPECT_EQ(readSetting(settings::fontlabel), "MS Sans Serif");
  EXPECT_EQ(dataConfig().data("medataconfig/import", "delimiter"), ",");
}

TEST_F(SettingsDocuments, ADamagedFileIsKeptAsideBeforeTheEmptyOneIsBuilt) {
  // The backup element and the root are never closed, so the text is not well-formed XML.
  const std::string damaged = "<globalmachineconfig><fontsheet>Tahoma</fontsheet><backup>";
  const auto global = programFolder.write("GlobalMachineConfig.xml", damaged);
  OpenConfigFiles("", dataFolder);

  std::filesystem::path kept;
  // The kept copy has an ending that the test cannot know beforehand, so it is searched for by the
  // front of its name.
  for (const auto& entry : std::filesystem::directory_iterator(programFolder.path()))
    if (entry.path().filename().string().starts_with("GlobalMachineConfig.xml.damaged-")) kept = entry.path();
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(TempFolder::read(kept), damaged);
  // The font from the damaged file is not carried over; it survives only in the kept copy.
  EXPECT_EQ(TempFolder::read(global), "<?xml version=\"1.0\"?><globalmachineconfig/>");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, rebuiltNotice(global) + "  The damaged file was kept as " + kept.string() + ".");
}

TEST_F(SettingsDocuments, AFileWithoutXmlShowsTheNoticeOnceAndHoldsOnlyTheRoot) {
  const auto machine = programFolder.write("KRMachineConfig.xml", "");
  // The other two documents are valid, so the single notice must come from the empty machine file.
  programFolder.write("GlobalMachineConfig.xml", "<globalmachineconfig/>");
  std::filesystem::create_directories(dataFolder);
  // An ofstream does not create folders, which is why the data folder is made first.
  std::ofstream(dataFolder / "KRDataConfig.xml") << "<medataconfig/>";
  OpenConfigFiles("KR", dataFolder);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The notice names no kept copy, unlike the one for a damaged file with content.
  EXPECT_EQ(prompts.messages[0].text, rebuiltNotice(machine));
  EXPECT_EQ(TempFolder::read(machine), "<?xml version=\"1.0\"?><memachineconfig/>");
}

// Finds the copy kept beside the given file, or returns an empty path when there is none.
std::filesystem::path keptCopyOf(const std::filesystem::path& file) {
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-")) return entry.path();
  return {};
}

// A document nested far deeper than any settings file is damaged: kept aside and rebuilt,
// not walked (which once ran out of stack).
TEST_F(SettingsDocuments, ADeeplyNestedFileIsKeptAsideAndRebuilt) {
  // As many elements are closed as opened, so the text is well-formed and nothing but its depth
  // can make it count as damaged.
  constexpr int kDepth = 300000;
  std::string nested = "<globalmachineconfig>";
  for (int i = 0; i < kDepth; ++i) nested += "<a>";
  nested += "text";
  for (int i = 0; i < kDepth; ++i) nested += "</a>";
  nested += "</globalmachineconfig>";
  const auto global = programFolder.write("GlobalMachineConfig.xml", nested);
  OpenConfigFiles("", dataFolder);
  ASSERT_EQ(prompts.messages.size(), 1u);
  const auto kept = keptCopyOf(global);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(prompts.messages[0].text, rebuiltNotice(global) + "  The damaged file was kept as " + kept.string() + ".");
  // The copy must hold the whole input, down to the last closing tag.
  EXPECT_EQ(TempFolder::read(kept), nested);
  EXPECT_EQ(TempFolder::read(global), "<?xml version=\"1.0\"?><globalmachineconfig/>");
}

TEST_F(SettingsDocuments, AVeryLargeFileOpensAsItIs) {
  std::string large = "<globalmachineconfig><fontsheet>Tahoma</fontsheet><players>";
  // Size alone is no damage: there are 100000 players side by side, but the nesting is only four
  // levels deep, from the root to the name.
  for (int i = 0; i < 100000; ++i) large += "<player><name>Player " + std::to_string(i) + "</name></player>";
  large += "</players></globalmachineconfig>";
  programFolder.write("GlobalMachineConfig.xml", large);
  OpenConfigFiles("", dataFolder);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(readSetting(settings::fontsheet), "Tahoma");
  // The star stands for the root element, whatever it is called.
  EXPECT_EQ(globalMachineConfig().NumberOfNodes("*/players", "player"), 100000);
}

// Nothing could be written: the notice must not say the file was rebuilt.
TEST_F(SettingsDocuments, AFolderInPlaceOfTheFileIsReportedAsNotRebuilt) {
  const auto global = programFolder / "GlobalMachineConfig.xml";
  // The folder has something in it, so it can neither be removed as an empty one nor be replaced
  // by renaming a file over it.
  std::filesystem::create_directories(global / "inside");
  XMLClass::SetRetryPauses(false);
  OpenConfigFiles("", dataFolder);
  // The switch belongs to the class and not to one document, so it has to be set back for the
  // tests that follow.
  XMLClass::SetRetryPauses(true);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            "Important data file (" + global.string() +
                ") is missing or corrupt!  The software could not rebuild it (a folder of that name is in the "
                "way); it works with empty settings, and settings changed now are not kept.");
  EXPECT_TRUE(std::filesystem::is_directory(global / "inside"));
  // The write reports success although no file can take the value, so true does not prove that it
  // is on disk.
  EXPECT_TRUE(writeSetting(settings::fontsheet, "Tahoma"));
  EXPECT_EQ(readSetting(settings::fontsheet), "Tahoma");  // held in memory for this run
}

// One program saves the shared file over and over while another keeps rereading it: the
// reader must always find a whole document with the settings of both.
TEST_F(SettingsDocuments, ASaveRacingAReloadNeverShowsABrokenDocument) {
  const auto path = programFolder / "GlobalMachineConfig.xml";
  OpenConfigFiles("", dataFolder);
  globalMachineConfig().Setdata("*", "fontsheet", 0, "DejaVu Sans");
  // The 1 adds another player element each time, where 0 would set the existing one again, so the
  // document ends with the 200 players that the readers count.
  for (int i = 0; i < 200; ++i) globalMachineConfig().Setdata("*/players", "player", 1, "name " + std::to_string(i));

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The writer works in its own process with its own document object. It leaves through _exit,
  // which runs no destructors, so the child cannot remove the temporary folder while the parent
  // still reads from it.
  if (child == 0) {
    XMLClass writer;
    if (!writer.OpenFile(path)) ::_exit(2);
    writer.SetFileSharing(true);
    for (int i = 0; i < 400; ++i)
      if (!writer.Setdata("*", "alive", 0, std::to_string(i))) ::_exit(3);
    ::_exit(0);
  }

  int reads = 0, broken = 0;
  XMLClass& shared = globalMachineConfig();
  // With WNOHANG the call returns 0 as long as the child runs, so the reading goes on for the
  // whole time of its saves.
  for (int status = 0; ::waitpid(child, &status, WNOHANG) == 0; ++reads) {
    XMLClass reader;
    // A half-written file would fail to open, lack the font or hold fewer than 200 players; each
    // of these counts as broken.
    if (!reader.OpenFile(path) || reader.data("*", "fontsheet") != "DejaVu Sans" ||
        reader.NumberOfNodes("*/players", "player") != 200)
      ++broken;
    reader.SaveFileCANCELAutoSave();
    if (shared.NumberOfNodes("*/players", "player") != 200) ++broken;  // a shared reload
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(broken, 0) << "of " << reads << " reads";
  // Without at least one read, a count of 0 broken documents would prove nothing.
  EXPECT_GT(reads, 0);
  EXPECT_EQ(shared.data("*", "fontsheet"), "DejaVu Sans");
}

TEST(CheckBoxText, BothDirections) {
  // Only the lower-case letters y and b are known: a capital Y and an empty text both read as 0,
  // which is written back as n.
  EXPECT_EQ(TextToCheckBox("y"), 1);
  EXPECT_EQ(TextToCheckBox("b"), 2);
  EXPECT_EQ(TextToCheckBox("Y"), 0);
  EXPECT_EQ(TextToCheckBox(""), 0);
  EXPECT_EQ(CheckBoxToText(1), "y");
  EXPECT_EQ(CheckBoxToText(2), "b");
  EXPECT_EQ(CheckBoxToText(0), "n");
}

}  // namespace
}  // namespace kr::shared
