/*
 * Lets the user choose the roster that golfers are imported into, and holds the import object the
 * wizard works on. The first choice comes from the saved settings; the roster list or signup mode
 * can replace it. These all go through setDestination, which keeps the import object and the box
 * on screen alike. On Next, readyForWizard turns away a blank destination and builds the field
 * list before the wizard opens.
 */
#include "main/ui/ImportLocalRoster.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shared/ImportSettings.h"
#include "main/ui/LoadRosters.h"
#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/Twips.h"

namespace kr::main::ui {

ImportLocalRoster::ImportLocalRoster(model::DataContext& context, std::string importType, QWidget* parent)
    : ImportFirstStep("1. Import to...", "Select the Tournament Roster to import players to.", parent),
      context_(context),
      importType_(std::move(importType)),
      rosterImport_(context) {
  setObjectName("ImportLocalRoster");
  auto* row = new QHBoxLayout;
  auto* find = new QPushButton("Find Tournament Roster", this);
  find->setObjectName("DestButton");
  find->setAutoDefault(false);
  row->addWidget(find);
  row->addStretch();
  stepLayout()->addLayout(row);
  stepLayout()->addStretch();
  connect(find, &QPushButton::clicked, this, &ImportLocalRoster::DestButton_Click);
  // Uses the member importType_, since the parameter of nearly the same name has been moved from.
  setDestination(
      shared::readImportSettings(shared::importSettingsFile(platform::programFolder(), importType_)).destination);
}

void ImportLocalRoster::setDestination(const std::string& item) {
  rosterImport_.SetDestination(item);
  setDestinationText(item);
}

void ImportLocalRoster::SetImportSignup(bool signup) {
  signup_ = signup;
  // False only clears the flag; the tabs and the destination stay as they are.
  if (!signup) return;
  tabs_->setTabVisible(1, false);
  tabs_->setTabVisible(2, false);
  tabs_->setTabText(0, "3. Import to...");
  model::ProgramClass& program = context_.program();
  const long roster = import::signupRoster(program, importType_);
  // The record is read first, because ClubName() then gives the name of that roster.
  program.GetRosterRecord(roster);
  setDestination(import::rosterItem(program.ClubName(), roster));
}

void ImportLocalRoster::DestButton_Click() {
  LoadRosters rosters(context_, this);
  rosters.move(pos() + QPoint(platform::twipsToPixels(500), platform::twipsToPixels(500)));
  if (QPushButton* remove = rosters.button("DeleteButton")) remove->setEnabled(false);
  rosters.exec();
  model::ProgramClass& program = context_.program();
  const int active = program.ActiveRoster();
  // With no active roster the destination becomes blank, and Next then answers with the notice in
  // readyForWizard.
  if (active <= 0) {
    setDestination("");
    return;
  }
  program.GetRosterRecord(active);
  setDestination(import::rosterItem(program.ClubName(), active));
}

bool ImportLocalRoster::readyForWizard() {
  if (platform::Trim(rosterImport_.Destination()).empty()) {
    platform::showMessage("Select a roster to transfer golfers to.", "Notice");
    return false;
  }
  rosterImport_.buildFieldList();
  return true;
}

}  // namespace kr::main::ui
