/*
 * Builds the team record's field table on the first call and returns that same table on later
 * calls.
 */
#include "model/records/TeamRecord.h"

namespace kr::model::records {

const platform::RecordLayout& TeamRecord::layout() {
  static const platform::RecordLayout table(
      "TeamRecord", kSize,
      {TeamName, Sponsor, Flight, CourseNumberPlayed, TeeTimeValue, TeeStartHole, Cart1, Cart2, Spare});
  return table;
}

}  // namespace kr::model::records
