#pragma once
// The window "Waiting for the server" (a WaitWindow) for the program's network requests: the
// host and the seconds waited, and a Cancel that ends the request at once. A program
// installs one for all its requests (platform::setWaitWatcher).
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/ui/WaitWindow.h"

namespace kr::platform {

class NetworkWait : public WaitWindow, public WaitWatcher {
  Q_OBJECT

 public:
  NetworkWait();
  ~NetworkWait() override;

  void started(HttpClient& client, const std::string& url) override;
  void waiting(HttpClient& client, double elapsedSeconds) override;
  void ended(HttpClient& client) override;

  // Installs a window for the program's requests while it lives.
  class Installed;

 private:
  HttpClient* client_ = nullptr;
  std::string host_;
};

class NetworkWait::Installed {
 public:
  Installed() { setWaitWatcher(&window_); }
  ~Installed() { setWaitWatcher(nullptr); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

 private:
  NetworkWait window_;
};

}  // namespace kr::platform
