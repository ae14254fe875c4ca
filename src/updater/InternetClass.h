#pragma once
// The updater's transfer object: fetches the update catalogue as text and update files to
// disk from the update host, one blocking request at a time (a window's events keep running
// through the client's event pump). Failures come back as an empty or 0 result with an
// error report in sError: "Error Msg: ", "Procedure: ", "Error Number: " (when there is
// one) and "Error Source: Internet Class", one a line. A reply status of 400 or more is a
// failure with its status line as the message.
//
// Addresses are host and path; each takes the scheme of the address given at set-up (https
// when it names none), in place of any scheme it names itself, so nothing is fetched over
// plain http from an https host.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace kr::updater {

class InternetClass {
 public:
  static constexpr int kProtocolHttp = 4;
  static constexpr int kProtocolHttps = 5;

  InternetClass();
  ~InternetClass();

  // Raised after each piece of a file download with the bytes written so far.
  std::function<void(std::int64_t bytes)> FileDownLoadSize;

  // Sets the transfer up: the host's address (with its scheme), a login (none when the user
  // name is empty; only with an https address, never in the clear), the protocol (HTTP or HTTPS), the time-out in
  // seconds (it bounds the connection and any stall, not a whole download), the port used by http addresses that name
  // none (0: 80), the access type (0 the system's proxies, 1 direct, 2 the named proxy) and the proxy text ("...
  // HTTP=host:port", or "host:port").
  bool InitializeInternetTransfer(int iProtical, const std::string& sURL, const std::string& sUserName,
                                  const std::string& sPassword, long iTimeOut, long iRemotePort, long iAccessType,
                                  const std::string& sProxy, std::string& sError);
  // The most bytes a text (the catalogue, a file list) may have.
  static constexpr std::uint64_t kMaxTextBytes = 1u << 20;

  // The certificates trusted for https in place of the system's ("": the system's, or the
  // file named by $SSL_CERT_FILE or $CURL_CA_BUNDLE); set before InitializeInternetTransfer.
  void setCertificateFile(std::string file) { caFile_ = std::move(file); }

  // The document at the address as text; "" on failure (also when it passes maxBytes).
  std::string GetFileAsString(const std::string& ServerFile, std::string& sError,
                              std::uint64_t maxBytes = kMaxTextBytes, bool* cancelled = nullptr,
                              bool* tooLarge = nullptr);
  // Replaces localfile with the document at the address; the bytes written, 0 on failure. A
  // transfer that breaks off fails even when bytes were written, and leaves them in the file;
  // one that passes maxBytes is stopped there and leaves no file.
  std::int64_t GetFileAndSaveToDiskHTTP(const std::string& ServerFile, const std::filesystem::path& localfile,
                                        std::string& sError, std::uint64_t maxBytes, bool* tooLarge = nullptr,
                                        bool* cancelled = nullptr);
  // Drops the connection to the host.
  void CloseInternetConnection();

 private:
  std::string address(const std::string& serverFile) const;

  std::unique_ptr<platform::HttpClient> client_;
  std::string scheme_ = "https";
  std::string caFile_;
};

// The proxy ("host:port") named for HTTP in a proxy text "ftp=a:21 HTTP=b:80"; a text
// without "=" is the proxy itself.
std::string httpProxyOf(const std::string& proxyText);

}  // namespace kr::updater
