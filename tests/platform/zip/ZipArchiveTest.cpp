/*
 * Packs, lists and unpacks archives in a temporary folder, and checks both the returned ZipCode
 * and the files found on disk afterwards. Ordinary archives come from zipFiles itself. Entries
 * with hostile names are written through libzip directly, false sizes through
 * writeClaimingArchive, and huge entry counts byte by byte. The fixture makes only the data
 * folder, so unzipAll has to create its target, and a refused archive can be recognised by a
 * folder that never appears.
 */
#include "platform/zip/ZipArchive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "support/ClaimingArchive.h"
#include "support/TempFolder.h"

namespace kr::platform {
namespace {

namespace fs = std::filesystem;
using kr::testing::TempFolder;

struct RawEntry {
  // With link set, bytes holds the path the link points to, which is how a Unix zip stores a
  // symbolic link.
  std::string name;
  std::string bytes;
  bool link = false;
};

// An archive whose entries carry exactly the given names, as another program may write them.
void writeRawArchive(const fs::path& file, const std::vector<RawEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // A fatal assertion leaves only this helper, which is why it returns void; the calling test
  // carries on after it.
  ASSERT_NE(archive, nullptr);
  for (const RawEntry& entry : entries) {
    // The final 0 leaves the buffer with the caller. libzip reads it as late as zip_close, so the
    // entries must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    // Without ZIP_FL_OVERWRITE a name the archive already holds is an error and gives -1, so the
    // entry list must not repeat a name.
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
    ASSERT_GE(index, 0) << entry.name;
    if (entry.link) {
      // Unix zips keep the file mode in the upper 16 bits of the external attributes: S_IFLNK |
      // 0777 is 0xA1FF, stored as 0xA1FF0000.
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
  }
  ASSERT_EQ(zip_close(archive), 0);
}

// Gives regular files only, as paths relative to the folder with forward slashes, so empty folders
// do not show. The iterator throws when the folder does not exist, so callers that may face a
// missing one check first.
std::vector<std::string> filesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  // Directory order is unspecified, so sorting makes lists comparable. It goes by byte: a leading
  // dot comes before capitals, and capitals before small letters.
  std::sort(files.begin(), files.end());
  return files;
}

class ZipArchiveTest : public ::testing::Test {
 protected:
  TempFolder folder;
  fs::path data() const { return folder / "data"; }
  // Two levels deep on purpose: an entry that climbs one level lands in "out" and one that climbs
  // two lands in the temporary folder, where the tests can look for it.
  fs::path target() const { return folder / "out" / "inner"; }

  void SetUp() override { fs::create_directories(data()); }
  fs::path dataFile(const std::string& name, const std::string& bytes) const {
    return folder.write("data/" + name, bytes);
  }
};

TEST_F(ZipArchiveTest, FilesGoInByBareNameAndComeOutByteForByte) {
  std::string binary(70000, '\0');
  // Runs through all values from 0 to 250, zero bytes and line ends included, so text handling or
  // a stop at a zero would show. For example i = 36 gives 252 % 251 = 1.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7 % 251);
  const auto archive = folder / "backup.zzp";
  ASSERT_EQ(zipFiles({dataFile("KRGOLFER.K9D", binary)}, archive), ZipCode::Ok);
  // A second call adds to the archive.
  ASSERT_EQ(zipFiles({dataFile("Roster.xml", "<roster/>"), dataFile(".hidden.dat", "h")}, archive), ZipCode::Ok);
  const std::vector<std::string> names{"KRGOLFER.K9D", "Roster.xml", ".hidden.dat"};
  // Entry names come in the order they were added, not sorted as filesUnder gives them.
  EXPECT_EQ(zipEntryNames(archive), names);

  ASSERT_EQ(unzipAll(archive, target()), ZipCode::Ok);
  EXPECT_EQ(TempFolder::read(target() / "KRGOLFER.K9D"), binary);
  EXPECT_EQ(TempFolder::read(target() / "Roster.xml"), "<roster/>");
  EXPECT_EQ(filesUnder(target()), (std::vector<std::string>{".hidden.dat", "KRGOLFER.K9D", "Roster.xml"}));
}

TEST_F(ZipArchiveTest, AddingANameTheArchiveHoldsReplacesThatEntry) {
  const auto archive = folder / "a.zip";
  ASSERT_EQ(zipFiles({dataFile("a.dat", "old")}, archive), ZipCode::Ok);
  // dataFile writes the same path again, so the second call brings the same name with other bytes.
  // A plain append would leave two entries called a.dat.
  ASSERT_EQ(zipFiles({dataFile("a.dat", "new")}, archive), ZipCode::Ok);
  EXPECT_EQ(zipEntryNames(archive), std::vector<std::string>{"a.dat"});
  ASSERT_EQ(unzipAll(archive, target()), ZipCode::Ok);
  EXPECT_EQ(TempFolder::read(target() / "a.dat"), "new");
}

TEST_F(ZipArchiveTest, AnEntryReplacesTheFileOfTheSameNameInAnotherCase) {
  const auto archive = folder / "a.zip";
  ASSERT_EQ(zipFiles({dataFile("krgolfer.k9d", "backed up")}, archive), ZipCode::Ok);
  fs::create_directories(target());
  folder.write("out/inner/KRGOLFER.K9D", "current");
  ASSERT_EQ(unzipAll(archive, target()), ZipCode::Ok);
  // The file keeps the spelling it had in the folder and takes the bytes of the entry. On a file
  // system that tells case apart, a plain write would leave two files here.
  EXPECT_EQ(filesUnder(target()), std::vector<std::string>{"KRGOLFER.K9D"});
  EXPECT_EQ(TempFolder::read(target() / "KRGOLFER.K9D"), "backed up");
}

// Each bad entry travels with a good one, which shows that only the bad entry is dropped: the rest
// unpacks and the result is Skipped rather than an error.
TEST_F(ZipArchiveTest, EntriesThatWouldLeaveTheFolderAreSkipped) {
  struct Case {
    RawEntry entry;
  } cases[] = {
      {{"../evil.txt", "x"}},
      {{"..\\evil.txt", "x"}},
      {{"/abs.txt", "x"}},
      {{"\\abs.txt", "x"}},
      {{"C:evil.txt", "x"}},
      {{"sub/../../evil.txt", "x"}},
      {{"sub\\..\\..\\evil.txt", "x"}},
      {{"link.txt", "../../evil.txt", true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.name);
    const auto archive = folder / "evil.zip";
    writeRawArchive(archive, {c.entry, {"good.txt", "fine"}});
    // Clears the last round's output, or its good.txt could satisfy the check for this one.
    fs::remove_all(folder / "out");
    EXPECT_EQ(unzipAll(archive, target()), ZipCode::Skipped);
    // Lists from "out" rather than the target, so an entry such as "../evil.txt" that got one
    // level up would appear as "evil.txt".
    EXPECT_EQ(filesUnder(folder / "out"), std::vector<std::string>{"inner/good.txt"});
    EXPECT_FALSE(fs::exists(folder / "evil.txt"));
    EXPECT_FALSE(fs::exists(folder / "abs.txt"));
    EXPECT_FALSE(fs::exists("/abs.txt"));
  }
}

TEST_F(ZipArchiveTest, ALinkInTheFolderDoesNotLeadAnEntryOutside) {
  fs::create_directories(target());
  fs::create_directories(folder / "elsewhere");
  // The entry name itself has no ".." and no root, so the name alone gives no reason to refuse it.
  // Only the link already on disk leads it out of the target.
  fs::create_directory_symlink(folder / "elsewhere", target() / "sub");
  const auto archive = folder / "a.zip";
  writeRawArchive(archive, {{"sub/planted.txt", "x"}});
  EXPECT_EQ(unzipAll(archive, target()), ZipCode::Skipped);
  EXPECT_FALSE(fs::exists(folder / "elsewhere" / "planted.txt"));
}

TEST_F(ZipArchiveTest, AnArchiveOfAnotherToolOpensWithItsFoldersAndLegacyNames) {
  const fs::path archive = fs::path(KR_FIXTURES) / "zip" / "other-tool.zip";
  ASSERT_EQ(unzipAll(archive, target()), ZipCode::Ok);
  EXPECT_EQ(filesUnder(target()), (std::vector<std::string>{"Club/Rounds/KRGOLFER.K9D", "café.txt"}));
  std::string golfers;
  // 40 times 15 characters, 600 bytes in all.
  for (int i = 0; i < 40; ++i) golfers += "golfer records ";
  EXPECT_EQ(TempFolder::read(target() / "Club" / "Rounds" / "KRGOLFER.K9D"), golfers);
  EXPECT_EQ(TempFolder::read(target() / "café.txt"), "legacy name");
}

TEST_F(ZipArchiveTest, FailuresGiveTheirCodes) {
  EXPECT_EQ(zipFiles({}, folder / "none.zip"), ZipCode::NothingToDo);
  // An empty list must not leave an archive behind.
  EXPECT_FALSE(fs::exists(folder / "none.zip"));
  EXPECT_EQ(zipFiles({folder / "missing.dat"}, folder / "none.zip"), ZipCode::CannotAccess);
  EXPECT_EQ(unzipAll(folder / "missing.zip", target()), ZipCode::ArchiveMissing);

  const auto notZip = folder.write("not.zip", "this is no archive at all, just text");
  EXPECT_EQ(unzipAll(notZip, target()), ZipCode::Corrupted);
  EXPECT_EQ(zipFiles({dataFile("a.dat", "a")}, notZip), ZipCode::Corrupted);
  // Adding to a file that is no archive must fail without replacing what the user had there.
  EXPECT_EQ(TempFolder::read(notZip), "this is no archive at all, just text");

  const auto empty = folder / "empty.zip";
  // The fallback is 4 signature bytes and 18 zeros, 22 bytes in all, which is an end record that
  // counts no entries and has no comment.
  writeRawArchive(empty, {});
  // libzip writes no file for an archive without entries; an empty archive's bytes are its end record.
  if (!fs::exists(empty)) folder.write("empty.zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  EXPECT_EQ(unzipAll(empty, target()), ZipCode::Empty);

  // Damaged data inside an entry.
  const auto archive = folder / "damaged.zip";
  std::string noise(20000, '\0');
  // Equal bytes would pack to almost nothing; varied ones keep the packed data large beside the
  // headers, so the middle of the file falls inside it.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
  ASSERT_EQ(zipFiles({dataFile("big.dat", noise)}, archive), ZipCode::Ok);
  std::string bytes = TempFolder::read(archive);
  // XOR with a value other than zero is certain to change the byte, where writing a fixed value
  // might happen to match it.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);  // inside the entry's data
  folder.write("damaged.zip", bytes);
  EXPECT_EQ(unzipAll(archive, folder / "damaged"), ZipCode::Corrupted);
  // The damage shows only while the data is being unpacked, yet no partial file may remain under
  // the final name.
  EXPECT_FALSE(fs::exists(folder / "damaged" / "big.dat"));
}

TEST_F(ZipArchiveTest, AnArchiveThatUnpacksToMoreThanItsLimitOrItsClaimWritesNothing) {
  const std::string zeros(200000, '\0');
  struct Case {
    const char* name;
    std::uint32_t claimed;
    std::uint64_t limit;
    ZipCode code;
  };
  // The first case claims 1 GiB against a limit of 1 MiB and is refused on the claim. The second
  // claims 1000 bytes but holds 200000; both are below the limit of 1048576, so only a check
  // against the entry's own claim can stop it.
  for (const Case& c : {Case{"claims more than the limit", 0x40000000u, 1u << 20, ZipCode::TooLarge},
                        Case{"inflates past its claim", 1000, 1u << 20, ZipCode::EntryOverrun}}) {
    SCOPED_TRACE(c.name);
    const fs::path archive = folder / "bomb.zip";
    kr::testing::writeClaimingArchive(archive, "KRGOLFER.K9D", zeros, c.claimed);
    const ZipTotals totals = zipTotals(archive);
    EXPECT_EQ(totals.code, ZipCode::Ok);
    EXPECT_EQ(totals.entries, 1u);
    // The total is what the archive claims, not the 200000 bytes it really holds, so zipTotals
    // alone does not expose a false size.
    EXPECT_EQ(totals.unpackedBytes, c.claimed);
    EXPECT_LT(totals.packedBytes, 1000u);
    EXPECT_EQ(unzipAll(archive, target(), c.limit), c.code);
    EXPECT_FALSE(fs::exists(target() / "KRGOLFER.K9D"));
    if (fs::exists(target())) {
      EXPECT_TRUE(filesUnder(target()).empty());  // no draft left behind
    }
  }
  const fs::path fair = folder / "fair.zip";
  ASSERT_EQ(zipFiles({dataFile("KRGOLFER.K9D", zeros)}, fair), ZipCode::Ok);
  // The limit is inclusive: 199999 refuses these 200000 bytes and 200000 lets them through.
  EXPECT_EQ(unzipAll(fair, target(), zeros.size() - 1), ZipCode::TooLarge);
  EXPECT_EQ(unzipAll(fair, target(), zeros.size()), ZipCode::Ok);
}

// An archive of `count` empty stored entries in a few folders, as hostile archives pack them,
// written byte by byte (a zip library takes far longer to build one).
void writeManyEntries(const fs::path& file, std::size_t count) {
  std::string local, central;
  // Appends the value with its lowest byte first, as zip fields require: 20 in two bytes becomes
  // 14 00 in hexadecimal. The value is 64 bits wide, so at most 8 bytes can be asked for.
  const auto put = [](std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = "round" + std::to_string(i % 4) + "/card" + std::to_string(i) + ".dat";
    // Must be taken before this entry's header is appended, because the directory points at the
    // header's first byte.
    const auto offset = static_cast<std::uint32_t>(local.size());
    put(local, 0x04034b50, 4);
    put(local, 20, 2);  // version needed
    put(local, 0, 8);   // flags, method, time, date
    // The CRC-32 of no data is 0, so a zero is the right checksum for an empty entry.
    put(local, 0, 4);   // crc
    put(local, 0, 8);   // sizes
    put(local, static_cast<std::uint32_t>(name.size()), 2);
    put(local, 0, 2);
    local += name;
    put(central, 0x02014b50, 4);
    put(central, 20, 2);
    put(central, 20, 2);
    put(central, 0, 8);
    put(central, 0, 4);
    put(central, 0, 8);
    put(central, static_cast<std::uint32_t>(name.size()), 2);
    for (int field = 0; field < 4; ++field) put(central, 0, 2);  // extra, comment, disk, internal attributes
    put(central, 0, 4);                                          // external attributes
    put(central, offset, 4);
    central += name;
  }
  std::string end;
  put(end, 0x06054b50, 4);
  put(end, 0, 4);
  // The field has two bytes, so a count above 65535 would lose its upper bits.
  put(end, static_cast<std::uint32_t>(count), 2);
  put(end, static_cast<std::uint32_t>(count), 2);
  put(end, static_cast<std::uint32_t>(central.size()), 4);
  // Doubles as the offset of the directory, which holds only because the local part is written
  // first.
  put(end, static_cast<std::uint32_t>(local.size()), 4);
  put(end, 0, 2);
  std::ofstream(file, std::ios::binary) << local << central << end;
}

TEST_F(ZipArchiveTest, ManyEntriesUnpackInLinearTimeAndTooManyAreRefusedAtOnce) {
  using Clock = std::chrono::steady_clock;
  const fs::path many = folder / "many.zip";
  writeManyEntries(many, 5000);
  fs::create_directories(target() / "ROUND1");  // an existing folder matched without case
  auto start = Clock::now();
  ASSERT_EQ(unzipAll(many, target()), ZipCode::Ok);
  const auto unpacked = Clock::now() - start;
  EXPECT_LT(unpacked, std::chrono::milliseconds(900));
  EXPECT_EQ(filesUnder(target()).size(), 5000u);
  // Entry 1 is named round1/card1.dat (1 % 4 = 1) and must go into the existing ROUND1 instead of
  // a second folder beside it.
  EXPECT_TRUE(fs::exists(target() / "ROUND1" / "card1.dat"));
  EXPECT_FALSE(fs::exists(target() / "round1"));

  const fs::path tooMany = folder / "too-many.zip";
  writeManyEntries(tooMany, kMaxArchiveEntries + 1);
  EXPECT_EQ(zipTotals(tooMany).entries, kMaxArchiveEntries + 1);
  start = Clock::now();
  EXPECT_EQ(unzipAll(tooMany, folder / "refused"), ZipCode::TooManyEntries);
  const auto refused = Clock::now() - start;
  EXPECT_LT(refused, std::chrono::milliseconds(500));
  // The refusal comes before anything is written, so not even the target folder is made.
  EXPECT_FALSE(fs::exists(folder / "refused"));
  // Puts the measured times into the test report, so a slowdown can be seen before it reaches the
  // limits above.
  RecordProperty("unpacked_ms",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(unpacked).count()));
  RecordProperty("refused_us", std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(refused).count()));
}

}  // namespace
}  // namespace kr::platform
