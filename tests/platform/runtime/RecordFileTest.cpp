/*
 * Exercises a file of fixed-length records addressed by numbers from one, and a store that keeps
 * records of such a file in memory. The records are eight bytes filled with a single value, so the
 * content shows at once which write it came from. Results are checked through the object and by
 * the file's size on disk, since a write beyond the end has to lengthen the file and a read beyond
 * it has to fail and clear the buffer. The store goes to the file only for a record it does not
 * hold, so whoever writes to the file must also tell the store.
 */
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/KeptRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace kr::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLength = 8;
using Record = std::array<std::uint8_t, kLength>;

Record recordOf(std::uint8_t fill) {
  Record r;
  r.fill(fill);
  return r;
}

class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("kr-record-test-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = folder_ / "DATA.K9D";
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  fs::path path_;
};

TEST_F(RecordFileTest, CreatesAMissingFileEmpty) {
  RecordFile file;
  ASSERT_TRUE(file.open(path_, kLength));
  EXPECT_TRUE(file.isOpen());
  EXPECT_TRUE(fs::exists(path_));
  EXPECT_EQ(fs::file_size(path_), 0u);
  EXPECT_EQ(file.recordCount(), 0);
  EXPECT_EQ(file.path(), path_);
  EXPECT_EQ(file.recordLength(), kLength);
}

TEST_F(RecordFileTest, RefusesWhatCannotBeOpened) {
  RecordFile file;
  // Only the file itself is created when missing, not the folder it should lie in.
  EXPECT_FALSE(file.open(folder_ / "no-such-folder" / "X.K9D", kLength));
  EXPECT_FALSE(file.open(path_, 0));
  EXPECT_FALSE(file.isOpen());
  // The buffer starts filled with 7, so the zeros expected afterwards prove that a failed read
  // clears it instead of leaving old data for a caller to mistake for a record.
  Record r = recordOf(7);
  EXPECT_FALSE(file.read(1, r));
  EXPECT_EQ(r, recordOf(0));
  EXPECT_FALSE(file.write(1, recordOf(1)));
  EXPECT_EQ(file.recordCount(), 0);
}

TEST_F(RecordFileTest, RandomAccessByOneBasedNumber) {
  RecordFile file;
  ASSERT_TRUE(file.open(path_, kLength));
  ASSERT_TRUE(file.write(1, recordOf(1)));
  ASSERT_TRUE(file.write(2, recordOf(2)));
  // Record 1 is written again after record 2: it must be replaced in place, leaving its neighbour
  // and the count of 2 as they were.
  ASSERT_TRUE(file.write(1, recordOf(9)));
  Record r{};
  ASSERT_TRUE(file.read(2, r));
  EXPECT_EQ(r, recordOf(2));
  ASSERT_TRUE(file.read(1, r));
  EXPECT_EQ(r, recordOf(9));
  EXPECT_EQ(file.recordCount(), 2);
  EXPECT_FALSE(file.write(0, recordOf(5)));
  EXPECT_FALSE(file.write(-1, recordOf(5)));
}

TEST_F(RecordFileTest, WritingPastTheEndExtendsWithZeros) {
  RecordFile file;
  ASSERT_TRUE(file.open(path_, kLength));
  // Record 4 starts at byte 3 x 8 = 24, so the file becomes 32 bytes long and records 1 to 3 exist
  // as zeros, readable with success.
  ASSERT_TRUE(file.write(4, recordOf(4)));
  EXPECT_EQ(file.recordCount(), 4);
  EXPECT_EQ(fs::file_size(path_), 4 * kLength);
  Record r = recordOf(7);
  ASSERT_TRUE(file.read(2, r));
  EXPECT_EQ(r, recordOf(0));
  ASSERT_TRUE(file.read(4, r));
  EXPECT_EQ(r, recordOf(4));
}

TEST_F(RecordFileTest, ReadingPastTheEndGivesZerosAndFalse) {
  RecordFile file;
  ASSERT_TRUE(file.open(path_, kLength));
  ASSERT_TRUE(file.write(1, recordOf(1)));
  // Zero and negative numbers are treated like numbers past the end: with one record in the file,
  // all four reads fail and clear the buffer.
  for (long n : {0L, -3L, 2L, 100L}) {
    Record r = recordOf(7);
    EXPECT_FALSE(file.read(n, r)) << n;
    EXPECT_EQ(r, recordOf(0)) << n;
  }
  // The buffer must have exactly the record length; one byte more is refused for reading and
  // writing, even though record 1 exists.
  std::array<std::uint8_t, kLength + 1> wrongSize{};
  EXPECT_FALSE(file.read(1, wrongSize));
  EXPECT_FALSE(file.write(1, wrongSize));
}

TEST_F(RecordFileTest, TrailingPartialRecordIsNotCountedButItsBytesRead) {
  // Eleven bytes make one whole record and three bytes of a second.
  std::ofstream(path_, std::ios::binary) << std::string(kLength + 3, 'A');
  RecordFile file;
  ASSERT_TRUE(file.open(path_, kLength));
  EXPECT_EQ(file.recordCount(), 1);
  EXPECT_EQ(file.partialRecordBytes(), 3u);
  Record r{};
  // The result is the number of bytes taken from the file. A partial record therefore counts as
  // true in a plain test, and a caller that needs a whole record must compare with the record
  // length.
  EXPECT_EQ(file.read(1, r), kLength);
  EXPECT_EQ(r, recordOf('A'));
  EXPECT_EQ(file.read(2, r), 3u);
  EXPECT_EQ(r, (Record{'A', 'A', 'A', 0, 0, 0, 0, 0}));
  EXPECT_EQ(file.read(3, r), 0u);
}

TEST_F(RecordFileTest, CompletingAPartialRecordKeepsItsBytes) {
  std::ofstream(path_, std::ios::binary) << std::string(kLength + 3, 'A');
  RecordFile file;
  ASSERT_TRUE(file.open(path_, kLength));
  // The filler supplies only the missing bytes: the record keeps its three bytes and takes the
  // other five from the same places in the filler.
  ASSERT_TRUE(file.completePartialRecord(recordOf('-')));
  EXPECT_EQ(file.recordCount(), 2);
  EXPECT_EQ(file.partialRecordBytes(), 0u);
  Record r{};
  EXPECT_EQ(file.read(2, r), kLength);
  EXPECT_EQ(r, (Record{'A', 'A', 'A', '-', '-', '-', '-', '-'}));
  // With no partial record left the call still succeeds and changes nothing, so it can be made
  // without checking first.
  EXPECT_TRUE(file.completePartialRecord(recordOf('-')));
  EXPECT_EQ(fs::file_size(path_), 2 * kLength);
}

TEST_F(RecordFileTest, SaysWhyAFileCannotBeOpened) {
  // A folder standing where the file should be gives an error different from a missing parent
  // folder, and the second failed open must replace the error of the first.
  fs::create_directories(path_);
  RecordFile file;
  EXPECT_FALSE(file.open(path_, kLength));
  EXPECT_EQ(file.openError(), std::errc::is_a_directory);
  EXPECT_FALSE(file.open(folder_ / "no-such-folder" / "X.K9D", kLength));
  EXPECT_EQ(file.openError(), std::errc::no_such_file_or_directory);
}

TEST_F(RecordFileTest, ExistingFileIsKeptAsItIs) {
  std::ofstream(path_, std::ios::binary) << std::string(2 * kLength, 'B');
  RecordFile file;
  ASSERT_TRUE(file.open(path_, kLength));
  EXPECT_EQ(file.recordCount(), 2);
  EXPECT_EQ(fs::file_size(path_), 2 * kLength);
}

TEST_F(RecordFileTest, TwoHandlesSeeEachOthersWrites) {
  RecordFile first;
  RecordFile second;
  ASSERT_TRUE(first.open(path_, kLength));
  ASSERT_TRUE(second.open(path_, kLength));
  // No flush or reopening stands between the write and the other handle's read, so neither handle
  // may hold back writes or remember the record count.
  ASSERT_TRUE(first.write(3, recordOf(3)));
  Record r{};
  ASSERT_TRUE(second.read(3, r));
  EXPECT_EQ(r, recordOf(3));
  EXPECT_EQ(second.recordCount(), 3);
  ASSERT_TRUE(second.write(1, recordOf(1)));
  ASSERT_TRUE(first.read(1, r));
  EXPECT_EQ(r, recordOf(1));
}

TEST_F(RecordFileTest, TruncateFlushCloseAndMove) {
  RecordFile file;
  ASSERT_TRUE(file.open(path_, kLength));
  ASSERT_TRUE(file.write(5, recordOf(5)));
  // The argument counts records, not bytes: five records of 40 bytes are cut to two of 16. A
  // negative count is refused.
  ASSERT_TRUE(file.truncate(2));
  EXPECT_EQ(file.recordCount(), 2);
  EXPECT_FALSE(file.truncate(-1));
  EXPECT_TRUE(file.flush());

  RecordFile moved(std::move(file));
  // Moving hands over the open file, and the object moved from must report itself closed, so that
  // the file has one owner.
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(moved.isOpen());
  EXPECT_EQ(moved.recordCount(), 2);
  RecordFile assigned;
  assigned = std::move(moved);
  EXPECT_TRUE(assigned.isOpen());
  EXPECT_FALSE(moved.isOpen());
  assigned.close();
  EXPECT_FALSE(assigned.isOpen());
  EXPECT_FALSE(assigned.flush());
  EXPECT_EQ(fs::file_size(path_), 2 * kLength);
}

// Kept records: a record read once comes from memory; the owner's writes are kept (or, past
// the store, updated only when kept); forgetting reads the file again. Another program's
// writes are noticed by the file's stamp (see the course library's test).
TEST_F(RecordFileTest, KeptRecordsComeFromMemoryAndFollowTheOwnersWrites) {
  RecordFile file;
  ASSERT_TRUE(file.open(path_, kLength));
  for (std::uint8_t n = 1; n <= 3; ++n) ASSERT_TRUE(file.write(n, recordOf(n)));
  KeptRecords kept(file);
  Record buffer{};
  ASSERT_TRUE(kept.read(2, buffer));
  EXPECT_EQ(buffer, recordOf(2));
  EXPECT_TRUE(kept.holds(2, recordOf(2)));
  EXPECT_FALSE(kept.holds(2, recordOf(9)));
  EXPECT_FALSE(kept.holds(1, recordOf(1)));  // never read

  // Written to the file only: the store still answers with the old record until it is told through
  // update, keep or forget.
  ASSERT_TRUE(file.write(2, recordOf(7)));  // behind the store's back
  ASSERT_TRUE(kept.read(2, buffer));
  EXPECT_EQ(buffer, recordOf(2));
  kept.update(2, recordOf(7));
  // An update changes a record only if it is already held, whereas keep below stores record 1
  // although it was not read before.
  kept.update(3, recordOf(8));  // not kept: stays unkept
  ASSERT_TRUE(kept.read(2, buffer));
  EXPECT_EQ(buffer, recordOf(7));
  EXPECT_FALSE(kept.holds(3, recordOf(8)));
  kept.keep(1, recordOf(5));
  ASSERT_TRUE(kept.read(1, buffer));
  EXPECT_EQ(buffer, recordOf(5));

  kept.forget();
  ASSERT_TRUE(kept.read(1, buffer));
  // The file still has 1 here, which shows that keep changed memory alone; the 5 is gone once the
  // store forgets.
  EXPECT_EQ(buffer, recordOf(1));
  EXPECT_FALSE(kept.read(4, buffer));  // past the end
  // A failed read is not kept, so the store denies holding record 4 even when given the very bytes
  // that read left in the buffer.
  EXPECT_FALSE(kept.holds(4, buffer));
}

}  // namespace
}  // namespace kr::platform
