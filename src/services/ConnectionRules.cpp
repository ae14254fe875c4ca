/*
 * Turns the text of a setting into a number and, when that number is out of range, writes the
 * default back into the caller's text, so that the shown and the used value agree. The repairs
 * share one helper and differ in their test for a bad value.
 */
#include "services/ConnectionRules.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::services {

namespace {

// Text without a number counts as 0, which each of the tests below rejects, so an emptied field
// gets its default.
long shownNumber(const std::string& shown) { return platform::CLng(platform::Val(shown)); }

long repaired(std::string& shown, bool bad, long fallback) {
  if (!bad) return shownNumber(shown);
  shown = std::to_string(fallback);
  return fallback;
}

}  // namespace

long repairedTimeout(std::string& shown) { return repaired(shown, shownNumber(shown) < 60, kDefaultTimeout); }

long repairedPort(std::string& shown, long defaultPort) {
  return repaired(shown, shownNumber(shown) <= 0, defaultPort);
}

long repairedUploadChunk(std::string& shown) {
  const long value = shownNumber(shown);
  return repaired(shown, usableUploadChunk(value) != value, kDefaultUploadChunk);
}

long usableUploadChunk(long kilobytes) {
  return kilobytes >= 200 && kilobytes <= 1000 ? kilobytes : kDefaultUploadChunk;
}

std::string proxyText(std::string_view ftpProxy, long ftpPort, std::string_view httpProxy, long httpPort) {
  return "ftp=" + platform::Trim(ftpProxy) + ":" + std::to_string(ftpPort) + " HTTP=" + platform::Trim(httpProxy) +
         ":" + std::to_string(httpPort);
}

}  // namespace kr::services
