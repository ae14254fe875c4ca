#include "model/records/RecordIo.h"

namespace kr::model::records {

bool readRecord(const platform::RecordFile& file, long recordNumber, platform::RecordBuffer& buffer) {
  if (file.read(recordNumber, buffer.bytes())) return true;
  buffer.blank();
  return false;
}

bool writeRecord(platform::RecordFile& file, long recordNumber, const platform::RecordBuffer& buffer) {
  return file.write(recordNumber, buffer.bytes());
}

}  // namespace kr::model::records
