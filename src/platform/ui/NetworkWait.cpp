/*
 * Follows one request at a time: started() makes a client the current one, and waiting() and
 * ended() ignore calls from any other client, so a second start takes the window over from the
 * first.
 */
#include "platform/ui/NetworkWait.h"

#include <QUrl>

#include "platform/ui/QtText.h"

namespace kr::platform {

NetworkWait::NetworkWait()
    : WaitWindow("Waiting for the server", [this] {
        if (client_) client_->cancel();
      }) {
  setObjectName("NetworkWait");
}

NetworkWait::~NetworkWait() = default;

void NetworkWait::started(HttpClient& client, const std::string& url) {
  client_ = &client;
  host_ = QUrl(platform::qs(url)).host().toStdString();
}

void NetworkWait::waiting(HttpClient& client, double elapsedSeconds) {
  if (&client == client_) waited(elapsedSeconds, platform::qs(host_) + " to answer");
}

void NetworkWait::ended(HttpClient& client) {
  if (&client != client_) return;
  client_ = nullptr;
  WaitWindow::ended();
}

}  // namespace kr::platform
