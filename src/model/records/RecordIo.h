#pragma once
// Whole-record reads and writes between a record file and a record buffer.
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

// Reads record n into the buffer; a record that cannot be read (no file, past the end)
// leaves a blank record (spaces and zeros) and gives false.
bool readRecord(const platform::RecordFile& file, long recordNumber, platform::RecordBuffer& buffer);
bool writeRecord(platform::RecordFile& file, long recordNumber, const platform::RecordBuffer& buffer);

}  // namespace kr::model::records
