#pragma once
// What a document page holds, without the editor: page geometry, named styles, paragraphs
// and tables of formatted runs, hyperlink fields and pictures. The editor converts its text
// document to and from this; the page file, RTF, plain text and the HTML export read and
// write it. Lengths are twips; colours 0xRRGGBB.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kr::designer {

struct PageSetup {
  long width = 12240;  // Letter
  long height = 15840;
  long left = 1440;
  long top = 1440;
  long right = 1440;
  long bottom = 1440;
  bool operator==(const PageSetup&) const = default;
};

enum class Baseline { Normal, Superscript, Subscript };

struct CharFormat {
  std::string font;      // empty: the document's font
  double pointSize = 0;  // 0: the document's size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  Baseline baseline = Baseline::Normal;
  std::optional<std::uint32_t> colour;
  std::optional<std::uint32_t> background;
  bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Center, Right, Justify };
enum class ListStyle { None, Decimal, UpperAlpha, LowerAlpha, UpperRoman, LowerRoman, Bullet };

// Lines around a paragraph: the style bits of ParagraphFrames.h (0: no frame), the line
// width and the distance to the text.
struct ParagraphFrame {
  int style = 0;
  long lineWidth = 0;
  long distance = 0;
  bool operator==(const ParagraphFrame&) const = default;
};

// Bounds of what a paragraph format takes from a file: lengths up to 22 inches, tab stops.
inline constexpr long kMaxTwips = 31680;
inline constexpr std::size_t kMaxTabStops = 64;
// Bounds of what a document read from a file may hold, far beyond any page of a club's site
// (some thousand pages of text): paragraphs (those of table cells too), runs and table rows.
inline constexpr std::size_t kMaxDocumentParagraphs = 200000;
inline constexpr std::size_t kMaxDocumentRuns = 400000;
inline constexpr std::size_t kMaxDocumentTableRows = 20000;

struct ParagraphFormat {
  Alignment alignment = Alignment::Left;
  long leftIndent = 0;
  long rightIndent = 0;
  long firstIndent = 0;
  long spaceBefore = 0;
  long spaceAfter = 0;
  ListStyle list = ListStyle::None;
  int listId = 0;  // paragraphs of one list share the number
  int listLevel = 1;
  std::string style;  // a named style of the document, or empty
  ParagraphFrame frame;
  // Space between lines: 0 single; in twips at least (> 0) or exactly (< 0); with
  // `lineMultiple` in 240ths of a line (360: one and a half lines).
  long lineSpacing = 0;
  bool lineMultiple = false;
  std::vector<long> tabStops;  // twips from the left margin, ascending
  bool pageBreakBefore = false;
  bool operator==(const ParagraphFormat&) const = default;
};

// A stretch of text in one format. `field` numbers the hyperlink field the run belongs to
// (0: none); runs of one field are adjacent and share `target`, so two links side by side
// to one address stay two. A picture run has no text and names its picture (1-based).
struct Run {
  std::string text;  // UTF-8; "\t" a tab, "\n" a line break within the paragraph
  CharFormat format;
  int field = 0;
  std::string target;
  int picture = 0;
  bool operator==(const Run&) const = default;
};

Run textRun(std::string text, CharFormat format = {});
Run linkRun(std::string text, CharFormat format, int field, std::string target);
Run pictureRun(int picture, CharFormat format = {});

struct Paragraph {
  ParagraphFormat format;
  std::vector<Run> runs;
  bool operator==(const Paragraph&) const = default;
};

struct TableCell {
  std::vector<Paragraph> paragraphs;
  bool operator==(const TableCell&) const = default;
};

struct Table {
  std::vector<std::vector<TableCell>> rows;  // every row has the same number of cells
  int border = 0;                            // width of the cell lines in points; 0: none
  bool operator==(const Table&) const = default;
};

using Block = std::variant<Paragraph, Table>;

struct NamedStyle {
  std::string name;
  CharFormat character;
  ParagraphFormat paragraph;  // its `style` is empty
  bool operator==(const NamedStyle&) const = default;
};

struct Picture {
  std::string type;  // "png", "jpg", "gif" or "bmp", as the bytes are
  std::string bytes;
  long width = 0;  // shown size; 0: the picture's own
  long height = 0;
  bool operator==(const Picture&) const = default;
};

struct RichDocument {
  PageSetup page;
  std::vector<NamedStyle> styles;
  std::vector<Block> blocks;
  std::vector<Picture> pictures;
  bool operator==(const RichDocument&) const = default;
};

// The text of the document: paragraphs end in "\n", table cells are separated by "\t".
std::string plainText(const RichDocument& document);
// A document of one paragraph per line of the text ("\r\n", "\n" or "\r" end a line); none
// for a text of more than kMaxDocumentParagraphs lines.
std::optional<RichDocument> documentOfText(const std::string& text);
// The picture type of a file's bytes by their signature; empty when not one of ours.
std::string pictureTypeOf(const std::string& bytes);

}  // namespace kr::designer
