/*
 * Builds the dialog shared by the first steps of the imports and runs the wizard from it. The
 * constructor lays out one working page and three disabled placeholder tabs; a derived class adds
 * its own controls through stepLayout(). Next first asks the derived class whether the import can
 * start, then makes the wizard from the virtual destination, type and signup mode, and runs it
 * modally. The wizard's result text decides whether control returns to this step or the dialog
 * ends.
 */
#include "main/ui/ImportFirstStep.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "main/import/ImportDestination.h"
#include "main/import/ImportWizard.h"
#include "main/ui/Import.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::main::ui {

namespace {
constexpr const char* kLaterSteps[] = {"2. File to import", "3. Type of file", "4. Fields to import to"};
}

ImportFirstStep::ImportFirstStep(const char* firstTabCaption, const char* note, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Import");
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("ImportSteps");
  auto* page = new QWidget;
  stepLayout_ = new QVBoxLayout(page);
  auto* noteLabel = new QLabel(note, page);
  noteLabel->setWordWrap(true);
  stepLayout_->addWidget(noteLabel);
  Destination = new QLineEdit(page);
  Destination->setObjectName("Destination");
  Destination->setReadOnly(true);
  stepLayout_->addWidget(Destination);
  tabs_->addTab(page, firstTabCaption);
  for (const char* caption : kLaterSteps) tabs_->setTabEnabled(tabs_->addTab(new QWidget, caption), false);
  layout->addWidget(tabs_, 1);

  auto* buttons = new QHBoxLayout;
  auto add = [this, buttons](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // A dialog button with auto-default on becomes the default when it gets the focus, which would
    // take the Enter key from Next.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  auto* help = add("Help", "Help");
  buttons->addStretch();
  auto* cancel = add("CancelButton", "Cancel");
  auto* next = add("NextButton", "&Next >");
  next->setDefault(true);
  layout->addLayout(buttons);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(import::kImportHelpTopic); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(next, &QPushButton::clicked, this, &ImportFirstStep::NextButton_Click);

  resize(platform::twipsToPixels(9000), platform::twipsToPixels(4500));
  if (const QScreen* screen = QApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  shared::ApplyFonts(this);
}

ImportFirstStep::~ImportFirstStep() = default;

QPushButton* ImportFirstStep::button(const char* name) const { return findChild<QPushButton*>(name); }

void ImportFirstStep::setDestinationText(const std::string& text) { Destination->setText(platform::qs(text)); }

void ImportFirstStep::NextButton_Click() {
  tabs_->setCurrentIndex(0);
  if (!readyForWizard()) return;
  // A kept wizard is reused, so the import type and signup mode are read only when a new one is
  // made.
  if (!wizard_) {
    wizard_ = std::make_unique<Import>(destination(), importType(), QDir::homePath().toStdString(),
                                       platform::programFolder(), this);
    if (importSignup()) wizard_->SetImportSignup(true);
  }
  wizard_->exec();
  // Copied, because the wizard owns the string and is destroyed below before the text is compared
  // with "FINISH".
  const std::string result = wizard_->ReturnResult();
  if (result == "BACK") {
    wizard_->wizard().clearReturnResult();
    return;
  }
  wizard_.reset();
  // A cancelled wizard ends the dialog through accept() as well; finished_ alone tells the two
  // apart.
  finished_ = result == "FINISH";
  accept();
}

}  // namespace kr::main::ui
