#pragma once
// "Import": the wizard window that shows how a delimited file splits into columns and lets the
// user choose the field each column goes to, then hands the rows to its destination. Its
// rules are import::ImportWizard's; the window binds the controls to them. The destination
// keeps the window while the user goes back to its own step, and shows it again as it was.
#include <QDialog>
#include <QElapsedTimer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "main/import/ImportWizard.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace kr::main::ui {

class ImportTableModel;

class Import : public QDialog {
  Q_OBJECT
 public:
  // `settingsFolder` is the program folder whose "XML" folder holds the settings files.
  Import(import::ImportDestination& form, const std::string& importType, const std::string& dataPath,
         const std::filesystem::path& settingsFolder, QWidget* parent = nullptr);
  ~Import() override;

  import::ImportWizard& wizard() { return wizard_;
} void SetImportSignup(bool signup);
const std::string& ReturnResult() const { return wizard_.ReturnResult(); }

// The controls tests and the destination reach.
QTabWidget* tabs() const { return tabs_; }
QPushButton* button(const char* name) const;
QTableView* mappingGrid() const { return grid2_; }
QComboBox* columnField(int column) const;

// The close box and Escape ask as Cancel does.
void reject() override;

private:
void buildFileStep(QWidget* page);
void buildTypeStep(QWidget* page);
void buildFieldsStep(QWidget* page);
// Runs a step of the wizard with the hourglass, then shows its state.
template <class Action>
void run(Action action);
void refresh();
void refreshTables();
void buildFieldChoices();
void widenForChoices();
bool eventFilter(QObject* watched, QEvent* event) override;
void fitColumns(QTableView* grid, int lowTwips, int highTwips, int belowLowTwips);
void showWorking(const std::string& text);

import::ImportWizard wizard_;
QElapsedTimer workingShown_;
int shownParse_ = -1;
bool shownMapping_ = false;

QTabWidget* tabs_ = nullptr;
QLabel* destination_ = nullptr;
QLabel* FileToImport = nullptr;
QComboBox* StartRow = nullptr;
QPlainTextEdit* FilePreviewBox = nullptr;
std::array<QRadioButton*, 4> Delimiter{};
QComboBox* TextQualifier = nullptr;
QTableView* Grid1 = nullptr;
QTableView* grid2_ = nullptr;
std::unique_ptr<ImportTableModel> grid1Model_;
std::unique_ptr<ImportTableModel> grid2Model_;
std::vector<QComboBox*> fieldChoices_;
std::vector<int> fittedWidths_;  // pixels, of the grid last fitted
QPlainTextEdit* RBox = nullptr;
QLabel* Working = nullptr;
QPushButton* Help = nullptr;
QPushButton* CancelButton = nullptr;
QPushButton* BackButton = nullptr;
QPushButton* NextButton = nullptr;
QPushButton* FinishButton = nullptr;
QPushButton* CloseButton = nullptr;
};  // namespace kr::main::ui

}  // namespace kr::main::ui
