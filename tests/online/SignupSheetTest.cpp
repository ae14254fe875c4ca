// The signup import's files: the sheet list, the players of a sheet, signups.txt and the
// layout the main program's import wizard reads.
#include <gtest/gtest.h>

#include "shared/ImportSettings.h"
#include "online/signups/SignupSheet.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/BasicDate.h"
#include "support/TempFolder.h"

namespace kr::online {
namespace {

using kr::testing::TempFolder;

// A fixed day stands in for today, so that dates filled in for missing ones can be compared.
const platform::Date kToday = platform::DateSerial(2012, 6, 1);

TEST(SignupSheetList, NewestFirstThenByNameAndOnlyPlainFileNames) {
  TempFolder folder;
  const auto file = folder.write("list.xml",
                                 "<root><signups><Tree>"
                                 "<Node Value=\"b\" Text=\"Beta\" datecreated=\"20120301101010\"/>"
                                 "<Node Value=\"a\" Text=\"alpha\" datecreated=\"20120301090000\"/>"
                                 "<Node Value=\"n\" Text=\"Newest\" datecreated=\"20120402000000\"/>"
                                 "<Node Value=\"..\\x\" Text=\"Up\" datecreated=\"20120402000000\"/>"
                                 "<Node Value=\"a:b\" Text=\"Colon\" datecreated=\"20120402000000\"/>"
                                 "<Node Value=\"\" Text=\"Empty\" datecreated=\"20120402000000\"/>"
                                 "<Node Value=\"Spring Open_2\" Text=\"Undated\" datecreated=\"bad\"/>"
                                 "</Tree></signups></root>");
  const auto sheets = ReadSheetList(file, kToday);
  ASSERT_TRUE(sheets);
  std::vector<std::string> order;
  for (const SignupSheetEntry& sheet : *sheets) order.push_back(sheet.value + " " + signupDateText(sheet.created));
  // The date "bad" is replaced by today, which puts that sheet first. "a" and "b" share a day and
  // go by name, although the time of "b" is later. The values with a backslash or a colon and the
  // empty one are left out.
  EXPECT_EQ(order,
            (std::vector<std::string>{"Spring Open_2 06/01/2012", "n 04/02/2012", "a 03/01/2012", "b 03/01/2012"}));
  // A missing file gives no value, unlike a list without sheets.
  EXPECT_FALSE(ReadSheetList(folder / "missing.xml", kToday));
}

// The items mix checked, unchecked, header and label nodes, and the first key is in capitals here
// but small in the player data. Further members of a group use the prefixes ply2 to ply4. The tab
// in a name and the line break in a phone number would split columns and rows if they were written
// out as they are.
constexpr const char* kFoursome =
    "<signup><items><Tree>"
    "<Node Checked=\"True\" Category=\"SectionHeader\" XMLID=\"head\" Text=\"Players\"/>"
    "<Node Checked=\"true\" Category=\"Text\" XMLID=\"First_Name\" Text=\"First\"/>"
    "<Node Checked=\"False\" Category=\"Text\" XMLID=\"last_name\" Text=\"Last\"/>"
    "<Node Checked=\"True\" Category=\"Label\" XMLID=\"note\" Text=\"Note\"/>"
    "<Node Checked=\"True\" Category=\"Text\" XMLID=\"cellphone\" Text=\"Cell\"/>"
    "</Tree></items><xsomes>4</xsomes>"
    "<player date=\"20120510120000\" pay=\"Card\"><first_name>Ann\tB</first_name><cellphone>555&#13;&#10;1</cellphone>"
    "<ply2first_name>Bob</ply2first_name><ply3first_name></ply3first_name>"
    "<ply4cellphone>777</ply4cellphone></player>"
    "<player pay=\"Cash\"><first_name>Cy</first_name></player>"
    "</signup>";

TEST(SignupSheetPlayers, AskedItemsOnlyAndARowPerMemberWithValues) {
  TempFolder folder;
  const auto table = ReadSignupSheet(folder.write("s.xml", kFoursome), kToday);
  ASSERT_TRUE(table);
  std::vector<std::string> keys;
  for (const SignupColumn& column : table->columns) keys.push_back(column.key);
  // Date and payment come first in any sheet tested here, followed by the checked items that take
  // an answer. Keys are in small letters, so First_Name matches the element first_name.
  EXPECT_EQ(keys, (std::vector<std::string>{"@date", "@pay", "first_name", "cellphone"}));
  EXPECT_EQ(table->columns[2].heading, "First");
  // This counts player elements and not rows: two signups make four rows below.
  EXPECT_EQ(table->signups, 2);
  using Row = std::vector<std::string>;
  // Bob has a name and the fourth member a phone, so both get a row; the third member's only
  // element is empty and gives none. Added members leave date and payment blank. Cy's signup has
  // no date and gets today's.
  EXPECT_EQ(table->rows, (std::vector<Row>{{"05/10/2012", "Card", "Ann\tB", "555\r\n1"},
                                           {"", "", "Bob", ""},
                                           {"", "", "", "777"},
                                           {"06/01/2012", "Cash", "Cy", ""}}));
  // Tabs, carriage returns and line feeds each become one blank, so 555, CR, LF, 1 is written with
  // two blanks between. The text then holds tabs between columns and line ends between rows alone.
  EXPECT_EQ(SignupsText(*table),
            "05/10/2012\tCard\tAnn B\t555  1\r\n\t\tBob\t\r\n\t\t\t777\r\n06/01/2012\tCash\tCy\t\r\n");
  EXPECT_FALSE(ReadSignupSheet(folder / "none.xml", kToday));
}

// The size is a 41-digit number, too large for any integer type. It must neither throw nor fall
// back to a single player: the ninth member is still found and becomes the second row.
TEST(SignupSheetPlayers, AGroupSizeBeyondAnyNumberGivesTheLargestGroup) {
  TempFolder folder;
  const auto table = ReadSignupSheet(
      folder.write("s.xml",
                   "<signup><items><Tree><Node Checked=\"True\" Category=\"Text\" XMLID=\"first_name\"/></Tree></items>"
                   "<xsomes>9" +
                       std::string(40, '9') +
                       "</xsomes><player date=\"20120101000000\" pay=\"x\"><first_name>Ann</first_name>"
                       "<ply9first_name>Zed</ply9first_name></player></signup>"),
      kToday);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->rows.size(), 2u);
  EXPECT_EQ(table->rows[1][2], "Zed");
}

// The player has a value for the header item h, but headers and labels ask nothing, so it is
// ignored. The signup still gets its row with date and payment.
TEST(SignupSheetPlayers, ASheetOfHeadersAndLabelsHasTheFixedColumnsOnly) {
  TempFolder folder;
  const auto table = ReadSignupSheet(
      folder.write("s.xml",
                   "<signup><items><Tree><Node Checked=\"True\" Category=\"SectionHeader\" XMLID=\"h\"/>"
                   "<Node Checked=\"True\" Category=\"Label\" XMLID=\"l\"/></Tree></items><xsomes>1</xsomes>"
                   "<player date=\"20120101000000\" pay=\"x\"><h>1</h></player></signup>"),
      kToday);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->columns.size(), 2u);
  EXPECT_EQ(table->rows, (std::vector<std::vector<std::string>>{{"01/01/2012", "x"}}));
}

TEST(SignupImportFields, KeysMapToTheRosterImportFields) {
  // Keys are matched without regard to case, as GENDER shows. The two fixed columns and an unknown
  // key such as shirt give (None), so the wizard passes over them.
  const std::pair<const char*, const char*> cases[] = {
      {"idnum", "ID# - Player's ID number"},
      {"GENDER", "Sex -- Male indicated by M or 0, Female indicated by F,W, or 1"},
      {"cellphone", "Home Phone"},
      {"waddress3", "Work Address line #3"},
      {"@date", "(None)"},
      {"@pay", "(None)"},
      {"shirt", "(None)"},
  };
  for (const auto& [key, field] : cases) EXPECT_EQ(ImportFieldFor(key), field) << key;
}

class SignupImportTest : public ::testing::Test {
 protected:
  TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to, so it is destroyed first.
  platform::ScriptedPrompter::Scope scope{prompter};
  SignupTable table;

  // Each row needs one value per column, in the same order, since the layout describes columns by
  // position.
  void SetUp() override {
    for (const char* key : {"@date", "@pay", "first_name", "gender", "cellphone"}) table.columns.push_back({key, key});
    table.rows = {{"05/10/2012", "Card", "Ann", "F", "555"}};
    table.signups = 1;
  }
  std::filesystem::path xml(const std::string& name) const { return folder / "XML" / name; }
};

TEST_F(SignupImportTest, TheLayoutReadsBackInTheImportWizardAndIsKeptOnASecondImport) {
  // The last argument lists the sheets still on offer; layouts of other sheets are cleared away.
  ASSERT_EQ(WriteSignupImport(folder.path(), "Spring", table, {"Spring"}), SignupImportResult::Imported);
  EXPECT_EQ(TempFolder::read(xml("signups.txt")), "05/10/2012\tCard\tAnn\tF\t555\r\n");
  const shared::ImportSettings settings = shared::readImportSettings(xml("Spring.imp"));
  EXPECT_EQ(settings.destination, "");
  EXPECT_EQ(settings.file, xml("signups.txt").string());
  // The text file has no heading line, so reading starts at its first row.
  EXPECT_EQ(settings.startRow, 1);
  EXPECT_EQ(settings.delimiter, shared::kTabDelimiter);
  EXPECT_EQ(settings.qualifier, shared::kNoQualifier);
  // One field stands for each column, in column order. The date and payment columns stay in the
  // list as (None), since leaving them out would shift the names onto the wrong columns.
  EXPECT_EQ(settings.fields,
            (std::vector<std::string>{"(None)", "(None)", "First name",
                                      "Sex -- Male indicated by M or 0, Female indicated by F,W, or 1", "Home Phone"}));

  // This plays a user who has changed the layout in the wizard. With one column fewer, a layout
  // written anew would differ, so the unchanged text proves that an existing one is kept.
  folder.write("XML/Spring.imp", "\"Members\"\r\n");
  ASSERT_EQ(TempFolder::read(xml("Spring.imp")), "\"Members\"\r\n");
  table.columns.pop_back();
  ASSERT_EQ(WriteSignupImport(folder.path(), "Spring", table, {"Spring"}), SignupImportResult::Imported);
  EXPECT_EQ(TempFolder::read(xml("Spring.imp")), "\"Members\"\r\n");
}

TEST_F(SignupImportTest, LayoutsOfSheetsNoLongerListedAreRemovedButNotTheStandardOnes) {
  std::filesystem::create_directories(folder / "XML");
  // Old.imp is the one file to go. Fall.imp is matched to FALL without regard to case, the four
  // standard layouts stay in either spelling, and notes.txt is no layout.
  for (const char* name : {"KRR.IMP", "krt.imp", "AV.IMP", "PN.imp", "Old.imp", "Fall.imp", "notes.txt"})
    folder.write(std::string("XML/") + name, "x");
  ASSERT_EQ(WriteSignupImport(folder.path(), "Spring", table, {"Spring", "FALL"}), SignupImportResult::Imported);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "XML"))
    left.push_back(entry.path().filename().string());
  // The order of a directory listing is not fixed. Sorting by bytes puts capitals first, which is
  // why krt.imp comes after Spring.imp.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"AV.IMP", "Fall.imp", "KRR.IMP", "PN.imp", "Spring.imp", "krt.imp",
                                            "notes.txt", "signups.txt"}));
}

TEST_F(SignupImportTest, AnEmptySheetOrAnUnwritableFileImportsNothing) {
  SignupTable empty = table;
  empty.rows.clear();
  // With no rows the import stops before it writes anything, so neither the text nor a layout
  // appears.
  EXPECT_EQ(WriteSignupImport(folder.path(), "Spring", empty, {}), SignupImportResult::NoPlayers);
  EXPECT_FALSE(std::filesystem::exists(xml("signups.txt")));
  EXPECT_FALSE(std::filesystem::exists(xml("Spring.imp")));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "There are no players signuped.  Cannot import.");

  // A filled folder in place of signups.txt makes the write fail, and replacing it by a plain
  // remove fails too.
  std::filesystem::create_directories(xml("signups.txt"));
  std::filesystem::create_directories(xml("signups.txt") / "in the way");
  EXPECT_EQ(WriteSignupImport(folder.path(), "Spring", table, {}), SignupImportResult::WriteFailed);
  EXPECT_EQ(prompter.messages.back().text, "Import NOT successful.");
  // No layout may be left when the text could not be written, because it would name a file that
  // cannot be read.
  EXPECT_FALSE(std::filesystem::exists(xml("Spring.imp")));
}

}  // namespace
}  // namespace kr::online
