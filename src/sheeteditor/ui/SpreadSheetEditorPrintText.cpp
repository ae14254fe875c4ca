/*
 * Shows a dialog that sends one text either to the shared printer or to a file the user names.
 * Each showing clears the file box and reads the printer name afresh; OK then branches on the box
 * to one of two output paths. The text must be set before OK is pressed, because both paths read
 * the same stored string. Either path reports its own failure in a message box.
 */
#include "sheeteditor/ui/SpreadSheetEditorPrintText.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

#include "platform/prompt/Prompter.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/QtText.h"
#include "shared/ui/ApplyFonts.h"
#include "sheeteditor/SheetPrint.h"

namespace kr::sheeteditor::ui {

namespace {

// The numbers the error titles carry: a file that could not be written, a printer that failed.
constexpr int kFileWriteError = 75;
constexpr int kPrinterError = 482;

// Puts the number in the title and the words in the body, so a failed write is titled "ERROR #
// 75".
void showError(const std::string& text, int number) {
  platform::showMessage(text, "ERROR # " + std::to_string(number), platform::MessageButtons::Ok,
                        platform::MessageIcon::Question);
}

}  // namespace

SpreadSheetEditorPrintText::SpreadSheetEditorPrintText(std::filesystem::path dataFolder, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)) {
  setObjectName("SpreadSheetEditorPrintText");
  setWindowTitle("Print Report");
  // Closing only hides the dialog, so its owner can set another text and show the same object
  // again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  PrinterName = new QLabel(this);
  PrinterName->setObjectName("PrinterName");
  PrinterName->setMinimumWidth(260);
  auto* printer = new QPushButton("&Printer/Properties", this);
  connect(printer, &QPushButton::clicked, this, [this] {
    platform::prompter().choosePrinter();
    showPrinterName();
  });
  PrintToFile = new QCheckBox("Print the Report to a", this);
  PrintToFile->setObjectName("PrintToFile");
  auto* ok = new QPushButton("&OK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  auto* cancel = new QPushButton("&Cancel", this);
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Printer:", this), 0, 0);
  layout->addWidget(PrinterName, 0, 1);
  layout->addWidget(printer, 0, 2);
  layout->addWidget(PrintToFile, 1, 0, 1, 2);
  layout->addWidget(new QLabel("FILE so you can load it into a word processor.", this), 2, 0, 1, 3);
  layout->addWidget(ok, 3, 1, Qt::AlignRight);
  layout->addWidget(cancel, 3, 2);
  // The window keeps the size its layout asks for: the user can't resize it, and it follows the
  // length of the printer name.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  shared::ApplyFonts(this);
}

void SpreadSheetEditorPrintText::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Printing to a file has to be chosen anew at each showing; a tick from the last time does not
  // carry over.
  PrintToFile->setChecked(false);
  showPrinterName();
}

// Runs at each showing and after the printer chooser returns, so the label follows the shared
// printer. An empty name means no printer is set.
void SpreadSheetEditorPrintText::showPrinterName() {
  const QString name = platform::sharedPrinter().printerName();
  PrinterName->setText(name.isEmpty() ? "(no printer)" : name);
}

void SpreadSheetEditorPrintText::okClicked() {
  if (PrintToFile->isChecked())
    printToFile();
  else
    printOnPrinter();
  accept();
}

void SpreadSheetEditorPrintText::printToFile() {
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Save;
  request.title = "Print report to file";
  request.folder = dataFolder_.string();
  request.fileName = "GOLF.TXT";
  request.filter = "Text Files (*.TXT)|*.TXT";
  const std::optional<std::string> answer = platform::prompter().chooseFile(request);
  // No answer and an empty path are treated alike: nothing is written and no error is shown.
  if (!answer || answer->empty()) {
    PrintToFile->setChecked(false);
    return;
  }
  if (!writeTextForPrinting(*answer, text_)) showError("Error Writing File", kFileWriteError);
}

void SpreadSheetEditorPrintText::printOnPrinter() {
  // The wait cursor spans layout and printing. Qt stacks override cursors, so this call needs
  // exactly one restore.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QTextDocument document;
  document.setDefaultFont(QFont(kPrintFont, kPrintFontSize));
  // CR LF pairs become single line feeds before layout: "a\r\nb" is set as two lines.
  document.setPlainText(platform::qs(text_).replace("\r\n", "\n"));
  QPrinter& printer = platform::sharedPrinter();
  document.print(&printer);
  // The state is read once printing has returned, and the cursor is restored before the error box
  // opens, so the user does not answer it under a wait cursor.
  const bool failed = printer.printerState() == QPrinter::Error;
  QApplication::restoreOverrideCursor();
  if (failed) showError("Error trying to print.", kPrinterError);
}

}  // namespace kr::sheeteditor::ui
