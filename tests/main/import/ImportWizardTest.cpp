/*
 * Drives the import wizard through its steps with scripted answers and a destination that only
 * records what it receives. Each test has its own folder, prompter and wizard, and mostly begins
 * with wizardOn, which loads the wizard, names a data file and clicks to the wanted step.
 * Finishing saves the settings file and hands the parsed rows, with one field name per column, to
 * the destination, whose answer decides whether the wizard counts as transferred.
 */
#include "main/import/ImportWizard.h"

#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::main::import {
namespace {

using platform::MessageResult;

// Stands in for a real destination and keeps the last table it was given. The names hold an empty
// item and one behind "End", so a correct field list has just four entries: the empty item is
// skipped and reading stops at "End". "First name" is therefore entry 2 of the list, though it is
// item 3 here.
class FakeDestination : public ImportDestination {
 public:
  std::vector<std::string> names = {"(None)", "ID#", "", "First name", "Last name", "End", "After the end"};
  std::string destination = "Men's \"A\" Club";
  bool accepts = true;
  int transfers = 0;
  std::vector<std::string> fields;
  long rows = 0;

  std::string FieldName(int i) override {
    return i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)] : "";
  }
  std::string Destination() override { return destination; }
  bool TransferRecords(const ImportTable& table, ImportReport& report) override {
    ++transfers;
    fields = table.fields;
    rows = table.rows.rowCount();
    report.appendLine("rows: " + std::to_string(rows));
    return accepts;
  }
};

class ImportWizardTest : public ::testing::Test {
 protected:
  ImportWizardTest() { scope.emplace(prompter); }

  std::filesystem::path settings() const { return folder / "XML" / "KRR.imp"; }
  void writeSettings(const std::string& text) const {
    std::filesystem::create_directories(folder / "XML");
    folder.write("XML/KRR.imp", text);
  }
  // The file name is fixed, so a later call overwrites the earlier file; tests also call it again
  // just to get the path.
  std::filesystem::path dataFile(const std::string& text = "1\tAnn\tLee\n2\tBob\tKay\n") const {
    return folder.write("golfers.txt", text);
  }
  // A loaded wizard on step `step` with the data file chosen.
  ImportWizard& wizardOn(int step) {
    wizard.Form_Load();
    wizard.setFileToImport(dataFile().string());
    // Tabs are clicked one by one because a click two steps ahead is refused. Loading leaves the
    // wizard on step 1, so that step needs no click and step 0 is reached by going back.
    for (int s = 2; s <= step; ++s) wizard.tabClicked(s);
    if (step == 0) wizard.tabClicked(0);
    return wizard;
  }

  // The wizard comes last because its initializer uses the destination and, through settings(),
  // the folder.
  testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  std::optional<platform::ScriptedPrompter::Scope> scope;
  FakeDestination destination;
  ImportWizard wizard{destination, "KRR", settings(), "/home"};
};

TEST_F(ImportWizardTest, AMissingSettingsFileLeavesTabNoQualifierAndStartRowOne) {
  wizard.Form_Load();
  EXPECT_TRUE(wizard.loaded());
  EXPECT_EQ(wizard.step(), 1);
  EXPECT_EQ(wizard.fileToImport(), "");
  EXPECT_EQ(wizard.startRow(), 1);
  EXPECT_EQ(wizard.delimiter(), shared::kTabDelimiter);
  EXPECT_EQ(wizard.qualifier(), shared::kNoQualifier);
  // The delimiter used is the one shown: the tab.
  wizard.setFileToImport(dataFile().string());
  wizard.tabClicked(2);
  EXPECT_EQ(wizard.table().columnCount(), 3);
}

TEST_F(ImportWizardTest, SettingsAreRestoredAndColumnNamesMatchTheFieldListWithoutRegardToCase) {
  const auto file = dataFile("\"x\";'y'\n");
  // The lines are destination, file, start row, delimiter, qualifier, and then one field name for
  // each column from column 0. The qualifier is stored as its character, and the single quote
  // reads back as choice 1.
  writeSettings("\"dest\"\r\n\"" + file.string() +
                "\"\r\n3\r\n3\r\n\"'\"\r\n\"FIRST NAME\"\r\n\"Nickname\"\r\n\"\"\r\n\"last name\"\r\n");
  wizard.Form_Load();
  EXPECT_EQ(wizard.fileToImport(), file.string());
  EXPECT_EQ(wizard.startRow(), 3);
  EXPECT_EQ(wizard.delimiter(), 3);
  EXPECT_EQ(wizard.qualifier(), 1);
  EXPECT_EQ(wizard.fields(), (std::vector<std::string>{"(None)", "ID#", "First name", "Last name"}));
  EXPECT_EQ(wizard.columnField(0), 2);
  EXPECT_EQ(wizard.columnField(1), 0);  // not in the list
  EXPECT_EQ(wizard.columnField(2), 0);
  EXPECT_EQ(wizard.columnField(3), 3);
  EXPECT_EQ(wizard.columnField(4), 0);  // beyond the file
}

TEST_F(ImportWizardTest, UnreadableSettingsItemsKeepTheirDefaults) {
  // Row 0, delimiter 7 and the word "double" are not usable values, so each falls back to its own
  // default and the rest of the file is still read.
  writeSettings("\"d\"\r\n\"f\"\r\n0\r\n7\r\n\"double\"\r\n");
  wizard.Form_Load();
  EXPECT_EQ(wizard.startRow(), 1);
  EXPECT_EQ(wizard.delimiter(), shared::kTabDelimiter);
  EXPECT_EQ(wizard.qualifier(), shared::kNoQualifier);
}

TEST_F(ImportWizardTest, FinishWritesTheSettingsFileLineByLineWithCrLf) {
  ImportWizard& w = wizardOn(3);
  w.setColumnField(1, 2);
  w.setColumnField(2, 3);
  w.setColumnField(7, 1);  // beyond the file's columns: not saved
  ASSERT_TRUE(w.FinishButton_Click());
  // Quotes within the destination are written as they are, not doubled. After the path come start
  // row 1, delimiter 1 (the tab) and "(None)" for the qualifier; the next "(None)" is column 0, to
  // which no field was given.
  const std::string expected = "\"Men's \"A\" Club\"\r\n\"" + dataFile().string() +
                               "\"\r\n1\r\n1\r\n\"(None)\"\r\n\"(None)\"\r\n\"First name\"\r\n\"Last name\"\r\n";
  EXPECT_EQ(testing::TempFolder::read(settings()), expected);
  EXPECT_EQ(destination.fields, (std::vector<std::string>{"(None)", "First name", "Last name"}));
  EXPECT_TRUE(w.transferred());
  EXPECT_EQ(w.results(), "rows: 2\n");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text.substr(0, 18), "Transfer Complete.");
  // A destination and path holding quotes read back as written.
  ImportWizard again(destination, "KRR", settings(), "/home");
  again.Form_Load();
  EXPECT_EQ(shared::readImportSettings(settings()).destination, destination.destination);
  EXPECT_EQ(again.columnField(2), 3);
  // The result becomes "FINISH" on closing after a transfer; in the refused case below it stays
  // empty.
  w.CloseButton_Click();
  EXPECT_EQ(w.ReturnResult(), "FINISH");
}

TEST_F(ImportWizardTest, ARefusedTransferLeavesTheWizardOnItsLastStep) {
  destination.accepts = false;
  ImportWizard& w = wizardOn(3);
  EXPECT_FALSE(w.FinishButton_Click());
  EXPECT_FALSE(w.transferred());
  EXPECT_EQ(w.step(), 3);
  EXPECT_EQ(w.ReturnResult(), "");
}

TEST_F(ImportWizardTest, FinishAfterACutPreviewImportsTheWholeFile) {
  std::string lines;
  for (int i = 0; i < 20; ++i) lines += "a\tb\n";
  wizard.Form_Load();
  auto now = std::chrono::steady_clock::time_point();
  // Each look at this clock moves it on by 4 seconds, so the 10 second limit runs out after a few
  // looks without any waiting. The preview then holds only part of the 20 lines, and finishing has
  // to read the file again to pass on all of them.
  wizard.setPreviewLimit({[&now] { return now += std::chrono::seconds(4); }, std::chrono::seconds(10)});
  wizard.setFileToImport(dataFile(lines).string());
  wizard.tabClicked(2);
  wizard.tabClicked(3);
  ASSERT_TRUE(wizard.previewCut());
  ASSERT_TRUE(wizard.FinishButton_Click());
  EXPECT_EQ(destination.rows, 20);
}

TEST_F(ImportWizardTest, ChangingDelimiterOrQualifierParsesAgain) {
  ImportWizard& w = wizardOn(2);
  w.setFileToImport(dataFile("\"a,b\",c\n").string());
  // Taken after the file change, so that the count below shows exactly one new parse for the new
  // delimiter.
  const int parses = w.parses();
  w.setDelimiter(0);
  EXPECT_EQ(w.parses(), parses + 1);
  // With the comma and no qualifier the line splits at both commas into "a, b" and c, the quotes
  // staying in the cells. Once the double quote is the qualifier, the first comma belongs to the
  // cell and two columns remain.
  EXPECT_EQ(w.table().columnCount(), 3);
  w.setQualifier(0);
  EXPECT_EQ(w.table().columnCount(), 2);
  EXPECT_EQ(w.table().cell(0, 0), "a,b");
}

// One click and what must follow from it. The tab number matters only for the Tab action, and an
// empty notice means that no message may appear at all.
struct NavigationCase {
  const char* name;
  int from;
  enum { Next, Back, Tab } action;
  int tab;
  bool haveFile;
  int step;
  const char* result;
  const char* notice;
};

class NavigationTest : public ImportWizardTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationTest, GoesWhereTheRulesSay) {
  const NavigationCase& c = GetParam();
  ImportWizard& w = wizardOn(c.from);
  // The file is swapped for a missing one only after the starting step is reached, since getting
  // there may need a readable file. Messages are cleared next, so that only those of the tested
  // click count.
  if (!c.haveFile) w.setFileToImport((folder / "gone.txt").string());
  prompter.messages.clear();
  if (c.action == NavigationCase::Next) w.NextButton_Click();
  if (c.action == NavigationCase::Back) w.BackButton_Click();
  if (c.action == NavigationCase::Tab) w.tabClicked(c.tab);
  EXPECT_EQ(w.step(), c.step);
  EXPECT_EQ(w.ReturnResult(), c.result);
  if (*c.notice) {
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, c.notice);
  } else {
    EXPECT_TRUE(prompter.messages.empty());
  }
}

// Forward moves go one step at a time: from 1, a click on tab 3 changes nothing and says nothing.
// Backward a tab may jump any distance, as from 3 to 0. Next and a tab click give different
// notices for the same missing file. The names become test names, so they must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, NavigationTest,
    ::testing::Values(NavigationCase{"NextFromFileStepParses", 1, NavigationCase::Next, 0, true, 2, "", ""},
                      NavigationCase{"NextWithoutFile", 1, NavigationCase::Next, 0, false, 1, "",
                                     "You must select a file to import"},
                      NavigationCase{"NextToFields", 2, NavigationCase::Next, 0, true, 3, "", ""},
                      NavigationCase{"TabTwoAheadReturns", 1, NavigationCase::Tab, 3, true, 1, "", ""},
                      NavigationCase{"TabOneAheadWithUnreadableFile", 1, NavigationCase::Tab, 2, false, 1, "",
                                     "Select a valid file to import"},
                      NavigationCase{"TabBackAnyDistance", 3, NavigationCase::Tab, 0, true, 0, "", ""},
                      NavigationCase{"BackOneStep", 3, NavigationCase::Back, 0, true, 2, "", ""},
                      NavigationCase{"BackFromFileStepLeaves", 1, NavigationCase::Back, 0, true, 1, "BACK", ""},
                      NavigationCase{"BackFromFirstStepLeaves", 0, NavigationCase::Back, 0, true, 0, "BACK", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(ImportWizardTest, ButtonsFollowTheStep) {
  ImportWizard& w = wizardOn(0);
  // Only the button's state is meant here; the handler called on step 0 still ends with "BACK", as
  // the navigation cases show.
  EXPECT_FALSE(w.backEnabled());
  EXPECT_TRUE(w.nextEnabled());
  EXPECT_FALSE(w.finishShown());
  w.tabClicked(1);
  w.tabClicked(2);
  w.tabClicked(3);
  EXPECT_TRUE(w.backEnabled());
  EXPECT_FALSE(w.nextEnabled());
  EXPECT_TRUE(w.finishShown());
  EXPECT_TRUE(w.mappingBuilt());
}

TEST_F(ImportWizardTest, SignupModeShowsTheMappingAndBackAlwaysLeaves) {
  const auto file = dataFile();
  writeSettings("\"\"\r\n\"" + file.string() + "\"\r\n1\r\n1\r\n\"\"\r\n\"ID#\"\r\n\"First name\"\r\n");
  // No Form_Load and no file choice come before this call: the wizard takes the file from the
  // settings, parses it and goes directly to the mapping. Steps 1 and 2 are hidden, so Back leaves
  // with "BACK" here, where the normal wizard would go from step 3 to 2.
  wizard.SetImportSignup(true);
  EXPECT_EQ(wizard.step(), 3);
  EXPECT_TRUE(wizard.mappingBuilt());
  EXPECT_EQ(wizard.table().rowCount(), 2);
  EXPECT_EQ(wizard.stepCaption(0), "3. Import to...");
  EXPECT_EQ(wizard.stepCaption(3), "4. Fields to import to");
  EXPECT_TRUE(wizard.stepShown(0) && wizard.stepShown(3));
  EXPECT_FALSE(wizard.stepShown(1) || wizard.stepShown(2));
  EXPECT_EQ(wizard.columnField(1), 2);
  wizard.BackButton_Click();
  EXPECT_EQ(wizard.ReturnResult(), "BACK");
}

TEST_F(ImportWizardTest, CancelAndNoImportAsk) {
  ImportWizard& w = wizardOn(3);
  w.setColumnField(0, 1);
  // The answers are used in order: the first pair goes to the two requests to clear the columns,
  // the second pair to the two cancels. A No must leave the mapping and the result untouched, and
  // message 2 is therefore the first cancel question.
  prompter.messageAnswers = {MessageResult::No, MessageResult::Yes, MessageResult::No, MessageResult::Yes};
  w.setAllColumnsToNoImport();
  EXPECT_EQ(w.columnField(0), 1);
  w.setAllColumnsToNoImport();
  EXPECT_EQ(w.columnField(0), 0);
  w.CancelButton_Click();
  EXPECT_EQ(w.ReturnResult(), "");
  w.CancelButton_Click();
  EXPECT_EQ(w.ReturnResult(), "CANCEL");
  EXPECT_EQ(prompter.messages[0].text, "Set all columns to NO IMPORT?");
  EXPECT_EQ(prompter.messages[2].title, "Cancel?");
}

TEST_F(ImportWizardTest, ChoosingAFileStartsInTheDataPathAndCancelChangesNothing) {
  wizard.Form_Load();
  wizard.setFileToImport("kept");
  // The first answer is a cancelled dialog and the second a path of blanks; both must leave "kept"
  // in place. Only the third is taken, and its text shows in the preview before any step is
  // clicked.
  prompter.fileAnswers = {std::nullopt, std::string("  "), dataFile().string()};
  wizard.chooseFile();
  wizard.chooseFile();
  EXPECT_EQ(wizard.fileToImport(), "kept");
  wizard.chooseFile();
  EXPECT_EQ(wizard.fileToImport(), dataFile().string());
  EXPECT_EQ(prompter.files[0].folder, "/home");
  EXPECT_EQ(prompter.files[0].title, "Get file to import");
  EXPECT_EQ(wizard.preview(), "1\tAnn\tLee\n2\tBob\tKay\n");
}

}  // namespace
}  // namespace kr::main::import
