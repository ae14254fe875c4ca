#pragma once
// The connection settings of the updater as its dialog "Internet Communications Setup" shows
// them, and their file "Internet.fil": eight items, one a line, in this order: HTTP proxy,
// FTP proxy, whether connection type 2, 1 and 0 is chosen (-1 chosen, 0 not), FTP port, HTTP
// port, time-out in seconds; then two items of this suite's own: whether plain http is
// allowed for the update host (-1 allowed, 0 not) and the file of certificates trusted for
// https ("" the system's). Texts are written in double quotes, lines end in CR LF; either
// line end reads. A missing file or item leaves its default.
//
// The getters read a value the way the transfer uses it and put a repaired value back into
// the shown text: a time-out below 60 s becomes 60, a port of 0 or less (or no number) 21 or
// 80, and a missing connection type the system's settings.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace kr::updater {

class InternetSettings {
 public:
  static constexpr std::string_view kFileName = "Internet.fil";
  static constexpr long kDefaultTimeout = 120;
  static constexpr long kShortestTimeout = 60;

  std::string httpProxy;
  std::string ftpProxy;
  std::string ftpPort = "21";
  std::string httpPort = "80";
  std::string timeout = "120";
  bool allowHttp = false;
  std::string certificateFile;

  // Reads the file of `folder` over the values held; items it lacks keep theirs.
  void read(const std::filesystem::path& folder);
  // Replaces the file of `folder`; false when it cannot be written.
  bool write(const std::filesystem::path& folder) const;
  // "Set to defaults": time-out, connection type 0 and both ports; the proxies stay.
  void setDefaults();

  // Connection types 0 (the system's settings), 1 (direct) and 2 (named proxy) are options
  // of one group: choosing one clears the others; clearing one leaves none chosen.
  bool chosen(int type) const { return chosen_.at(type); }
  void setChosen(int type, bool on);

  long RequestTimeOut();
  long AccessType();
  long RemotePortFTP();
  long RemotePortHTTP();
  // "ftp=" FTP proxy ":" FTP port " HTTP=" HTTP proxy ":" HTTP port, the proxies trimmed; a
  // proxy that names its own port ("host:8080") keeps it.
  std::string Proxy();

 private:
  std::array<bool, 3> chosen_{true, false, false};
};

}  // namespace kr::updater
