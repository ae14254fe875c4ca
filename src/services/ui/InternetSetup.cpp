/*
 * Builds the dialog, fills it from the global settings and writes it back when it closes. A
 * control's object name ties it to one setting, so loading and saving take the whole form and no
 * list of fields. The number getters share one pattern: read the control, run its text through a
 * repair rule, show the repaired text and return the value. Form_Load therefore calls the getters
 * right after loading, for their effect on the screen. Proxy builds its text on the two port
 * getters.
 */
#include "services/ui/InternetSetup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "services/ConnectionRules.h"
#include "services/ui/ConnectionLayout.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/FormBinding.h"

namespace kr::services {

namespace {

// UploadChunk and SetDefaultsButton_Click select an entry by its exact text, so a size they set
// has to stand in this list or the selection does not move.
constexpr const char* kChunkSizes[] = {"900", "800", "700", "600", "500", "400", "300", "200"};

namespace settings = shared::settings;

// The name that binds a control to its element of GlobalMachineConfig.xml.
template <class T>
QString boundName(const shared::Setting<T>& setting) {
  // An element named "x" gives "globalmachineconfig_x". The length is passed along with the data,
  // so the element's name needs no terminating zero.
  return QStringLiteral("globalmachineconfig_") +
         QString::fromUtf8(setting.element.data(), static_cast<int>(setting.element.size()));
}

// The parent owns the box. The default length of 32767 is QLineEdit's own limit, so it restricts
// nothing further.
template <class T>
QLineEdit* boundBox(QWidget* parent, const shared::Setting<T>& element, int maxLength = 32767) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(boundName(element));
  box->setMaxLength(maxLength);
  return box;
}

// Reads a shown text through a repair rule and shows the repaired text.
template <typename Rule>
long repairShown(QLineEdit* box, Rule rule) {
  // The rule takes the text by reference and may rewrite it, so the returned number and the text
  // put back in the box come from the same call.
  std::string shown = box->text().toStdString();
  const long value = rule(shown);
  box->setText(platform::qs(shown));
  return value;
}

}  // namespace

InternetSetup::InternetSetup(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("InternetSetup");
  setWindowTitle("Internet Communications Setup");

  timeout_ = boundBox(this, settings::internettimeout, 3);
  fitBoxToLength(timeout_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(timeoutRow(this, timeout_));
  // The three buttons share one object name because they stand for one setting; the Tag "0", "1"
  // or "2" tells them apart and equals the number AccessType returns. Having the same parent makes
  // them exclusive, so checking one clears the others.
  for (int option = 0; option < 3; ++option) {
    auto* button = new QRadioButton(kConnectionCaptions[option], this);
    button->setObjectName(boundName(settings::internetconnection));
    button->setProperty("Tag", QString::number(option));
    connection_[option] = button;
    layout->addWidget(button);
  }

  layout->addWidget(advancedBand(this));
  layout->addWidget(new QLabel("For your internet connection:", this));

  ftpProxy_ = boundBox(this, settings::ftpproxy);
  httpProxy_ = boundBox(this, settings::httpproxy);
  ftpPort_ = boundBox(this, settings::ftpport, 6);
  httpPort_ = boundBox(this, settings::httpport, 6);
  for (QLineEdit* port : {ftpPort_, httpPort_}) fitBoxToLength(port);
  uploadChunk_ = new QComboBox(this);
  uploadChunk_->setObjectName(boundName(settings::uploadchunk));
  for (const char* size : kChunkSizes) uploadChunk_->addItem(size);
  uploadChunk_->setCurrentIndex(-1);  // a value not in the list shows nothing, and reads as bad

  auto* grid = proxyAndPortGrid(this, ftpProxy_, httpProxy_, httpPort_, ftpPort_);
  grid->addWidget(new QLabel("Upload Chunk Size", this), 4, 0);
  grid->addWidget(uploadChunk_, 4, 2);
  layout->addLayout(grid);
  layout->addWidget(portNote(this));

  const SetupButtons buttons = setupButtons(this);
  connect(buttons.ok, &QPushButton::clicked, this, &InternetSetup::OKButton_Click);
  connect(buttons.defaults, &QPushButton::clicked, this, &InternetSetup::SetDefaultsButton_Click);
  layout->addLayout(buttons.row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Comes last, since loading and the getters use every control and the member pointers are null
  // until the lines above have set them.
  Form_Load();
}

void InternetSetup::Form_Load() {
  shared::ApplyFonts(this);
  shared::LoadFormFromXML(this, nullptr);
  // The results of these five calls are dropped; they are made so that a bad loaded value is
  // already replaced when the dialog appears.
  RequestTimeOut();
  AccessType();
  RemotePortFTP();
  RemotePortHTTP();
  UploadChunk();
}

long InternetSetup::RequestTimeOut() { return repairShown(timeout_, repairedTimeout); }

long InternetSetup::AccessType() {
  // Option 0 needs no test of its own: it is the fallback, and checking it leaves one button
  // selected even when loading selected none.
  if (connection_[1]->isChecked()) return 1;
  if (connection_[2]->isChecked()) return 2;
  connection_[0]->setChecked(true);
  return 0;
}

std::string InternetSetup::Proxy() {
  // Both ports are repaired before the text is put together. Taking them into locals also fixes
  // the order of the two repairs, which the evaluation of call arguments would leave open.
  const long ftpPort = RemotePortFTP();
  const long httpPort = RemotePortHTTP();
  return proxyText(ftpProxy_->text().toStdString(), ftpPort, httpProxy_->text().toStdString(), httpPort);
}

long InternetSetup::RemotePortFTP() {
  return repairShown(ftpPort_, [](std::string& shown) { return repairedPort(shown, kDefaultFtpPort); });
}

long InternetSetup::RemotePortHTTP() {
  return repairShown(httpPort_, [](std::string& shown) { return repairedPort(shown, kDefaultHttpPort); });
}

long InternetSetup::UploadChunk() {
  // With nothing selected the current text is empty, and the repair rule gets that empty text.
  std::string shown = uploadChunk_->currentText().toStdString();
  const long value = repairedUploadChunk(shown);
  uploadChunk_->setCurrentText(platform::qs(shown));
  return value;
}

void InternetSetup::OKButton_Click() {
  // The form goes into the settings document before the document goes to disk; the other way
  // round, the file would get the old values.
  shared::SaveFormToXML(this, nullptr);
  shared::globalMachineConfig().SaveFile();
  accept();
}

// Changes only the controls; the settings follow when the dialog closes. The two proxy addresses
// keep what was typed.
void InternetSetup::SetDefaultsButton_Click() {
  timeout_->setText(QString::number(kDefaultTimeout));
  connection_[0]->setChecked(true);
  ftpPort_->setText(QString::number(kDefaultFtpPort));
  httpPort_->setText(QString::number(kDefaultHttpPort));
  uploadChunk_->setCurrentText(QString::number(kDefaultUploadChunk));
}

// OKButton_Click ends in accept, so the dialog's result is Accepted here too and a caller cannot
// tell Esc from OK.
void InternetSetup::reject() { OKButton_Click(); }

}  // namespace kr::services
