/*
 * Writes and reads comma-separated items entirely in memory; the disk is touched only by Save and
 * Open. Each item written passes through separate, which alone places the commas. Each typed read
 * passes through next, which finds and unquotes the item, and then converts the text. An item that
 * does not convert has still been consumed, so the reads after it stay in step with the order of
 * writing.
 */
#include "shared/CommaFile.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/AtomicFile.h"
#include "shared/FileRoutines.h"

namespace kr::shared {

// ---- writing ----------------------------------------------------------------------------

void CommaFileWriter::separate() {
  // The comma goes in front of an item and not behind it, so a line of three items gets two commas
  // and none at its end. EndLine resets the flag for the next line.
  if (lineStarted_) contents_ += ',';
  lineStarted_ = true;
}

std::string oneLineText(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // Steps over the LF of a CR LF pair, so "a", CR, LF, "b" becomes "a b" with one space and
      // not two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line += ' ';
    } else {
      line += c;
    }
  }
  return line;
}

void CommaFileWriter::quoted(std::string_view text) {
  separate();
  contents_ += '"';
  for (const char c : text) {
    // The text say "hi" is stored as "say ""hi""", whose last three quotes are one doubled quote
    // and the closing one.
    if (c == '"') contents_ += '"';
    contents_ += c;
  }
  contents_ += '"';
}

void CommaFileWriter::Text(std::string_view text) { quoted(oneLineText(text)); }

void CommaFileWriter::MultiLineText(std::string_view text) { quoted(text); }

void CommaFileWriter::Integer(std::int64_t number) {
  separate();
  contents_ += std::to_string(number);
}

void CommaFileWriter::Boolean(bool flag) {
  separate();
  contents_ += flag ? "#TRUE#" : "#FALSE#";
}

void CommaFileWriter::Currency(platform::Currency amount) {
  separate();
  contents_ += amount.toText();
}

void CommaFileWriter::EndLine() {
  contents_ += "\r\n";
  lineStarted_ = false;
}

bool CommaFileWriter::Save(const std::filesystem::path& file) const {
  return platform::writeFileAtomically(file, platform::Utf8ToCp1252(contents_));
}

// ---- reading ----------------------------------------------------------------------------

CommaFileReader::CommaFileReader(std::string contents) : contents_(std::move(contents)) {}

std::optional<CommaFileReader> CommaFileReader::Open(const std::filesystem::path& file) {
  const auto bytes = ReadWholeFile(file);
  // Only a file that cannot be read gives no reader; an empty file gives one that is at its end at
  // once.
  if (!bytes) return std::nullopt;
  return CommaFileReader(platform::Cp1252ToUtf8(*bytes));
}

namespace {
// Spaces and tabs are skipped before an item but do not end it, so an unquoted a b is one item.
// Line breaks do both.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool endsItem(char c) { return c == ',' || c == '\r' || c == '\n'; }
}  // namespace

// Looks ahead without moving the position. A comma still ahead counts as content, because next
// would return an empty text for it.
bool CommaFileReader::AtEnd() const {
  for (std::size_t i = pos_; i < contents_.size(); ++i)
    if (!isBlank(contents_[i])) return false;
  return true;
}

// Skips blanks, takes one item and then at most one comma; a line end stays for the next call to
// skip. Thus a,,b gives "a", "" and "b", while an empty item behind the last comma of a line
// disappears when another line follows.
std::optional<std::string> CommaFileReader::next() {
  // Line ends between items are delimiters like commas; blank lines are passed over.
  while (pos_ < contents_.size() && isBlank(contents_[pos_])) ++pos_;
  if (pos_ >= contents_.size()) return std::nullopt;

  std::string text;
  if (contents_[pos_] == '"') {
    ++pos_;
    while (pos_ < contents_.size()) {
      // The position moves on before the test, so contents_[pos_] is the following character: a
      // second quote there stands for one quote in the text, anything else means the text has
      // closed. A text that is never closed runs to the end of the contents.
      const char c = contents_[pos_++];
      if (c != '"') {
        text += c;
      } else if (pos_ < contents_.size() && contents_[pos_] == '"') {
        text += '"';
        ++pos_;
      } else {
        break;
      }
    }
    // Anything between the closing quote and the delimiter is dropped.
    while (pos_ < contents_.size() && !endsItem(contents_[pos_])) ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < contents_.size() && !endsItem(contents_[pos_])) ++pos_;
    text = platform::Trim(std::string_view(contents_).substr(start, pos_ - start));
  }
  if (pos_ < contents_.size() && contents_[pos_] == ',') ++pos_;
  return text;
}

std::optional<std::string> CommaFileReader::Text() { return next(); }

std::optional<std::int64_t> CommaFileReader::Integer() {
  auto item = next();
  if (!item || !platform::IsNumeric(*item)) return std::nullopt;
  // Halves go to the even neighbour: 2.5 reads as 2 and 3.5 as 4.
  const double value = platform::RoundHalfEven(platform::Val(*item));
  // A number no whole-number item can hold ("1e30") does not read; 2^63 is the first double
  // past the range.
  if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) return std::nullopt;
  // The cast is defined only for values within the range, so it has to follow the test, whose
  // negated form also turns away a NaN.
  return static_cast<std::int64_t>(value);
}

std::optional<bool> CommaFileReader::Boolean() {
  auto item = next();
  if (!item) return std::nullopt;
  if (platform::EqualsText(*item, "#TRUE#")) return true;
  if (platform::EqualsText(*item, "#FALSE#")) return false;
  // Any number but 0 counts as true, -1 included. Text that is neither a flag nor a number gives
  // an empty result, which is not the same as false.
  if (platform::IsNumeric(*item)) return platform::Val(*item) != 0;
  return std::nullopt;
}

std::optional<platform::Currency> CommaFileReader::Currency() {
  auto item = next();
  if (!item || !platform::IsNumeric(*item)) return std::nullopt;
  return platform::Currency::fromDouble(platform::Val(*item));
}

// An empty item counts as read, since next returns an empty text for it.
bool CommaFileReader::Skip() { return next().has_value(); }

}  // namespace kr::shared
