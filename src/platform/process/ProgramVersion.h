#pragma once
// The product version every program of the suite carries: a mark compiled into each
// executable ("KRProductVersion=" and the version, e.g. "2012.00.0000", ended by a zero
// byte), which another program reads back from the file, as the version resource of a
// Windows program is read. The mark is linked into every program that uses this library.
#include <filesystem>
#include <string>

namespace kr::platform {

// This program's version text, "2012.00.0000".
std::string thisProgramVersion();

// The version text marked in a program file; "" when the file is missing or has no mark.
std::string programVersionText(const std::filesystem::path& programFile);

// The first number of that text (2012 for "2012.00.0000"); 0 when there is none.
long programMajorVersion(const std::filesystem::path& programFile);

}  // namespace kr::platform
