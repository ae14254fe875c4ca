/*
 * Runs the main window on a temporary data folder and checks that the tournament sheet, the roster
 * grid and the stored records agree after what a user does. SetUp writes the files through a
 * DataContext of its own, closes them, and then builds the window on the same folder. The tests
 * act through selections, buttons, keys, drops and menu items, and mostly compare codes(), the
 * sheet's rows from top to bottom. Answers to messages and callbacks for modal windows must be
 * queued before the action that opens them, since that action blocks until the window closes.
 */
#include "main/ui/SheetPane.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "main/ProgramValues.h"
#include "main/ui/KRMain.h"
#include "main/ui/CourseForm.h"
#include "main/ui/CourseTable.h"
#include "main/ui/CourseTee.h"
#include "main/ui/KrTestFolder.h"
#include "main/ui/ScoreCard.h"
#include "support/WhenShown.h"
#include "model/CourseClass.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "pairings/TeeTimeGrid.h"
#include "pairings/ui/FlightDialog.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/GridView.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/ui/SlopeBox.h"

namespace kr::main {
namespace {

// Row codes as the tests write them: N is the row for players on no team, H1 and H2 are team
// headers, V1 and V2 are vacant places, and a positive number is a tournament player record. In
// {N, H1, 1, V1, H2, V2, V2}, player record 1 stands in row 3, because grid rows count from 1.
constexpr long N = kNotOnAnyTeam, H1 = teamHeaderCode(1), H2 = teamHeaderCode(2), V1 = vacantCode(1),
               V2 = vacantCode(2);

// Golfers 3 to 6 in roster 1 and a tournament of two 2-somes with nobody signed up.
class SheetPaneTest : public ::testing::Test {
 protected:
  // Golfers, master settings, tournament and teams go to disk first, and the window is built last,
  // so it loads a complete data folder.
  void SetUp() override {
    folder_.addGolfers({{1, 1, "Blind", "Draw", "M", 0},
                        {2, 2, "Blind", "Draw", "M", 0},
                        {3, 30, "Ann", "Archer", "F", 1},
                        {4, 40, "Bob", "Baker", "M", 1},
                        {5, 50, "Cy", "Cole", "M", 1},
                        {6, 60, "Di", "Dunn", "F", 1}});
    folder_.changeMaster([](model::ProgramClass& program) {
      program.SetActiveTournament(1);
      program.SetActiveRoster(1);
      for (int i = 1; i <= 3; ++i) {  // Golfer, ID#, Print?: the grid sorts without asking
        // For i = 1, 2, 3 this names columns 4, 3 and 2 as the first, second and third sort key.
        program.SetRosterColumnSorted(i, 5 - i);
        program.SetRosterColumnSortedHow(i, true);
      }
    });
    // This context is local to SetUp and separate from program_.data, which the window works with.
    // Its files are closed again before the window is built.
    model::DataContext data(folder_.data());
    model::TournamentClass& tournament = data.tournament();
    tournament.OpenTournamentControlFile(1);
    tournament.SetName("Club Cup");
    tournament.SetNumRounds(1);
    tournament.SetNumTeams(2);
    tournament.SetNumPlayersPerTeam(2);
    tournament.SetShowTeamsonSheet(1);
    tournament.SaveRecord();
    model::TeamClass& team = data.team();
    team.OpenTeamFile(1);
    // The record number is the team number, so record 1 is "Team 1".
    for (int t = 1; t <= 2; ++t) {
      team.BlankTeamRecord();
      team.SetTeamName("Team " + std::to_string(t));
      team.SaveRecord(t);
    }
    team.CloseTeamFile();
    tournament.CloseTournamentControlFile();
    // No player is saved between opening and closing, so the first golfer a test signs up becomes
    // player record 1.
    data.player().TourOpenTournamentFile(1);
    data.player().TourCloseTournamentFile();

    // KRMain is constructed from program_, so the folders and the data context have to be filled
    // in before it.
    program_.programFolder = folder_.home();
    program_.dataFolder = folder_.data();
    program_.data = std::make_unique<model::DataContext>(program_.dataFolder);
    shared::OpenConfigFiles("KR", program_.dataFolder);
    window_ = std::make_unique<KRMain>(program_);
    // Loading finishes through the event loop, so events are pumped until isLoading() turns false.
    // The limit of 5000 ms keeps a load that never ends from hanging the test run.
    QElapsedTimer clock;
    clock.start();
    while (window_->isLoading() && clock.elapsed() < 5000) QApplication::processEvents();
  }
  // Runs before the members are destroyed, so the files are closed while the temporary folder
  // still exists.
  void TearDown() override { window_->CloseAllFilesReadyToExit(); }

  SheetPane& sheet() { return window_->sheetPane(); }
  std::vector<long> codes() { return sheet().rows().codes(); }
  // Sets the active cell as well as the marked block: the keys and the score card go by the active
  // row, while other commands may read the selection.
  void selectSheetRow(long row) {
    sheet().grid().SetActiveCell(0, row);
    sheet().grid().selectBlock(platform::GridRange::rows(row, row));
  }
  // Selects the roster rows of these golfer records.
  void selectGolfers(std::initializer_list<long> golfers) {
    // Column 0 of the roster holds the golfer's record number, so rows are found by golfer
    // whatever the sort order. A golfer who is no longer listed is passed over without an error,
    // and the old selection is cleared in any case.
    platform::GridModel& roster = window_->rosterGrid();
    roster.clearSelection();
    for (long row = 1; row <= roster.MaxRows(); ++row)
      for (long golfer : golfers)
        if (static_cast<long>(roster.Value(0, row)) == golfer) roster.addSelection(platform::GridRange::rows(row, row));
  }
  bool rosterLists(long golfer) {
    platform::GridModel& roster = window_->rosterGrid();
    for (long row = 1; row <= roster.MaxRows(); ++row)
      if (static_cast<long>(roster.Value(0, row)) == golfer) return true;
    return false;
  }
  // Stands in for the start of a drag. dropOnSheet receives only the target row and the origin, so
  // a drop within the sheet needs the source row set beforehand.
  void dropFrom(long row) { sheet().setDragSourceRow(row); }
  // The sheet column whose header reads caption; 0 when there is none.
  long sheetColumn(const std::string& caption) {
    // Row 0 holds the headers. Looking a column up by its caption keeps the tests independent of
    // the column order.
    for (long col = 1; col <= sheet().grid().MaxCols(); ++col)
      if (sheet().grid().Text(col, 0) == caption) return col;
    return 0;
  }
  // A real mouse event over a cell, sent to the widget under it (a frozen pane or the table).
  static void mouseOver(platform::GridView& view, long row, long col, QEvent::Type type, Qt::MouseButtons buttons) {
    // Grid rows and columns count from 1 and model indexes from 0, hence the subtraction. The
    // point is in viewport coordinates.
    const QPoint at =
        view.visualRect(view.model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1))).center();
    // A frozen pane can lie over the table, so the event goes to whichever child is really at that
    // point, with the position converted to that child's coordinates through the screen.
    QWidget* under = view.childAt(view.viewport()->mapTo(&view, at));
    ASSERT_NE(under, nullptr);
    const QPoint local = under->mapFromGlobal(view.viewport()->mapToGlobal(at));
    QMouseEvent event(type, local, under->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(under, &event);
  }
  // Gross handicaps of tournament players 1, 2, ..., played in full.
  void giveHandicaps(std::initializer_list<double> handicaps) {
    // A maximum of 99 and 100 percent for both sexes let the given handicaps through uncut, so 10
    // shows as 10. Only the stored records change here; a sheet already filled needs
    // FillTournamentSheet to show them.
    model::TournamentClass& tournament = program_.data->tournament();
    for (int sex = 0; sex <= 1; ++sex) {
      tournament.SetHandicapMax(sex, 99);
      tournament.SetTeeHandicapPercent(sex, 1, 1, 100);
    }
    tournament.SaveRecord();
    model::PlayerClass& player = program_.data->player();
    long record = 0;
    for (double handicap : handicaps) {
      // Records count from 1, so {10, 20} gives player record 1 a 10 and record 2 a 20. Those
      // players must already be signed up.
      player.GetRecord(++record, true);
      player.SetTourGrossHandicap(handicap);
      player.SaveRecord(record, true);
    }
  }
  // The sheet's column of that header; 0 when there is none.
  long sheetColumn(const char* header) {
    for (long col = 1; col <= sheet().grid().MaxCols(); ++col)
      if (sheet().grid().Text(col, 0) == header) return col;
    return 0;
  }
  void click(const char* button) { window_->findChild<QPushButton*>(button)->click(); }
  void toSignUpTab() {
    // The answer is queued first because a message raised by the change of tab is answered during
    // setCurrentIndex.
    prompter_.messageAnswers.push_back(platform::MessageResult::Ok);
    window_->findChild<QTabBar*>("TabforActiveSheet")->setCurrentIndex(KRMain::kSignUpTab);
  }

  // Members are destroyed in reverse order: the window goes first, then the program values it was
  // built from, then the prompter's scope and the prompter, and the folder with the files last.
  testing::KrTestFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScriptedPrompter::Scope scope_{prompter_};
  ProgramValues program_;
  std::unique_ptr<KRMain> window_;
};

TEST_F(SheetPaneTest, TeamModeShowsEveryTeamWithItsVacantPlaces) {
  // One row for players on no team, then a header and two vacant places for each of two teams: 1 +
  // 2 x 3 = 7 rows.
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, V1, V1, H2, V2, V2}));
  EXPECT_EQ(sheet().grid().Text(sheet().columns().name, 2), "Team 1");
  EXPECT_EQ(sheet().grid().Text(sheet().columns().name, 1), "Not on any team");
}

// Only a player's row offers the lock check box; an empty place has nobody to lock.
TEST_F(SheetPaneTest, OnlyPlayerRowsOfferTheLockBox) {
  toSignUpTab();
  selectGolfers({4});
  selectSheetRow(2);
  click("SignUpButton");
  // Row 3 is the signed-up player. Rows 4, 6 and 7 are the vacant places checked below.
  const long lock = sheet().columns().lock;
  ASSERT_GT(lock, 0);
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, 1, V1, H2, V2, V2}));
  EXPECT_EQ(sheet().grid().cellType(lock, 3), platform::CellType::CheckBox);
  for (long vacant : {4L, 6L, 7L})
    EXPECT_NE(sheet().grid().cellType(lock, vacant), platform::CellType::CheckBox) << vacant;
}

TEST_F(SheetPaneTest, SignUpOntoAHeaderFillsTheTeamAndRemovalBringsTheGolferBack) {
  toSignUpTab();
  selectGolfers({3, 4, 5});
  // Row 2 is team 1's header, so the golfers join that team and not one particular place. Golfers
  // 3, 4 and 5 become player records 1, 2 and 3.
  selectSheetRow(2);
  click("SignUpButton");
  // The third golfer finds no place left and joins all the same.
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, 1, 2, 3, H2, V2, V2}));
  EXPECT_FALSE(rosterLists(3));
  EXPECT_FALSE(rosterLists(5));
  model::PlayerClass& player = program_.data->player();
  player.GetRecord(3, true);
  EXPECT_EQ(player.TourRosterRecordPointer(), 5);
  EXPECT_EQ(player.TourTeamOn(), 1);

  // The team is over-full: the removed player leaves no vacancy.
  selectSheetRow(3);
  click("UNSignUpButton");
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, 2, 3, H2, V2, V2}));
  EXPECT_TRUE(rosterLists(3));
  // Removal does not renumber anyone: players 2 and 3 keep their records, and record 1 stays
  // readable as a player who does not exist.
  player.GetRecord(1, true);
  EXPECT_FALSE(player.TourPlayerExists());

  // Now the team is full: the next one removed gives its place back.
  selectSheetRow(3);
  // Row 3 is now player 2. With two players in two places, removing one leaves team 1 a place
  // short, so a V1 row appears where the player stood.
  click("UNSignUpButton");
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, V1, 3, H2, V2, V2}));
}

TEST_F(SheetPaneTest, BlindDrawsStayInTheRosterAndCanBeSignedUpTwice) {
  toSignUpTab();
  for (int i = 0; i < 2; ++i) {
    selectGolfers({1});
    // Row 1 is the row for players on no team, so both sign-ups land under it and the teams keep
    // their vacant places.
    selectSheetRow(1);
    click("SignUpButton");
  }
  // The same golfer signed up twice gives two separate player records, 1 and 2.
  EXPECT_EQ(codes(), (std::vector<long>{N, 2, 1, H1, V1, V1, H2, V2, V2}));
  EXPECT_TRUE(rosterLists(1));
}

TEST_F(SheetPaneTest, RemovalWithMatchFilesAsksAndKeepsThePlayerUnlessYes) {
  toSignUpTab();
  selectGolfers({4});
  selectSheetRow(3);
  click("SignUpButton");
  ASSERT_EQ(codes(), (std::vector<long>{N, H1, 1, V1, H2, V2, V2}));
  const std::filesystem::path matches = folder_.data() / "X0001.K9I";
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // removal looks for it.
  std::ofstream(matches) << "match";
  // The question is answered by typed text, taken from inputAnswers, and not by a button. With
  // "no", both the player and the match file must remain.
  prompter_.inputAnswers.push_back("no");
  selectSheetRow(3);
  click("UNSignUpButton");
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, 1, V1, H2, V2, V2}));
  EXPECT_TRUE(std::filesystem::exists(matches));
  // The row is not selected again: the refused removal has to leave it selected for this second
  // click. With "yes", the match file goes together with the player.
  prompter_.inputAnswers.push_back("yes");
  click("UNSignUpButton");
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, V1, V1, H2, V2, V2}));
  EXPECT_FALSE(std::filesystem::exists(matches));
}

TEST_F(SheetPaneTest, KeysMoveAndSpaceLocksAPlayerOnATeam) {
  toSignUpTab();
  selectGolfers({4});
  selectSheetRow(3);
  click("SignUpButton");
  // The event goes straight to the sheet's view, so the test needs neither a visible window nor
  // keyboard focus.
  const auto key = [this](int code, const QString& text) {
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(&sheet().view(), &event);
  };
  selectSheetRow(2);
  // Minus moves down one row, from the header in row 2 to the player in row 3; the asterisk below
  // moves back up.
  key(Qt::Key_Minus, "-");
  EXPECT_EQ(sheet().grid().ActiveRow(), 3);
  key(Qt::Key_Space, " ");
  model::PlayerClass& player = program_.data->player();
  // The record is read again because the lock must have been saved, not just drawn in the grid.
  player.GetRecord(1, true);
  EXPECT_EQ(player.TourLockFlag(), 1);
  key(Qt::Key_Asterisk, "*");
  EXPECT_EQ(sheet().grid().ActiveRow(), 2);
}

// The score card of the active player row: its score is saved and the next player row follows,
// so that cards are typed one after the other; after the last player the row stays.
TEST_F(SheetPaneTest, ScoreCardSavesAndMovesToTheNextPlayerRow) {
  toSignUpTab();
  selectGolfers({4, 5});
  selectSheetRow(2);
  click("SignUpButton");
  ASSERT_EQ(codes(), (std::vector<long>{N, H1, 1, 2, H2, V2, V2}));
  // The click on ScoreCardButton blocks while the card is open, so the typing is scheduled before
  // it. The timer looks for the card every 5 ms, up to 200 more times, about a second, and then
  // gives up without typing.
  const auto typeIntoCard = [](const QString& keys, int triesLeft = 200) {
    // A lambda cannot name itself, so it takes itself as a parameter. The timers hold copies,
    // which stay valid after typeIntoCard has returned.
    const auto type = [keys](auto& self, int tries) -> void {
      auto* card = qobject_cast<ui::ScoreCard*>(QApplication::activeModalWidget());
      if (!card) {
        if (tries > 0) QTimer::singleShot(5, [self, tries] { self(self, tries - 1); });
        return;
      }
      for (QChar c : keys) {
        QKeyEvent event(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        // The box is looked up for each key, since a digit can move the focus. The plus closes the
        // card and so has to come last.
        QApplication::sendEvent(card->scoreBox(card->keys().focus().index), &event);
      }
    };
    QTimer::singleShot(5, [type, triesLeft] { type(type, triesLeft); });
  };
  selectSheetRow(3);
  typeIntoCard("5+");
  click("ScoreCardButton");
  // Rows 3 and 4 are players 1 and 2, so saving the first card moves from row 3 to row 4.
  EXPECT_EQ(sheet().grid().ActiveRow(), 4);
  model::PlayerClass& player = program_.data->player();
  player.GetRecord(1, true);
  EXPECT_EQ(player.TourScoreGrossValue(1), 5);
  typeIntoCard("6+");
  click("ScoreCardButton");
  // Row 5 is team 2's header and no player row follows, so the active row stays at 4.
  EXPECT_EQ(sheet().grid().ActiveRow(), 4);
  player.GetRecord(2, true);
  EXPECT_EQ(player.TourScoreGrossValue(1), 6);
}

TEST_F(SheetPaneTest, DropsMoveWithinTheSheetAndSignUpFromTheRoster) {
  toSignUpTab();
  // A golfer dragged from the roster onto team 2's header joins team 2.
  selectGolfers({4});
  // Row 5 is team 2's header. The golfer takes the team's first vacant place and appears in row 6
  // as player record 1.
  sheet().dropOnSheet(5, SheetPane::DragOrigin::Roster);
  ASSERT_EQ(codes(), (std::vector<long>{N, H1, V1, V1, H2, 1, V2}));
  // Dragged within the sheet onto team 1's header it changes teams and leaves its place vacant.
  dropFrom(6);
  sheet().dropOnSheet(2, SheetPane::DragOrigin::Sheet);
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, 1, V1, H2, V2, V2}));
  model::PlayerClass& player = program_.data->player();
  player.GetRecord(1, true);
  // The team is checked in the stored record too, since the rows alone would not show that the
  // move was saved.
  EXPECT_EQ(player.TourTeamOn(), 1);
  // Dropped on the roster grid it leaves the tournament.
  selectSheetRow(3);
  sheet().dropOnRoster(SheetPane::DragOrigin::Sheet);
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, V1, V1, H2, V2, V2}));
  EXPECT_TRUE(rosterLists(4));
}

// The drags reach both grids' frozen columns (the sheet's first four of its default view, the
// roster's drag icon on the sign-up tab) as real drag events, and are taken there as on the
// columns to their right.
TEST_F(SheetPaneTest, DropsOntoTheFrozenColumnsAreTaken) {
  toSignUpTab();
  const auto drop = [](platform::GridView& view, long row, const char* origin) {
    // The frozen columns are a table view of their own laid over the grid, so events sent to the
    // main view would not test them.
    auto* pane = view.findChild<QTableView*>("frozenCols");
    EXPECT_GT(view.grid().ColsFrozen(), 0);
    QMimeData data;
    data.setData(SheetPane::kDragFormat, origin);
    // Uses the last frozen column; the check above makes sure there is one.
    const long col = view.grid().ColsFrozen();
    const QPoint at =
        pane->visualRect(pane->model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1))).center();
    // Enter, move and drop follow in the order of a real drag, where Qt passes on the later events
    // only if the widget accepted the enter. They go to the viewport, which is where a scroll area
    // receives its drag events.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent dropped(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane->viewport(), &dropped);
    EXPECT_TRUE(dropped.isAccepted());
  };
  selectGolfers({4});
  drop(sheet().view(), 5, "roster");
  ASSERT_EQ(codes(), (std::vector<long>{N, H1, V1, V1, H2, 1, V2}));
  // Player 1 stands in row 6 after the drop from the roster. The mime data says only "sheet", so
  // the row is set separately.
  dropFrom(6);
  drop(sheet().view(), 2, "sheet");
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, 1, V1, H2, V2, V2}));
  selectSheetRow(3);
  drop(window_->rosterGridView(), 1, "sheet");
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, V1, V1, H2, V2, V2}));
  EXPECT_TRUE(rosterLists(4));
}

// A team row shows sums of its players (here the team handicap, their average): a player
// dragged to another team changes both teams' rows at once.
TEST_F(SheetPaneTest, TeamRowsFollowAPlayerDraggedToAnotherTeam) {
  toSignUpTab();
  selectGolfers({4, 5});
  selectSheetRow(2);
  click("SignUpButton");
  ASSERT_EQ(codes(), (std::vector<long>{N, H1, 1, 2, H2, V2, V2}));
  giveHandicaps({10, 20});
  // giveHandicaps writes to the records without telling the sheet, so the sheet is filled again
  // before its cells are read.
  sheet().FillTournamentSheet(false);
  const long handicap = sheetColumn("Tour Hcp");
  ASSERT_GT(handicap, 0);
  // The average of 10 and 20 is 15.
  EXPECT_EQ(sheet().grid().Text(handicap, 2), "15");
  dropFrom(4);
  // Player 2 moves from row 4 to team 2's header in row 5, leaving averages of 10 and 20. No
  // refill is called here: the drop itself must update both team rows.
  sheet().dropOnSheet(5, SheetPane::DragOrigin::Sheet);
  ASSERT_EQ(codes(), (std::vector<long>{N, H1, 1, V1, H2, 2, V2}));
  EXPECT_EQ(sheet().grid().Text(handicap, 2), "10");
  EXPECT_EQ(sheet().grid().Text(handicap, 5), "20");
}

// Handicaps worked out from the index follow the slope of the tee played: once the course library
// closes, the sheet shows them from the course as edited.
TEST_F(SheetPaneTest, ClosingTheCourseLibraryRefreshesTheHandicaps) {
  model::CourseClass& course = program_.data->course();
  course.BuildBlankRecord();
  course.Setactiveflag(1);
  course.SetName("Home Links");
  course.SetHoleNumFlag(18);
  course.SetActiveTees(1, true);
  course.SetTeeName(1, "White");
  course.SetTeeNameAbv(1, "W");
  for (int sex = 0; sex <= 1; ++sex) {
    course.SetRating(1, sex, 70.5);
    course.SetSlope(1, sex, 124);
  }
  for (int h = 1; h <= 18; ++h) {
    course.SetHolePar(1, h, 4);
    course.SetHoleHandicap(1, h, h);
  }
  course.SaveRecord(1);
  course.rebuildIndexFiles({1});
  model::TournamentClass& tournament = program_.data->tournament();
  tournament.SetCourseNumberPlayed(1, 1);
  tournament.SetTeeNumberPlayed(0, 1, 1, 1);
  // Makes the sheet work the handicap out from the player's index and the slope, in place of the
  // gross handicap stored for the player.
  tournament.SetIndextoHandicap(1);
  tournament.SaveRecord();
  toSignUpTab();
  selectGolfers({4});
  selectSheetRow(2);
  click("SignUpButton");
  ASSERT_EQ(codes(), (std::vector<long>{N, H1, 1, V1, H2, V2, V2}));
  // The 0 is only a placeholder for the gross handicap; the call is needed for the maximum and the
  // percentage it sets.
  giveHandicaps({0});
  model::PlayerClass& player = program_.data->player();
  player.GetRecord(1, true);
  player.SetTourIndex(17.3);  // 17.3 x 124 / 113 = 18.98; x 135 / 113 = 20.67
  player.SaveRecord(1, true);
  sheet().FillTournamentSheet(false);
  const long handicap = sheetColumn("Tour Hcp");
  ASSERT_GT(handicap, 0);
  EXPECT_EQ(sheet().grid().Text(handicap, 3), "19");

  bool edited = false;
  // Three modal windows open one inside the other, so each callback is registered before the click
  // that opens its window. They close from the inside out: the tee with slope 135, then the course
  // form, then the library.
  kr::testing::whenShown<ui::CourseTable>([&edited](ui::CourseTable& library) {
    kr::testing::whenShown<ui::CourseForm>([&edited](ui::CourseForm& form) {
      kr::testing::whenShown<ui::CourseTee>([&edited](ui::CourseTee& tee) {
        tee.findChild<shared::SlopeBox*>("MensSlope")->SetSlopeValue(135);
        tee.findChild<QPushButton*>("OKButton")->click();
        // Becomes true only if all three windows were reached and the tee window closed with OK,
        // so the assertion below also shows that the nested callbacks ran.
        edited = tee.Tag() == "OK";
      });
      form.editTeeButton()->click();
      form.findChild<QPushButton*>("OKButton")->click();
    });
    library.EditButton_Click();
    library.reject();
  });
  window_->menuItem("MCourseLibrary")->trigger();
  ASSERT_TRUE(edited);
  // The cell went from 19 to 21 without a call to FillTournamentSheet, so closing the library must
  // have refreshed the sheet.
  EXPECT_EQ(sheet().grid().Text(handicap, 3), "21");
}

// Four golfers with gross handicaps 18, 4, 25 and 9 on two 2-somes: the two lowest make team 1.
TEST_F(SheetPaneTest, TeamsBuiltInOrderOfHandicapFillTheTeamsOneAfterTheOther) {
  toSignUpTab();
  selectGolfers({3, 4, 5, 6});
  // Signed up under the row for players on no team, so golfers 3 to 6 become records 1 to 4
  // without a team.
  selectSheetRow(1);
  click("SignUpButton");
  giveHandicaps({18, 4, 25, 9});
  model::TournamentClass& tournament = program_.data->tournament();
  model::PlayerClass& player = program_.data->player();
  const std::vector<long> before = codes();
  // Earlier messages are dropped so that the counts and indexes below cover only this menu
  // command.
  prompter_.messages.clear();
  prompter_.messageAnswers = {platform::MessageResult::Ok};
  // The first run has no layout file in the data folder. After the first message is answered with
  // Ok, the command must report the missing file and leave the rows unchanged.
  window_->menuItem("MLowtoHighHandicap")->trigger();
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[1].text, "A necessary file is missing.  Reinstall the software to reload this file.");
  EXPECT_EQ(codes(), before);

  std::filesystem::copy_file(std::filesystem::path(KR_SOURCE_DIR) / "src/reports/standard/layouts/)Build Teams.lt1",
                             folder_.data() / ")Build Teams.lt1");
  prompter_.messages.clear();
  prompter_.messageAnswers = {platform::MessageResult::Ok};
  window_->menuItem("MLowtoHighHandicap")->trigger();
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[1].text, "Finished - Players with low handicap to high handicap");
  // The handicaps by record are 18, 4, 25 and 9. In rising order the records are 2, 4, 1, 3, so
  // records 2 and 4 fill team 1 and records 1 and 3 fill team 2.
  const int expected[] = {2, 1, 2, 1};
  for (long r = 1; r <= 4; ++r) {
    player.GetRecord(r, true);
    EXPECT_EQ(player.TourTeamOn(), expected[r - 1]) << r;
  }
  EXPECT_EQ(codes(), (std::vector<long>{N, H1, 2, 4, H2, 1, 3}));
  // Building the teams must leave the setting that shows them on the sheet as it was.
  EXPECT_EQ(tournament.ShowTeamsonSheet(), 1);
}

TEST_F(SheetPaneTest, ACancelledTeamFlightWindowStillHasTheTournamentRecordSaved) {
  kr::testing::whenShown<pairings::ui::FlightDialog>([this](pairings::ui::FlightDialog& dialog) {
    auto* count = dialog.findChild<QComboBox*>("NumFlights");
    count->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user,
    // so the signal is emitted by hand. Index 2 is the third entry, for 3 flights.
    emit count->activated(2);
    // reject() asks for confirmation, so the Yes has to be queued before it.
    prompter_.messageAnswers.push_back(platform::MessageResult::Yes);
    dialog.reject();
  });
  window_->menuItem("MFlightTeams")->trigger();
  ASSERT_FALSE(prompter_.messages.empty());
  EXPECT_EQ(prompter_.messages.back().title, "CANCEL?");
  // A second context reads the record from disk, so a count changed only in the window's memory
  // would not pass.
  model::DataContext stored(folder_.data());
  stored.tournament().OpenTournamentControlFile(1);
  stored.tournament().GetRecord();
  EXPECT_EQ(stored.tournament().NumTeamFlights(), 3);
}

// As a flat list every player row shows its team's tee time and start hole, "None" for a player
// on no team; with the teams shown they stand on the team's own row.
TEST_F(SheetPaneTest, PlayerRowsShowTheirTeamsTeeTimeAndStartHole) {
  model::TeamClass& team = program_.data->team();
  // Only team 1 gets a time and a hole. It is stored as "8:30 AM" and shown as "08:30 am".
  team.GetRecord(1);
  team.SetTeeTimeValue("8:30 AM");
  team.SetTeeStartHole("10");
  team.SaveRecord(1);
  toSignUpTab();
  selectGolfers({4});
  selectSheetRow(2);
  click("SignUpButton");
  // Golfer 5 goes under the row for players on no team and becomes player 2, the one expected to
  // show "None".
  selectGolfers({5});
  selectSheetRow(1);
  click("SignUpButton");
  struct Expected {
    long record;
    const char* time;
    const char* hole;
  };
  const Expected players[] = {{1, "08:30 am", "10"}, {2, "None", "None"}};
  model::TournamentClass& tournament = program_.data->tournament();
  for (const bool teams : {true, false}) {
    tournament.SetShowTeamsonSheet(teams ? 1 : 0);
    tournament.SaveRecord();
    sheet().FillTournamentSheet(false);
    const long time = sheetColumn("Time"), hole = sheetColumn("Hole");
    ASSERT_GT(time, 0);
    ASSERT_GT(hole, 0);
    for (const Expected& player : players) {
      // The row is searched by player record, because a player's position differs between the
      // sheet with teams and the flat list.
      long row = 0;
      for (long r = 1; r <= sheet().rows().rows(); ++r)
        if (sheet().rows().code(r) == player.record) row = r;
      ASSERT_GT(row, 0) << player.record;
      // With the teams shown, the player's own cell must be empty; the time is then checked on the
      // team's row further down.
      EXPECT_EQ(sheet().grid().Text(time, row), teams ? "" : player.time)
          << "teams " << teams << " player " << player.record;
      EXPECT_EQ(sheet().grid().Text(hole, row), teams ? "" : player.hole)
          << "teams " << teams << " player " << player.record;
    }
    // The flat list has no team row to look at.
    if (!teams) continue;
    long teamRow = 0;
    for (long r = 1; r <= sheet().rows().rows(); ++r)
      if (sheet().rows().code(r) == -1001) teamRow = r;
    ASSERT_GT(teamRow, 0);
    EXPECT_EQ(sheet().grid().Text(time, teamRow), "08:30 am");
    EXPECT_EQ(sheet().grid().Text(hole, teamRow), "10");
  }
}

// A drag carries the row where the button went down, however far the pointer moved before the
// grid saw the move, and leaves only that row marked: the roster's on the sign-up tab and the
// sheet's alike.
TEST_F(SheetPaneTest, ADragCarriesTheRowWhereTheButtonWentDown) {
  // The mouse events are aimed at cell positions on the screen, so the window has to be shown and
  // laid out first.
  window_->show();
  toSignUpTab();
  selectGolfers({4, 5});
  selectSheetRow(2);
  click("SignUpButton");
  ASSERT_EQ(codes(), (std::vector<long>{N, H1, 1, 2, H2, V2, V2}));
  QApplication::processEvents();
  platform::GridView& roster = window_->rosterGridView();
  long archer = 0;
  for (long row = 1; row <= roster.grid().MaxRows(); ++row)
    if (static_cast<long>(roster.grid().Value(0, row)) == 3) archer = row;
  ASSERT_GT(archer, 0);
  // The drag moves to the row below the pressed one, so that row must exist.
  ASSERT_LT(archer, roster.grid().MaxRows());
  struct Case {
    platform::GridView& view;
    long pressed;
    const char* carried;
  };
  const Case cases[] = {{sheet().view(), 3, "Move - Baker, Bob"}, {roster, archer, "Signup - Archer, Ann"}};
  for (const Case& c : cases) {
    std::string shown;
    // The status text names the row being dragged. Empty texts are skipped, so the name survives
    // when the section is cleared.
    const QMetaObject::Connection watch =
        QObject::connect(&sheet(), &SheetPane::statusSectionChanged, [&](int level, const std::string& text) {
          if (level == 1 && !text.empty()) shown = text;
        });
    // The drag's own loop ends at the next button release.
    QTimer::singleShot(50, [&c] { mouseOver(c.view, c.pressed + 1, 1, QEvent::MouseButtonRelease, Qt::NoButton); });
    // The button goes down on one row and the first move already arrives on the next. The name
    // shown must still be the pressed row's: in sheet row 3, Baker and not the player in row 4.
    // The release is scheduled beforehand because the move does not return until the drag ends.
    mouseOver(c.view, c.pressed, 1, QEvent::MouseButtonPress, Qt::LeftButton);
    mouseOver(c.view, c.pressed + 1, 1, QEvent::MouseMove, Qt::LeftButton);
    // The lambda refers to shown, which lives for one pass of the loop, while the sheet lives on,
    // so the connection must end within the same pass.
    QObject::disconnect(watch);
    EXPECT_EQ(shown, c.carried);
    // The move that started the drag selects nothing more: only the dragged row stays marked.
    mouseOver(c.view, c.pressed + 1, 1, QEvent::MouseMove, Qt::LeftButton);
    EXPECT_EQ(c.view.grid().selectedRows(), std::vector<long>{c.pressed}) << c.carried;
    mouseOver(c.view, c.pressed + 1, 1, QEvent::MouseButtonRelease, Qt::NoButton);
  }
}

TEST_F(SheetPaneTest, TeamsAreLaidOutByTheTeeTimeGridSortedByTimeOfDay) {
  model::DataContext& data = *program_.data;
  model::TeamClass& team = data.team();
  // Sorted as text, "1:00 PM" would come before "8:00 AM". Only a comparison by time of day puts
  // team 2 first.
  for (const auto& [t, time] : {std::pair{1, "1:00 PM"}, std::pair{2, "8:00 AM"}}) {
    team.GetRecord(t);
    team.SetTeeTimeValue(time);
    team.SaveRecord(t);
  }
  model::TournamentClass& tournament = data.tournament();
  tournament.SetTeamSheetColumnSorted(1, pairings::kTeeTimeColumn);
  for (int key = 1; key <= 3; ++key) tournament.SetTeamSheetColumnSortedHow(key, true);
  // The team number fills the second and third keys and would decide between equal times.
  for (int key = 2; key <= 3; ++key) tournament.SetTeamSheetColumnSorted(key, pairings::kTeamNumberColumn);
  sheet().FillTournamentSheet(true);
  EXPECT_EQ(codes(), (std::vector<long>{N, H2, V2, V2, H1, V1, V1}));
}

}  // namespace
}  // namespace kr::main
