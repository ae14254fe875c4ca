#include "platform/ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include "platform/runtime/ProgramFolder.h"

namespace kr::platform {

namespace {
constexpr int kWaitMs = 500;
const QByteArray kActivate = "activate\n";

// Restores a minimised window to the state it had (maximised stays maximised), raises it and
// gives it the focus.
void bringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}
}  // namespace

SingleInstance::SingleInstance(const QString& windowTitle, QObject* parent) : QObject(parent), title_(windowTitle) {}

QString SingleInstance::serverName() const {
  const QByteArray key = title_.toUtf8() + '\n' + QByteArray::fromStdString(programFolderLocation().string());
  const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16);
  return QStringLiteral("kestrun-%1-%2").arg(qEnvironmentVariable("USER", "user"), QString::fromLatin1(hash));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::otherCopyRunning() const {
  QLocalSocket socket;
  socket.connectToServer(serverName());
  const bool running = socket.waitForConnected(kWaitMs);
  socket.abort();
  return running;
}

bool SingleInstance::activateOtherCopy() const {
  QLocalSocket socket;
  socket.connectToServer(serverName());
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(kActivate);
  const bool sent = socket.waitForBytesWritten(kWaitMs);
  socket.disconnectFromServer();
  return sent;
}

bool SingleInstance::listen(QWidget* window) {
  window_ = window;
  if (!server_) {
    server_ = new QLocalServer(this);
    connect(server_, &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
          if (socket->readAll().contains("activate") && window_) bringToFront(*window_);
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  if (server_->isListening()) return true;
  if (server_->listen(serverName())) return true;
  // The name belongs to a live copy: leave it alone, or that copy could no longer be found
  // once this one ends. Only a name nobody answers on (left by a copy that crashed) is cleared.
  if (server_->serverError() != QAbstractSocket::AddressInUseError || otherCopyRunning()) return false;
  QLocalServer::removeServer(serverName());
  return server_->listen(serverName());
}

}  // namespace kr::platform
