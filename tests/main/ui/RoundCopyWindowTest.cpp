// "Copy items from round #2 to round #3" as the user meets it after moving forward a round.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "main/ui/CopyFromRoundToRoundOptions.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

// Enter copies into a round nobody has played yet; over a round with scores the window says so,
// and Enter keeps the round as it is (it once overwrote the round's teams and flights).
TEST(RoundCopyWindow, EnterCopiesOnlyIntoARoundWithoutScores) {
  struct Case {
    const char* what;
    int scoreInRound3;
    QDialog::DialogCode result;
    const char* flightAfter;
  };
  const Case cases[] = {
      {"round not played", 0, QDialog::Accepted, "A"},
      {"round played", 87, QDialog::Rejected, "C"},
  };
  for (const Case& c : cases) {
    kr::testing::TempFolder folder;
    model::DataContext data(folder.path());
    model::TournamentClass& tournament = data.tournament();
    tournament.OpenTournamentControlFile(1);
    tournament.SetNumRounds(3);
    tournament.SetNumTeams(1);
    tournament.SetNumFlights(4);
    tournament.SetScoreEntryTotal(1);
    tournament.SetActiveRound(3);
    data.team().OpenTeamFile(1);
    model::PlayerClass& player = data.player();
    player.TourOpenTournamentFile(1);
    player.TourBlankPlayerRecord();
    player.SetTourRosterRecordPointer(3);
    player.SetTourFlight("A", 2);
    player.SetTourFlight("C", 3);
    player.SetTourScoreGross(21, c.scoreInRound3, 3);
    player.SaveRecord(1, true);

    CopyFromRoundToRoundOptions window(data, folder.path());
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    auto* warning = window.findChild<QLabel*>("PlayedWarning");
    EXPECT_EQ(warning != nullptr && warning->isVisible(), c.scoreInRound3 != 0) << c.what;
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << c.what;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(focus, &enter);
    QApplication::processEvents();
    EXPECT_EQ(window.result(), c.result) << c.what;
    player.GetRecord(1, true);
    EXPECT_EQ(player.TourFlight(3), c.flightAfter) << c.what;
    player.TourCloseTournamentFile();
    data.team().CloseTeamFile();
    tournament.CloseTournamentControlFile();
  }
}

}  // namespace
}  // namespace kr::main
