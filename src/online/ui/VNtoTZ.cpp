/*
 * Publishes the site from one window in a single run that cannot be repeated. Form_Load must
 * succeed before the window is shown, as it logs in and supplies the title. Either publish button
 * leads to PublishNow_Click, which locks the controls and leaves the work to run() a moment later.
 * run() works on the window's own thread, reports through the status callback, then closes the
 * window, and closeEvent calls end_.
 */
#include "online/ui/VNtoTZ.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

VNtoTZ::VNtoTZ(const ProgramValues& values, std::function<void()> end, QWidget* parent)
    : QWidget(parent),
      rules_({values.programFolder, platform::resolveInFolder(values.programFolder, "VNData"), values.customerNumber}),
      end_(std::move(end)),
      http_(std::make_unique<services::HTTPServices>(values.programFolder)) {
  setObjectName("VNtoTZ");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Publish Vantor to Tarvish (2012.06)");
  rules_.openBrowser = [](const std::string& address) { QDesktopServices::openUrl(QUrl(platform::qs(address))); };
  // Publish keeps the event loop waiting, so each text is painted at once and pending events are
  // let through. The callback uses status_, which is created further down, so the rules must not
  // report before the constructor is done.
  rules_.status = [this](const std::string& text) {
    status_->setText(platform::qs(text));
    status_->repaint();
    QCoreApplication::processEvents();
  };

  auto* titleLabel = new QLabel("Title of site", this);
  websiteName_ = new QLineEdit(this);
  websiteName_->setObjectName("WebsiteName");
  websiteName_->setMaxLength(50);
  titleLabel->setBuddy(websiteName_);
  status_ = new QLabel(this);
  status_->setObjectName("StatusLabel");
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("CancelButton");
  reset_ = new QPushButton("Reset and Publish Entire Site", this);
  reset_->setObjectName("ResetButton");
  publish_ = new QPushButton("Publish Now", this);
  publish_->setObjectName("PublishButton");
  publish_->setDefault(true);

  auto* title = new QHBoxLayout;
  title->addWidget(titleLabel);
  title->addWidget(websiteName_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  buttons->addWidget(reset_);
  buttons->addWidget(publish_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(title);
  layout->addWidget(status_);
  layout->addLayout(buttons);

  connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
  connect(reset_, &QPushButton::clicked, this, &VNtoTZ::ResetButton_Click);
  connect(publish_, &QPushButton::clicked, this, &VNtoTZ::PublishNow_Click);
  shared::ApplyFonts(this);
  setMinimumWidth(platform::twipsToPixels(7000));
}

VNtoTZ::~VNtoTZ() = default;

bool VNtoTZ::Form_Load() {
  http_->InitializeHTTP();
  if (!rules_.Load(*http_)) return false;
  websiteName_->setText(platform::qs(rules_.siteTitle()));
  return true;
}

// A refused confirmation leaves the window as it was, with both ways to publish still open.
void VNtoTZ::ResetButton_Click() {
  if (!rules_.ConfirmReset()) return;
  reset_->hide();
  PublishNow_Click();
}

// Hides the buttons so that events let through by the status callback cannot start a second run,
// and locks the title, which run() reads later. The short timer returns to the event loop first,
// so these changes can show before the long work begins.
void VNtoTZ::PublishNow_Click() {
  cancel_->hide();
  reset_->hide();
  publish_->hide();
  websiteName_->setEnabled(false);
  QTimer::singleShot(1, this, &VNtoTZ::run);
}

void VNtoTZ::run() {
  setCursor(Qt::WaitCursor);
  rules_.Publish(websiteName_->text().toStdString(), *http_);
  unsetCursor();
  // Closes whatever came of Publish, whose result is not looked at here.
  close();
}

void VNtoTZ::closeEvent(QCloseEvent* event) {
  event->accept();
  // Delayed until the close is complete; the timer holds a copy of end_ and does not depend on
  // this window.
  if (end_) QTimer::singleShot(0, end_);
}

}  // namespace kr::online
