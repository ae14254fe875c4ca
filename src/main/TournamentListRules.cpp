/*
 * Converts between tournament numbers and control file names and picks the number, dates and name
 * of a new tournament, without touching files or keeping state. The search for a free number
 * compares whole file names, so it depends on tournamentFileName writing them in upper case.
 */
#include "main/TournamentListRules.h"

#include <cctype>
#include <cstdio>
#include <unordered_set>

namespace kr::main {
namespace {

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

long tournamentNumberFromFileName(std::string_view fileName) {
  if (fileName.empty() || std::toupper(static_cast<unsigned char>(fileName.front())) != 'X') return 0;
  long number = 0;
  for (std::size_t i = 1; i < fileName.size() && std::isdigit(static_cast<unsigned char>(fileName[i])); ++i) {
    number = number * 10 + (fileName[i] - '0');
    // Checked after each digit, so the next multiplication cannot overflow even a 32-bit long.
    // "X0012.K9C" gives 12; a number of nine digits without leading zeros gives 0.
    if (number > 99999999) return 0;
  }
  return number;
}

std::string tournamentFileName(long number) {
  char name[32];
  std::snprintf(name, sizeof name, "X%04ld.K9C", number);
  return name;
}

std::optional<long> newTournamentNumber(std::span<const std::string> listedFileNames) {
  std::unordered_set<std::string> listed;
  for (const std::string& name : listedFileNames) listed.insert(upper(name));
  // Gaps are filled first: with X0001.K9C and X0003.K9C listed the result is 2.
  for (long n = 1; n <= kHighestTournamentNumber; ++n) {
    if (!listed.contains(tournamentFileName(n))) return n;
  }
  return std::nullopt;
}

std::array<platform::Date, 7> roundDatesFrom(platform::Date first) {
  std::array<platform::Date, 7> dates{};
  for (int r = 0; r < 7; ++r) dates[r] = first + r;
  return dates;
}

std::string cloneDefaultName(std::string_view shortDate, std::string_view hourMinute, std::string_view sourceName) {
  std::string name = "Cloned ";
  name.append(shortDate).append(" ").append(hourMinute).append("> ").append(sourceName);
  return name;
}

}  // namespace kr::main
