/*
 * Runs one HTTP request at a time by driving a libcurl easy handle through a multi handle, so the
 * calling thread regains control between polls. perform sets the options, then loops over
 * transfer, event pump, watcher and wait hook until the exchange ends or the cancel flag is set.
 * Meanwhile libcurl calls onBody and onHeader, which share a Transfer record with perform and stop
 * the exchange by returning 0. Afterwards perform turns the libcurl code and the flags left in
 * that record into one HttpResult.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdlib>

namespace kr::platform {

namespace {

constexpr int kPollMs = 50;
constexpr long kMaxRedirects = 10;
constexpr long kHttpPort = 80;

// Lives on perform's stack for one request and only borrows what it points to. The flags record
// why a callback returned 0, since libcurl itself reports just a failed write.
struct Transfer {
  CURL* easy;
  const HttpRequest* request;
  HttpResult* result;
  const std::atomic<bool>* cancelRequested;
  bool refusedErrorBody = false;
  bool headersTooLarge = false;
  // Counted apart from result->body, which stays empty when the body is discarded or goes to a
  // sink.
  std::uint64_t bodyBytes = 0;
  std::size_t headerBytes = 0;
};

bool isErrorStatus(long status) { return status >= 400; }

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (*transfer->cancelRequested) return 0;
  transfer->bodyBytes += bytes;
  // The check comes before delivery, so a sink never sees a byte past the limit: with a limit of
  // 100 and two pieces of 60, the first is delivered and the second, making 120, is refused whole.
  if (transfer->bodyBytes > transfer->request->maxBodyBytes) {
    transfer->result->tooLarge = true;
    return 0;
  }
  if (transfer->request->failOnHttpError) {
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    if (isErrorStatus(status)) {
      // libcurl will end with a write error; this flag lets perform report the HTTP status line
      // instead.
      transfer->refusedErrorBody = true;
      return 0;
    }
  }
  if (transfer->request->discardBody) return bytes;
  if (transfer->request->bodySink) {
    return transfer->request->bodySink(std::string_view(data, bytes)) ? bytes : 0;
  }
  transfer->result->body.append(data, bytes);
  return bytes;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // The count is not reset when a new status line clears the stored headers, so interim replies,
  // redirects and the final reply share one limit of 262144 bytes.
  transfer->headerBytes += line.size();
  if (transfer->headerBytes > kMaxHeaderBytes) {
    transfer->result->tooLarge = true;
    transfer->headersTooLarge = true;
    return 0;
  }
  // A new status line (after an interim reply) starts a new header block.
  if (line.starts_with("HTTP/")) transfer->result->headers.clear();
  transfer->result->headers.append(line);
  return line.size();
}

// Hands out a reference so that setWaitWatcher can assign through it; the one pointer serves every
// client in the process.
WaitWatcher*& waitWatcher() {
  static WaitWatcher* watcher = nullptr;
  return watcher;
}

struct GlobalInit {
  GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

struct HttpClient::Handle {
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  Handle() {
    // A function-local static is initialised once, even with several threads, so libcurl's global
    // set-up precedes the first handle.
    static GlobalInit init;
    easy = curl_easy_init();
    multi = curl_multi_init();
  }
  ~Handle() {
    curl_multi_cleanup(multi);
    curl_easy_cleanup(easy);
  }
};

void setWaitWatcher(WaitWatcher* watcher) { waitWatcher() = watcher; }

std::string certificateFileFor(const HttpSettings& settings) {
  if (!settings.caFile.empty()) return settings.caFile;
  // The first variable that is set and not empty wins; the file is not opened or checked here.
  for (const char* variable : {"SSL_CERT_FILE", "CURL_CA_BUNDLE"}) {
    const char* file = std::getenv(variable);
    if (file && *file) return file;
  }
  return {};
}

std::string tooLargeText(std::uint64_t maxBodyBytes) {
  return "The server sent more than the " + std::to_string(maxBodyBytes) +
         " bytes this request expects; the transfer was stopped.";
}

// For "HTTP/1.1 404 Not Found" the line end is found at 22 and the 22 characters before it are
// returned; with no line end the whole block is.
std::string HttpResult::statusLine() const { return headers.substr(0, headers.find_first_of("\r\n")); }

std::string withDefaultHttpPort(const std::string& url, long port) {
  if (port <= 0 || port == kHttpPort) return url;
  CURLU* parts = curl_url();
  std::string out = url;
  char* scheme = nullptr;
  char* given = nullptr;
  if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parts, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK && std::string_view(scheme) == "http" &&
      curl_url_get(parts, CURLUPART_PORT, &given, 0) == CURLUE_NO_PORT &&
      curl_url_set(parts, CURLUPART_PORT, std::to_string(port).c_str(), 0) == CURLUE_OK) {
    char* whole = nullptr;
    if (curl_url_get(parts, CURLUPART_URL, &whole, 0) == CURLUE_OK) out = whole;
    curl_free(whole);
  }
  curl_free(given);
  curl_free(scheme);
  curl_url_cleanup(parts);
  return out;
}

HttpClient::HttpClient() : handle_(std::make_unique<Handle>()) {}
HttpClient::~HttpClient() = default;

HttpResult HttpClient::perform(const HttpRequest& request) {
  HttpResult result;
  // Reached when a wait hook, a watcher or a pumped event calls perform again on this object. The
  // refusal touches neither the handles nor the cancel flag of the running request.
  if (busy_) {
    result.errorCode = CURLE_AGAIN;
    result.errorText = "A request is still running on this connection.";
    return result;
  }
  if (!handle_->easy || !handle_->multi) {
    result.errorCode = CURLE_FAILED_INIT;
    result.errorText = curl_easy_strerror(CURLE_FAILED_INIT);
    return result;
  }
  busy_ = true;
  cancelRequested_ = false;
  CURL* easy = handle_->easy;
  // Many options below are set only under a condition, so without the reset a GET could inherit
  // the POST settings of the request before it. Open connections survive the reset and can be
  // reused.
  curl_easy_reset(easy);
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Transfer transfer{easy, &request, &result, &cancelRequested_};
  // A header name with nothing after the colon makes libcurl leave that header out, so a large
  // POST does not pause for a "100 Continue" reply.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");

  const std::string url = withDefaultHttpPort(request.url, settings_.port);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  if (request.followRedirects) {
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  }
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  // Keeps libcurl from using signals for its time-outs, which matters in programs with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  const long timeout = settings_.timeoutSeconds > 0 ? settings_.timeoutSeconds : 600;
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeout);
  // Together with the next option this aborts a transfer that stays below 1 byte a second for the
  // whole time-out.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeout);
  // A reply that announces more than the limit is refused before its body arrives.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  if (!settings_.userName.empty()) {
    curl_easy_setopt(easy, CURLOPT_USERNAME, settings_.userName.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, settings_.password.c_str());
  }
  const std::string caFile = certificateFileFor(settings_);
  if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
  // System matches neither branch, which leaves libcurl to read the proxy variables of the
  // environment.
  if (settings_.connection == ConnectionType::Direct) {
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
  } else if (settings_.connection == ConnectionType::Proxy) {
    curl_easy_setopt(easy, CURLOPT_PROXY, settings_.proxy.c_str());
  }
  if (request.method == "POST") {
    headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The explicit size lets the body contain zero bytes. libcurl does not copy POSTFIELDS data,
    // so request.body must stay unchanged until perform returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

  CURLcode code = CURLE_OK;
  if (curl_multi_add_handle(handle_->multi, easy) != CURLM_OK) {
    code = CURLE_FAILED_INIT;
  } else {
    const auto start = std::chrono::steady_clock::now();
    // Read once, so started, waiting and ended all go to the same watcher even if another is
    // installed meanwhile.
    WaitWatcher* const watcher = waitWatcher();
    if (watcher) watcher->started(*this, url);
    int running = 1;
    while (!cancelRequested_) {
      if (curl_multi_perform(handle_->multi, &running) != CURLM_OK || running == 0) break;
      // Returns earlier than 50 ms when a socket becomes active, so the hooks below may run more
      // often than that.
      curl_multi_poll(handle_->multi, nullptr, 0, kPollMs, nullptr);
      pumpEvents();
      const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (watcher) watcher->waiting(*this, elapsed);
      if (waitHook_) waitHook_(elapsed);
    }
    // Stands when the loop ended without a completion message, as when curl_multi_perform itself
    // fails; otherwise the message's own result replaces it.
    code = CURLE_RECV_ERROR;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(handle_->multi, &left)) {
      if (message->msg == CURLMSG_DONE && message->easy_handle == easy) code = message->data.result;
    }
    if (cancelRequested_) code = CURLE_ABORTED_BY_CALLBACK;
    // The easy handle must leave the multi handle here, or the next request could not add it
    // again.
    curl_multi_remove_handle(handle_->multi, easy);
    if (watcher) watcher->ended(*this);
  }
  curl_slist_free_all(headers);
  // errorBuffer is local to this call, and the easy handle outlives it.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);

  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  result.status = status;
  result.completed = code == CURLE_OK && !result.tooLarge;
  result.cancelled = cancelRequested_;
  if (code == CURLE_FILESIZE_EXCEEDED) result.tooLarge = true;
  // The order of these cases decides what is reported: cancelling comes first, then size, then
  // HTTP status, then the transport. A 404 with a body arrives here through refusedErrorBody; a
  // 404 without one has completed normally and is caught by its status.
  if (result.cancelled) {
    result.completed = false;
    result.errorCode = CURLE_ABORTED_BY_CALLBACK;
    result.errorText = kCancelledText;
  } else if (result.tooLarge) {
    result.completed = false;
    result.errorCode = CURLE_FILESIZE_EXCEEDED;
    result.errorText = transfer.headersTooLarge ? "The server sent more than " + std::to_string(kMaxHeaderBytes) +
                                                      " bytes of reply headers; the transfer was stopped."
                                                : tooLargeText(request.maxBodyBytes);
  } else if (request.failOnHttpError && (transfer.refusedErrorBody || (result.completed && isErrorStatus(status)))) {
    result.completed = false;
    result.errorCode = CURLE_HTTP_RETURNED_ERROR;
    result.errorText = result.statusLine();
  } else if (!result.completed) {
    result.errorCode = code;
    result.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
  }
  cancelRequested_ = false;
  busy_ = false;
  return result;
}

}  // namespace kr::platform
