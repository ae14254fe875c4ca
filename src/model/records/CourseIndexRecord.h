#pragma once
// A record of a course index file ("18CRS<prefix>.INX", "9CRS<prefix>.INX",
// "ALLCRS<prefix>.INX"): record 1 holds the count n, records 2..n + 1 the course numbers.
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

struct CourseIndexRecord {
  using FieldDef = platform::FieldDef;
  static constexpr int kSize = 2;

  static constexpr FieldDef Index = platform::field("Index", platform::FieldType::Integer, 0);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::model::records
