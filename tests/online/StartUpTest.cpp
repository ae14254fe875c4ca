/*
 * Checks how a command line of colon-separated fields becomes a service to run or a refusal, and
 * which program is started from it. readCommandLine splits the line, brings the customer number to
 * five digits and looks for the data folder below the folder it is given. Its result carries the
 * values, the chosen service and a refusal text that is empty when the line is accepted.
 * emailExporterFor works on those values, while restartProgramFor needs just the product and an
 * argument.
 */
#include "online/StartUp.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::online {
namespace {

using kr::testing::TempFolder;

// A command line with what it should give. The number is the one expected after padding or
// cutting, not the one typed.
struct DispatchCase {
  const char* commandLine;
  const char* cat;
  const char* customerNumber;
  const char* action;
  Service service;
};

TEST(StartUp, CommandLinesLeadToTheirServices) {
  // Numbers lose leading letters, are padded with zeros and keep their last five digits: A12 gives
  // 00012, 123456 gives 23456 and a blank one 00000. Product and action are matched without regard
  // to case but stay as typed, so av with Synch still leads to AVWeb.
  const DispatchCase cases[] = {
      {"", "", "", "backup", Service::BackupRestore},
      {"KR:A12:backup", "KR", "00012", "backup", Service::BackupRestore},
      {"KR:123456:backup", "KR", "23456", "backup", Service::BackupRestore},
      {"KR::backup", "KR", "00000", "backup", Service::BackupRestore},
      {"KR:00123:autobackup", "KR", "00123", "autobackup", Service::BackupRestore},
      {"KR:00123:EMAIL:selected:rosterxx", "KR", "00123", "EMAIL", Service::Email},
      {"KR:00123:synch", "KR", "00123", "synch", Service::None},
      {"AV:00123:synch", "AV", "00123", "synch", Service::AVWeb},
      {"av:00123:Synch", "av", "00123", "Synch", Service::AVWeb},
      {"KR:00123:whatever", "KR", "00123", "whatever", Service::None},
      {"VN:aa7:vntotz", "VN", "00007", "vntotz", Service::VNtoTZ},
      {"KR:00123:importsignups", "KR", "00123", "importsignups", Service::ImportSignups},
      {"KR:00123:tarvishupload:View:Roster list", "KR", "00123", "tarvishupload", Service::UploadToTarvish},
      {"KR:00123:update:12", "KR", "00123", "update", Service::Update},
      {"KR:00123:silentupdate:12", "KR", "00123", "silentupdate", Service::SilentUpdate},
      {"KR:00123:copyupdate", "KR", "00123", "copyupdate", Service::CopyUpdate},
  };
  TempFolder folder;
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.commandLine);
    const StartUp start = readCommandLine(c.commandLine, folder.path());
    // Rows that end in Service::None expect no refusal either, so None by itself does not mean
    // that the line was refused.
    EXPECT_EQ(start.refusal, "");
    EXPECT_EQ(start.values.cat, c.cat);
    EXPECT_EQ(start.values.customerNumber, c.customerNumber);
    EXPECT_EQ(start.values.action, c.action);
    EXPECT_EQ(start.service, c.service);
  }
}

TEST(StartUp, FieldsFollowTheAction) {
  TempFolder folder;
  const StartUp start = readCommandLine("KR:00123:tarvishupload:Report:Results: round 2", folder.path());
  // Fields count from 1, so the product is field 1 and the action field 3. The colon inside
  // "Results: round 2" splits it as well, and the blank after it is kept; a field past the end is
  // empty.
  EXPECT_EQ(start.values.field(4), "Report");
  EXPECT_EQ(start.values.field(5), "Results");
  EXPECT_EQ(start.values.field(6), " round 2");
  EXPECT_EQ(start.values.field(7), "");
}

TEST(StartUp, TheDataFolderIsFoundWithoutRegardToCase) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "krdata");
  // A folder that exists is returned with its spelling on disk. For PN there is none, so the
  // default name comes back although nothing was created.
  EXPECT_EQ(readCommandLine("KR:1:backup", folder.path()).values.dataFolder, folder / "krdata");
  EXPECT_EQ(readCommandLine("PN:1:backup", folder.path()).values.dataFolder, folder / "PNdata");
}

TEST(StartUp, ACustomerNumberThatIsNotFiveDigitsIsRefused) {
  TempFolder folder;
  // Letters are dropped at the front alone: one between digits, dots with a slash, or a blank
  // refuses the line.
  for (const char* line : {"KR:12x45:backup", "KR:../..:backup", "KR:1 2:backup"}) {
    SCOPED_TRACE(line);
    const StartUp start = readCommandLine(line, folder.path());
    EXPECT_NE(start.refusal.find("customer number"), std::string::npos);
    EXPECT_EQ(start.service, Service::None);
  }
}

TEST(StartUp, AnEmailLineWithoutItsFieldsIsRefused) {
  TempFolder folder;
  // Four fields are too few for an email line, and the fifth completes it.
  EXPECT_EQ(readCommandLine("KR:00123:email:selected", folder.path()).refusal, kTransferMissing);
  EXPECT_EQ(readCommandLine("KR:00123:email:selected:key", folder.path()).refusal, "");
}

TEST(StartUp, RestartProductStartsTheCallingProduct) {
  using platform::ProgramStart;
  EXPECT_EQ(restartProgramFor("KR", ""), (ProgramStart{"KR.EXE", ""}));
  EXPECT_EQ(restartProgramFor("kr", "ImportSheet:Spring signup"),
            (ProgramStart{"KR.EXE", "ImportSheet:Spring signup"}));
  EXPECT_EQ(restartProgramFor("AV", ""), (ProgramStart{"ARV.EXE", ""}));
  EXPECT_EQ(restartProgramFor("PN", ""), (ProgramStart{"PN.EXE", ""}));
  EXPECT_EQ(restartProgramFor("VN", ""), (ProgramStart{"PN.EXE", ""}));
  // Without a product there is nothing to restart, so the result is empty and must be tested
  // before use.
  EXPECT_FALSE(restartProgramFor("", ""));
  EXPECT_TRUE(platform::argumentListFor("").empty());
  // The argument stays one entry despite its blank; splitting it would cut the sheet's name in
  // two.
  EXPECT_EQ(platform::argumentListFor("ImportSheet:Spring signup"),
            std::vector<std::string>{"ImportSheet:Spring signup"});
}

TEST(StartUp, TheEmailServiceStartsTheCallersExporter) {
  using platform::ProgramStart;
  TempFolder folder;
  const auto exporterFor = [&](const char* line) {
    return emailExporterFor(readCommandLine(line, folder.path()).values);
  };
  // KR and PN pass a fixed 1 whatever key was typed, AV hands the key through unchanged, and VN
  // has no exporter.
  EXPECT_EQ(exporterFor("KR:00123:email:selected:rosterkey"), (ProgramStart{"KRtoXML.EXE", "ExportEmail:1"}));
  EXPECT_EQ(exporterFor("AV:00123:email:selected:ROSTERID"), (ProgramStart{"AVtoXML.EXE", "ExportEmail:ROSTERID"}));
  EXPECT_EQ(exporterFor("PN:00123:email:selected:key"), (ProgramStart{"PNtoXML.EXE", "E:1"}));
  EXPECT_FALSE(exporterFor("VN:00123:email:selected:key"));
}

}  // namespace
}  // namespace kr::online
