#pragma once
// A minimal HTTP/1.1 server for tests: bound to 127.0.0.1 on a free port, one connection
// at a time on its own thread, plain or over TLS. It records every request and answers from
// a route table; the reply of a route can be cut short, delayed or replaced by an error, so
// clients meet the failures of a real network without leaving the machine. A request in
// absolute form ("GET http://host/path HTTP/1.1") is answered by its path, as a proxy would
// pass it on.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kr::standin {

struct Request {
  std::string requestLine;  // "GET /path HTTP/1.1"
  std::string method;
  std::string target;                          // as received (absolute form when it came through a proxy)
  std::string host;                            // the Host header
  std::string path;                            // decoded, "\" turned into "/"
  std::string query;                           // as received, without "?"
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;

  // True for a target in absolute form, the way a client asks a proxy.
  bool absoluteForm() const;
  // The decoded value of a query field (name compared without case); "" when absent.
  std::string field(const std::string& name) const;
  std::optional<std::string> findField(const std::string& name) const;
};

struct Reply {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Send only this many bytes of the body, then close (the length header still promises
  // the whole body); -1 sends it all.
  long cutAfter = -1;
  // Wait this long before answering.
  std::chrono::milliseconds delay{0};
  // Send the body in steps of this many bytes with a pause after each (0: all at once).
  std::size_t paceBytes = 0;
  std::chrono::milliseconds pace{0};
  // After the body, this many more filler bytes (the length header counts them), sent
  // until the client stops reading: a reply far larger than any client should take.
  std::uint64_t fillerBytes = 0;

  static Reply text(int status, std::string body);
  static Reply redirect(const std::string& location);
};

using Handler = std::function<Reply(const Request&)>;

// The certificate and key files a server speaks TLS with (PEM).
struct TlsIdentity {
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
};

class StandInServer {
 public:
  StandInServer();
  explicit StandInServer(const TlsIdentity& tls);
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  std::uint16_t port() const { return port_; }
  // "127.0.0.1:<port>"
  std::string address() const;
  // "http://127.0.0.1:<port>" + path, or https for a TLS server.
  std::string url(const std::string& path = "") const;

  // Answers requests whose path equals `path` (compared without case, "\" and "/" alike).
  void route(const std::string& path, Handler handler);
  // Answers requests for `path` with the reply, each time the same.
  void route(const std::string& path, Reply reply);
  // Answers every request no route takes.
  void fallback(Handler handler);
  // The next reply, whatever route answers, is changed by `change` first.
  void alterNextReply(std::function<void(Reply&)> change);

  std::vector<Request> requests() const;
  void clearRequests();

  // "/a\b%5Cc" -> "/a/b/c", lower-cased, for comparing paths.
  static std::string normalisePath(const std::string& path);

 private:
  class Connection;
  struct Tls;

  void listen();
  void serve();
  void answer(Connection& connection);

  std::unique_ptr<Tls> tls_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Handler> routes_;
  Handler fallback_;
  std::function<void(Reply&)> nextChange_;
  std::vector<Request> requests_;
};

// A loopback port on which nothing listens (for "connection refused").
std::uint16_t unusedLoopbackPort();

// Unsets the proxy variables of the environment, so that no request of a test leaves the
// machine through a proxy.
void clearProxyEnvironment();

// Percent-decoding ("+" stays "+").
std::string percentDecode(const std::string& text);

}  // namespace kr::standin
