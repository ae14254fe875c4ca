/*
 * Settles the base address of the update server: the environment's value and the build's default
 * go through the same clean-up, and the first that is not blank wins. The texts tell the user that
 * no address is set or what plain http means.
 */
#include "updater/UpdateHost.h"

#include <cstdlib>

#include "platform/runtime/BasicText.h"

#ifndef KR_UPDATE_HOST_DEFAULT
#define KR_UPDATE_HOST_DEFAULT ""
#endif

namespace kr::updater {

std::string normalisedHost(std::string_view setting) {
  std::string host = platform::Trim(setting);
  while (!host.empty() && host.back() == '/') host.pop_back();
  // A value of only blanks or slashes stays "", so UpdateHost can fall back to the build's
  // default.
  if (host.empty()) return host;
  return host.find("://") == std::string::npos ? "https://" + host : host;
}

std::string UpdateHost() {
  // getenv gives null for an unset variable, and a std::string_view must not be made from null.
  const char* fromEnvironment = std::getenv(kUpdateHostVariable);
  const std::string host = normalisedHost(fromEnvironment ? fromEnvironment : "");
  return host.empty() ? normalisedHost(KR_UPDATE_HOST_DEFAULT) : host;
}

std::string NoUpdateHostText() {
  return std::string("Error connecting to the web\r\nNo update host is set: set ") + kUpdateHostVariable +
         " to the address of the update server.";
}

std::string PlainHttpRefusedText(const std::string& host) {
  return "Error connecting to the web\r\nThe update host " + host +
         " is reached over plain http, where anyone on the way could change the updates and their digests. Use an "
         "https address, or allow plain http in \"Internet Connection Setup...\".";
}

std::string PlainHttpWarningText() {
  return "With plain http the updates and their digests are not protected on the way: anyone between this computer "
         "and the update host could change them. Allow it only for a server of your own on a network you trust.";
}

}  // namespace kr::updater
