#include "platform/net/HttpGet.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace kr::platform {

namespace {

HttpRequest getRequest(const std::string& url) {
  HttpRequest request;
  request.url = url;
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
  return got;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

GetResult getText(HttpClient& client, const std::string& url, std::string& text) {
  HttpResult result = client.perform(getRequest(url));
  const std::uint64_t bytes = result.body.size();
  text = result.completed ? std::move(result.body) : std::string();
  return outcome(result, bytes);
}

GetResult getToFile(HttpClient& client, const std::string& url, const std::filesystem::path& file,
                    const std::function<void(std::uint64_t)>& progress) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) {
    GetResult refused;
    refused.failure = "Cannot write the file " + file.string();
    return refused;
  }
  std::uint64_t written = 0;
  HttpRequest request = getRequest(url);
  request.bodySink = [&](std::string_view piece) {
    if (std::fwrite(piece.data(), 1, piece.size(), out.get()) != piece.size()) return false;
    written += piece.size();
    if (progress) progress(written);
    return true;
  };
  const HttpResult result = client.perform(request);
  const bool closed = std::fclose(out.release()) == 0;
  GetResult got = outcome(result, written);
  if (got.ok && !closed) {
    got.ok = false;
    got.failure = "Cannot write the file " + file.string();
  }
  return got;
}

}  // namespace kr::platform
