/*
 * Runs the window of individual matches on top of MatchDialog, which owns the grid and handles
 * drag and drop and closing. The players and the match file are read while the window is built,
 * Build All fills the grid after a question, and closing writes the complete matches back through
 * writeMatches.
 */
#include "pairings/ui/IMatchIndividuals.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "pairings/IndividualMatchGrid.h"
#include "model/MatchFiles.h"
#include "pairings/ui/PairingDialogParts.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/QtText.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::pairings::ui {

IMatchIndividuals::IMatchIndividuals(model::DataContext& data, long tournamentNumber, QWidget* parent)
    : IMatchIndividuals(std::make_unique<IndividualMatchGrid>(loadMatchPlayers(data)),
                        model::individualMatchFile(data.dataFolder(), tournamentNumber), parent) {}

// The base takes over the grid and leaves the parameter empty, so the body works through grid_.
// The path is passed as a copy because it is still read here.
IMatchIndividuals::IMatchIndividuals(std::unique_ptr<IndividualMatchGrid> grid, std::filesystem::path file,
                                     QWidget* parent)
    : MatchDialog(std::move(grid), file, "Individual Matches", "IMatchIndividuals", "Individual Matches", parent),
      grid_(static_cast<IndividualMatchGrid&>(matchGrid())) {
  changeMatches([this, &file] { grid_.load(model::readIndividualMatches(file)); });
  auto* buildAll = dialogButton(this, "BuildAllMatches", platform::qs(grid_.buildAllCaption()));
  connect(buildAll, &QPushButton::clicked, this, &IMatchIndividuals::BuildAllMatches_Click);
  // Index 0 lies before the base's stretch, so the button sits at the left, away from Help and
  // Close.
  bottomRow().insertWidget(0, buildAll);
  shared::ApplyFonts(this);
}

IMatchIndividuals::~IMatchIndividuals() = default;

void IMatchIndividuals::BuildAllMatches_Click() {
  const std::string answer = platform::inputBox(grid_.buildAllPrompt(), "Build all matches?", "NO");
  // An answer that buildAllConfirmed does not accept leaves the matches as they are.
  if (!IndividualMatchGrid::buildAllConfirmed(answer)) return;
  changeMatches([this] { grid_.buildAll(); });
}

bool IMatchIndividuals::writeMatches(const std::filesystem::path& file) {
  return model::writeIndividualMatches(file, grid_.completeMatches());
}

}  // namespace kr::pairings::ui
