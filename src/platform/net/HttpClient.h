#pragma once
// The suite's one HTTP client, over libcurl: one connection handle per object, requests run
// one at a time and return when they have ended. While a request waits, the caller's wait
// hook runs about every 50 ms (a window lets its events run there).
//
// The time-out bounds the connection set-up and any stretch without progress; a long
// transfer that keeps moving is never cut, but every reply is bounded in size: its header
// block by kMaxHeaderBytes, its body by the request's maxBodyBytes. A request can be
// cancelled while it waits (cancel(), from a wait hook, a window's event or another thread).
// Only http and https are spoken, https with the peer's certificate checked. Redirects are
// followed only when a request asks for it, and then only to http and https.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/EventPump.h"

namespace kr::platform {

// How a request reaches the internet.
enum class ConnectionType {
  System = 0,  // the environment's proxy settings (http_proxy, https_proxy, no_proxy)
  Direct = 1,  // no proxy, whatever the environment says
  Proxy = 2,   // the named proxy
};

struct HttpSettings {
  long timeoutSeconds = 600;
  long port = 0;  // for http addresses that name no port; 0: the scheme's own port
  ConnectionType connection = ConnectionType::System;
  std::string proxy;     // "host:port", used with ConnectionType::Proxy
  std::string userName;  // sent as the login when not empty
  std::string password;
  std::string caFile;  // certificates trusted in place of the system's when not empty
};

// The certificate file https is checked against: the settings' own, else the file named by
// $SSL_CERT_FILE or $CURL_CA_BUNDLE; "" for the system's store.
std::string certificateFileFor(const HttpSettings& settings);

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;             // with scheme, e.g. "http://host/path?query"
  std::string body;            // sent as is with POST
  // When set, body bytes go here as they arrive instead of into HttpResult::body; returning
  // false stops the transfer as a failure.
  std::function<bool(std::string_view chunk)> bodySink;
  // When set, an HTTP status of 400 or more ends the request as a failure: its body is not
  // delivered and the error text is the reply's status line.
  bool failOnHttpError = false;
  bool followRedirects = false;
  // The most body bytes the call takes; a reply that promises or sends more ends the request
  // as a failure (HttpResult::tooLarge) as soon as that is known.
  std::uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
  // The body is neither kept nor handed on (a call that reads only the reply header); it is
  // still bounded by maxBodyBytes.
  bool discardBody = false;

  static constexpr std::uint64_t kDefaultMaxBodyBytes = 4u << 20;
};

// The most bytes of reply headers any request takes.
inline constexpr std::size_t kMaxHeaderBytes = 256u << 10;

struct HttpResult {
  bool completed = false;  // the exchange ran to its end (whatever the HTTP status)
  long errorCode = 0;      // the transport's error number, 0 when completed
  std::string errorText;   // the transport's description of the failure
  long status = 0;         // the HTTP status, 0 when none arrived
  std::string headers;     // the reply's header block as received, lines ending in CR LF
  std::string body;
  bool tooLarge = false;   // the reply passed the request's limit (or kMaxHeaderBytes)
  bool cancelled = false;  // cancel() ended the request

  // The first line of the header block without its line end ("HTTP/1.1 404 Not Found").
  std::string statusLine() const;
};

// The failure text of a reply that passed its limit.
std::string tooLargeText(std::uint64_t maxBodyBytes);
inline constexpr const char* kCancelledText = "The request was cancelled.";

// The address with the port put in when it is an http address that names none (port > 0);
// any other address as it is.
std::string withDefaultHttpPort(const std::string& url, long port);

// While it waits, every client runs the event pump (platform/runtime/EventPump.h) before
// its own wait hook, so that a program's windows stay live.

class HttpClient;

// Told of every request that waits: a program with windows shows a way to cancel it. Called
// on the thread of the request, at its start, about every 50 ms while it waits, and at its end.
class WaitWatcher {
 public:
  virtual ~WaitWatcher() = default;
  virtual void started(HttpClient& client, const std::string& url) = 0;
  virtual void waiting(HttpClient& client, double elapsedSeconds) = 0;
  virtual void ended(HttpClient& client) = 0;
};
// Installs the watcher (nullptr: none); the caller keeps it alive while installed.
void setWaitWatcher(WaitWatcher* watcher);

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void setSettings(const HttpSettings& settings) { settings_ = settings; }
  const HttpSettings& settings() const { return settings_; }

  // Called while a request waits, with the seconds since it began.
  void setWaitHook(std::function<void(double elapsedSeconds)> hook) { waitHook_ = std::move(hook); }

  // True while a request runs (a wait hook may try to start another).
  bool busy() const { return busy_; }

  // Runs one request. A request made while another runs fails at once.
  HttpResult perform(const HttpRequest& request);

  // Ends the running request at once as a failure (HttpResult::cancelled); nothing when none
  // runs. Safe from any thread.
  void cancel() { cancelRequested_ = true; }

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  HttpSettings settings_;
  std::function<void(double)> waitHook_;
  bool busy_ = false;
  std::atomic<bool> cancelRequested_{false};
};

}  // namespace kr::platform
