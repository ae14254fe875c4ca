#pragma once
// The suite's small settings and layout files: lines of comma-separated items, a text in
// double quotes, a whole number in plain decimals, a Currency with up to four decimals and
// a Boolean as #TRUE# or #FALSE#, lines ending in CR LF, Windows-1252 on disk. Readers take
// the items in the order they were written, regardless of line ends.
//
// Texts: older writers put a text between quotes without escaping, so a quote or a line
// break typed into a title broke the file. This writer doubles a quote ("" inside the quotes
// reads back as one ") and turns each line break (CR LF, CR or LF) into one space, so a
// line always holds its items and every file it writes reads back; files of the older
// writers hold no quote inside a text and read as before.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Currency.h"

namespace kr::shared {

// A text as these files keep it: each line break (CR LF, CR or LF) becomes one space.
std::string oneLineText(std::string_view text);

class CommaFileWriter {
 public:
  void Text(std::string_view text);
  // A text whose line breaks stay inside its quotes (a quote is doubled); the reader reads
  // it up to its closing quote.
  void MultiLineText(std::string_view text);
  void Integer(std::int64_t number);
  void Boolean(bool flag);
  void Currency(platform::Currency amount);
  void EndLine();

  // The lines written so far, as UTF-8.
  const std::string& Contents() const { return contents_; }
  // Writes the file in Windows-1252 through a temporary file and a rename; False on failure
  // (an existing file is then left as it was).
  bool Save(const std::filesystem::path& file) const;

 private:
  void separate();
  void quoted(std::string_view text);

  std::string contents_;
  bool lineStarted_ = false;
};

class CommaFileReader {
 public:
  // Contents as UTF-8.
  explicit CommaFileReader(std::string contents);
  // Reads a file written in Windows-1252; empty when it cannot be read.
  static std::optional<CommaFileReader> Open(const std::filesystem::path& file);

  // The next item; empty when the file ends or the item does not read as that type (an
  // Integer too large for 64 bits does not read either).
  std::optional<std::string> Text();
  std::optional<std::int64_t> Integer();
  std::optional<bool> Boolean();
  std::optional<platform::Currency> Currency();
  // Reads and drops the next item; false at the end of the file.
  bool Skip();

  bool AtEnd() const;

 private:
  // The next raw item's text, unquoted.
  std::optional<std::string> next();

  std::string contents_;
  std::size_t pos_ = 0;
};

}  // namespace kr::shared
