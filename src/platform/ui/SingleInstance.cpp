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
          if (socket->readAll().contains("activate") && window_) {
            window_->showNormal();
            window_->raise();
            window_->activateWindow();
          }
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  if (server_->isListening()) return true;
  // A socket file left by a copy that crashed would block the name: clear it first.
  QLocalServer::removeServer(serverName());
  return server_->listen(serverName());
}

}  // namespace kr::platform
