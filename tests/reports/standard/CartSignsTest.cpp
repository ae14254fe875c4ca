// Cart signs: the sign with a player table (S10) and the two large-print signs (S11, S12) built
// on small teams, which players they take, their carts and their pages.
#include "StockFixture.h"
#include "model/ProgramClass.h"
#include "reports/printing/PrintSetup.h"
#include "reports/standard/stock/CartSigns.h"
#include "reports/standard/stock/PairingBlocks.h"

namespace kr::reports::testing {
namespace {

// The constructor picks the starting choices: every player is taken and S10 puts one sign on a
// page. S10 reads its choices from the T1 controls and the large-print signs read theirs from the
// T15 controls, so the choice of players is set on both. Both buttons of a pair are named each
// time, the chosen one first.
class CartSigns : public StockFixture {
 protected:
  CartSigns() {
    choose("T1Option1(2)", "T1Option1(1)");
    choose("T15Option1(2)", "T15Option1(1)");
    choose("T1Option2(1)", "T1Option2(2)");
  }
  // The list index counts from zero, so three players a sign is stored as 2; n must be at least 1.
  void playersASign(int n) { option("T1List", n - 1); }
  // Reverses the constructor's choice of players for both panels, so one call serves all three
  // builders.
  void markedOnly() {
    choose("T1Option1(1)", "T1Option1(2)");
    choose("T15Option1(1)", "T15Option1(2)");
  }
};

// Four players at three a sign need two signs. A cart is printed beside the first of its two
// players, so rows 5 to 7 read X-c1, blank, X-c2. The fourth player is the second on X-c2 and
// stays blank even at the top of a new sign.
TEST_F(CartSigns, ATableSignHoldsItsPlayersAndTheTeamGoesOnToTheNext) {
  stockTeam({"X", 4});
  playersASign(3);
  option("T1Check(17)", 1);
  dialogs.options.setText("T1Text", "Good luck");
  BuildCartSigns(run);
  // Sign 1 from row 3: tournament, heading row (no headings), three players, flight line
  // (off), the bottom text two rows below it.
  EXPECT_EQ(cell(1, 3), "Spring Open");
  EXPECT_EQ(down(kNameCol, 4, 7), (std::vector<std::string>{"", "X 1, Pat", "X 2, Pat", "X 3, Pat"}));
  EXPECT_EQ(down(kCartCol, 5, 7), (std::vector<std::string>{"X-c1", "", "X-c2"}));
  EXPECT_EQ(cell(1, 10), "Good luck");
  // Sign 2 thirteen rows on, with the fourth player and no cart beside him.
  EXPECT_EQ(cell(1, 16), "Spring Open");
  EXPECT_EQ(cell(kNameCol, 18), "X 4, Pat");
  EXPECT_EQ(cell(kCartCol, 18), "");
  EXPECT_EQ(cell(kNameCol, 19), "");
  EXPECT_EQ(dialogs.panel, 1);
  EXPECT_TRUE(prompter.messages.empty());
}

// The time line pushes the headings to row 5 and the players to row 6. The sign has places for
// four, but the flight line follows the last player actually present, on row 8, and leaves no gap
// for the two unused places.
TEST_F(CartSigns, ATableSignPrintsTimesHeadingsAndTheTeamFlightByItsOptions) {
  stockTeam({"X", 2});
  playersASign(4);
  for (const char* box : {"T1Check(15)", "T1Check(3)", "T1Check(0)", "T1Check(2)"}) option(box, 1);
  BuildCartSigns(run);
  EXPECT_EQ(cell(1, 4), "Time: 08:00 am   Hole: 01");
  EXPECT_EQ(cell(kNameCol, 5), "X");
  EXPECT_EQ(cell(kIdCol, 5), "ID#");
  EXPECT_EQ(cell(4, 5), "") << "no heading for a column left out";
  EXPECT_EQ(down(kNameCol, 6, 7), (std::vector<std::string>{"X 1, Pat", "X 2, Pat"}));
  EXPECT_EQ(cell(1, 8), "Team flight: A");
  EXPECT_FALSE(body().ColHidden(kIdCol));
  EXPECT_TRUE(body().ColHidden(4));
  EXPECT_FALSE(body().ColHidden(kFlightCol));
  EXPECT_EQ(body().ColWidth(kFlightCol), 550);
}

// A sign takes 13 rows, so three signs start on rows 3, 16 and 29. Row 27 ends the second sign,
// where the page break does the cutting and no rule is drawn. Row 40 ends the third, which is the
// first sign of page two, so it has a rule but no break.
TEST_F(CartSigns, TwoSignsAPageAreCutApartByARule) {
  stockTeams(3, 1);
  playersASign(1);
  choose("T1Option2(2)", "T1Option2(1)");
  BuildCartSigns(run);
  // Signs start on rows 3, 16 and 29; the first of each page ends with the rule on its row 14.
  long above = 0;
  // The sum of the rows is checked, not each height, because it is the distance down to the cut
  // that must hold.
  for (long row = 3; row <= 14; ++row) above += body().RowHeight(row);
  EXPECT_EQ(above, 7250);
  EXPECT_EQ(body().style(1, 14).bottom.style, platform::BorderStyle::Solid);
  EXPECT_EQ(body().style(kFillerCol, 14).bottom.style, platform::BorderStyle::Solid);
  EXPECT_EQ(body().style(1, 27).bottom.style, platform::BorderStyle::None);
  EXPECT_EQ(body().style(1, 40).bottom.style, platform::BorderStyle::Solid);
  for (long row = 1; row <= body().MaxRows(); ++row) EXPECT_EQ(body().RowPageBreak(row), row == 27) << row;
}

// The breaks fall on the twelfth row of each sign, 3 + 11 = 14 and then every 13 rows, the last
// sign included.
TEST_F(CartSigns, OneSignAPageBreaksAfterEverySign) {
  stockTeams(3, 1);
  playersASign(1);
  BuildCartSigns(run);
  for (long row = 1; row <= body().MaxRows(); ++row)
    EXPECT_EQ(body().RowPageBreak(row), row == 14 || row == 27 || row == 40) << row;
  EXPECT_EQ(cell(kNameCol, 31), "T3 1, Pat");
}

// Players 2 and 4 of team A are marked and share one large sign, on its name rows 4 and 6. Nobody
// in team B is marked, so that team gets no sign. Row 12 would hold the tournament name of a
// second ten-row sign, so its being blank shows that the report ended.
TEST_F(CartSigns, OnlyPlayersMarkedOnCartsGetSigns) {
  stockTeam({"A", 4, {2, 4}});
  stockTeam({"B", 2});
  markedOnly();
  option("T15Check(0)", 1);
  BuildCartSignsLayout2(run);
  EXPECT_EQ(cell(2, 4), "A 2, Pat");
  EXPECT_EQ(cell(2, 6), "A 4, Pat");
  EXPECT_EQ(cell(2, 9), "Cart #: A-c1") << "the sign's first player is the team's first taken";
  EXPECT_EQ(find(2, "B 1, Pat"), 0);
  EXPECT_EQ(cell(2, 12), "");
  EXPECT_EQ(dialogs.panel, 15);
}

TEST_F(CartSigns, NoPlayerTakenGivesANotice) {
  for (auto build : {BuildCartSigns, BuildCartSignsLayout2, BuildCartSignsLayout3}) {
    stockTeam({"A", 3});
    markedOnly();
    // Cleared on each pass so that the notice of the previous builder is not counted with this
    // one's.
    prompter.messages.clear();
    build(run);
    EXPECT_EQ(messages(), std::vector<std::string>{kNoCartSignPlayers});
    EXPECT_EQ(find(2, "A 1, Pat"), 0);
    EXPECT_TRUE(viewer.controls().commandsEnabled);
  }
}

// Large signs hold two players on ten rows, so six players give signs from rows 1, 11 and 21, with
// cart lines on rows 9, 19 and 29. Players 5 and 6 have no cart: the label and the bottom text
// still print, with nothing between them but the spaces.
TEST_F(CartSigns, ATeamOfSixOnLargeSignsShowsCartOneCartTwoAndNone) {
  struct Case {
    void (*build)(ReportRun&);
    long nameRow;
  };
  for (const Case& c : {Case{BuildCartSignsLayout2, 4}, Case{BuildCartSignsLayout3, 4}}) {
    stockTeam({"Six", 6});
    option("T15Check(0)", 1);
    dialogs.options.setText("T15Text", "Have fun");
    c.build(run);
    EXPECT_EQ(down(2, 9, 9), std::vector<std::string>{"Cart #: Six-c1    Have fun"});
    EXPECT_EQ(cell(2, 19), "Cart #: Six-c2    Have fun");
    EXPECT_EQ(cell(2, 29), "Cart #:     Have fun");
    EXPECT_EQ(cell(2, c.nameRow + 20), "Six 5, Pat");
    EXPECT_EQ(cell(2, c.nameRow + 22), "Six 6, Pat");
    // Two ten-row signs fill a page, and the break is set on the first row of each page, unlike
    // S10, which sets it near a sign's end.
    for (long row = 1; row <= 30; ++row) EXPECT_EQ(body().RowPageBreak(row), row == 1 || row == 21) << row;
    EXPECT_FALSE(body().RowHidden(10));
    EXPECT_TRUE(body().RowHidden(20)) << "the blank foot of a page's second sign";
  }
}

// In S11 the time wins the corner cell when both options are on, and the hole shows there as #01
// when it is alone. S12 joins both on row 2. Row 8 of S11 gives hole, time and course whatever the
// options say.
TEST_F(CartSigns, LargePrintTimeAndHoleByTheirOptions) {
  struct Case {
    bool time, hole;
    const char* layout2Right;  // S11, row 5, column 7
    const char* layout3Top;    // S12, row 2
  };
  const Case cases[] = {{true, true, "08:00", "Hole: 01    08:00 am"},
                        {false, true, "#01", "Hole: 01"},
                        {true, false, "08:00", "08:00 am"},
                        {false, false, "", ""}};
  stockTeam({"A", 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout3Top);
    option("T15Check(1)", c.time ? 1 : 0);
    option("T15Check(2)", c.hole ? 1 : 0);
    BuildCartSignsLayout2(run);
    EXPECT_EQ(cell(7, 5), c.layout2Right);
    EXPECT_EQ(cell(2, 8), "Hole: 01     Time: 08:00 am     Course: " + data.context.team().CourseNamePlayed());
    EXPECT_EQ(cell(2, 2), "Spring Open");
    BuildCartSignsLayout3(run);
    EXPECT_EQ(cell(2, 2), c.layout3Top);
    EXPECT_EQ(cell(2, 8), "Spring Open");
  }
}

// The height lists count from zero and the rows from one, hence row - 1. S11 sets its own name
// size of 38, while S12 follows the title size of the viewer's layout.
TEST_F(CartSigns, LargeSignRowsFollowTheirLook) {
  stockTeam({"A", 2});
  BuildCartSignsLayout2(run);
  const std::vector<long> layout2 = {500, 800, 600, 1000, 800, 1000, 1500, 300, 300, 1000};
  for (long row = 1; row <= 10; ++row)
    EXPECT_EQ(body().RowHeight(row), layout2[static_cast<std::size_t>(row - 1)]) << row;
  EXPECT_EQ(body().ColWidth(1), 600);
  EXPECT_EQ(body().ColWidth(2), 7000);
  EXPECT_EQ(body().ColWidth(7), 2000);
  EXPECT_EQ(body().style(2, 4).font.size, 38);
  BuildCartSignsLayout3(run);
  const std::vector<long> layout3 = {600, 800, 1400, 1400, 100, 1400, 350, 600, 500, 600};
  for (long row = 1; row <= 10; ++row)
    EXPECT_EQ(body().RowHeight(row), layout3[static_cast<std::size_t>(row - 1)]) << row;
  EXPECT_EQ(body().ColWidth(1), 300);
  EXPECT_EQ(body().style(2, 4).font.size, viewer.layout()->ReportTitleFontSize());
}

TEST_F(CartSigns, PrintSetupTakesTheAlignmentOnlyForLargeSigns) {
  stockTeam({"A", 2});
  const auto file = reportSetupFile(data.context.dataFolder(), ")CartSigns", ".rt");
  ReportPrintSetup stored;
  stored.margins.left = platform::Currency::fromDouble(0.5);
  stored.margins.top = platform::Currency::fromDouble(0.75);
  ASSERT_TRUE(saveReportSetup(file, stored));
  option("XScroll(3)", 25);
  option("YScroll(3)", -25);
  struct Case {
    void (*build)(ReportRun&);
    double left, top;
  };
  // S10 must run first, since it expects the stored margins and S11 overwrites them in the same
  // file. The scroll values are hundredths: 25 gives a left margin of 0.25 and -25 a top margin of
  // -0.25, replacing 0.5 and 0.75 instead of adding to them.
  for (const Case& c : {Case{BuildCartSigns, 0.5, 0.75}, Case{BuildCartSignsLayout2, 0.25, -0.25}}) {
    c.build(run);
    ReportPrintSetup setup;
    ASSERT_TRUE(loadReportSetup(file, setup));
    EXPECT_EQ(setup.margins.left, platform::Currency::fromDouble(c.left));
    EXPECT_EQ(setup.margins.top, platform::Currency::fromDouble(c.top));
    EXPECT_EQ(setup.margins.right, platform::Currency::fromDouble(-2));
    EXPECT_EQ(setup.margins.bottom, platform::Currency::fromDouble(-2));
    EXPECT_EQ(setup.style, PrintStyle::Portrait);
  }
}

// Long field names with every column box ticked use up the width of the sign. The filler column,
// left with nothing, must come out as 0, and the signs are still built along with the notice.
TEST_F(CartSigns, ColumnsWiderThanTheSignGiveANotice) {
  stockTeam({"A", 2});
  for (int i = 1; i <= 5; ++i)
    data.context.program().SetMiscTourTextFieldName(i, "Membership Category Number " + std::to_string(i));
  for (long box = 0; box <= kCartCol; ++box) option("T1Check(" + std::to_string(box) + ")", 1);
  BuildCartSigns(run);
  EXPECT_EQ(messages(), std::vector<std::string>{kCartSignNotFitted});
  EXPECT_EQ(body().ColWidth(kFillerCol), 0);
  EXPECT_EQ(cell(kNameCol, 6), "A 1, Pat") << "the signs are shown as built";
}

// 200 teams of four at two a sign: 400 signs on 5,200 rows.
TEST_F(CartSigns, FourHundredSignsComeOutComplete) {
  stockTeams(200, 4);
  playersASign(2);
  BuildCartSigns(run);
  // The first sign starts on row 3 and 399 more follow at 13 rows each, so the last starts on row
  // 5190. Its players are on rows 5192 and 5193 and its page break is on row 5201.
  const long lastSign = 3 + 13 * 399;
  EXPECT_EQ(cell(1, lastSign), "Spring Open");
  EXPECT_EQ(down(kNameCol, lastSign + 2, lastSign + 3), (std::vector<std::string>{"T200 3, Pat", "T200 4, Pat"}));
  EXPECT_TRUE(body().RowPageBreak(lastSign + 11));
}

}  // namespace
}  // namespace kr::reports::testing
