#pragma once
// The update host: the web server that serves the update catalogue, the file lists and the
// update files, as a base address with its scheme ("https://updates.example.org"). It comes
// from $KESTRUN_UPDATE_HOST, else from the build (the CMake variable KESTRUN_UPDATE_HOST);
// an address without a scheme gets https. Every address the updater fetches takes the host's
// scheme.
#include <string>
#include <string_view>

namespace kr::updater {

inline constexpr const char* kUpdateHostVariable = "KESTRUN_UPDATE_HOST";

// The host without a trailing "/"; "" when neither the environment nor the build sets one.
std::string UpdateHost();

// The base address a setting stands for: trimmed, https put in front when it names no
// scheme, trailing "/" removed; "" for a blank setting.
std::string normalisedHost(std::string_view setting);

// What the catalogue check shows when there is no update host.
std::string NoUpdateHostText();

// The refusal of an update host on plain http, and the warning shown when the user allows
// plain http in the connection settings.
std::string PlainHttpRefusedText(const std::string& host);
std::string PlainHttpWarningText();

}  // namespace kr::updater
