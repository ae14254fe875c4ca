/*
 * Builds the record layout from the field definitions in the header, once, at the first call;
 * later calls return the same object.
 */
#include "converter/version8/GolferRecord8.h"

namespace kr::converter::version8 {

const platform::RecordLayout& GolferRecord8::layout() {
  // Fields stand in offset order, reserved ones included, so the list covers the record without
  // gaps.
  static const platform::RecordLayout layout(
      "GolferRecord8", kSize,
      {PrintWord, CartWord,       IDMarker,  IDNumber,    RosterCodes,   TeeGroup,  NameLast,
       NameFirst, Index,          Handicap,  Unused48,    Unused49,      Sex,       AddressHomeLine,
       PhoneHome, PhoneWork,      GroupText, Flight,      PreferredTime, Unused191, MiscText2,
       MiscText3, MiscInTourText, MiscText4, ReportFlags, Unused267,     MiscText1, Unused289});
  return layout;
}

}  // namespace kr::converter::version8
