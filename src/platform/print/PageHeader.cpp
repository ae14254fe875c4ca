/*
 * Converts page header codes to lines, aligned parts and runs of one font, and back again.
 * CodeReader gathers plain characters in text_ and flushes them into the header before a code
 * changes the alignment, font or line, so each text keeps the state it was read under. PageHeader
 * merges neighbouring texts of equal font, and codes() writes the structure out using the same
 * starting font as the reader.
 */
#include "platform/print/PageHeader.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace kr::platform {

namespace {
// The cast is needed because the ctype functions are undefined for negative char values.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Writes every attribute, including those that are off, so the result does not depend on the font
// in force before it.
std::string fontCodes(const GridFont& font) {
  char size[32];
  std::snprintf(size, sizeof size, "%g", font.size);
  auto flag = [](bool on) { return on ? "1" : "0"; };
  return "/fn\"" + font.name + "\"/fz\"" + size + "\"/fb" + flag(font.bold) + "/fi" + flag(font.italic) + "/fu" +
         flag(font.underline) + "/fk" + flag(font.strikeout);
}

const char* alignCode(HeaderAlign align) {
  return align == HeaderAlign::Centre ? "/c" : align == HeaderAlign::Right ? "/r" : "/l";
}

// Reads the codes one by one and hands texts, page numbers and line ends to the header.
class CodeReader {
 public:
  explicit CodeReader(std::string_view codes) : codes_(codes) {}

  // For "/lDate/rPage /p" the left part gets "Date", and the right part gets "Page " followed by a
  // page number run. A "/" that starts no code is kept as text and reading resumes at the next
  // character.
  PageHeader read() {
    while (at_ < codes_.size()) {
      if (codes_[at_] != '/' || !readCode()) text_ += codes_[at_++];
    }
    flush();
    return header_;
  }

 private:
  // One code at at_ (a "/"); false when what follows is no code, so the "/" is text.
  bool readCode() {
    // At the end of the string charAt gives '\0', which matches no case, so a lone "/" at the end
    // stays as text.
    const char code = lower(charAt(at_ + 1));
    switch (code) {
      case '/':
        text_ += '/';
        at_ += 2;
        return true;
      case 'l':
      case 'c':
      case 'r':
        flush();
        align_ = code == 'l' ? HeaderAlign::Left : code == 'c' ? HeaderAlign::Centre : HeaderAlign::Right;
        at_ += 2;
        return true;
      case 'n':
        // Flushing first puts the pending text on the line it belongs to. The new line starts left
        // aligned but keeps the current font.
        flush();
        header_.newLine();
        align_ = HeaderAlign::Left;
        at_ += 2;
        return true;
      case 'p':
        flush();
        header_.addPageNumber(align_, font_);
        at_ += 2;
        return true;
      case 'f': return readFontCode();
      default: return false;
    }
  }

  // Handles what follows "/f": a digit recalls a kept font, "s" and a number keeps the current
  // one, and the rest change one attribute. On false, neither at_ nor the pending text has
  // changed, so read can treat the "/" as text.
  bool readFontCode() {
    const std::size_t start = at_ + 2;
    const char what = lower(charAt(start));
    if (digit(what)) {
      flush();
      const int slot = number(start);
      // An unknown slot leaves the font as it is, yet the code is still consumed.
      if (const auto found = kept_.find(slot); found != kept_.end()) font_ = found->second;
      return true;
    }
    if (what == 's' && digit(charAt(start + 1))) {
      flush();
      kept_[number(start + 1)] = font_;
      return true;
    }
    if ((what == 'n' || what == 'z') && charAt(start + 1) == '"') {
      // In /fz"12" start is 2, so the search begins at 4 and finds the closing quote at 6; the
      // value is the 2 characters from 4, and reading goes on at 7. The value cannot itself
      // contain a quote.
      const std::size_t close = codes_.find('"', start + 2);
      if (close == std::string_view::npos) return false;
      flush();
      const std::string value(codes_.substr(start + 2, close - start - 2));
      if (what == 'n')
        font_.name = value;
      else
        font_.size = std::atof(value.c_str());
      at_ = close + 1;
      return true;
    }
    const char flag = charAt(start + 1);
    bool* target = what == 'b'   ? &font_.bold
                   : what == 'i' ? &font_.italic
                   : what == 'u' ? &font_.underline
                   : what == 'k' ? &font_.strikeout
                                 : nullptr;
    if (!target || (flag != '0' && flag != '1')) return false;
    flush();
    *target = flag == '1';
    at_ = start + 2;
    return true;
  }

  // The whole number from position from on; leaves at_ behind it.
  int number(std::size_t from) {
    int value = 0;
    for (at_ = from; digit(charAt(at_)); ++at_) value = value * 10 + (codes_[at_] - '0');
    return value;
  }

  // Returning '\0' beyond the end lets the callers look ahead without checking the length.
  char charAt(std::size_t i) const { return i < codes_.size() ? codes_[i] : '\0'; }

  // Pending text is stored under the current alignment and font, so this must run before either
  // changes. Nothing is added for empty text, so "/l/r" creates no parts.
  void flush() {
    if (!text_.empty()) header_.addText(align_, font_, text_);
    text_.clear();
  }

  // Only a view: the code string must outlive the reader, which fromCodes uses within a single
  // expression.
  std::string_view codes_;
  std::size_t at_ = 0;
  PageHeader header_;
  GridFont font_ = PageHeader::defaultFont();
  std::map<int, GridFont> kept_;
  HeaderAlign align_ = HeaderAlign::Left;
  std::string text_;
};
}  // namespace

std::string HeaderPart::textOnPage(long page) const {
  std::string out;
  for (const HeaderRun& run : runs) out += run.pageNumber ? std::to_string(page) : run.text;
  return out;
}

// Null when the line has no part with that alignment; the pointer is valid only while parts is not
// changed.
const HeaderPart* HeaderLine::part(HeaderAlign align) const {
  for (const HeaderPart& p : parts)
    if (p.align == align) return &p;
  return nullptr;
}

PageHeader PageHeader::fromCodes(std::string_view codes) { return CodeReader(codes).read(); }

std::string PageHeader::codes() const {
  std::string out;
  // Carried across parts and lines as in the reader, so font codes appear only where the font
  // changes, and a header wholly in the default font has none.
  GridFont current = defaultFont();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) out += "/n";
    for (const HeaderPart& part : lines_[i].parts) {
      out += alignCode(part.align);
      for (const HeaderRun& run : part.runs) {
        if (run.font != current) out += fontCodes(run.font);
        current = run.font;
        if (run.pageNumber) {
          out += "/p";
          continue;
        }
        // Doubling each "/" makes the reader take it as text: "1/2" is written as "1//2".
        for (char c : run.text) out += c == '/' ? std::string("//") : std::string(1, c);
      }
    }
  }
  return out;
}

// Creates the first line and the part on demand. The reference may dangle once another part or
// line is added, so use it at once.
HeaderPart& PageHeader::partOf(HeaderAlign align) {
  if (lines_.empty()) lines_.emplace_back();
  std::vector<HeaderPart>& parts = lines_.back().parts;
  for (HeaderPart& p : parts)
    if (p.align == align) return p;
  parts.push_back(HeaderPart{align, {}});
  return parts.back();
}

void PageHeader::addRun(HeaderAlign align, HeaderRun run) {
  HeaderPart& part = partOf(align);
  // Texts "a" and "b" in the same font become one run "ab"; a page number always stays a run of
  // its own and separates the texts around it.
  if (!run.pageNumber && !part.runs.empty() && !part.runs.back().pageNumber && part.runs.back().font == run.font) {
    part.runs.back().text += run.text;
    return;
  }
  part.runs.push_back(std::move(run));
}

void PageHeader::addText(HeaderAlign align, const GridFont& font, std::string_view text) {
  if (!text.empty()) addRun(align, HeaderRun{font, false, std::string(text)});
}

void PageHeader::addPageNumber(HeaderAlign align, const GridFont& font) { addRun(align, HeaderRun{font, true, {}}); }

void PageHeader::newLine() {
  // A line end in a header without lines closes a blank first line, so two lines must exist
  // afterwards.
  if (lines_.empty()) lines_.emplace_back();
  lines_.emplace_back();
}

// Judges by runs, not lines: a header made only of line ends counts as empty.
bool PageHeader::empty() const {
  for (const HeaderLine& line : lines_)
    for (const HeaderPart& part : line.parts)
      if (!part.runs.empty()) return false;
  return true;
}

}  // namespace kr::platform
