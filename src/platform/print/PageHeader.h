#pragma once
// The header printed at the top of every page: lines, each with up to three parts (left,
// centre, right), each part a run of texts in their fonts, where a run may stand for the
// page number.
//
// A header can be built part by part, or read from the grid's header codes:
//   /fn"Arial"  font name         /fz"14"  font size in points
//   /fb1 /fi1 /fu1 /fk1           bold, italic, underline, strikeout on (0: off)
//   /fsN  keep the current font as font N     /fN  take font N
//   /l /c /r  the text that follows stands left, centred, right    /n  a new line
//   /p  the page number           //  a "/" that is text
// Texts given to the builder are never read as codes; codes() writes a "/" of a text as
// "//", so a header written as codes reads back with the same parts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/GridTypes.h"

namespace kr::platform {

enum class HeaderAlign { Left, Centre, Right };

struct HeaderRun {
  GridFont font;
  bool pageNumber = false;
  std::string text;  // empty for a page number
  bool operator==(const HeaderRun&) const = default;
};

struct HeaderPart {
  HeaderAlign align = HeaderAlign::Left;
  std::vector<HeaderRun> runs;
  // The part's text on a page: the runs joined, the page number written out.
  std::string textOnPage(long page) const;
  bool operator==(const HeaderPart&) const = default;
};

struct HeaderLine {
  std::vector<HeaderPart> parts;  // at most one per alignment, in the order first used
  const HeaderPart* part(HeaderAlign align) const;
  bool operator==(const HeaderLine&) const = default;
};

class PageHeader {
 public:
  // The font of runs that no code or builder call has given a font.
  static GridFont defaultFont() { return GridFont{"Arial", 10}; }

  static PageHeader fromCodes(std::string_view codes);
  std::string codes() const;

  // Builder: adds to the part of that alignment on the last line.
  void addText(HeaderAlign align, const GridFont& font, std::string_view text);
  void addPageNumber(HeaderAlign align, const GridFont& font);
  void newLine();

  bool empty() const;
  const std::vector<HeaderLine>& lines() const { return lines_; }
  bool operator==(const PageHeader&) const = default;

 private:
  HeaderPart& partOf(HeaderAlign align);
  void addRun(HeaderAlign align, HeaderRun run);

  std::vector<HeaderLine> lines_;
};

}  // namespace kr::platform
