/*
 * Checks how DataColumnValues turns a column key, often with digits for a hole, a round or a field
 * number, into the text shown in a grid or report. The fixture stores golfers, a team and a
 * tournament, then leaves Adams and team 3 loaded. The reader works on those same shared objects,
 * so whichever record is loaded when Value is called decides the answer. Expected values are
 * either worked out by hand from the score cards or taken from the property the key should read.
 * Later tests add what the reader needs from outside: best-ball choices, a grid sort for
 * positions, and captions from the master record.
 */
#include "reports/DataColumnValues.h"

#include <gtest/gtest.h>

#include "model/GridSort.h"
#include "model/ProgramClass.h"
#include "model/ScoringFixture.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/BasicDate.h"
#include "reports/GridClass.h"

namespace kr::reports {
namespace {

using model::PlayerClass;
using model::testing::ScoringFixture;

// Two players over two rounds with handicaps, the active round 2, and team 3.
class DataColumnValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = f.tournament();
    t.SetName("Spring Cup");
    t.SetDateofRound(2, platform::DateSerial(2024, 5, 12));
    t.SetActiveRound(2);
    t.SaveRecord();

    adams = f.addPlayer("Adams", [](PlayerClass& p) {
      // The rounds get different indexes, so a key that ignored its round digit would be caught.
      p.SetTourIndex(10.4, 1);
      p.SetTourIndex(9.8, 2);
      p.SetTourTeamOn(3, 2);
      p.SetTourLockFlag("Y", 2);
      p.SetTourFlight("B", 2);
      p.SetTourPutts(31, 1);
      p.SetTourEarnings(12.5, 2);
      p.SetTourMiscInTourText(2, "Blue");
      // Each hole counts 4 except those listed: 72 - 1 + 2 = 73 in all, 35 on the front nine and
      // 38 on the back.
      ScoringFixture::card(p, 1, 4, {{1, 3}, {18, 6}});
      // 18 holes of 5 with a 4 on hole 2 give 89, so the two rounds add up to 162.
      ScoringFixture::card(p, 2, 5, {{2, 4}});
    });
    baker = f.addPlayer("Baker", [](PlayerClass& p) { ScoringFixture::card(p, 1, 4); });
    PlayerClass& golfer = f.player();
    // The record read with false takes the golfer's own fields, such as index and e-mail, while
    // the one read with true takes the fields of each round. Each must be saved with the flag it
    // was read with.
    golfer.GetRecord(adams + 9, false);
    golfer.SetMiscText(1, "Locker 7");
    golfer.SetMiscCurrency(2, 35.25);
    golfer.SetIndex(8.3);
    // A handicap better than scratch is kept as a negative number and shown with a plus sign: -1.5
    // reads "+1.50".
    golfer.SetHandicap(-1.5);
    golfer.SetPrintPlayer("Y");
    golfer.SaveRecord(adams + 9, false);

    auto& team = f.context.team();
    team.BlankTeamRecord();
    team.SetTeamName("Eagles");
    team.SetSponsor("Pro Shop");
    team.SetFlight("C", 2);
    team.SetTeeStartHole("10", 3);
    team.SaveRecord(3);
    team.GetRecord(3.0);

    // Baker was added after Adams, so Adams is loaded again as the golfer the tests read.
    loadAdams();
  }

  // Fills the one shared player object from both of Adams's records. A test that has saved changes
  // or loaded another golfer calls this before it reads values again.
  PlayerClass& loadAdams() {
    PlayerClass& p = f.player();
    p.GetRecord(adams + 9, false);
    p.GetRecord(adams, true);
    return p;
  }
  // The row matters only for keys that depend on the place in a grid, such as Position; the record
  // fields are read with row 0.
  std::string value(std::string_view key, int row = 0) { return values.Value(key, row).text(); }

  // Must stay declared before values, which is built from its context: members are initialised in
  // the order of their declaration.
  ScoringFixture f;
  DataColumnValues values{f.context};
  long adams = 0, baker = 0;
};

TEST_F(DataColumnValuesTest, GolferFields) {
  PlayerClass& p = f.player();
  EXPECT_EQ(value("LFName"), p.NameLF());
  EXPECT_EQ(value("LFName"), "Adams, Pat");
  EXPECT_EQ(value("FirstName"), "Pat");
  // Keys are found without regard to case.
  EXPECT_EQ(value("lastname"), "Adams");
  EXPECT_EQ(value("FLName"), p.NameFL());
  EXPECT_EQ(value("IDNum"), p.IDNum());
  // Compares the value itself instead of its text, because the flag set with "Y" has to arrive as
  // a boolean.
  EXPECT_EQ(values.Value("PrintFlag", 0), ColumnValue(true));
  EXPECT_EQ(value("MiscT1X"), "Locker 7");
  EXPECT_EQ(value("MiscC2X"), p.MiscCurrency(2));
  EXPECT_EQ(value("RIndex"), p.Index());
  EXPECT_EQ(value("RHandicap"), "+1.50");
  EXPECT_EQ(value("Birthday"), p.BirthdayString());
  EXPECT_EQ(value("Age"), std::to_string(p.Age()));
  EXPECT_EQ(value("Sex"), p.Sex());
  EXPECT_EQ(value("RFlight"), p.Flight());
  EXPECT_EQ(value("DueDate"), p.DueDateString());
  EXPECT_EQ(value("TMiscT2X"), "Blue");
}

// A golfer taken off the roster but still on the sheet holds the ID -1; the column is blank.
TEST_F(DataColumnValuesTest, AGolferOffTheRosterShowsNoId) {
  PlayerClass& p = f.player();
  // Nothing is saved here: the reader sees the change at once because it looks at this same
  // object.
  p.SetIDNum(-1);
  EXPECT_EQ(value("IDNum"), "");
  p.SetIDNum(42);
  EXPECT_EQ(value("IDNum"), "42");
}

// Every field gets a value of its own, so a key wired to a neighbouring property shows.
TEST_F(DataColumnValuesTest, EachFieldKeyReadsItsOwnProperty) {
  PlayerClass& p = f.player();
  p.GetRecord(adams + 9, false);
  p.SetEmail("pat@club.test");
  p.SetPhoneHome("555-0101");
  p.SetPhoneWork("555-0202");
  p.SetPhoneFax("555-0303");
  for (int i = 1; i <= 3; ++i) {
    p.SetAddressHomeLine(i, "Home " + std::to_string(i));
    p.SetAddressWorkLine(i, "Work " + std::to_string(i));
  }
  p.SetGroupText("Seniors");
  p.SetReportFlags("AB");
  p.SetDueComment("Paid May");
  p.SetComments("Left-handed");
  p.SetGroupTee(4);
  p.SetPreferredTime("Early");
  p.SetMiscText(5, "Text5");
  p.SetMiscInTourText(4, "Roster4");
  p.SaveRecord(adams + 9, false);
  p.GetRecord(adams, true);
  // The golfer's own group tee is 4 and this one reads as 1, so RGroupTee and TGroupNumber1 cannot
  // be mistaken for each other.
  p.SetTourGroupTee(7, 1);  // past the tournament's one tee group: read as 1
  p.SetTourGroupText("Morning", 1);
  p.SetTourReportFlags("XY", 1);
  p.SetTourPreferredTime("Late", 1);
  p.SetTourFairways(9, 1);
  p.SetTourGreens(11, 1);
  p.SaveRecord(adams, true);
  // Reads the records back, so the checks below see what was stored and not what the setters left
  // in memory.
  loadAdams();

  // The round's report flags come back padded with blanks, unlike the golfer's own flags under
  // RReportFlags.
  const std::pair<const char*, const char*> cases[] = {
      {"Email", "pat@club.test"},  {"HomePhone", "555-0101"},   {"WorkPhone", "555-0202"},
      {"Fax", "555-0303"},         {"HomeAddress1", "Home 1"},  {"HomeAddress3", "Home 3"},
      {"WorkAddress2", "Work 2"},  {"RGroupText", "Seniors"},   {"RReportFlags", "AB"},
      {"DueNotes", "Paid May"},    {"Comments", "Left-handed"}, {"RGroupTee", "4"},
      {"RPreferredTime", "Early"}, {"MiscT5X", "Text5"},        {"RMiscT4X", "Roster4"},
      {"TGroupNumber1", "1"},      {"TGroupText1", "Morning"},  {"TReportFlags1", "XY          "},
      {"TPreferredTime1", "Late"}, {"TFairways1", "9"},         {"TGreens1", "11"},
      {"TMiscT2X", "Blue"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(value(key), expected) << key;
  EXPECT_EQ(value("HomeAddress"), p.AddressHomeFull());
  EXPECT_EQ(value("WorkAddress"), p.AddressWorkFull());
  // Guards the two checks above: with equal or empty addresses, a key wired to the wrong one would
  // still pass.
  EXPECT_NE(value("HomeAddress"), value("WorkAddress"));
  // Only round 1 has fairways and greens, so the totals equal that round's figures.
  EXPECT_EQ(value("XTotalFairways"), "9");
  EXPECT_EQ(value("XTotalGreens"), "11");
  EXPECT_EQ(value("TCart1"), p.TourCartString(1));
  EXPECT_EQ(value("TTee1"), p.TourCourseTeePlayedName(1));
  EXPECT_EQ(value("TRating1"), p.TourCourseTeePlayedRating(1));
  EXPECT_EQ(value("TTeeTime1"), p.TourTeeTime(1));
  EXPECT_EQ(value("TStartHole1"), p.TourTeeStartHole(1));
  // The first argument picks the part of the round: 1 for the front nine, 2 for the back nine and
  // 3 for both together.
  EXPECT_EQ(value("TQuotaResultsBack1"), p.TourPointsQuotaResults(2, 1));
  // In the place of a hole number, 19 means the front nine, 20 the back nine and 21 the whole
  // round.
  EXPECT_EQ(value("TPointsTotalNet1"), p.TourPointsNet(21, 1));
  EXPECT_EQ(value("TPointsFrontNet1"), p.TourPointsNet(19, 1));
  EXPECT_EQ(value("XTotalGrossPoints"), p.TourTotalGrossPoints());
  EXPECT_EQ(value("XTotalNetPoints"), p.TourTotalNetPoints());
}

TEST_F(DataColumnValuesTest, RoundFieldsTakeTheRoundDigit) {
  PlayerClass& p = f.player();
  EXPECT_EQ(value("TIndex1"), p.TourIndex(1));
  EXPECT_EQ(value("TIndex2"), p.TourIndex(2));
  // Makes sure the rounds differ (10.4 and 9.8); otherwise the next check on the active round
  // would prove nothing.
  EXPECT_NE(value("TIndex1"), value("TIndex2"));
  EXPECT_EQ(value("TIndex0"), value("TIndex2"));  // 0: the active round
  EXPECT_EQ(value("tindex0"), value("TIndex0"));
  // Adams was put on team 3 for round 2 only, so round 1 shows "0" and not a blank.
  EXPECT_EQ(value("TTeamNumber0"), "3");
  EXPECT_EQ(value("TTeamNumber1"), "0");
  // The lock flag was set as "Y" but the column shows it as "1".
  EXPECT_EQ(value("TLockFlag0"), "1");
  EXPECT_EQ(value("TFlight2"), "B");
  EXPECT_EQ(value("TPutts1"), "31");
  EXPECT_EQ(value("TEarnings0"), p.TourEarnings(2));
  EXPECT_EQ(value("TGrossHandicap1"), p.TourGrossHandicap(2, 1));
  EXPECT_EQ(value("TTourHandicap1"), p.TourHandicap(1));
  EXPECT_EQ(value("TQuota1"), p.TourQuota(f.tournament().HandicapDecimalPlaces(), 1));
  EXPECT_EQ(value("TCourse1"), p.TourCoursePlayedName(1));
  EXPECT_EQ(value("TSlope0"), p.TourCourseTeePlayedSlope(2));
}

TEST_F(DataColumnValuesTest, ScoresHolesAndScoreTypes) {
  PlayerClass& p = f.player();
  EXPECT_EQ(value("TGrossTotal1"), "73");
  EXPECT_EQ(value("TGrossFrontTotal1"), "35");
  EXPECT_EQ(value("TGrossBackTotal1"), "38");
  EXPECT_EQ(value("TGrossTotal0"), "89");
  // Two digits for the hole come first, then one for the round: 011 is hole 1 in round 1, 181 is
  // hole 18 in round 1, and 020 is hole 2 in the active round.
  EXPECT_EQ(value("THoleGrossScore011"), "3");
  EXPECT_EQ(value("THoleGrossScore181"), "6");
  EXPECT_EQ(value("THoleGrossScore020"), "4");
  EXPECT_EQ(value("TNetTotal1"), p.TourScoreNet(21, 1));
  EXPECT_EQ(value("THoleNetScore051"), p.TourScoreNet(5, 1));
  EXPECT_EQ(value("TAdjGrossTotal1"), p.TourScoreAdjusted(1));
  EXPECT_EQ(value("TPointsTotal1"), p.TourPointsGross(21, 1));
  EXPECT_EQ(value("TPointsFront1"), p.TourPointsGross(19, 1));
  EXPECT_EQ(value("TPointsBackNet1"), p.TourPointsNet(20, 1));
  EXPECT_EQ(value("THoleGrossPoints011"), p.TourPointsGross(1, 1));
  EXPECT_EQ(value("THoleNetPoints181"), p.TourPointsNet(18, 1));
  EXPECT_EQ(value("TQuotaResultsFront1"), p.TourPointsQuotaResults(1, 1));
  EXPECT_EQ(value("TQuotaResults1"), p.TourPointsQuotaResults(3, 1));
  // The two characters before the round digit are the strokes against par, sign included: "-11" is
  // one under in round 1, "021" two over in round 1, "010" one over in the active round.
  EXPECT_EQ(value("TPBEStatsGross-11"), "1");   // one birdie in round 1
  EXPECT_EQ(value("TPBEStatsGross021"), "1");   // one double bogey
  // 18 holes less the birdie on hole 1 and the double bogey on hole 18.
  EXPECT_EQ(value("TPBEStatsGross001"), "16");  // pars
  EXPECT_EQ(value("TPBEStatsGross010"), "17");  // bogeys of the active round
  EXPECT_EQ(value("TPBEStatsNet-11"), p.TourPBEStatsNet(-1, 21, 1));
  // "-40" splits into -4 and round 0, which is the active round 2.
  EXPECT_EQ(value("TPBEStatsNet-40"), p.TourPBEStatsNet(-4, 21, 2));
}

TEST_F(DataColumnValuesTest, TieBreaksAndTotals) {
  PlayerClass& p = f.player();
  EXPECT_EQ(value("TieBreakUSGAGross0"), p.TourGrossTotalTiebreakUSGA());
  EXPECT_EQ(value("TieBreak18to1Net0"), p.TourNetTotalTiebreak18to1());
  EXPECT_EQ(value("TieBreakHandicapHoleNet0"), p.TourNetTotalTiebreakHandicapHole());
  EXPECT_FALSE(value("TieBreak1to18Gross0").empty());
  // 73 + 89, the gross scores of both rounds.
  EXPECT_EQ(value("XTotalGross"), "162");
  EXPECT_EQ(value("XTotalNet"), p.TourTotalNet());
  EXPECT_EQ(value("XTotalPutts"), p.TourTotalPutts());
  EXPECT_EQ(value("XTotalEarnings"), p.TourTotalEarnings());
  EXPECT_EQ(value("XTotalQuotaResults"), p.TourTotalQuotaResults());
}

TEST_F(DataColumnValuesTest, TournamentFacts) {
  EXPECT_EQ(value("RTourID"), "1");
  EXPECT_EQ(value("RTourName"), "Spring Cup");
  // The date follows the active round: SetUp gave one to round 2.
  EXPECT_EQ(value("RTourDate"), f.tournament().DateofRound(2));
  // Without this, two empty dates would count as a match.
  EXPECT_FALSE(value("RTourDate").empty());
  EXPECT_EQ(value("RoundID"), "2");
  EXPECT_EQ(value("TCourseID"), "1");
}

TEST_F(DataColumnValuesTest, TeamFields) {
  EXPECT_EQ(value("Team#"), "3");
  EXPECT_EQ(value("TeamName"), "Eagles");
  EXPECT_EQ(value("TeamSponsor"), "Pro Shop");
  // The flight was set for round 2, which the digit 0 reaches as the active round.
  EXPECT_EQ(value("TeamFlight0"), "C");
  EXPECT_EQ(value("TeamStartHole3"), "10");
  EXPECT_EQ(value("TeamTeeTime1"), f.context.team().TeeTimeHHMMAMPM(1));
}

TEST_F(DataColumnValuesTest, TeamScoringColumns) {
  auto& team = f.context.team();
  // Clark joins Adams on team 3 in round 2 with 72 - 1 = 71, so the team columns draw on two
  // different cards, 89 and 71.
  f.addPlayer("Clark", [](PlayerClass& p) {
    p.SetTourTeamOn(3, 2);
    ScoringFixture::card(p, 2, 4, {{7, 3}});
  });
  // Loads the team again now that it has its second golfer.
  team.GetRecord(3.0);
  EXPECT_EQ(value("TGrossTeamTotal0"), std::to_string(team.ScoreGross(21)));
  EXPECT_EQ(value("TGrossTeamFrontTotal2"), std::to_string(team.ScoreGross(19, 2)));
  EXPECT_EQ(value("TNetTeamBackTotal0"), ColumnValue(team.ScoreNet(20)).text());
  EXPECT_EQ(value("TeamHandicap2"), team.Handicap(2));
  EXPECT_EQ(value("TGrossPointsTeamTotal0"), std::to_string(team.PointsGross(21)));
  EXPECT_EQ(value("TNetPointsTeamFrontTotal0"), std::to_string(team.PointsNet(19)));
  EXPECT_EQ(value("TQuotaBackResultsTeam0"), team.QuotaResults(2));
  EXPECT_EQ(value("TGrossNetBestballTeamTotal0"), team.BestBallGrossNet(21));
  EXPECT_EQ(value("TTieBreakUSGAGross2"), team.GrossTotalTiebreakUSGA(2));
  // A digit beyond the two rounds is expected to give the same as the call without a round.
  EXPECT_EQ(value("TTieBreakHandicapHoleGrossScramble4"), team.GrossTotalTiebreakHandicapHole());
  EXPECT_EQ(value("TTieBreak18to1NetScramble2"), team.NetScrambleTiebreak18to1(2));
  EXPECT_EQ(value("XTeamTotalGross"), team.TotalGross());
  EXPECT_EQ(value("XTeamTotalNet"), team.TotalNet());
  EXPECT_EQ(value("XTeamTotalNetScramble"), team.TotalNetScramble());
  // Index 0 stands for the whole team, and a number from 1 up for one golfer.
  EXPECT_EQ(value("TeamPlayers"), team.NameofPlayersOnTeam(0));
  EXPECT_EQ(value("TeamPlayer2x"), team.NameofPlayersOnTeam(2));
  EXPECT_FALSE(value("TeamPlayer1x").empty());

  // Best-ball and best-total columns follow the report options' choices.
  values.SetBestBallChoice(2);
  // The choice is passed on as the first argument, as in BestBallGross(2, 21); the key carries
  // only the round.
  values.SetBestTotalChoice(1);
  EXPECT_EQ(value("TGrossBestballTeamTotal0"), team.BestBallGross(2, 21));
  EXPECT_EQ(value("TNetBestballPointsTeamFrontTotal0"), team.BestBallPointsNet(2, 19));
  EXPECT_EQ(value("TGrossBestXofYTeamTotal0"), team.BestTotalXofYGross(1, 21));
  // The choice is looked up at each read, so changing it takes effect on the same reader.
  values.SetBestBallChoice(1);
  EXPECT_EQ(value("TGrossBestballTeamTotal0"), team.BestBallGross(1, 21));

  // The scramble net total: with two decimals, gross total less the team handicap.
  const auto net = team.ScrambleNet(21, 2);
  // ScrambleNet may have no value to give; the column is then blank and not 0.
  EXPECT_EQ(value("TNetTeamTotalScramble2"), net ? std::to_string(*net) : std::string());
  f.tournament().SetHandicapDecimalPlaces(2);
  EXPECT_EQ(value("TNetTeamTotalScramble2"),
            ColumnValue(platform::Val(team.ScrambleGross(21, 2)) - platform::Val(team.Handicap(2))).text());
}

// Every column the catalogues offer reads a value, but for the blank spacer columns and the
// team-hole columns the catalogue keeps hidden (group 0) for the team results.
TEST_F(DataColumnValuesTest, EveryCatalogueColumnHasAReader) {
  for (const char* type : {"Players", "Player", "Team", "Other"}) {
    GridColumnClass catalogue;
    catalogue.AssignColumnProperties(type, true);
    // An empty catalogue would let the loop below pass without checking a single column.
    ASSERT_GT(catalogue.GridColumns.Count(), 0u) << type;
    for (const GridColumnClass& column : catalogue.GridColumns) {
      if (column.ColumnFlag == GridColumnClass::kFlagSpacer || column.groupnum == 0) continue;
      EXPECT_TRUE(values.HasReader(column.DataFieldName)) << type << ": " << column.DataFieldName;
    }
  }
  // Shows that HasReader can say no, without which the loop above would mean little.
  EXPECT_FALSE(values.HasReader("NoSuchColumn"));
}

TEST_F(DataColumnValuesTest, KeysWithoutAValueGiveEmptyText) {
  // The empty key and the lone "T" are shorter than the digits a round key ends in, so they test
  // that the key is not read past its ends.
  for (const char* key : {"Verticallines3", "BlankColumn1", "THoleTeamGrossScore010", "NoSuchKey", "", "T"}) {
    EXPECT_EQ(values.Value(key, 1), ColumnValue()) << key;
  }
}

TEST_F(DataColumnValuesTest, PositionFollowsTheTournamentsNumbering) {
  platform::GridModel grid(1, 4);
  // Row 0 is the heading; the golfers start at row 1.
  grid.SetText(1, 0, "Score");
  const char* scores[] = {"70", "72", "72", "75"};
  for (int r = 1; r <= 4; ++r) grid.SetText(1, r, scores[r - 1]);
  model::GridSort sort;
  sort.SetGridToSort(&grid);
  // Positions are worked out from neighbouring rows, so the rows have to be in order before
  // CalculatePositions runs over rows 1 to 4.
  ASSERT_TRUE(sort.GridAutoSort(1L, true));
  sort.CalculatePositions(1, 4, 0);

  EXPECT_EQ(values.Value("Position", 1), ColumnValue());  // no grid sort attached
  values.SetPositions(&sort);
  // Option 1 goes on with the next number after a tie, so 70, 72, 72, 75 rank 1, 2, 2, 3. Option 2
  // skips the tied places and ranks them 1, 2, 2, 4. Switching needs no new call of
  // CalculatePositions.
  f.tournament().SetPositionOption(1);
  EXPECT_EQ(value("Position", 4), "3");
  f.tournament().SetPositionOption(2);
  EXPECT_EQ(value("Position", 3), "2");
  EXPECT_EQ(value("Position", 4), "4");
  EXPECT_EQ(value("position", 5), "") << "a row outside the ranked ones has no position";
}

TEST_F(DataColumnValuesTest, CaptionsComeFromTheMasterRecord) {
  auto& program = f.context.program();
  // The captions are fields of the master record, so its file is opened before they are set and
  // closed at the end.
  ASSERT_TRUE(program.OpenMasterFile());
  program.SetMiscCurrFieldName(1, "Green Fee");
  program.SetMiscTourTextFieldName(3, "Shirt");
  const CustomFieldCaptions captions = values.Captions();
  EXPECT_EQ(captions.Currency(1), "Green Fee");
  EXPECT_EQ(captions.TourText(3), "Shirt");

  // A view formatted over the data objects shows the captions and the player's values.
  GridClass view(f.context.dataFolder(), &values);
  view.SetListType("Player");
  view.GridColProp().AssignColumnProperties("Player", false);
  view.SetColumnOrder(1, "MiscC1X");
  view.SetColumnOrder(2, "LFName");
  view.SetColumnOrder(3, "TGrossTotal1");
  // The placeholder is replaced by the caption of the field when the headings are made, so column
  // 1 shows "Green Fee".
  view.GridColProp().GridColumns.Find("MiscC1X")->ColumnHeaderName = "<FIELDNAME>";
  platform::GridModel grid;
  view.FormatGridList(grid, false, 1);
  view.FormatColumnsList(grid, 1);
  EXPECT_EQ(grid.Text(1, 0), "Green Fee");
  // Formatting leaves the grid without golfers, so it needs a row before values can be filled in.
  grid.SetMaxRows(1);
  grid.SetActiveCell(1, 1);
  view.BuildRowList(grid, 1);
  // Grid columns follow the order set on the view: column 2 is LFName, and column 3 the gross
  // total of round 1.
  EXPECT_EQ(grid.Text(2, 1), "Adams, Pat");
  EXPECT_EQ(grid.Text(3, 1), "73");
  program.CloseMasterFile();
}

}  // namespace
}  // namespace kr::reports
