/*
 * Builds two kinds of GET on HttpClient::perform, one collecting the reply in a string and one
 * streaming it through an AtomicFileWriter. Both take their request from getRequest and translate
 * the HttpResult through outcome, so they share the same redirect and error rules.
 */
#include "platform/net/HttpGet.h"

#include <system_error>

#include "platform/runtime/AtomicFile.h"

namespace kr::platform {

namespace {

HttpRequest getRequest(const std::string& url, std::uint64_t maxBytes) {
  HttpRequest request;
  request.url = url;
  request.maxBodyBytes = maxBytes;
  request.failOnHttpError = true;
  request.followRedirects = true;
  return request;
}

GetResult outcome(const HttpResult& result, std::uint64_t bytes) {
  GetResult got;
  got.ok = result.completed;
  got.failure = result.errorText;
  got.errorCode = result.errorCode;
  got.status = result.status;
  got.bytes = bytes;
  got.tooLarge = result.tooLarge;
  got.cancelled = result.cancelled;
  return got;
}

}  // namespace

GetResult getText(HttpClient& client, const std::string& url, std::string& text, std::uint64_t maxBytes) {
  HttpResult result = client.perform(getRequest(url, maxBytes));
  // Taken before the move below empties the body; after a failure it still counts the part that
  // arrived.
  const std::uint64_t bytes = result.body.size();
  text = result.completed ? std::move(result.body) : std::string();
  return outcome(result, bytes);
}

GetResult getToFile(HttpClient& client, const std::string& url, const std::filesystem::path& file,
                    std::uint64_t maxBytes, const std::function<void(std::uint64_t)>& progress) {
  std::error_code ignored;
  // Removing the old file first means a failed transfer cannot leave an earlier copy that looks
  // like the new one.
  std::filesystem::remove(file, ignored);
  AtomicFileWriter out(file);
  const auto cannotWrite = [&file](GetResult got) {
    got.ok = false;
    got.failure = "Cannot write the file " + file.string();
    return got;
  };
  if (!out.good()) return cannotWrite({});
  std::uint64_t written = 0;
  HttpRequest request = getRequest(url, maxBytes);
  request.bodySink = [&](std::string_view piece) {
    // Returning false makes perform fail, and the piece is not counted in written.
    if (!out.write(piece)) return false;
    written += piece.size();
    if (progress) progress(written);
    return true;
  };
  const HttpResult result = client.perform(request);
  GetResult got = outcome(result, written);
  // Commit runs only after a completed transfer; if it fails, the status and byte count are kept
  // but ok is cleared.
  if (got.ok && !out.commit()) return cannotWrite(got);
  return got;
}

}  // namespace kr::platform
