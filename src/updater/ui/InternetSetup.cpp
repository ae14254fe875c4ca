/*
 * Builds the dialog's controls and moves the connection settings between them and InternetSettings
 * values. During the run the controls themselves hold the settings: loadOnce fills them from the
 * file, a getter copies them into a fresh InternetSettings, takes its value from that and shows
 * the result again. Unload writes whatever is shown at that time. The data path has to be set
 * before the first getter, showing or Unload, because the file is read just once.
 */
#include "updater/ui/InternetSetup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "services/ui/ConnectionLayout.h"
#include "shared/ui/FormControls.h"
#include "platform/prompt/Prompter.h"
#include "updater/UpdateHost.h"
#include "updater/ui/ApplyFonts.h"

namespace kr::updater {

namespace {

using shared::namedControl;

// The longest text each box takes. Qt cuts longer text given to setText as well, so a time-out has
// at most three characters (999) and a port six.
constexpr int kTimeoutLength = 3;
constexpr int kPortLength = 6;

QLineEdit* box(const char* name, int maxLength, QWidget* parent) {
  auto* edit = namedControl<QLineEdit>(name, parent);
  edit->setMaxLength(maxLength);
  services::fitBoxToLength(edit);
  return edit;
}

}  // namespace

InternetSetup::InternetSetup(const shared::AllProgramsClass& fonts, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      fonts_(fonts) {
  setObjectName("InternetSetup");
  setWindowTitle("Internet Communications Setup");
  setModal(true);

  timeout_ = box("CommunicationTimeOut", kTimeoutLength, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(services::timeoutRow(this, timeout_));
  layout->addWidget(services::advancedBand(this));
  layout->addWidget(new QLabel("For your internet connection:", this));
  // The index is also the one passed to chosen and setChosen, so the buttons, the captions and
  // InternetSettings must keep the same order.
  for (int type = 0; type < 3; ++type) {
    connection_[type] = namedControl<QRadioButton>(("ConnectionType(" + std::to_string(type) + ")").c_str(),
                                                   services::kConnectionCaptions[type], this);
    layout->addWidget(connection_[type]);
  }

  ftpProxy_ = namedControl<QLineEdit>("FTPProxy", this);
  httpProxy_ = namedControl<QLineEdit>("HTTPProxy", this);
  httpPort_ = box("HTTPRemotePort", kPortLength, this);
  ftpPort_ = box("FTPRemotePort", kPortLength, this);
  auto* grid = services::proxyAndPortGrid(this, ftpProxy_, httpProxy_, httpPort_, ftpPort_);
  grid->setColumnStretch(3, 1);
  layout->addLayout(grid);
  layout->addWidget(services::portNote(this));

  allowHttp_ = namedControl<QCheckBox>(
      "AllowPlainHttp", "Allow plain http for the update host (the updates are then not protected)", this);
  layout->addWidget(allowHttp_);
  // The clicked signal comes from the user's clicks but not from setChecked, so showSettings can
  // tick the box from the file without raising this warning.
  connect(allowHttp_, &QCheckBox::clicked, this, [](bool on) {
    if (on)
      platform::showMessage(PlainHttpWarningText(), "Notice", platform::MessageButtons::Ok,
                            platform::MessageIcon::Warning);
  });
  auto* certificateRow = new QHBoxLayout;
  certificateRow->addWidget(new QLabel("Trusted certificates (CA file) for https:", this));
  certificateFile_ = namedControl<QLineEdit>("CertificateFile", this);
  certificateFile_->setMinimumWidth(260);
  certificateFile_->setPlaceholderText("the system's certificates");
  certificateRow->addWidget(certificateFile_, 1);
  layout->addLayout(certificateRow);

  const services::SetupButtons buttons = services::setupButtons(this);
  connect(buttons.defaults, &QPushButton::clicked, this, &InternetSetup::SetDefaultsButton_Click);
  connect(buttons.ok, &QPushButton::clicked, this, &InternetSetup::OKButton_Click);
  layout->addLayout(buttons.row);
  // Ties the dialog to its layout's size hint: it adapts when Form_Load changes the fonts, and the
  // user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void InternetSetup::loadOnce() {
  if (loaded_) return;
  loaded_ = true;
  Form_Load();
}

void InternetSetup::Form_Load() {
  ApplyFonts(this, fonts_);
  InternetSettings settings;
  settings.read(dataPath_);
  // These four getters are called for their side effect and their results are dropped: they repair
  // the values just read, before the controls show them.
  settings.RequestTimeOut();
  settings.AccessType();
  settings.RemotePortFTP();
  settings.RemotePortHTTP();
  showSettings(settings);
}

// Reads the controls as they stand and does not load the file, so callers run loadOnce first;
// otherwise they would get the boxes still empty.
InternetSettings InternetSetup::shownSettings() const {
  InternetSettings settings;
  settings.httpProxy = httpProxy_->text().toStdString();
  settings.ftpProxy = ftpProxy_->text().toStdString();
  for (int type = 0; type < 3; ++type) settings.setChosen(type, connection_[type]->isChecked());
  settings.ftpPort = ftpPort_->text().toStdString();
  settings.httpPort = httpPort_->text().toStdString();
  settings.timeout = timeout_->text().toStdString();
  settings.allowHttp = allowHttp_->isChecked();
  settings.certificateFile = certificateFile_->text().trimmed().toStdString();
  return settings;
}

void InternetSetup::showSettings(const InternetSettings& settings) {
  httpProxy_->setText(platform::qs(settings.httpProxy));
  ftpProxy_->setText(platform::qs(settings.ftpProxy));
  for (int type = 0; type < 3; ++type) {
    // Exclusive buttons cannot all be cleared; drop the rule while setting them.
    connection_[type]->setAutoExclusive(false);
    connection_[type]->setChecked(settings.chosen(type));
  }
  for (QRadioButton* button : connection_) button->setAutoExclusive(true);
  ftpPort_->setText(platform::qs(settings.ftpPort));
  httpPort_->setText(platform::qs(settings.httpPort));
  timeout_->setText(platform::qs(settings.timeout));
  allowHttp_->setChecked(settings.allowHttp);
  certificateFile_->setText(platform::qs(settings.certificateFile));
}

// The getter works on a copy of the shown values, so text the user typed is repaired in the same
// way as text from the file. The definition stands before its callers because they need its
// deduced return type.
template <class Getter>
auto InternetSetup::throughSettings(Getter getter) {
  loadOnce();
  InternetSettings settings = shownSettings();
  const auto value = getter(settings);
  showSettings(settings);
  return value;
}

long InternetSetup::RequestTimeOut() {
  return throughSettings([](InternetSettings& settings) { return settings.RequestTimeOut(); });
}

long InternetSetup::AccessType() {
  return throughSettings([](InternetSettings& settings) { return settings.AccessType(); });
}

std::string InternetSetup::Proxy() {
  return throughSettings([](InternetSettings& settings) { return settings.Proxy(); });
}

long InternetSetup::RemotePortFTP() {
  return throughSettings([](InternetSettings& settings) { return settings.RemotePortFTP(); });
}

long InternetSetup::RemotePortHTTP() {
  return throughSettings([](InternetSettings& settings) { return settings.RemotePortHTTP(); });
}

bool InternetSetup::AllowPlainHttp() {
  return throughSettings([](InternetSettings& settings) { return settings.allowHttp; });
}

std::string InternetSetup::CertificateFile() {
  return throughSettings([](InternetSettings& settings) { return settings.certificateFile; });
}

void InternetSetup::OKButton_Click() { accept(); }

// Changes the controls alone; the file follows at Unload. The lambda returns a value because
// throughSettings stores the getter's result, which cannot be void.
void InternetSetup::SetDefaultsButton_Click() {
  throughSettings([](InternetSettings& settings) {
    settings.setDefaults();
    return true;
  });
}

// Loads first, so that a run in which the dialog was never needed writes back the file's values
// and not the empty controls.
void InternetSetup::Unload() {
  loadOnce();
  shownSettings().write(dataPath_);
  hide();
}

void InternetSetup::showEvent(QShowEvent* event) {
  loadOnce();
  QDialog::showEvent(event);
}

void InternetSetup::reject() { OKButton_Click(); }

}  // namespace kr::updater
