#include "platform/ui/NetworkWait.h"

#include "platform/ui/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kr::platform {

NetworkWait::NetworkWait()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName("NetworkWait");
  setWindowTitle("Waiting for the server");
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(this);
  text_->setObjectName("WaitText");
  text_->setMinimumWidth(360);
  text_->setWordWrap(true);
  layout->addWidget(text_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("CancelButton");
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cancel_, &QPushButton::clicked, this, &NetworkWait::cancelRequest);
}

NetworkWait::~NetworkWait() = default;

void NetworkWait::started(HttpClient& client, const std::string& url) {
  client_ = &client;
  host_ = QUrl(platform::qs(url)).host().toStdString();
  shownSeconds_ = -1;
}

void NetworkWait::waiting(HttpClient& client, double elapsedSeconds) {
  if (&client != client_ || elapsedSeconds < kShowAfterSeconds) return;
  const int seconds = static_cast<int>(elapsedSeconds);
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  text_->setText(QString("Waiting for %1 to answer... %2 s").arg(platform::qs(host_)).arg(seconds));
  if (!isVisible()) {
    cancel_->setEnabled(true);
    if (QWidget* over = QApplication::activeWindow()) move(over->geometry().center() - rect().center());
    show();
    raise();
  }
}

void NetworkWait::ended(HttpClient& client) {
  if (&client != client_) return;
  client_ = nullptr;
  hide();
}

void NetworkWait::cancelRequest() {
  if (!client_) return;
  cancel_->setEnabled(false);
  text_->setText("Cancelling...");
  client_->cancel();
}

}  // namespace kr::platform
