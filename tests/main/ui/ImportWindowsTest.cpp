/*
 * Runs the import wizard and the roster import window on small tab-delimited files in a temporary
 * folder. Two clicks on Next take the wizard from a chosen file to its mapping grid, where a
 * drop-down per column sets that column's field, and Finish hands the mapping to an
 * ImportDestination and shows its report. One test uses a small destination of its own to see the
 * mapping that arrives, another the real roster import for its longer field names. The fixture
 * opens the master and roster list files before the windows are made.
 */
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include "main/import/RosterImport.h"
#include "main/ui/Import.h"
#include "main/ui/ImportLocalRoster.h"
#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "support/TempFolder.h"

namespace kr::main::ui {
namespace {

// Stands in for a real destination: it offers a few fields and keeps the mapping it is given
// instead of storing golfers.
class Fields : public import::ImportDestination {
 public:
  std::vector<std::string> chosen;
  std::string FieldName(int i) override {
    const char* names[] = {"(None)", "First name", "Last name", "End"};
    // An index past the last name gives an empty string, so a caller may ask beyond the end of the
    // list.
    return i < 4 ? names[i] : "";
  }
  std::string Destination() override { return "Members"; }
  bool TransferRecords(const import::ImportTable& table, import::ImportReport& report) override {
    chosen = table.fields;
    report.appendLine("2 golfers added");
    return true;
  }
};

class ImportWindowsTest : public ::testing::Test {
 protected:
  ImportWindowsTest() {
    // The program folder is a setting of the whole process, so the destructor clears it again for
    // the tests that follow.
    platform::setProgramFolder(folder.path());
    data.program().OpenMasterFile();
    data.program().GetMasterRecord();
    data.program().OpenRosterListFile();
  }
  ~ImportWindowsTest() override { platform::setProgramFolder({}); }

  kr::testing::TempFolder folder;
  // Made from the folder above, and so destroyed before the folder goes.
  model::DataContext data{folder / "krdata"};
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
};

TEST_F(ImportWindowsTest, TheMappingGridHasADropDownPerColumnThatSetsItsField) {
  const auto file = folder.write("golfers.txt", "Ann\tLee\nBob\tKay\n");
  Fields fields;
  Import window(fields, "KRR", folder.path().string(), folder.path());
  // The file is set directly, in place of a choice made by hand on the wizard's first page.
  window.wizard().setFileToImport(file.string());
  window.button("NextButton")->click();
  window.button("NextButton")->click();
  ASSERT_EQ(window.tabs()->currentIndex(), 3);
  EXPECT_FALSE(window.button("FinishButton")->isHidden());
  EXPECT_FALSE(window.button("NextButton")->isEnabled());
  // Columns count from 0, so the two columns of the file are 0 and 1, and column 2 has no
  // drop-down.
  ASSERT_NE(window.columnField(1), nullptr);
  EXPECT_EQ(window.columnField(2), nullptr);
  EXPECT_EQ(window.mappingGrid()->model()->rowCount(), 3);  // the choices, then the rows
  // The columns keep their widths while fields are chosen, and each chosen name fits its box.
  window.show();
  QTableView* grid = window.mappingGrid();
  // Taken after the window is shown, so the layout that showing brings does not count as a change.
  const int widths[] = {grid->columnWidth(0), grid->columnWidth(1)};
  window.columnField(0)->setCurrentIndex(1);
  window.columnField(1)->setCurrentIndex(2);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(grid->columnWidth(c), widths[c]) << c;
    QComboBox* choice = window.columnField(c);
    EXPECT_GE(choice->width(), choice->fontMetrics().horizontalAdvance(choice->currentText()) + 20) << c;
  }
  window.button("FinishButton")->click();
  // Items 1 and 2 of the field list, in the order of the file's columns.
  EXPECT_EQ(fields.chosen, (std::vector<std::string>{"First name", "Last name"}));
  EXPECT_TRUE(window.tabs()->isHidden());
  EXPECT_FALSE(window.button("CloseButton")->isHidden());
  EXPECT_EQ(window.findChild<QPlainTextEdit*>("RBox")->toPlainText(), "2 golfers added\n");
}

// With the roster's long field names five columns of choices fit the window side by side, and
// the horizontal wheel over a choice scrolls the mapping without changing the choice.
TEST_F(ImportWindowsTest, FiveColumnsOfFieldChoicesFitAndTheWheelScrollsThem) {
  // Eight columns, three more than have to fit, so there is something left to scroll to.
  const auto file = folder.write("golfers.txt", "1\tAnn\tLee\tF\t12\tSalem\tOR\tx\n");
  import::RosterImport roster(data);
  Import window(roster, "KRR", folder.path().string(), folder.path());
  window.wizard().setFileToImport(file.string());
  window.button("NextButton")->click();
  window.button("NextButton")->click();
  ASSERT_EQ(window.tabs()->currentIndex(), 3);
  window.show();
  QApplication::processEvents();
  QTableView* grid = window.mappingGrid();
  int five = 0;
  for (int c = 0; c < 5; ++c) five += grid->columnWidth(c);
  EXPECT_LE(five, grid->viewport()->width());
  QComboBox* choice = window.columnField(0);
  ASSERT_NE(choice, nullptr);
  const int chosen = choice->currentIndex();
  ASSERT_EQ(grid->horizontalScrollBar()->value(), 0);
  const QPointF at(choice->width() / 2.0, choice->height() / 2.0);
  // One notch of a horizontal wheel, given in the x part of the angle. It is sent to the drop-down
  // itself, which has to pass it on to the grid.
  QWheelEvent wheel(at, choice->mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(choice, &wheel);
  EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(choice->currentIndex(), chosen);
}

TEST_F(ImportWindowsTest, TheRosterImportNeedsADestinationBeforeTheWizard) {
  ImportLocalRoster form(data, "KRR");
  EXPECT_EQ(form.destinationBox()->text(), "");
  // With no roster chosen, Next asks for one and no wizard is made.
  form.NextButton_Click();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Select a roster to transfer golfers to.");
  EXPECT_EQ(form.wizard(), nullptr);
}

TEST_F(ImportWindowsTest, SignupModeImportsIntoTheRosterNamedLikeTheSheet) {
  ImportLocalRoster form(data, "Spring Scramble");
  form.SetImportSignup(true);
  // No roster was set up beforehand. The sheet's name becomes roster 1, which is made active as
  // well.
  EXPECT_EQ(form.destinationBox()->text().toStdString(), import::rosterItem("Spring Scramble", 1));
  EXPECT_EQ(form.tabs()->tabText(0), "3. Import to...");
  EXPECT_FALSE(form.tabs()->isTabVisible(1));
  EXPECT_FALSE(form.tabs()->isTabVisible(2));
  EXPECT_EQ(data.program().ActiveRoster(), 1);
}

}  // namespace
}  // namespace kr::main::ui
