// The transfer program's windows off-screen: the menu and the roster chooser on a temporary
// program folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include "model/RawRecord.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "transfer/ui/LoadRoster.h"
#include "transfer/ui/TransferMenu.h"

namespace kr::transfer {
namespace {

namespace fs = std::filesystem;
using model::testing::readFile;
using model::testing::TempFolder;
using platform::MessageResult;
using platform::ProgramStart;
using platform::ScriptedPrompter;

// Sends one key event for each character, so a filter on typed keys gets to see them; setting the
// text directly would go round it.
void typeInto(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &key);
  }
}

void pressKey(QWidget* widget, int key) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

struct ProgramFixture {
  // The list of folders decides which of the programs' data is there; a test leaves one out to
  // have its transfer refused. The folders are made before the program is built.
  explicit ProgramFixture(std::string commandLine, std::vector<std::string> folders = {"krdata", "avdata", "pndata"}) {
    for (const std::string& f : folders) fs::create_directories(folder / f);
    program = std::make_unique<TransferProgram>(startUpValues(folder.path(), std::move(commandLine), "mm/dd/yy"));
  }
  // The returned launcher notes the start, runs nothing and answers whether the program was
  // installed. It keeps a pointer to the fixture, so the fixture must outlive the menu that uses
  // it.
  TransferMenuRules::Launcher recorder(bool installed = true) {
    return [this, installed](const ProgramStart& start) {
      starts.push_back(start);
      return installed;
    };
  }

  // Members are destroyed in reverse order: the program goes first, the scope ends before its
  // prompter, and the folder is removed last.
  TempFolder folder;
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope{prompter};
  std::vector<ProgramStart> starts;
  std::unique_ptr<TransferProgram> program;
};

TEST(TransferWindowsTest, CloseStartsTheMainProgramOnceAndClosesTheMenu) {
  ProgramFixture f("KR");
  TransferMenu menu(*f.program, f.recorder());
  EXPECT_EQ(menu.windowTitle(), "Transfer Menu");
  menu.show();
  menu.ExitButton()->click();
  EXPECT_EQ(f.starts, (std::vector<ProgramStart>{{"KR.EXE", ""}}));
  EXPECT_FALSE(menu.isVisible());
  EXPECT_TRUE(f.prompter.messages.empty());
}

TEST(TransferWindowsTest, ClosingTheMenuByItsFrameStartsNothing) {
  ProgramFixture f("KR");
  TransferMenu menu(*f.program, f.recorder());
  menu.show();
  // Starting the main program belongs to the exit button and not to the closing of the window.
  menu.close();
  EXPECT_TRUE(f.starts.empty());
}

TEST(TransferWindowsTest, TheMenuShowsItsSixDirectionsAndChecksTheirFolders) {
  // The folder pndata is missing, so a transfer that needs it must be refused with a message
  // naming that program.
  ProgramFixture f("AV", {"krdata", "AVDATA"});
  TransferMenu menu(*f.program, f.recorder(false));
  menu.show();
  for (const MenuButton& entry : menuButtons()) {
    QPushButton* button = menu.button(entry.name);
    ASSERT_NE(button, nullptr) << entry.name;
    EXPECT_EQ(button->text().toStdString(), entry.caption);
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
  }
  menu.button("PNtoAVButton")->click();
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_NE(f.prompter.messages[0].text.find("Pennick"), std::string::npos);

  f.prompter.messages.clear();
  menu.OldTransferButton()->click();
  // The start is noted even though the launcher answers no. The program gets the command line's AV
  // as its argument.
  EXPECT_EQ(f.starts, (std::vector<ProgramStart>{{"BRENLOW.EXE", "AV"}}));
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "Transfer program not available.");
  EXPECT_TRUE(menu.isVisible());
}

TEST(TransferWindowsTest, ANewRosterIsWrittenAndListedAndTheChooserStaysOpen) {
  ProgramFixture f("KR");
  LoadRoster chooser(*f.program);
  chooser.show();
  EXPECT_EQ(chooser.windowTitle(), "Rosters");
  EXPECT_FALSE(chooser.LoadButton()->isVisible());  // an empty folder
  EXPECT_FALSE(chooser.DeleteButton()->isVisible());
  // The header's signal is raised by hand in place of a double click. With no roster in the grid
  // it leads to a request to select one.
  chooser.Grid1()->horizontalHeader()->sectionDoubleClicked(0);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "Select a roster to load");

  // Both answers are laid out in advance, since the click on the new button asks its questions
  // before it shows the name field.
  f.prompter.messageAnswers = {MessageResult::Yes};
  f.prompter.inputAnswers = {std::string("18")};
  chooser.NewButton()->click();
  ASSERT_TRUE(chooser.NewRosterFrame()->isVisible());
  EXPECT_FALSE(chooser.Grid1()->isEnabled());
  typeInto(chooser.NewRosterName(), "Club a/.");
  EXPECT_EQ(chooser.NewRosterName()->text(), "Club a");  // typed keys are filtered
  chooser.OK2Button()->click();

  const auto header = readFile(f.folder / "avdata" / "CLUB A.av5");
  // The size is asserted first because the next lines read single bytes.
  ASSERT_EQ(header.size(), 781u);
  // The low byte comes first: 136 + 19 x 256 = 5000.
  EXPECT_EQ(header[0] | header[1] << 8, 5000);
  EXPECT_EQ(header[152], 18);
  EXPECT_FALSE(chooser.NewRosterFrame()->isVisible());
  ASSERT_EQ(chooser.Grid1()->rowCount(), 1);
  EXPECT_EQ(chooser.Grid1()->item(0, 0)->text(), "18 hole");
  EXPECT_EQ(chooser.Grid1()->item(0, 1)->text(), "CLUB A");
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_TRUE(chooser.LoadButton()->isVisible());

  // Return in the grid loads the current roster. The choice reaches the caller through the
  // program's values, not through the dialog's result.
  pressKey(chooser.Grid1(), Qt::Key_Return);
  EXPECT_EQ(chooser.result(), QDialog::Accepted);
  EXPECT_EQ(f.program->values.selectedHandicapRoster, "CLUB A");
}

TEST(TransferWindowsTest, OpenOnlyOffersLoadingAndCancelEmptiesTheChoice) {
  ProgramFixture f("KR");
  // Name and extension are in a case other than that of the file written above, yet the roster
  // must be found and listed in capitals. Byte 152 holds the number of holes.
  model::testing::writeFile(f.folder / "avdata" / "club b.AV5", model::testing::RawRecord(781).u8(152, 9).bytes);
  // Set beforehand, so that the empty value at the end can only come from the cancel button.
  f.program->values.selectedHandicapRoster = "OTHER";
  LoadRoster chooser(*f.program);
  // The tag is set before the window is shown. A roster is there this time, so it is the tag that
  // hides the delete button and not an empty folder.
  chooser.setTag("openonly");
  chooser.show();
  EXPECT_FALSE(chooser.NewButton()->isVisible());
  EXPECT_FALSE(chooser.DeleteButton()->isVisible());
  EXPECT_EQ(chooser.Grid1()->item(0, 0)->text(), "9 hole");
  EXPECT_EQ(chooser.Grid1()->item(0, 1)->text(), "CLUB B");
  chooser.CancelButton()->click();
  EXPECT_EQ(chooser.result(), QDialog::Rejected);
  EXPECT_TRUE(f.program->values.selectedHandicapRoster.empty());
}

}  // namespace
}  // namespace kr::transfer
