/*
 * Cells are turned into records as soon as they are added, while fonts, formats, looks and texts
 * are kept in lists and written when bytes() is called. Cells refer to looks, and looks to fonts,
 * by number, so a look or font has to be added before its number can be used. bytes() first builds
 * the workbook stream, with the shared tables ahead of the worksheet, and then wraps it in the
 * container. It changes no member, so it can be called again after more cells were added.
 */
#pragma once
// Writes small .xls workbooks (BIFF8 records in a compound document) for the tests: one
// worksheet "Sheet1" after the given fonts, number formats and cell looks, with the cells'
// records as given. Texts go through the shared string table.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kr::testing {

class XlsFileWriter {
 public:
  struct Font {
    bool bold = false, italic = false, underline = false, strikeout = false;
    std::uint16_t colour = 0x7FFF;  // palette index
  };
  struct Look {
    std::uint16_t font = 0;  // 0 or a number addFont gave
    std::uint16_t format = 0;
    std::uint8_t align = 0;  // 1 left, 2 centre, 3 right
    std::uint16_t fill = 0;  // palette index of a solid fill; 0: none
  };

  // Returns the font's number in the looks (the four plain fonts come first, 4 is skipped).
  std::uint16_t addFont(const Font& font) {
    // The list already counts the new font when its number is taken: the first one gets 4 + 1 = 5,
    // although it is the fifth font record written.
    fonts_.push_back(font);
    return static_cast<std::uint16_t>(4 + fonts_.size());
  }
  // The caller picks the index and puts the same one into Look::format; nothing here checks that
  // the two agree.
  void addFormat(std::uint16_t index, const std::string& code) { formats_.push_back({index, code}); }
  // Returns the look's XF number (the first 16 are the plain ones every workbook has).
  std::uint16_t addLook(const Look& look) {
    // The first look gets 15 + 1 = 16, directly after the plain ones. Row and column arguments
    // elsewhere are zero-based as well.
    looks_.push_back(look);
    return static_cast<std::uint16_t>(15 + looks_.size());
  }
  void date1904() { date1904_ = true; }

  void text(std::uint16_t row, std::uint16_t col, const std::string& text, std::uint16_t xf = 15) {
    std::string data = cellHead(row, col, xf);
    // The cell holds the text's place in the string table, so it must be taken before the text is
    // added. Equal texts are not merged; each cell gets its own entry.
    add32(data, static_cast<std::uint32_t>(strings_.size()));
    strings_.push_back(text);
    cell(0x00FD, data, row, col);
  }
  void number(std::uint16_t row, std::uint16_t col, double value, std::uint16_t xf = 15) {
    std::string data = cellHead(row, col, xf);
    addDouble(data, value);
    cell(0x0203, data, row, col);
  }
  void rk(std::uint16_t row, std::uint16_t col, std::int32_t whole, std::uint16_t xf = 15) {
    std::string data = cellHead(row, col, xf);
    // The value goes above the two lowest bits, and the 2 marks it as a whole number: 5 becomes 5
    // * 4 + 2 = 22. It is made unsigned first so that negative numbers shift cleanly. Only 30 bits
    // are left for the number.
    add32(data, static_cast<std::uint32_t>(whole) << 2 | 2);
    cell(0x027E, data, row, col);
  }
  // Has no default look, since a cell without content is there just to carry one.
  void blank(std::uint16_t row, std::uint16_t col, std::uint16_t xf) { cell(0x0201, cellHead(row, col, xf), row, col); }
  // A formula (=1+1, whatever the result says) with its last numeric result.
  void formula(std::uint16_t row, std::uint16_t col, double result, std::uint16_t xf = 15) {
    std::string data = cellHead(row, col, xf);
    addDouble(data, result);
    formulaTail(data);
    cell(0x0006, data, row, col);
  }
  // A formula whose last result is a text, written in the STRING record after it.
  void textFormula(std::uint16_t row, std::uint16_t col, const std::string& result, std::uint16_t xf = 15) {
    std::string data = cellHead(row, col, xf);
    // In place of a number come eight bytes ending in FF FF, which tell a reader that the result
    // follows separately. The length is given because the zeros would otherwise end the string at
    // once.
    data += std::string("\0\0\0\0\0\0\xFF\xFF", 8);
    formulaTail(data);
    cell(0x0006, data, row, col);
    std::string string;
    add16(string, static_cast<std::uint16_t>(result.size()));
    string += '\0';
    string += result;
    // Added straight after the formula's record, because it belongs to the formula before it. The
    // used range was already widened by cell().
    cells_ += record(0x0207, string);
  }

  std::string bytes() const { return compound(workbook()); }

 private:
  // The file format stores the low byte first. Writing byte by byte keeps that order on any
  // machine.
  static void add16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
  }
  static void add32(std::string& out, std::uint32_t value) {
    add16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    add16(out, static_cast<std::uint16_t>(value >> 16));
  }
  static void addDouble(std::string& out, double value) {
    std::uint64_t bits = 0;
    // Copies the bit pattern of the double, which the format stores as it is, with the lower half
    // first.
    std::memcpy(&bits, &value, sizeof bits);
    add32(out, static_cast<std::uint32_t>(bits));
    add32(out, static_cast<std::uint32_t>(bits >> 32));
  }
  static std::string record(std::uint16_t type, const std::string& data) {
    std::string out;
    add16(out, type);
    // The length field has 16 bits and no record is split, so the data must stay below 65536
    // bytes. For the string table this limits all texts of a workbook together.
    add16(out, static_cast<std::uint16_t>(data.size()));
    return out + data;
  }
  static std::string cellHead(std::uint16_t row, std::uint16_t col, std::uint16_t xf) {
    std::string data;
    add16(data, row);
    add16(data, col);
    add16(data, xf);
    return data;
  }
  // Flags, a cache id and the parsed formula =1+1.
  static void formulaTail(std::string& data) {
    add16(data, 0);
    add32(data, 0);
    // Two pushes of the number 1, three bytes each, and one byte for the addition. The length 7 is
    // needed because of the zero bytes inside.
    const std::string tokens("\x1E\x01\x00\x1E\x01\x00\x03", 7);
    add16(data, static_cast<std::uint16_t>(tokens.size()));
    data += tokens;
  }
  void cell(std::uint16_t type, const std::string& data, std::uint16_t row, std::uint16_t col) {
    cells_ += record(type, data);
    // Both hold one more than the last index used. Row 65535 gives 65536, which no longer fits
    // into 16 bits, hence the wider type for rows.
    rows_ = std::max<std::uint32_t>(rows_, row + 1u);
    cols_ = std::max<std::uint16_t>(cols_, static_cast<std::uint16_t>(col + 1));
  }
  static std::string bof(std::uint16_t kind) {
    std::string data;
    add16(data, 0x0600);
    add16(data, kind);
    add16(data, 0x0DBB);
    add16(data, 0x07CC);
    add32(data, 0);
    add32(data, 0x0206);
    return record(0x0809, data);
  }
  static std::string xf(std::uint16_t font, std::uint16_t format, std::uint16_t kind, std::uint8_t align,
                        std::uint16_t fill) {
    std::string data;
    add16(data, font);
    add16(data, format);
    add16(data, kind);
    data += static_cast<char>(align | 0x20);
    data += std::string(7, '\0');
    // The solid pattern is switched on only when a fill colour is given; without it the colour
    // would not show.
    add32(data, fill ? 1u << 26 : 0u);
    // The shifts bind before the ors: the pattern colour takes the low seven bits and the
    // background colour the next seven. Fill 13 gives 13 + 64 * 128 = 8205, no fill gives 64 + 65
    // * 128 = 8384.
    add16(data, static_cast<std::uint16_t>(fill ? fill | 64 << 7 : 64 | 65 << 7));
    return record(0x00E0, data);
  }

  std::string workbook() const {
    std::string globals = bof(0x0005);
    std::string codepage;
    add16(codepage, 1200);
    globals += record(0x0042, codepage);
    std::string mode;
    add16(mode, date1904_ ? 1 : 0);
    globals += record(0x0022, mode);
    // The four plain fonts are written ahead of the added ones, which is what the numbers from
    // addFont count on.
    std::vector<Font> fonts(4);
    fonts.insert(fonts.end(), fonts_.begin(), fonts_.end());
    for (const Font& font : fonts) {
      std::string data;
      add16(data, 200);
      add16(data, static_cast<std::uint16_t>((font.italic ? 2 : 0) | (font.strikeout ? 8 : 0)));
      add16(data, font.colour);
      add16(data, font.bold ? 700 : 400);
      add16(data, 0);
      data += static_cast<char>(font.underline ? 1 : 0);
      data += std::string("\0\0\0", 3);
      data += static_cast<char>(5);
      data += '\0';
      data += "Arial";
      globals += record(0x0031, data);
    }
    for (const auto& [index, code] : formats_) {
      std::string data;
      add16(data, index);
      add16(data, static_cast<std::uint16_t>(code.size()));
      data += '\0';
      data += code;
      globals += record(0x041E, data);
    }
    // Fifteen of one kind and then a cell look make numbers 0 to 15. So 15 is the plain cell look
    // that the cell methods use by default, and the added looks start at 16.
    for (int i = 0; i < 15; ++i) globals += xf(0, 0, 0xFFF5, 0, 0);
    globals += xf(0, 0, 0x0001, 0, 0);
    for (const Look& look : looks_) globals += xf(look.font, look.format, 0x0001, look.align, look.fill);
    std::string sheetRecord;
    add32(sheetRecord, 0);  // patched below
    add16(sheetRecord, 0);
    sheetRecord += static_cast<char>(6);
    sheetRecord += '\0';
    sheetRecord += "Sheet1";
    // The placeholder is the first field of the next record's data, behind four bytes of type and
    // length. The position has to be taken before that record is appended.
    const std::size_t positionAt = globals.size() + 4;
    globals += record(0x0085, sheetRecord);
    std::string sst;
    // One number counts the uses and the other the different texts. They are equal because each
    // text cell has an entry of its own.
    add32(sst, static_cast<std::uint32_t>(strings_.size()));
    add32(sst, static_cast<std::uint32_t>(strings_.size()));
    for (const std::string& text : strings_) {
      // The length counts characters and each is written as one byte, so the texts should be plain
      // ASCII.
      add16(sst, static_cast<std::uint16_t>(text.size()));
      sst += '\0';
      sst += text;
    }
    globals += record(0x00FC, sst);
    globals += record(0x000A, "");
    // The worksheet follows directly after these records, so its start is known only now. The
    // patch overwrites four bytes in place and leaves the length as it is.
    const std::uint32_t sheetStart = static_cast<std::uint32_t>(globals.size());
    for (int i = 0; i < 4; ++i)
      globals[positionAt + static_cast<std::size_t>(i)] = static_cast<char>(sheetStart >> (8 * i));
    std::string sheet = bof(0x0010);
    std::string dimensions;
    add32(dimensions, 0);
    add32(dimensions, rows_);
    add16(dimensions, 0);
    add16(dimensions, cols_);
    add16(dimensions, 0);
    sheet += record(0x0200, dimensions);
    sheet += cells_;
    sheet += record(0x000A, "");
    std::string stream = globals + sheet;
    if (stream.size() < 4096) stream.resize(4096, '\0');  // large enough to stay out of the mini stream
    return stream;
  }

  // A compound document of one stream "Workbook": the allocation table in sector 0, the
  // directory in sector 1, the stream from sector 2 on.
  static std::string compound(std::string stream) {
    // Rounds up to whole sectors: 4096 bytes give 8, 4097 give 9. The stream is then padded to
    // match.
    const std::size_t sectors = (stream.size() + 511) / 512;
    stream.resize(sectors * 512, '\0');
    std::string header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header += std::string(16, '\0');
    add16(header, 0x003E);
    add16(header, 3);
    add16(header, 0xFFFE);
    // Sector sizes are given as powers of two: 9 means 512 bytes, the size all the padding here
    // relies on, and the 6 after it means 64 for the mini stream.
    add16(header, 9);
    add16(header, 6);
    header += std::string(6, '\0');
    add32(header, 0);  // directory sectors
    add32(header, 1);  // allocation table sectors
    add32(header, 1);  // first directory sector
    add32(header, 0);
    // Streams shorter than this belong in the mini stream, which is not written here. The padding
    // in workbook() must therefore not be smaller than this value.
    add32(header, 4096);
    add32(header, 0xFFFFFFFE);
    add32(header, 0);
    add32(header, 0xFFFFFFFE);
    add32(header, 0);
    // The first of 109 places for table sectors; the loop after it marks the other 108 as unused
    // and so fills the header to 512 bytes.
    add32(header, 0);  // the allocation table's sector
    while (header.size() < 512) add32(header, 0xFFFFFFFF);

    // Entry n names the sector that follows sector n. The first two stand for the table itself and
    // the one-sector directory. With 8 stream sectors, entries 2 to 8 point to 3 to 9 and entry 9
    // ends the chain. One table sector has 128 entries, so the stream may take at most 126
    // sectors, or 64512 bytes.
    std::string fat;
    add32(fat, 0xFFFFFFFD);
    add32(fat, 0xFFFFFFFE);
    for (std::size_t i = 0; i < sectors; ++i)
      add32(fat, i + 1 == sectors ? 0xFFFFFFFE : static_cast<std::uint32_t>(i + 3));
    while (fat.size() < 512) add32(fat, 0xFFFFFFFF);

    // Builds one directory entry of exactly 128 bytes, so that four of them fill the directory's
    // sector.
    const auto entry = [](const std::string& name, std::uint8_t type, std::uint32_t child, std::uint32_t start,
                          std::uint32_t size) {
      std::string data;
      for (const char c : name) add16(data, static_cast<std::uint8_t>(c));
      add16(data, 0);
      data.resize(64, '\0');
      // The length is in bytes and includes the closing zero: "Workbook" gives 8 * 2 + 2 = 18. An
      // unused entry has length 0.
      add16(data, static_cast<std::uint16_t>(name.empty() ? 0 : name.size() * 2 + 2));
      data += static_cast<char>(type);
      data += static_cast<char>(1);
      add32(data, 0xFFFFFFFF);
      add32(data, 0xFFFFFFFF);
      add32(data, child);
      data += std::string(16 + 4 + 16, '\0');
      add32(data, start);
      add32(data, size);
      add32(data, 0);
      return data;
    };
    // The root names entry 1, the stream, as its child, and the stream starts at sector 2. The two
    // empty entries only fill up the sector.
    std::string directory = entry("Root Entry", 5, 1, 0xFFFFFFFE, 0) +
                            entry("Workbook", 2, 0xFFFFFFFF, 2, static_cast<std::uint32_t>(stream.size())) +
                            entry("", 0, 0xFFFFFFFF, 0, 0) + entry("", 0, 0xFFFFFFFF, 0, 0);
    // Sectors are numbered from the end of the header, so this order is what makes the table
    // sector 0, the directory sector 1 and the stream sector 2.
    return header + fat + directory + stream;
  }

  std::vector<Font> fonts_;
  std::vector<std::pair<std::uint16_t, std::string>> formats_;
  std::vector<Look> looks_;
  std::vector<std::string> strings_;
  // Finished records in the order of the calls; they are copied into the worksheet as they are,
  // without sorting by row.
  std::string cells_;
  std::uint32_t rows_ = 0;
  std::uint16_t cols_ = 0;
  bool date1904_ = false;
};

}  // namespace kr::testing
