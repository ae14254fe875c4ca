/*
 * Reads the connection settings, upload chunk and two service passwords from the global machine
 * settings document. Every call reads the document again, as nothing is cached here. Numbers pass
 * through storedNumber, and texts that need a default through storedText.
 */
#include "online/OnlineSettings.h"

#include "platform/runtime/Basic.h"
#include "shared/GlobalXMLFileRoutines.h"

namespace kr::online {

namespace {

constexpr std::string_view kWebServicePassword = "webservicepassword";
constexpr std::string_view kSecondSitePassword = "secondsitepassword";
constexpr const char* kDefaultWebServicePassword = "kavro";
constexpr const char* kDefaultSecondSitePassword = "~~pmqa~~";

long storedNumber(std::string_view element) {
  return platform::CLng(shared::globalMachineConfig().dataNumber("*", element));
}

std::string storedText(std::string_view element, const char* fallback) {
  const std::string text = shared::globalMachineConfig().data("*", element);
  // An element stored as empty text also gives the fallback, so these settings can never come back
  // blank.
  return text.empty() ? fallback : text;
}

}  // namespace

platform::HttpSettings storedConnectionSettings() {
  platform::HttpSettings settings;
  settings.timeoutSeconds = storedNumber(kInternetTimeout);
  settings.port = storedNumber(kHttpPort);
  switch (storedNumber(kInternetConnection)) {
    case 1: settings.connection = platform::ConnectionType::Direct; break;
    case 2: settings.connection = platform::ConnectionType::Proxy; break;
    // Any number other than 1 or 2, including 0, means the system's own connection settings.
    default: settings.connection = platform::ConnectionType::System; break;
  }
  // Filled in for every connection type, not only for Proxy.
  settings.proxy = shared::globalMachineConfig().data("*", kHttpProxy);
  return settings;
}

long storedUploadChunk() { return storedNumber(kUploadChunk); }

std::string webServicePassword() { return storedText(kWebServicePassword, kDefaultWebServicePassword); }

std::string secondSitePassword() { return storedText(kSecondSitePassword, kDefaultSecondSitePassword); }

}  // namespace kr::online
