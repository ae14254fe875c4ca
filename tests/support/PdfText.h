#pragma once
// What the tests read of printed PDF files, through the poppler tools.
#include <cstdio>
#include <filesystem>
#include <string>

namespace kr::testing {

// The standard output of a shell command; "" when it cannot run.
inline std::string commandOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The text of one page of a PDF file, laid out as printed; "" when the page is missing.
inline std::string pdfPageText(const std::filesystem::path& pdf, int page) {
  return commandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                       pdf.string() + "' -");
}

}  // namespace kr::testing
