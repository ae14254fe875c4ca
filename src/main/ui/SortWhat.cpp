/*
 * Turns the choice of one of three radio buttons into a sort of the matching grid, using a second
 * dialog for the sort keys. The shared GridSort object carries the keys both ways: OKButton_Click
 * loads it with the stored keys, GridSortWindow works on it, and its keys and action are then read
 * back. The caller has to set both grids before exec(), because the pointers start as null and are
 * handed on unchecked.
 */
#include "main/ui/SortWhat.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/GridSort.h"
#include "model/TournamentClass.h"
#include "model/ui/GridSortWindow.h"
#include "platform/ui/HelpTopic.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::main {

namespace {

constexpr int kHelpTopic = 1019;

}  // namespace

SortWhat::SortWhat(model::TournamentClass& tournament, model::GridSort& sort, QWidget* parent)
    : QDialog(parent), tournament_(tournament), sort_(sort) {
  setObjectName("SortWhat");
  setWindowTitle("Sort what?");
  setModal(true);
  const char* captions[] = {"TEAMS -- Sort the order in which TEAMS are displayed.",
                            "PLAYERS ON TEAMS -- Sort the order in which PLAYERS are positioned on each team.",
                            "PLAYERS ONLY -- Sort the order in which PLAYERS are displayed."};
  auto* teams = new QGroupBox("Display Teams and Players", this);
  auto* teamsLayout = new QVBoxLayout(teams);
  auto* players = new QGroupBox("Display Players Only", this);
  auto* playersLayout = new QVBoxLayout(players);
  for (int i = 0; i < 3; ++i) {
    // Qt makes radio buttons exclusive only within one parent, so the first two exclude each other
    // while the third stands alone in its own box.
    SortOption[i] = new QRadioButton(captions[i], i < 2 ? teams : players);
    SortOption[i]->setObjectName(QString("SortOption%1").arg(i));
    (i < 2 ? teamsLayout : playersLayout)->addWidget(SortOption[i]);
  }
  SortOption[1]->setChecked(true);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &SortWhat::OKButton_Click);
  auto* help = new QPushButton("Help", this);
  help->setObjectName("Help");
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(teams);
  layout->addWidget(players);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  shared::ApplyFonts(this);
}

// Defined here because the unique_ptr member needs the complete GridSortWindow type to destroy it,
// and the header only declares that class.
SortWhat::~SortWhat() = default;

SortChoice SortWhat::choice() const {
  // A button can be checked in each group box at once, so the order of the tests decides. With
  // button 1 checked by default and button 2 checked as well, the answer is PlayersOnly.
  if (SortOption[0]->isChecked()) return SortChoice::Teams;
  return SortOption[2]->isChecked() ? SortChoice::PlayersOnly : SortChoice::PlayersOnTeams;
}

void SortWhat::OKButton_Click() {
  const SortChoice chosen = choice();
  const bool teams = chosen == SortChoice::Teams;
  // Teams and players keep separate sets of stored keys, and both are numbered from 1.
  const auto stored = [&](int i) {
    return teams ? tournament_.TeamSheetColumnSorted(i) : tournament_.SheetColumnSorted(i);
  };
  const auto storedHow = [&](int i) {
    return teams ? tournament_.TeamSheetColumnSortedHow(i) : tournament_.SheetColumnSortedHow(i);
  };
  sort_.SetGridToSort(teams ? teamGrid_ : sheetGrid_);
  sort_.GridSetSortParameters(stored(1), storedHow(1), stored(2), storedHow(2), stored(3), storedHow(3));
  hide();
  // The key dialog takes this dialog's parent as its own, since this one is now hidden. It is
  // created on first use and kept for later runs.
  if (!sortWindow_) sortWindow_ = std::make_unique<model::ui::GridSortWindow>(sort_, parentWidget());
  sortWindow_->exec();

  const SortWhatOutcome outcome = sortWhatOutcome(chosen, sort_.Action());
  action_ = outcome.action;
  SortKeys keys;
  // GridSort numbers its keys from 1 and the array from 0, so key 1 lands in keys[0].
  for (int i = 1; i <= model::GridSort::kKeys; ++i)
    keys[static_cast<std::size_t>(i - 1)] = {static_cast<int>(sort_.ColumnSorted(i)), sort_.ColumnSortedHow(i)};
  storeSortKeys(tournament_, outcome, keys);
  // The dialog is accepted whatever the key dialog reported, so callers must read Action() to tell
  // the outcomes apart.
  QDialog::accept();
}

}  // namespace kr::main
