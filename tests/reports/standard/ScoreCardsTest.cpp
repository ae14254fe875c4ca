/*
 * Builds whole score card reports from a small course, tournament and teams, then reads cells,
 * styles, row heights and page breaks out of the viewer's grid. A test adds its teams and sets the
 * panel options by control name first, then runs a build function and looks up the results. The
 * cards follow one another down a single grid, so a cell is found from the card's index, the rows
 * per card and the row within the card.
 */
#include "reports/standard/cards/ScoreCards.h"

#include "TeamReportFixture.h"
#include "platform/runtime/BasicText.h"
#include "reports/printing/PrintSetup.h"
#include "reports/standard/StandardReports.h"

namespace kr::reports::testing {
namespace {

// The 18-hole and the 9-hole card share the 42 rows. The lookups multiply by these numbers, so
// they must match the height of the layouts.
constexpr long kRows = 42, kLandscapeRows = 17;

class ScoreCards : public TeamReportFixture {
 protected:
  ScoreCards() {
    // Hole h has 300 + h yards and stroke number h, so a yardage on a card tells which hole it
    // belongs to: 301 is hole 1, 310 is hole 10.
    data.editCourse([](model::CourseClass& course) {
      course.SetTeeName(1, "Blue");
      course.SetTeeName(2, "Red");
      course.SetActiveTees(2, true);
      for (int h = 1; h <= 18; ++h) {
        course.SetHoleYard(1, h, 300 + h);
        course.SetHoleNumber(1, h, h);
      }
      // Set by hand to agree with the holes: 9 * 300 + 45 = 2745 out and 9 * 300 + 126 = 2826 in.
      course.SetYardOut(1, 2745);
      course.SetYardIn(1, 2826);
      course.SetYardTotal(1, 5571);
      course.SetParOut(1, 36);
      course.SetParIn(1, 36);
      course.SetParTotal(1, 72);
    });
    data.tournament().SetNumPlayersPerTeam(4);
    data.tournament().SaveRecord();
    option("T0List(0)", 1);  // 8 point
  }

  // A team of the given size on course 1 in round 1; players "<name>1", "<name>2", ...
  int team(const std::string& name, int players, double handicap = 0) {
    std::vector<TeamPlayer> list;
    for (int i = 1; i <= players; ++i) list.push_back({name + std::to_string(i), 0, handicap});
    const int number = addTeam(name, "A", list);
    // The course played is part of the team's record, so the record is loaded, changed and written
    // back. The shared team object stays on this record afterwards.
    model::TeamClass& t = data.context.team();
    t.GetRecord(static_cast<double>(number));
    t.SetCourseNumberPlayed(1, 1);
    t.SaveRecord(number);
    return number;
  }

  // card counts from 0, row and col from 1: row 4 of card 2 is grid row 2 * 42 + 4 = 88. Landscape
  // tests must pass kLandscapeRows or they read the wrong row.
  std::string at(long card, long row, long col, long rowsPerCard = kRows) {
    return platform::Trim(text(col, card * rowsPerCard + row));
  }
  void runCode(const char* code) { standardReport(code)->routine(run); }
  const platform::CellStyle& style(long card, long row, long col) {
    return viewer.BodyGrid().style(col, card * kRows + row);
  }
  ReportPrintSetup storedSetup() {
    ReportPrintSetup setup;
    // ASSERT_TRUE can't be used here, because it returns without a value and this function has to
    // return one.
    EXPECT_TRUE(loadReportSetup(reportSetupFile(data.context.dataFolder(), ")ScoreCards", ".rt"), setup));
    return setup;
  }
};

// S6 becomes the 18-hole or the 9-hole card by round type, while S13 keeps its 18-hole title and
// landscape style even with the round type at 9.
TEST_F(ScoreCards, S6FollowsTheRoundTypeAndS13IsTheLandscapeCard) {
  team("Aces", 2);
  struct Case {
    const char* code;
    int roundType;
    std::string title;
    long cols;
    PrintStyle style;
  };
  for (const Case& c : {Case{"S6", 18, "Score Cards 18-hole", 24, PrintStyle::Portrait},
                        Case{"S6", 9, "Score Cards 9-hole", 14, PrintStyle::Portrait},
                        Case{"S13", 9, "Score Cards 18hole", 25, PrintStyle::Landscape}}) {
    data.tournament().SetRoundType(c.roundType);
    runCode(c.code);
    EXPECT_EQ(viewer.fields().reportTitle, c.title);
    EXPECT_EQ(viewer.BodyGrid().MaxCols(), c.cols) << c.title;
    EXPECT_TRUE(viewer.BodyGrid().ColHidden(0));
    EXPECT_EQ(storedSetup().style, c.style) << c.title;
    EXPECT_FALSE(viewer.fields().includeAllTeams) << "the switch is off again after the build";
  }
  EXPECT_EQ(dialogs.panel, 0);
  // ALL has index 0 and the entries then run up to the team size of 4, so the index chosen in
  // T0List(2) is also the number of players per card.
  EXPECT_EQ(
      dialogs.listEntries.at("T0List(2)"),
      (std::vector<std::string>{"Print ALL players per card", "Print 1 players per card", "Print 2 players per card",
                                "Print 3 players per card", "Print 4 players per card"}));
}

TEST_F(ScoreCards, CancelledPanelBuildsNoCards) {
  team("Aces", 2);
  dialogs.action = "Cancel";
  // A cancelled panel has to leave the grid without data rows and still switch the viewer's
  // commands on again.
  EXPECT_FALSE(BuildScoreCards18Hole(run, false));
  EXPECT_EQ(viewer.BodyGrid().dataRowCount(), 0);
  EXPECT_TRUE(viewer.controls().commandsEnabled);
}

TEST_F(ScoreCards, TeamOfTenAtFourACardGetsThreeCardsEachWithItsTeamAndTeeBlocks) {
  data.tournament().SetNumPlayersPerTeam(10);
  team("Aces", 10);
  // Ten players at four a card are split 4, 4 and 2. The team, course and tee blocks are repeated
  // on all three cards.
  option("T0List(2)", 4);
  option("T0Check(13)", 1);
  option("T0Check(14)", 1);
  option("T0Check(9)", 1);
  ASSERT_TRUE(BuildScoreCards18Hole(run, false));
  for (long card = 0; card < 3; ++card) {
    EXPECT_EQ(at(card, 37, 6), "Aces   Team Flight: A") << card;
    EXPECT_EQ(at(card, 38, 6), "Course: Fixture Links  Cart:") << card;
    EXPECT_EQ(at(card, 4, 2), "Blue") << card;
    EXPECT_EQ(at(card, 4, 4), "301") << card;
    EXPECT_EQ(at(card, 4, 24), "5571") << card;
    EXPECT_EQ(at(card, 7, 13), "36") << card;
    EXPECT_EQ(at(card, 2, 13), "Out") << card;
  }
  // The planned row holds the first name and the row below it the last name, so players planned on
  // 13, 19, 25 and 31 are read from 14, 20, 26 and 32.
  const std::vector<std::string> card0{at(0, 14, 2), at(0, 20, 2), at(0, 26, 2), at(0, 32, 2)};
  EXPECT_EQ(card0, (std::vector<std::string>{"Aces1", "Aces2", "Aces3", "Aces4"}));
  EXPECT_EQ(at(1, 14, 2), "Aces5");
  EXPECT_EQ(at(1, 32, 2), "Aces8");
  EXPECT_EQ(at(2, 20, 2), "Aces10");
  EXPECT_EQ(at(2, 26, 2), "");
  EXPECT_EQ(at(0, 13, 2), "Pat");
  // Goes through the whole grid, so a stray break fails too. Three cards give a single break, on
  // row 85 where the third card starts.
  for (long row = 1; row <= viewer.BodyGrid().MaxRows(); ++row)
    EXPECT_EQ(viewer.BodyGrid().RowPageBreak(row), row == 2 * kRows + 1) << row;
  for (const auto& [row, height] : {std::pair{1L, 175L}, {2L, 450L}, {3L, 75L}, {kRows + 2, 450L}, {2 * kRows, 350L}})
    EXPECT_EQ(viewer.BodyGrid().RowHeight(row), height) << row;
  EXPECT_EQ(style(0, 14, 2).font.size, 8);
  EXPECT_EQ(style(0, 4, 2).hAlign, platform::HAlign::Right);
  EXPECT_EQ(style(0, 4, 4).hAlign, platform::HAlign::Centre);
  EXPECT_EQ(style(0, 4, 4).vAlign, platform::VAlign::Centre);
  EXPECT_EQ(style(0, 4, 4).font.name, "Arial");
}

TEST_F(ScoreCards, StrokeMarksArePicturesOnScreenAndTextOnceRebuiltForExport) {
  team("Aces", 1, 20);  // two strokes on holes 1 and 2, one on the others
  team("Plus", 1, -1);  // gives one back on hole 18
  option("T0Check(1)", 1);
  ASSERT_TRUE(BuildScoreCards18Hole(run, false));
  // Holes 1 and 3 are in columns 4 and 6, hole 18 in column 22. The stroke given back is text even
  // on screen, since there is no picture for it. This reference is used before the rebuild; later
  // checks fetch the style again.
  const platform::CellStyle& two = style(0, 14, 4);
  EXPECT_EQ(two.type, platform::CellType::Picture);
  EXPECT_EQ(std::filesystem::path(two.picture).filename(), "StrokeMark2.png");
  EXPECT_TRUE(std::filesystem::exists(two.picture));
  EXPECT_EQ(two.hAlign, platform::HAlign::Centre);
  EXPECT_EQ(two.vAlign, platform::VAlign::Bottom);
  EXPECT_EQ(std::filesystem::path(style(0, 14, 6).picture).filename(), "StrokeMark1.png");
  EXPECT_EQ(at(1, 14, 22), "+");
  EXPECT_EQ(style(1, 14, 22).type, platform::CellType::Edit);
  EXPECT_EQ(style(1, 14, 22).vAlign, platform::VAlign::Bottom);

  prompter.messageAnswers.push_back(platform::MessageResult::No);
  EXPECT_FALSE(RebuildScoreCardsForExport(run));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kRebuildCardsQuestion);
  EXPECT_EQ(prompter.messages[0].title, "Rebuild Cards");
  EXPECT_EQ(style(0, 14, 4).type, platform::CellType::Picture) << "No leaves the cards as they are";

  prompter.messageAnswers.push_back(platform::MessageResult::Yes);
  EXPECT_TRUE(RebuildScoreCardsForExport(run));
  // A rebuilt stroke cell is an Edit cell with one o per stroke. Hole 1 of the second card stays
  // empty because that player receives no stroke there.
  EXPECT_EQ(style(0, 14, 4).type, platform::CellType::Edit);
  EXPECT_EQ(at(0, 14, 4), "oo");
  EXPECT_EQ(at(0, 14, 6), "o");
  EXPECT_EQ(at(1, 14, 22), "+");
  EXPECT_EQ(at(1, 14, 4), "");
}

TEST_F(ScoreCards, IdPutsTheNumberOverTheNameLastNameFirst) {
  // Read before the team is added, so it is the record number the new player will get.
  const long first = data.player().TourFileLength() + 1;
  team("Aces", 1);
  option("T0Check(2)", 1);
  option("T0Check(11)", 1);
  ASSERT_TRUE(BuildScoreCards18Hole(run, false));
  EXPECT_EQ(at(0, 13, 2), "#" + std::to_string(100 + first));
  data.player().GetRecord(first, true);
  EXPECT_EQ(at(0, 14, 2), platform::UCase(data.player().NameLF()));
  // The comparison above takes both sides from the same record; this literal proves that the name
  // is there and in capitals.
  EXPECT_NE(at(0, 14, 2).find("ACES1"), std::string::npos);
}

TEST_F(ScoreCards, PrintSetupFollowsTheAlignmentBars) {
  team("Aces", 1);
  // The bars count in hundredths: 25 gives a left margin of 0.25, and -25 a top margin of -0.25.
  option("XScroll(0)", 25);
  option("YScroll(0)", -25);
  BuildScoreCardsLandscape(run, false);
  const ReportPrintSetup setup = storedSetup();
  EXPECT_EQ(setup.style, PrintStyle::Landscape);
  EXPECT_EQ(setup.margins.left.toDouble(), 0.25);
  EXPECT_EQ(setup.margins.right.toDouble(), -2);
  EXPECT_EQ(setup.margins.top.toDouble(), -0.25);
  EXPECT_EQ(setup.margins.bottom.toDouble(), -2);
}

TEST_F(ScoreCards, TeamWithoutPlayersGetsItsTeamBlockAndTheMensAndLadiesTees) {
  team("Empty", 0);
  data.tournament().SetNumTeesMenPlay(1);
  data.tournament().SetNumTeesLadiesPlay(1);
  data.tournament().SetTeeNumberPlayed(1, 1, 1, 2);
  data.tournament().SaveRecord();
  // Without players there are no played tees, so the blocks on rows 4 and 5 come from the men's
  // and ladies' tees switched on here.
  option("T0Check(6)", 1);
  option("T0Check(7)", 1);
  option("T0Check(13)", 1);
  ASSERT_TRUE(BuildScoreCards18Hole(run, false));
  EXPECT_EQ(at(0, 37, 6), "Empty");
  EXPECT_EQ(at(0, 4, 2), "Blue");
  EXPECT_EQ(at(0, 5, 2), "Red");
  EXPECT_EQ(at(0, 13, 2), "");
  EXPECT_EQ(at(0, 14, 2), "");

  // The options are still set, so the empty cells show that landscape leaves those tees out for a
  // team without players, while its name is printed.
  BuildScoreCardsLandscape(run, false);
  EXPECT_EQ(at(0, 2, 1, kLandscapeRows), "Empty");
  EXPECT_EQ(at(0, 6, 2, kLandscapeRows), "") << "no tee block";
  EXPECT_EQ(at(0, 6, 4, kLandscapeRows), "");
}

TEST_F(ScoreCards, NineHoleCardCarriesDateTeeTimeAndTheMakersAddress) {
  team("Aces", 2);
  option("T0Check(8)", 1);
  option("T0Check(5)", 1);
  option("T0Check(13)", 1);
  option("T0Check(10)", 1);
  dialogs.options.setText("T0Text(0)", "Sign here");
  dialogs.options.setGridLine("SCTextGrid", 2, "Good luck");
  model::TeamClass& t = data.context.team();
  t.GetRecord(1.0);
  t.SetTeeTimeValue("8:00 AM", 1);
  t.SetTeeStartHole("10", 1);
  t.SaveRecord(1);
  ASSERT_TRUE(BuildScoreCards9Hole(run, false));
  EXPECT_EQ(at(0, 2, 2), "Aces");
  EXPECT_EQ(at(0, 5, 2), "08:00 am Hole #10");
  EXPECT_EQ(at(0, 11, 2), "www.kestrun.example");
  EXPECT_EQ(at(0, 35, 2), "Sign here");
  EXPECT_EQ(at(0, 40, 4), "Good luck");
  EXPECT_EQ(at(0, 4, 3), "Blue");
  EXPECT_EQ(at(0, 4, 14), "5571");
  EXPECT_EQ(at(0, 14, 2), data.read(1).NameLF());
}

TEST_F(ScoreCards, LandscapeFifthPlayerTakesTheExtraLinesRow) {
  data.tournament().SetNumPlayersPerTeam(5);
  team("Aces", 5);
  team("Bees", 1);
  option("T0Check(10)", 1);
  dialogs.options.setText("T0Text(0)", "Sign here");
  BuildScoreCardsLandscape(run, false);
  EXPECT_EQ(at(0, 6, 2, kLandscapeRows), "Blue");
  EXPECT_EQ(at(0, 6, 4, kLandscapeRows), "301");
  EXPECT_EQ(at(0, 6, 15, kLandscapeRows), "310");
  // Rows 9 to 13 hold players 1 to 5, hence row - 8. A fifth player takes row 13, where a card
  // with fewer players shows the text of T0Text(0).
  for (long row = 9; row <= 13; ++row) EXPECT_EQ(at(0, row, 1, kLandscapeRows), data.read(row - 8).NameLF()) << row;
  EXPECT_EQ(at(1, 13, 1, kLandscapeRows), "Sign here") << "the next team's card";
}

TEST_F(ScoreCards, TwoHundredTeamsAtTwoACardRunPastTenThousandRows) {
  // 200 teams with two cards each make 400 cards, or 16,800 rows. Card 399 holds players 3 and 4
  // of T200, so T2004 is team T200's player 4. Card 398 starts the last page and therefore carries
  // a break.
  for (int t = 1; t <= 200; ++t) team("T" + std::to_string(t), 4);
  option("T0List(2)", 2);
  option("T0Check(13)", 1);
  ASSERT_TRUE(BuildScoreCards18Hole(run, false));
  const platform::GridModel& body = viewer.BodyGrid();
  EXPECT_GE(body.MaxRows(), 400 * kRows);
  EXPECT_EQ(at(399, 37, 6), "T200");
  EXPECT_EQ(at(399, 20, 2), "T2004");
  EXPECT_EQ(body.RowHeight(399 * kRows + 2), 450);
  EXPECT_TRUE(body.RowPageBreak(398 * kRows + 1));
}

}  // namespace
}  // namespace kr::reports::testing
