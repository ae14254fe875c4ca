/*
 * Shows the open tournament's name as the fixed destination and, whenever Next is pressed, builds
 * the import's field list before the wizard opens; it has no condition that holds the user back.
 */
#include "main/ui/ImportLocalTour.h"

#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/TournamentClass.h"

namespace kr::main::ui {

ImportLocalTour::ImportLocalTour(model::DataContext& context, QWidget* parent)
    : ImportFirstStep("1. Transfer to", "Tournament info will be transferred to.", parent), tourImport_(context) {
  setObjectName("ImportLocalTour");
  stepLayout()->addStretch();
  tourImport_.SetDestination(context.tournament().Name());
  setDestinationText(tourImport_.Destination());
}

bool ImportLocalTour::readyForWizard() {
  tourImport_.buildFieldList();
  return true;
}

}  // namespace kr::main::ui
