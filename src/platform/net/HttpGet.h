#pragma once
// The two GETs the suite's programs make of a web server: a document as text, and a file
// streamed to disk as the transfer hands it over. Both follow redirects, a reply status of
// 400 or more fails with the reply's status line as the failure text, and a reply longer
// than `maxBytes` is stopped as soon as it passes that length and fails (tooLarge).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/net/HttpClient.h"

namespace kr::platform {

struct GetResult {
  bool ok = false;
  std::string failure;      // the status line of an error reply, else the transport's description
  long errorCode = 0;       // the transport's error number (0 when ok)
  long status = 0;          // the HTTP status, 0 when none arrived
  std::uint64_t bytes = 0;  // body bytes received
  bool tooLarge = false;    // the reply passed maxBytes
  bool cancelled = false;   // the user cancelled the wait
};

// The body of the document at `url` goes into `text` (left empty on failure).
GetResult getText(HttpClient& client, const std::string& url, std::string& text,
                  std::uint64_t maxBytes = HttpRequest::kDefaultMaxBodyBytes);

// Replaces `file` with the document at `url`, written piece by piece as it arrives, and calls
// `progress` with the bytes written so far after each piece. The file appears whole once the
// transfer has completed; a transfer that breaks off, an error reply and a reply that passes
// `maxBytes` leave no file.
GetResult getToFile(HttpClient& client, const std::string& url, const std::filesystem::path& file,
                    std::uint64_t maxBytes, const std::function<void(std::uint64_t written)>& progress = {});

}  // namespace kr::platform
