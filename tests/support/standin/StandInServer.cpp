/*
 * Runs a small HTTP/1.1 server on the loopback address from a background thread. Construction
 * binds a port picked by the system and starts serve(), which accepts one client at a time and
 * hands it to answer(); that reads one request, records it, picks a handler and sends the reply
 * with whatever delay, cut, pacing or filler it asks for. A slow reply therefore holds up the next
 * client. The routes, the fallback, the pending change and the request log are shared with the
 * test's thread under one mutex, while stopping_ is atomic and ends the loop.
 */
#include "support/standin/StandInServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace kr::standin {

// Owns the context that the sessions are made from. SSL_CTX_free accepts null, so this also cleans
// up when the constructor throws before a context exists.
struct StandInServer::Tls {
  SSL_CTX* context = nullptr;
  ~Tls() { SSL_CTX_free(context); }
};

// One accepted connection: its socket, and its TLS session on a TLS server.
class StandInServer::Connection {
 public:
  // Takes over the socket and closes it in the destructor. On a plain server ssl_ stays null, and
  // the methods below use the socket directly.
  Connection(int socket, SSL_CTX* tls) : socket_(socket) {
    if (!tls) return;
    // The limit stays on the socket after the handshake, so it also bounds a later SSL_read that
    // waits for the rest of a record.
    const timeval handshakeLimit{5, 0};  // a client that never speaks TLS does not hold the server
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &handshakeLimit, sizeof handshakeLimit);
    ssl_ = SSL_new(tls);
    SSL_set_fd(ssl_, socket_);
    if (SSL_accept(ssl_) != 1) {
      // Freed and cleared here so that the destructor does not try to shut down a session whose
      // handshake never completed; serve() checks failed() and drops the connection.
      SSL_free(ssl_);
      ssl_ = nullptr;
      failed_ = true;
    }
  }
  // The closing notice goes out before the socket is closed. SSL_free does not close a descriptor
  // given by SSL_set_fd, hence the separate close.
  ~Connection() {
    if (ssl_) {
      SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
    ::close(socket_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool failed() const { return failed_; }
  int socket() const { return socket_; }

  // Waits up to timeoutMs for bytes; the count read, 0 or less when closed or stalled.
  long receive(char* buffer, std::size_t size, int timeoutMs) {
    // OpenSSL may already hold decrypted bytes from an earlier record. The socket would show
    // nothing to read then, and polling it would wait for data that has already arrived.
    if (!ssl_ || SSL_pending(ssl_) == 0) {
      pollfd waiting{socket_, POLLIN, 0};
      if (::poll(&waiting, 1, timeoutMs) <= 0) return 0;
    }
    if (ssl_) return SSL_read(ssl_, buffer, static_cast<int>(size));
    return ::recv(socket_, buffer, size, 0);
  }

  // False when the peer has gone.
  bool sendAll(std::string_view bytes) {
    while (!bytes.empty()) {
      // Either call may take only part of the bytes, so the loop drops what was sent and goes on.
      // MSG_NOSIGNAL turns a write to a departed client into an error instead of SIGPIPE;
      // SSL_write has no such flag, which is why the TLS constructor ignores the signal.
      const long sent = ssl_ ? SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()))
                             : ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  // Closes only the sending side, so a plain client sees the end of the data. A TLS client gets
  // its closing notice from the destructor.
  void endSending() {
    if (!ssl_) ::shutdown(socket_, SHUT_WR);
  }

 private:
  int socket_;
  SSL* ssl_ = nullptr;
  bool failed_ = false;
};

namespace {

// Bounds how long an idle serve() takes to notice stopping_, and so how long the destructor waits
// for it.
constexpr int kAcceptPollMs = 50;
constexpr int kReadTimeoutMs = 5000;
constexpr std::size_t kFillerStep = 1 << 16;

// The parameter is unsigned char because tolower is undefined for negative char values.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* reasonFor(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// Reads until the header block has ended and the promised body has arrived; false when the
// peer closed or stalled first.
template <class Connection>
bool readRequest(Connection& connection, std::string& head, std::string& body) {
  std::string data;
  char buffer[65536];
  std::size_t headEnd = std::string::npos;
  std::size_t bodyLength = 0;
  while (true) {
    if (headEnd == std::string::npos) {
      // The whole buffer is searched again after each read, so a blank line split between two
      // reads is still found.
      headEnd = data.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        head = data.substr(0, headEnd);
        const std::string lowered = lower(head);
        const auto at = lowered.find("\r\ncontent-length:");
        // 17 is the length of "\r\ncontent-length:". Lowering keeps the length, so the offset
        // found in the lowered copy fits the original head; strtoul skips the blanks before the
        // number. Without the header the body length stays 0.
        if (at != std::string::npos) bodyLength = std::strtoul(head.c_str() + at + 17, nullptr, 10);
      }
    }
    // With a head of 100 bytes and a content length of 5, the request is complete at 109 bytes;
    // the 4 are the blank line. Bytes beyond that are ignored.
    if (headEnd != std::string::npos && data.size() >= headEnd + 4 + bodyLength) {
      body = data.substr(headEnd + 4, bodyLength);
      return true;
    }
    const long got = connection.receive(buffer, sizeof buffer, kReadTimeoutMs);
    if (got <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(got));
  }
}

Request parseRequest(const std::string& head, std::string body) {
  Request request;
  request.body = std::move(body);
  std::size_t lineEnd = head.find("\r\n");
  const std::string requestLine = head.substr(0, lineEnd);
  const auto firstBlank = requestLine.find(' ');
  // For "GET /a HTTP/1.1" the blanks are at 3 and 6, so the target is the 2 characters from
  // position 4: "/a".
  const auto secondBlank = requestLine.find(' ', firstBlank + 1);
  request.requestLine = requestLine;
  request.method = requestLine.substr(0, firstBlank);
  request.target = requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1);
  // The head was cut before its closing blank line, so the last header has no line end; it is
  // still parsed, and then the loop stops.
  while (lineEnd != std::string::npos) {
    const std::size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
    const auto colon = line.find(':');
    if (colon != std::string::npos) request.headers[lower(line.substr(0, colon))] = trim(line.substr(colon + 1));
  }
  // Indexing the map adds an empty "host" entry when the client sent none.
  request.host = request.headers["host"];
  std::string pathAndQuery = request.target;
  if (const auto scheme = pathAndQuery.find("://"); scheme != std::string::npos) {
    const auto slash = pathAndQuery.find('/', scheme + 3);
    pathAndQuery = slash == std::string::npos ? "/" : pathAndQuery.substr(slash);
  }
  const auto question = pathAndQuery.find('?');
  // Decoded only after the split at "?", so an encoded question mark stays part of the path.
  request.path = percentDecode(pathAndQuery.substr(0, question));
  std::replace(request.path.begin(), request.path.end(), '\\', '/');
  if (question != std::string::npos) request.query = pathAndQuery.substr(question + 1);
  return request;
}

// Waits out a reply's delay, ending early when the client has gone.
bool waitWhileConnected(int connection, std::chrono::milliseconds delay) {
  const auto until = std::chrono::steady_clock::now() + delay;
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return true;
    pollfd waiting{connection, POLLIN, 0};
    if (::poll(&waiting, 1, static_cast<int>(left.count())) > 0) {
      char probe;
      // Peeking leaves the bytes for a later read. A result of 0 means the client closed its side,
      // and a negative one means an error; both end the wait.
      if (::recv(connection, &probe, 1, MSG_PEEK | MSG_DONTWAIT) <= 0) return false;
    }
  }
}

}  // namespace

// Binding to port 0 makes the system choose a free port, which getsockname reads back. The socket
// is closed without ever listening, so the port stays unused only as long as no other program
// takes it.
std::uint16_t unusedLoopbackPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

// Both spellings are removed because clients differ in which they read. unsetenv is not
// thread-safe, so call this before starting threads that read the environment.
void clearProxyEnvironment() {
  for (const char* name :
       {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
    ::unsetenv(name);
  }
}

std::string percentDecode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A percent sign without two hex digits after it is copied as it stands: "%41" gives "A", but
    // "%4" and "%zz" stay unchanged.
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Returns the first match. For the query "a=1&B=x%20y", "b" gives "x y". A field without "=" gives
// an empty string, while a missing field gives nullopt; field() makes no such difference.
std::optional<std::string> Request::findField(const std::string& name) const {
  const std::string wanted = lower(name);
  std::size_t start = 0;
  while (start <= query.size()) {
    const auto end = std::min(query.find('&', start), query.size());
    const std::string pair = query.substr(start, end - start);
    // The pair is split before its halves are decoded, so an encoded "&" or "=" in a value does
    // not break it up.
    const auto equals = pair.find('=');
    if (lower(percentDecode(pair.substr(0, equals))) == wanted) {
      return equals == std::string::npos ? std::string() : percentDecode(pair.substr(equals + 1));
    }
    // After the last pair, end is the query's size, so this step moves start past it and ends the
    // loop.
    start = end + 1;
  }
  return std::nullopt;
}

std::string Request::field(const std::string& name) const { return findField(name).value_or(""); }

bool Request::absoluteForm() const { return target.find("://") != std::string::npos; }

Reply Reply::text(int status, std::string body) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

Reply Reply::redirect(const std::string& location) {
  Reply reply = text(302, "Moved");
  reply.headers.emplace_back("Location", location);
  return reply;
}

StandInServer::StandInServer() { listen(); }

StandInServer::StandInServer(const TlsIdentity& identity) : tls_(std::make_unique<Tls>()) {
  std::signal(SIGPIPE, SIG_IGN);  // a TLS write to a client that has gone must not end the test
  tls_->context = SSL_CTX_new(TLS_server_method());
  if (!tls_->context || SSL_CTX_use_certificate_chain_file(tls_->context, identity.certificateFile.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(tls_->context, identity.keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
    throw std::runtime_error("stand-in: cannot load the TLS identity");
  }
  // Comes last because it starts the thread, which reads the TLS context without a lock.
  listen();
}

void StandInServer::listen() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("stand-in: no socket");
  const int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  // The listener is closed here because the destructor does not run when a constructor throws.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listener_);
    throw std::runtime_error("stand-in: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // The port is already known and the system already queues connections, so a client may connect
  // as soon as the constructor returns, even before serve() first polls.
  thread_ = std::thread([this] { serve(); });
}

// The thread is joined before the listener is closed, so serve() never polls a closed descriptor.
// A reply in progress is waited for, including its delay, since waitWhileConnected does not look
// at stopping_.
StandInServer::~StandInServer() {
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string StandInServer::address() const { return "127.0.0.1:" + std::to_string(port_); }

std::string StandInServer::url(const std::string& path) const {
  return (tls_ ? "https://" : "http://") + address() + path;
}

void StandInServer::route(const std::string& path, Handler handler) {
  const std::lock_guard lock(mutex_);
  // Stored under the normalised path that answer() looks up, so adding the same path again
  // replaces its handler, even while the server is running.
  routes_[normalisePath(path)] = std::move(handler);
}

void StandInServer::route(const std::string& path, Reply reply) {
  // Each request gets a copy, so a change from alterNextReply does not touch the stored reply.
  route(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void StandInServer::fallback(Handler handler) {
  const std::lock_guard lock(mutex_);
  fallback_ = std::move(handler);
}

void StandInServer::alterNextReply(std::function<void(Reply&)> change) {
  const std::lock_guard lock(mutex_);
  // Holds one change only: a second call before the next request replaces the first.
  nextChange_ = std::move(change);
}

// Returns a copy, so the caller can go through it while the server thread records more requests.
std::vector<Request> StandInServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void StandInServer::clearRequests() {
  const std::lock_guard lock(mutex_);
  requests_.clear();
}

std::string StandInServer::normalisePath(const std::string& path) {
  // Decoding comes before the slashes are replaced, so "%5C" ends up as "/" too.
  std::string normal = lower(percentDecode(path));
  std::replace(normal.begin(), normal.end(), '\\', '/');
  return normal;
}

void StandInServer::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, kAcceptPollMs) <= 0) continue;
    const int socket = ::accept(listener_, nullptr, nullptr);
    if (socket < 0) continue;
    Connection connection(socket, tls_ ? tls_->context : nullptr);
    if (!connection.failed()) answer(connection);
  }
}

void StandInServer::answer(Connection& connection) {
  std::string head, body;
  // A request that is closed or stalls before it is complete is neither recorded nor answered.
  if (!readRequest(connection, head, body)) return;
  const Request request = parseRequest(head, std::move(body));
  Handler handler;
  std::function<void(Reply&)> change;
  {
    // The lock covers only recording and choosing. The handler is copied and runs after the lock
    // is released, so it may call requests() or route() on this server without a deadlock.
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const auto found = routes_.find(normalisePath(request.path));
    handler = found != routes_.end() ? found->second : fallback_;
    // Taking the change also clears it, so it applies to one reply only, a 404 included.
    change = std::exchange(nextChange_, nullptr);
  }
  Reply reply = Reply::text(404, "Not found");
  try {
    if (handler) reply = handler(request);
  } catch (const std::exception& error) {
    // An exception leaving the thread's function would end the whole test program, so a failing
    // handler is reported to the client as a 500 with its message.
    reply = Reply::text(500, error.what());
  }
  if (change) change(reply);
  if (reply.delay.count() > 0 && !waitWhileConnected(connection.socket(), reply.delay)) return;

  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonFor(reply.status) + "\r\n";
  for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
  // The length always counts the full body and the filler. With a body of 10 bytes and cutAfter 4
  // the header promises 10 but 4 are sent, which the client sees as a broken transfer.
  out += "Content-Length: " + std::to_string(reply.body.size() + reply.fillerBytes) + "\r\nConnection: close\r\n\r\n";
  const std::size_t bodyBytes =
      reply.cutAfter < 0 ? reply.body.size() : std::min(reply.body.size(), static_cast<std::size_t>(reply.cutAfter));
  // Without pacing one step covers everything. A body of 10 bytes with paceBytes 4 goes out as 4,
  // 4 and 2, with a pause before the second and third. An empty body skips the loop, so a step of
  // 0 does no harm.
  const std::size_t step = reply.paceBytes > 0 ? reply.paceBytes : bodyBytes;
  connection.sendAll(out);
  for (std::size_t sent = 0; sent < bodyBytes; sent += step) {
    if (sent > 0 && !waitWhileConnected(connection.socket(), reply.pace)) return;
    connection.sendAll(std::string_view(reply.body).substr(sent, std::min(step, bodyBytes - sent)));
  }
  const std::string filler(kFillerStep, 'x');
  // Sent in blocks of 65536 bytes, the last one shortened: 100000 bytes go out as 65536 and 34464.
  // Checking stopping_ lets the destructor break off a huge filler.
  for (std::uint64_t sent = 0; sent < reply.fillerBytes && !stopping_; sent += kFillerStep) {
    if (!connection.sendAll(
            std::string_view(filler).substr(0, std::min<std::uint64_t>(kFillerStep, reply.fillerBytes - sent))))
      return;
  }
  connection.endSending();
}

}  // namespace kr::standin
