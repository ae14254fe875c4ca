/*
 * Reads one sheet out of a BIFF8 stream in two passes over its records. The first pass starts at
 * offset 0 and gathers fonts, cell formats, number formats, palette, date mode and the offset of
 * the named sheet. These tables are then resolved into finished styles, and the second pass reads
 * the cells from the sheet's offset, each pointing to a style by index. The order matters, because
 * cells check their index against the finished styles. Number fields that run past a record's end
 * read as zero, and strings are cut at its end.
 */
#include "sheeteditor/xlsreader/BiffWorkbook.h"

#include <array>
#include <cstring>

#include "platform/runtime/Utf8.h"

namespace kr::sheeteditor {

namespace {

// Record types as they stand in the first two bytes of each record. Types without a case in the
// switches are stepped over by their length.
enum Record : std::uint16_t {
  kFormula = 0x0006,
  kEof = 0x000A,
  kDateMode = 0x0022,
  kFont = 0x0031,
  kPalette = 0x0092,
  kBoundSheet = 0x0085,
  kMulRk = 0x00BD,
  kMulBlank = 0x00BE,
  kXf = 0x00E0,
  kLabelSst = 0x00FD,
  kBlank = 0x0201,
  kNumber = 0x0203,
  kLabel = 0x0204,
  kBoolErr = 0x0205,
  kString = 0x0207,
  kRk = 0x027E,
  kFormat = 0x041E,
  kBof = 0x0809,
};

constexpr std::uint16_t kBiff8 = 0x0600;

// The colours 8 to 63 a workbook uses when it has no palette of its own.
constexpr std::array<std::uint32_t, 56> kDefaultPalette{
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// Little-endian: the bytes 09 08 give 0x0809. A field that passes the end gives 0. The casts to
// unsigned char matter, since a negative char would be sign-extended over the other byte.
std::uint16_t u16(std::string_view data, std::size_t at) {
  if (at + 2 > data.size()) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1])
                                                                               << 8);
}

// The low half comes first, and each half is checked by itself, so a field with only two bytes
// left keeps them as its low half.
std::uint32_t u32(std::string_view data, std::size_t at) {
  return static_cast<std::uint32_t>(u16(data, at)) | static_cast<std::uint32_t>(u16(data, at + 2)) << 16;
}

// The bits are put together as an integer and then copied, which avoids reading a double through a
// pointer to another type or an unaligned address.
double f64(std::string_view data, std::size_t at) {
  std::uint64_t bits = static_cast<std::uint64_t>(u32(data, at)) | static_cast<std::uint64_t>(u32(data, at + 4)) << 32;
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Unpacks a number squeezed into 32 bits. Bit 1 says the upper 30 bits are a signed integer,
// otherwise they are the top of a double whose other bits are zero; bit 0 says to divide by 100.
// So 0x0000C0E7 is 49383, shifted to 12345, and gives 123.45, while 0x3FF00000 gives 1.0.
double rkValue(std::uint32_t rk) {
  double value = 0;
  if (rk & 2) {
    value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  } else {
    const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
    std::memcpy(&value, &bits, sizeof value);
  }
  return rk & 1 ? value / 100 : value;
}

// Characters of a string: one byte each (the low byte of UTF-16) or two.
std::string characters(std::string_view data, std::size_t at, std::size_t count, bool wide) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t offset = at + i * (wide ? 2 : 1);
    // A count larger than the data ends the text at the last whole character instead of reading
    // on.
    if (offset + (wide ? 2 : 1) > data.size()) break;
    const char32_t code = wide ? u16(data, offset) : static_cast<unsigned char>(data[offset]);
    platform::appendUtf8(text, code);
  }
  return text;
}

// A string with a 16-bit count, option flags and optional rich-text and extension headers.
std::string unicodeString(std::string_view data, std::size_t at) {
  const std::size_t count = u16(data, at);
  if (at + 2 >= data.size()) return {};
  const auto flags = static_cast<unsigned char>(data[at + 2]);
  std::size_t start = at + 3;
  // Both optional headers lie between the flags and the characters: two bytes for the number of
  // rich-text runs, four for the extension size. With flags 0x09 the text starts at `at` + 5 and
  // takes two bytes a character.
  if (flags & 0x08) start += 2;
  if (flags & 0x04) start += 4;
  return characters(data, start, count, flags & 1);
}

// A string with an 8-bit count and option flags.
std::string shortString(std::string_view data, std::size_t at) {
  // At least the count and flags must be there. The bytes 02 00 41 42 give "AB".
  if (at + 1 >= data.size()) return {};
  return characters(data, at + 2, static_cast<unsigned char>(data[at]), data[at + 1] & 1);
}

// The default colour index lies outside the palette, so colour() resolves it to none, meaning
// automatic.
struct Font {
  bool bold = false, italic = false, underline = false, strikeout = false;
  std::uint16_t colour = 0x7FFF;
};

// A cell format as stored, still holding indexes and codes; styleOf() turns it into a BiffStyle.
// Foreground 64 also resolves to no colour.
struct Xf {
  std::uint16_t font = 0;
  std::uint16_t format = 0;
  std::uint8_t align = 0;
  std::uint8_t pattern = 0;
  std::uint16_t foreground = 64;
};

// Holds only a view of the stream, so the bytes must outlive the reader; the sheet it returns owns
// its strings. The tables grow as records are read, so each Reader serves a single call of
// sheet().
class Reader {
 public:
  explicit Reader(std::string_view stream) : stream_(stream) {}

  std::optional<BiffSheet> sheet(std::string_view name) {
    std::optional<std::size_t> sheetStart;
    std::size_t at = 0;
    bool first = true;
    std::uint16_t type = 0;
    for (std::string_view data; next(at, type, data);) {
      // The very first record must open a BIFF8 stream. Other versions lay out their records
      // differently, so they are refused before anything is read from them.
      if (first && (type != kBof || u16(data, 0) != kBiff8)) return std::nullopt;
      first = false;
      if (type == kEof) break;
      globalRecord(type, data, name, sheetStart);
    }
    // Covers a name that was not found, an empty stream, and an offset pointing past the end.
    if (!sheetStart || *sheetStart >= stream_.size()) return std::nullopt;
    BiffSheet sheet;
    sheet.date1904 = date1904_;
    // Styles are made only after the whole first pass, so the order of palette, font and format
    // records does not matter. One style per cell format, in the same order, keeps a cell's format
    // index valid as a style index.
    for (const Xf& xf : xfs_) sheet.styles.push_back(styleOf(xf));
    // Style 0 has to exist, since cells with an index out of range fall back to it.
    if (sheet.styles.empty()) sheet.styles.push_back(BiffStyle{{}, {}, {}, {}, {}, {}, 0, "General"});
    at = *sheetStart;
    // The formula cell whose text is still to come, by row and column. A formula record has no
    // room for text, so a text result arrives in a string record of its own.
    std::optional<std::pair<unsigned, unsigned>> pendingString;
    for (std::string_view data; next(at, type, data);) {
      if (type == kEof) break;
      if (type == kString && pendingString) {
        if (const auto found = sheet.cells.find(*pendingString); found != sheet.cells.end())
          found->second.text = unicodeString(data, 0);
      }
      pendingString.reset();
      cellRecord(type, data, sheet, pendingString);
    }
    return sheet;
  }

 private:
  // The next record from `at`: false at the end of the stream or at a record cut short.
  bool next(std::size_t& at, std::uint16_t& type, std::string_view& data) const {
    // Each record has a four-byte header, type then data length. The header 09 08 10 00 means type
    // 0x0809 with 16 bytes of data, and moves `at` on by 20. On failure `at` stays where it was.
    if (at + 4 > stream_.size()) return false;
    type = u16(stream_, at);
    const std::size_t length = u16(stream_, at + 2);
    if (at + 4 + length > stream_.size()) return false;
    data = stream_.substr(at + 4, length);
    at += 4 + length;
    return true;
  }

  // Takes in one record of the first pass. Fonts and cell formats are appended in stream order
  // because other records refer to them by position; skipping one would shift all that follow.
  void globalRecord(std::uint16_t type, std::string_view data, std::string_view name,
                    std::optional<std::size_t>& sheetStart) {
    switch (type) {
      case kDateMode: date1904_ = u16(data, 0) == 1; break;
      case kFont: {
        Font font;
        const std::uint16_t attributes = u16(data, 2);
        font.italic = attributes & 0x02;
        font.strikeout = attributes & 0x08;
        font.colour = u16(data, 4);
        // The weight is a number, 400 for normal and 700 for bold.
        font.bold = u16(data, 6) >= 700;
        // Every underline kind, single or double, counts as underlined.
        font.underline = data.size() > 10 && data[10] != 0;
        fonts_.push_back(font);
        break;
      }
      case kFormat: formats_[u16(data, 0)] = unicodeString(data, 2); break;
      case kXf: {
        Xf xf;
        xf.font = u16(data, 0);
        xf.format = u16(data, 2);
        xf.align = data.size() > 6 ? static_cast<std::uint8_t>(data[6] & 0x07) : 0;
        // The fill pattern is the top six bits of this field: 0x04000000 >> 26 is 1, a solid fill.
        xf.pattern = static_cast<std::uint8_t>(u32(data, 14) >> 26);
        // The low seven bits are the foreground index and the bits above belong to the background:
        // 0x200A gives 10.
        xf.foreground = u16(data, 18) & 0x7F;
        xfs_.push_back(xf);
        break;
      }
      case kPalette: {
        const std::size_t count = u16(data, 0);
        // Each colour takes four bytes: red, green, blue and one unused. The loop stops at the
        // stated count, at 56 colours or at the end of the data, and colours not reached keep
        // their defaults.
        for (std::size_t i = 0; i < count && i < palette_.size() && 2 + i * 4 + 3 <= data.size(); ++i)
          palette_[i] = static_cast<std::uint32_t>(static_cast<unsigned char>(data[2 + i * 4])) << 16 |
                        static_cast<std::uint32_t>(static_cast<unsigned char>(data[3 + i * 4])) << 8 |
                        static_cast<unsigned char>(data[4 + i * 4]);
        break;
      }
      case kBoundSheet:
        // The first sheet whose name matches exactly, case included, wins. Its offset counts from
        // the start of the stream, so it can be used directly for the second pass.
        if (!sheetStart && shortString(data, 6) == name) sheetStart = u32(data, 0);
        break;
      default: break;
    }
  }

  // Takes in one record of the second pass. Row and column are read before the type is known,
  // which does no harm: a cell is only created by a case that calls cell().
  void cellRecord(std::uint16_t type, std::string_view data, BiffSheet& sheet,
                  std::optional<std::pair<unsigned, unsigned>>& pendingString) const {
    const unsigned row = u16(data, 0);
    const unsigned col = u16(data, 2);
    // Creates the cell on first use and returns the existing one after that. The style index is
    // checked here, so every stored index is valid for sheet.styles.
    const auto cell = [&](unsigned column, std::size_t xf) -> BiffCell& {
      BiffCell& found = sheet.cells[{row, column}];
      found.style = xf < sheet.styles.size() ? xf : 0;
      return found;
    };
    switch (type) {
      case kNumber: cell(col, u16(data, 4)).number = f64(data, 6); break;
      case kRk: cell(col, u16(data, 4)).number = rkValue(u32(data, 6)); break;
      case kMulRk:
      case kMulBlank: {
        // A run of neighbouring cells in one record: two bytes of format each, plus four of packed
        // number for kMulRk. The last two bytes hold the final column, and the + 2 in the loop
        // keeps them from being read as a cell. Three numbers make 24 bytes, read at 4, 10 and 16.
        const std::size_t width = type == kMulRk ? 6 : 2;
        for (std::size_t at = 4, column = col; at + width + 2 <= data.size(); at += width, ++column) {
          BiffCell& entry = cell(static_cast<unsigned>(column), u16(data, at));
          if (type == kMulRk) entry.number = rkValue(u32(data, at + 2));
        }
        break;
      }
      case kLabelSst:
      case kLabel:
      // Text and blank cells get just their style here; number and text stay unset.
      case kBlank: cell(col, u16(data, 4)); break;
      case kBoolErr: {
        // Byte 7 tells whether byte 6 is an error code or a truth value.
        const bool error = data.size() > 7 && data[7];
        cell(col, u16(data, 4)).text = resultText(error, static_cast<unsigned char>(data.size() > 6 ? data[6] : 0));
        break;
      }
      case kFormula: {
        BiffCell& entry = cell(col, u16(data, 4));
        // The result takes bytes 6 to 13. If the last two are 0xFFFF it is not a number, and byte
        // 6 gives the kind: 0 text, 1 truth value, 2 error. Byte 8 then holds the value, so kind 2
        // with 0x07 becomes "#DIV/0!".
        if (u16(data, 12) != 0xFFFF) {
          entry.number = f64(data, 6);
          break;
        }
        const auto kind = static_cast<unsigned char>(data.size() > 6 ? data[6] : 0);
        const auto value = static_cast<unsigned char>(data.size() > 8 ? data[8] : 0);
        if (kind == 0)
          pendingString = std::pair{row, col};
        else if (kind == 1)
          entry.text = resultText(false, value);
        else if (kind == 2)
          entry.text = resultText(true, value);
        else
          entry.text = "";
        break;
      }
      default: break;
    }
  }

  // Serves both the truth value and error cells and the formula results. Codes not listed, 0x2A
  // among them, read as "#N/A".
  static std::string resultText(bool error, unsigned char value) {
    if (!error) return value ? "TRUE" : "FALSE";
    switch (value) {
      case 0x00: return "#NULL!";
      case 0x07: return "#DIV/0!";
      case 0x0F: return "#VALUE!";
      case 0x17: return "#REF!";
      case 0x1D: return "#NAME?";
      case 0x24: return "#NUM!";
      default: return "#N/A";
    }
  }

  // Indexes 0 to 7 are fixed and ignore the workbook's own palette. From 8 on the palette applies,
  // shifted by 8: index 10 is palette_[2], red by default.
  std::optional<std::uint32_t> colour(std::uint16_t index) const {
    if (index < 8) return kDefaultPalette[index];
    if (index < 64) return palette_[index - 8];
    return std::nullopt;  // the system's window text or background: automatic
  }

  BiffStyle styleOf(const Xf& xf) const {
    BiffStyle style;
    // Font number 4 is never written; the fonts after it are numbered from 5.
    const std::size_t fontIndex = xf.font < 4 ? xf.font : xf.font - 1u;
    // Format font 3 is fonts_[3], but font 5 is fonts_[4]. An index beyond the table leaves the
    // style plain with automatic colour.
    if (fontIndex < fonts_.size()) {
      const Font& font = fonts_[fontIndex];
      style.bold = font.bold;
      style.italic = font.italic;
      style.underline = font.underline;
      style.strikeout = font.strikeout;
      style.colour = colour(font.colour);
      // Explicit black is treated as automatic, so a style carries a text colour only when it
      // differs from black.
      if (style.colour == 0x000000u) style.colour.reset();
    }
    // Only a solid fill gives a background; hatched patterns are dropped.
    if (xf.pattern == 1) style.background = colour(xf.foreground);
    // Left, centre and right are kept. General alignment and the remaining kinds become 0, which
    // leaves the side to the value.
    style.align = xf.align == 1 ? 'L' : xf.align == 2 ? 'C' : xf.align == 3 ? 'R' : 0;
    // A format defined in the workbook goes before the built-in one with the same number. If
    // neither is known, the code becomes "General".
    const auto custom = formats_.find(xf.format);
    style.numberFormat = custom != formats_.end() ? custom->second : builtInNumberFormat(xf.format);
    if (style.numberFormat.empty()) style.numberFormat = "General";
    return style;
  }

  std::string_view stream_;
  bool date1904_ = false;
  std::vector<Font> fonts_;
  std::vector<Xf> xfs_;
  // By format number, not by position, as the numbers need not be consecutive.
  std::map<unsigned, std::string> formats_;
  std::array<std::uint32_t, 56> palette_ = kDefaultPalette;
};

}  // namespace

std::optional<BiffSheet> readBiffSheet(std::string_view workbook, std::string_view sheetName) {
  return Reader(workbook).sheet(sheetName);
}

// Numbers missing from the table, such as 23 to 36, give an empty string, which styleOf() replaces
// with "General".
std::string builtInNumberFormat(unsigned index) {
  static const std::map<unsigned, std::string> formats{{0, "General"},
                                                       {1, "0"},
                                                       {2, "0.00"},
                                                       {3, "#,##0"},
                                                       {4, "#,##0.00"},
                                                       {5, "$#,##0_);($#,##0)"},
                                                       {6, "$#,##0_);[Red]($#,##0)"},
                                                       {7, "$#,##0.00_);($#,##0.00)"},
                                                       {8, "$#,##0.00_);[Red]($#,##0.00)"},
                                                       {9, "0%"},
                                                       {10, "0.00%"},
                                                       {11, "0.00E+00"},
                                                       {12, "# ?/?"},
                                                       {13, "# ?\?/??"},
                                                       {14, "m/d/yyyy"},
                                                       {15, "d-mmm-yy"},
                                                       {16, "d-mmm"},
                                                       {17, "mmm-yy"},
                                                       {18, "h:mm AM/PM"},
                                                       {19, "h:mm:ss AM/PM"},
                                                       {20, "h:mm"},
                                                       {21, "h:mm:ss"},
                                                       {22, "m/d/yyyy h:mm"},
                                                       {37, "#,##0_);(#,##0)"},
                                                       {38, "#,##0_);[Red](#,##0)"},
                                                       {39, "#,##0.00_);(#,##0.00)"},
                                                       {40, "#,##0.00_);[Red](#,##0.00)"},
                                                       {45, "mm:ss"},
                                                       {46, "[h]:mm:ss"},
                                                       {47, "mm:ss.0"},
                                                       {48, "##0.0E+0"},
                                                       {49, "@"}};
  const auto found = formats.find(index);
  return found == formats.end() ? std::string() : found->second;
}

}  // namespace kr::sheeteditor
