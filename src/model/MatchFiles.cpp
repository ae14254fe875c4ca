#include "model/MatchFiles.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <system_error>

#include "model/TournamentFiles.h"
#include "platform/runtime/AtomicFile.h"

namespace kr::model {

namespace {

constexpr int kIndividualFields = 4;
constexpr int kTeamFields = 2 * 2 * kTeamMatchPlaces;

std::string withoutLeadingZero(std::string text) {
  if (text == "0" || text == "-0") return "0";
  if (text.starts_with("0.")) return text.substr(1);
  if (text.starts_with("-0.")) return "-" + text.substr(2);
  return text;
}

// Up to the type's significant digits, without an exponent, whatever the locale.
template <class Number>
std::string listDigits(Number value, int digits) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  if (error != std::errc() || std::string_view(buffer, end).find('e') != std::string_view::npos)
    end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
  return withoutLeadingZero(std::string(buffer, end));
}

std::optional<double> fieldNumber(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  if (field.starts_with('+')) field.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The numbers of every line up to the first that does not hold exactly count numbers.
std::vector<std::vector<double>> readLines(const std::filesystem::path& file, int count) {
  std::vector<std::vector<double>> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.ends_with('\r')) line.pop_back();
    std::vector<double> numbers;
    std::string_view rest = line;
    while (true) {
      const std::size_t comma = rest.find(',');
      const std::optional<double> number = fieldNumber(rest.substr(0, comma));
      if (!number) return lines;
      numbers.push_back(*number);
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    if (static_cast<int>(numbers.size()) != count) return lines;
    lines.push_back(std::move(numbers));
  }
  return lines;
}

long recordNumber(double value) { return platform::CLng(value); }

}  // namespace

std::filesystem::path individualMatchFile(const std::filesystem::path& dataFolder, long tournamentNumber) {
  return tournamentFilePath(dataFolder, tournamentNumber, "K9I");
}

std::filesystem::path teamMatchFile(const std::filesystem::path& dataFolder, long tournamentNumber) {
  return tournamentFilePath(dataFolder, tournamentNumber, "K9M");
}

bool matchFilesExist(const std::filesystem::path& dataFolder, long tournamentNumber) {
  std::error_code error;
  return std::filesystem::exists(individualMatchFile(dataFolder, tournamentNumber), error) ||
         std::filesystem::exists(teamMatchFile(dataFolder, tournamentNumber), error);
}

void deleteMatchFiles(const std::filesystem::path& dataFolder, long tournamentNumber) {
  std::error_code ignored;
  std::filesystem::remove(individualMatchFile(dataFolder, tournamentNumber), ignored);
  std::filesystem::remove(teamMatchFile(dataFolder, tournamentNumber), ignored);
}

std::string listNumber(double value) { return listDigits(value, 15); }
std::string listNumber(platform::Single value) { return listDigits(value, 7); }

long wholeMatchHandicap(double value) { return platform::CLng(value); }

std::vector<IndividualMatch> readIndividualMatches(const std::filesystem::path& file) {
  std::vector<IndividualMatch> matches;
  for (const std::vector<double>& n : readLines(file, kIndividualFields))
    matches.push_back({recordNumber(n[0]), platform::CSng(n[1]), recordNumber(n[2]), platform::CSng(n[3])});
  return matches;
}

bool writeIndividualMatches(const std::filesystem::path& file, const std::vector<IndividualMatch>& matches) {
  std::string out;
  for (const IndividualMatch& m : matches) {
    out += listNumber(static_cast<double>(m.player1)) + ',' + listNumber(m.handicap1) + ',';
    out += listNumber(static_cast<double>(m.player2)) + ',' + listNumber(m.handicap2) + "\r\n";
  }
  return platform::writeFileAtomically(file, out);
}

std::vector<TeamMatch> readTeamMatches(const std::filesystem::path& file) {
  std::vector<TeamMatch> matches;
  for (const std::vector<double>& n : readLines(file, kTeamFields)) {
    TeamMatch match;
    std::size_t i = 0;
    for (TeamMatchSide& side : match.sides)
      for (TeamMatchPlace& place : side) {
        place.player = recordNumber(n[i++]);
        place.handicap = wholeMatchHandicap(n[i++]);
      }
    matches.push_back(match);
  }
  return matches;
}

bool writeTeamMatches(const std::filesystem::path& file, const std::vector<TeamMatch>& matches) {
  std::string out;
  for (const TeamMatch& match : matches) {
    bool first = true;
    for (const TeamMatchSide& side : match.sides)
      for (const TeamMatchPlace& place : side) {
        if (!first) out += ',';
        out += std::to_string(place.player) + ',' + std::to_string(place.handicap);
        first = false;
      }
    out += "\r\n";
  }
  return platform::writeFileAtomically(file, out);
}

}  // namespace kr::model
