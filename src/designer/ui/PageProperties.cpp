/*
 * Fills a form from the site's open page record and writes the form back when the user accepts it.
 * The constructor reads the record and wires the boxes so that typing sets dirty_. accept() checks
 * the trimmed texts, stores them if dirty_ is set and then closes; a refused text leaves the
 * dialog open. The record must stay the same one while the dialog is up, since accept() reads and
 * writes whichever is open.
 */
#include "designer/ui/PageProperties.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/store/WebSiteXML.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::designer::ui {

namespace {

using platform::qs;

void refuse(const std::string& text) {
  platform::showMessage(text, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

}  // namespace

PageProperties::PageProperties(WebSiteXML& mWebsiteObj, bool cancelHidden, QWidget* parent)
    : QDialog(parent), site_(mWebsiteObj) {
  setObjectName("PageProperties");
  setWindowTitle("Page Information");
  setMinimumWidth(platform::twipsToPixels(6500));
  auto* layout = new QVBoxLayout(this);
  auto* pageFrame = new QGroupBox("Page", this);
  auto* pageForm = new QFormLayout(pageFrame);
  name_ = new QLineEdit(qs(site_.PageName()), pageFrame);
  comments_ = new QLineEdit(qs(site_.PageComments()), pageFrame);
  pageForm->addRow(new platform::TextLabel("Name:"), name_);
  pageForm->addRow(new platform::TextLabel("Comments:"), comments_);
  pageForm->addRow(new platform::TextLabel("Type:"), new platform::TextLabel(qs(site_.PageType()), pageFrame));
  // A PROGRAM page lets the user change the menu text alone; the two locked boxes still hold the
  // record's values, which accept() checks and writes back with the rest.
  const bool programPage = site_.PageType() == "PROGRAM";
  name_->setEnabled(!programPage);
  comments_->setEnabled(!programPage);
  auto* menuFrame = new QGroupBox("Menu", this);
  auto* menuForm = new QFormLayout(menuFrame);
  menuText_ = new QLineEdit(qs(site_.PageMenuname()), menuFrame);
  menuForm->addRow(new platform::TextLabel("Menu text:"), menuText_);
  auto* note =
      new platform::TextLabel("If the page is on the menu, this is the text that displays on the menu.", menuFrame);
  note->setWordWrap(true);
  menuForm->addRow(note);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Cancel)->setVisible(!cancelHidden);
  connect(buttons, &QDialogButtonBox::accepted, this, &PageProperties::accept);
  // The call through QDialog::reject is virtual, so the override runs and clears dirty_.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [] { platform::showHelpTopic(1169); });
  // textEdited fires for the user's typing but not for setText, so putting an old text back in
  // accept() does not mark a change.
  for (QLineEdit* box : {name_, comments_, menuText_})
    connect(box, &QLineEdit::textEdited, this, [this] { dirty_ = true; });
  layout->addWidget(pageFrame);
  layout->addWidget(menuFrame);
  layout->addWidget(buttons);
  shared::ApplyFonts(this);
}

void PageProperties::accept() {
  const std::string name = name_->text().trimmed().toStdString();
  const std::string menuText = menuText_->text().trimmed().toStdString();
  // The text is already trimmed, so a name of blanks counts as empty; the box gets the stored name
  // back.
  if (name.empty()) {
    refuse("Page name must be at least 1 character in length");
    name_->setText(qs(site_.PageName()));
    return;
  }
  // Menu text may stay empty but may not be emptied: with "Home" stored, blanks are refused and
  // "Home" returns; with nothing stored, an empty box passes.
  if (!site_.PageMenuname().empty() && menuText.empty()) {
    refuse("Menu text must be at least 1 character in length");
    menuText_->setText(qs(site_.PageMenuname()));
    return;
  }
  // Both checks come before the first write, so a refused form changes nothing in the record.
  if (dirty_) {
    site_.SetPageName(name);
    site_.SetPageComments(comments_->text().trimmed().toStdString());
    site_.SetPageMenuname(menuText);
  }
  QDialog::accept();
}

}  // namespace kr::designer::ui
