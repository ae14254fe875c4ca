/*
 * Moves whole records between a record file and a buffer, and repairs a file whose length is not a
 * whole number of records when it is opened. A tail of blanks or zeros is cut off, while any other
 * tail is filled up to a full record; either way the file is copied first and a message box
 * reports the outcome. Both reads share one helper that fills bytes the file lacks from the
 * layout's blank record, so a short record still reads whole where its repair failed.
 */
#include "model/records/RecordIo.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/prompt/Prompter.h"
#include "shared/FileRoutines.h"

namespace kr::model::records {

namespace {

std::string keptCopyNotice(const std::filesystem::path& kept) {
  return kept.empty() ? "  No copy of the file as it was could be kept."
                      : "  The file as it was is kept as " + kept.string() + ".";
}

// Bytes after the last whole record that are all blanks or zeros were added to the file (a copy
// that padded it, say), not left of a record that was cut off.
bool endsInStrayBlanks(const platform::RecordFile& file) {
  // The partial record is read under the number after the last whole one. Only the bytes actually
  // read are tested, since the rest of the vector is zero from the start and proves nothing.
  std::vector<std::uint8_t> tail(file.recordLength());
  const std::size_t held = file.read(file.recordCount() + 1, tail);
  return std::all_of(tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(held),
                     [](std::uint8_t byte) { return byte == ' ' || byte == 0; });
}

void setStrayBytesAside(platform::RecordFile& file, const std::filesystem::path& path) {
  // The count and the copy must both be taken before the cut, after which the stray bytes are
  // gone.
  const std::size_t stray = file.partialRecordBytes();
  const std::filesystem::path kept = shared::keepDamagedCopy(path);
  const bool removed = file.truncate(file.recordCount());
  std::string notice = "The data file " + path.string() + " ends in " + std::to_string(stray) +
                       " stray bytes after its last whole record, all blanks or zeros: they are no part of a record.  ";
  notice += removed ? "They were set aside; the file's records are as they were."
                    : "They could not be removed from the file; they are not read as a record.";
  notice += keptCopyNotice(kept);
  platform::showMessage(notice, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

void completeShortFile(platform::RecordFile& file, const std::filesystem::path& path,
                       const platform::RecordLayout& layout) {
  // Measured before the record is completed: with 413-byte records and 100 bytes held, the message
  // reports 313 bytes short.
  const std::size_t held = file.partialRecordBytes();
  const std::filesystem::path kept = shared::keepDamagedCopy(path);
  const bool completed = file.completePartialRecord(layout.blankRecord());
  std::string notice = "The data file " + path.string() + " is " + std::to_string(file.recordLength() - held) +
                       " bytes short of a whole number of records: its last record was cut off.  ";
  notice += completed ? "The part that is there was kept and the rest of that record left blank."
                      : "The part that is there is read; the rest of that record reads blank.";
  notice += keptCopyNotice(kept);
  platform::showMessage(notice, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

}  // namespace

std::string openRecordFile(platform::RecordFile& file, const std::filesystem::path& path,
                           const platform::RecordLayout& layout) {
  if (!file.open(path, static_cast<std::size_t>(layout.recordSize()))) return file.openError().message();
  if (file.partialRecordBytes() == 0) return {};
  if (endsInStrayBlanks(file))
    setStrayBytesAside(file, path);
  else
    completeShortFile(file, path, layout);
  // A repair that fails does not fail the opening: the message box has told the user, and the
  // caller gets a usable file.
  return {};
}

namespace {

// Reads record n and gives the number of its bytes the file holds; the rest are a blank record's.
std::size_t readHeld(const platform::RecordFile& file, long recordNumber, platform::RecordBuffer& buffer) {
  const std::size_t held = file.read(recordNumber, buffer.bytes());
  if (held == buffer.bytes().size()) return held;
  const std::vector<std::uint8_t> blank = buffer.layout().blankRecord();
  // Starts at the first byte not read, so the bytes held stay untouched; with nothing held the
  // whole buffer becomes blank. The blank record must not be longer than the buffer.
  std::copy(blank.begin() + static_cast<std::ptrdiff_t>(held), blank.end(), buffer.bytes().begin() + held);
  return held;
}

}  // namespace

bool readRecord(const platform::RecordFile& file, long recordNumber, platform::RecordBuffer& buffer) {
  return readHeld(file, recordNumber, buffer) > 0;
}

bool readRecord(platform::KeptRecords& kept, long recordNumber, platform::RecordBuffer& buffer) {
  if (kept.recall(recordNumber, buffer.bytes())) return true;
  const std::size_t held = readHeld(kept.file(), recordNumber, buffer);
  // A partial record is not kept, so the next read goes back to the file and sees bytes written
  // since.
  if (held == buffer.bytes().size()) kept.keep(recordNumber, buffer.bytes());
  return held > 0;
}

bool writeRecord(platform::RecordFile& file, long recordNumber, const platform::RecordBuffer& buffer) {
  return file.write(recordNumber, buffer.bytes());
}

}  // namespace kr::model::records
