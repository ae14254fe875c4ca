#pragma once
// The elements of GlobalMachineConfig.xml that the online services read: how the suite
// reaches the internet, and the passwords of the maker's web services. Each element is
// named here once; the passwords fall back to their built-in values when the element is
// empty, and are never shown or logged.
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"

namespace kr::online {

// Element names, shared with the connection dialog's controls.
inline constexpr std::string_view kInternetTimeout = "internettimeout";
inline constexpr std::string_view kInternetConnection = "internetconnection";
inline constexpr std::string_view kFtpProxy = "ftpproxy";
inline constexpr std::string_view kHttpProxy = "httpproxy";
inline constexpr std::string_view kFtpPort = "ftpport";
inline constexpr std::string_view kHttpPort = "httpport";
inline constexpr std::string_view kUploadChunk = "uploadchunk";

// The client's set-up as stored: the time-out in seconds and the HTTP port as numbers (a
// stored 0 leaves the client its own 600 s and port 80), the connection type (0 the
// environment's proxy settings, 1 direct, 2 the named proxy) and the HTTP proxy.
platform::HttpSettings storedConnectionSettings();

// The piece size of chunked uploads in kilobytes as stored (0 when missing).
long storedUploadChunk();

// The password every request to the maker's services carries.
std::string webServicePassword();
// The password of the maker's second site.
std::string secondSitePassword();

}  // namespace kr::online
