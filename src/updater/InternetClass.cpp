/*
 * Fetches files over http or https, as a string or straight to disk, through one HttpClient that
 * the object owns. InitializeInternetTransfer comes first: it checks its arguments and, only if
 * all pass, stores the scheme and gives the client its settings. Both fetch methods then build
 * their address with that scheme. Errors come back as report text in sError, which each of these
 * calls empties at its start.
 */
#include "updater/InternetClass.h"

#include "services/HTTPServices.h"
#include "platform/net/HttpGet.h"
#include "platform/runtime/AsciiFind.h"
#include "platform/runtime/BasicText.h"

namespace kr::updater {

namespace {

constexpr long kHighestPort = 65535;

// The scheme of an address ("https" of "https://host"); "" when it names none.
std::string schemeOf(const std::string& address) {
  const std::size_t end = address.find("://");
  return end == std::string::npos ? std::string() : platform::LCase(address.substr(0, end));
}

std::string failureReport(const std::string& fallback, const std::string& procedure, const platform::GetResult& got) {
  services::Failure failure;
  // From status 400 on, the server itself answered with an error, so no error number is set; below
  // that, the client's own error code goes into the report.
  if (got.status < 400) failure.number = got.errorCode;
  return services::ErrorReport(got.failure.empty() ? fallback : got.failure, procedure, failure);
}

std::string initError(const std::string& description) {
  return services::ErrorReport("Error initializing internet connection.", "InitError", {description, 0, ""});
}

}  // namespace

// Accepts a single address or a list by protocol. "ftp=a:21 http=b:80" gives "b:80"; "https="
// doesn't match "HTTP=", so a list with only that entry gives an empty string.
std::string httpProxyOf(const std::string& proxyText) {
  if (proxyText.find('=') == std::string::npos) return platform::Trim(proxyText);
  const std::size_t at = platform::findAsciiNoCase(proxyText, "HTTP=");
  if (at == std::string::npos) return {};
  const std::size_t start = at + 5;
  // When no space follows, find() gives npos; the count is then larger than the rest, and substr()
  // stops at the end of the text.
  return proxyText.substr(start, proxyText.find(' ', start) - start);
}

InternetClass::InternetClass() : client_(std::make_unique<platform::HttpClient>()) {}
InternetClass::~InternetClass() = default;

bool InternetClass::InitializeInternetTransfer(int iProtical, const std::string& sURL, const std::string& sUserName,
                                               const std::string& sPassword, long iTimeOut, long iRemotePort,
                                               long iAccessType, const std::string& sProxy, std::string& sError) {
  sError.clear();
  const std::string given = schemeOf(sURL);
  const std::string scheme = given.empty() ? "https" : given;
  // The first failed check sets the problem and the later ones are skipped. Nothing of the object
  // changes until all have passed, so a refused call leaves the earlier scheme and client settings
  // in force.
  std::string problem;
  if (platform::Trim(sURL).empty()) {
    problem = "No address of the host is set.";
  } else if (scheme != "http" && scheme != "https") {
    problem = "Only http and https addresses can be fetched: " + sURL;
  } else if (iProtical != kProtocolHttp && iProtical != kProtocolHttps) {
    problem = "Protocol " + std::to_string(iProtical) + " is not HTTP.";
  } else if (iRemotePort < 0 || iRemotePort > kHighestPort) {
    problem = "Port " + std::to_string(iRemotePort) + " is out of range.";
  } else if (iAccessType < 0 || iAccessType > 2) {
    problem = "Connection type " + std::to_string(iAccessType) + " is unknown.";
  } else if (!sUserName.empty() && scheme != "https") {
    problem = "A login is sent only to an https address.";
  }
  platform::HttpSettings settings;
  settings.timeoutSeconds = iTimeOut;
  settings.port = iRemotePort;
  settings.connection = static_cast<platform::ConnectionType>(iAccessType);
  settings.userName = sUserName;
  settings.password = sPassword;
  settings.caFile = caFile_;
  if (problem.empty() && settings.connection == platform::ConnectionType::Proxy) {
    settings.proxy = httpProxyOf(sProxy);
    // A text such as ":8080" has a port but no host, so it is refused like an empty one.
    if (settings.proxy.empty() || settings.proxy.front() == ':') problem = "No HTTP proxy address is set.";
  }
  if (!problem.empty()) {
    sError = initError(problem);
    return false;
  }
  scheme_ = scheme;
  client_->setSettings(settings);
  return true;
}

std::string InternetClass::address(const std::string& serverFile) const {
  const std::size_t schemeEnd = serverFile.find("://");
  return scheme_ + "://" + (schemeEnd == std::string::npos ? serverFile : serverFile.substr(schemeEnd + 3));
}

std::string InternetClass::GetFileAsString(const std::string& ServerFile, std::string& sError, std::uint64_t maxBytes,
                                           bool* cancelled, bool* tooLarge) {
  sError.clear();
  std::string text;
  const platform::GetResult got = platform::getText(*client_, address(ServerFile), text, maxBytes);
  if (cancelled) *cancelled = got.cancelled;
  if (tooLarge) *tooLarge = got.tooLarge;
  // The text is returned even after a failure, so callers must test sError and not whether the
  // text is empty. The two flags are optional and are set on success as well.
  if (!got.ok) sError = failureReport("Error during GetFile operation.", "Get", got);
  return text;
}

std::int64_t InternetClass::GetFileAndSaveToDiskHTTP(const std::string& ServerFile,
                                                     const std::filesystem::path& localfile, std::string& sError,
                                                     std::uint64_t maxBytes, bool* tooLarge, bool* cancelled) {
  sError.clear();
  const platform::GetResult got =
      platform::getToFile(*client_, address(ServerFile), localfile, maxBytes, [this](std::uint64_t written) {
        // The progress callback may be unset, and calling an empty one would throw.
        if (FileDownLoadSize) FileDownLoadSize(static_cast<std::int64_t>(written));
      });
  if (tooLarge) *tooLarge = got.tooLarge;
  if (cancelled) *cancelled = got.cancelled;
  if (got.ok) return static_cast<std::int64_t>(got.bytes);
  sError = failureReport("Error during HTTP Get operation.", "GetFileAndSaveToDisk", got);
  // An empty file can give 0 as well, so sError tells a failure apart.
  return 0;
}

void InternetClass::CloseInternetConnection() {
  if (client_->busy()) return;  // called from inside a wait: the request ends by itself
  // The settings are copied before the old client is destroyed and handed to the new one, so
  // fetching can go on without another InitializeInternetTransfer.
  const platform::HttpSettings settings = client_->settings();
  client_ = std::make_unique<platform::HttpClient>();
  client_->setSettings(settings);
}

}  // namespace kr::updater
