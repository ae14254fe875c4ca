// From the main program to the editor: "Send current 'view' to Editor..." hands the roster on
// screen over and starts the editor with the line the editor's start then reads.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "editor/ui/EditorStartUp.h"
#include "main/ProgramValues.h"
#include "main/ui/KRMain.h"
#include "main/ui/KrTestFolder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/ProgramStarter.h"
#include "sheeteditor/ui/SpreadSheetEditor.h"
#include "shared/GlobalXMLFileRoutines.h"

namespace kr::editor::ui {
namespace {

// The main window is closed and destroyed before the editor starts, so the roster can reach the
// editor only through the stored files and the captured command line.
TEST(EditorFromMain, TheViewSentToTheEditorOpensInItsBody) {
  main::testing::KrTestFolder folder;
  folder.addClubGolfers();
  folder.changeMaster([](model::ProgramClass& program) {
    for (int i = 1; i <= 3; ++i) {  // sorted by the golfer's name, so no sort keys are asked for
      program.SetRosterColumnSorted(i, 5 - i);
      program.SetRosterColumnSortedHow(i, true);
    }
  });
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  std::vector<platform::ProgramStart> started;
  // The launcher records the request and reports success, so no second process runs and the test
  // can start the editor itself with the same arguments.
  platform::setProgramLauncher([&](const platform::ProgramStart& start) {
    started.push_back(start);
    return true;
  });

  main::ProgramValues program;
  program.programFolder = folder.home();
  program.dataFolder = folder.data();
  program.data = std::make_unique<model::DataContext>(program.dataFolder);
  shared::OpenConfigFiles("KR", program.dataFolder);
  auto kr = std::make_unique<main::KRMain>(program);
  // Loading goes on while events are processed, so the loop pumps them until the window reports
  // that it is done, for five seconds at most.
  QElapsedTimer clock;
  clock.start();
  while (kr->isLoading() && clock.elapsed() < 5000) QApplication::processEvents();
  QApplication::processEvents();
  kr->menuItem("mSendtoEditor")->trigger();
  kr->CloseAllFilesReadyToExit();
  kr.reset();
  shared::CloseConfigFiles();

  // An assertion that stops the test is needed here because started[0] is read next.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].windowsName, "EDITOR.EXE");
  shared::AllProgramsClass fonts(folder.home());
  const std::unique_ptr<SpreadSheetEditorForm> editor =
      startEditor(folder.home(), started[0].arguments, fonts, {.endProgram = [] {}});
  ASSERT_NE(editor, nullptr);
  const platform::GridModel& body = editor->editor().document().grid(sheeteditor::kBody);
  // The cells are joined into one string, so a golfer's name is found whichever row or column it
  // stands in.
  std::string shown;
  for (long row = 1; row <= body.MaxRows(); ++row)
    for (long col = 1; col <= body.MaxCols(); ++col) shown += body.Text(col, row) + "|";
  for (const char* golfer : {"Archer", "Baker", "Cole", "Dunn"})
    EXPECT_NE(shown.find(golfer), std::string::npos) << golfer << " in " << shown;
  EXPECT_EQ(editor->editor().document().GetFileNameNoPath(), "working");
  // The launcher refers to the local vector and has to be replaced before that vector goes out of
  // scope.
  platform::setProgramLauncher({});
}

}  // namespace
}  // namespace kr::editor::ui
