/*
 * Finds one named stream in the bytes of a compound document and returns a copy of it. A single
 * call runs in a fixed order: the header gives the sector size, then the allocation table is
 * gathered, then the directory is read through that table, and the entry found there leads to the
 * data. One routine follows all sector chains; it is handed a different table, sector size and
 * source for large streams and for small ones. Damage on the way ends in an empty optional.
 */
#include "sheeteditor/xlsreader/CompoundFile.h"

#include <cstdint>
#include <vector>

#include "platform/runtime/BasicText.h"

namespace kr::sheeteditor {

namespace {

constexpr std::string_view kSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::size_t kHeaderDifatEntries = 109;
constexpr std::size_t kDirectoryEntrySize = 128;

// Reads four bytes, lowest first: 01 02 00 00 gives 0x0201, which is 513. Past the end it gives
// the end-of-chain mark, so a link missing from a cut file stops a chain.
std::uint32_t read32(std::string_view bytes, std::size_t at) {
  if (at + 4 > bytes.size()) return kEndOfChain;
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint16_t read16(std::string_view bytes, std::size_t at) {
  if (at + 2 > bytes.size()) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

class Compound {
 public:
  explicit Compound(std::string_view file) : file_(file) {}

  std::optional<std::string> stream(std::string_view name) {
    if (file_.size() < 512 || file_.substr(0, 8) != kSignature) return std::nullopt;
    const std::uint16_t shift = read16(file_, 0x1E);
    const std::uint16_t miniShift = read16(file_, 0x20);
    if ((shift != 9 && shift != 12) || miniShift != 6) return std::nullopt;
    sectorSize_ = std::size_t{1} << shift;
    // Rounded up, so a last sector cut short still counts: 1000 bytes after the header in sectors
    // of 512 make 2.
    sectorCount_ = (file_.size() - 512 + sectorSize_ - 1) / sectorSize_;
    if (!readFat()) return std::nullopt;
    const std::optional<std::string> directory = chain(fat_, read32(file_, 0x30), sectorSize_, file_, 512);
    if (!directory || directory->size() < kDirectoryEntrySize) return std::nullopt;
    const std::string_view entries(*directory);
    const std::size_t cutoff = read32(file_, 0x38);
    for (std::size_t at = 0; at + kDirectoryEntrySize <= entries.size(); at += kDirectoryEntrySize) {
      // Only entries of type 2 hold a stream; a storage of the same name is passed over.
      if (entries[at + 66] != 2 || !platform::EqualsText(entryName(entries, at), name)) continue;
      const std::uint32_t start = read32(entries, at + 116);
      const std::size_t size = read32(entries, at + 120);
      std::optional<std::string> bytes;
      // Streams below the cutoff lie in the mini stream, where start counts pieces of 64 bytes:
      // start 3 is offset 192 there, not a sector of the file.
      if (size < cutoff) {
        const std::optional<std::string> mini = miniStream(entries);
        const std::optional<std::string> miniFat = chain(fat_, read32(file_, 0x3C), sectorSize_, file_, 512);
        if (!mini || !miniFat) return std::nullopt;
        bytes = chain(table(*miniFat), start, 64, *mini, 0);
      } else {
        bytes = chain(fat_, start, sectorSize_, file_, 512);
      }
      // The size has to be checked before resize, which would otherwise fill a short stream with
      // zeros. A chain yields whole sectors, so a stream of 100 bytes arrives as 128 and is cut
      // here.
      if (!bytes || bytes->size() < size) return std::nullopt;
      bytes->resize(size);
      return bytes;
    }
    return std::nullopt;
  }

 private:
  static std::string entryName(std::string_view entries, std::size_t at) {
    // The length field counts bytes, and the name field holds 64 at most, so a larger value may
    // not reach into the fields behind it.
    const std::size_t length = std::min<std::size_t>(read16(entries, at + 64), 64);
    std::string name;
    for (std::size_t i = 0; i + 2 <= length; i += 2) {
      const std::uint16_t unit = read16(entries, at + i);
      if (unit == 0) break;
      name += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return name;
  }

  static std::vector<std::uint32_t> table(std::string_view bytes) {
    std::vector<std::uint32_t> entries(bytes.size() / 4);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = read32(bytes, i * 4);
    return entries;
  }

  // The allocation table: its sectors are listed in the header and in a chain of further
  // list sectors.
  bool readFat() {
    const std::size_t perSector = sectorSize_ / 4;
    std::vector<std::uint32_t> fatSectors;
    for (std::size_t i = 0; i < kHeaderDifatEntries; ++i) fatSectors.push_back(read32(file_, 0x4C + i * 4));
    std::uint32_t next = read32(file_, 0x44);
    for (std::size_t steps = 0; next < sectorCount_; ++steps) {
      // A list that links back to itself would never reach an end mark; more steps than sectors
      // proves such a loop.
      if (steps > sectorCount_) return false;
      const std::size_t at = 512 + next * sectorSize_;
      // The last entry of a list sector is the link to the next one: of 128 entries in 512 bytes,
      // 127 name table sectors.
      for (std::size_t i = 0; i + 1 < perSector; ++i) fatSectors.push_back(read32(file_, at + i * 4));
      next = read32(file_, at + (perSector - 1) * 4);
    }
    std::string bytes;
    for (const std::uint32_t sector : fatSectors) {
      // Unused slots hold numbers beyond the last sector and drop out here.
      if (sector >= sectorCount_) continue;
      if (bytes.size() / 4 > sectorCount_) break;  // more table than the file has sectors
      bytes.append(file_.substr(512 + sector * sectorSize_, sectorSize_));
    }
    fat_ = table(bytes);
    return !fat_.empty();
  }

  std::optional<std::string> miniStream(std::string_view entries) {
    // The first directory entry holds the start of the mini stream. The outer optional tells
    // whether the chain was followed, the inner one whether that succeeded.
    if (!mini_) mini_ = chain(fat_, read32(entries, 116), sectorSize_, file_, 512);
    return *mini_;
  }

  // The sectors of a chain, each `size` bytes of `from` after `base`.
  static std::optional<std::string> chain(const std::vector<std::uint32_t>& links, std::uint32_t start,
                                          std::size_t size, std::string_view from, std::size_t base) {
    std::string bytes;
    std::uint32_t sector = start;
    for (std::size_t steps = 0; sector != kEndOfChain; ++steps) {
      if (sector >= links.size() || steps > links.size()) return std::nullopt;
      const std::size_t at = base + static_cast<std::size_t>(sector) * size;
      // substr throws when the offset lies past the end, so this check comes first; a sector that
      // is only partly there is taken as far as it goes.
      if (at >= from.size()) return std::nullopt;
      bytes.append(from.substr(at, size));
      sector = links[sector];
    }
    return bytes;
  }

  std::string_view file_;
  std::size_t sectorSize_ = 512;
  std::size_t sectorCount_ = 0;
  std::vector<std::uint32_t> fat_;
  std::optional<std::optional<std::string>> mini_;
};

}  // namespace

std::optional<std::string> compoundStream(std::string_view file, std::string_view name) {
  return Compound(file).stream(name);
}

}  // namespace kr::sheeteditor
