#pragma once
// Whole-record reads and writes between a record file and a record buffer, and the opening
// of a data file of records.
#include <filesystem>
#include <string>

#include "platform/runtime/KeptRecords.h"
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

// Opens a record file read-write (a missing file is created empty). A file cut short inside
// its last record (a copy or a write that stopped) is first copied aside as a damaged file;
// its last record is then completed with the blank bytes of the layout, so the bytes it
// holds are read and saved again, never overwritten by blanks, and the user is told once.
// Bytes after the last whole record that are all blanks or zeros are stray, not a record: the
// file is copied aside the same way and cut back to its whole records.
// Empty when the file is open; otherwise why it cannot be opened for writing.
std::string openRecordFile(platform::RecordFile& file, const std::filesystem::path& path,
                           const platform::RecordLayout& layout);

// Reads record n into the buffer. Bytes the file does not hold (past the end, a last record
// cut short) read as a blank record's (spaces and zeros); false when the file holds none of
// the record.
bool readRecord(const platform::RecordFile& file, long recordNumber, platform::RecordBuffer& buffer);
// The same through the records kept of the file: a kept record is copied from memory, and a
// whole record read from the file is kept.
bool readRecord(platform::KeptRecords& kept, long recordNumber, platform::RecordBuffer& buffer);
bool writeRecord(platform::RecordFile& file, long recordNumber, const platform::RecordBuffer& buffer);

}  // namespace kr::model::records
