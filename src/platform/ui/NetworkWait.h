#pragma once
// The window "Waiting for the server": shown when a network request has waited a second,
// above every other window of the program (which may be disabled while it works), with the
// host, the seconds waited and a Cancel button that ends the request at once. It hides when
// the request ends; it opens centred over the window that waits. A program installs one for
// all its requests (platform::setWaitWatcher).
#include <QWidget>
#include <string>

#include "platform/net/HttpClient.h"

class QLabel;
class QPushButton;

namespace kr::platform {

class NetworkWait : public QWidget, public WaitWatcher {
  Q_OBJECT

 public:
  static constexpr double kShowAfterSeconds = 1.0;

  NetworkWait();
  ~NetworkWait() override;

  void started(HttpClient& client, const std::string& url) override;
  void waiting(HttpClient& client, double elapsedSeconds) override;
  void ended(HttpClient& client) override;

  // Installs a window for the program's requests while it lives.
  class Installed;

 private:
  void cancelRequest();
  // Where the window that waits is: the active window, else the program's visible window,
  // else the screen.
  QRect waitingWindowArea() const;

  QLabel* text_;
  QPushButton* cancel_;
  HttpClient* client_ = nullptr;
  std::string host_;
  int shownSeconds_ = -1;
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
