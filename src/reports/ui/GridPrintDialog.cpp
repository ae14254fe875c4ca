/*
 * Carries out the common flow of the printing option dialogs: load the setup when shown, then save
 * and apply it before each print, preview or export. The constructor makes the shared controls,
 * and the derived class adds its own and calls finishLayout to arrange them all. What differs
 * between dialogs is reached through virtual methods, with saveAndApply as the gate: when it
 * returns false the action stops. The grid is borrowed, and the actions do nothing without one.
 */
#include "reports/ui/GridPrintDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/QtText.h"
#include "reports/printing/GridFileExport.h"
#include "reports/printing/PrintRange.h"
#include "reports/ui/GridPreview.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/FormControls.h"
#include "shared/ui/CurrBox.h"
#include "shared/ui/FormRoutines.h"

namespace kr::reports::ui {

namespace {
// The order must match the values of PrintStyle, because chosenStyle and showStyle cast between
// the index and the enum.
constexpr const char* kStyleCaptions[] = {"\"Smart\" Printing (Try to fit all columns on one page)", "Portrait",
                                          "Landscape"};
constexpr const char* kStyleNames[] = {"OptionSmart", "OptionPortrait", "OptionLandscape"};
// The order is that of margins_ everywhere, and the words also form the object names, such as
// MarginLeft.
constexpr const char* kMarginCaptions[] = {"Left", "Right", "Top", "Bottom"};
}  // namespace

GridPrintDialog::GridPrintDialog(std::filesystem::path dataFolder, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)) {
  setWindowTitle("Printing Options");
  setModal(true);
  for (int i = 0; i < 3; ++i) {
    styles_[i] = new QRadioButton(kStyleCaptions[i], this);
    styles_[i]->setObjectName(kStyleNames[i]);
  }
  for (int i = 0; i < 4; ++i) {
    margins_[i] = new shared::CurrBox(this);
    margins_[i]->setObjectName(QString("Margin%1").arg(kMarginCaptions[i]));
  }
  allMargins_ = shared::namedControl<QComboBox>("AllMargins", this);
  // Offers 0.00 to 1.00 inch in 21 steps of 0.05.
  for (int step = 0; step <= 20; ++step) allMargins_->addItem(platform::qs(platform::Format(step * 0.05, "0.00")));
  // Starts with nothing chosen, since the four margins may differ from one another.
  allMargins_->setCurrentIndex(-1);
  connect(allMargins_, &QComboBox::activated, this, [this](int index) {
    // Currency is scaled by 10000, so one step of 0.05 is 500: index 5, captioned 0.25, gives
    // 2500. Picking an entry overwrites all four margins.
    for (shared::CurrBox* box : margins_) box->SetCurrValue(platform::Currency::fromScaled(index * 500));
  });
  copies_ = shared::namedControl<QLineEdit>("NumberCopies", "1", this);
  copies_->setMaxLength(2);
  // At most two digits, so up to 99 copies; blank is allowed and is left to copiesToPrint.
  copies_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), copies_));
  copies_->installEventFilter(this);
  print_ = shared::namedControl<QPushButton>("PrintButton", "Print", this);
  preview_ = shared::namedControl<QPushButton>("PreviewButton", "Print Preview...", this);
  printer_ = shared::namedControl<QPushButton>("PrinterButton", "Change printer...", this);
  // These two get their captions in finishLayout, because they differ between the dialogs.
  export_ = shared::namedControl<QPushButton>("ExportButton", this);
  close_ = shared::namedControl<QPushButton>("CloseButton", this);
  connect(print_, &QPushButton::clicked, this, &GridPrintDialog::printClicked);
  connect(preview_, &QPushButton::clicked, this, &GridPrintDialog::previewClicked);
  connect(printer_, &QPushButton::clicked, this, [this] {
    // The file name is proposed from the grid's name before the printer choice opens, so it is in
    // place for whichever printer is picked.
    platform::proposePrintFile(platform::sharedPrinter(), gridName_);
    platform::prompter().choosePrinter();
  });
  connect(export_, &QPushButton::clicked, this, &GridPrintDialog::exportClicked);
  // The lambda calls the virtual method at click time, when the derived object is complete.
  connect(close_, &QPushButton::clicked, this, [this] { closeClicked(); });
}

// Must be called once, at the end of the derived constructor: it installs the dialog's only
// top-level layout, and ApplyFonts at its end should find the derived controls too. Adding
// ownBoxes to the layout makes it a child of this dialog.
void GridPrintDialog::finishLayout(QWidget* ownBoxes, const char* exportCaption, const char* closeCaption) {
  export_->setText(exportCaption);
  close_->setText(closeCaption);
  auto* styleBox = new QGroupBox("Style", this);
  auto* styleLayout = new QVBoxLayout(styleBox);
  // Adding the options to this layout moves them into the box, where as siblings they stay
  // mutually exclusive.
  for (QRadioButton* option : styles_) styleLayout->addWidget(option);

  auto* marginBox = new QGroupBox("Margins", this);
  auto* marginLayout = new QGridLayout(marginBox);
  for (int i = 0; i < 4; ++i) {
    marginLayout->addWidget(new QLabel(kMarginCaptions[i], marginBox), 0, i);
    marginLayout->addWidget(margins_[i], 1, i);
  }
  marginLayout->addWidget(new QLabel("Inches", marginBox), 1, 4);
  marginLayout->addWidget(new QLabel("All Margins", marginBox), 2, 0, 1, 2, Qt::AlignRight);
  marginLayout->addWidget(allMargins_, 2, 2, 1, 2);

  auto* copiesRow = new QHBoxLayout;
  copiesRow->addWidget(new QLabel("Number of Copies", this));
  copies_->setMaximumWidth(50);
  copiesRow->addWidget(copies_);
  copiesRow->addStretch();

  auto* left = new QVBoxLayout;
  left->addWidget(ownBoxes);
  left->addWidget(styleBox);
  left->addWidget(marginBox);
  left->addLayout(copiesRow);
  left->addStretch();

  side_ = new QVBoxLayout;
  // Keeps the long export caption from being cut off, with 24 pixels to spare for the button's
  // edges.
  export_->setMinimumWidth(export_->fontMetrics().horizontalAdvance(export_->text()) + 24);
  for (QPushButton* button : {print_, preview_, printer_, export_}) side_->addWidget(button);
  side_->addStretch();
  side_->addWidget(close_);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(side_);
  shared::ApplyFonts(this);
}

void GridPrintDialog::SetGridName(const std::string& name) { gridName_ = platform::Trim(name); }

// Falls back to Smart when no option is checked, as before a setup has been loaded.
PrintStyle GridPrintDialog::chosenStyle() const {
  for (int i = 0; i < 3; ++i)
    if (styles_[i]->isChecked()) return static_cast<PrintStyle>(i);
  return PrintStyle::Smart;
}

void GridPrintDialog::showStyle(PrintStyle style) { styles_[static_cast<int>(style)]->setChecked(true); }

PrintMargins GridPrintDialog::chosenMargins() const {
  return {margins_[0]->CurrValue(), margins_[1]->CurrValue(), margins_[2]->CurrValue(), margins_[3]->CurrValue()};
}

void GridPrintDialog::showMargins(const PrintMargins& margins) {
  margins_[0]->SetCurrValue(margins.left);
  margins_[1]->SetCurrValue(margins.right);
  margins_[2]->SetCurrValue(margins.top);
  margins_[3]->SetCurrValue(margins.bottom);
}

// Needs a grid: the pointer is used without a check. The answer follows the grid's present
// settings, so it can change once a setup is applied.
platform::PaperSize GridPrintDialog::paper() const {
  return platform::paperFor(platform::sharedPrinter(), grid_->printSettings());
}

// The setup is loaded here and not in the constructor, because it is virtual and because the grid
// name and extension are set after construction. Each show discards edits that were not saved.
void GridPrintDialog::showEvent(QShowEvent* event) {
  loadSetup();
  QDialog::showEvent(event);
}

bool GridPrintDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, this, [] { shared::SelectAllText(); });
  return QDialog::eventFilter(watched, event);
}

// Calls must come in pairs, since Qt stacks override cursors and each restore removes just one.
// Disabling the dialog keeps a second click from starting the action again.
void GridPrintDialog::setBusy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
  setEnabled(!busy);
}

bool GridPrintDialog::runPreview() {
  GridPreview preview(this);
  preview.SetworkingGrid(grid_);
  preview.exec();
  return preview.ReturnResult() == "PRINT";
}

// There are three outcomes: saveAndApply returned false, so the dialog has already closed and is
// left alone; printing failed, so it stays open; or printing worked, so the grid is marked and the
// dialog accepts.
void GridPrintDialog::printClicked() {
  if (!grid_) return;
  setBusy(true);
  const bool applied = saveAndApply(true);
  const bool printed = applied && printCopies(copiesToPrint(copies_->text().toStdString()));
  setBusy(false);
  if (!applied) return;
  if (printed) {
    markPrinted();
    accept();
  }
}

// The copies box is not used here, as the preview asks for its own number. Closing the preview
// without printing returns to the options.
void GridPrintDialog::previewClicked() {
  if (!grid_ || !saveAndApply(true)) return;
  if (runPreview()) {
    markPrinted();
    accept();
  }
}

void GridPrintDialog::exportClicked() {
  // The setup is saved before the file is chosen, so it is kept even if the file choice is
  // cancelled.
  if (!grid_ || !saveAndApply(false)) return;
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Save;
  request.title = exportTitle();
  request.fileName = exportFileName();
  request.filter = kExportFilter;
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen || platform::Trim(*chosen).empty()) return;
  setBusy(true);
  const platform::GridFileResult result = exportGridToFile(*grid_, std::filesystem::path(*chosen));
  // Ends the busy state before the message, which would otherwise appear under the wait cursor.
  setBusy(false);
  if (result.ok)
    markSaved();
  else
    platform::showMessage("File Print NOT successful.");
  // The dialog closes after a failed export as well, once the message has been shown.
  accept();
}

}  // namespace kr::reports::ui
