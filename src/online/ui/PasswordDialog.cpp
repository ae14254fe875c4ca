/*
 * Asks for the account password and hands it back URL-encoded through the password box itself. ask
 * is the entry point: it keeps one dialog for the run, empties the box, sets the customer number,
 * runs the dialog and returns the box's text. OK replaces the typed text with its encoded form, so
 * password() means plain text before OK and encoded text after it. Cancelling in whatever way ends
 * with an empty box.
 */
#include "online/ui/PasswordDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/WindowPlacement.h"
#include "services/OnlineSettings.h"
#include "shared/Settings.h"
#include "shared/TextRoutines.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

namespace {

// Read at each use, so the two recovery buttons follow the settings as they are at the click, not
// as they were when the dialog was built.
QString setting(const shared::TextSetting& element) { return platform::qs(shared::readSetting(element)); }

}  // namespace

PasswordDialog::PasswordDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("password");
  setWindowTitle("Password required to access this service");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new platform::TextLabel("Type in your Password", this));
  passwordBox_ = new QLineEdit(this);
  passwordBox_->setObjectName("PasswordBox");
  passwordBox_->setEchoMode(QLineEdit::Password);
  QFont large = passwordBox_->font();
  large.setPointSize(12);
  passwordBox_->setFont(large);
  layout->addWidget(passwordBox_);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  information_ = new platform::TextLabel(this);
  information_->setObjectName("InformationLabel");
  information_->setWordWrap(true);
  information_->setMinimumWidth(420);
  layout->addWidget(information_);
  auto* fromWeb = new QPushButton("1. Get password from web", this);
  fromWeb->setObjectName("WebButton");
  auto* byEmail = new QPushButton("2. Request password via email", this);
  byEmail->setObjectName("EmailButton");
  layout->addWidget(fromWeb);
  layout->addWidget(byEmail);
  // Ties the window to the layout's size hint: it grows with the wrapped information text and the
  // user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ok, &QPushButton::clicked, this, &PasswordDialog::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &PasswordDialog::CancelButton_Click);
  connect(fromWeb, &QPushButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl("http://" + setting(services::settings::accountserver))); });
  connect(byEmail, &QPushButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl("mailto:" + setting(services::settings::informationaddress))); });
  shared::ApplyFonts(this);
  fillInformation();
}

// The label holds the number inside its text, so the whole text is built again. Override cursors
// are stacked in Qt, and the loop pops them all, or a wait pointer set by the caller would stay
// over the dialog.
void PasswordDialog::SetVQID(const std::string& customerNumber) {
  customerNumber_ = customerNumber;
  fillInformation();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

std::string PasswordDialog::password() const { return passwordBox_->text().toStdString(); }

void PasswordDialog::fillInformation() {
  information_->setText("Forgot your password?\n\n1. Go to  " + setting(services::settings::accountserver) +
                        " and click 'Can't access your account'\n\n2. Email " +
                        setting(services::settings::informationaddress) +
                        " to request your password. Please provide name and customer number.\n\n\nYour customer "
                        "number is " +
                        platform::qs(customerNumber_));
}

void PasswordDialog::OKButton_Click() {
  // Encoding in place means a second pass would encode the encoded text; ask avoids that by
  // clearing the box before each run.
  passwordBox_->setText(platform::qs(shared::UrlEncode(password())));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  accept();
}

void PasswordDialog::CancelButton_Click() {
  passwordBox_->clear();
  reject();
}

std::string PasswordDialog::ask(const std::string& customerNumber) {
  // Stays for the rest of the run, as a loaded form. It belongs to no window: the window that
  // asks is disabled while it works, and a child of it would be disabled with it.
  static PasswordDialog* dialog = nullptr;
  if (!dialog) dialog = new PasswordDialog;
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->setEnabled(true);
  // The dialog can itself be the active window, and centring it on its own frame would be
  // pointless.
  if (QWidget* over = QApplication::activeWindow(); over && over != dialog)
    platform::centreOn(dialog, over->frameGeometry());
  dialog->passwordBox_->clear();
  // A reused dialog would otherwise keep the focus on the button last pressed.
  dialog->passwordBox_->setFocus();
  dialog->SetVQID(customerNumber);
  // Esc reaches reject without passing CancelButton_Click, so typed text could still be in the box
  // and would be returned as a password.
  if (dialog->exec() != QDialog::Accepted) dialog->passwordBox_->clear();
  return dialog->password();
}

}  // namespace kr::online
