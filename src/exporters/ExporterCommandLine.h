#pragma once
// The exporters' command line "<mode>[:<argument>]": the program's arguments joined with
// blanks and split at every ":"; the first field is the mode word, compared without regard
// to case, the second the argument.
#include <optional>
#include <string>
#include <string_view>

namespace kr::exporters {

struct ExporterCommandLine {
  std::string mode;
  std::string argument;

  bool isMode(std::string_view word) const;
};

// Nothing for an empty command line, which ends the run before anything is opened.
std::optional<ExporterCommandLine> parseExporterCommandLine(std::string_view text);

}  // namespace kr::exporters
