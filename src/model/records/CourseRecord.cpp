/*
 * Builds the table of course fields on the first call and returns the same object from then on.
 * The fields stand in the order of their offsets; one added in the header must be listed here too.
 */
#include "model/records/CourseRecord.h"

namespace kr::model::records {

const platform::RecordLayout& CourseRecord::layout() {
  static const platform::RecordLayout table(
      "CourseRecord", kSize,
      {activeflag,  HoleNumFlag, Name,          Address1,     Address2, City,       State,    Zipcode,      GolfPro,
       Phone,       ActiveTees,  ParsFlag,      HandicapFlag, TeeName,  TeeNameAbv, Rating,   Slope,        HoleYard,
       YardOut,     YardIn,      YardTotal,     HolePar,      ParOut,   ParIn,      ParTotal, HoleHandicap, StrkSqnc,
       AVCourseNum, HoleNumber,  YardsOrMeters, GuidMarker,   Guid,     Reserved});
  return table;
}

}  // namespace kr::model::records
