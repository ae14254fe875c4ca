#pragma once
// The first step of the roster import: the roster to import golfers into ("Find Tournament
// Roster" opens the roster list). Also the signup import of a downloaded sheet, whose players
// go into the roster named like the sheet.
#include <string>

#include "main/import/RosterImport.h"
#include "main/ui/ImportFirstStep.h"

namespace kr::model {
class DataContext;
}

namespace kr::main::ui {

class ImportLocalRoster : public ImportFirstStep {
  Q_OBJECT
 public:
  // Reads the destination saved in the settings file of the import type.
  ImportLocalRoster(model::DataContext& context, std::string importType, QWidget* parent = nullptr);

  // Signup mode: the roster named like the sheet (found or added) becomes the destination.
  void SetImportSignup(bool signup);
  void DestButton_Click();

 protected:
  import::ImportDestination& destination() override { return rosterImport_;
} std::string importType() const override {
  return importType_;
}
bool importSignup() const override { return signup_; }
bool readyForWizard() override;

private:
void setDestination(const std::string& item);

model::DataContext& context_;
std::string importType_;
bool signup_ = false;
import::RosterImport rosterImport_;
};  // namespace kr::main::ui

}  // namespace kr::main::ui
