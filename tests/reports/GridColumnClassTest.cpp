/*
 * Pins down the column catalogue that GridColumnClass builds for a row type: its size, order and
 * groups, and the captions its entries carry. The same class serves as catalogue and as entry:
 * AssignColumnProperties fills GridColumns with further GridColumnClass objects, whose own
 * GridColumns stay empty. The helper catalogueOf sets the captions first and then assigns the
 * type, so that the entries can take them up. The last tests cover texts worked out on request,
 * namely group names and header placeholders.
 */
#include "reports/GridColumnClass.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kr::reports {
namespace {

// Some caption slots are left empty, so the tests meet both named and unnamed fields. The blanks
// around "Fees" tell the placeholders apart: <MISCFIELDNAME13> keeps them, while <FIELDNAME> trims
// them.
GridColumnClass catalogueOf(const std::string& type, bool reportFlag) {
  GridColumnClass catalogue;
  CustomFieldCaptions captions;
  captions.tourText = {"Tee Box", "Shirt", "", "", "Tour5", "", "", "", "", ""};
  captions.text = {"Locker", "Club2", "", "", "Text5", "", "", "", "", ""};
  captions.date = {"Joined", "Renewed", "", "", ""};
  captions.currency = {"  Fees  ", "Bar Tab", "", "", "Cur5"};
  catalogue.SetCaptions(captions);
  catalogue.AssignColumnProperties(type, reportFlag);
  return catalogue;
}

// A group seen for the first time starts at 0. Groups without entries do not appear, so comparing
// whole maps also catches an entry in an unexpected group.
std::map<int, int> groupCounts(const GridColumnClass& catalogue) {
  std::map<int, int> counts;
  for (const GridColumnClass& c : catalogue.GridColumns) ++counts[c.groupnum];
  return counts;
}

TEST(GridColumnClass, CatalogueSizesPerRowType) {
  // The catalogue's own groupnum ends as the highest group number in use, or 0 when there are no
  // entries.
  struct Case {
    std::string type;
    bool reportFlag;
    std::size_t total;
    int groupnum;
    std::map<int, int> groups;
  };
  // The report flag adds 11 entries to each type: one in group 1 and ten special columns in a last
  // group of their own, as in 51 + 1 + 10 = 62. Spellings such as "player" and "TEAM" show that
  // letter case does not matter. Course has no columns of its own, so the flag alone gives 1 + 10
  // = 11.
  const Case cases[] = {
      {"Players", false, 51, 3, {{1, 22}, {2, 13}, {3, 16}}},
      {"Players", true, 62, 4, {{1, 23}, {2, 13}, {3, 16}, {4, 10}}},
      {"Player", false, 821, 8, {{1, 42}, {2, 140}, {3, 126}, {4, 126}, {5, 126}, {6, 126}, {7, 126}, {8, 9}}},
      {"player", true, 832, 9, {{1, 43}, {2, 140}, {3, 126}, {4, 126}, {5, 126}, {6, 126}, {7, 126}, {8, 9}, {9, 10}}},
      {"Team", false, 157, 8, {{0, 48}, {1, 12}, {2, 29}, {3, 13}, {4, 13}, {5, 13}, {6, 13}, {7, 13}, {8, 3}}},
      {"TEAM", true, 168, 9, {{0, 48}, {1, 13}, {2, 29}, {3, 13}, {4, 13}, {5, 13}, {6, 13}, {7, 13}, {8, 3}, {9, 10}}},
      {"Course", false, 0, 0, {}},
      {"Course", true, 11, 4, {{1, 1}, {4, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + (c.reportFlag ? " with special columns" : ""));
    const GridColumnClass catalogue = catalogueOf(c.type, c.reportFlag);
    EXPECT_EQ(catalogue.GridColumns.Count(), c.total);
    EXPECT_EQ(catalogue.groupnum, c.groupnum);
    EXPECT_EQ(groupCounts(catalogue), c.groups);
    // A fresh entry has the default width of 500 and no column number, since no layout has placed
    // it yet.
    for (const GridColumnClass& entry : catalogue.GridColumns) {
      EXPECT_EQ(entry.Width, 500);
      EXPECT_TRUE(entry.ColumnNumber.empty());
      EXPECT_EQ(entry.GridColumns.Count(), 0u);
    }
  }
}

// Item counts from 1. With the report flag, Position goes in behind PrintFlag and moves the rest
// down by one, so 52 entries come before the special columns at 53 to 62.
TEST(GridColumnClass, OrderOfTheRosterCatalogue) {
  const GridColumnClass plain = catalogueOf("Players", false);
  EXPECT_EQ(plain.GridColumns.Item(1).DataFieldName, "PrintFlag");
  EXPECT_EQ(plain.GridColumns.Item(2).DataFieldName, "IDNum");
  EXPECT_EQ(plain.GridColumns.Item(3).DataFieldName, "LFName");
  EXPECT_EQ(plain.GridColumns.Item(51).DataFieldName, "Comments");

  const GridColumnClass report = catalogueOf("Players", true);
  EXPECT_EQ(report.GridColumns.Item(2).DataFieldName, "Position");
  EXPECT_EQ(report.GridColumns.Item(62).DataFieldName, "BlankColumn5");
  EXPECT_EQ(report.GridColumns.Item(53).DataFieldName, "Verticallines1");
  EXPECT_EQ(report.GridColumns.Item(53).ColumnFlag, 16);
}

TEST(GridColumnClass, RoundGroupsOfTheTournamentCatalogue) {
  const GridColumnClass c = catalogueOf("Player", true);
  EXPECT_EQ(c.GridColumns.Item(1).DataFieldName, "Position");
  EXPECT_EQ(c.GridColumns.Item(2).DataFieldName, "IDNum");

  const GridColumnClass* lock = c.GridColumns.Find("TLockFlag0");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->groupnum, 2);
  EXPECT_EQ(lock->DataType, 10);
  EXPECT_EQ(c.GridColumns.Item(44).DataFieldName, "TLockFlag0");  // opens group 2
  // These exist for the current round alone, so their numbered forms must be missing. Such keys
  // help make group 2 larger, with 140 entries against 126 for a numbered round.
  for (const char* key : {"TLockFlag1", "TLockFlag5", "TieBreakUSGAGross1", "RTourID1", "TCourseID1"}) {
    EXPECT_EQ(c.GridColumns.Find(key), nullptr) << key;
  }

  // The first entry of group 3 is the team number of round 1.
  const GridColumnClass& round1 = c.GridColumns.Item(44 + 140);
  EXPECT_EQ(round1.DataFieldName, "TTeamNumber1");
  EXPECT_EQ(round1.ColumnHeaderName, "#1-Team #");
  EXPECT_EQ(round1.groupnum, 3);

  // The key ends in the hole and then the round: 183 is hole 18 of round 3, hence the header
  // "#3-18".
  const GridColumnClass* netPoints = c.GridColumns.Find("thoLeNetPoints183");
  ASSERT_NE(netPoints, nullptr);
  EXPECT_EQ(netPoints->ColumnHeaderName, "#3-18");
  EXPECT_EQ(netPoints->ColumnDescription, "#3-Hole Net Points 18");
  EXPECT_EQ(netPoints->ColumnFlag, 2);

  // These keys carry a score against par and then the round, where 0 is the current one: -30 is
  // three under, and 043 is four over in round 3. Four under exists for net scores but not for
  // gross.
  EXPECT_EQ(c.GridColumns.Find("TPBEStatsGross-30")->ColumnHeaderName, "Double Eagle");
  EXPECT_EQ(c.GridColumns.Find("TPBEStatsGross-40"), nullptr);
  EXPECT_EQ(c.GridColumns.Find("TPBEStatsNet-40")->ColumnDescription, "Net Triple Eagle");
  EXPECT_EQ(c.GridColumns.Find("TPBEStatsNet043")->ColumnDescription, "#3-Net Quad Bogeys");

  // Some keys of the current round end in 0 and others, such as RTourID, have no digit, yet they
  // share group 2.
  for (const char* key :
       {"TieBreakUSGAGross0", "TieBreak18to1Net0", "RTourID", "RTourName", "RTourDate", "RoundID", "TCourseID"}) {
    const GridColumnClass* e = c.GridColumns.Find(key);
    ASSERT_NE(e, nullptr) << key;
    EXPECT_EQ(e->groupnum, 2) << key;
  }
  EXPECT_EQ(c.GridColumns.Find("TieBreakHandicapHoleGross0")->ColumnHeaderName, "Total Gross- Handicap hole tiebreak");

  const GridColumnClass* earnings = c.GridColumns.Find("XTotalEarnings");
  EXPECT_EQ(earnings->Alignment, 1);
  EXPECT_EQ(earnings->groupnum, 8);
  EXPECT_EQ(c.GridColumns.Item(832).DataFieldName, "BlankColumn5");
}

// The round prefix may stand in the description alone, as for TeamTeeTime4, or in the header too,
// as for the scramble total. Group 0 is a real group here with 48 entries, so a groupnum of 0 does
// not mean that none was set.
TEST(GridColumnClass, TeamCatalogue) {
  const GridColumnClass c = catalogueOf("Team", false);
  EXPECT_EQ(c.GridColumns.Item(1).DataFieldName, "Team#");
  const GridColumnClass* teeTime = c.GridColumns.Find("TeamTeeTime4");
  ASSERT_NE(teeTime, nullptr);
  EXPECT_EQ(teeTime->ColumnHeaderName, "Tee Time");
  EXPECT_EQ(teeTime->ColumnDescription, "#4-Tee Time");
  EXPECT_EQ(teeTime->DataType, 6);
  EXPECT_EQ(c.GridColumns.Find("TNetTeamTotalScramble3")->ColumnHeaderName, "#3-Scramble Net Total");
  EXPECT_EQ(c.GridColumns.Find("TTieBreakUSGANetScramble3"), nullptr);
  EXPECT_EQ(c.GridColumns.Find("THoleTeamGrossScore180")->groupnum, 0);
  EXPECT_EQ(c.GridColumns.Find("TGrossNetBestballTeamTotal0")->ColumnDescription, "Total Gross\\Net Bestball");
  EXPECT_EQ(c.GridColumns.Item(157).DataFieldName, "XTeamTotalNet");
}

// The description holds the caption itself, while the header holds a numbered placeholder that is
// resolved later. Numbers 1 to 5 are the tour texts, 6 to 10 the general texts, 11 and 12 the
// dates and 13 to 17 the currency fields, so MiscC5X gets 12 + 5 = 17.
TEST(GridColumnClass, CustomFieldEntriesTakeTheClubCaptions) {
  const GridColumnClass c = catalogueOf("Players", false);
  EXPECT_EQ(c.GridColumns.Find("RMiscT2X")->ColumnDescription, "Shirt");
  EXPECT_EQ(c.GridColumns.Find("RMiscT2X")->ColumnHeaderName, "<MISCFIELDNAME2>");
  EXPECT_EQ(c.GridColumns.Find("MiscT1X")->ColumnHeaderName, "<MISCFIELDNAME6>");
  EXPECT_EQ(c.GridColumns.Find("MiscD2X")->ColumnDescription, "Renewed");
  EXPECT_EQ(c.GridColumns.Find("MiscD2X")->ColumnHeaderName, "<MISCFIELDNAME12>");
  EXPECT_EQ(c.GridColumns.Find("MiscC5X")->ColumnHeaderName, "<MISCFIELDNAME17>");
  EXPECT_EQ(c.GridColumns.Find("MiscC5X")->Alignment, 1);
  // Find points into the catalogue, and the temporary lasts until the end of this statement, long
  // enough for the comparison.
  EXPECT_EQ(catalogueOf("Player", false).GridColumns.Find("TMiscT5X")->ColumnDescription, "Tour5");
}

// Names depend on number, type and flag, so an object without a catalogue will do. A number past
// the last group gives an empty text. Group 9 of Player is named only with the flag, whereas Team
// names it without.
TEST(GridColumnClass, GroupNames) {
  GridColumnClass c;
  EXPECT_EQ(c.GetGroupNames(1, "Players", false), "General player items");
  EXPECT_EQ(c.GetGroupNames(4, "Players", false), "");
  EXPECT_EQ(c.GetGroupNames(4, "Players", true), "Special Columns");
  EXPECT_EQ(c.GetGroupNames(5, "Players", true), "");
  EXPECT_EQ(c.GetGroupNames(2, "Player", false), "Current round items");
  EXPECT_EQ(c.GetGroupNames(7, "Player", false), "Round #5 items");
  EXPECT_EQ(c.GetGroupNames(9, "Player", false), "");
  EXPECT_EQ(c.GetGroupNames(9, "Player", true), "Special Columns");
  EXPECT_EQ(c.GetGroupNames(1, "team", false), "General team items");
  EXPECT_EQ(c.GetGroupNames(8, "Team", false), "Totals for All rounds");
  EXPECT_EQ(c.GetGroupNames(9, "Team", false), "Special Columns");
  EXPECT_EQ(c.GetGroupNames(1, "Course", true), "");
}

TEST(GridColumnClass, HeaderPlaceholders) {
  const GridColumnClass c = catalogueOf("Players", false);
  struct Case {
    const char* header;
    const char* key;
    const char* expected;
  };
  // A numbered placeholder ignores the key, and an empty caption or a number past 17 gives an
  // empty text. <FIELDNAME> goes by the key and falls back to the key itself when that is no
  // custom field, as with IDNum. <L> becomes a carriage return. Letter case does not matter, text
  // around a placeholder stays, and one without its closing bracket is left as it is.
  const Case cases[] = {
      {"<MISCFIELDNAME13>", "MiscC1X", "  Fees  "},
      {"<MISCFIELDNAME2>", "RMiscT2X", "Shirt"},
      {"<miscfieldname7>", "MiscT2X", "Club2"},
      {"<MISCFIELDNAME11>", "MiscD1X", "Joined"},
      {"<MISCFIELDNAME18>", "X", ""},
      {"<MISCFIELDNAME3>", "X", ""},
      {"Paid <MISCFIELDNAME13>: total", "X", "Paid   Fees  : total"},
      {"<FIELDNAME>", "MiscC1X", "Fees"},
      {"<FIELDNAME>", "MiscC2X", "Bar Tab"},
      {"<fieldname>", "IDNum", "IDNum"},
      {"[<FIELDNAME>]", "TMiscT2X", "[Shirt]"},
      {"<FIELDNAME>", "RMiscT5X", "Tour5"},
      {"Gross<L>Score", "X", "Gross\rScore"},
      {"A<l>B<L>C", "X", "A\rB\rC"},
      {"No placeholders", "X", "No placeholders"},
      {"<MISCFIELDNAME13", "X", "<MISCFIELDNAME13"},
  };
  // Header and key are added to the message because the same header appears with several keys.
  for (const Case& t : cases) {
    EXPECT_EQ(c.SetWildCardsForHeader(t.header, t.key), t.expected) << t.header << " on " << t.key;
  }
}

}  // namespace
}  // namespace kr::reports
