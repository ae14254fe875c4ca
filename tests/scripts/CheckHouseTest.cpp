// scripts/check-house run on small made-up trees: a tree that keeps the rules passes, and each
// breach is named with its file and line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Libraries as src/CMakeLists.txt states them: three programs (main, transfer, designer) on
// the layers below them.
const char* const kCMakeLists = R"(set(D ${CMAKE_CURRENT_SOURCE_DIR})
kr_library(kr_platform DIR ${D}/platform EXCLUDE ui)
kr_library(kr_platform_ui DIR ${D}/platform/ui QT DEPS kr_platform)
kr_library(kr_model DIR ${D}/model EXCLUDE ui DEPS kr_platform)
kr_library(kr_reports DIR ${D}/reports EXCLUDE ui DEPS kr_model)
kr_library(kr_main DIR ${D}/main EXCLUDE ui app DEPS kr_reports)
kr_library(kr_main_ui DIR ${D}/main/ui QT
  DEPS kr_main kr_platform_ui)
kr_library(kr_designer DIR ${D}/designer EXCLUDE ui DEPS kr_model)
kr_library(kr_transfer DIR ${D}/transfer QT DEPS kr_main_ui)
)";

// A tree that keeps every rule, including what the rules allow.
Files houseInOrder() {
  // Several entries come close to a breach on purpose: fromStdString inside QtText.h, a message
  // box in QtPrompter.cpp, a descriptor opened for writing in AtomicFile.cpp, a QBuffer that is no
  // file, banned names in a comment, and the transfer program including main/ui/LoadRosters.h.
  // Each DEPS entry also has an include that uses it, so removing an include here can itself cause
  // a finding.
  return {
      {"src/CMakeLists.txt", kCMakeLists},
      {"src/platform/Text.h", "#pragma once\n"},
      {"src/platform/ui/QtText.h",
       "#pragma once\n#include \"platform/Text.h\"\n"
       "inline QString qs(const std::string& t) { return QString::fromStdString(t); }\n"},
      {"src/platform/ui/QtPrompter.cpp", "#include \"platform/ui/QtText.h\"\nvoid ask() { QMessageBox box; }\n"},
      {"src/platform/runtime/AtomicFile.cpp",
       "#include \"platform/Text.h\"\nint fd = ::open(t.c_str(), O_WRONLY | O_CREAT | O_EXCL);\n"},
      {"src/model/Golfer.h", "#pragma once\n#include \"platform/Text.h\"\n"},
      {"src/reports/List.h", "#pragma once\n#include \"model/Golfer.h\"\n"},
      {"src/main/Sheet.h", "#pragma once\n#include \"reports/List.h\"\n"},
      {"src/main/ui/LoadRosters.h", "#pragma once\n"},
      {"src/main/ui/Pane.cpp",
       "#include \"main/Sheet.h\"\n#include \"platform/ui/QtText.h\"\n"
       "// QString::fromStdString and std::ofstream in a comment are no call.\n"
       "void f() {\n  QBuffer buffer;\n  buffer.open(QIODevice::WriteOnly);\n"
       "  for (int i = 0; i < 2; ++i) show(qs(name));\n}\n"},
      {"src/designer/Site.cpp", "#include \"model/Golfer.h\"\nusing Page = model::Golfer;\n"},
      {"src/transfer/ui/Load.cpp", "#include \"main/ui/LoadRosters.h\"\n"},
  };
}

// The status stays -1 if the script could not be started or did not exit normally, which matches
// neither the 0 of a clean tree nor the 1 of a breach.
struct Outcome {
  int status = -1;
  std::string output;
};

// Quotes around both paths let them hold spaces, and 2>&1 brings error output into the text that a
// failed test prints.
Outcome runCheck(const fs::path& tree) {
  const std::string command = "'" KR_SOURCE_DIR "/scripts/check-house' '" + tree.string() + "' 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, got);
  // Called only after the pipe has been read to its end, so the script is not cut off while still
  // writing. The value is a wait status, from which the exit code must be taken.
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// Lays the changes over the rule-keeping tree and checks the result: a path already there is
// replaced, a new one is added. A case therefore lists only the files that make its breach.
Outcome checkTree(const kr::testing::TempFolder& folder, const Files& changes) {
  Files files = houseInOrder();
  for (const auto& [path, text] : changes) files[path] = text;
  for (const auto& [path, text] : files) {
    fs::create_directories((folder.path() / path).parent_path());
    // The temporary stream closes at the end of the statement, so each file is complete on disk
    // before the script starts.
    std::ofstream(folder.path() / path, std::ios::binary) << text;
  }
  return runCheck(folder.path());
}

// A window whose record saves, `count` of them, start at line 22.
TEST(CheckHouseTest, ATreeThatKeepsTheRulesPasses) {
  const kr::testing::TempFolder folder;
  const Outcome outcome = checkTree(folder, {});
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  // The whole output is compared, so an extra warning on a clean tree fails too.
  EXPECT_EQ(outcome.output, "house rules: kept\n");
}

TEST(CheckHouseTest, EachBreachIsNamedWithItsFileAndLine) {
  const struct {
    const char* breach;
    Files changes;
    const char* finding;  // the start of the line that names it
  } cases[] = {
      {"a DEPS entry whose headers no file includes",
       {{"src/CMakeLists.txt",
         std::string(kCMakeLists) + "kr_library(kr_sheet DIR ${D}/sheet DEPS kr_model kr_reports)\n"},
        {"src/sheet/Grid.cpp", "#include \"model/Golfer.h\"\n"}},
       "src/CMakeLists.txt:11: deps: kr_sheet names kr_reports"},
      {"a DEPS entry on a later line of its call",
       {{"src/main/ui/Pane.cpp", "#include \"main/Sheet.h\"\n"}},
       "src/CMakeLists.txt:8: deps: kr_main_ui names kr_platform_ui"},
      {"an include across libraries no DEPS line allows",
       {{"src/reports/Extra.cpp", "#include \"reports/List.h\"\n\n#include \"main/Sheet.h\"\n"}},
       "src/reports/Extra.cpp:3: include: kr_reports includes main/Sheet.h of kr_main"},
      {"a program that includes another program's header",
       {{"src/transfer/Sheets.cpp", "#include \"main/Sheet.h\"\n"}},
       "src/transfer/Sheets.cpp:1: program: the transfer program includes main/Sheet.h of the main program"},
      {"QString::fromStdString outside QtText.h",
       {{"src/main/ui/Title.cpp", "void f() {\n  setText(QString::fromStdString(title));\n}\n"}},
       "src/main/ui/Title.cpp:2: qs:"},
      {"a one-letter alias",
       {{"src/designer/Page.cpp", "namespace {\nusing G = model::Golfer;\n}\n"}},
       "src/designer/Page.cpp:2: alias: one-letter type alias G"},
      {"a one-letter typedef",
       {{"src/model/Old.h", "#pragma once\ntypedef long N;\n"}},
       "src/model/Old.h:2: alias: one-letter type alias N"},
      {"a stream written in place",
       {{"src/model/Save.cpp", "void f() {\n  std::ofstream out(path);\n}\n"}},
       "src/model/Save.cpp:2: write:"},
      {"a C file opened to append",
       {{"src/model/Log.cpp", "FILE* f = std::fopen(path, \"ab\");\n"}},
       "src/model/Log.cpp:1: write:"},
      {"a descriptor opened to write",
       {{"src/platform/Draft.cpp", "\nint fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);\n"}},
       "src/platform/Draft.cpp:2: write:"},
      {"a QFile opened to write",
       {{"src/main/ui/Export.cpp", "QFile file(name);\nfile.open(QIODevice::WriteOnly);\n"}},
       "src/main/ui/Export.cpp:2: write:"},
      {"a message box outside the prompt seam",
       {{"src/main/ui/Ask.cpp", "void f() {\n  QMessageBox::information(this, t, t);\n}\n"}},
       "src/main/ui/Ask.cpp:2: prompt: QMessageBox"},
      {"a print dialog outside the prompt seam",
       {{"src/designer/ui/Page.cpp", "#include <QPrintDialog>\n"}},
       "src/designer/ui/Page.cpp:1: prompt: QPrintDialog"},
      {"a record saved by a window",
       {{"src/main/ui/Team.cpp", "void f() {\n  team.SaveRecord(1);\n}\n"}},
       "src/main/ui/Team.cpp:2: record: SaveRecord in a window"},
  };
  for (const auto& c : cases) {
    // Adds the breach's description to any failure below, which would otherwise not say which case
    // it came from.
    SCOPED_TRACE(c.breach);
    // A new folder for each case keeps the files of one breach out of the next tree.
    const kr::testing::TempFolder folder;
    const Outcome outcome = checkTree(folder, c.changes);
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    // The newline put before both texts ties the match to the start of a line, and lets the first
    // line of output match too. Only the beginning of the finding is compared, so the wording
    // after it may change.
    EXPECT_NE(("\n" + outcome.output).find(std::string("\n") + c.finding), std::string::npos) << outcome.output;
  }
}

}  // namespace
