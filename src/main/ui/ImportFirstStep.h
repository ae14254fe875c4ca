#pragma once
// The first step of an import, shown by its destination: the four step tabs of which only the
// first is used, a note, the read-only destination box, and Help, Cancel and Next. Next
// opens the wizard "Import" on the destination; the wizard is kept while the user comes back
// to this step and dropped once it is cancelled or finished.
#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace kr::main::import {
class ImportDestination;
}

namespace kr::main::ui {

class Import;

class ImportFirstStep : public QDialog {
  Q_OBJECT
 public:
  ~ImportFirstStep() override;

  // True after a finished transfer: the program is to end.
  bool finished() const { return finished_; }
  QLineEdit* destinationBox() const { return Destination; }
  QTabWidget* tabs() const { return tabs_; }
  Import* wizard() const { return wizard_.get(); }
  QPushButton* button(const char* name) const;

  void NextButton_Click();

 protected:
  ImportFirstStep(const char* firstTabCaption, const char* note, QWidget* parent);

  // The destination, the import type and signup mode of the wizard Next opens.
  virtual import::ImportDestination& destination() = 0;
  virtual std::string importType() const = 0;
  virtual bool importSignup() const { return false; }
  // False (having said why) when the import cannot start yet.
  virtual bool readyForWizard() { return true; }

  void setDestinationText(const std::string& text);
  QVBoxLayout* stepLayout() const { return stepLayout_; }

  QTabWidget* tabs_ = nullptr;
  QLineEdit* Destination = nullptr;

 private:
  QVBoxLayout* stepLayout_ = nullptr;
  std::unique_ptr<Import> wizard_;
  bool finished_ = false;
};

}  // namespace kr::main::ui
