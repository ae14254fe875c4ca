#pragma once
// The rules by which the connection settings repair bad values: each takes the value as
// shown and gives the number to use, putting the default back into the shown text when the
// value is bad (a time-out below 60 s becomes 600, a port of 0 or less its protocol's
// default, a piece size outside 200..1000 kB becomes 500).
#include <string>
#include <string_view>

namespace kr::services {

inline constexpr long kDefaultTimeout = 600;
inline constexpr long kDefaultFtpPort = 21;
inline constexpr long kDefaultHttpPort = 80;
inline constexpr long kDefaultUploadChunk = 500;

long repairedTimeout(std::string& shown);
long repairedPort(std::string& shown, long defaultPort);
long repairedUploadChunk(std::string& shown);
// The piece size in kilobytes for a stored value: itself within 200..1000, else 500.
long usableUploadChunk(long kilobytes);

// "ftp=" & FTP proxy & ":" & FTP port & " HTTP=" & HTTP proxy & ":" & HTTP port, the
// proxies trimmed.
std::string proxyText(std::string_view ftpProxy, long ftpPort, std::string_view httpProxy, long httpPort);

}  // namespace kr::services
