/*
 * Splits the start line at its colons into a command and turns that command into the starts of
 * other programs. The whole line is kept beside the fields because the backup start takes its code
 * from the trimmed line, while the publish start uses field 0 untrimmed.
 */
#include "designer/startup/DesignerCommandLine.h"

#include <array>
#include <charconv>

#include "platform/runtime/BasicText.h"

namespace kr::designer {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Skips `index` colons and takes the text up to the next one. A missing field is empty, and text
// after a further colon is left out: field 2 of "KR:5:ab:c" is "ab".
std::string field(std::string_view line, int index) {
  for (int i = 0; i < index; ++i) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return {};
    line.remove_prefix(colon + 1);
  }
  return std::string(line.substr(0, line.find(':')));
}

long wholeNumber(std::string_view text) {
  text = trimmed(text);
  // One "A" is dropped and digits are read up to the first other character: "A12x" gives 12, while
  // "AA12", "-5" and a number too large for long give 0.
  if (!text.empty() && (text.front() == 'A' || text.front() == 'a')) text.remove_prefix(1);
  long value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && value > 0 ? value : 0;
}

std::string callerCode(std::string_view line) { return platform::UCase(trimmed(line).substr(0, 2)); }

}  // namespace

std::optional<DesignerCommandLine> readDesignerCommandLine(std::string_view line) {
  if (trimmed(line).empty()) return std::nullopt;
  return DesignerCommandLine{field(line, 0), wholeNumber(field(line, 1)), field(line, 2), std::string(line)};
}

// Longer numbers are not cut: 1234 gives "01234", 123456 stays whole, and a negative number gives
// "00000".
std::string customerNumberText(long customer) {
  std::string digits = std::to_string(customer < 0 ? 0 : customer);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return digits;
}

std::optional<platform::ProgramStart> callerRestart(std::string_view line) {
  struct Caller {
    std::string_view code;
    std::string_view program;
  };
  static constexpr std::array<Caller, 3> kCallers{{{"PN", "PN.EXE"}, {"KR", "KR.EXE"}, {"AV", "ARV.EXE"}}};
  const std::string code = callerCode(line);
  for (const Caller& caller : kCallers)
    if (code == caller.code) return platform::ProgramStart{std::string(caller.program), "X"};
  return std::nullopt;
}

// For the line "KRX:7" the backup start carries "KR:7:backup", but the publish start below
// "KRX:7:vntotz".
platform::ProgramStart backupStart(const DesignerCommandLine& command) {
  return {"VELMORATOWEB.EXE",
          std::string(trimmed(command.line).substr(0, 2)) + ":" + std::to_string(command.CustomerIDNum) + ":backup"};
}

platform::ProgramStart publishStart(const DesignerCommandLine& command) {
  return {"VELMORATOWEB.EXE", command.ActiveProgram + ":" + std::to_string(command.CustomerIDNum) + ":vntotz"};
}

}  // namespace kr::designer
