// The editors as the main window opens them: "Roster Info" from the roster grid and the sheet,
// "Tournament Info" and "Team Information" from the sheet.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>

#include "main/ProgramValues.h"
#include "main/ui/KRMain.h"
#include "main/ui/KrTestFolder.h"
#include "main/ui/MGolfer.h"
#include "main/ui/SheetPane.h"
#include "main/ui/TGolfer.h"
#include "main/ui/TTeam.h"
#include "platform/ui/GridView.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/Basic.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/ui/CurrBox.h"
#include "shared/ui/HcpBox.h"

namespace kr::main {
namespace {

// The main window on the folder's data, once its files are open.
std::unique_ptr<KRMain> openMainWindow(ProgramValues& program, const testing::KrTestFolder& folder) {
  // The folders come first, then the data context built on them, then the configuration, and the
  // window last, because it takes all of these through program.
  program.programFolder = folder.home();
  program.dataFolder = folder.data();
  program.data = std::make_unique<model::DataContext>(program.dataFolder);
  shared::OpenConfigFiles("KR", program.dataFolder);
  auto window = std::make_unique<KRMain>(program);
  // The window goes on loading while events run, so events are pumped until it is done. After 20
  // seconds the window is returned as it is, so that a load that hangs does not hang the test run.
  QElapsedTimer clock;
  clock.start();
  while (window->isLoading() && clock.elapsed() < 20000) QApplication::processEvents();
  return window;
}

// Roster 1 "Club" with golfers 3 to 6; a tournament of two 2-somes in which golfers 3 and 4
// play on team 1 (players 1 and 2).
class PlayerEditorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.addClubGolfers();
    folder_.addTournament(1, "Club Cup", 2, 2);
    // The master file and the roster list are prepared before the main window opens, so it starts
    // with tournament 1 and roster 1 active.
    folder_.changeMaster([](model::ProgramClass& program) {
      program.SetActiveTournament(1);
      program.SetActiveRoster(1);
      testing::KrTestFolder::sortRosterByName(program);
      program.OpenRosterListFile();
      program.GetRosterRecord(1);
      program.SetClubName("Club");
      program.SetIsRosterActive(true);
      program.SaveRosterRecord(1);
      program.CloseRosterListFile();
    });
    // A context of its own writes the two players. Its files are closed again before the main
    // window opens the same folder through another context.
    model::DataContext data(folder_.data());
    data.tournament().OpenTournamentControlFile(1);
    data.tournament().GetRecord();
    model::PlayerClass& player = data.player();
    player.OpenRosterFile();
    player.TourOpenTournamentFile(1);
    for (int p = 1; p <= 2; ++p) {
      player.TourBlankPlayerRecord();
      // Player 1 points to golfer record 3 and player 2 to record 4. The tests depend on this
      // difference between player numbers and golfer records.
      player.SetTourRosterRecordPointer(p + 2);
      player.SetTourTeamOn(1);
      player.SetTourTeamPositionIn(p);
      player.SaveRecord(p, true);
    }
    player.TourCloseTournamentFile();
    player.CloseRosterFile();
    data.tournament().CloseTournamentControlFile();

    window_ = openMainWindow(program_, folder_);
  }
  void TearDown() override { window_->CloseAllFilesReadyToExit(); }

  // Acts on the dialog once it is shown modally by what runs next.
  template <class Dialog>
  void whenShown(std::function<void(Dialog&)> act) {
    // Must be called before the action that opens the dialog, because that action returns only
    // after the dialog is closed. If no such dialog appears, act does not run, which is why
    // several tests set a flag inside it.
    auto* poll = new QTimer(window_.get());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
      // A modal dialog of another type gives null, so the timer goes on waiting until the wanted
      // one is on top.
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      // Stopped before act runs, because act may open a further dialog whose event loop would let
      // this timer fire again.
      poll->stop();
      poll->deleteLater();
      act(*dialog);
    });
    poll->start();
  }
  // Returns once the button's handler has finished, including any modal editor it opened, so the
  // lines after a click() see the saved result.
  void click(const char* button) { window_->findChild<QPushButton*>(button)->click(); }
  template <class Control>
  static Control* control(QWidget& dialog, const char* name) {
    auto* found = dialog.findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void toTab(int tab) { window_->findChild<QTabBar*>("TabforActiveSheet")->setCurrentIndex(tab); }
  // Column 0 of a row holds the golfer's record number. Matching rows are added to the selection
  // one by one, and the last one found becomes the active row.
  void selectRosterGolfers(std::initializer_list<long> golfers) {
    platform::GridModel& roster = window_->rosterGrid();
    roster.clearSelection();
    for (long row = 1; row <= roster.MaxRows(); ++row)
      for (long golfer : golfers)
        if (static_cast<long>(roster.Value(0, row)) == golfer) {
          roster.addSelection(platform::GridRange::rows(row, row));
          roster.SetActiveCell(0, row);
        }
  }
  // Grid rows count from 1, so 0 can mean that the golfer is not in the grid.
  long rosterRow(long golfer) {
    platform::GridModel& roster = window_->rosterGrid();
    for (long row = 1; row <= roster.MaxRows(); ++row)
      if (static_cast<long>(roster.Value(0, row)) == golfer) return row;
    return 0;
  }
  // Makes the row active as a click on its row header does, with the click handling that follows.
  void selectSheetRow(long row) {
    platform::GridModel& sheet = window_->sheetPane().grid();
    sheet.SetActiveCell(0, row);
    sheet.selectBlock(platform::GridRange::rows(row, row));
    emit window_->sheetPane().view().Click(0, row);
  }
  // A real double click on a cell, sent to the widget under it (a frozen pane or the table).
  static void doubleClick(platform::GridView& view, long row, long col) {
    // The grid's rows and columns count from 1 and Qt's model indexes from 0, so cell (3, 2) is
    // index (2, 1).
    const QPoint at =
        view.visualRect(view.model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1))).center();
    // The frozen column is a widget of its own lying over the table, so the event has to go to
    // whatever is on top at that point, in that widget's own coordinates.
    QWidget* under = view.childAt(view.viewport()->mapTo(&view, at));
    ASSERT_NE(under, nullptr);
    const QPoint local = under->mapFromGlobal(view.viewport()->mapToGlobal(at));
    // This is the order in which Qt delivers a double click: press, release, double click,
    // release. The held buttons are empty for a release because they describe the state after the
    // event.
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                        std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)},
                                        std::pair{QEvent::MouseButtonDblClick, Qt::MouseButtons(Qt::LeftButton)},
                                        std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
      QMouseEvent event(type, local, under->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(under, &event);
    }
  }
  // Reads the roster record into the program's one player object and returns that object. The next
  // call to this or to tourPlayer() reads into the same object, so compare its values before
  // reading another record.
  model::PlayerClass& golfer(long record) {
    program_.data->player().GetRecord(record, false);
    return program_.data->player();
  }
  // Like golfer(), but for the tournament's record, so the number is a player number: 1 is golfer
  // 3.
  model::PlayerClass& tourPlayer(long record) {
    program_.data->player().GetRecord(record, true);
    return program_.data->player();
  }

  testing::KrTestFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScriptedPrompter::Scope scope_{prompter_};
  // Declared before window_, which works on it, so that the window is destroyed first.
  ProgramValues program_;
  std::unique_ptr<KRMain> window_;
};

TEST_F(PlayerEditorsTest, AddingAMemberProposesTheFirstFreeIdAndTheActiveRoster) {
  toTab(KRMain::kMembershipTab);
  std::string proposedId, roster;
  // The editor's values are copied out while it is open and compared afterwards, since it is
  // closed by the time click() returns.
  whenShown<ui::MGolfer>([&](ui::MGolfer& editor) {
    proposedId = control<QLineEdit>(editor, "IDNum")->text().toStdString();
    roster = control<QComboBox>(editor, "RosterCombo(1)")->currentText().toStdString();
    EXPECT_FALSE(control<QWidget>(editor, "EmailButton(0)")->isVisible());
    control<QLineEdit>(editor, "FirstName")->setText("Eve");
    control<QLineEdit>(editor, "LastName")->setText("Evans");
    control<QPushButton>(editor, "OKButton")->click();
  });
  click("AddPlayer");
  EXPECT_EQ(proposedId, "3");  // 1 and 2 are the blind draws' numbers
  EXPECT_EQ(roster, "Club");
  ASSERT_GT(rosterRow(10), 0);  // records 1 to 9 are never handed out
  EXPECT_EQ(window_->rosterGrid().ActiveRow(), rosterRow(10));
  model::PlayerClass& added = golfer(10);
  EXPECT_EQ(added.NameLF(), "Evans, Eve");
  EXPECT_EQ(added.IDNum(), "3");
  // The first roster slot of the new member holds number 1, the active roster "Club" that the
  // editor proposed.
  EXPECT_EQ(added.Rosters(1), 1);
}

// A second running copy saves a member into the record this copy chose while "Roster Info" is
// open: the new member goes into the next free record, and both members stay.
TEST_F(PlayerEditorsTest, ANewMemberDoesNotOverwriteOneAnotherCopySavedMeanwhile) {
  toTab(KRMain::kMembershipTab);
  whenShown<ui::MGolfer>([&](ui::MGolfer& editor) {
    {
      // The block ends the second context before OK is pressed, so the other member is already in
      // the file when this copy saves.
      model::DataContext other(folder_.data());
      model::PlayerClass& player = other.player();
      player.OpenRosterFile();
      player.BlankPlayerRecord();
      player.SetIDNum(90);
      player.SetNameFirst("Oscar");
      player.SetNameLast("Other");
      // Record 10 is the one this copy would use, as the first member added in this folder goes
      // there.
      player.SaveRecord(10, false);
      player.CloseRosterFile();
    }
    // The ID differs from the other copy's 90, so the two members compete for the record and not
    // for the ID number.
    control<QLineEdit>(editor, "IDNum")->setText("91");
    control<QLineEdit>(editor, "FirstName")->setText("Eve");
    control<QLineEdit>(editor, "LastName")->setText("Evans");
    control<QPushButton>(editor, "OKButton")->click();
  });
  click("AddPlayer");
  EXPECT_EQ(golfer(10).NameLF(), "Other, Oscar");
  EXPECT_EQ(golfer(11).NameLF(), "Evans, Eve");
  ASSERT_GT(rosterRow(11), 0);
  EXPECT_EQ(window_->rosterGrid().ActiveRow(), rosterRow(11));
}

// A double click on a roster row, with real mouse events through whatever lies under the
// pointer (the frozen column or the table), opens "Roster Info" for that member.
TEST_F(PlayerEditorsTest, ADoubleClickOnARosterRowOpensItsRosterInfo) {
  // Real mouse events need widgets that are shown and laid out, otherwise the cell has no place on
  // the screen to click.
  window_->show();
  toTab(KRMain::kMembershipTab);
  QApplication::processEvents();
  platform::GridView& view = window_->rosterGridView();
  const long row = rosterRow(4);
  ASSERT_GT(row, 0);
  for (int col : {1, 3}) {  // the first view column (frozen in the default view) and a later one
    std::string opened;
    whenShown<ui::MGolfer>([&](ui::MGolfer& editor) {
      opened = control<QLineEdit>(editor, "LastName")->text().toStdString();
      // Closing the editor lets doubleClick() return, so that the next column can be tried.
      editor.reject();
    });
    doubleClick(view, row, col + 1);
    EXPECT_EQ(opened, "Baker") << "column " << col + 1;
  }
}

TEST_F(PlayerEditorsTest, EditingSeveralMembersGraysWhatDiffersAndSavesOnlyWhatIsSet) {
  model::PlayerClass& player = golfer(3);
  // Only golfer 3 gets the print flag. The two selected members now differ in it, and that is what
  // turns the box gray.
  player.SetPrintPlayer("Y");
  player.SaveRecord();
  toTab(KRMain::kMembershipTab);
  selectRosterGolfers({3, 4});
  // Each flag starts as the opposite of what is expected, so the test fails if the editor does not
  // open.
  bool grayed = false, idShown = true, genderShown = true;
  whenShown<ui::MGolfer>([&](ui::MGolfer& editor) {
    grayed = control<QCheckBox>(editor, "PrintFlag")->checkState() == Qt::PartiallyChecked;
    // Counts as shown if the box is enabled or holds a text, so the expected false means both
    // disabled and empty.
    idShown =
        control<QLineEdit>(editor, "IDNum")->isEnabled() || !control<QLineEdit>(editor, "IDNum")->text().isEmpty();
    genderShown = control<QWidget>(editor, "Gender")->isVisible();
    EXPECT_EQ(editor.windowTitle(), "2 players selected");
    auto* flight = control<QComboBox>(editor, "Flight");
    // The flight is the only value set. It is written to both members, while the gray print box
    // leaves golfer 3 with the flag and golfer 4 without it.
    flight->setCurrentIndex(flight->findText("C"));
    control<QPushButton>(editor, "OKButton")->click();
  });
  click("EditPlayer");
  EXPECT_TRUE(grayed);
  EXPECT_FALSE(idShown);
  EXPECT_FALSE(genderShown);
  EXPECT_EQ(golfer(3).Flight(), "C");
  EXPECT_TRUE(golfer(3).PrintPlayer());
  EXPECT_EQ(golfer(4).Flight(), "C");
  EXPECT_FALSE(golfer(4).PrintPlayer());
}

TEST_F(PlayerEditorsTest, APaymentLeavesTheRestDue) {
  model::PlayerClass& player = golfer(5);
  player.SetDueAmount(100);
  player.SaveRecord();
  toTab(KRMain::kMembershipTab);
  selectRosterGolfers({5});
  std::string due, payment;
  whenShown<ui::MGolfer>([&](ui::MGolfer& editor) {
    auto* paid = control<shared::CurrBox>(editor, "Payment");
    paid->textBox()->setText("25");
    // Setting the text moves no focus, so the handler that books the payment is called directly.
    // It takes 25 from the 100 due, leaves 75.00 and sets the payment back to 0.00, so the same
    // payment is not taken off again.
    editor.Payment_LostFocus();
    due = control<shared::CurrBox>(editor, "DueAmount")->CurrText();
    payment = paid->CurrText();
    control<QPushButton>(editor, "OKButton")->click();
  });
  click("EditPlayer");
  EXPECT_EQ(due, "75.00");
  EXPECT_EQ(payment, "0.00");
  // The file holds the reduced amount as well, so OK saved what the editor showed.
  EXPECT_EQ(golfer(5).DueAmount(), "75.00");
}

TEST_F(PlayerEditorsTest, DeletingSelectedMembersRemovesExactlyTheirRows) {
  toTab(KRMain::kMembershipTab);
  const long rows = window_->rosterGrid().MaxRows();
  selectRosterGolfers({4, 5, 6});
  // Deleting several members asks for a typed yes, while the single member below is asked about
  // with a plain Yes or No question. Each needs its answer in a different queue.
  prompter_.inputAnswers.push_back("yes");
  click("DeletePlayer");
  EXPECT_EQ(window_->rosterGrid().MaxRows(), rows - 3);
  EXPECT_GT(rosterRow(3), 0);
  // A deleted member leaves the grid but keeps the record, marked by the ID number -1.
  for (long record : {4L, 5L, 6L}) EXPECT_EQ(golfer(record).IDNum(), "-1") << record;

  selectRosterGolfers({3});
  prompter_.messageAnswers.push_back(platform::MessageResult::No);
  click("DeletePlayer");
  EXPECT_GT(rosterRow(3), 0);
  EXPECT_EQ(golfer(3).IDNum(), "30");
}

// The sheet follows the roster: a deleted member who plays in the tournament leaves the sheet at
// once, as a refresh (F5) would show it.
TEST_F(PlayerEditorsTest, DeletingAMemberRefreshesTheSheet) {
  // Every cell of the sheet, row by row.
  const auto sheetCodes = [this] {
    const platform::GridModel& sheet = window_->sheetPane().grid();
    std::vector<std::string> cells;
    // Starts at row 0 and column 0, so the headers are compared too.
    for (long row = 0; row <= sheet.MaxRows(); ++row)
      for (long col = 0; col <= sheet.MaxCols(); ++col) cells.push_back(sheet.Text(col, row));
    return cells;
  };
  // Taken before the deletion, as proof further down that golfer 4 really had an effect on the
  // sheet.
  const std::vector<std::string> before = sheetCodes();
  toTab(KRMain::kMembershipTab);
  selectRosterGolfers({4});
  prompter_.messageAnswers.push_back(platform::MessageResult::Yes);
  click("DeletePlayer");
  const std::vector<std::string> deleted = sheetCodes();
  QAction* refresh = window_->menuItem("MRefresh");
  ASSERT_NE(refresh, nullptr);
  refresh->trigger();
  const std::vector<std::string> refreshed = sheetCodes();
  ASSERT_EQ(golfer(4).IDNum(), "-1");
  // Without this the comparison below would also pass if the deletion changed nothing on the sheet
  // at all.
  EXPECT_NE(refreshed, before);
  // Has to stop the test on a difference, because the loop indexes both lists with the length of
  // the first.
  ASSERT_EQ(deleted.size(), refreshed.size());
  for (std::size_t i = 0; i < deleted.size(); ++i) EXPECT_EQ(deleted[i], refreshed[i]) << i;
}

TEST_F(PlayerEditorsTest, TournamentInfoMovesAPlayerToAnotherTeamAndLocksIt) {
  toTab(KRMain::kSheetTab);
  SheetPane& sheet = window_->sheetPane();
  // The sheet's rows count from 1: row 1 is the heading for players on no team, row 2 team 1, rows
  // 3 and 4 players 1 and 2, row 5 team 2, rows 6 and 7 its open places. The other sheet tests use
  // these row numbers.
  ASSERT_EQ(sheet.rows().codes(), (std::vector<long>{kNotOnAnyTeam, teamHeaderCode(1), 1, 2, teamHeaderCode(2),
                                                     vacantCode(2), vacantCode(2)}));
  selectSheetRow(3);
  whenShown<ui::TGolfer>([&](ui::TGolfer& editor) {
    EXPECT_EQ(editor.windowTitle(), "Tournament Info - Archer, Ann");
    control<QLineEdit>(editor, "Team")->setText("2");
    control<QPushButton>(editor, "OKButton")->click();
  });
  click("EditTPlayer");
  // Player 1 takes the first open place on team 2 and leaves an open one on team 1, so the sheet
  // still has seven rows. The lock flag is set by the move, as the editor was given nothing but
  // the team.
  EXPECT_EQ(tourPlayer(1).TourTeamOn(), 2);
  EXPECT_EQ(tourPlayer(1).TourLockFlag(), 1);
  EXPECT_EQ(sheet.rows().codes(), (std::vector<long>{kNotOnAnyTeam, teamHeaderCode(1), 2, vacantCode(1),
                                                     teamHeaderCode(2), 1, vacantCode(2)}));
}

TEST_F(PlayerEditorsTest, TournamentInfoShowsTheBoxesTheTournamentsOptionsCallFor) {
  toTab(KRMain::kSheetTab);
  model::TournamentClass& tournament = program_.data->tournament();
  struct Case {
    int quotaOption;
    int indexToHandicap;
  };
  for (const Case& c : {Case{3, 0}, Case{1, 1}}) {
    // The options are changed in the shared record in memory, which the editor reads when it
    // opens, so nothing has to be saved for this test.
    tournament.SetPointQuotaOption(c.quotaOption);
    tournament.SetIndextoHandicap(c.indexToHandicap);
    selectSheetRow(3);
    whenShown<ui::TGolfer>([&](ui::TGolfer& editor) {
      // Asks whether the box would show within its editor, so the answer does not depend on the
      // editor being on the screen. Option 3 shows the quota, and the index setting decides
      // between the entry box "Handicap" and the label "GrossHcp".
      EXPECT_EQ(control<QWidget>(editor, "Quota")->isVisibleTo(&editor), c.quotaOption == 3);
      EXPECT_EQ(control<QWidget>(editor, "Handicap")->isVisibleTo(&editor), c.indexToHandicap == 0);
      EXPECT_EQ(control<QWidget>(editor, "GrossHcp")->isVisibleTo(&editor), c.indexToHandicap != 0);
      editor.reject();
    });
    click("EditTPlayer");
  }
}

// The tournament handicap follows the gross handicap as it is typed, before OK.
TEST_F(PlayerEditorsTest, TournamentInfoRecomputesTheHandicapAsItIsTyped) {
  toTab(KRMain::kSheetTab);
  model::TournamentClass& tournament = program_.data->tournament();
  tournament.SetIndextoHandicap(0);
  // A limit of 99 and 100 percent for both sexes make the tournament handicap equal to the one
  // typed: "1" gives 1 and "12" gives 12.
  for (int sex = 0; sex <= 1; ++sex) {
    tournament.SetHandicapMax(sex, 99);
    tournament.SetTeeHandicapPercent(sex, 1, tournament.ActiveRound(), 100);
  }
  tournament.SaveRecord();
  selectSheetRow(3);
  std::vector<std::string> shown;
  whenShown<ui::TGolfer>([&](ui::TGolfer& editor) {
    QLineEdit* gross = control<shared::HcpBox>(editor, "Handicap")->textBox();
    gross->setFocus();
    // With the old text selected, the first key replaces it and the second is added to that.
    gross->selectAll();
    for (const QString& key : {QString("1"), QString("2")}) {
      // Real key events are used because Qt reports text set by code differently from text typed,
      // and the test is about typing. The label is read after each key, so a recalculation that
      // waits for the box to lose focus would fail.
      QKeyEvent press(QEvent::KeyPress, key.at(0).unicode(), Qt::NoModifier, key);
      QApplication::sendEvent(gross, &press);
      shown.push_back(control<QLabel>(editor, "TourHcp")->text().toStdString());
    }
    editor.reject();
  });
  click("EditTPlayer");
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "12"}));
  // The editor was rejected, so the record still holds the old handicap.
  EXPECT_EQ(tourPlayer(1).TourGrossHandicapValue(2), "0.00");  // nothing saved by typing
}

// Every entry box the editors show is wide enough to read what is typed into it ("Gross
// Handicap" once sat in a row with a stretch and had no width at all).
TEST_F(PlayerEditorsTest, EveryShownEntryBoxOfTheEditorsHasAUsableWidth) {
  // Skips boxes that are hidden and the edit line inside a combo box, whose width the combo box
  // decides. The others must have room for "00.00" in their own font.
  const auto checkBoxes = [](QDialog& editor) {
    for (QLineEdit* box : editor.findChildren<QLineEdit*>()) {
      if (!box->isVisibleTo(&editor) || qobject_cast<QComboBox*>(box->parentWidget())) continue;
      EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance("00.00"))
          << editor.objectName().toStdString() << " " << box->objectName().toStdString() << " in "
          << box->parentWidget()->objectName().toStdString();
    }
  };
  toTab(KRMain::kMembershipTab);
  whenShown<ui::MGolfer>([&](ui::MGolfer& editor) {
    checkBoxes(editor);
    // A box takes no more than its field holds, so nothing typed is cut off unseen.
    for (const auto& [name, width] : {std::pair{"FirstName", 11},
                                      {"LastName", 16},
                                      {"HAddress(1)", 30},
                                      {"HomePhone", 20},
                                      {"Email", 60},
                                      {"GroupText", 20},
                                      {"Misc(1)", 30}}) {
      QLineEdit* box = control<QLineEdit>(editor, name);
      box->setFocus();
      box->clear();
      // Types five letters more than the field holds. For "FirstName" that is 16 letters, of which
      // 11 may remain.
      for (int i = 0; i < width + 5; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, "w");
        QApplication::sendEvent(box, &key);
      }
      EXPECT_EQ(box->text().size(), width) << name;
      box->clear();
    }
    // Rejected, so the rows of w typed here do not become a member.
    editor.reject();
  });
  click("AddPlayer");
  toTab(KRMain::kSheetTab);
  // Both settings are tried because they decide which handicap boxes the editor shows.
  for (int indexToHandicap : {0, 1}) {
    program_.data->tournament().SetIndextoHandicap(indexToHandicap);
    selectSheetRow(3);
    bool checked = false;
    whenShown<ui::TGolfer>([&](ui::TGolfer& editor) {
      checkBoxes(editor);
      // Checked after the click, because a dialog that did not open would otherwise pass without
      // any box having been measured.
      checked = true;
      editor.reject();
    });
    click("EditTPlayer");
    EXPECT_TRUE(checked);
  }
  // Row 2 is the header of team 1, the kind of row that "Team Information" opens from.
  selectSheetRow(2);
  whenShown<ui::TTeam>([&](ui::TTeam& editor) {
    checkBoxes(editor);
    editor.reject();
  });
  click("EditTeamButton");
}

// Several players have no one index, gross or tournament handicap: all three are blank.
TEST_F(PlayerEditorsTest, TournamentInfoForSeveralPlayersShowsNoOnesHandicaps) {
  for (int indexToHandicap : {0, 1}) {
    model::TournamentClass& tournament = program_.data->tournament();
    tournament.SetIndextoHandicap(indexToHandicap);
    tournament.SetHandicapMax(0, 99);
    tournament.SaveRecord();
    model::PlayerClass& player = tourPlayer(1);
    // Player 1 is given an index and a gross handicap, so empty labels must come from selecting
    // several players and not from missing data.
    player.SetTourIndex(12.4);
    player.SetTourGrossHandicap(14);
    player.SaveRecord(1, true);
    toTab(KRMain::kSheetTab);
    selectSheetRow(3);
    // Extends the selection to rows 3 and 4, players 1 and 2, after row 3 has become active.
    window_->sheetPane().grid().selectBlock(platform::GridRange::rows(3, 4));
    bool shown = false;
    whenShown<ui::TGolfer>([&](ui::TGolfer& editor) {
      shown = true;
      EXPECT_EQ(editor.windowTitle(), "2 players selected");
      EXPECT_EQ(control<QLabel>(editor, "GrossHcp")->text(), "") << indexToHandicap;
      EXPECT_EQ(control<QLabel>(editor, "TourHcp")->text(), "") << indexToHandicap;
      EXPECT_FALSE(control<QToolButton>(editor, "TourHcpButton")->isEnabled());
      editor.reject();
    });
    click("EditTPlayer");
    ASSERT_TRUE(shown);
    // One player again: the worked-out handicaps are shown.
    selectSheetRow(3);
    whenShown<ui::TGolfer>([&](ui::TGolfer& editor) {
      EXPECT_NE(control<QLabel>(editor, "TourHcp")->text(), "") << indexToHandicap;
      EXPECT_TRUE(control<QToolButton>(editor, "TourHcpButton")->isEnabled());
      editor.reject();
    });
    click("EditTPlayer");
  }
}

TEST_F(PlayerEditorsTest, TheRosterInfoTabSavesAndOpensTheMembersRosterInfo) {
  toTab(KRMain::kSheetTab);
  // Row 4 is player 2, whose roster data is in golfer record 4.
  selectSheetRow(4);
  whenShown<ui::TGolfer>([&](ui::TGolfer& editor) {
    control<QLineEdit>(editor, "GroupText")->setText("North");
    // Set up inside the first editor and before the tab is clicked, because the click opens the
    // second editor and waits for it. While the first one is still on top, the inner timer finds
    // no MGolfer and keeps waiting.
    whenShown<ui::MGolfer>([](ui::MGolfer& roster) {
      control<QLineEdit>(roster, "LastName")->setText("Bakerman");
      control<QPushButton>(roster, "OKButton")->click();
    });
    editor.RosterInfoTab_Click();
  });
  click("EditTPlayer");
  // "North" is saved although OK was not pressed in the first editor, so going to the tab saves
  // what was entered there.
  EXPECT_EQ(tourPlayer(2).TourGroupText(), "North");
  EXPECT_EQ(golfer(4).NameLast(), "Bakerman");
  const SheetPane& sheet = window_->sheetPane();
  // The sheet shows the new last name with the first name unchanged, so its row is rewritten after
  // a change to the roster data.
  EXPECT_EQ(window_->sheetPane().grid().Text(sheet.columns().name, 4), "Bakerman, Bob");
}

TEST_F(PlayerEditorsTest, TeamInformationStoresTheTeeTimeAndRewritesTheHeader) {
  toTab(KRMain::kSheetTab);
  // Row 5 is the header of team 2, so record 2 is the one read back below.
  selectSheetRow(5);
  whenShown<ui::TTeam>([&](ui::TTeam& editor) {
    control<QLineEdit>(editor, "TeamName")->setText("Eagles");
    control<QLineEdit>(editor, "TeeTimeHour")->setText("7");
    control<QLineEdit>(editor, "TeeTimeMinute")->setText("30");
    control<QComboBox>(editor, "TeeTimeAMPM")->setCurrentText("PM");
    control<QPushButton>(editor, "OKButton")->click();
  });
  click("EditTeamButton");
  model::TeamClass& team = program_.data->team();
  team.GetRecord(2);
  EXPECT_EQ(team.TeamName(), "Eagles");
  // The time is stored as a part of the day: 7:30 PM is 19.5 hours, and 19.5 / 24 is 0.8125. The
  // small tolerance allows for the rounding of a float.
  EXPECT_NEAR(team.TeeTimeValue(), 19.5 / 24, 1e-6);
  SheetPane& sheet = window_->sheetPane();
  EXPECT_EQ(sheet.grid().Text(sheet.columns().name, 5), "Eagles");
}

// The AM/PM list shows the stored half of the day, and OK without a change keeps the time read,
// to the second.
TEST_F(PlayerEditorsTest, TeamInformationUnchangedKeepsTheTeeTime) {
  struct Case {
    const char* stored;
    const char* hour;
    const char* minute;
    const char* ampm;
  };
  // Ten past twelve must show as 12 in both halves of the day, not as 00. The time 07:59:57 has
  // seconds that the editor does not display, so building the time again from the hour and minute
  // boxes would lose them.
  const Case cases[] = {
      {"08:00 AM", "08", "00", "AM"}, {"01:30 PM", "01", "30", "PM"}, {"07:59:57", "07", "59", "AM"},
      {"12:10 AM", "12", "10", "AM"}, {"12:10 PM", "12", "10", "PM"},
  };
  toTab(KRMain::kSheetTab);
  model::TeamClass& team = program_.data->team();
  for (const Case& c : cases) {
    team.GetRecord(1);
    team.SetTeeTimeValue(c.stored);
    team.SaveRecord(1);
    // Read back after the text has been converted, so the last comparison is between two floats
    // that came the same way and can be exact.
    const float stored = team.TeeTimeValue();
    selectSheetRow(2);
    bool shown = false;
    whenShown<ui::TTeam>([&](ui::TTeam& editor) {
      shown = true;
      EXPECT_EQ(control<QLineEdit>(editor, "TeeTimeHour")->text().toStdString(), c.hour) << c.stored;
      EXPECT_EQ(control<QLineEdit>(editor, "TeeTimeMinute")->text().toStdString(), c.minute) << c.stored;
      EXPECT_EQ(control<QComboBox>(editor, "TeeTimeAMPM")->currentText().toStdString(), c.ampm) << c.stored;
      control<QPushButton>(editor, "OKButton")->click();
    });
    click("EditTeamButton");
    ASSERT_TRUE(shown) << c.stored;
    // Reads the record again, so the value compared comes from the file and not from what the team
    // object still held.
    team.GetRecord(1);
    EXPECT_EQ(team.TeeTimeValue(), stored) << c.stored;
  }
}

// The bottom-bar buttons follow the active row, and a double click opens the editor of its kind.
TEST_F(PlayerEditorsTest, SheetButtonsFollowTheRowAndADoubleClickEditsIt) {
  toTab(KRMain::kSheetTab);
  const auto shown = [this](const char* name) {
    return window_->findChild<QPushButton*>(name)->isVisibleTo(window_.get());
  };
  struct Case {
    long row;
    bool playerButtons;
    bool teamButton;
  };
  // One row of each kind: the heading for players on no team, a team header, a player and an open
  // place. The player's buttons show only for the player, the team's only for the header, and an
  // open place has neither.
  for (const Case& c : {Case{1, false, false}, Case{2, false, true}, Case{3, true, false}, Case{6, false, false}}) {
    selectSheetRow(c.row);
    EXPECT_EQ(shown("ScoreCardButton"), c.playerButtons) << "row " << c.row;
    EXPECT_EQ(shown("EditTPlayer"), c.playerButtons) << "row " << c.row;
    EXPECT_EQ(shown("EditTeamButton"), c.teamButton) << "row " << c.row;
  }

  std::string opened;
  whenShown<ui::TTeam>([&](ui::TTeam& editor) {
    opened = "team";
    control<QPushButton>(editor, "CancelButton")->click();
  });
  // The column comes before the row: column 2 of row 5, the header of team 2. The signal's handler
  // opens the editor and returns when it is closed, so opened is set by the next line.
  emit window_->sheetPane().view().DblClick(2, 5);
  EXPECT_EQ(opened, "team");
  whenShown<ui::TGolfer>([&](ui::TGolfer& editor) {
    opened = editor.windowTitle().toStdString();
    control<QPushButton>(editor, "CancelButton")->click();
  });
  emit window_->sheetPane().view().DblClick(2, 3);
  EXPECT_EQ(opened, "Tournament Info - Archer, Ann");
}

// Neither the roster grid nor the sheet is edited in place: after the editor a double click
// opens is closed, typing, F2 and Enter leave every cell as the files hold it (a typed 77 once
// showed over a score and was never saved).
TEST_F(PlayerEditorsTest, NeitherGridIsEditedInPlace) {
  window_->show();
  struct Case {
    int tab;
    platform::GridView& view;
    long row;
    // Prepares the closing of the editor that the double click will open, so it has to run before
    // each double click.
    std::function<void()> closeEditor;
    std::array<long, 2> columns;  // one frozen, one that scrolls; no box a click toggles
  };
  const auto cancelTGolfer = [this] { whenShown<ui::TGolfer>([](ui::TGolfer& editor) { editor.reject(); }); };
  const auto cancelMGolfer = [this] { whenShown<ui::MGolfer>([](ui::MGolfer& editor) { editor.reject(); }); };
  // The roster tab is opened and its events are run before the cases are built, because the table
  // below looks up the row of golfer 4 at once.
  toTab(KRMain::kMembershipTab);
  QApplication::processEvents();
  const Case cases[] = {
      {KRMain::kMembershipTab, window_->rosterGridView(), rosterRow(4), cancelMGolfer, {3, 5}},
      {KRMain::kSheetTab, window_->sheetPane().view(), 3, cancelTGolfer, {3, 9}},
  };
  for (const Case& c : cases) {
    toTab(c.tab);
    QApplication::processEvents();
    platform::GridModel& grid = c.view.grid();
    ASSERT_GT(c.row, 0);
    for (long col : c.columns) {
      // The text before the double click is the reference. After all the keys the cell must read
      // the same.
      const std::string before = grid.Text(col, c.row);
      c.closeEditor();
      doubleClick(c.view, c.row, col);
      QApplication::processEvents();
      // The keys go to an editor left open, else to the grid.
      const auto typedInto = [&c]() -> QWidget* {
        for (QLineEdit* editor : c.view.findChildren<QLineEdit*>())
          if (editor->isVisible()) return editor;
        return &c.view;
      };
      // Tab comes last because it makes Qt's standard cell editor hand over its value, so digits
      // typed in place would by then stand in the cell.
      for (const auto& [key, text] : {std::pair{Qt::Key_7, "7"}, std::pair{Qt::Key_7, "7"}, std::pair{Qt::Key_F2, ""},
                                      std::pair{Qt::Key_Tab, ""}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(typedInto(), &press);
      }
      QApplication::processEvents();
      for (const QLineEdit* editor : c.view.findChildren<QLineEdit*>())
        EXPECT_FALSE(editor->isVisible()) << "tab " << c.tab << " column " << col;
      EXPECT_EQ(grid.Text(col, c.row), before) << "tab " << c.tab << " column " << col;
      // Also asks the model itself, so a cell that could be edited is found even if none of these
      // keys opened an editor.
      EXPECT_FALSE(
          c.view.model()->flags(c.view.model()->index(static_cast<int>(c.row - 1), static_cast<int>(col - 1))) &
          Qt::ItemIsEditable);
    }
  }
}

TEST(PlayerEditorsLimit, AddingBeyondTheLastGolferRecordIsRefused) {
  testing::KrTestFolder folder;
  {
    // The block closes this context before the main window opens the same files.
    model::DataContext data(folder.data());
    model::PlayerClass& player = data.player();
    player.OpenRosterFile();
    player.BlankPlayerRecord();
    player.SetIDNum(-1);  // deleted golfers keep their records
    // Fills each record from 1 to 32,767, the highest number a golfer may have, so no free one is
    // left after the last.
    for (long record = 1; record <= 32767; ++record) player.SaveRecord(record, false);
    player.CloseRosterFile();
  }
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  ProgramValues program;
  const std::unique_ptr<KRMain> window = openMainWindow(program, folder);
  // Drops whatever was reported while the window opened, so the last message must come from the
  // button.
  prompter.messages.clear();
  // No dialog is awaited here, because the refusal has to come before "Roster Info" opens.
  window->findChild<QPushButton*>("AddPlayer")->click();
  // Stops the test if nothing was reported, since the next check reads the last message.
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.back().text,
            "No more golfers can be added: the golfer file holds at most 32,767 golfers.");
  // The length is unchanged, so the refused golfer left no record behind.
  EXPECT_EQ(program.data->player().RosterFileLength(), 32767);
  window->CloseAllFilesReadyToExit();
}

}  // namespace
}  // namespace kr::main
