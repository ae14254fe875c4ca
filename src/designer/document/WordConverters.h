#pragma once
// Word (.doc) documents go through outside converters: wvRTF (Debian package "wv") turns a
// .doc into RTF for the RTF reader, and LibreOffice without its windows (Debian package
// "libreoffice-writer-nogui") turns our RTF into a .doc. Each runs without a shell, in a
// temporary folder of its own that is removed afterwards, and is ended when it takes
// longer than the time limit. A converter that is not installed gives a message naming
// its package.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kr::designer {

struct WordConverters {
  std::string importProgram = "wvRTF";    // <program> <file.doc>, RTF on standard output
  std::string exportProgram = "soffice";  // LibreOffice's --convert-to
  std::chrono::milliseconds timeout{60000};
};

// The program as found on PATH (or the path itself when it names a file); empty when missing.
std::filesystem::path findProgram(const std::string& program);

struct WordImport {
  std::optional<std::string> rtf;
  std::string error;
};
WordImport wordToRtf(const std::filesystem::path& document, const WordConverters& converters);
// Writes the RTF as a Word document at the target; false with a message when it failed.
bool rtfToWord(const std::string& rtf, const std::filesystem::path& target, const WordConverters& converters,
               std::string& error);

}  // namespace kr::designer
