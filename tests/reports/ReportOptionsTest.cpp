/*
 * Checks the option values behind the report dialogs and the rules that derive captions, lists and
 * layout from them. Most file tests set values, save them, and either split the written text into
 * lines or load it back, so both the position of a value and its reading are pinned. Lines in
 * these files carry no names, which makes their order the format: an inserted or moved control
 * shifts each value after it. Loading is expected to give usable values even from a missing, short
 * or out-of-range file. The remaining tests call the rule functions directly with tables of cases.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "reports/options/ReportParameterValues.h"
#include "reports/options/XReportParameterValues.h"
#include "shared/CommaFile.h"
#include "support/TempFolder.h"

namespace kr::reports {
namespace {

// Splits on line feeds and drops one trailing carriage return, so the result is the same for both
// line endings. Blank lines are kept, but a final line ending adds no extra entry, which lets the
// tests compare size() with the exact number of lines in the file.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// There are 159 names but 165 lines because a grid takes one line for each of its rows while the
// other controls take one line each.
TEST(ReportParametersFile, EveryOrderedControlIsKnownOnceAndTheFileHas165Lines) {
  const auto order = reportParametersFileOrder();
  EXPECT_EQ(order.size(), 159u);
  std::set<std::string_view> seen;
  OptionValues values = newReportParameterValues();
  for (std::string_view name : order) {
    // insert().second is false for a name already in the set, so a control listed twice fails
    // here.
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_NE(values.control(name), nullptr) << name;
  }
  // Every control that holds a value is in the file.
  for (const OptionControl& control : reportParameterControls()) {
    // The loop above shows that each ordered name is a control; this one shows the reverse. Labels
    // are left out because they hold nothing to save.
    if (control.kind != OptionKind::Label) {
      EXPECT_TRUE(seen.count(control.name)) << control.name;
    }
  }
  EXPECT_EQ(OptionValues::lineCount(reportParameterControls(), order), 165);
}

TEST(ReportParametersFile, LineMapOfTheWrittenFile) {
  testing::TempFolder folder;
  OptionValues values = newReportParameterValues();
  values.setGridLine("IncludeWhatGrid", 1, "All players");
  values.setGridLine("SortHowGrid", 3, "Net, ascending");
  values.setNumber("T6Check4", 1);
  values.setNumber("T7List(5)", 50);
  values.setNumber("YScroll(3)", -25);
  values.setText("T15Text", "Say \"cheese\"");
  values.setNumber("T0List(0)", 2);
  values.setGridLine("SCTextGrid", 2, "Good luck");
  values.setNumber("T1Check(0)", 2);
  ASSERT_TRUE(saveReportParameters(values, folder / "Report.06D"));

  const auto file = lines(testing::TempFolder::read(folder / "Report.06D"));
  ASSERT_EQ(file.size(), 165u);
  EXPECT_EQ(file[0], "\"All players\"");
  // IncludeWhatGrid row 1 is at index 0 and SortHowGrid row 3 at index 5, directly before T6Check4
  // at 6, so the two grids fill the first six lines.
  EXPECT_EQ(file[5], "\"Net, ascending\"");
  EXPECT_EQ(file[6], "1");                        // T6Check4
  EXPECT_EQ(file[8], "50");                       // T7List(5)
  EXPECT_EQ(file[13], "-25");                     // YScroll(3)
  EXPECT_EQ(file[18], "\"Say \"\"cheese\"\"\"");  // T15Text, quotes doubled
  EXPECT_EQ(file[19], "0");                       // T15Option1(2)
  EXPECT_EQ(file[27], "0");                       // T13Option2(0)
  // A selected option is written as -1 and an unselected one as 0, unlike a check, which is
  // written as the number it was given (1 for T6Check4, 2 for T1Check(0)).
  EXPECT_EQ(file[28], "-1");                      // T13Option2(1), selected by design
  EXPECT_EQ(file[120], "2");                      // T0List(0)
  EXPECT_EQ(file[140], "\"Good luck\"");          // SCTextGrid row 2
  EXPECT_EQ(file[164], "2");                      // T1Check(0)
}

TEST(ReportParametersFile, RoundTripAndDamagedFiles) {
  testing::TempFolder folder;
  OptionValues values = newReportParameterValues();
  values.setText("T1Text", "Bring \"your\" clubs, please");
  values.setNumber("T12List", 7);
  values.select("T12Option2(0)", true);
  values.select("T12Option2(1)", false);
  values.setNumber("XScroll(1)", 100);
  ASSERT_TRUE(saveReportParameters(values, folder / "Report.06D"));
  const OptionValues read = loadReportParameters(folder / "Report.06D");
  EXPECT_EQ(read.text("T1Text"), "Bring \"your\" clubs, please");
  EXPECT_EQ(read.number("T12List"), 7);
  EXPECT_TRUE(read.selected("T12Option2(0)"));
  EXPECT_FALSE(read.selected("T12Option2(1)"));
  EXPECT_EQ(read.number("XScroll(1)"), 100);

  // Out-of-range list index reads 0; a bad check value and bad scroll keep their design
  // value; a file cut short leaves the rest as designed.
  std::string damaged = "\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n7\n1\n51\n-1\n4\n500\n";
  // The text has twelve lines: six empty grid rows, then 7 for T6Check4, 1 for T6Check3, and 51,
  // -1, 4 and 500 for T7List(5) down to T7List(2). One bad line must not disturb the reading of
  // the next.
  folder.write("cut.06D", damaged);
  const OptionValues cut = loadReportParameters(folder / "cut.06D");
  EXPECT_EQ(cut.number("T6Check4"), 0);  // 7 is no check value
  EXPECT_EQ(cut.number("T6Check3"), 1);
  EXPECT_EQ(cut.number("T7List(5)"), 0);  // 51 is past the 51 entries
  EXPECT_EQ(cut.number("T7List(4)"), 0);  // -1 reads as 0
  EXPECT_EQ(cut.number("T7List(3)"), 4);
  EXPECT_EQ(cut.number("T7List(2)"), 0);  // 500 past the list
  // The file ends long before this option's line at index 28, so the designed selection must
  // survive.
  EXPECT_TRUE(cut.selected("T13Option2(1)"));
  // A file that does not exist gives the designed values instead of an error.
  EXPECT_EQ(loadReportParameters(folder / "absent").number("T12List"), 0);
}

// The value counts hundredths of an inch and its sign gives the direction: negative is up or left,
// positive is down or right. For example -25 on the vertical axis reads "0.25 inches up", and 0
// gives the same text on both axes.
TEST(ReportParametersRules, AlignmentCaptions) {
  const struct {
    bool vertical;
    int value;
    const char* caption;
  } cases[] = {
      {true, -25, "0.25 inches up"},   {true, 0, "No adjustment"},       {true, 100, "1.00 inches down"},
      {false, -3, "0.03 inches left"}, {false, 50, "0.50 inches right"}, {false, 0, "No adjustment"},
  };
  for (const auto& c : cases) EXPECT_EQ(alignmentCaption(c.vertical, c.value), c.caption) << c.value;
  EXPECT_FALSE(alignmentExplanation(0).empty());
  EXPECT_FALSE(alignmentExplanation(2).empty());
  EXPECT_TRUE(alignmentExplanation(3).empty());
}

// The panel number alone decides the placement. In these cases a shown area sits at 5500 or 90
// twips, and a hidden one (panels 5, 17 and -1) has a left of 0 and both extras off. The include
// part and the use-list part are never on together here.
TEST(ReportParametersRules, SortIncludeAreaPlacement) {
  const struct {
    int panel;
    bool shown;
    int left;
    bool include;
    bool useList;
  } cases[] = {
      {0, true, 5500, false, false}, {1, true, 5500, false, false}, {2, true, 90, false, true},
      {4, true, 90, true, false},    {5, false, 0, false, false},   {11, true, 90, false, true},
      {16, true, 90, true, false},   {17, false, 0, false, false},  {-1, false, 0, false, false},
  };
  for (const auto& c : cases) {
    const SortIncludeArea area = sortIncludeAreaFor(c.panel);
    EXPECT_EQ(area.shown, c.shown) << c.panel;
    EXPECT_EQ(area.leftTwips, c.left) << c.panel;
    EXPECT_EQ(area.includeShown, c.include) << c.panel;
    EXPECT_EQ(area.useListShown, c.useList) << c.panel;
  }
}

TEST(ReportParametersRules, ListEntriesAndTheirValues) {
  const auto percent = reportParameterListEntries("T7List(0)");
  ASSERT_EQ(percent.size(), 19u);
  for (const OptionListEntry& entry : percent) EXPECT_EQ(std::to_string(entry.itemValue), entry.text);
  const auto maxHandicap = reportParameterListEntries("T7List(5)");
  ASSERT_EQ(maxHandicap.size(), 51u);
  // The position in a list is not its value: position 0 carries 99 and position 50 reads "1". The
  // options file stores the position, so reordering these entries would change what existing files
  // mean.
  EXPECT_EQ(maxHandicap[0].itemValue, 99);
  EXPECT_EQ(maxHandicap[50].text, "1");
  EXPECT_EQ(reportParameterListEntries("T7List(3)")[4].text, "No Strokes");
  EXPECT_EQ(reportParameterListEntries("T12List")[7].text, "Best 8 total score");
  // Every list's entries match the size the table gives it.
  for (const OptionControl& control : reportParameterControls()) {
    // The table's size and the built entries must agree, otherwise a position valid by one would
    // be out of range by the other.
    if (control.kind == OptionKind::List) {
      EXPECT_EQ(static_cast<int>(reportParameterListEntries(control.name).size()), control.listSize) << control.name;
    }
  }
}

TEST(ReportParametersRules, CustomFieldCaptions) {
  const auto captions = customFieldCheckCaptions({"Shirt", " ", "Club", "Paid", "Meal"});
  // Looking up a missing name in the map yields an empty string, so an absent caption fails its
  // comparison instead of crashing. Such a lookup also adds an entry, which is why the final count
  // is taken from captions and not from byName.
  std::map<std::string, std::string> byName(captions.begin(), captions.end());
  EXPECT_EQ(byName["T1Check(7)"], "Print Shirt");
  EXPECT_EQ(byName["T3Check(11)"], "Print Meal");
  EXPECT_EQ(byName["T8Check(5)"],
            "Print Shirt  (Note: Only the column header is displayed. No data is shown in column)");
  EXPECT_EQ(byName["T9Check(16)"], "Meal");
  // The second field name is a single space, which counts as unnamed and falls back to "Custom
  // Field 2".
  EXPECT_EQ(byName["T2Check(8)"], "Print Custom Field 2");
  EXPECT_EQ(captions.size(), 25u);
}

// The 278 lines are 3 sort keys (0 to 2), 254 column widths (3 to 256) and 21 control lines from
// 257 on. Width n is therefore at index n + 3, as with width 253 at index 256.
TEST(TeamResultsOptionsFile, RoundTripWith278Lines) {
  testing::TempFolder folder;
  XReportParameterValues values(4);
  values.sortKeys[0] = {3, -1};
  values.sortKeys[2] = {7, 0};
  values.Setcolumnwidth(0, 250);
  values.Setcolumnwidth(253, 1800);
  values.Setcolumnwidth(254, 99);  // outside: ignored
  values.controls.setNumber("T1List(0)", 3);
  values.controls.setNumber("T1Check(7)", 1);
  values.controls.setGridLine("SortHowGrid", 1, "Team \"net\" total");
  const auto file = teamResultsOptionsFile(folder.path(), "(Best Two)");
  ASSERT_TRUE(saveTeamResultsOptions(values, file));
  const auto text = lines(testing::TempFolder::read(file));
  ASSERT_EQ(text.size(), 278u);
  EXPECT_EQ(text[0], "3,-1");
  EXPECT_EQ(text[3], "250");
  EXPECT_EQ(text[256], "1800");
  EXPECT_EQ(text[257], "1");  // T1Check(7)

  const XReportParameterValues read = loadTeamResultsOptions(file, 4);
  // ColumnSorted and ColumnSortedHow count sort keys from 1, while the sortKeys array counts from
  // 0.
  EXPECT_EQ(read.ColumnSorted(1), 3);
  EXPECT_EQ(read.ColumnSortedHow(1), -1);
  EXPECT_EQ(read.ColumnSorted(3), 7);
  EXPECT_EQ(read.columnwidth(253), 1800);
  EXPECT_EQ(read.controls.number("T1List(0)"), 3);
  EXPECT_EQ(read.controls.gridLine("SortHowGrid", 1), "Team \"net\" total");
  // With fewer rounds the stored From index is outside the list and reads as 0.
  EXPECT_EQ(loadTeamResultsOptions(file, 2).controls.number("T1List(0)"), 0);
}

// The To index is the active round, held between 1 and the number of rounds, less one. Three
// rounds with round 2 active give 1; two rounds with round 5 active give 1; one round with none
// active gives 0.
TEST(TeamResultsOptionsFile, WithoutAStoredRangeTheReportRunsFromRoundOneToTheActiveRound) {
  testing::TempFolder folder;
  const auto missing = teamResultsOptionsFile(folder.path(), "Fresh");
  const struct { int rounds, active, to; } cases[] = {{3, 3, 2}, {3, 2, 1}, {3, 1, 0}, {2, 5, 1}, {1, 0, 0}};
  for (const auto& c : cases) {
    // Runs the same checks on a freshly built object and on one loaded from a file that does not
    // exist, since both must start with the same range.
    for (const XReportParameterValues& values :
         {XReportParameterValues(c.rounds, c.active), loadTeamResultsOptions(missing, c.rounds, c.active)}) {
      EXPECT_EQ(values.controls.number("T1List(0)"), 0) << c.rounds << " rounds, active " << c.active;
      EXPECT_EQ(values.controls.number("T1List(1)"), c.to) << c.rounds << " rounds, active " << c.active;
    }
  }
}

TEST(TeamResultsOptionsFile, SortColumnsAndWidthsAreCheckedAgainstTheGrid) {
  XReportParameterValues values(3);
  // The fields are set directly here so that unsuitable numbers reach fitToGrid.
  values.sortKeys = {{{5, -1}, {40, 0}, {-2, -1}}};
  values.widths[1] = -300;
  values.widths[12] = 900;
  values.widths[13] = 800;
  // With 12 columns, sort column 40 is too high and -2 too low, so both become 0, and for the
  // second key the direction is cleared as well. Width 12 is the last one kept; width 13 and the
  // negative width 1 become 0.
  values.fitToGrid(12);
  EXPECT_EQ(values.ColumnSorted(1), 5);
  EXPECT_EQ(values.ColumnSorted(2), 0);
  EXPECT_EQ(values.ColumnSortedHow(2), 0);
  EXPECT_EQ(values.ColumnSorted(3), 0);
  EXPECT_EQ(values.columnwidth(1), 0);
  EXPECT_EQ(values.columnwidth(12), 900);
  EXPECT_EQ(values.columnwidth(13), 0);
}

TEST(TeamResultsOptionsFile, ToBeforeFromBecomesFrom) {
  XReportParameterValues values(5);
  values.controls.setNumber("T1List(0)", 2);  // Round #3
  values.controls.setNumber("T1List(1)", 0);  // Round #1
  // From is index 2 and To is index 0, so To is raised to 2 and the range covers round 3 alone.
  values.orderRoundRange();
  EXPECT_EQ(values.controls.number("T1List(1)"), 2);
}

}  // namespace
}  // namespace kr::reports
