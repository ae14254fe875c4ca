// The editor program's start and window, off-screen on a temporary program folder.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/ui/EditorStartUp.h"
#include "platform/grid/GridModel.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/Twips.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "sheeteditor/ui/SpreadSheetEditor.h"
#include "support/TempFolder.h"

namespace kr::editor::ui {
namespace {

namespace fs = std::filesystem;
using platform::MessageResult;
using sheeteditor::kBody;
using sheeteditor::SheetItem;

constexpr const char* kSaveQuestion = "Do you want to save the changes you made to this sheet?";

// Gives each test its own program folder, scripted answers to message boxes and a window started
// from a command line. The folder and the launcher are set for the whole process, which is why the
// destructor puts them back.
class EditorWindowTest : public ::testing::Test {
 protected:
  EditorWindowTest() {
    platform::setProgramFolder(home.path());
    std::ofstream(home / "GlobalMachineConfig.xml") << "<globalmachineconfig/>";
  }
  // The window goes first because its callbacks write to dialogNames and ends; the process-wide
  // settings are cleared after nothing of the window can use them.
  ~EditorWindowTest() override {
    window.reset();
    platform::setProgramLauncher({});
    platform::setProgramFolder({});
  }

  // Replaces the window of an earlier call, so a pointer returned before is no longer valid. The
  // fixture keeps ownership, and the result is null when the start opens no window.
  SpreadSheetEditorForm* start(const std::string& commandLine) {
    window = startEditor(home.path(), commandLine, fonts,
                         {.storeDialog =
                              [this](reports::OpenSaveWebReports& store) {
                                dialogNames.push_back(store.ReportName());
                                // An empty disk file name is how the store dialog reports that no
                                // file was chosen.
                                store.SetReportDiskFile("");  // the user cancels
                              },
                          .endProgram = [this] { ++ends; }});
    QApplication::processEvents();
    return window.get();
  }
  fs::path data() const { return home / "VNData"; }
  // Writes a sheet named "working" with two 2 by 2 grids, into VNData unless another folder is
  // given. The text lands in the body's cell 1,1, where a test can look for it after loading.
  void storeWorking(const std::string& bodyText, const fs::path& folder = {}) {
    const fs::path into = folder.empty() ? data() : folder;
    fs::create_directories(into);
    platform::GridModel title(2, 2), body(2, 2);
    body.SetDisplayColHeaders(false);
    body.SetText(1, 1, bodyText);
    reports::OpenSaveWebReports store;
    store.Initialize();
    store.SetReportFromProgram("KR");
    store.SetReportName("working");
    store.SetReportType("REPORT/VIEW");
    store.SetWorkingTitleGrid(title);
    store.SetWorkingBodyGrid(body);
    ASSERT_TRUE(store.FileSave(into / "working"));
  }
  sheeteditor::SheetDocument& document() { return window->editor().document(); }

  // The order of these members matters: fonts needs the path of home, scope needs prompter, and
  // destruction in reverse order removes the folder last.
  testing::TempFolder home;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  shared::AllProgramsClass fonts{home.path()};
  std::unique_ptr<SpreadSheetEditorForm> window;
  std::vector<std::string> dialogNames;
  int ends = 0;
};

// Covers the whole hand-over: the stored sheet is loaded, the items of a stand-alone editor are
// shown, and Save does not quietly write back to "working".
TEST_F(EditorWindowTest, TheHandedOverItemOpensStandAloneAndItsFirstSaveAsksForAName) {
  storeWorking("handed over");
  SpreadSheetEditorForm* form = start("KR:A1234:working");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Editor");
  EXPECT_TRUE(form->isMaximized());
  EXPECT_EQ(document().GetFileNameNoPath(), "working");
  EXPECT_EQ(document().grid(kBody).Text(1, 1), "handed over");
  EXPECT_EQ(document().ActiveProgram(), "KR");
  EXPECT_FALSE(document().hosted());
  EXPECT_FALSE(form->editor().action(SheetItem::Hyperlink)->isVisible());
  EXPECT_TRUE(form->editor().action(SheetItem::Exit)->isVisible());
  const QList<QAction*> bar = form->menuBar()->actions();
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(form->editor().menus().size()));
  EXPECT_EQ(bar[0]->menu(), form->editor().menus()[0]);
  EXPECT_TRUE(fs::exists(home / "allprograms.dat"));  // the font record was read

  form->editor().runItem(SheetItem::Save);
  // The dialog opened once and was offered an empty report name, not the name of the handed over
  // sheet.
  EXPECT_EQ(dialogNames, std::vector<std::string>{""});
}

// A real sheet lies one level above VNData, so "../working" would find a file if the path were
// followed. The blank template shows that the name itself was refused. The first two lines have no
// sheet name at all.
TEST_F(EditorWindowTest, MissingOrUnsafeSheetNamesOpenTheBlankTemplate) {
  storeWorking("beside VNData", home.path());
  for (const char* line : {"KR:00000:", "KR", "KR:1:../working", "KR:1:VNData/working", "KR:1:..\\working"}) {
    ASSERT_NE(start(line), nullptr) << line;
    EXPECT_EQ(document().GetFileNameNoPath(), "BlankSS") << line;
  }
}

TEST_F(EditorWindowTest, AnEmptyCommandLineOpensNoWindow) {
  EXPECT_EQ(start(""), nullptr);
  EXPECT_TRUE(prompter.messages.empty());
  // Starting with no command line must not even create the data folder.
  EXPECT_FALSE(fs::exists(data()));
}

TEST_F(EditorWindowTest, OldPageHeadersAreConvertedBeforeTheSheetLoads) {
  fs::create_directories(data());
  // The old header file has a short name, while the command line asks for the padded one: "ab", 35
  // times X and the brace, 38 characters in all.
  std::ofstream(data() / "ab}.web") << "Y\r\nKR\r\nWeek 1\r\nSheet\r\n\r\n";
  const std::string padded = "ab" + std::string(35, 'X') + "}";
  // The record the conversion writes is there when the window loads the page it names.
  start("KR:1:" + padded);
  EXPECT_FALSE(fs::exists(data() / "ab}.web"));
  // A failed load would show BlankSS here, so the padded name proves that the converted sheet was
  // found.
  EXPECT_EQ(document().GetFileNameNoPath(), padded);
}

// The window opens maximized, so it is brought back to normal before the resize. The 5000 by 3000
// twips asked for are below the minimum, and the window must end at exactly the minimum size.
TEST_F(EditorWindowTest, TheWindowKeepsItsSmallestSizeButMayBeMinimised) {
  SpreadSheetEditorForm* form = start("KR:1:");
  form->showNormal();
  form->resize(platform::twipsToPixels(5000), platform::twipsToPixels(3000));
  QApplication::processEvents();
  EXPECT_EQ(form->width(), platform::twipsToPixels(SpreadSheetEditorForm::kMinWidthTwips));
  EXPECT_EQ(form->height(), platform::twipsToPixels(SpreadSheetEditorForm::kMinHeightTwips));
  form->showMinimized();
  QApplication::processEvents();
  EXPECT_TRUE(form->isMinimized());
}

// Typing is tracked apart from the document's own changed mark: an arrow key leaves typed() false,
// a key that carries text sets it.
TEST_F(EditorWindowTest, ACharacterTypedCountsAsAChangeOnClose) {
  SpreadSheetEditorForm* form = start("KR:1:");
  QWidget* grid = form->editor().findChild<QWidget*>();
  ASSERT_NE(grid, nullptr);
  QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(grid, &arrow);
  EXPECT_FALSE(form->typed());
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(grid, &letter);
  EXPECT_TRUE(form->typed());
  // With the document's mark cleared, the question on closing can come only from the typed
  // character.
  document().SetChanged(false);

  // Answering No closes the window without a store dialog and ends the program once.
  prompter.messageAnswers = {MessageResult::No};
  form->close();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kSaveQuestion);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(form->isVisible());
}

// Yes opens the store dialog, which the fixture cancels, so the question comes back instead of the
// sheet being lost. The second answer, No, lets the window close: two questions, one dialog, one
// end.
TEST_F(EditorWindowTest, ACancelledSaveDialogOnCloseAsksAgain) {
  SpreadSheetEditorForm* form = start("KR:1:");
  document().SetChanged(true);
  prompter.messageAnswers = {MessageResult::Yes, MessageResult::No};
  form->close();
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[1].text, kSaveQuestion);
  EXPECT_EQ(dialogNames.size(), 1u);
  EXPECT_EQ(ends, 1);
}

TEST_F(EditorWindowTest, ExitEditorClosesTheWindow) {
  SpreadSheetEditorForm* form = start("KR:1:");
  form->editor().runItem(SheetItem::Exit);
  QApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(prompter.messages.empty());  // nothing changed, nothing asked
}

// The customer number travels without its leading A: "KR:A01234:" is read at the start and
// "KR:01234:" is passed on to the upload program.
TEST_F(EditorWindowTest, TheUploadHandOverCarriesTheCallersCodeAndCustomerNumber) {
  std::vector<platform::ProgramStart> starts;
  platform::setProgramLauncher([&](const platform::ProgramStart& program) {
    starts.push_back(program);
    return true;
  });
  start("KR:A01234:");
  window->editor().runItem(SheetItem::SaveForWebsite);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].windowsName, "VELMORATOWEB.EXE");
  EXPECT_TRUE(starts[0].arguments.starts_with("KR:01234:tarvishupload:")) << starts[0].arguments;
}

// Runs the built program itself, found beside the test program, so its own main function is
// covered too. The environment points it to an empty folder and needs no display; 20 seconds is
// the limit for ending.
TEST(EditorProgram, WithoutACommandLineItEndsAtOnce) {
  testing::TempFolder home;
  QProcess editor;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("KESTRUN_HOME", QString::fromStdString(home.path().string()));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  editor.setProcessEnvironment(environment);
  editor.start(QApplication::applicationDirPath() + "/editor", {});
  ASSERT_TRUE(editor.waitForFinished(20000));
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0);
}

}  // namespace
}  // namespace kr::editor::ui
