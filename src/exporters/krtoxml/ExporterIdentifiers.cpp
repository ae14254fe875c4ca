/*
 * Turns a word and a record number into an identifier of fixed length and reads the number back
 * out of a player identifier, so that a file name alone leads to its golfer record.
 */
#include "exporters/krtoxml/ExporterIdentifiers.h"

#include <charconv>

namespace kr::exporters {

namespace {

constexpr std::string_view kPlayerWord = "player";

}  // namespace

std::string exporterIdentifier(std::string_view word, long number) {
  std::string identifier(word);
  identifier += std::to_string(number);
  // The resize pads a short identifier and would cut a long one: "player12" has 8 characters, so
  // 24 "x" follow.
  identifier.resize(kIdentifierLength, 'x');
  return identifier;
}

std::string playerIdentifier(long recordNumber) { return exporterIdentifier(kPlayerWord, recordNumber); }

std::string rosterIdentifier(long rosterNumber) { return exporterIdentifier("roster", rosterNumber); }

std::optional<long> playerRecordNumber(std::string_view identifier) {
  if (identifier.size() != kIdentifierLength || !identifier.starts_with(kPlayerWord)) return std::nullopt;
  const std::string_view rest = identifier.substr(kPlayerWord.size());
  const std::size_t digits = rest.find_first_not_of("0123456789");
  // Digits running to the very end leave no "x" and are refused too.
  if (digits == 0 || digits == std::string_view::npos) return std::nullopt;
  if (rest.find_first_not_of('x', digits) != std::string_view::npos) return std::nullopt;
  long number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + digits, number);
  // A number too large for long comes back as an error here.
  if (error != std::errc() || end != rest.data() + digits) return std::nullopt;
  return number;
}

}  // namespace kr::exporters
