/*
 * Takes the mode and one argument out of the exporter's command line.
 */
#include "exporters/ExporterCommandLine.h"

#include "platform/runtime/BasicText.h"

namespace kr::exporters {

bool ExporterCommandLine::isMode(std::string_view word) const { return platform::EqualsText(mode, word); }

std::optional<ExporterCommandLine> parseExporterCommandLine(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::size_t first = text.find(':');
  ExporterCommandLine command;
  // Without a colon `first` is npos, and substr then takes the whole text.
  command.mode = platform::Trim(text.substr(0, first));
  if (first != std::string_view::npos) {
    const std::string_view rest = text.substr(first + 1);
    // "I:abc:x" gives "abc"; blanks around the argument are kept.
    command.argument = std::string(rest.substr(0, rest.find(':')));
  }
  return command;
}

}  // namespace kr::exporters
