/*
 * Turns a document in memory into one RTF string. A first pass over the styles and all paragraphs
 * numbers each font and colour in use, because RTF wants these tables ahead of the text that
 * refers to them. After it the header, styles, page size and blocks are appended to one output
 * string, in that order. The helpers that turn a format into control words look the numbers up in
 * the maps of the first pass, so they work only once it has run. Styles and paragraphs share these
 * helpers.
 */
#include "designer/document/RtfWriter.h"

#include <map>

#include "designer/document/ParagraphFrames.h"
#include "platform/runtime/Utf8.h"

namespace kr::designer {

namespace {

// Takes font number 0, which \deff0 names as the default. A run with an empty font name gets no \f
// word and so falls back to it.
constexpr const char* kDefaultFont = "Times New Roman";

// Holds the document by reference, so the document must outlive the writer.
class Writer {
 public:
  explicit Writer(const RichDocument& document) : document_(document) {}

  std::string run() {
    collect();
    out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0 " + escaped(kDefaultFont) + ";}";
    // The map gives fonts in order of name, not of number. That does no harm, since each entry
    // states its own number.
    for (const auto& [name, number] : fonts_) out_ += "{\\f" + std::to_string(number) + " " + escaped(name) + ";}";
    // The semicolon straight after \colortbl makes an empty entry 0, the automatic colour, so
    // listed colours start at 1.
    out_ += "}\n{\\colortbl;";
    // A colour's number is its position here, so the list is walked in the order of collection and
    // not by the map. Red sits in the high byte: 0xff8000 gives \red255\green128\blue0.
    for (const std::uint32_t colour : colourList_)
      out_ += "\\red" + std::to_string(colour >> 16 & 0xff) + "\\green" + std::to_string(colour >> 8 & 0xff) +
              "\\blue" + std::to_string(colour & 0xff) + ";";
    out_ += "}\n";
    if (!document_.styles.empty()) {
      out_ += "{\\stylesheet{\\s0 Normal;}";
      for (std::size_t i = 0; i < document_.styles.size(); ++i) {
        const NamedStyle& style = document_.styles[i];
        // Number 0 is taken by Normal, so the style at index i becomes i + 1, the same sum as in
        // styleWord().
        out_ += "{\\s" + std::to_string(i + 1) + paragraphWords(style.paragraph) + characterWords(style.character) +
                " " + escaped(style.name) + ";}";
      }
      out_ += "}\n";
    }
    const PageSetup& page = document_.page;
    out_ += "\\paperw" + std::to_string(page.width) + "\\paperh" + std::to_string(page.height) + "\\margl" +
            std::to_string(page.left) + "\\margr" + std::to_string(page.right) + "\\margt" + std::to_string(page.top) +
            "\\margb" + std::to_string(page.bottom) + "\n";
    for (const Block& block : document_.blocks) {
      if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
        writeParagraph(*paragraph, false);
        out_ += "\\par\n";
      } else {
        writeTable(std::get<Table>(block));
      }
    }
    out_ += "}\n";
    return out_;
  }

 private:
  // Numbers a font or colour the first time it is met; repeats keep their first number. Empty
  // fonts and unset colours are passed over, just as characterWords() writes no word for them.
  void collectFormat(const CharFormat& format) {
    if (!format.font.empty() && !fonts_.count(format.font)) {
      const int number = static_cast<int>(fonts_.size()) + 1;
      fonts_[format.font] = number;
    }
    for (const auto& colour : {format.colour, format.background})
      if (colour && !colours_.count(*colour)) {
        colourList_.push_back(*colour);
        // The size is read after the push, so the first colour gets 1 and matches its place behind
        // the empty table entry.
        colours_[*colour] = static_cast<int>(colourList_.size());
      }
  }

  void collectParagraph(const Paragraph& paragraph) {
    for (const Run& run : paragraph.runs) collectFormat(run.format);
  }

  void collect() {
    // Style formats are written through characterWords() too, whose at() lookups throw for a font
    // or colour that was not collected.
    for (const NamedStyle& style : document_.styles) collectFormat(style.character);
    for (const Block& block : document_.blocks) {
      if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
        collectParagraph(*paragraph);
        continue;
      }
      for (const auto& row : std::get<Table>(block).rows)
        for (const TableCell& cell : row)
          for (const Paragraph& paragraph : cell.paragraphs) collectParagraph(paragraph);
    }
  }

  // Makes UTF-8 text fit for RTF: the three characters with a meaning of their own get a
  // backslash, and invalid bytes and other control characters are dropped. The loop counts on
  // decodeUtf8 to move pos forward.
  static std::string escaped(const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
      const char32_t code = platform::decodeUtf8(text, pos);
      if (code == platform::kInvalidUtf8) continue;
      if (code == '\\' || code == '{' || code == '}') {
        out += '\\';
        out += static_cast<char>(code);
      } else if (code == '\t') {
        // The space ends the control word and is swallowed by the reader; without it a following
        // letter would become part of the word.
        out += "\\tab ";
      } else if (code == '\n') {
        out += "\\line ";
      } else if (code < 0x20) {
        continue;
      } else if (code < 0x80) {
        out += static_cast<char>(code);
      } else if (code < 0x10000) {
        out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(code))) + "?";
      } else {
        const char32_t value = code - 0x10000;
        // Codes above 0xffff go out as two UTF-16 surrogates. U+1F600 leaves 0xf600, which splits
        // into 0xd83d and 0xde00, written as -10179 and -8704.
        for (const char32_t unit : {0xD800 + (value >> 10), 0xDC00 + (value & 0x3ff)})
          out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(unit))) + "?";
      }
    }
    return out;
  }

  std::string characterWords(const CharFormat& format) const {
    std::string words;
    if (!format.font.empty()) words += "\\f" + std::to_string(fonts_.at(format.font));
    // \fs counts half points, rounded to the nearest: 10.5 points give 21.
    if (format.pointSize > 0) words += "\\fs" + std::to_string(static_cast<long>(format.pointSize * 2 + 0.5));
    if (format.bold) words += "\\b";
    if (format.italic) words += "\\i";
    if (format.underline) words += "\\ul";
    if (format.strikeout) words += "\\strike";
    if (format.baseline != Baseline::Normal) words += format.baseline == Baseline::Superscript ? "\\super" : "\\sub";
    if (format.colour) words += "\\cf" + std::to_string(colours_.at(*format.colour));
    if (format.background) words += "\\highlight" + std::to_string(colours_.at(*format.background));
    return words;
  }

  static std::string frameWords(const ParagraphFrame& frame) {
    if (!hasFrameLines(frame.style)) return {};
    const FrameChoice choice = frameChoice(frame.style);
    const std::string line = std::string(choice.doubleLines ? "\\brdrdb" : "\\brdrs") + "\\brdrw" +
                             std::to_string(frame.lineWidth) + "\\brsp" + std::to_string(frame.distance);
    std::string words;
    const std::pair<bool, const char*> sides[] = {{choice.top, "\\brdrt"},        {choice.bottom, "\\brdrb"},
                                                  {choice.left, "\\brdrl"},       {choice.right, "\\brdrr"},
                                                  {choice.tabLines, "\\brdrbar"}, {choice.connected, "\\brdrbtw"}};
    // RTF applies line words to the border named just before them, so each chosen side repeats the
    // whole line description.
    for (const auto& [chosen, word] : sides)
      if (chosen) words += word + line;
    return words;
  }

  std::string paragraphWords(const ParagraphFormat& format) const {
    // Indexed by the value of the alignment, so the order must follow that enum.
    static const char* const kAlign[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    std::string words = kAlign[static_cast<int>(format.alignment)];
    const std::pair<long, const char*> lengths[] = {{format.leftIndent, "\\li"},
                                                    {format.rightIndent, "\\ri"},
                                                    {format.firstIndent, "\\fi"},
                                                    {format.spaceBefore, "\\sb"},
                                                    {format.spaceAfter, "\\sa"}};
    // \pard has already set these lengths to zero, so only other values need a word.
    for (const auto& [value, word] : lengths)
      if (value) words += word + std::to_string(value);
    if (format.lineSpacing)
      words += "\\sl" + std::to_string(format.lineSpacing) + "\\slmult" + (format.lineMultiple ? "1" : "0");
    for (const long stop : format.tabStops) words += "\\tx" + std::to_string(stop);
    if (format.pageBreakBefore) words += "\\pagebb";
    return words + frameWords(format.frame);
  }

  // Finds the number of a style by its name; of two styles with one name the first wins. A name
  // that no style has gives no word, and the paragraph keeps just its own formatting.
  std::string styleWord(const std::string& name) const {
    for (std::size_t i = 0; i < document_.styles.size(); ++i)
      if (document_.styles[i].name == name) return "\\s" + std::to_string(i + 1);
    return {};
  }

  static std::string listWords(ListStyle list) {
    // Indexed by the value of the list style, so the order must follow that enum. Bullets return
    // before the lookup, and the caller keeps None away.
    static const char* const kLevels[] = {"", "\\pndec", "\\pnucltr", "\\pnlcltr", "\\pnucrm", "\\pnlcrm"};
    if (list == ListStyle::Bullet) return "{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'b7}}";
    return std::string("{\\*\\pn\\pnlvlbody") + kLevels[static_cast<int>(list)] +
           "\\pnstart1\\pnindent360{\\pntxta .}}";
  }

  void writePicture(const Picture& picture) {
    // Other picture types write nothing, which leaves the run as an empty group.
    if (picture.type != "png" && picture.type != "jpg") return;
    out_ += std::string("{\\pict") + (picture.type == "png" ? "\\pngblip" : "\\jpegblip");
    if (picture.width) out_ += "\\picwgoal" + std::to_string(picture.width);
    if (picture.height) out_ += "\\pichgoal" + std::to_string(picture.height);
    out_ += "\n";
    static const char* const kHex = "0123456789abcdef";
    for (std::size_t i = 0; i < picture.bytes.size(); ++i) {
      // Without the unsigned cast a byte from 0x80 up could become a negative index. 0x89 gives
      // the digits 8 and 9.
      const auto byte = static_cast<unsigned char>(picture.bytes[i]);
      out_ += kHex[byte >> 4];
      out_ += kHex[byte & 15];
      if (i % 64 == 63) out_ += '\n';
    }
    out_ += "}";
  }

  // The braces keep the run's formatting inside its group, so the next run starts from the
  // paragraph's state and no word has to be switched off.
  void writeRun(const Run& run) {
    const std::string words = characterWords(run.format);
    // The space is written only behind control words; after a bare brace it would count as text.
    out_ += "{" + words + (words.empty() ? "" : " ");
    // Picture numbers start at 1. Zero or a number outside the list makes this a text run.
    if (run.picture > 0 && static_cast<std::size_t>(run.picture) <= document_.pictures.size())
      writePicture(document_.pictures[static_cast<std::size_t>(run.picture) - 1]);
    else
      out_ += escaped(run.text);
    out_ += "}";
  }

  void writeParagraph(const Paragraph& paragraph, bool inTable) {
    // \pard and \plain clear what the paragraph before it set, so each paragraph states its whole
    // format anew.
    out_ += "\\pard\\plain" + std::string(inTable ? "\\intbl" : "") + styleWord(paragraph.format.style) +
            paragraphWords(paragraph.format);
    out_ += paragraph.format.list != ListStyle::None ? listWords(paragraph.format.list) : " ";
    for (std::size_t i = 0; i < paragraph.runs.size();) {
      const Run& run = paragraph.runs[i];
      if (!run.field) {
        writeRun(run);
        ++i;
        continue;
      }
      out_ += "{\\field{\\*\\fldinst HYPERLINK \"" + escaped(run.target) + "\"}{\\fldrslt ";
      const int field = run.field;
      // Neighbouring runs with the same field number share one link, and the first run's target
      // serves for all of them. Field numbers 0, 4, 4, 0 give a plain run, a link of two runs and
      // a plain run.
      for (; i < paragraph.runs.size() && paragraph.runs[i].field == field; ++i) writeRun(paragraph.runs[i]);
      out_ += "}}";
    }
  }

  void writeTable(const Table& table) {
    const PageSetup& page = document_.page;
    for (const auto& row : table.rows) {
      // Each row shares the text width equally among its own cells; both max calls guard against a
      // width below 1 and a division by zero. A page of 12240 with margins of 1440 and three cells
      // gives 3120 each.
      const long width = std::max(1L, page.width - page.left - page.right) / std::max<long>(1, row.size());
      out_ += "\\trowd\\trgaph108";
      if (table.border > 0) {
        // \brdrw is in twips, twentieths of a point, so a border of 2 goes out as 40.
        const std::string line = "\\brdrs\\brdrw" + std::to_string(table.border * 20);
        for (const char* side : {"t", "l", "b", "r", "h", "v"}) out_ += std::string("\\trbrdr") + side + line;
      }
      // \cellx states the right edge of a cell, not its width: cells of 3120 end at 3120, 6240 and
      // 9360.
      for (std::size_t cell = 1; cell <= row.size(); ++cell) out_ += "\\cellx" + std::to_string(width * cell);
      out_ += "\n";
      for (const TableCell& cell : row) {
        for (std::size_t p = 0; p < cell.paragraphs.size(); ++p) {
          // \par only separates paragraphs within a cell; \cell ends the last one.
          if (p) out_ += "\\par\n";
          writeParagraph(cell.paragraphs[p], true);
        }
        if (cell.paragraphs.empty()) out_ += "\\pard\\plain\\intbl ";
        out_ += "\\cell\n";
      }
      out_ += "\\row\n";
    }
    // Resets the paragraph state so that what follows no longer carries \intbl.
    out_ += "\\pard\\plain\n";
  }

  const RichDocument& document_;
  std::string out_;
  std::map<std::string, int> fonts_;
  std::map<std::uint32_t, int> colours_;
  std::vector<std::uint32_t> colourList_;
};

}  // namespace

std::string writeRtf(const RichDocument& document) { return Writer(document).run(); }

}  // namespace kr::designer
