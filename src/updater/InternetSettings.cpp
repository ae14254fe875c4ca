/*
 * Keeps the updater's connection settings as the texts a dialog shows and turns them into usable
 * numbers when a transfer asks. Reading goes by position over the values held, so a short or
 * absent file changes nothing it does not reach, and writing puts the items back in the same
 * positions. Getters that repair a value change the object, so a write after them stores the
 * repaired text. At most one connection type is chosen, a rule setChosen keeps for reading,
 * defaults and repair alike.
 */
#include "updater/InternetSettings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "services/ConnectionRules.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::updater {

namespace {

constexpr int kOptionOrder[] = {2, 1, 0};  // the order of the option items in the file

// A file that cannot be opened gives no lines, and a line end at the very end adds no empty line.
// The bytes are split first and then converted, so callers see UTF-8.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(platform::Cp1252ToUtf8(line));
    start = end + 1;
  }
  return lines;
}

// A text item: inside its quotes when quoted, else the line as it stands.
std::string textItem(const std::string& line) {
  const std::string item = platform::Trim(line);
  if (item.empty() || item.front() != '"') return item;
  // The last quote closes the item, so quotes inside it survive: "a"b" gives a"b. A lone opening
  // quote is also the last one, and then the rest of the line is the item.
  const std::size_t close = item.rfind('"');
  return close == 0 ? item.substr(1) : item.substr(1, close - 1);
}

// An option item: a whole number; none when the line holds something else.
std::optional<long> optionItem(const std::string& line) {
  const std::string item = platform::Trim(line);
  char* end = nullptr;
  const long value = std::strtol(item.c_str(), &end, 10);
  // For an empty item strtol also stops at the terminator, so emptiness needs its own test; "-1x"
  // stops at the x and gives none.
  if (item.empty() || *end != '\0') return std::nullopt;
  return value;
}

std::string quoted(const std::string& text) { return "\"" + platform::Utf8ToCp1252(text) + "\"\r\n"; }

long shownNumber(const std::string& shown) { return platform::CLng(platform::Val(shown)); }

// A proxy as the transfer is given it: the proxy's own port when it names one, else `port`.
std::string proxyWithPort(const std::string& box, long port) {
  const std::string proxy = platform::Trim(box);
  const std::size_t colon = proxy.rfind(':');
  const bool namesPort = colon != std::string::npos && colon + 1 < proxy.size() &&
                         proxy.find_first_not_of("0123456789", colon + 1) == std::string::npos &&
                         (proxy.find(':') == colon || proxy[colon - 1] == ']' || proxy.find("://") < colon);
  return namesPort ? proxy : proxy + ":" + std::to_string(port);
}

}  // namespace

void InternetSettings::read(const std::filesystem::path& folder) {
  const std::vector<std::string> lines = fileLines(platform::resolveInFolder(folder, kFileName));
  std::string* const texts[] = {&httpProxy, &ftpProxy};
  std::string* const laterTexts[] = {&ftpPort, &httpPort, &timeout};
  for (std::size_t i = 0; i < lines.size() && i < 10; ++i) {
    if (i == 8) {
      if (const auto value = optionItem(lines[i])) allowHttp = *value != 0;
    } else if (i == 9) {
      certificateFile = textItem(lines[i]);
    } else if (i < 2) {
      *texts[i] = textItem(lines[i]);
    } else if (i < 5) {
      if (const auto value = optionItem(lines[i])) setChosen(kOptionOrder[i - 2], *value != 0);
    } else {
      *laterTexts[i - 5] = textItem(lines[i]);
    }
  }
}

bool InternetSettings::write(const std::filesystem::path& folder) const {
  std::string text = quoted(httpProxy) + quoted(ftpProxy);
  // The sequence must stay that of read, which knows an item only by its position.
  for (const int type : kOptionOrder) text += (chosen_[type] ? "-1" : "0") + std::string("\r\n");
  text += quoted(ftpPort) + quoted(httpPort) + quoted(timeout);
  text += (allowHttp ? "-1" : "0") + std::string("\r\n") + quoted(certificateFile);
  return platform::writeFileAtomically(platform::resolveInFolder(folder, kFileName), text);
}

void InternetSettings::setDefaults() {
  timeout = std::to_string(kDefaultTimeout);
  setChosen(0, true);
  ftpPort = std::to_string(services::kDefaultFtpPort);
  httpPort = std::to_string(services::kDefaultHttpPort);
}

void InternetSettings::setChosen(int type, bool on) {
  if (on) chosen_ = {false, false, false};
  // A type outside 0 to 2 throws std::out_of_range here.
  chosen_.at(type) = on;
}

long InternetSettings::RequestTimeOut() {
  if (shownNumber(timeout) >= kShortestTimeout) return shownNumber(timeout);
  timeout = std::to_string(kShortestTimeout);
  return kShortestTimeout;
}

long InternetSettings::AccessType() {
  if (chosen_[1]) return 1;
  if (chosen_[2]) return 2;
  // Clearing an option or reading three zeros can leave the group empty; the fallback is stored,
  // so the dialog's options agree with the number returned.
  setChosen(0, true);
  return 0;
}

long InternetSettings::RemotePortFTP() { return services::repairedPort(ftpPort, services::kDefaultFtpPort); }

long InternetSettings::RemotePortHTTP() { return services::repairedPort(httpPort, services::kDefaultHttpPort); }

std::string InternetSettings::Proxy() {
  const long ftp = RemotePortFTP();
  const long http = RemotePortHTTP();
  return "ftp=" + proxyWithPort(ftpProxy, ftp) + " HTTP=" + proxyWithPort(httpProxy, http);
}

}  // namespace kr::updater
