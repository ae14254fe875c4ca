#pragma once
// What the two "Printing Options" dialogs share: the style and margin choices, the number of
// copies, and the print, preview, printer and export buttons with their flow. The list and
// the report dialog add their own boxes and their own setup file.
#include <QDialog>
#include <array>
#include <filesystem>
#include <string>

#include "platform/print/GridPageLayout.h"
#include "reports/printing/PrintSetup.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kr::shared {
class CurrBox;
}

namespace kr::reports::ui {

class GridPrintDialog : public QDialog {
  Q_OBJECT

 public:
  const std::string& FileExtension() const { return fileExtension_; }
  void SetFileExtension(std::string extension) { fileExtension_ = std::move(extension); }
  const std::string& GridName() const { return gridName_; }
  void SetGridName(const std::string& name);
  platform::GridModel* workingGrid() const { return grid_; }
  void SetworkingGrid(platform::GridModel* grid) { grid_ = grid; }

  QRadioButton* styleOption(PrintStyle style) const { return styles_[static_cast<int>(style)]; }
  // 0 left, 1 right, 2 top, 3 bottom.
  shared::CurrBox* marginBox(int side) const { return margins_[side]; }
  QComboBox* allMarginsList() const { return allMargins_; }
  QLineEdit* copiesBox() const { return copies_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* previewButton() const { return preview_; }
  QPushButton* printerButton() const { return printer_; }
  QPushButton* exportButton() const { return export_; }
  QPushButton* closeButton() const { return close_; }

 protected:
  GridPrintDialog(std::filesystem::path dataFolder, QWidget* parent);

  // Called by the dialog built on this one once its own controls are in place.
  void finishLayout(QWidget* ownBoxes, const char* exportCaption, const char* closeCaption);
  QVBoxLayout* sideColumn() const { return side_; }

  // Reads the setup file into the controls (when shown).
  virtual void loadSetup() = 0;
  // Saves the controls' setup and applies it to the grid for printing, previewing or export;
  // false when the dialog has closed instead (checkPageCount: the report must be rebuilt).
  virtual bool saveAndApply(bool checkPageCount) = 0;
  // Prints after the setup is applied; false after a printing error.
  virtual bool printCopies(int copies) = 0;
  virtual void closeClicked() = 0;
  // The grid's outcome after printing (also from the preview) and after an export.
  virtual void markPrinted() {}
  virtual void markSaved() {}
  virtual const char* exportFileName() const = 0;
  virtual const char* exportTitle() const = 0;

  PrintStyle chosenStyle() const;
  void showStyle(PrintStyle style);
  PrintMargins chosenMargins() const;
  void showMargins(const PrintMargins& margins);
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // The paper the shared printer offers the grid as it is set up now.
  platform::PaperSize paper() const;
  // Opens the preview on the grid; true when the pages were printed from it.
  bool runPreview();

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void printClicked();
  void previewClicked();
  void exportClicked();
  void setBusy(bool busy);

  std::filesystem::path dataFolder_;
  std::string fileExtension_;
  std::string gridName_;
  platform::GridModel* grid_ = nullptr;
  QVBoxLayout* side_ = nullptr;
  std::array<QRadioButton*, 3> styles_{};
  std::array<shared::CurrBox*, 4> margins_{};
  QComboBox* allMargins_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* preview_ = nullptr;
  QPushButton* printer_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace kr::reports::ui
