/*
 * Builds a dialog with a fixed read-only notice, a button that opens a web page named in the
 * settings, and a button that closes the dialog.
 */
#include "designer/ui/InfoForm.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "designer/DesignerSettings.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::designer::ui {

namespace {

constexpr const char* kNotice =
    "The online site builder Tarvish is now the preferred tool for your club's website. Vantor may still be used "
    "to build and publish a website.\n\n"
    "A view or report reaches Vantor in two steps: send it from the main program to the Editor, then save it "
    "there; it then appears among the pages Vantor can insert.\n\n"
    "A website published from Vantor is placed inside the header, menu and footer of your Tarvish site; these can "
    "be hidden in Tarvish.\n\n"
    "Vantor is no longer supported.";

}  // namespace

InfoForm::InfoForm(QWidget* parent) : QDialog(parent) {
  setObjectName("InfoForm");
  setWindowTitle("Tarvish is recommended over Vantor");
  // At 15 twips to the pixel this is 480 by 320 pixels; it is only a starting size, and the layout
  // follows when the user resizes the dialog.
  resize(platform::twipsToPixels(7200), platform::twipsToPixels(4800));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("Notice:", this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  auto* text = new QPlainTextEdit(kNotice, this);
  text->setReadOnly(true);
  auto* buttons = new QHBoxLayout;
  auto* more = new QPushButton("More Information", this);
  auto* next = new QPushButton("Continue", this);
  // As the default button, Continue also answers the Enter key.
  next->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(more);
  buttons->addWidget(next);
  layout->addWidget(heading);
  // The stretch factor of 1 gives extra height to the text, not to the heading or buttons.
  layout->addWidget(text, 1);
  layout->addLayout(buttons);
  connect(more, &QPushButton::clicked, this, [] {
    // The setting is read at the click, so a changed address counts without building the dialog
    // again. The dialog stays open.
    QDesktopServices::openUrl(QUrl::fromUserInput(platform::qs(shared::readSetting(settings::vantorinfopage))));
  });
  connect(next, &QPushButton::clicked, this, &QDialog::accept);
  shared::ApplyFonts(this);
}

}  // namespace kr::designer::ui
