#pragma once
// The first step of the tournament import: the open tournament the rows go to.
#include "main/import/TourImport.h"
#include "main/ui/ImportFirstStep.h"

namespace kr::model {
class DataContext;
}

namespace kr::main::ui {

class ImportLocalTour : public ImportFirstStep {
  Q_OBJECT
 public:
  explicit ImportLocalTour(model::DataContext& context, QWidget* parent = nullptr);

 protected:
  import::ImportDestination& destination() override { return tourImport_;
} std::string importType() const override {
  return "KRT";
}
bool readyForWizard() override;

private:
import::TourImport tourImport_;
};  // namespace kr::main::ui

}  // namespace kr::main::ui
