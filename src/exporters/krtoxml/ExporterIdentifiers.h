#pragma once
// The tournament exporter's identifiers: a word, the record number in decimal and then "x"
// up to 32 characters ("player12xxx..", "roster3xxx.."), so a golfer's identifier depends
// only on its record number.
#include <optional>
#include <string>
#include <string_view>

namespace kr::exporters {

inline constexpr int kIdentifierLength = 32;

std::string exporterIdentifier(std::string_view word, long number);
std::string playerIdentifier(long recordNumber);
std::string rosterIdentifier(long rosterNumber);

// The record number of a player identifier read back from a file: only "player", at least
// one digit and "x" to exactly 32 characters count; anything else (a path, a name from
// elsewhere) gives nothing.
std::optional<long> playerRecordNumber(std::string_view identifier);

}  // namespace kr::exporters
