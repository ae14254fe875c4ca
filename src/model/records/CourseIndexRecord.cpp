/*
 * Builds the layout of the single two-byte field once and shares it.
 */
#include "model/records/CourseIndexRecord.h"

namespace kr::model::records {

const platform::RecordLayout& CourseIndexRecord::layout() {
  static const platform::RecordLayout table("CourseIndexRecord", kSize, {Index});
  return table;
}

}  // namespace kr::model::records
