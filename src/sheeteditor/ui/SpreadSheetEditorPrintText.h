#pragma once
// "Print Report" for a text sheet: prints WorkingText on the program's printer in a
// monospace font of 11 points, or writes it to a text file (followed by CR LF).
#include <QDialog>
#include <filesystem>
#include <string>

class QCheckBox;
class QLabel;

namespace kr::sheeteditor::ui {

class SpreadSheetEditorPrintText : public QDialog {
  Q_OBJECT

 public:
  // The monospace font the text prints in.
  static constexpr const char* kPrintFont = "DejaVu Sans Mono";
  static constexpr int kPrintFontSize = 11;

  SpreadSheetEditorPrintText(std::filesystem::path dataFolder, QWidget* parent = nullptr);

  void SetWorkingText(std::string text) { text_ = std::move(text); }
  QCheckBox* printToFileBox() const { return PrintToFile; }
  QLabel* printerName() const { return PrinterName; }
  void okClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showPrinterName();
  void printToFile();
  void printOnPrinter();

  std::filesystem::path dataFolder_;
  std::string text_;
  QLabel* PrinterName = nullptr;
  QCheckBox* PrintToFile = nullptr;
};

}  // namespace kr::sheeteditor::ui
