/*
 * Checks the editors for list views and printed layouts: the naming rules, the list of stored
 * views, the column chooser and the two builders on top of it. A builder is opened new or on a
 * stored name, columns are moved between the available and the chosen list, checkSave judges a
 * typed name without writing, and save writes the files. The tests then read the result back
 * through GridClass, through a second builder or line by line. Views are kept in one file and
 * layouts in two, ending in 1 and 2 after the given extension. Names are compared without regard
 * to case throughout, which matters for replacing and renaming.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/GridClass.h"
#include "reports/CustomFieldCaptions.h"
#include "reports/editors/ColumnChooser.h"
#include "reports/editors/LayoutBuilderModel.h"
#include "reports/editors/LayoutNames.h"
#include "reports/editors/ViewBuilderModel.h"
#include "reports/editors/ViewList.h"
#include "support/TempFolder.h"

namespace kr::reports {
namespace {

namespace fs = std::filesystem;
using Outcome = BuilderSave::Outcome;

// Counts only lines that end in carriage return plus line feed. Text after the last such pair is
// dropped, so a file written with bare line feeds or without its final ending would fail the
// comparisons.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Writes a tournament view with the given keys.
void writeView(const fs::path& folder, const std::string& name, const std::vector<std::string>& keys, int frozen = 1) {
  // Writes through GridClass instead of the builder, so a test can create names the builder
  // refuses, such as those starting with "(" or "~".
  GridClass view(folder);
  view.SetListType("Player");
  view.GridColProp().AssignColumnProperties("Player", false);
  view.SetListNumberofColsFrozen(static_cast<std::int16_t>(frozen));
  // Column order positions start at 1.
  for (std::size_t i = 0; i < keys.size(); ++i) view.SetColumnOrder(static_cast<int>(i) + 1, keys[i]);
  // The file on disk gets a 1 after the extension: "beta" is stored as beta.lt1. A failed
  // assertion leaves only this helper, not the calling test.
  ASSERT_TRUE(view.SaveGridList(name, ".lt"));
}

// Counts names without regard to case, so lowerName must be given in lower case. Asking whether
// one spelling exists would not do: a file system that respects case could hold the old and the
// new spelling side by side.
int filesNamed(const fs::path& folder, const std::string& lowerName) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // std::tolower is undefined for negative values, so each char goes through unsigned char
    // first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    count += name == lowerName;
  }
  return count;
}

TEST(LayoutNames, TypedNamesAreCutAndChecked) {
  EXPECT_EQ(typedLayoutName("  Club  Champions  "), "Club  Champions");
  // 45 characters are cut to the limit of 40; in the case above, only the outer spaces go.
  EXPECT_EQ(typedLayoutName(std::string(45, 'x')), std::string(40, 'x'));
  // opening is the name under which the layout was opened, empty for a new one.
  struct Case {
    const char* name;
    const char* opening;
    bool acceptable;
  };
  const Case cases[] = {
      {"Spring Open 2", "", true},
      {"../krdata/KRMASTER", "", false},
      {"a/b", "", false},
      {"..", "", false},
      {"(System copy", "", false},
      {"~hidden", "", false},
      {"Tab\tname", "", false},
      {"Old-Name_1", "old-name_1", true},  // kept under the name it was opened with
      {"Old-Name_2", "old-name_1", false},
      {"", "", false},
  };
  // Old-Name_1 passes only because it equals the opening name apart from case; Old-Name_2 has the
  // same kinds of characters and is refused. The last case has both names empty, so equality with
  // the opening name alone must not be enough.
  for (const Case& c : cases) EXPECT_EQ(isAcceptableLayoutName(c.name, ".lt", c.opening), c.acceptable) << c.name;
}

TEST(ViewList, ListsUserViewsFirstAndNamesUnreadableFiles) {
  testing::TempFolder folder;
  writeView(folder.path(), "beta", {"LFName", "IDNum", "TFlight0"});
  writeView(folder.path(), "Alpha", {"LFName", "IDNum"});
  writeView(folder.path(), "(Standard", {"LFName"});
  writeView(folder.path(), "~work", {"LFName"});
  writeView(folder.path(), ")report", {"LFName"});
  folder.write("Roster.lm1", "1,0,0\r\n");
  folder.write("Broken.lt1", "");

  const ViewListing listing = listViews(folder.path(), ".lt");
  // Seven files yield three rows: names starting with "~" or ")" are left out, Roster has another
  // extension, and the empty Broken file is reported separately.
  ASSERT_EQ(listing.rows.size(), 3u);
  EXPECT_EQ(listing.rows[0].name, "Alpha");
  EXPECT_EQ(listing.rows[0].columns, "2 cols");
  EXPECT_EQ(listing.rows[1].name, "beta");
  EXPECT_EQ(listing.rows[2].name, "(Standard");
  // Plain character order would put "(" first, yet views with that prefix come after the user's
  // own and are marked "S".
  EXPECT_EQ(listing.rows[2].style, "S");
  EXPECT_EQ(listing.unreadable, std::vector<std::string>{"Broken"});
  // A view that cannot be read can still be removed by name.
  EXPECT_TRUE(removeViewFile(folder.path(), "Broken", ".lt"));
  EXPECT_FALSE(fs::exists(folder / "Broken.lt1"));
}

TEST(ViewList, GrowsWithTheFolder) {
  testing::TempFolder folder;
  // 620 files show that the listing has no small fixed limit. One header line is enough for a file
  // to be listed.
  for (int i = 0; i < 620; ++i) folder.write("View" + std::to_string(i) + ".lt1", "1,0,0\r\n");
  EXPECT_EQ(listViews(folder.path(), ".lt").rows.size(), 620u);
}

TEST(ViewBuilder, KeepsFourFrozenColumns) {
  testing::TempFolder folder;
  writeView(folder.path(), "Wide", {"LFName", "IDNum", "TFlight0", "TTeamNumber0", "TCart0"}, 4);
  ViewBuilderModel builder(folder.path(), "Player", ".lt");
  ASSERT_EQ(builder.openEdit("Wide"), BuilderOpening::Ready);
  EXPECT_EQ(builder.frozen(), 4);
  // checkSave comes before save, as in the other tests that save under a checked name; the file is
  // then reloaded to show that all four frozen columns were stored.
  ASSERT_EQ(builder.checkSave("Wide").outcome, Outcome::Ready);
  ASSERT_TRUE(builder.save("Wide"));
  GridClass reloaded(folder.path());
  ASSERT_EQ(reloaded.LoadGridList("Wide", ".lt"), 5);
  EXPECT_EQ(reloaded.ListNumberofColsFrozen(), 4);

  // Values outside the range are pulled to its ends: with these five columns, -1 becomes 0 and 5
  // becomes 4. The first pair names its type so that the other braces can take the same one.
  for (auto [asked, kept] : {std::pair{-1, 0}, {0, 0}, {4, 4}, {5, 4}}) {
    builder.setFrozen(asked);
    EXPECT_EQ(builder.frozen(), kept) << asked;
  }
}

TEST(ViewBuilder, PermanentViewOpensAsACopyWithoutAName) {
  testing::TempFolder folder;
  writeView(folder.path(), "(Standard", {"LFName", "IDNum"});
  // Kept to show at the end that neither opening the view nor the refused checks touched the file.
  const std::string before = testing::TempFolder::read(folder / "(Standard.lt1");
  ViewBuilderModel builder(folder.path(), "Player", ".lt");
  EXPECT_EQ(builder.openEdit("(Standard"), BuilderOpening::PermanentCopy);
  // With no opening name, the copy cannot be taken for the original on saving. A new name is
  // required, and the original's name is refused because of its leading bracket.
  EXPECT_EQ(builder.openingName(), "");
  EXPECT_EQ(builder.columns().chosenKeys(), (std::vector<std::string>{"LFName", "IDNum"}));
  const BuilderSave check = builder.checkSave("   ");
  EXPECT_EQ(check.outcome, Outcome::Refused);
  EXPECT_EQ(check.text, "You did not enter a name for your View.");
  EXPECT_EQ(builder.checkSave("(Standard").outcome, Outcome::Refused);
  EXPECT_EQ(testing::TempFolder::read(folder / "(Standard.lt1"), before);
}

TEST(ViewBuilder, RenamePromptsAndCaseOnlyRename) {
  testing::TempFolder folder;
  writeView(folder.path(), "Alpha", {"LFName"});
  writeView(folder.path(), "Beta", {"IDNum"});
  ViewBuilderModel builder(folder.path(), "Player", ".lt");
  ASSERT_EQ(builder.openEdit("Alpha"), BuilderOpening::Ready);

  // "beta" matches the stored "Beta" without regard to case, so the user must be asked. The view's
  // own name and an unused name need no question.
  const BuilderSave other = builder.checkSave("beta");
  EXPECT_EQ(other.outcome, Outcome::AskReplace);
  EXPECT_EQ(other.text, "A view with this name already exists.  Do you want to replace that view with this view?");
  EXPECT_EQ(other.title, "Replace existing view with this view?");
  EXPECT_EQ(builder.checkSave("Alpha").outcome, Outcome::Ready);
  EXPECT_EQ(builder.checkSave("Gamma").outcome, Outcome::Ready);

  // Only the case differs from the opening name, so this is a rename and not the replacement of
  // another view. After the save exactly one file may be left, whichever spelling the file system
  // would accept.
  const BuilderSave caseOnly = builder.checkSave("ALPHA");
  ASSERT_EQ(caseOnly.outcome, Outcome::Ready);
  ASSERT_TRUE(builder.save(caseOnly.name));
  EXPECT_EQ(filesNamed(folder.path(), "alpha.lt1"), 1);
}

TEST(ViewBuilder, NoColumnsAndUnreadableViews) {
  testing::TempFolder folder;
  // The text breaks off within its first line, so the view counts as unreadable. The builder still
  // offers the available columns and simply starts with none chosen.
  folder.write("Broken.lt1", "3,0");
  ViewBuilderModel builder(folder.path(), "Player", ".lt");
  EXPECT_EQ(builder.openEdit("Broken"), BuilderOpening::Unreadable);
  EXPECT_TRUE(builder.columns().chosen().empty());
  EXPECT_FALSE(builder.columns().available().empty());
  const BuilderSave check = builder.checkSave("Broken");
  // The name itself would do; the save is held back by the empty column list, and showColumns is
  // set along with the message.
  EXPECT_EQ(check.text, "This view has no columns.");
  EXPECT_TRUE(check.showColumns);
}

TEST(ViewBuilder, HeadersKeepQuotesAndLoseLineBreaks) {
  testing::TempFolder folder;
  ViewBuilderModel builder(folder.path(), "Player", ".lt");
  builder.openNew();
  // The first argument is the position in the available list and the second the place among the
  // chosen columns.
  ASSERT_TRUE(builder.addColumn(0, 0));
  builder.columns().setHeader(0, "Say \"Hi\"\r\nthere");
  // The carriage return and line feed together become one space. The quotes stay and must also
  // survive being written to the file and read again.
  EXPECT_EQ(builder.columns().chosen()[0].header, "Say \"Hi\" there");
  EXPECT_EQ(builder.view().NumTimesListLoaded(), 0);
  ASSERT_TRUE(builder.save("Quoted"));
  GridClass reloaded(folder.path());
  ASSERT_EQ(reloaded.LoadGridList("Quoted", ".lt"), 1);
  EXPECT_EQ(reloaded.GridColProp().GridColumns.Find(reloaded.ColumnOrder(1))->ColumnHeaderName, "Say \"Hi\" there");
}

TEST(ColumnChooser, MovesColumnsBetweenTheLists) {
  GridColumnClass catalogue;
  catalogue.AssignColumnProperties("Player", false);
  ColumnChooser chooser(catalogue);
  const std::size_t group1 = chooser.available().size();
  // A copy, because the available list changes with the calls that follow.
  const std::string first = chooser.available()[0].key;
  ASSERT_TRUE(chooser.add(0, 0));
  EXPECT_EQ(chooser.available().size(), group1 - 1);
  chooser.chooseGroup(2);
  chooser.chooseGroup(1);
  // Changing group rebuilds the available list, and a column already chosen must not come back
  // with it.
  EXPECT_EQ(chooser.available().size(), group1 - 1);  // the chosen column stays out
  chooser.chooseGroup(2);
  const std::size_t group2 = chooser.available().size();
  // Group 2 is on show although the column came from group 1. It goes into the visible list at
  // position 0, which makes that list one longer.
  ASSERT_TRUE(chooser.remove(0, 0));  // back into the list on show
  EXPECT_EQ(chooser.available().size(), group2 + 1);
  EXPECT_EQ(chooser.available()[0].key, first);
  // Nothing is chosen any more, and the next call uses a position past the end; both return false.
  EXPECT_FALSE(chooser.remove(0, 0));
  EXPECT_FALSE(chooser.add(999, 0));
}

// The chooser shows a custom field's name where its header holds the field's tag.
TEST(ColumnChooser, ShowsCustomFieldNamesInPlaceOfTheirTags) {
  GridColumnClass catalogue;
  CustomFieldCaptions captions;
  captions.text[1] = "Locker";
  catalogue.SetCaptions(captions);
  catalogue.AssignColumnProperties("Player", false);
  ColumnChooser chooser(catalogue);
  const std::pair<const char*, const char*> headers[] = {
      {"<MISCFIELDNAME7>", "Locker"}, {"Gross<L>Hcp", "Gross<L>Hcp"}, {"Score", "Score"}};
  for (const auto& [header, shown] : headers) {
    // Only the field's tag is replaced by the name. Other text in angle brackets, as in
    // "Gross<L>Hcp", is shown as it stands.
    const ChooserRow row{"MiscT2X", "", header, 3, 0};
    EXPECT_EQ(chooser.shownHeader(row), shown) << header;
  }
}

class LayoutBuilder : public ::testing::Test {
 protected:
  LayoutBuilderModel newLayout(const std::vector<std::string>& keys) {
    LayoutBuilderModel builder(folder.path(), "Player", ".rt");
    // The header items are set before openNew, which takes them over as the titles of the new
    // layout.
    builder.SetReportHeaderItem(1, "(Tournament Name)");
    builder.SetReportHeaderItem(2, "(Course Name Played)");
    builder.openNew();
    for (const std::string& key : keys) chooseKey(builder, key);
    return builder;
  }
  // Looks through groups 1 to 9 and appends the first column with this key. It has to be void
  // because FAIL returns without a value; after a failure newLayout goes on with that column
  // missing.
  static void chooseKey(LayoutBuilderModel& builder, const std::string& key) {
    for (int group = 1; group <= 9; ++group) {
      builder.columns().chooseGroup(group);
      const auto& available = builder.columns().available();
      for (std::size_t i = 0; i < available.size(); ++i) {
        if (available[i].key == key) {
          // Adding may change the available list that the loop is walking through, so the function
          // returns at once.
          builder.addColumn(i, builder.columns().chosen().size());
          return;
        }
      }
    }
    FAIL() << key;
  }
  std::vector<std::string> lines(const std::string& file) const {
    return linesOf(testing::TempFolder::read(folder / file));
  }

  testing::TempFolder folder;
};

TEST_F(LayoutBuilder, NewLayoutWithDefaultsWritesBothParts) {
  LayoutBuilderModel builder = newLayout({"LFName", "TGrossTotal0"});
  EXPECT_EQ(builder.settings.titles[0], "(Tournament Name)");
  ASSERT_EQ(builder.checkSave("Results").outcome, Outcome::Ready);
  ASSERT_TRUE(builder.save("Results"));

  // Part one has 9 fixed lines, then 12 and 38 lines for empty entries, which makes 59. The
  // columns follow from index 59, each with its key, its position in quotes, its width and its
  // header, so two columns give 61 lines.
  std::vector<std::string> part1 = {"2,1,0",          "\"ARIAL\",10,1,0", "\"ARIAL\",10,0,0", "#FALSE#,#FALSE#,5,1",
                                    "\"Player\",0,0", "\"\",0,0",         "\"\",0,0",         "\"\",1,1",
                                    "\"\",2,2"};
  for (int i = 1; i <= 12; ++i) part1.push_back("\"\",0,0");
  for (int i = 1; i <= 38; ++i) part1.push_back("\"\"," + std::to_string(i) + ",0");
  part1.push_back("\"LFName\",\"1\",500,\"Name\"");
  part1.push_back("\"TGrossTotal0\",\"2\",500,\"Gross Score\"");
  const auto written1 = lines("Results.rt1");
  // Asserted before the loop, since a shorter file would be read past its end.
  ASSERT_EQ(written1.size(), part1.size());
  for (std::size_t i = 0; i < part1.size(); ++i) EXPECT_EQ(written1[i], part1[i]) << "line " << i + 1;

  std::vector<std::string> part2 = {"\"ARIAL\",15,1", "\"(Tournament Name)\",\"(No line)\",\"(No line)\",\"\",\"\"",
                                    "\"CST\"", "#TRUE#", "#TRUE#"};
  // Two flags are on and the other eighteen off, giving 20 flag lines after the font, titles and
  // "CST" lines.
  for (int i = 3; i <= 20; ++i) part2.push_back("#FALSE#");
  EXPECT_EQ(lines("Results.rt2"), part2);
}

TEST_F(LayoutBuilder, ThreeGolfersPerRowRepeatTheColumns) {
  LayoutBuilderModel builder = newLayout({"LFName", "IDNum", "TFlight0", "TGrossTotal0"});
  builder.settings.golfersPerRow = 3;
  ASSERT_TRUE(builder.save("Threes"));
  GridClass saved(folder.path());
  // Four columns for three golfers are stored as 12. Column 6, for example, gives (6 - 1) % 4 = 1
  // and so repeats IDNum.
  ASSERT_EQ(saved.LoadGridReport("Threes", ".rt"), 12);
  EXPECT_EQ(saved.ReportGolferPerRow(), 3);
  const char* keys[] = {"LFName", "IDNum", "TFlight0", "TGrossTotal0"};
  for (int col = 1; col <= 12; ++col) EXPECT_EQ(saved.ColumnOrder(col), keys[(col - 1) % 4]) << col;
  const auto written = lines("Threes.rt1");
  for (int i = 0; i < 12; ++i) {
    // The stored position starts again at 1 for each golfer, so the fifth column line carries "1"
    // and not "5".
    const std::string number = "\",\"" + std::to_string(i % 4 + 1) + "\",";
    EXPECT_NE(written[static_cast<std::size_t>(59 + i)].find(number), std::string::npos)
        << written[static_cast<std::size_t>(59 + i)];
  }
  LayoutBuilderModel reopened(folder.path(), "Player", ".rt");
  ASSERT_EQ(reopened.openEdit("Threes"), BuilderOpening::Ready);
  // On reopening, the repeats are folded back into the four columns the user chose.
  EXPECT_EQ(reopened.columns().chosen().size(), 4u);
}

// BlankColumn1 can be chosen more than once, so it never leaves the available list. Its header
// belongs to the key and not to one place: changing it at position 1 also changes position 3.
TEST_F(LayoutBuilder, RepeatableColumnStaysAvailableAndSharesItsHeader) {
  LayoutBuilderModel builder = newLayout({"LFName", "BlankColumn1", "IDNum", "BlankColumn1"});
  auto& columns = builder.columns();
  ASSERT_EQ(columns.chosen().size(), 4u);
  columns.chooseGroup(9);
  const auto& available = columns.available();
  EXPECT_TRUE(
      std::any_of(available.begin(), available.end(), [](const ChooserRow& r) { return r.key == "BlankColumn1"; }));
  columns.setHeader(1, "|");
  EXPECT_EQ(columns.chosen()[3].header, "|");
  // Removing one of the two copies must not add a second entry to the list, so the count has to
  // stay the same.
  const std::size_t shown = columns.available().size();
  ASSERT_TRUE(builder.removeColumn(3, 0));
  EXPECT_EQ(columns.available().size(), shown);  // not put back
  ASSERT_TRUE(builder.save("Spaced"));
  GridClass saved(folder.path());
  ASSERT_EQ(saved.LoadGridReport("Spaced", ".rt"), 3);
  EXPECT_EQ(saved.GridColProp().GridColumns.Find("BlankColumn1")->ColumnHeaderName, "|");
}

TEST_F(LayoutBuilder, EditClampsStoredValuesAndCaseOnlyRenameKeepsOneFile) {
  LayoutBuilderModel builder = newLayout({"LFName"});
  ASSERT_TRUE(builder.save("Stored"));
  // Stores settings through GridClass that the builder then has to correct: no separator rows and
  // line colour 7.
  GridClass odd(folder.path());
  ASSERT_GT(odd.LoadGridReport("Stored", ".rt"), 0);
  odd.SetReportGolferPerRow(1);
  odd.SetReportSeparatorLine(0);
  odd.SetReportSeparatorLineColor(7);
  ASSERT_TRUE(odd.SaveGridReport("Stored", ".rt"));

  LayoutBuilderModel edited(folder.path(), "Player", ".rt");
  ASSERT_EQ(edited.openEdit("Stored"), BuilderOpening::Ready);
  // Zero separator rows open as a separator that is switched off with a row count of 1, and colour
  // 7 is brought down to 3.
  EXPECT_FALSE(edited.settings.separator);
  EXPECT_EQ(edited.settings.separatorRows, 1);
  EXPECT_EQ(edited.settings.lineColour, 3);
  const BuilderSave caseOnly = edited.checkSave("STORED");
  ASSERT_EQ(caseOnly.outcome, Outcome::Ready);
  ASSERT_TRUE(edited.save(caseOnly.name));
  // A layout has two files, and the rename must leave a single copy of each.
  EXPECT_EQ(filesNamed(folder.path(), "stored.rt1"), 1);
  EXPECT_EQ(filesNamed(folder.path(), "stored.rt2"), 1);

  LayoutBuilderModel other = newLayout({"IDNum"});
  // This builder was opened new, so "stored" is someone else's name for it and calls for a
  // question, although the file is now spelled in capitals.
  EXPECT_EQ(other.checkSave("stored").outcome, Outcome::AskReplace);
  EXPECT_EQ(other.checkSave("a/../b").text, kNameRefusedNotice);
}

// Style 1 is bold, 2 italic and 3 both, with "Regular" for 0. The bold word brings its own
// trailing space, which remains when no italic follows, so "Bold " is the exact expected text.
TEST(LayoutFonts, FontBoxText) {
  EXPECT_EQ(fontBoxText({"ARIAL", 15, 1}), "ARIAL - 15\nBold ");
  EXPECT_EQ(fontBoxText({"Times", 10, 2}), "Times - 10\nItalic");
  EXPECT_EQ(fontBoxText({"Times", 10, 3}), "Times - 10\nBold Italic");
  EXPECT_EQ(fontBoxText({"Times", 9, 0}), "Times - 9\nRegular");
}

}  // namespace
}  // namespace kr::reports
