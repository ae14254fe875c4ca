/*
 * Turns RTF into a RichDocument in one pass. Braces push and pop a State with the formats and the
 * current destination, backslashes lead to control words, and other characters go to text(), which
 * sends them where the destination says. Runs gather in paragraph_, which moves on to the
 * document's blocks or, inside a table, to cell_, then row_ and table_; flushTable puts a finished
 * table into the document ahead of the paragraph after it. Fonts, colours and styles are looked up
 * at the moment a word names them, so their tables must come before the text that uses them.
 */
#include "designer/document/RtfReader.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "designer/document/ParagraphFrames.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/Utf8.h"

namespace kr::designer {

namespace {

// Where the characters of the current group go. Only those of Text become document text; the
// tables, field instruction and list groups are collected for a later lookup or decision, and Skip
// drops the whole group, nested groups included, because they inherit it.
enum class Destination {
  Text,
  Skip,
  FontTable,
  ColorTable,
  StyleSheet,
  Picture,
  FieldInstruction,
  ListDefinition,
  ListText
};

struct Borders {
  bool left = false, right = false, top = false, bottom = false, bar = false, between = false, doubleLines = false;
  long width = 0, distance = 0;
};

// Copied at each "{" and dropped at "}", which is how RTF limits formatting to a group: in "{\b
// a}b" only the a is bold. closeGroup carries the paragraph-level members over to the parent.
struct State {
  Destination destination = Destination::Text;
  CharFormat character;
  ParagraphFormat paragraph;
  Borders borders;
  // Which border a following \brdrw, \brsp or \brdrdb is about: l, r, t and b for the paragraph's
  // sides, x for the bar, c for the line between paragraphs, T for a table row, C for a cell, 0
  // for none.
  char borderSide = 0;
  bool inTable = false;
  int ucSkip = 1;
  int field = 0;
  std::string target;
  int fontNumber = -1;  // font table / style sheet entry being read
  int styleNumber = 0;
  bool characterStyle = false;
  ListStyle listStyle = ListStyle::None;
};

struct PictureData {
  std::string type;
  std::string bytes;
  // First hex digit of a byte whose second digit is still to come; -1 when there is none, as 0 is
  // a valid digit.
  int pendingNibble = -1;
  long goalWidth = 0, goalHeight = 0, scaleX = 100, scaleY = 100;
};

constexpr std::size_t kMaxPictureBytes = 16u << 20;

// std::less<> here and below lets handleWord search with a string_view, without building a
// std::string for each control word.
const std::set<std::string, std::less<>>& skippedDestinations() {
  static const std::set<std::string, std::less<>> names{"info",         "header",
                                                        "headerl",      "headerr",
                                                        "headerf",      "footer",
                                                        "footerl",      "footerr",
                                                        "footerf",      "footnote",
                                                        "annotation",   "atnid",
                                                        "atnauthor",    "pntext",
                                                        "listtable",    "listoverridetable",
                                                        "revtbl",       "rsidtbl",
                                                        "generator",    "xmlnstbl",
                                                        "themedata",    "colorschememapping",
                                                        "latentstyles", "datastore",
                                                        "nonshppict",   "object",
                                                        "filetbl",      "mmathPr",
                                                        "pgdsctbl",     "template",
                                                        "userprops",    "docvar",
                                                        "bkmkstart",    "bkmkend",
                                                        "txe",          "falt",
                                                        "panose",       "xe",
                                                        "tc",           "objdata",
                                                        "ftnsep",       "ftnsepc",
                                                        "aftnsep",      "aftnsepc",
                                                        "private"};
  return names;
}

// Destinations whose text the document model has no place for; the import names them.
const std::map<std::string, std::string, std::less<>>& leftOutDestinations() {
  static const std::map<std::string, std::string, std::less<>> names{
      {"header", "headers and footers"},  {"headerl", "headers and footers"}, {"headerr", "headers and footers"},
      {"headerf", "headers and footers"}, {"footer", "headers and footers"},  {"footerl", "headers and footers"},
      {"footerr", "headers and footers"}, {"footerf", "headers and footers"}, {"footnote", "footnotes"},
      {"annotation", "comments"},         {"object", "embedded objects"}};
  return names;
}

class Reader {
 public:
  explicit Reader(std::string_view rtf) : in_(rtf) {}

  // Good for one call per Reader: it moves document_ out and leaves the position, tables and
  // counters as they are.
  RtfRead run() {
    RtfRead result;
    if (in_.size() > kRtfMaxBytes) return tooLarge(result);
    if (in_.substr(0, 5) != "{\\rtf") {
      result.error = "The file is not in Rich Text Format.";
      return result;
    }
    // This base state lies beneath the document's own group, so state() still has something to
    // return when the last paragraph is ended after the closing brace.
    stack_.push_back(State{});
    while (pos_ < in_.size() && !overBounds_) {
      const char c = in_[pos_++];
      if (c == '{') {
        // The base state is on the stack too, so comparing with ">" allows exactly kRtfMaxDepth
        // open groups.
        if (stack_.size() > static_cast<std::size_t>(kRtfMaxDepth)) {
          result.error = "The file's groups are nested too deeply.";
          return result;
        }
        stack_.push_back(stack_.back());
        groupStart_ = true;
        ignorable_ = false;
        continue;
      }
      if (c == '}') {
        // The closing brace of the document ends it; what follows is not read.
        if (stack_.size() <= 1) break;
        closeGroup();
        continue;
      }
      if (c == '\\') {
        controlWord();
      } else if (c != '\r' && c != '\n') {
        // Raw line ends do not get here: in RTF they only lay out the source, and a paragraph ends
        // by \par or an escaped line end.
        groupStart_ = false;
        text(static_cast<unsigned char>(c));
      }
    }
    // Text that no \par followed is kept, but no empty paragraph is added. This must come before
    // flushTable, as the paragraph may belong to a cell still open; both can also pass a bound, so
    // overBounds_ is tested after them.
    endParagraph(false);
    flushTable();
    if (overBounds_) return tooLarge(result);
    result.hasPage = hasPage_;
    result.leftOut.assign(leftOut_.begin(), leftOut_.end());
    result.document = std::move(document_);
    return result;
  }

 private:
  State& state() { return stack_.back(); }

  void closeGroup() {
    State closed = std::move(stack_.back());
    stack_.pop_back();
    State& parent = stack_.back();
    // Groups nested inside \pict inherit its destination, so the picture is complete only when the
    // parent is something else.
    if (closed.destination == Destination::Picture && parent.destination != Destination::Picture) addPicture(closed);
    if (closed.destination == Destination::ListDefinition && parent.destination != Destination::ListDefinition &&
        closed.listStyle != ListStyle::None)
      parent.paragraph.list = closed.listStyle;
    if (closed.destination == Destination::ListText && parent.destination != Destination::ListText &&
        parent.paragraph.list == ListStyle::None)
      parent.paragraph.list = listStyleOfNumber(listText_);
    // Paragraph properties set inside a group hold until the paragraph ends.
    if (closed.destination == Destination::Text && parent.destination == Destination::Text) {
      // The character format, field and target are not carried over, so bold text or a link ends
      // with its group.
      parent.paragraph = closed.paragraph;
      parent.borders = closed.borders;
      parent.inTable = closed.inTable;
    }
  }

  // Judges by the first letter or digit of the written number: "1." gives Decimal, "(b)"
  // LowerAlpha, "C." UpperAlpha, and text with neither a Bullet.
  static ListStyle listStyleOfNumber(const std::string& text) {
    for (const char c : text) {
      if (std::isdigit(static_cast<unsigned char>(c))) return ListStyle::Decimal;
      if (std::isupper(static_cast<unsigned char>(c))) return ListStyle::UpperAlpha;
      if (std::islower(static_cast<unsigned char>(c))) return ListStyle::LowerAlpha;
    }
    return ListStyle::Bullet;
  }

  void controlWord() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      // "\*" keeps groupStart_, so the word after it still counts as the first of its group and
      // handleWord can skip the group.
      if (c != '*') groupStart_ = false;
      controlSymbol(c);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) && pos_ - start < 32) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    bool hasParameter = false;
    long parameter = 0;
    const std::size_t numberStart = pos_;
    if (pos_ < in_.size() && in_[pos_] == '-') ++pos_;
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_])) && pos_ - numberStart < 10) {
      parameter = parameter * 10 + (in_[pos_] - '0');
      ++pos_;
      hasParameter = true;
    }
    if (hasParameter && in_[numberStart] == '-') parameter = -parameter;
    // A minus without digits is no parameter and is given back: in "\b-x" the hyphen is text.
    if (!hasParameter) pos_ = numberStart;
    // One space after a control word only ends it and is not text; a second space would be.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    // Saved before the reset, because any word after this one is no longer the first of its group.
    const bool atGroupStart = groupStart_;
    groupStart_ = false;
    handleWord(word, hasParameter, parameter, atGroupStart);
  }

  void controlSymbol(char c) {
    switch (c) {
      case '\'': {
        if (pos_ + 2 > in_.size()) return;
        const int high = hexValue(in_[pos_]);
        const int low = hexValue(in_[pos_ + 1]);
        pos_ += 2;
        if (high >= 0 && low >= 0) text(static_cast<unsigned char>(high * 16 + low));
        return;
      }
      case '*': ignorable_ = true; return;
      case '~': unicode(0xA0); return;
      case '_': text('-'); return;
      case '\\':
      case '{':
      case '}': text(static_cast<unsigned char>(c)); return;
      case '\n':
      case '\r': endParagraph(true); return;
      default: return;
    }
  }

  static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  void setDestination(Destination destination) { state().destination = destination; }

  void handleWord(std::string_view word, bool hasParameter, long parameter, bool atGroupStart) {
    State& s = state();
    if (s.destination == Destination::Skip) return;
    // RTF marks destinations a reader may ignore with "\*". Those not understood here are skipped
    // whole, so that their contents do not turn up as text.
    if (atGroupStart && ignorable_ && word != "fldinst" && word != "pn" && word != "shppict") {
      setDestination(Destination::Skip);
      return;
    }
    if (s.destination == Destination::Picture) {
      pictureWord(word, parameter);
      return;
    }
    // Binary data may contain braces and backslashes, so it is stepped over by its length instead
    // of being read. The minimum keeps pos_ within the input when the length claims more than is
    // left.
    if (word == "bin" && hasParameter) {
      const std::size_t length = static_cast<std::size_t>(std::max(0L, parameter));
      const std::size_t available = std::min(length, in_.size() - pos_);
      pos_ += available;
      return;
    }
    // Destinations.
    if (word == "fonttbl") return setDestination(Destination::FontTable);
    if (word == "colortbl") return setDestination(Destination::ColorTable);
    if (word == "stylesheet") return setDestination(Destination::StyleSheet);
    if (word == "pict") {
      picture_ = PictureData{};
      return setDestination(Destination::Picture);
    }
    if (word == "fldinst") {
      fieldInstruction_.clear();
      return setDestination(Destination::FieldInstruction);
    }
    if (word == "field") {
      // Cleared for each field, so that a result without an instruction of its own does not become
      // a link to the previous field's target.
      fieldInstruction_.clear();
      return;
    }
    if (word == "fldrslt") {
      startFieldResult();
      return;
    }
    if (word == "pn") {
      // Stands unless listWord meets a word for another style before the group closes.
      s.listStyle = ListStyle::Bullet;
      return setDestination(Destination::ListDefinition);
    }
    if (word == "listtext") {
      listText_.clear();
      return setDestination(Destination::ListText);
    }
    // The group stays in the surrounding destination, so the \pict inside it is read. The
    // alternative copy in \nonshppict is among the skipped destinations, which keeps the picture
    // from appearing twice.
    if (word == "shppict") return;
    if (skippedDestinations().count(word)) {
      if (const auto found = leftOutDestinations().find(word); found != leftOutDestinations().end())
        leftOut_.insert(found->second);
      return setDestination(Destination::Skip);
    }
    // The list, colour and font destinations are handled before formatWord, because a word can
    // mean something else there: "\f2" in the font table numbers the entry and does not change the
    // font.
    if (s.destination == Destination::ListDefinition) {
      listWord(word);
      return;
    }
    if (s.destination == Destination::ColorTable) {
      colourWord(word, parameter);
      return;
    }
    if (s.destination == Destination::FontTable) {
      if (word == "f") s.fontNumber = static_cast<int>(parameter);
      return;
    }
    if (s.destination == Destination::StyleSheet) {
      if (word == "s") s.styleNumber = static_cast<int>(parameter);
      // Marks an entry that is not a paragraph style, which text() then leaves out of the
      // document's styles.
      if (word == "cs" || word == "ds" || word == "ts") s.characterStyle = true;
    }
    // Also runs for style sheet entries: the formats land in the entry's own State, where text()
    // picks them up once the name is complete.
    if (formatWord(word, hasParameter, parameter)) return;
    if (s.destination == Destination::StyleSheet) return;
    documentWord(word, parameter);
  }

  void listWord(std::string_view word) {
    static const std::map<std::string_view, ListStyle> styles{
        {"pnlvlblt", ListStyle::Bullet},    {"pndec", ListStyle::Decimal},     {"pnucltr", ListStyle::UpperAlpha},
        {"pnlcltr", ListStyle::LowerAlpha}, {"pnucrm", ListStyle::UpperRoman}, {"pnlcrm", ListStyle::LowerRoman}};
    if (const auto found = styles.find(word); found != styles.end()) state().listStyle = found->second;
  }

  // Each word replaces its own byte and keeps the other two: \red255\green128\blue0 goes from
  // 0xff0000 to 0xff8000 and stays there. A colour with none of these words remains unset.
  void colourWord(std::string_view word, long parameter) {
    const auto component = static_cast<std::uint32_t>(std::clamp(parameter, 0L, 255L));
    if (word == "red") colour_ = (colour_.value_or(0) & 0x00ffff) | component << 16;
    if (word == "green") colour_ = (colour_.value_or(0) & 0xff00ff) | component << 8;
    if (word == "blue") colour_ = (colour_.value_or(0) & 0xffff00) | component;
  }

  std::optional<std::uint32_t> colourAt(long index) const {
    // Entry 0 is RTF's automatic colour. It gives no colour, as do a negative index and one past
    // the end of the table.
    if (index <= 0 || static_cast<std::size_t>(index) >= colours_.size()) return std::nullopt;
    return colours_[static_cast<std::size_t>(index)];
  }

  static bool paragraphBorder(const State& s) { return s.borderSide && s.borderSide != 'T' && s.borderSide != 'C'; }

  // Character and paragraph formats; true when the word was one.
  bool formatWord(std::string_view word, bool hasParameter, long parameter) {
    State& s = state();
    CharFormat& c = s.character;
    ParagraphFormat& p = s.paragraph;
    // A switch word without a number turns the format on and one with 0 turns it off: "\b" and
    // "\b1" are bold, "\b0" is not.
    const bool on = !hasParameter || parameter != 0;
    if (word == "plain") {
      c = CharFormat{};
    } else if (word == "b") {
      c.bold = on;
    } else if (word == "i") {
      c.italic = on;
    } else if (word == "ulnone") {
      // Tested before the prefix "ul" below, which would otherwise take this word for an
      // underline.
      c.underline = false;
    } else if (word.substr(0, 2) == "ul" && word != "ulc") {
      c.underline = on;
    } else if (word == "strike" || word == "striked") {
      c.strikeout = on;
    } else if (word == "super" || word == "sub" || word == "nosupersub") {
      c.baseline = word == "super" ? Baseline::Superscript : word == "sub" ? Baseline::Subscript : Baseline::Normal;
    } else if (word == "f") {
      const auto found = fonts_.find(static_cast<int>(parameter));
      // The default font is stored as an empty name, so such text follows the document's font; an
      // unknown number is treated alike.
      c.font = parameter == defaultFont_ || found == fonts_.end() ? "" : found->second;
    } else if (word == "fs") {
      // RTF counts font sizes in half points: \fs24 is 12 points and \fs23 is 11.5. The cap of
      // 3276 gives 1638 points.
      c.pointSize = parameter > 0 ? std::min(parameter, 3276L) / 2.0 : 0;
    } else if (word == "cf") {
      c.colour = colourAt(parameter);
    } else if (word == "cb" || word == "highlight" || word == "chcbpat") {
      c.background = colourAt(parameter);
    } else if (word == "pard") {
      // Back to defaults for everything at paragraph level. Borders and table membership live
      // outside ParagraphFormat and need their own reset, or they would leak into the next
      // paragraph.
      p = ParagraphFormat{};
      s.borders = Borders{};
      s.borderSide = 0;
      s.inTable = false;
    } else if (word == "ql" || word == "qc" || word == "qr" || word == "qj") {
      p.alignment = word == "qc"   ? Alignment::Center
                    : word == "qr" ? Alignment::Right
                    : word == "qj" ? Alignment::Justify
                                   : Alignment::Left;
    } else if (word == "li") {
      p.leftIndent = parameter;
    } else if (word == "ri") {
      p.rightIndent = parameter;
    } else if (word == "fi") {
      p.firstIndent = parameter;
    } else if (word == "sb") {
      p.spaceBefore = parameter;
    } else if (word == "sa") {
      p.spaceAfter = parameter;
    } else if (word == "sl") {
      p.lineSpacing = std::clamp(parameter, -kMaxTwips, kMaxTwips);
    } else if (word == "slmult") {
      p.lineMultiple = parameter == 1;
    } else if (word == "tx") {
      if (p.tabStops.size() < kMaxTabStops) {
        const long stop = std::clamp(parameter, 0L, kMaxTwips);
        // Keeps the stops ascending whatever their order in the file: 1440 after 720 and 2880 goes
        // between them. Stops past kMaxTabStops are dropped.
        p.tabStops.insert(std::upper_bound(p.tabStops.begin(), p.tabStops.end(), stop), stop);
      }
    } else if (word == "pagebb") {
      p.pageBreakBefore = on;
    } else if (word == "s") {
      const auto found = styleNames_.find(static_cast<int>(parameter));
      p.style = found == styleNames_.end() ? "" : found->second;
    } else if (word == "intbl") {
      s.inTable = true;
    } else if (word == "brdrl" || word == "brdrr" || word == "brdrt" || word == "brdrb" || word == "brdrbar" ||
               word == "brdrbtw") {
      // The fifth letter names the side, but \brdrb, \brdrbar and \brdrbtw share a "b" there, so
      // the last two get codes of their own.
      s.borderSide = word == "brdrbar" ? 'x' : word == "brdrbtw" ? 'c' : word[4];
      Borders& b = s.borders;
      (s.borderSide == 'l'   ? b.left
       : s.borderSide == 'r' ? b.right
       : s.borderSide == 't' ? b.top
       : s.borderSide == 'b' ? b.bottom
       : s.borderSide == 'x' ? b.bar
                             : b.between) = true;
    } else if (word.substr(0, 6) == "clbrdr") {
      // Remembering the side still matters: it keeps a following \brdrw or \brsp from changing the
      // paragraph's frame.
      s.borderSide = 'C';  // cell borders are not kept
    } else if (word.substr(0, 6) == "trbrdr") {
      s.borderSide = 'T';
      // A row border counts as one point wide until \brdrw says otherwise.
      rowBorder_ = std::max(rowBorder_, 1);
    } else if (word == "brdrdb") {
      if (paragraphBorder(s)) s.borders.doubleLines = true;
    } else if (word == "brdrw") {
      // Row borders are converted from twips to whole points, rounded and held between 1 and 12:
      // \brdrw30 gives (30 + 10) / 20 = 2, and \brdrw5 is raised from 0 to 1. Paragraph borders
      // stay in twips.
      if (s.borderSide == 'T')
        rowBorder_ = static_cast<int>(std::clamp((parameter + 10) / 20, 1L, 12L));
      else if (paragraphBorder(s))
        s.borders.width = std::clamp(parameter, 0L, 255L);
    } else if (word == "brsp") {
      if (paragraphBorder(s)) s.borders.distance = std::clamp(parameter, 0L, 1440L);
    } else {
      return false;
    }
    return true;
  }

  void documentWord(std::string_view word, long parameter) {
    State& s = state();
    if (word == "paperw" || word == "paperh" || word == "margl" || word == "margr" || word == "margt" ||
        word == "margb") {
      // A size of zero or less keeps the default of PageSetup and does not count as page geometry
      // from the file.
      if (parameter <= 0) return;
      PageSetup& page = document_.page;
      (word == "paperw"   ? page.width
       : word == "paperh" ? page.height
       : word == "margl"  ? page.left
       : word == "margr"  ? page.right
       : word == "margt"  ? page.top
                          : page.bottom) = parameter;
      hasPage_ = true;
    } else if (word == "deff") {
      defaultFont_ = static_cast<int>(parameter);
    } else if (word == "uc") {
      s.ucSkip = static_cast<int>(std::clamp(parameter, 0L, 10L));
    } else if (word == "u") {
      unicode(static_cast<char32_t>(parameter < 0 ? parameter + 65536 : parameter));
      pendingSkip_ = s.ucSkip;
    } else if (word == "par" || word == "sect") {
      endParagraph(true);
    } else if (word == "page") {
      // The break comes before the next paragraph; a page break ends a paragraph with text.
      endParagraph(false);
      pageBreakPending_ = true;
    } else if (word == "trowd") {
      // Each row starts without a border; endRow keeps the widest one seen for the table as a
      // whole.
      rowBorder_ = 0;
      s.borderSide = 0;
    } else if (word == "cell") {
      endCell();
    } else if (word == "row") {
      endRow();
    } else if (word == "tab") {
      appendText("\t");
    } else if (word == "line") {
      appendText("\n");
    } else if (word == "emdash") {
      unicode(0x2014);
    } else if (word == "endash") {
      unicode(0x2013);
    } else if (word == "bullet") {
      unicode(0x2022);
    } else if (word == "lquote") {
      unicode(0x2018);
    } else if (word == "rquote") {
      unicode(0x2019);
    } else if (word == "ldblquote") {
      unicode(0x201C);
    } else if (word == "rdblquote") {
      unicode(0x201D);
    }
  }

  void pictureWord(std::string_view word, long parameter) {
    if (word == "pngblip")
      picture_.type = "png";
    else if (word == "jpegblip")
      picture_.type = "jpg";
    else if (word == "picwgoal")
      picture_.goalWidth = parameter;
    else if (word == "pichgoal")
      picture_.goalHeight = parameter;
    else if (word == "picscalex")
      picture_.scaleX = parameter;
    else if (word == "picscaley")
      picture_.scaleY = parameter;
    else if (word == "bin") {
      const std::size_t length =
          std::min<std::size_t>(static_cast<std::size_t>(std::max(0L, parameter)), in_.size() - pos_);
      // Data past the limit is not stored, yet pos_ still moves over it, or the rest of the bytes
      // would be read as RTF.
      if (picture_.bytes.size() + length <= kMaxPictureBytes) picture_.bytes.append(in_.substr(pos_, length));
      pos_ += length;
    }
  }

  void addPicture(const State& closed) {
    // The type named by the control word must match the signature of the bytes. Metafiles and
    // other kinds leave the type empty and end here too, as does damaged data whose first bytes
    // are wrong.
    if (picture_.type.empty() || pictureTypeOf(picture_.bytes) != picture_.type) {
      leftOut_.insert("pictures other than PNG and JPEG");
      return;
    }
    Picture picture;
    picture.type = picture_.type;
    picture.bytes = std::move(picture_.bytes);
    // The scale is a percentage: a goal of 3000 twips at 50 gives 1500. Without a goal the result
    // is 0, which stands for the picture's own size.
    const auto scaled = [](long goal, long scale) { return goal > 0 ? goal * std::clamp(scale, 1L, 1000L) / 100 : 0; };
    picture.width = scaled(picture_.goalWidth, picture_.scaleX);
    picture.height = scaled(picture_.goalHeight, picture_.scaleY);
    document_.pictures.push_back(std::move(picture));
    // Taken after the push, so the size is the 1-based number of the new picture.
    Run run = pictureRun(static_cast<int>(document_.pictures.size()), closed.character);
    // The picture's group inherited these from the field result around it, so a linked picture
    // keeps its link.
    run.field = closed.field;
    run.target = closed.target;
    addRun(std::move(run));
    picture_ = PictureData{};
  }

  void startFieldResult() {
    // Called for \fldrslt, after the instruction has been collected. From HYPERLINK "news.htm" the
    // target is news.htm; another kind of field, or one without a quoted target, leaves its result
    // as ordinary text.
    State& s = state();
    s.destination = Destination::Text;
    const auto keyword = fieldInstruction_.find("HYPERLINK");
    if (keyword == std::string::npos) return;
    const auto open = fieldInstruction_.find('"', keyword);
    const auto close = open == std::string::npos ? open : fieldInstruction_.find('"', open + 1);
    if (close == std::string::npos) return;
    // appendText joins text only when the field number agrees too, so a new number starts a new
    // run even if the target is the same.
    s.field = ++fieldCount_;
    s.target = fieldInstruction_.substr(open + 1, close - open - 1);
  }

  void text(unsigned char c) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    State& s = state();
    switch (s.destination) {
      case Destination::Skip:
      case Destination::ListDefinition: return;
      case Destination::Picture: pictureNibble(c); return;
      case Destination::FontTable:
        if (c == ';') {
          // A font entry is "number, name, semicolon"; the name is converted as a whole once the
          // semicolon arrives. An entry without a number is not stored.
          if (s.fontNumber >= 0) fonts_[s.fontNumber] = platform::Cp1252ToUtf8(name_);
          name_.clear();
        } else {
          name_ += static_cast<char>(c);
        }
        return;
      case Destination::StyleSheet:
        if (c == ';') {
          // Character styles, nameless entries and style 0, RTF's default style, are not kept.
          // Text that refers to one of them finds no name and gets an empty style.
          if (!s.characterStyle && s.styleNumber > 0 && !name_.empty()) {
            NamedStyle style{platform::Cp1252ToUtf8(name_), s.character, s.paragraph};
            // The \s that numbers the entry also passed through formatWord and may have set a
            // style name, but a NamedStyle's own paragraph format must have none.
            style.paragraph.style.clear();
            styleNames_[s.styleNumber] = style.name;
            document_.styles.push_back(std::move(style));
          }
          name_.clear();
        } else {
          name_ += static_cast<char>(c);
        }
        return;
      case Destination::ColorTable:
        if (c == ';') {
          // An empty entry is stored as well, without a colour, so that later entries keep their
          // index: in ";\red255;" red is number 1.
          colours_.push_back(colour_);
          colour_.reset();
        }
        return;
      case Destination::FieldInstruction: fieldInstruction_ += static_cast<char>(c); return;
      case Destination::ListText: listText_ += static_cast<char>(c); return;
      case Destination::Text: appendText(platform::Cp1252ToUtf8(std::string(1, static_cast<char>(c)))); return;
    }
  }

  void unicode(char32_t code) {
    if (state().destination == Destination::Text) {
      std::string utf8;
      platform::appendUtf8(utf8, code);
      appendText(utf8);
    } else if (state().destination == Destination::FieldInstruction) {
      platform::appendUtf8(fieldInstruction_, code);
    }
  }

  void pictureNibble(unsigned char c) {
    const int value = hexValue(static_cast<char>(c));
    // Spaces and other characters between the hex digits are passed over, as are digits once the
    // size limit is reached.
    if (value < 0 || picture_.bytes.size() >= kMaxPictureBytes) return;
    if (picture_.pendingNibble < 0) {
      picture_.pendingNibble = value;
    } else {
      // Two digits make one byte: "8" waits as 8, then "9" completes 8 * 16 + 9 = 137, or 0x89.
      picture_.bytes += static_cast<char>(picture_.pendingNibble * 16 + value);
      picture_.pendingNibble = -1;
    }
  }

  void appendText(const std::string& text) {
    const State& s = state();
    // Words such as \tab and \line come here from any destination, so the tab at the end of a
    // \listtext group, for example, is dropped here.
    if (s.destination != Destination::Text) return;
    if (!paragraph_.runs.empty()) {
      Run& last = paragraph_.runs.back();
      // Characters arrive one at a time, so without this each would become a run of its own and
      // soon use up kMaxDocumentRuns. Picture runs are not extended, as they hold no text.
      if (!last.picture && last.format == s.character && last.field == s.field && last.target == s.target) {
        last.text += text;
        return;
      }
    }
    addRun(linkRun(text, s.character, s.field, s.target));
  }

  // Counts one more of what a document holds a bounded number of; past the bound the reading
  // stops and the file is refused.
  bool counted(std::size_t& count, std::size_t bound) {
    // The bound itself is still allowed. Once exceeded, overBounds_ stays set, so later calls fail
    // as well and the loop in run() stops.
    if (++count > bound) overBounds_ = true;
    return !overBounds_;
  }
  void addRun(Run run) {
    if (counted(runs_, kMaxDocumentRuns)) paragraph_.runs.push_back(std::move(run));
  }

  static RtfRead tooLarge(RtfRead& result) {
    // document_ has not been moved into the result at this point, so a refused file yields no
    // partial document.
    result.error = "The file is too large to read.";
    result.tooLarge = true;
    return std::move(result);
  }

  ParagraphFormat currentParagraphFormat() {
    const State& s = state();
    ParagraphFormat format = s.paragraph;
    const Borders& b = s.borders;
    // A line between paragraphs does not make a frame by itself; it is only passed on when a side
    // or the bar is set.
    if (b.left || b.right || b.top || b.bottom || b.bar) {
      FrameChoice choice{b.left, b.right, b.top, b.bottom, b.bar, b.doubleLines, b.between};
      format.frame = {frameStyle(choice), b.width, b.distance};
    }
    if (format.list != ListStyle::None) {
      const Paragraph* previous = lastParagraph();
      // A list goes on while paragraphs of the same list style follow each other directly. Two
      // Decimal paragraphs, a plain one and another Decimal one get the numbers 1, 1, none and 2.
      format.listId = previous && previous->format.list == format.list ? previous->format.listId : ++listCount_;
    }
    return format;
  }

  const Paragraph* lastParagraph() const {
    // A table as the last block gives null as well. The pointer holds only until blocks grows, so
    // it is for immediate use.
    if (document_.blocks.empty()) return nullptr;
    return std::get_if<Paragraph>(&document_.blocks.back());
  }

  // With explicitEnd an empty paragraph is kept, as \par makes a blank line. Without it, at \page
  // or the end of the file, only text already gathered is ended. The format is taken now and not
  // at the first character, because RTF applies the properties in force when the paragraph ends.
  void endParagraph(bool explicitEnd) {
    if ((!explicitEnd && paragraph_.runs.empty()) || !counted(paragraphs_, kMaxDocumentParagraphs)) return;
    paragraph_.format = currentParagraphFormat();
    // A paragraph in a table cannot take the break; it waits for the first one outside.
    if (pageBreakPending_ && !state().inTable) {
      paragraph_.format.pageBreakBefore = true;
      pageBreakPending_ = false;
    }
    if (state().inTable) {
      cell_.paragraphs.push_back(std::move(paragraph_));
    } else {
      // The first paragraph outside the table closes it, and the table has to enter blocks first
      // to keep the order of the page.
      flushTable();
      document_.blocks.emplace_back(std::move(paragraph_));
    }
    paragraph_ = Paragraph{};
  }

  void endCell() {
    if (!counted(paragraphs_, kMaxDocumentParagraphs)) return;
    paragraph_.format = currentParagraphFormat();
    // Added even when empty, so a cell ended by \cell has at least one paragraph.
    cell_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = Paragraph{};
    addCell();
  }

  // Cells past the widest row a table may have join the row's last cell, so a row of
  // thousands of cells cannot make every row as wide.
  void addCell() {
    // row_.back() below relies on kRtfMaxTableColumns being at least 1.
    if (row_.size() < static_cast<std::size_t>(kRtfMaxTableColumns))
      row_.push_back(std::move(cell_));
    else
      for (Paragraph& paragraph : cell_.paragraphs) row_.back().paragraphs.push_back(std::move(paragraph));
    cell_ = TableCell{};
  }

  void endRow() {
    if (!counted(tableRows_, kMaxDocumentTableRows)) return;
    // A table has a single border width, so the widest row border wins.
    table_.border = std::max(table_.border, rowBorder_);
    // A \row without cells adds no row, though it has been counted against the bound.
    if (!row_.empty()) table_.rows.push_back(std::move(row_));
    row_.clear();
  }

  // Closes from the inside out: open cell, then row, then table. With nothing gathered it does
  // nothing, so endParagraph can call it before each paragraph outside a table.
  void flushTable() {
    if (!cell_.paragraphs.empty()) addCell();  // a cell the file did not end
    if (!row_.empty()) endRow();
    if (table_.rows.empty()) return;
    std::size_t columns = 0;
    for (const auto& row : table_.rows) columns = std::max(columns, row.size());
    // Shorter rows are filled up with empty cells, as a Table needs rows of equal length: after
    // rows of 2 and 3 cells, the first gets a third.
    for (auto& row : table_.rows) row.resize(columns);
    document_.blocks.emplace_back(std::move(table_));
    table_ = Table{};
  }

  // Only a view, so the caller's bytes must stay in place until run() returns.
  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<State> stack_;
  bool groupStart_ = false;
  bool ignorable_ = false;
  int pendingSkip_ = 0;
  RichDocument document_;
  bool hasPage_ = false;
  Paragraph paragraph_;
  TableCell cell_;
  std::vector<TableCell> row_;
  Table table_;
  std::map<int, std::string> fonts_;
  int defaultFont_ = 0;
  std::vector<std::optional<std::uint32_t>> colours_;
  std::optional<std::uint32_t> colour_;
  std::map<int, std::string> styleNames_;
  // Shared by the font table and the style sheet; each semicolon clears it for the next entry.
  std::string name_;
  std::string fieldInstruction_;
  std::string listText_;
  int fieldCount_ = 0;
  int rowBorder_ = 0;
  int listCount_ = 0;
  PictureData picture_;
  bool pageBreakPending_ = false;
  // A set, so ten footnotes are reported once and the names come out in alphabetical order.
  std::set<std::string> leftOut_;
  std::size_t paragraphs_ = 0;
  std::size_t runs_ = 0;
  std::size_t tableRows_ = 0;
  bool overBounds_ = false;
};

}  // namespace

RtfRead readRtf(std::string_view rtf) { return Reader(rtf).run(); }

// An empty list gives an empty string, so there is nothing to show. "comments" and "footnotes" end
// the sentence as "comments, footnotes."
std::string leftOutNotice(const std::vector<std::string>& leftOut) {
  if (leftOut.empty()) return {};
  std::string names;
  for (const std::string& name : leftOut) names += (names.empty() ? "" : ", ") + name;
  return "Left out of the document, as the editor does not keep them: " + names + ".";
}

}  // namespace kr::designer
