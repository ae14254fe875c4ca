/*
 * Offers to carry player items from the previous round into the active one. The constructor loads
 * the remembered ticks into a two-column grid, and from then on the grid model holds the choice:
 * ticks() reads it back both for the copy and for saving. The copy button copies first and then
 * accepts, while the other button rejects. Both ways of closing pass through done(), which writes
 * the ticks to the data folder.
 */
#include "main/ui/CopyFromRoundToRoundOptions.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::main {

namespace {

constexpr int kHelpTopic = 1026;
constexpr platform::GridColour kMenuColour = 0xF0F0F0;

}  // namespace

CopyFromRoundToRoundOptions::CopyFromRoundToRoundOptions(model::DataContext& data, std::filesystem::path dataFolder,
                                                         QWidget* parent)
    : QDialog(parent), data_(data), dataFolder_(std::move(dataFolder)), grid_(2, kRoundCopyItemCount) {
  setObjectName("CopyFromRoundToRoundOptions");
  // The source is the round just before the active one: with round 3 active the title reads "round
  // #2 to round #3".
  const int round = data_.tournament().ActiveRound();
  const std::string rounds = "round #" + std::to_string(round - 1) + " to round #" + std::to_string(round);
  setWindowTitle(platform::qs("Copy items from " + rounds));
  setModal(true);

  grid_.SetText(1, 0, "Copy");
  grid_.SetText(2, 0, "Check the player's items to copy from " + rounds);
  grid_.SetColWidth(1, 650);
  grid_.SetColWidth(2, 6000);
  grid_.SetRowHeight(0, 400);
  grid_.SetDisplayRowHeaders(false);
  grid_.SetProtect(true);
  const RoundCopyTicks ticks = readRoundCopyTicks(dataFolder_ / kRoundCopyFile);
  // Grid rows count from 1 because row 0 holds the headings, while the ticks and item names count
  // from 0, hence row - 1.
  for (int row = 1; row <= kRoundCopyItemCount; ++row) {
    grid_.SetRowHeight(row, 250);
    grid_.applyStyle(platform::GridRange::cell(1, row),
                     [](platform::CellStyle& s) { s.type = platform::CellType::CheckBox; });
    grid_.SetText(1, row, ticks[row - 1] ? "1" : "0");
    grid_.applyStyle(platform::GridRange::cell(2, row), [](platform::CellStyle& s) {
      s.type = platform::CellType::Static;
      s.locked = true;
      s.backColour = kMenuColour;
    });
    grid_.SetText(2, row, kRoundCopyItems[row - 1]);
  }
  Grid1 = new platform::GridView(grid_, this);
  Grid1->setObjectName("Grid1");
  // The height adds the heading row of 400, 250 for each item and 300 to spare, in the same twips
  // as the row heights set above.
  Grid1->setMinimumSize(platform::twipsToPixels(7000), platform::twipsToPixels(400 + 250 * kRoundCopyItemCount + 300));

  auto* copy = new QPushButton("COPY checked items above", this);
  copy->setObjectName("CopyItems");
  connect(copy, &QPushButton::clicked, this, &CopyFromRoundToRoundOptions::CopyItems_Click);
  auto* skip = new QPushButton("Do NOT copy any items", this);
  skip->setObjectName("DoNotCopy");
  connect(skip, &QPushButton::clicked, this, &QDialog::reject);
  auto* help = new QPushButton("Help", this);
  help->setObjectName("Help");
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });

  // Over a round already played the copy is offered, not proposed: Enter keeps the round.
  const bool played = roundHoldsScores(data_, round);
  (played ? skip : copy)->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  if (played) {
    auto* warning = new QLabel(platform::qs("Round #" + std::to_string(round) +
                                            " already holds scores. Copying replaces its checked items "
                                            "with those of round #" +
                                            std::to_string(round - 1) + "."),
                               this);
    warning->setObjectName("PlayedWarning");
    warning->setWordWrap(true);
    warning->setStyleSheet("color: #c00000; font-weight: bold");
    layout->addWidget(warning);
  }
  layout->addWidget(Grid1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy);
  buttons->addWidget(skip);
  buttons->addStretch();
  buttons->addWidget(help);
  layout->addLayout(buttons);
  shared::ApplyFonts(this);
  (played ? skip : copy)->setFocus();
}

RoundCopyTicks CopyFromRoundToRoundOptions::ticks() const {
  RoundCopyTicks ticks;
  // The check box cells hold "1" or "0", so a value other than zero means ticked.
  for (int row = 1; row <= kRoundCopyItemCount; ++row) ticks[row - 1] = grid_.Value(1, row) != 0;
  return ticks;
}

void CopyFromRoundToRoundOptions::CopyItems_Click() {
  // Qt stacks override cursors, so this one needs the matching restore below; without it the wait
  // cursor would stay over the whole application.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  copyRoundItems(data_, ticks());
  QApplication::restoreOverrideCursor();
  accept();
}

// Qt's accept() and reject() both end here, so changed ticks are kept even when the user declines
// the copy.
void CopyFromRoundToRoundOptions::done(int result) {
  writeRoundCopyTicks(dataFolder_ / kRoundCopyFile, ticks());
  QDialog::done(result);
}

}  // namespace kr::main
