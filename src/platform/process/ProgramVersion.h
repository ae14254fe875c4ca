#pragma once
// The product version every program of the suite carries: a mark compiled into each
// executable ("KRProductVersion=" and the version, e.g. "2012.00.0000", ended by a zero
// byte), which another program reads back from the file, as the version resource of a
// Windows program is read. The mark is linked into every program that uses this library.
// The build's project version (12.0.0) is the one source of both written forms.
#include <array>
#include <filesystem>
#include <string>

namespace kr::platform {

struct VersionNumbers {
  int major = 0;
  int minor = 0;
  int patch = 0;
};

// The form the updater, the backup and other programs read: the major as the year of its
// edition (version 12 is the 2012 edition), the minor in two digits and the patch, the build,
// in four. 12.0.5 is "2012.00.0005". Each part keeps its last digits when it is longer.
constexpr std::array<char, 12> productVersionText(VersionNumbers version) {
  std::array<char, 12> text{};
  auto put = [&text](std::size_t from, std::size_t width, int value) {
    for (std::size_t i = from + width; i-- > from; value /= 10) text[i] = static_cast<char>('0' + value % 10);
  };
  put(0, 4, 2000 + version.major);
  text[4] = '.';
  put(5, 2, version.minor);
  text[7] = '.';
  put(8, 4, version.patch);
  return text;
}

// The form shown to the user: "12.0.5".
std::string displayVersionText(VersionNumbers version);

// This program's version text in the product form, "2012.00.0000".
std::string thisProgramVersion();

// This program's version as shown to the user, "12.0.0".
std::string thisProgramDisplayVersion();

// The version text marked in a program file; "" when the file is missing or has no mark.
std::string programVersionText(const std::filesystem::path& programFile);

// The first number of that text (2012 for "2012.00.0000"); 0 when there is none.
long programMajorVersion(const std::filesystem::path& programFile);

}  // namespace kr::platform
